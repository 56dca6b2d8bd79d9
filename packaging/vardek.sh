#!/bin/sh
# vardek: starts Vardek from its working folder, as the installed package's command on the PATH.
#
# Vardek runs from its program folder: the executable beside its database, register, backups
# and help. That folder is $VARDEK_SLOZKA, by default ~/Vardek. The sample data is copied in
# only when the folder holds no database yet, so an operator's data is never overwritten.
set -eu

# The package's files, found from this script, so that the package works unpacked anywhere.
PREFIX=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
PROGRAM=$PREFIX/lib/vardek/vardek
DEMO=$PREFIX/share/vardek/demo

case "${1:-}" in
-h | --help | -v | --version) exec "$PROGRAM" "$@" ;;
esac

SLOZKA=${VARDEK_SLOZKA:-$HOME/Vardek}
if ! mkdir -p "$SLOZKA" 2>/dev/null || [ ! -w "$SLOZKA" ]; then
    echo "Vardek nelze spustit: do pracovní složky $SLOZKA nelze zapisovat." >&2
    echo "Jinou složku zvolíte proměnnou VARDEK_SLOZKA." >&2
    exit 1
fi
if [ ! -e "$SLOZKA/vyrobky.txt" ] && [ ! -e "$SLOZKA/Vyrobky.txt" ]; then
    echo "Zakládám pracovní složku $SLOZKA z ukázkových dat."
    cp -R -n "$DEMO/." "$SLOZKA/"
    find "$SLOZKA" -name .keep -delete
fi
# Installed only when it changed: installing gives the file a new creation time, which the
# register check at start reads as a reinstallation of the program.
if ! cmp -s "$PROGRAM" "$SLOZKA/vardek"; then
    install -m 0755 "$PROGRAM" "$SLOZKA/vardek"
fi

# A library the program needs and the system lacks would stop it before it can say anything.
if command -v ldd >/dev/null 2>&1; then
    CHYBI=$(ldd "$SLOZKA/vardek" 2>/dev/null | awk '/not found/ { printf " %s", $1 }')
    if [ -n "$CHYBI" ]; then
        echo "Vardek nelze spustit: v systému chybí knihovny$CHYBI." >&2
        echo "Nainstalujte balíček znovu se závislostmi: sudo apt-get install --reinstall vardek" >&2
        exit 1
    fi
fi
exec "$SLOZKA/vardek" "$@"
