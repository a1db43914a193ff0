#!/usr/bin/env bash
# Takes the host's place in a WebDriver session: runs the host given in
# QMH_RECORDED_HOST with the driver's arguments, its standard output and error going to
# the file QMH_RECORDED_HOST_OUTPUT, and writes its exit status to the file
# QMH_RECORDED_HOST_EXIT, so a flow can check how a host that ended by
# itself ended.
set -u
"$QMH_RECORDED_HOST" "$@" >>"$QMH_RECORDED_HOST_OUTPUT" 2>&1 &
host=$!
trap 'kill -TERM $host 2>/dev/null' TERM INT HUP
wait $host; status=$?
# A signal passed on above cuts the first wait short; this one reaps the host.
kill -0 $host 2>/dev/null && { wait $host; status=$?; }
echo "$status" >"$QMH_RECORDED_HOST_EXIT"
