#!/usr/bin/env bash
# Large CSV saves through the real test host (csv_save_stall.html), then
# the bytes the page cannot see: texts that crossed the bridge in pieces
# are written whole, no character split at a cut.
#
#   csv_saves.sh <home> <test host> <arguments>...
set -uo pipefail
home="$1"; shift
"$(dirname "$0")/run_host_test.sh" "$home" "$@" || exit
failed=0
for name in pairs-even pairs-odd; do
  file="$home/Downloads/$name.csv"
  lead=0; [[ $name == pairs-odd ]] && lead=1
  size=$(stat -c %s "$file" 2>/dev/null || echo missing)
  [[ "$size" == $((lead + 4 * 300000)) ]] || { echo "FAIL: $name.csv holds $size bytes"; failed=1; }
  if LC_ALL=C grep -q $'\xef\xbf\xbd' "$file" 2>/dev/null; then
    echo "FAIL: $name.csv holds a replacement character"
    failed=1
  fi
done
exit "$failed"
