#!/usr/bin/env bash
# scripts/check on small trees beside a copy of the real table of layers (docs/windows.md): a
# tree that keeps the layers passes, and each kind of fault fails with a finding that names
# the file, the line and the rule.
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One file: its path under src/ and its includes, one a line.
write() {
    local file=$1
    shift
    mkdir -p "$(dirname "$tree/src/$file")"
    {
        [[ $file == *.hpp ]] && printf '#pragma once\n'
        [[ $file == *.hpp && $# -gt 0 ]] && printf '\n'
        for included in "$@"; do
            printf '#include %s\n' "$included"
        done
    } >"$tree/src/$file"
}

# Every layer once, each file including the layer under it; two groups side by side, one of
# them with a calculation built into quantera_core.
keptLayers() {
    tree=$work/$1
    mkdir -p "$tree/scripts" "$tree/docs"
    cp "$root/scripts/check" "$tree/scripts/check"
    cp "$root/docs/windows.md" "$tree/docs/windows.md"
    cp "$root/.clang-format" "$tree/.clang-format"
    write core/numbers.hpp
    write platform/messages.hpp '"core/numbers.hpp"'
    write services/form.hpp '"platform/messages.hpp"'
    write shell/scaffold.hpp '"services/form.hpp"'
    write algebra/binomial.hpp '"core/numbers.hpp"'
    write algebra/binomial.cpp '"algebra/binomial.hpp"'
    write algebra/algebra_window.hpp '"shell/scaffold.hpp"'
    write random/list_window.hpp '"shell/scaffold.hpp"'
    write random/list_window.cpp '"random/list_window.hpp"'
    write app/groups.hpp '"algebra/algebra_window.hpp"' '"random/list_window.hpp"'
    write main.cpp '"app/groups.hpp"'
    printf 'quantera_calculations(binomial.cpp)\n' >"$tree/src/algebra/CMakeLists.txt"
}

failures=0
# A case: the status and the findings of the check on the tree, against the status expected and
# a pattern every finding line must hold (one line is expected).
expect() {
    local name=$1 status=$2 pattern=$3
    local output actual=0
    output=$("$tree/scripts/check" 2>&1) || actual=$?
    if [ "$actual" != "$status" ] || ! grep -Eq -- "$pattern" <<<"$output" ||
        [ "$(grep -c . <<<"$output")" -gt 1 ]; then
        printf 'FAIL %s\n--- expected status %s and one line matching\n%s\n--- got %s\n%s\n' \
            "$name" "$status" "$pattern" "$actual" "$output"
        failures=$((failures + 1))
    fi
}

keptLayers kept
expect "a tree that keeps the layers passes" 0 '^$'

keptLayers upward
write core/patterns.hpp '"services/form.hpp"'
expect "an include up a layer fails" 1 \
    '^check \(include layers\): src/core/patterns.hpp:3: includes src/services/form.hpp from a higher layer'

keptLayers across
write random/list_jobs.cpp '"algebra/binomial.hpp"'
printf 'quantera_calculations(list_jobs.cpp)\n' >"$tree/src/random/CMakeLists.txt"
expect "a calculation that includes another group's calculation fails" 1 \
    '^check \(include layers\): src/random/list_jobs.cpp:1: includes src/algebra/binomial.hpp across groups'

keptLayers windows
write algebra/algebra_window.hpp '"random/list_window.hpp"'
expect "an include of another group's window fails" 1 \
    '^check \(include layers\): src/algebra/algebra_window.hpp:3: includes src/random/list_window.hpp across groups'

keptLayers climbing
write services/form.hpp '"../shell/scaffold.hpp"'
expect "an include through '..', which would reach past the build's view, fails" 1 \
    '^check \(include layers\): src/services/form.hpp:3: includes ../shell/scaffold.hpp, a path that leaves the include roots'

keptLayers cycle
write random/list_window.cpp '"random/sheet.hpp"'
write random/sheet.hpp
write random/sheet.cpp '"random/list_window.hpp"'
expect "two files that include each other through their sources fail" 1 \
    '^check \(include cycles\): src/random/.*: include cycle random/list_window -> random/sheet -> random/list_window'

keptLayers qt
write algebra/binomial.cpp '<QString>'
expect "a Qt header in a calculation fails" 1 \
    '^check \(Qt-free calculations\): src/algebra/binomial.cpp:1: includes <QString>'

keptLayers outside
write extras/helper.hpp
expect "a folder the table does not name fails" 1 \
    '^check \(include layers\): src/extras/helper.hpp:1: lies in no layer'

keptLayers untabled
sed -i '/<!-- layers/d' "$tree/docs/windows.md"
expect "a documentation without the table fails" 1 \
    '^check \(include layers\): docs/windows.md: no table of layers'

exit "$failures"
