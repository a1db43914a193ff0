#!/usr/bin/env bash
# Starts the stand-in with its sample data and opens the app from an existing
# build; scripts/run.sh builds first and then runs this. The app is opened only
# once the stand-in listens on both of its ports; closing the app stops it.
# Usage: scripts/start.sh [--reset]   (QMH_BUILD_DIR: the build folder, default build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QMH_BUILD_DIR:-$root/build}"
data="${XDG_DATA_HOME:-$HOME/.local/share}/qmh-service"
reset=0
for arg in "$@"; do
  case "$arg" in
    --reset) reset=1 ;;
    *) echo "usage: scripts/start.sh [--reset]" >&2; exit 2 ;;
  esac
done

if ((reset)); then
  echo "run: resetting the stand-in's sample data ($data)"
  rm -rf "$data"
fi
mkdir -p "$data"

log="$(mktemp -d)"
"$build/service/qmh-service" --data-dir "$data" --tls-dir "$build/standin-tls" >"$log/out" 2>"$log/err" &
service_pid=$!
trap 'kill $service_pid 2>/dev/null; wait $service_pid 2>/dev/null; rm -rf "$log"' EXIT

# Who holds a port, as ss tells it (empty when it cannot).
holder_of() {
  ss -ltnpH "sport = :$1" 2>/dev/null | grep -o 'users:(("[^"]*",pid=[0-9]*' | head -1 |
    sed -E 's/users:\(\("([^"]*)",pid=([0-9]*)/\1 (pid \2)/'
}

# The stand-in prints one line once both listeners are bound, or ends with the reason.
until grep -q '^qmh-service listening' "$log/out"; do
  if ! kill -0 "$service_pid" 2>/dev/null; then
    wait "$service_pid" || true
    reason="$(cat "$log/err")"
    port="$(sed -nE 's/.*cannot listen on [^ ]*:([0-9]+).*/\1/p' <<<"$reason" | head -1)"
    if [[ -n "$port" ]]; then
      holder="$(holder_of "$port")"
      echo "run: the stand-in cannot listen on port $port: ${holder:-another program} already uses it." >&2
      echo "     The app needs ports 8780 and 8781 free, so it was not opened." >&2
      echo "     See what holds it:  ss -ltnp 'sport = :$port'" >&2
      if [[ "$holder" =~ pid\ ([0-9]+) ]]; then
        echo "     Free it:  kill ${BASH_REMATCH[1]}   (for an earlier run, closing its window is enough), then run again." >&2
      else
        echo "     Stop that program (for an earlier run, close its window), then run again." >&2
      fi
    else
      echo "run: the stand-in did not start, so the app was not opened:" >&2
      echo "$reason" >&2
    fi
    exit 1
  fi
  sleep 0.1
done
echo "run: the stand-in listens on 8780 (HTTP) and 8781 (HTTPS); its data is in $data"

app="$build/src/app/QMH"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no display; starting the app on a private Xvfb display"
  "$root/tests/host/with_xvfb.sh" "$app"
else
  "$app"
fi
