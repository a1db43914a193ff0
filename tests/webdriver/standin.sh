# Sourced by the host flows' scripts: starts a fresh stand-in on free ports,
# with its data and log under <home>, and exports the port of its HTTPS side
# (QMH_STANDIN_HTTPS_PORT), which the flows' host reaches in place of the
# allow-listed address (hostSession.mjs), so the flows run beside an app that
# holds the fixed ports. Sets service_pid.
#
#   start_standin <home> <stand-in> <tls dir> [stand-in options]
start_standin() {
  local home="$1" service="$2" tls="$3"; shift 3
  # The addresses it hands out (pictures) are the app's, which the host leads to these ports.
  "$service" --data-dir "$home/service" --tls-dir "$tls" --http-port 0 --https-port 0 \
    --public-url https://api.qmh.localhost:8781 "$@" >"$home/service.log" 2>&1 &
  service_pid=$!
  for _ in $(seq 1 100); do grep -q "listening" "$home/service.log" && break; sleep 0.1; done
  if ! grep -q "listening" "$home/service.log"; then
    echo "the stand-in did not start:"; cat "$home/service.log"; kill "$service_pid" 2>/dev/null
    return 1
  fi
  QMH_STANDIN_HTTPS_PORT="$(sed -nE 's/^qmh-service listening .*https=([0-9]+).*/\1/p' "$home/service.log")"
  export QMH_STANDIN_HTTPS_PORT
}
