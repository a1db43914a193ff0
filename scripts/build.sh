#!/usr/bin/env bash
# Installs what is missing, then configures and builds everything (web app,
# host, test host, stand-in service) into build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install.sh"

# The compiler cache lives outside the clone, so fresh clones reuse it.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/qmh-ccache}"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
mkdir -p "$CCACHE_DIR"

cmake -S "$root" -B "$root/build" -G Ninja -DQMH_TEST_HOST=ON >/dev/null
cmake --build "$root/build" -j "$(nproc)"
