#!/usr/bin/env bash
# Runs one flow of web/host-e2e (the inventory drawer's save, the older
# invoice's print, the older page's labels, the preference buttons' tooltips,
# the older scanner's catalogue lookup)
# on a private X display, with a fresh stand-in on free ports;
# options after the fifth argument go to the stand-in. With QMH_CUPS_DIR set,
# the private cupsd there is the host's print server.
#
#   run_host_flow.sh <home> <flow> <test host> <stand-in> <tls dir> [stand-in options]
#
# Paper prints are not made here: WebKit drops window.print() in a page
# that is controlled by automation (its DOM window returns before asking
# the view), so under WebDriver the label dialog's frame never reaches the
# view's "print" signal. Clicking the dialog's print button leaves both
# processes idle in their main loops, no print dialog is mapped and the
# cupsd logs no job. The label queue's files go through the bridge instead.
set -uo pipefail
home="$1"; flow="$2"; export QMH_TEST_HOST_BINARY="$3"; service="$4"; tls="$5"; shift 5
root="$(cd "$(dirname "$0")/../.." && pwd)"
rm -rf "$home"; mkdir -p "$home"/{data,cache,config,runtime,service}; chmod 700 "$home/runtime"
export QMH_SAVE_PATH="$home/saved/product-sheet.pdf"
mkdir -p "$home/saved"

source "$root/tests/webdriver/standin.sh"
start_standin "$home" "$service" "$tls" "$@" || exit 1

export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config"
[[ -f "${QMH_CUPS_DIR:-}/server" ]] && export CUPS_SERVER="$(cat "$QMH_CUPS_DIR/server")"
export XDG_RUNTIME_DIR="$home/runtime" NO_AT_BRIDGE=1 GDK_BACKEND=x11 LIBGL_ALWAYS_SOFTWARE=1
cd "$root"
# QMH_FLOW_SECONDS bounds the flow (200 s). timeout leads a process group of its own (Xvfb, node, the driver, the
# hosts): on every way out the whole group goes, then the stand-in.
timeout -k 5 "${QMH_FLOW_SECONDS:-200}" "$root/tests/host/with_xvfb.sh" node --test "web/host-e2e/$flow" &
flow_pid=$!
trap 'kill -KILL -- -$flow_pid 2>/dev/null; kill $service_pid 2>/dev/null; wait $service_pid 2>/dev/null' EXIT
wait $flow_pid
