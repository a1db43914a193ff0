#!/usr/bin/env bash
# A test host whose context creation fails must exit 101 after its line on
# standard error, before any window is shown.
set -uo pipefail
home="$1"; host="$2"
err="$(mktemp)"
"$(dirname "$0")/run_host_test.sh" "$home" "$host" --test-fail-context --test-milestones >"$home.out" 2>"$err"
code=$?
cat "$err" >&2
if [[ $code -ne 101 ]]; then echo "expected exit code 101, got $code"; exit 1; fi
grep -q "the generated application context failed during its creation" "$err" || { echo "missing stderr line"; exit 1; }
if grep -q "milestone window-shown" "$home.out"; then echo "a window was shown"; exit 1; fi
echo "exit 101 with its line"
