#!/usr/bin/env bash
# The build's layers (cmake/layers.cmake) on a small tree beside a copy of the real table of
# layers (docs/windows.md): a tree that keeps the layers builds; an include up a layer or
# across groups, of a window or of a calculation, or of a header the build generates, is a file
# the compiler does not find; and a call up or across, declared by hand, does not link.
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
build=$work/build

# One file: its path under src/ and its includes, one a line; a source defines one function.
write() {
    local file=$1
    shift
    mkdir -p "$(dirname "$tree/src/$file")"
    {
        [[ $file == *.hpp ]] && printf '#pragma once\n'
        for included in "$@"; do
            printf '#include %s\n' "$included"
        done
        if [[ $file == *.cpp ]]; then
            printf 'int %s() { return 0; }\n' "$(basename "${file%.cpp}")"
        fi
    } >"$tree/src/$file"
}

# A group's CMakeLists.txt: its folder, its calculation and its window.
folderSources() {
    printf 'quantera_calculations(%s)\ntarget_sources(quantera_%s PRIVATE %s)\n' "$2" "$1" "$3" \
        >"$tree/src/$1/CMakeLists.txt"
}

mkdir -p "$tree/cmake" "$tree/docs"
cp "$root/cmake/layers.cmake" "$tree/cmake/layers.cmake"
cp "$root/docs/windows.md" "$tree/docs/windows.md"
# As the real build: a static core of every folder's calculations, and one object library per
# layer above it in a shared library; an empty source keeps each layer's library from being
# empty.
cat >"$tree/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(Layers LANGUAGES CXX)
include(cmake/layers.cmake)
quantera_read_layers(${PROJECT_SOURCE_DIR}/docs/windows.md)
add_library(quantera_core STATIC)
set_target_properties(quantera_core PROPERTIES POSITION_INDEPENDENT_CODE ON)
add_library(quantera_ui SHARED)
target_link_libraries(quantera_ui PRIVATE quantera_core)
quantera_layer_libraries(quantera_ui layers)
file(WRITE ${PROJECT_BINARY_DIR}/empty.cpp "")
foreach(layer IN LISTS layers)
    target_sources(${layer} PRIVATE ${PROJECT_BINARY_DIR}/empty.cpp)
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/generated/shell/identity.hpp "#pragma once\n")
add_subdirectory(src/core)
add_subdirectory(src/algebra)
add_subdirectory(src/random)
target_sources(quantera_services PRIVATE src/services/form.cpp)
target_sources(quantera_shell PRIVATE src/shell/scaffold.cpp)
target_sources(quantera_app PRIVATE src/app/groups.cpp)
add_executable(program src/main.cpp)
quantera_use_view(program "")
target_link_libraries(program PRIVATE quantera_ui)
quantera_link_checks()
EOF

write core/numbers.hpp
write core/numbers.cpp '"core/numbers.hpp"'
printf 'quantera_calculations(numbers.cpp)\n' >"$tree/src/core/CMakeLists.txt"
write platform/messages.hpp '"core/numbers.hpp"'
write services/form.hpp '"platform/messages.hpp"'
write services/form.cpp '"services/form.hpp"'
write shell/scaffold.hpp '"services/form.hpp"'
write shell/scaffold.cpp '"shell/scaffold.hpp"' '"shell/identity.hpp"'
write algebra/binomial.hpp '"core/numbers.hpp"'
write algebra/binomial.cpp '"algebra/binomial.hpp"'
write algebra/algebra_window.hpp '"shell/scaffold.hpp"'
write algebra/algebra_window.cpp '"algebra/algebra_window.hpp"' '"algebra/binomial.hpp"'
folderSources algebra binomial.cpp algebra_window.cpp
write random/list_jobs.cpp '"core/numbers.hpp"'
write random/list_window.hpp '"shell/scaffold.hpp"'
write random/list_window.cpp '"random/list_window.hpp"'
folderSources random list_jobs.cpp list_window.cpp
write app/groups.cpp '"algebra/algebra_window.hpp"' '"random/list_window.hpp"'
write main.cpp '"app/groups.hpp"'
write app/groups.hpp '"shell/scaffold.hpp"'

failures=0
# A case: whether the build passes or fails, and a line of its output that must match the
# pattern given (for a build that fails, the compiler's finding).
expect() {
    local name=$1 status=$2 pattern=$3
    local output actual=passes
    output=$(cmake --build "$build" 2>&1) || actual=fails
    if [ "$actual" != "$status" ] || ! grep -Eq -- "$pattern" <<<"$output"; then
        printf 'FAIL %s\n--- expected status %s and a line matching\n%s\n--- got %s\n%s\n' \
            "$name" "$status" "$pattern" "$actual" "$output"
        failures=$((failures + 1))
    fi
}
# The compiler's finding that the first include of a file is not found (gcc's or clang's words).
notFound() {
    printf "%s:1:10: fatal error: '?%s'?(: No such file| file not found)" "$1" "$2"
}
# change FILE INCLUDE...: the file with other includes for one case, then as it was.
change() {
    cp "$tree/src/$1" "$work/kept"
    write "$@"
}
restore() {
    cp "$work/kept" "$tree/src/$1"
}

cmake -S "$tree" -B "$build" >/dev/null
expect "a tree that keeps the layers builds" passes 'Built target program'

change services/form.cpp '"shell/scaffold.hpp"'
expect "an include up a layer is not found" fails \
    "$(notFound src/services/form.cpp shell/scaffold.hpp)"
restore services/form.cpp

change algebra/algebra_window.cpp '"random/list_window.hpp"'
expect "an include of another group's window is not found" fails \
    "$(notFound src/algebra/algebra_window.cpp random/list_window.hpp)"
restore algebra/algebra_window.cpp

change random/list_jobs.cpp '"algebra/binomial.hpp"'
expect "a calculation that includes another group's calculation is not found" fails \
    "$(notFound src/random/list_jobs.cpp algebra/binomial.hpp)"
restore random/list_jobs.cpp

change services/form.cpp '"shell/identity.hpp"'
expect "a generated header of a layer above is not found" fails \
    "$(notFound src/services/form.cpp shell/identity.hpp)"
restore services/form.cpp

# callFromHand FILE FUNCTION: the file calls a function it declares itself, past the views.
callFromHand() {
    cp "$tree/src/$1" "$work/kept"
    printf 'int %s();\nint callFromHand() { return %s(); }\n' "$2" "$2" >>"$tree/src/$1"
}
undefined() {
    printf "undefined reference to .%s\\(\\)" "$1"
}

callFromHand services/form.cpp scaffold
expect "a call up a layer does not link" fails "$(undefined scaffold)"
restore services/form.cpp

callFromHand random/list_window.cpp algebra_window
expect "a call into another group's window does not link" fails "$(undefined algebra_window)"
restore random/list_window.cpp

callFromHand random/list_jobs.cpp binomial
expect "a calculation that calls another group's calculation does not link" fails \
    "$(undefined binomial)"
restore random/list_jobs.cpp

expect "the tree builds again once the includes and calls keep the layers" passes \
    'Built target program'

exit "$failures"
