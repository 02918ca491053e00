#!/usr/bin/env bash
# scripts/tests-by-label on a small project of its own: a test that passes, one that fails, one
# that skips itself and one that cannot start; then the same with a test that has no label.
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "${BASH_SOURCE[0]}")/expect.sh"

# counts EXTRA_CMAKE: the script's lines and its exit status for the project with EXTRA_CMAKE.
counts() {
    rm -rf "$work/project"
    mkdir -p "$work/project"
    cat >"$work/project/CMakeLists.txt" <<PROJECT
cmake_minimum_required(VERSION 3.25)
project(labels NONE)
enable_testing()
add_test(NAME adds COMMAND true)
add_test(NAME divides COMMAND false)
add_test(NAME opens COMMAND true)
add_test(NAME prints COMMAND sh -c "exit 77")
add_test(NAME starts COMMAND $work/nowhere)
set_tests_properties(adds divides PROPERTIES LABELS core)
set_tests_properties(opens PROPERTIES LABELS ui)
set_tests_properties(prints PROPERTIES LABELS desktop SKIP_RETURN_CODE 77)
set_tests_properties(starts PROPERTIES LABELS fuzz)
$1
PROJECT
    cmake -S "$work/project" -B "$work/project/build" >/dev/null
    ctest --test-dir "$work/project/build" --output-junit "$work/results.xml" >/dev/null 2>&1 ||
        true
    local status=0
    "$root/scripts/tests-by-label" "$work/project/build" "$work/results.xml" || status=$?
    echo "status $status"
}

expect "counts by label" "core: 1 passed, 1 failed
ui: 1 passed, 0 failed
fuzz: 0 passed, 1 failed
desktop: 0 passed, 0 failed, 1 skipped
status 0" "$(counts "")"

expect "a test without a label fails" "core: 1 passed, 1 failed
ui: 1 passed, 0 failed
fuzz: 0 passed, 1 failed
desktop: 0 passed, 0 failed, 1 skipped
Tests without exactly one of the labels core, ui, fuzz, desktop: rounds, sorts
status 1" "$(counts "add_test(NAME rounds COMMAND true)
add_test(NAME sorts COMMAND true)
set_tests_properties(sorts PROPERTIES LABELS \"core;ui\")")"

exit "$failures"
