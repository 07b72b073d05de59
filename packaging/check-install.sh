#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-install.sh BUILD_DIR ID: installs the build into a staging folder and
# builds the Debian package from it, then checks what lands where.
set -euo pipefail
build="$1"
id="$2"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$stage/usr" >/dev/null
for file in \
  bin/walkgraph \
  share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/walkgraph.svg \
  share/icons/hicolor/16x16/apps/walkgraph.png \
  share/icons/hicolor/48x48/apps/walkgraph.png \
  share/icons/hicolor/256x256/apps/walkgraph.png; do
  [ -f "$stage/usr/$file" ] || fail "$file is not installed"
done
[ -x "$stage/usr/bin/walkgraph" ] || fail "bin/walkgraph is not executable"
if [ -f "$stage/usr/share/icons/hicolor/48x48/apps/walkgraph.png" ]; then
  size="$(identify -format '%wx%h' "$stage/usr/share/icons/hicolor/48x48/apps/walkgraph.png")"
  [ "$size" = 48x48 ] || fail "the 48x48 icon is $size"
fi

desktop="$stage/usr/share/applications/$id.desktop"
# The validators print warnings and hints without failing: any word from them fails here.
out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx 'Categories=Education;Math;' "$desktop" || fail "the desktop entry's categories"
grep -q '^Name=' "$desktop" && grep -q '^Name\[ja\]=' "$desktop" || fail "the desktop entry needs English and Japanese names"
grep -qx 'Exec=walkgraph' "$desktop" || fail "the desktop entry does not start walkgraph"
grep -qx 'Icon=walkgraph' "$desktop" || fail "the desktop entry's icon"
out="$(appstreamcli validate --no-net --pedantic "$stage/usr/share/metainfo/$id.metainfo.xml" 2>&1)" ||
  fail "appstreamcli validate: $out"

# The package: its dependencies and its files.
(cd "$stage" && cpack --config "$build/CPackConfig.cmake" -B "$stage/package" >/dev/null)
deb="$(ls "$stage"/package/walkgraph_*.deb 2>/dev/null | head -n 1)"
if [ -z "$deb" ]; then
  fail "cpack built no walkgraph_*.deb"
else
  depends="$(dpkg-deb --field "$deb" Depends)"
  for needed in libqt6widgets6 libqt6gui6 libqt6core6 'fonts-mona | fonts-ipafont-gothic'; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
  done
  contents="$(dpkg-deb --contents "$deb")"
  for file in ./usr/bin/walkgraph ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/walkgraph.svg; do
    grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
  done
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "installed files and package checked"
