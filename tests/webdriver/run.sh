#!/usr/bin/env bash
# Runs the WebDriver tests of web/host-e2e on a private X display, with a
# fresh home for the host's profile and a fresh stand-in on free ports.
set -uo pipefail
home="$1"; export QMH_TEST_HOST_BINARY="$2" QMH_SHIPPED_HOST_BINARY="$3"; service="$4"; tls="$5"
root="$(cd "$(dirname "$0")/../.." && pwd)"
rm -rf "$home"; mkdir -p "$home"/{data,cache,config,runtime,Downloads,service}; chmod 700 "$home/runtime"

source "$root/tests/webdriver/standin.sh"
start_standin "$home" "$service" "$tls" || exit 1
trap 'kill $service_pid 2>/dev/null; wait $service_pid 2>/dev/null' EXIT

export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config"
export XDG_RUNTIME_DIR="$home/runtime" XDG_DOWNLOAD_DIR="$home/Downloads"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11 LIBGL_ALWAYS_SOFTWARE=1
cd "$root"
"$root/tests/host/with_xvfb.sh" node --test --test-concurrency=1 web/host-e2e/
