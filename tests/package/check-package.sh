#!/usr/bin/env bash
# Builds the Debian package from the build folder given, unpacks it into a temporary
# root and checks that a desktop would find the program, its entry, icon and metadata.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/nuvomart_*.deb)
dpkg-deb -x "$deb" "$work/root"

fail() { echo "FAIL: $*"; exit 1; }
root="$work/root/usr"
[ -x "$root/bin/nuvomart" ] || fail "no program in /usr/bin"
# The program loads these beside its own folder, at ../lib/nuvomart, and links none of their libraries.
for module in ftp zip camera position; do
  [ -f "$root/lib/nuvomart/libnuvomart-$module.so" ] || fail "no $module module in /usr/lib/nuvomart"
done
if ldd "$root/bin/nuvomart" | grep -E 'libcurl|libzip|Qt6Multimedia|Qt6Positioning'; then
  fail "the program links a library its modules are there to load"
fi
entry="$root/share/applications/org.nuvomart.Nuvomart.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Exec=nuvomart' "$entry" || fail "the entry does not start the program"
grep -qx 'Name\[ar\]=نوفومارت' "$entry" || fail "the entry has no Arabic name"
grep -qx 'Icon=org.nuvomart.Nuvomart' "$entry" || fail "the entry names another icon"
[ -f "$root/share/icons/hicolor/scalable/apps/org.nuvomart.Nuvomart.svg" ] || fail "no icon in the hicolor theme"
meta="$root/share/metainfo/org.nuvomart.Nuvomart.metainfo.xml"
[ -f "$meta" ] || fail "no AppStream metadata"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$meta" >"$work/as.log" 2>&1 || { cat "$work/as.log"; fail "metadata does not validate"; }
fi
control=$(dpkg-deb -f "$deb" Depends)
for need in fonts-noto-core qt6-translations-l10n libqt6widgets6; do
  case "$control" in *"$need"*) ;; *) fail "Depends lacks $need: $control" ;; esac
done
echo "package ok: $(basename "$deb")"
