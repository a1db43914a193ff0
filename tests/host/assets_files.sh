#!/usr/bin/env bash
# Runs a host test with files already in the private temporary folder
# ($XDG_RUNTIME_DIR/qmh of the test's fresh home): a small text file, a
# 5,000,000-byte file whose byte i is i % 251, a 2 x 1 PNG, links that
# lead outside, a folder and a FIFO.
#
#   assets_files.sh <home> <test host> <arguments>...
set -euo pipefail
home="$1"; shift
rm -rf "$home"
temp="$home/runtime/qmh"
mkdir -p "$temp/sub"
chmod 700 "$home/runtime" "$temp"
printf 'a%.0s' $(seq 1 100) > "$temp/small.txt"
python3 -c 'import sys; sys.stdout.buffer.write(bytes(i % 251 for i in range(5_000_000)))' > "$temp/big.bin"
base64 -d > "$temp/sub/label.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAADUlEQVR4nGP4zwAE/wEHAAH/4iOeWQAAAABJRU5ErkJggg==
PNG
ln -s /etc/passwd "$temp/link-to-passwd"
ln -s /etc "$temp/link-to-etc"
mkfifo "$temp/pipe"
QMH_KEEP_HOME=1 exec "$(dirname "$0")/run_host_test.sh" "$home" "$@"
