#!/usr/bin/env bash
# The host ends its own child processes when it exits: a print program that
# hangs is still running when the window closes, and is gone once the host
# has exited.
#
#   children_end.sh <home> <test host> <arguments>...
set -uo pipefail
home="$1"; shift
rm -rf "$home"
temp="$home/runtime/qmh"
bin="$home/bin"
mkdir -p "$temp" "$bin"
chmod 700 "$home/runtime" "$temp"
printf '%%PDF-1.4\n' > "$temp/doc.pdf"
# A print program that tells its process number and never ends.
printf '#!/bin/sh\necho $$ > "%s/osascript.pid"\nexec sleep 600\n' "$temp" > "$bin/osascript"
chmod +x "$bin/osascript"

PATH="$bin:$PATH" QMH_KEEP_HOME=1 "$(dirname "$0")/run_host_test.sh" "$home" "$@"
status=$?
pid=$(cat "$temp/osascript.pid" 2>/dev/null)
[[ -n "$pid" ]] || { echo "FAIL: the print program never started"; exit 1; }
# Ended: gone, or a zombie left to whoever adopted it.
ended() { [[ ! -e /proc/$pid ]] || [[ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" == Z ]]; }
for _ in $(seq 1 100); do
  ended && break
  sleep 0.05
done
if ! ended; then
  echo "FAIL: the print program $pid outlived the host"
  kill -9 "$pid"
  exit 1
fi
[[ $status -eq 0 ]] || { echo "FAIL: the host exited with $status"; exit 1; }
echo "the print program ended with the host"
