# Shared by ./run, ./test and bench/run: install what is missing, configure and build.
# shellcheck shell=bash

VARDEK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VARDEK_BUILD=${VARDEK_BUILD:-$VARDEK_ROOT/build}

# Debian packages the build, the tests and the benchmarks need.
VARDEK_PACKAGES=(
    clang-14 libclang-rt-14-dev # the fuzz targets (fuzz/run)
    g++ cmake make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libzxing-dev zint libzint-dev libbenchmark-dev xvfb xauth
    # the browser component: Chromium's helper process and a font for the pages' text; the
    # labels ask for Arial and Courier New, whose metrics Liberation Sans and Mono share, so a
    # label takes the room on the page its templates were laid out for
    qt6-webengine-dev qt6-webchannel-dev libqt6webenginecore6-bin fonts-dejavu-core
    fonts-liberation
    # Qt's own dialogs (printing, saving a PDF) in Czech
    qt6-translations-l10n
    # printing through CUPS, and the tests' own print system and PDF readers
    libcups2-dev cups-daemon cups-client poppler-utils
    # the Debian package (cpack -G DEB) and its checks: library dependencies, the desktop entry,
    # the metainfo and the man page
    dpkg-dev desktop-file-utils appstream man-db
    # a raster printer's filter chain (pdftoraster) for the test of barcodes on printer dots
    cups-filters
)

# Installs the packages that are missing, with one apt-get update first.
vardek_install_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Chybí balíčky ${missing[*]} a není k dispozici sudo." >&2; return 1; }
        sudo=(sudo)
    fi
    echo "Instaluji balíčky: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures and builds everything in $VARDEK_BUILD.
vardek_build() {
    cmake -S "$VARDEK_ROOT" -B "$VARDEK_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$VARDEK_BUILD" -j "$(nproc)"
}

# Configures $VARDEK_BUILD and builds only the program and its tools, not the tests,
# benchmarks and fuzz targets.
vardek_build_program() {
    cmake -S "$VARDEK_ROOT" -B "$VARDEK_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$VARDEK_BUILD" -j "$(nproc)" --target vardek vardek-barcode vardek-evidence
}
