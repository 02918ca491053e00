# Sourced by the script tests: `expect NAME EXPECTED ACTUAL` counts a case that got something
# else in `failures` and shows both; a test ends with `exit "$failures"`.
failures=0
expect() {
    local name=$1 expected=$2 actual=$3
    if [ "$actual" != "$expected" ]; then
        printf 'FAIL %s\n--- expected\n%s\n--- got\n%s\n' "$name" "$expected" "$actual"
        failures=$((failures + 1))
    fi
}
