#!/usr/bin/env bash
# Runs one updater flow of web/host-e2e on a private X display; the update
# host's address and key come from the caller that started it.
set -uo pipefail
home="$1"; flow="$2"; export QMH_TEST_HOST_BINARY="$3" QMH_TEST_UPDATER_ENDPOINT="$4" QMH_TEST_UPDATER_PUBKEY="$5"
root="$(cd "$(dirname "$0")/../.." && pwd)"
rm -rf "$home"; mkdir -p "$home"/{data,cache,config,runtime}; chmod 700 "$home/runtime"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config"
export XDG_RUNTIME_DIR="$home/runtime" NO_AT_BRIDGE=1 GDK_BACKEND=x11 LIBGL_ALWAYS_SOFTWARE=1
cd "$root"
# timeout leads a process group of its own, which holds Xvfb, node, the
# driver and the hosts it started: on every way out the whole group goes.
timeout -k 5 150 "$root/tests/host/with_xvfb.sh" node --test "web/host-e2e/$flow" &
flow_pid=$!
trap 'kill -KILL -- -$flow_pid 2>/dev/null' EXIT
wait $flow_pid
