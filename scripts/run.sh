#!/usr/bin/env bash
# Builds what running needs (the web app, the host and the stand-in), starts the
# stand-in with its sample data and opens the app. Closing the app stops the
# stand-in. The stand-in keeps its data in ~/.local/share/qmh-service between runs.
# Usage: scripts/run.sh [--reset]
#   --reset  start from fresh sample data (every sample password and workspace as in the README)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
for arg in "$@"; do
  case "$arg" in
    --reset) ;;
    -h|--help) sed -n '2,7s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "run: unknown option $arg (see scripts/run.sh --help)" >&2; exit 2 ;;
  esac
done
"$root/scripts/build.sh" app
exec "$root/scripts/start.sh" "$@"
