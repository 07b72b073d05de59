#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# withfaces.sh FACES -- COMMAND [ARGS...]
# Runs COMMAND with fontconfig shown only the Japanese faces named in FACES
# (comma separated) and DejaVu for Latin text, as on a machine where only
# those font packages are installed. The setup has its own fonts.conf and
# cache folder; where a private mount namespace can be made, the other face
# folders are covered by empty ones too, so that no path finds them.
#
# Faces: mona, ipa, takao, vl, noto, droid, and two stale caches of the
# Debian alternatives link fonts-japanese-gothic.ttf:
#   stale-mona-ipa  a link that the cache calls Mona, now holding IPA Gothic
#                   (add ipa for the rest of the IPA package, mona for a real
#                   Mona beside it)
#   stale-ipa-takao a link that the cache calls IPA Gothic, now holding
#                   Takao P Gothic
set -euo pipefail

if [ $# -lt 3 ] || [ "$2" != "--" ]; then
  echo "usage: withfaces.sh FACE[,FACE...] -- COMMAND [ARGS...]" >&2
  exit 2
fi
faces="$1"
shift 2

declare -A folder=(
  [mona]=/usr/share/fonts/truetype/mona
  [ipa]=/usr/share/fonts/opentype/ipafont-gothic
  [takao]=/usr/share/fonts/truetype/takao-gothic
  [vl]=/usr/share/fonts/truetype/vlgothic
  [noto]=/usr/share/fonts/opentype/noto
  [droid]=/usr/share/fonts/truetype/droid
)
mona_file=/usr/share/fonts/truetype/mona/mona.ttf
ipag_file=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
takao_file=/usr/share/fonts/truetype/takao-gothic/TakaoPGothic.ttf

setup="$(mktemp -d "${TMPDIR:-/tmp}/walkgraph-faces.XXXXXX")"
trap 'rm -rf "$setup"' EXIT
mkdir -p "$setup/cache" "$setup/stale"

dirs=(/usr/share/fonts/truetype/dejavu)
stale_from="" stale_to=""
IFS=',' read -ra wanted <<<"$faces"
for face in "${wanted[@]}"; do
  case "$face" in
    stale-mona-ipa) stale_from="$mona_file" stale_to="$ipag_file" ;;
    stale-ipa-takao) stale_from="$ipag_file" stale_to="$takao_file" ;;
    *)
      if [ -z "${folder[$face]:-}" ]; then
        echo "withfaces.sh: unknown face '$face'" >&2
        exit 2
      fi
      if [ ! -d "${folder[$face]}" ]; then
        echo "withfaces.sh: the face '$face' is not installed (${folder[$face]})" >&2
        exit 3
      fi
      dirs+=("${folder[$face]}")
      ;;
  esac
done

conf() {
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    for d in "$@"; do echo "  <dir>$d</dir>"; done
    echo "  <cachedir>$setup/cache</cachedir>"
    echo '  <config><rescan><int>0</int></rescan></config>'
    echo '</fontconfig>'
  } >"$setup/fonts.conf"
}

if [ -n "$stale_from" ]; then
  for f in "$stale_from" "$stale_to"; do
    [ -f "$f" ] || { echo "withfaces.sh: $f is not installed" >&2; exit 3; }
  done
  # The cache is written while the link holds one face; the link is then
  # retargeted and the folder keeps its time, as the alternatives system
  # leaves it: fontconfig goes on believing the cache.
  ln -s "$stale_from" "$setup/stale/fonts-japanese-gothic.ttf"
  touch -d '2021-01-02 00:00:00' "$setup/stale"
  dirs+=("$setup/stale")
  conf "${dirs[@]}"
  FONTCONFIG_FILE="$setup/fonts.conf" fc-cache -f >/dev/null 2>&1 || true
  ln -sfn "$stale_to" "$setup/stale/fonts-japanese-gothic.ttf"
  touch -h -d '2021-01-02 00:00:00' "$setup/stale/fonts-japanese-gothic.ttf"
  touch -d '2021-01-02 00:00:00' "$setup/stale"
else
  conf "${dirs[@]}"
fi

export FONTCONFIG_FILE="$setup/fonts.conf"
# Cover the face folders that are not in the setup, where a private mount
# namespace is allowed (as root, or with user namespaces).
covers=()
for face in "${!folder[@]}"; do
  d="${folder[$face]}"
  [ -d "$d" ] || continue
  keep=0
  for k in "${dirs[@]}"; do [ "$k" = "$d" ] && keep=1; done
  [ "$keep" -eq 0 ] && covers+=("$d")
done
if [ ${#covers[@]} -gt 0 ] && unshare -m true 2>/dev/null; then
  # The stale link's target must stay readable: it is the point of that setup.
  script='for d in "$@"; do case "$d" in --) shift; break ;; esac; mount -t tmpfs -o size=1k,mode=755 tmpfs "$d"; shift; done; exec "$@"'
  if [ -n "$stale_to" ]; then
    filtered=()
    for d in "${covers[@]}"; do [ "$d" = "$(dirname "$stale_to")" ] || filtered+=("$d"); done
    covers=("${filtered[@]}")
  fi
  unshare -m --propagation private sh -c "$script" sh "${covers[@]}" -- "$@"
else
  "$@"
fi
