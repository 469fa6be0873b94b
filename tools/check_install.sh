#!/bin/sh
# Installs the build into an empty folder (as `make install DESTDIR=…` does) and checks what a desktop
# relies on: the program, its settings, a valid desktop entry with an icon for each game, the manual page, and
# that the installed program starts headless from there, reading the installed settings.
set -eu
build=${1:?usage: check_install.sh BUILD_DIR}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr/local >"$tmp/install.log" || { cat "$tmp/install.log"; fail "install failed"; }
root="$tmp/root/usr/local"
[ -x "$root/bin/fenwold" ] || fail "no program in bin/"
[ -f "$root/share/fenwold/fenwold.conf" ] || fail "no settings in share/fenwold/"
[ -f "$root/share/man/man6/fenwold.6" ] || fail "no manual page"
grep -q '^\.SH OPTIONS' "$root/share/man/man6/fenwold.6" || fail "the manual page has no options"

entries=$(ls "$root"/share/applications/fenwold-*.desktop 2>/dev/null) || fail "no desktop entries"
for entry in $entries; do
  desktop-file-validate "$entry" || fail "$entry does not validate"
  game=$(basename "$entry" .desktop | sed 's/^fenwold-//')
  grep -qx "Exec=/usr/local/bin/fenwold --game $game" "$entry" || fail "$entry does not start --game $game"
  [ -f "$root/share/icons/hicolor/scalable/apps/fenwold-$game.svg" ] || fail "no icon for $game"
done
grep -q 'Exec=.*--game dino' "$root"/share/applications/fenwold-dino.desktop || fail "no entry for the dinosaur game"

"$root/bin/fenwold" --version | grep -q '^fenwold ' || fail "--version"

printf 'frames 1\ndump\n' >"$tmp/script.txt"
unset FENWOLD_SETTINGS FENWOLD_STORE || true
out=$("$root/bin/fenwold" --headless --store "$tmp/p.db" --script "$tmp/script.txt") || fail "the installed program did not run"
echo "$out" | grep -q '"scene":"Fenwold_Home"' || fail "the installed program did not reach Home: $out"
# The settings it reads are the installed ones: a notice channel there holds the notice screen.
sed -i 's/^channel = none$/channel = oppo/' "$root/share/fenwold/fenwold.conf"
out=$("$root/bin/fenwold" --headless --store "$tmp/p.db" --script "$tmp/script.txt") || fail "the installed program did not run"
echo "$out" | grep -q '"scene":"health"' || fail "the installed program did not read its installed settings: $out"
echo "check_install: ok"
