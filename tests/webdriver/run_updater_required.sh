#!/usr/bin/env bash
# Publishes a signed update 0.6.0 marked required on the update host's fixed
# port 8790, where the page reads the required flag, and runs one updater
# flow against it with the host recorded (recorded_host.sh).
set -uo pipefail
home="$1"; flow="$2"; host="$3"; update_host="$4"; tls="$5"
here="$(cd "$(dirname "$0")" && pwd)"
work="$home.publish"; root="$work/root"; port=8790
rm -rf "$work"; mkdir -p "$root/updates" "$root/packages"

minisign -G -W -p "$work/key.pub" -s "$work/key.key" </dev/null >/dev/null || exit 1
package="$root/packages/qmh_0.6.0_amd64.deb"
# An ar archive whose first member is debian-binary, large enough to arrive in several pieces.
{
  printf '!<arch>\ndebian-binary   0           0     0     100644  4         `\n2.0\n'
  head -c 307200 /dev/zero | tr '\0' 'q'
} >"$package"
minisign -S -s "$work/key.key" -m "$package" -x "$package.minisig" </dev/null >/dev/null || exit 1
origin="https://updates.qmh.localhost:$port"
signature="$(base64 -w0 "$package.minisig")"
cat >"$root/updates/latest.json" <<JSON
{"version": "0.6.0", "notes": "Security fix", "pub_date": "2024-05-01T10:00:00Z", "required": true,
 "platforms": {"linux-x86_64": {"url": "$origin/packages/qmh_0.6.0_amd64.deb", "signature": "$signature"}}}
JSON

"$update_host" --root "$root" --tls-dir "$tls" --port "$port" >"$work/update-host.log" 2>&1 &
update_host_pid=$!
trap 'kill $update_host_pid 2>/dev/null; wait $update_host_pid 2>/dev/null' EXIT
for _ in $(seq 1 100); do grep -q "listening" "$work/update-host.log" && break; sleep 0.1; done
grep -q "listening" "$work/update-host.log" || { echo "the update host did not start on $port:"; cat "$work/update-host.log"; exit 1; }

export QMH_TEST_UPDATE_PACKAGE="$package" QMH_RECORDED_HOST="$host"
export QMH_RECORDED_HOST_OUTPUT="$work/host-output.log" QMH_RECORDED_HOST_EXIT="$work/host-exit"
"$here/run_updater.sh" "$home" "$flow" "$here/recorded_host.sh" "$origin/updates/latest.json" "$(base64 -w0 "$work/key.pub")"
