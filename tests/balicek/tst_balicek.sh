#!/usr/bin/env bash
# The Debian package as an administrator and an operator meet it: `cpack -G DEB` from the build
# folder makes it, its control data declares what the program needs, unpacked into a scratch
# root (dpkg -x) it holds the command, the executable, the sample data, the desktop entry, the
# icon, the metainfo and the man page; the desktop entry and the metainfo pass their standard
# validators; the command answers --help and --version without a display and without touching
# a working folder, lays out the working folder from the sample data only once, never installs
# an unchanged executable anew, and starts the program from it.
#
#   tst_balicek.sh BUILD_FOLDER VERSION
set -euo pipefail

BUILD=$1
VERZE=$2
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
CHYB=0

selhani() {
    echo "FAIL: $*" >&2
    CHYB=$((CHYB + 1))
}
over() { # over DESCRIPTION COMMAND...: the command must succeed
    local popis=$1
    shift
    if "$@"; then echo "PASS: $popis"; else selhani "$popis"; fi
}

# --- the package is made -----------------------------------------------------------------
(cd "$SCRATCH" && cpack -G DEB -B "$SCRATCH/vystup" --config "$BUILD/CPackConfig.cmake" >cpack.log 2>&1) ||
    { cat "$SCRATCH/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
DEB=$SCRATCH/vystup/vardek_${VERZE}_amd64.deb
[ -f "$DEB" ] || { ls -R "$SCRATCH/vystup" >&2; echo "FAIL: no vardek_${VERZE}_amd64.deb" >&2; exit 1; }
echo "PASS: cpack made $(basename "$DEB")"

# --- its control data ----------------------------------------------------------------------
over "package name" test "$(dpkg-deb -f "$DEB" Package)" = vardek
over "version" test "$(dpkg-deb -f "$DEB" Version)" = "$VERZE"
over "architecture" test "$(dpkg-deb -f "$DEB" Architecture)" = amd64
ZAVISLOSTI=$(dpkg-deb -f "$DEB" Depends)
echo "Depends: $ZAVISLOSTI"
for balik in libqt6webenginecore6 libqt6webenginewidgets6 libqt6webenginecore6-bin libcups2 \
    'libzxing[0-9]' qt6-qpa-plugins qt6-translations-l10n fonts-liberation fonts-dejavu-core; do
    over "depends on $balik" grep -Eq "(^|, )$balik( |,|$)" <<<"$ZAVISLOSTI"
done

# --- unpacked into a scratch root ----------------------------------------------------------
KOREN=$SCRATCH/koren
dpkg -x "$DEB" "$KOREN"
for soubor in usr/bin/vardek usr/lib/vardek/vardek usr/bin/vardek-barcode usr/bin/vardek-evidence; do
    over "$soubor is an executable" test -x "$KOREN/$soubor"
done
for soubor in usr/share/applications/cz.vardek.Vardek.desktop \
    usr/share/metainfo/cz.vardek.Vardek.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/cz.vardek.Vardek.svg \
    usr/share/man/man1/vardek.1.gz \
    usr/share/vardek/demo/vyrobky.txt usr/share/vardek/demo/odberatele.txt \
    usr/share/vardek/demo/prepinace.txt usr/share/vardek/demo/Evidence/evidence.html \
    usr/share/vardek/demo/Uloziste/logo.jpg usr/share/vardek/demo/Napoveda/napoveda.html; do
    over "$soubor is there" test -s "$KOREN/$soubor"
done
over "the empty folder of barcodes is there" test -d "$KOREN/usr/share/vardek/demo/Uloziste/Kody"
over "no file that only keeps a folder in git" test -z "$(find "$KOREN" -name .keep)"
over "nothing of the tests or benchmarks" test -z "$(find "$KOREN" -name 'tst_*' -o -name '*bench*')"

# --- the desktop entry, the metainfo, the man page, the icon --------------------------------
DESKTOP=$KOREN/usr/share/applications/cz.vardek.Vardek.desktop
over "desktop-file-validate" desktop-file-validate "$DESKTOP"
over "desktop entry: Czech name" grep -qx 'Name\[cs\]=Vardek' "$DESKTOP"
over "desktop entry: Czech comment" grep -q '^Comment\[cs\]=.*etiket' "$DESKTOP"
over "desktop entry: category Office" grep -qx 'Categories=Office;' "$DESKTOP"
over "desktop entry: runs the command on the PATH" grep -qx 'Exec=vardek' "$DESKTOP"
over "desktop entry: our icon" grep -qx 'Icon=cz.vardek.Vardek' "$DESKTOP"
over "appstreamcli validate" appstreamcli validate --no-net --strict \
    "$KOREN/usr/share/metainfo/cz.vardek.Vardek.metainfo.xml"
over "metainfo names the desktop entry" grep -q '<launchable type="desktop-id">cz.vardek.Vardek.desktop<' \
    "$KOREN/usr/share/metainfo/cz.vardek.Vardek.metainfo.xml"
over "metainfo carries the version" grep -q "<release version=\"$VERZE\"" \
    "$KOREN/usr/share/metainfo/cz.vardek.Vardek.metainfo.xml"
MAN=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$KOREN/usr/share/man/man1/vardek.1.gz" 2>"$SCRATCH/man.err")
over "the man page renders without warnings" test ! -s "$SCRATCH/man.err"
over "the man page names the command and the log" grep -q 'Uloziste/vardek.log' <<<"$MAN"
over "the icon is SVG" grep -q '<svg' "$KOREN/usr/share/icons/hicolor/scalable/apps/cz.vardek.Vardek.svg"

# --- the command: --help and --version without a display and without a working folder -------
export HOME=$SCRATCH/domov
mkdir -p "$HOME"
# A copy of Vardek the same user runs elsewhere holds the lock of one copy a user there.
export XDG_RUNTIME_DIR=$SCRATCH/run
mkdir -m 0700 "$XDG_RUNTIME_DIR"
VARDEK=$KOREN/usr/bin/vardek
VYSTUP=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$VARDEK" --version 2>"$SCRATCH/err")
over "--version answers on standard output" test "$VYSTUP" = "Vardek $VERZE"
over "--version writes no error" test ! -s "$SCRATCH/err"
VYSTUP=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$VARDEK" --help)
over "--help answers in Czech" grep -q '^Použití: vardek' <<<"$VYSTUP"
over "--help says where the log is" grep -q 'Uloziste/vardek.log' <<<"$VYSTUP"
over "--help and --version lay out no working folder" test ! -e "$HOME/Vardek"

# --- the command without a display: the folder is laid out, the failure is said in Czech ----
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$VARDEK" >"$SCRATCH/out" 2>"$SCRATCH/err"
KOD=$?
set -e
over "without a display: exit code 1" test "$KOD" = 1
over "without a display: a Czech message" grep -q 'není k dispozici grafické prostředí' "$SCRATCH/err"
SLOZKA=$HOME/Vardek
over "~/Vardek laid out from the sample data" cmp -s "$SLOZKA/vyrobky.txt" "$KOREN/usr/share/vardek/demo/vyrobky.txt"
over "the executable beside its data" cmp -s "$SLOZKA/vardek" "$KOREN/usr/lib/vardek/vardek"
over "the folders of the working folder" test -d "$SLOZKA/Evidence" -a -d "$SLOZKA/Zaloha" -a -d "$SLOZKA/Uloziste/Kody"

# An operator's data stays, and an unchanged executable is not installed anew (its new creation
# time would read as a reinstallation).
printf 'zmeneno' >"$SLOZKA/vyrobky.txt"
PREDTIM=$(stat -c '%i %W %Y' "$SLOZKA/vardek")
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$VARDEK" >/dev/null 2>&1 || true
over "the operator's database is kept" test "$(cat "$SLOZKA/vyrobky.txt")" = zmeneno
over "the unchanged executable is kept" test "$(stat -c '%i %W %Y' "$SLOZKA/vardek")" = "$PREDTIM"

# $VARDEK_SLOZKA chooses another folder.
export VARDEK_SLOZKA=$SCRATCH/jina
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$VARDEK" >/dev/null 2>&1 || true
over "\$VARDEK_SLOZKA is laid out" test -s "$VARDEK_SLOZKA/prepinace.txt" -a -x "$VARDEK_SLOZKA/vardek"

# --- the program starts from the command: the load step runs and is logged --------------------
rm -rf "$VARDEK_SLOZKA"
set +e
QT_QPA_PLATFORM=offscreen QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu timeout 60 "$VARDEK" \
    >"$SCRATCH/out" 2>"$SCRATCH/err" &
PID=$!
for _ in $(seq 1 50); do
    grep -q 'Kontrola evidence: v pořádku' "$VARDEK_SLOZKA/Uloziste/vardek.log" 2>/dev/null && break
    sleep 1
done
sleep 2
kill "$PID" 2>/dev/null
wait "$PID" 2>/dev/null
set -e
over "the program started from the command and checked its register" \
    grep -q 'Kontrola evidence: v pořádku' "$VARDEK_SLOZKA/Uloziste/vardek.log"
over "the start was logged" grep -q "Start: Vardek $VERZE v $VARDEK_SLOZKA" "$VARDEK_SLOZKA/Uloziste/vardek.log"
if [ "$(id -u)" -eq 0 ]; then
    over "as root, one line says the browser's sandbox is off" \
        test "$(grep -c 'izolace (sandbox) prohlížeče Chromium je vypnuta' "$SCRATCH/err")" = 1
fi
over "no error on the way" bash -c "! grep -q '^[0-9-]* [0-9:]* Chyba' '$VARDEK_SLOZKA/Uloziste/vardek.log'"

# --- Chromium that cannot start its pages: said in Czech on standard error and in the log ------
export VARDEK_SLOZKA=$SCRATCH/chromium
set +e
QT_QPA_PLATFORM=offscreen QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --renderer-cmd-prefix=/bin/false" \
    timeout 60 "$VARDEK" >"$SCRATCH/out" 2>"$SCRATCH/err" &
PID=$!
for _ in $(seq 1 50); do
    grep -q 'Prohlížeč Chromium' "$SCRATCH/err" && break
    sleep 1
done
kill "$PID" 2>/dev/null
wait "$PID" 2>/dev/null
set -e
over "Chromium not starting: a Czech message on standard error" \
    grep -q '^Prohlížeč Chromium (Qt WebEngine), ve kterém Vardek zobrazuje etikety a evidenci, skončil s chybou' "$SCRATCH/err"
over "Chromium not starting: the error is logged" \
    grep -q ' Chyba: Chyba!: Prohlížeč Chromium' "$VARDEK_SLOZKA/Uloziste/vardek.log"

# --- a library the system lacks: named in Czech before the program is started -------------------
# The packaged executable replaced, in a copy of the package, by one that needs a library that
# is gone.
KOPIE=$SCRATCH/kopie
cp -a "$KOREN" "$KOPIE"
echo 'int chybejici(void) { return 0; }' >"$SCRATCH/knihovna.c"
echo 'int chybejici(void); int main(void) { return chybejici(); }' >"$SCRATCH/program.c"
cc -shared -fPIC -o "$SCRATCH/libvardekchybi.so" "$SCRATCH/knihovna.c"
cc -o "$KOPIE/usr/lib/vardek/vardek" "$SCRATCH/program.c" -L"$SCRATCH" -lvardekchybi
rm "$SCRATCH/libvardekchybi.so"
export VARDEK_SLOZKA=$SCRATCH/knihovna
set +e
"$KOPIE/usr/bin/vardek" >"$SCRATCH/out" 2>"$SCRATCH/err"
KOD=$?
set -e
over "a missing library: exit code 1" test "$KOD" = 1
over "a missing library: named in Czech" \
    grep -q '^Vardek nelze spustit: v systému chybí knihovny libvardekchybi.so.' "$SCRATCH/err"

[ "$CHYB" -eq 0 ] || { echo "$CHYB checks failed" >&2; exit 1; }
echo "All checks passed."
