#!/usr/bin/env bash
# Runs the native commands through the real test host: label files in the
# private temporary folder, the private cupsd of <cups dir> as the print
# server, a fresh Downloads folder. Then checks what the page cannot see:
# the files written, the progress lines and the label pages.
#
#   assets_commands.sh <home> <cups dir> <test host> <arguments>...
set -uo pipefail
home="$1"; cups="$2"; shift 2
if [[ -f "$cups/skip" ]]; then
  echo "skipped: no private cupsd: $(cat "$cups/skip")"
  exit 77
fi
[[ -f "$cups/server" ]] || { echo "no private cupsd in $cups"; exit 1; }
export CUPS_SERVER="$(cat "$cups/server")"

rm -rf "$home"
temp="$home/runtime/qmh"
mkdir -p "$temp"
chmod 700 "$home/runtime" "$temp"
for n in 0 1; do
  base64 -d > "$temp/label_$n.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAADUlEQVR4nGP4zwAE/wEHAAH/4iOeWQAAAABJRU5ErkJggg==
PNG
done
echo "a text file named as an image" > "$temp/not_png.png"
mkfifo "$temp/queue.png"
ln -s /etc/hostname "$temp/outside.pdf"

output=$(QMH_KEEP_HOME=1 "$(dirname "$0")/run_host_test.sh" "$home" "$@" 2>&1)
status=$?
echo "$output"
[[ $status -eq 0 ]] || exit "$status"

failed=0
fail() { echo "FAIL: $1"; failed=1; }
downloads="$home/Downloads"
[[ "$(cat "$downloads/report.csv")" == $'sku,qty\nA-1,3' ]] || fail "report.csv does not hold the first save"
stamped=("$downloads"/report_*.csv)
[[ ${#stamped[@]} -eq 1 && "$(cat "${stamped[0]}")" == second ]] || fail "no single stamped report with the second save"
[[ $(find "$downloads" -type f | wc -l) -eq 2 ]] || fail "refused names wrote files: $(ls "$downloads")"
expected="[Reports] save_csv_to_downloads: start filename=report.csv
[Reports] save_csv_to_downloads: downloads_dir=$downloads
[Reports] save_csv_to_downloads: target_path=$downloads/report.csv
[Reports] save_csv_to_downloads: write complete"
[[ "$output" == *"$expected"* ]] || fail "the four progress lines of the first save are missing"
# Refused names stay on their one start line, spelled out.
for shown in 'x\0.csv' 'line\nbreak.csv'; do
  grep -qxF "[Reports] save_csv_to_downloads: start filename=$shown" <<<"$output" || fail "no escaped start line for $shown"
done

# cups-pdf writes each page while its job runs: wait until none is active.
for _ in $(seq 1 600); do
  [[ -z "$(lpstat -o 2>/dev/null)" ]] && break
  sleep 0.1
done
for n in 0 1; do
  page=$(ls "$cups/out" | grep "^label_$n\.png.*\.pdf$" | head -1)
  if [[ -z "$page" ]]; then
    fail "no page for label_$n.png in $cups/out"
  elif ! pdfinfo "$cups/out/$page" | grep -Eq '^Pages: +1$'; then
    fail "$page is not one page"
  fi
done
exit "$failed"
