#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-install.sh BUILD_DIR ID VERSION: installs the build into a staging
# folder and builds the Debian package from it, then checks what lands where
# and lints the package.
set -euo pipefail
build="$(cd "$1" && pwd)"
id="$2"
version="$3"
source="$(cd "$(dirname "$0")/.." && pwd)"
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
  for needed in libqt6widgets6 libqt6gui6 libqt6core6 'fonts-mona | fonts-ipafont-gothic' qt6-translations-l10n; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
  done
  [ "$(dpkg-deb --field "$deb" Recommends)" = qt6-wayland ] || fail "the package does not recommend qt6-wayland"
  contents="$(dpkg-deb --contents "$deb")"
  for file in ./usr/bin/walkgraph ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/walkgraph.svg ./usr/share/doc/walkgraph/copyright \
    ./usr/share/doc/walkgraph/changelog.gz ./usr/share/man/man1/walkgraph.1.gz \
    ./usr/share/doc/walkgraph/problems.md.gz ./usr/share/walkgraph/problems/lake.toml; do
    grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
  done

  # Debian's own checker: no error and no warning. Its informational tags pass.
  if command -v lintian >/dev/null 2>&1; then
    status=0
    out="$(lintian --fail-on error,warning "$deb" 2>"$stage/lintian.err")" || status=$?
    tags="$(grep -E '^[EW]: ' <<<"$out" || true)"
    [ -z "$tags" ] || fail "lintian: $tags"
    [ "$status" -eq 0 ] || fail "lintian ended with status $status: $out $(cat "$stage/lintian.err")"
  else
    echo "lintian is not installed (scripts/setup.sh installs it): the package is not linted"
  fi
fi

# The changelog's latest entry is the version being packaged.
changelog="$stage/usr/share/doc/walkgraph/changelog.gz"
if [ -f "$changelog" ]; then
  top="$(zcat "$changelog" | head -n 1)"
  [[ "$top" == "walkgraph ($version) "* ]] || fail "the changelog's latest entry is not $version: $top"
fi

# The manual page names every key that the README's table and --help name.
manual="$stage/usr/share/man/man1/walkgraph.1.gz"
if [ -f "$manual" ]; then
  page="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$manual" 2>&1 | col -b)"
  [[ "$page" == *"walkgraph $version"* ]] || fail "the manual page does not give version $version"
  # The first column of the README's keys table, and of the keys --help lists.
  keys="$(awk '/^### Keys/ { on = 1; next } /^#/ { on = 0 } on && /^\| / && !/^\| Key / { sub(/^\| */, ""); sub(/ *\|.*/, ""); print }' "$source/README.md")"
  keys+=$'\n'"$("$stage/usr/bin/walkgraph" --help | sed -n '/^Keys:/,$s/^  \([^ ][^ ]*\( [^ ][^ ]*\)*\)  .*/\1/p')"
  [ -n "$keys" ] || fail "no keys found in the README or in --help"
  while IFS= read -r line; do
    IFS=',' read -ra names <<<"$line"
    for name in "${names[@]}"; do
      name="${name# }"
      [ -z "$name" ] || grep -qF -- "$name" <<<"$page" || fail "the manual page does not name the key $name"
    done
  done <<<"$keys"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "installed files and package checked"
