#!/usr/bin/env bash
# Runs a command on a private Xvfb display. -displayfd lets the server pick
# a free display itself, so parallel tests never race for one. -noreset: by
# default the server resets when its last client leaves, and a host started
# during that reset (a flow's next session on a loaded machine) cannot open
# the display.
set -uo pipefail
fifo="$(mktemp -u)"; mkfifo "$fifo"
Xvfb -displayfd 3 -noreset -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
DISPLAY=":$display" "$@"
