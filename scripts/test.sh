#!/usr/bin/env bash
# Builds everything and runs every test: C++ unit, host and service tests
# (ctest, host tests under Xvfb), web unit tests (Vitest, in jsdom and in
# Chromium for canvas and image work) and browser flows
# (Playwright on Chromium against the built app and the stand-in).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
started=$SECONDS
"$root/scripts/build.sh"
echo "test: build took $((SECONDS - started)) s"

status=0
# Runs one step, keeps going when it fails, and says how long it took.
step() {
  local name="$1" started=$SECONDS
  shift
  "$@" || status=1
  echo "test: $name took $((SECONDS - started)) s"
}
service_env=(env QMH_SERVICE_BINARY="$root/build/service/qmh-service" QMH_STANDIN_TLS="$root/build/standin-tls")
jobs=$(( $(nproc) + 1 ))
step ctest bash -c "cd '$root/build' && ctest --output-on-failure -j $jobs --label-exclude bench"
cd "$root"
step typecheck npm run typecheck --silent -w web
step lint npm run lint --silent -w web
step vitest npm test --silent -w web
step "browser vitest" npm run test:browser --silent -w web
step "browser flows" "${service_env[@]}" npm run e2e --silent -w web
step "test-build flows" "${service_env[@]}" npm run e2e:testbuild --silent -w web

if [[ $status -ne 0 ]]; then echo "test: FAILED"; else echo "test: all passed"; fi
exit $status
