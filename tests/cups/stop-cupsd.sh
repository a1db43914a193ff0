#!/usr/bin/env bash
# Ends the cupsd that start-cupsd.sh started in <dir>.
#
#   stop-cupsd.sh <dir>
dir="$1"
[[ -f "$dir/cupsd.pid" ]] || exit 0
pid=$(cat "$dir/cupsd.pid")
kill "$pid" 2>/dev/null
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
rm -f "$dir/cupsd.pid"
exit 0
