#!/usr/bin/env bash
# A private print system for the printing tests: two cupsd daemons that live in one folder
# and listen only on sockets inside it, so the machine's own printers and /etc/cups are never
# touched.
#   <folder>/tiskarna   a raw queue "vardek", the default, that writes each job into
#                       <folder>/tiskarna/vystup/uloha-<job id>, exactly as it was sent,
#                       and the job's copies and options into uloha-<job id>.volby;
#                       and a queue "vardek-vadna" whose device is missing, so its jobs abort;
#                       queues "vardek-203", "vardek-300" and "vardek-600" whose PPDs give
#                       that default resolution and take PDF as it is (the file is the PDF
#                       sent), and "vardek-rastr" at 203 dpi whose PPD takes CUPS raster, so
#                       each job goes through cups-filters' rasteriser and the file is the
#                       raster a printer would get
#   <folder>/prazdny    a print system with no printer at all
# Tests reach them with CUPS_SERVER=<folder>/<name>/cups.sock.
#
#   cupsd-test.sh start <folder>    start both (stopping leftovers of an earlier run first)
#   cupsd-test.sh stop <folder>     stop both and remove the folder
set -euo pipefail

prikaz=${1:-}
slozka=${2:-}
[ -n "$prikaz" ] && [ -n "$slozka" ] || { echo "použití: $0 start|stop <složka>" >&2; exit 2; }

CUPSD=$(command -v cupsd || echo /usr/sbin/cupsd)
LPADMIN=$(command -v lpadmin || echo /usr/sbin/lpadmin)

zastav() {
    local d pid pids=()
    for d in "$slozka"/*/; do
        [ -f "$d/cupsd.pid" ] || continue
        pid=$(cat "$d/cupsd.pid")
        rm -f "$d/cupsd.pid"
        # Only a cupsd that this script started with this folder's configuration.
        grep -qF "$d" "/proc/$pid/cmdline" 2>/dev/null || continue
        kill "$pid" 2>/dev/null && pids+=("$pid")
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    done
}

# spust <name>: writes the configuration of one daemon and starts it in the background.
spust() {
    local d="$slozka/$1"
    mkdir -p "$d"/{spool,cache,state,tmp,log,vystup,ppd,bin/backend}
    # The daemon's programs are the system's, except for one backend of our own: cupsd's
    # file: device does not write raw jobs, so the queue's backend copies each job into its
    # own file, written under a temporary name and renamed when complete.
    local p
    for p in cgi-bin daemon driver filter monitor notifier; do
        [ -e "/usr/lib/cups/$p" ] && ln -s "/usr/lib/cups/$p" "$d/bin/$p"
    done
    cat >"$d/bin/backend/vardek-soubor" <<'KONEC'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'file vardek-soubor "Vardek" "Každá úloha do vlastního souboru"'
    exit 0
fi
umask 022
slozka=${DEVICE_URI#vardek-soubor:}
cil="$slozka/uloha-$1"
printf 'copies=%s %s\n' "$4" "$5" >"$cil.volby"
if [ -n "$6" ]; then cat -- "$6"; else cat; fi >"$cil.cast" || exit 1
mv -- "$cil.cast" "$cil"
KONEC
    chmod 755 "$d/bin" "$d/bin/backend" "$d/bin/backend/vardek-soubor"
    # The job owner (lp when cupsd runs as root) must reach the spool and the output folder.
    chmod 755 "$slozka" "$d"
    chmod 1777 "$d/tmp" "$d/vystup"
    local uzivatel=lp skupina=lp systemova=root
    if [ "$(id -u)" -ne 0 ]; then
        uzivatel=$(id -un)
        skupina=nogroup
        systemova=$(id -gn)
    fi
    cat >"$d/cups-files.conf" <<KONEC
ServerRoot $d
RequestRoot $d/spool
CacheDir $d/cache
StateDir $d/state
TempDir $d/tmp
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
Printcap $d/printcap
ServerBin $d/bin
User $uzivatel
Group $skupina
SystemGroup $systemova
KONEC
    cat >"$d/cupsd.conf" <<KONEC
LogLevel warn
Listen $d/cups.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
PreserveJobHistory Yes
PreserveJobFiles No
MaxJobs 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
KONEC
    : >"$d/printers.conf"
    chmod 644 "$d"/*.conf
    "$CUPSD" -f -c "$d/cupsd.conf" -s "$d/cups-files.conf" </dev/null >>"$d/log/cupsd.out" 2>&1 &
    echo $! >"$d/cupsd.pid"
    for _ in $(seq 100); do
        [ -S "$d/cups.sock" ] && return 0
        kill -0 "$(cat "$d/cupsd.pid")" 2>/dev/null || break
        sleep 0.1
    done
    echo "cupsd v $d se nespustil:" >&2
    cat "$d/log/cupsd.out" "$d/log/error_log" >&2 2>/dev/null || true
    return 1
}

# ppd <dpi> <format the printer takes>: a PPD of an A5 label printer at that resolution.
ppd() {
    cat <<KONEC
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VARDEK$1.PPD"
*Manufacturer: "Vardek"
*Product: "(Vardek test)"
*ModelName: "Vardek $1 dpi"
*ShortNickName: "Vardek $1 dpi"
*NickName: "Vardek $1 dpi"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter: "$2 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A5
*PageSize A5/A5: "<</PageSize[420 595]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A5
*PageRegion A5/A5: "<</PageSize[420 595]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A5
*ImageableArea A5/A5: "0 0 420 595"
*DefaultPaperDimension: A5
*PaperDimension A5/A5: "420 595"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: $1dpi
*Resolution $1dpi/$1 dpi: "<</HWResolution[$1 $1]>>setpagedevice"
*CloseUI: *Resolution
*OpenUI *ColorModel/Color Mode: PickOne
*OrderDependency: 10 AnySetup *ColorModel
*DefaultColorModel: Gray
*ColorModel Gray/Grayscale: "<</cupsColorSpace 18/cupsBitsPerColor 8/cupsColorOrder 0/cupsCompression 0>>setpagedevice"
*CloseUI: *ColorModel
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
KONEC
}

# fronta <name> <dpi> <format>: a queue with such a PPD that writes each job into the output.
fronta() {
    ppd "$2" "$3" >"$slozka/tiskarna/ppd-$1"
    "$LPADMIN" -h "$slozka/tiskarna/cups.sock" -p "$1" -E \
        -v "vardek-soubor:$slozka/tiskarna/vystup" -P "$slozka/tiskarna/ppd-$1" 2>&1 |
        grep -v -i 'deprecated' >&2 || true
}

case "$prikaz" in
start)
    zastav
    rm -rf "$slozka"
    mkdir -p "$slozka"
    spust tiskarna
    spust prazdny
    # A raw queue (no -m): the output file holds exactly the document the program sent.
    "$LPADMIN" -h "$slozka/tiskarna/cups.sock" -p vardek -E \
        -v "vardek-soubor:$slozka/tiskarna/vystup" 2>&1 | grep -v -i 'deprecated' >&2 || true
    "$LPADMIN" -h "$slozka/tiskarna/cups.sock" -d vardek
    # A queue whose device is gone: its jobs are aborted.
    "$LPADMIN" -h "$slozka/tiskarna/cups.sock" -p vardek-vadna -E \
        -v "vardek-soubor:$slozka/tiskarna/neni" -o printer-error-policy=abort-job 2>&1 |
        grep -v -i 'deprecated' >&2 || true
    fronta vardek-203 203 application/pdf
    fronta vardek-300 300 application/pdf
    fronta vardek-600 600 application/pdf
    fronta vardek-rastr 203 application/vnd.cups-raster
    echo "CUPS_SERVER=$slozka/tiskarna/cups.sock"
    ;;
stop)
    zastav
    rm -rf "$slozka"
    ;;
*)
    echo "neznámý příkaz $prikaz" >&2
    exit 2
    ;;
esac
