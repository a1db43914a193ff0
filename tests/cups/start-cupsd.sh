#!/usr/bin/env bash
# Starts a private cupsd for the label-printing tests: its own config
# folder, spool, logs and a free local port under <dir>, one cups-pdf
# queue named <queue> that offers the 62 x 29 mm label, and cups-pdf's
# output in <dir>/out. No system service is touched: cups-pdf reads its
# configuration from /etc/cups, so cupsd runs in a mount namespace where
# <dir>/etc is mounted there.
#
#   start-cupsd.sh <dir> <queue>
#
# On success <dir>/server holds "127.0.0.1:<port>" for CUPS_SERVER. Where
# cupsd cannot be started, <dir>/skip holds the reason and the script
# still succeeds, so the tests report themselves skipped.
set -uo pipefail
dir="$1"
queue="$2"

skip() {
  echo "$1" > "$dir/skip"
  echo "start-cupsd: $1" >&2
  exit 0
}

if [[ -f "$dir/cupsd.pid" ]]; then
  kill "$(cat "$dir/cupsd.pid")" 2>/dev/null
fi
rm -rf "$dir"
mkdir -p "$dir"/{etc/ppd,spool/tmp,state,cache,log,out}
chmod 755 "$dir" "$dir/out"

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[[ -x "$cupsd" ]] || skip "cupsd is not installed (Debian package cups)"
[[ -x /usr/lib/cups/backend/cups-pdf ]] || skip "the cups-pdf backend is not installed (printer-driver-cups-pdf)"
base_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -f "$base_ppd" ]] || skip "$base_ppd is missing (printer-driver-cups-pdf)"
command -v unshare > /dev/null || skip "unshare is missing, so cups-pdf cannot get a private configuration"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

cat > "$dir/etc/cupsd.conf" <<CONF
LogLevel info
Listen 127.0.0.1:$port
WebInterface No
Browsing Off
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cat > "$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
StateDir $dir/state
CacheDir $dir/cache
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
CONF

# cups-pdf names each file after the job's title, in <dir>/out.
cat > "$dir/etc/cups-pdf.conf" <<CONF
Out $dir/out
AnonDirName $dir/out
Spool $dir/spool/cups-pdf
Log $dir/log
CONF

# The generic cups-pdf driver with the label size added: 62 x 29 mm is
# 176 x 82 points.
sed -e 's|^\*PageSize A4/A4:|*PageSize 62x29mm/62 x 29 mm: "<</PageSize[176 82]/ImagingBBox null>>setpagedevice"\n&|' \
    -e 's|^\*ImageableArea A4/A4:|*ImageableArea 62x29mm/62 x 29 mm: "0 0 176 82"\n&|' \
    -e 's|^\*PaperDimension A4/A4:|*PaperDimension 62x29mm/62 x 29 mm: "176 82"\n&|' \
    "$base_ppd" > "$dir/etc/ppd/$queue.ppd"

cat > "$dir/etc/printers.conf" <<CONF
<Printer $queue>
Info Label printer of the tests
DeviceURI cups-pdf:/
State Idle
Accepting Yes
Shared No
</Printer>
CONF
chmod 600 "$dir/etc/printers.conf"

unshare --mount --propagation private \
  sh -c 'mount --bind "$1/etc" /etc/cups && exec "$2" -f -c "$1/etc/cupsd.conf" -s "$1/etc/cups-files.conf"' \
  sh "$dir" "$cupsd" > "$dir/log/cupsd.out" 2>&1 &
echo $! > "$dir/cupsd.pid"

for _ in $(seq 1 100); do
  if ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
    skip "cupsd did not start: $(tail -3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')"
  fi
  if CUPS_SERVER="127.0.0.1:$port" lpstat -p "$queue" > /dev/null 2>&1; then
    echo "127.0.0.1:$port" > "$dir/server"
    exit 0
  fi
  sleep 0.1
done
kill "$(cat "$dir/cupsd.pid")" 2>/dev/null
skip "cupsd did not answer on 127.0.0.1:$port within 10 seconds"
