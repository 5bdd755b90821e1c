#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file a desktop, a user and a
# package need is there: both commands, menu entry, metadata, icons, manual page, documents.
#   check_install.sh BUILD_FOLDER APP_ID with-window|without-window with-icon|without-icon
#                    with-phone-numbers|without-phone-numbers
set -euo pipefail
build=$1 id=$2 window=$3 icon=$4 phones=${5:-without-phone-numbers}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(bin/mervatil-cli share/man/man1/mervatil-cli.1.gz share/doc/mervatil/README.md
  share/doc/mervatil/LICENSE)
if [ "$window" = with-window ]; then
  expected+=(bin/mervatil share/man/man1/mervatil.1.gz "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml")
fi
if [ "$icon" = with-icon ]; then
  expected+=("share/icons/hicolor/scalable/apps/$id.svg")
  for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
  done
elif [ "$window" = with-window ]; then
  echo "not checked: the icon (the build found no Qt 6 Svg, Debian package qt6-svg-dev)"
fi
status=0
for file in "${expected[@]}"; do
  if [ ! -s "$prefix/$file" ]; then
    echo "missing: $file"
    status=1
  fi
done

# Each PNG is as large as the folder it lies in says (width and height from its header).
for png in "$prefix"/share/icons/hicolor/*x*/apps/"$id".png; do
  [ -e "$png" ] || continue
  size=$(basename "$(dirname "$(dirname "$png")")")
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  if [ "${w}x${h}" != "$size" ]; then
    echo "$png is ${w}x${h}, not $size"
    status=1
  fi
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
if [ "$icon" = with-icon ]; then
  grep -q '<svg' "$svg" || { echo "the SVG icon is no SVG"; status=1; }
  # Drawn as vectors: a picture of pixels inside would blur when the icon is shown large.
  if grep -q '<image' "$svg"; then echo "the SVG icon holds a picture of pixels"; status=1; fi
fi

# The installed companion finds its module for matching phone numbers.
if [ "$phones" = with-phone-numbers ]; then
  printf 'BEGIN:VCARD\r\nFN:A\r\nTEL:0171 1234567\r\nEND:VCARD\r\n' >"$prefix/cards.vcf"
  problem=$("$prefix/bin/mervatil-cli" import "$prefix/none/Mail" --region DE \
    --contacts "$prefix/cards.vcf" 2>&1 >/dev/null | grep -i "matching numbers" || true)
  if [ -n "$problem" ]; then
    echo "$problem"
    status=1
  fi
fi

"$prefix/bin/mervatil-cli" --version
exit $status
