#!/usr/bin/env bash
# Builds everything, starts the local stand-in service and opens the app.
# The stand-in keeps its data in ~/.local/share/qmh-service between runs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"

service="$root/build/service/qmh-service"
if [[ -x "$service" ]]; then
  data="${XDG_DATA_HOME:-$HOME/.local/share}/qmh-service"
  mkdir -p "$data"
  "$service" --data-dir "$data" --tls-dir "$root/build/standin-tls" &
  service_pid=$!
  trap 'kill $service_pid 2>/dev/null; wait $service_pid 2>/dev/null' EXIT
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no display; starting the app on a private Xvfb display"
  "$root/tests/host/with_xvfb.sh" "$root/build/src/app/QMH"
else
  "$root/build/src/app/QMH"
fi
