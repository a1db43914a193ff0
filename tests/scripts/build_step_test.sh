#!/usr/bin/env bash
# The run command's build step on this build folder: with nothing changed it
# neither configures nor re-runs CMake nor embeds anything, and Ninja has no
# work; a changed trusted authority is embedded again, once.
# Usage: build_step_test.sh <build folder>
set -uo pipefail
export QMH_BUILD_DIR="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
output="$work/output"

# cmake as the step calls it, through a shim that notes each configuring call.
mkdir "$work/bin"
printf '#!/bin/sh\ncase " $* " in *" -S "*) echo "configured: $*" >>"%s" ;; esac\nexec %s "$@"\n' "$output" "$(command -v cmake)" >"$work/bin/cmake"
chmod +x "$work/bin/cmake"
build_step() {
  PATH="$work/bin:$PATH" "$here/../../scripts/build.sh" app >>"$output" 2>&1 || { echo "the build step failed:"; cat "$output"; exit 1; }
}

failures=0
fail() { echo "FAIL: $*"; cat "$output"; failures=$((failures + 1)); }
says() { grep -q -- "$1" "$output"; }

# The first run brings the folder up to date with the sources, whatever they are.
build_step

: >"$output"
build_step
says '^configured:' && fail "an unchanged build folder was configured again"
says 'Re-running CMake' && fail "an unchanged build re-ran CMake"
says 'Embedding' && fail "an unchanged build embedded again"
says 'ninja: no work to do' || fail "an unchanged build found work"

touch "$QMH_BUILD_DIR/standin-tls/ca.pem"
: >"$output"
build_step
says 'Embedding the trusted authorities' || fail "a changed authority was not embedded again"
: >"$output"
build_step
says 'Embedding' && fail "the authority was embedded again with nothing changed"

((failures == 0)) && echo "build step: all checks passed"
exit $((failures > 0))
