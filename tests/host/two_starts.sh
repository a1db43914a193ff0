#!/usr/bin/env bash
# Two starts give two independent processes, each with its own window.
set -uo pipefail
home="$1"; host="$2"
here="$(dirname "$0")"
start() {
  QMH_KEEP_HOME=$2 "$here/run_host_test.sh" "$home/profile" "$host" --test-page=__tests__/idle.html --test-milestones >"$home.$1.out" 2>&1 &
  echo $!
}
wait_loaded() {
  for _ in $(seq 1 300); do
    grep -q "milestone load-finished" "$home.$1.out" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "instance $1 did not load"; cat "$home.$1.out"; return 1
}
mkdir -p "$home"
first=$(start a 0); wait_loaded a || exit 1
second=$(start b 1); wait_loaded b || exit 1
hosts=$(pgrep -f -- "^$host --test-page=__tests__/idle.html" | wc -l)
pkill -f -- "^$host --test-page=__tests__/idle.html"
wait "$first" "$second" 2>/dev/null
if [[ $hosts -ne 2 ]]; then echo "expected 2 host processes, found $hosts"; exit 1; fi
echo "two processes"
