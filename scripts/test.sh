#!/usr/bin/env bash
# Builds everything and runs every test: C++ unit, host and service tests
# (ctest, host tests under Xvfb), web unit tests (Vitest, in jsdom and in
# Chromium for canvas and image work) and browser flows
# (Playwright on Chromium against the built app and the stand-in).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"

status=0
jobs=$(( $(nproc) + 1 ))
(cd "$root/build" && ctest --output-on-failure -j "$jobs" --label-exclude bench) || status=1
(cd "$root" && npm run typecheck --silent -w web) || status=1
(cd "$root" && npm run lint --silent -w web) || status=1
(cd "$root" && npm test --silent -w web) || status=1
(cd "$root" && npm run test:browser --silent -w web) || status=1
(cd "$root" && QMH_SERVICE_BINARY="$root/build/service/qmh-service" QMH_STANDIN_TLS="$root/build/standin-tls" \
  npm run e2e --silent -w web) || status=1
(cd "$root" && QMH_SERVICE_BINARY="$root/build/service/qmh-service" QMH_STANDIN_TLS="$root/build/standin-tls" \
  npm run e2e:testbuild --silent -w web) || status=1

if [[ $status -ne 0 ]]; then echo "test: FAILED"; else echo "test: all passed"; fi
exit $status
