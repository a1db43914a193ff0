#!/usr/bin/env bash
# The window's first painted frame is the remembered theme's background:
# light on a first start, then the dark theme a page applied last time.
#   first_frame.sh <home> <test host>
set -uo pipefail
home="$1"; host="$2"
here="$(dirname "$0")"
failed=0

start() {
  local theme="$1" expected="$2" output
  output=$(QMH_KEEP_HOME=1 "$here/run_host_test.sh" "$home" "$host" --test-first-frame \
           "--test-page=__tests__/theme_report.html?theme=$theme" 2>&1)
  local status=$?
  echo "$output"
  [[ $status -eq 0 ]] || { echo "FAIL: the host ended with $status"; failed=1; }
  local frame
  frame=$(grep -o 'first-frame #[0-9a-f]*' <<<"$output" | head -1)
  [[ "$frame" == "first-frame $expected" ]] || { echo "FAIL: expected first-frame $expected, got '$frame'"; failed=1; }
}

rm -rf "$home"
start dark '#f7f9fc'
start light '#0e1c2b'
start light '#f7f9fc'
exit "$failed"
