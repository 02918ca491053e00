#!/usr/bin/env bash
# scripts/run on a copy of the tree, with stand-ins for setup, cmake and the program: silent when
# the program is up to date, one line when it builds, the build's output only when it fails.
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/src" "$work/bin"
cp "$root/scripts/run" "$tree/scripts/run"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/setup"
chmod +x "$tree/scripts/setup"
touch "$tree/CMakeLists.txt" "$tree/src/main.cpp"
cat >"$work/bin/cmake" <<'STANDIN'
#!/usr/bin/env bash
echo "[ 50%] Building CXX object"
if [ -n "${BREAK_BUILD:-}" ]; then
    echo "main.cpp:1: error: broken"
    exit 2
fi
if [ "$1" = "--build" ]; then
    mkdir -p build/src
    printf '#!/bin/sh\necho started "$@"\n' >build/src/quantera
    chmod +x build/src/quantera
    touch build/src/libquantera_graph.so
fi
STANDIN
chmod +x "$work/bin/cmake"
export PATH="$work/bin:$PATH"

. "$(dirname "${BASH_SOURCE[0]}")/expect.sh"
# The program as built some seconds ago, before the sources last changed.
builtEarlier() {
    touch -d "@$(($(date +%s) - $1))" "$tree/build/src/quantera"
}

expect "first run builds" $'Building Quantera+ ...\nstarted --version' \
    "$("$tree/scripts/run" --version 2>&1)"
expect "up to date starts at once" "started" "$("$tree/scripts/run" 2>&1)"

builtEarlier 10
expect "changed source builds" $'Building Quantera+ ...\nstarted' "$("$tree/scripts/run" 2>&1)"
expect "built once" "started" "$("$tree/scripts/run" 2>&1)"

# A build tree from before the program's build made the graph module.
rm "$tree/build/src/libquantera_graph.so"
expect "missing graph module builds" $'Building Quantera+ ...\nstarted' "$("$tree/scripts/run" 2>&1)"
expect "graph module built" "started" "$("$tree/scripts/run" 2>&1)"

builtEarlier 10
status=0
output=$(BREAK_BUILD=1 "$tree/scripts/run" 2>&1) || status=$?
expect "failed build shows its output" \
    $'Building Quantera+ ...\n[ 50%] Building CXX object\nmain.cpp:1: error: broken' "$output"
expect "failed build fails" "1" "$status"

exit "$failures"
