#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/.
# "all" (the default) builds everything: web app, host, test host, stand-in,
# tests and benchmarks. "app" builds only what running needs: the web app, the
# host and the stand-in with its certificate.
# Usage: scripts/build.sh [all|app]   (QMH_BUILD_DIR: the build folder, default build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QMH_BUILD_DIR:-$root/build}"
what="${1:-all}"
case "$what" in
  all) "$root/scripts/install.sh" test ;;
  app) "$root/scripts/install.sh" run ;;
  *) echo "usage: scripts/build.sh [all|app]" >&2; exit 2 ;;
esac

# The compiler cache lives outside the clone, so fresh clones reuse it.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/qmh-ccache}"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# Sources built with a precompiled header hit the cache only with these.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
mkdir -p "$CCACHE_DIR"

# Configured once: afterwards Ninja re-runs CMake itself when a CMakeLists.txt
# or a globbed folder changes, so a build with nothing changed does not.
configure() { cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null; }
configured() { [[ -f "$build/build.ninja" ]]; }

if [[ "$what" == all ]]; then
  configured && grep -qx 'QMH_TEST_HOST:BOOL=ON' "$build/CMakeCache.txt" || configure -DQMH_TEST_HOST=ON
  cmake --build "$build" -j "$(nproc)"
else
  # A build folder that the test command configured keeps its test host; it is just not built here.
  configured || configure
  cmake --build "$build" -j "$(nproc)" --target QMH qmh-service standin_tls
fi
