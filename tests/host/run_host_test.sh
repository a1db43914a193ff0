#!/usr/bin/env bash
# Runs the test host under its own X server with a fresh per-test home, so
# profiles, temp and download folders never leak between tests.
# QMH_KEEP_HOME=1 reuses the home (a second instance of the same user).
set -uo pipefail
home="$1"; shift
[[ "${QMH_KEEP_HOME:-}" == 1 ]] || rm -rf "$home"
mkdir -p "$home"/{data,cache,config,runtime,Downloads}
chmod 700 "$home/runtime"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config"
export XDG_RUNTIME_DIR="$home/runtime" XDG_DOWNLOAD_DIR="$home/Downloads"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11 LIBGL_ALWAYS_SOFTWARE=1
exec "$(dirname "$0")/with_xvfb.sh" "$@"
