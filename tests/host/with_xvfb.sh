#!/usr/bin/env bash
# Runs a command on a private Xvfb display. -displayfd lets the server pick
# a free display itself, so parallel tests never race for one.
set -uo pipefail
fifo="$(mktemp -u)"; mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
DISPLAY=":$display" "$@"
