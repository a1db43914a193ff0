#!/usr/bin/env bash
# Installs what is missing: Debian packages (apt-get update once, then only the
# absent ones) and the npm packages. "run" installs what building and running
# the app needs; "test" (the default) adds what the tests need.
# Usage: scripts/install.sh [run|test]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
kind="${1:-test}"
lists=("$root/scripts/apt-packages.txt" "$root/service/apt-packages.txt")
case "$kind" in
  run) ;;
  test) lists+=("$root/scripts/apt-packages-test.txt") ;;
  *) echo "usage: scripts/install.sh [run|test]" >&2; exit 2 ;;
esac

wanted=()
while read -r line; do
  line="${line%%#*}"
  for pkg in $line; do wanted+=("$pkg"); done
done < <(cat "${lists[@]}")

# One query for every package: a query each cost more than the rest of a start with nothing to build.
declare -A installed=()
while read -r pkg; do installed[$pkg]=1; done < <(
  dpkg-query -W -f='${Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^install ok installed //p')
missing=()
for pkg in "${wanted[@]}"; do
  [[ -n "${installed[$pkg]:-}" ]] || missing+=("$pkg")
done

# Node.js may come from elsewhere than Debian (with its own npm); only a
# machine without it gets Debian's.
command -v npm >/dev/null || missing+=(nodejs npm)

if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  echo "install: Debian packages: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm ci only when the lock file changed since the last install.
stamp="$root/node_modules/.package-lock.json"
if [[ ! -f "$stamp" || "$root/package-lock.json" -nt "$stamp" ]]; then
  echo "install: npm packages"
  (cd "$root" && npm ci --no-audit --no-fund --loglevel=error)
fi
