#!/usr/bin/env bash
# The run command's start step against the real stand-in and a recording app:
# a taken port stops it before the app opens, naming the port and how to free
# it; free ports open the app and closing it stops the stand-in; --reset starts
# from fresh sample data and without it the data stays. It alone needs the
# fixed ports: when an app holds them, it is skipped and names the holder.
# Usage: start_command_test.sh <qmh-service> <standin-tls folder>
set -uo pipefail
service="$1"; tls="$2"
here="$(cd "$(dirname "$0")" && pwd)"
start="$here/../../scripts/start.sh"
work="$(mktemp -d)"
blockers=()
trap 'for pid in "${blockers[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done; rm -rf "$work"' EXIT

# A build folder with the real stand-in and an app that only records that it was opened.
build="$work/build"
mkdir -p "$build/service" "$build/src/app"
ln -s "$service" "$build/service/qmh-service"
ln -s "$tls" "$build/standin-tls"
printf '#!/bin/sh\necho opened >>"%s"\n' "$work/app-opened" >"$build/src/app/QMH"
chmod +x "$build/src/app/QMH"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

run_start() {
  rm -f "$work/app-opened"
  QMH_BUILD_DIR="$build" XDG_DATA_HOME="$work/data" DISPLAY=:test "$start" "$@" >"$work/output" 2>&1
}

# Holds one port with another stand-in until the test ends.
hold_port() {
  local http="$1" https="$2" folder="$work/blocker-$1-$2"
  "$service" --data-dir "$folder" --tls-dir "$tls" --http-port "$http" --https-port "$https" >"$folder.out" 2>&1 &
  blockers+=($!)
  until grep -q '^qmh-service listening' "$folder.out" 2>/dev/null; do sleep 0.1; done
}

release_ports() {
  for pid in "${blockers[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  blockers=()
}

port_is_free() {
  ! ss -ltnH "sport = :$1" | grep -q .
}

for port in 8780 8781; do
  if ! port_is_free "$port"; then
    holder="$(ss -ltnpH "sport = :$port" 2>/dev/null | grep -o 'users:(("[^"]*",pid=[0-9]*' | head -1 |
      sed -E 's/users:\(\("([^"]*)",pid=([0-9]*)/\1 (pid \2)/')"
    echo "start command: skipped: it needs port $port, which ${holder:-another program} holds (is the app running?)"
    exit 0
  fi
done

# case: port taken | the output names it
for taken in 8780 8781; do
  if [[ $taken == 8780 ]]; then hold_port 8780 0; else hold_port 0 8781; fi
  if run_start; then fail "port $taken taken: start succeeded"; fi
  [[ -e "$work/app-opened" ]] && fail "port $taken taken: the app was opened"
  grep -q "cannot listen on port $taken: qmh-service (pid [0-9]*) already uses it" "$work/output" ||
    fail "port $taken taken: no line naming the port and its holder"
  grep -q "ss -ltnp 'sport = :$taken'" "$work/output" && grep -q "Free it:  kill ${blockers[0]} " "$work/output" ||
    fail "port $taken taken: no hint how to find and free it"
  release_ports
done

# Free ports: the app opens, and once it is closed the stand-in has stopped.
run_start || fail "free ports: start failed: $(cat "$work/output")"
[[ -s "$work/app-opened" ]] || fail "free ports: the app was not opened"
port_is_free 8780 && port_is_free 8781 || fail "free ports: the stand-in still listens after the app closed"

# The sample data stays between runs; --reset starts afresh.
data="$work/data/qmh-service"
[[ -f "$data/service.db" ]] || fail "no database in $data"
touch "$data/left-from-last-run"
run_start || fail "second start failed"
[[ -e "$data/left-from-last-run" ]] || fail "a start without --reset removed the data"
run_start --reset || fail "start --reset failed"
[[ -e "$data/left-from-last-run" ]] && fail "--reset kept the old data"
[[ -f "$data/service.db" ]] || fail "--reset left no fresh database"
[[ -s "$work/app-opened" ]] || fail "--reset: the app was not opened"

if ((failures)); then exit 1; fi
echo "start command: all cases passed"
