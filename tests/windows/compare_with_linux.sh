#!/usr/bin/env bash
# Runs the Linux and the Windows build of mervatil-cli (the latter under wine) on the same Mail
# folders and compares what they write: every format of this build, both encodings, the sort
# orders, filters, contacts from a vCard in several character sets, several folders in one
# import, the import log, show and decode, under the user locales en_US and de_DE. The folders
# are the bundled samples and a copy of them under names beyond the code page (Müller/Łódź/日本).
#
#   compare_with_linux.sh LINUX_CLI MAKE_SAMPLES WINDOWS_CLI WORK_DIR WINE_PREFIX_STEM
#
# WINE_PREFIX_STEM-<locale> is the wine prefix of each locale. The outputs must be the same
# bytes; apart from the export time in html and rtf, and the paths the walk and the summaries
# name: wine's drive Z: is Linux's "/", and Windows puts "\" between names (in the import log,
# json's "file", and the folder in html's and rtf's summary line).
set -euo pipefail
linux_cli=$(realpath "$1")
make_samples=$(realpath "$2")
windows_cli=$(realpath "$3")
work=$4
prefix_stem=$(realpath -m "$5")

rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$make_samples" samples/Mail >/dev/null
far="M""\xC3\xBC""ller/\xC5\x81\xC3\xB3""d\xC5\xBA/\xE6\x97\xA5\xE6\x9C\xAC"
far=$(printf "$far")
mkdir -p "$far"
cp -a samples/Mail "$far/Mail"
# A folder and a message file whose names need more than one code page.
mkdir "$far/Mail/$(printf 'Gr\xC3\xBC\xC3\x9Fe \xE6\x97\xA5')"
cp -a samples/Mail/00100000/00100001 "$far/Mail/$(printf 'Gr\xC3\xBC\xC3\x9Fe \xE6\x97\xA5')/$(printf 'Nachricht-\xC5\x82')"

# Known time zone on both sides: the build machine's own (TZ unset), which wine takes over.
unset TZ
export WINEDEBUG=-all
failures=0
compared=0

# Same bytes, after the given sed program on both (empty: none).
same() {
  local what=$1 normalise=$2 linux=$3 windows=$4
  compared=$((compared + 1))
  if ! cmp -s <(sed -e "$normalise" "$linux") <(sed -e "$normalise" "$windows"); then
    echo "DIFFERENT: $what"
    diff <(sed -e "$normalise" "$linux" | od -c) <(sed -e "$normalise" "$windows" | od -c) | head -10 || true
    failures=$((failures + 1))
  fi
}

exported_at='s/, exported on [0-9.]* at [^.]*\./, exported on (time)./'

# Contacts whose names come in three legacy character sets and in UTF-8 (emoji included), for
# the samples' numbers: the character sets are converted by iconv on Linux and by Windows' code
# pages, the names matched and compared ignoring case by each system's tables.
printf '%b' 'BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-15:\xA6vejk;Josef\r\n' \
  'FN;CHARSET=ISO-8859-15:Josef \xA6vejk \xA4\r\nTEL:+490001234567\r\nEND:VCARD\r\n' \
  'BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=KOI8-R:\xE9\xD7\xC1\xCE\r\n' \
  'TEL:+490005550199\r\nEND:VCARD\r\n' \
  'BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=SHIFT_JIS:\x8E\x52\x93\x63\r\n' \
  'TEL:+490007654321\r\nEND:VCARD\r\n' \
  'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\xC5\x81ukasz \xF0\x9F\x98\x80\r\n' \
  'EMAIL:anna@example.org\r\nTEL:anna@example.org\r\nEND:VCARD\r\n' >people.vcf

# The Windows build has no numbering tables and says so where contacts are read; the Linux
# build may have them.
not_in_build='/^mervatil-cli: matching numbers by region is not in this build/d'

# Runs one import (options, then "--", then the folders) with both builds: standard output,
# the log, standard error, and the same through --output, which is written whole.
compare_import() {
  local name=$1
  shift
  local options=() format=""
  while [ "$1" != "--" ]; do
    [ "${#options[@]}" -gt 0 ] && [ "${options[-1]}" = "--format" ] && format=$1
    options+=("$1")
    shift
  done
  shift
  "$linux_cli" import "$@" "${options[@]}" --log l.log >l.out 2>l.err || true
  wine "$windows_cli" import "$@" "${options[@]}" --log w.log >w.out 2>w.err || true
  same_output "$name" "$format" l.out w.out
  same "$name (log)" "" l.log <(tr '\\' '/' <w.log | sed -e 's|^\([a-z ]*: \)Z:/|\1/|')
  same "$name (errors)" "$not_in_build" l.err w.err
  "$linux_cli" import "$@" "${options[@]}" --output l.file >/dev/null 2>&1 || true
  wine "$windows_cli" import "$@" "${options[@]}" --output w.file >/dev/null 2>&1 || true
  same_output "$name (--output)" "$format" l.file w.file
}

# An export of the format: html and rtf name the time of the export, json names each file.
same_output() {
  local name=$1 format=$2 linux=$3 windows=$4
  case "$format" in
    html) same "$name" "$exported_at" "$linux" \
      <(sed -e '/class="summary"/{s|>Z:\\|>/|;s|\\|/|g}' "$windows") ;;
    rtf) same "$name" "$exported_at" "$linux" \
      <(sed -e '/ messages from /{s| from Z:\\\\| from /|;s|\\\\|/|g}' "$windows") ;;
    json) same "$name" "" "$linux" <(sed -e 's|\\\\|/|g' -e 's|"Z:/|"/|g' "$windows") ;;
    *) same "$name" "" "$linux" "$windows" ;;
  esac
}

for locale in en_US de_DE; do
  export LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8
  export WINEPREFIX="$prefix_stem-$locale"
  for tree in samples/Mail "$far/Mail"; do
    for run in "txt" "txt --encoding windows-1252" "csv" "csv --encoding windows-1252 --sort 3" \
               "csv --bom --sort 2" "csv --csv-text-guard" "json --sort 0" "json" "html" \
               "rtf --sort 0" "android-xml" "android-xml --sort 2" \
               "txt --since 2002-06-01 --until 2002-07-02" "csv --direction sent --grep übermorgen"; do
      read -r -a options <<<"--format $run"
      compare_import "$locale ${tree} ${run}" "${options[@]}" -- "$tree"
    done
    mapfile -t files < <(find "$tree" -type f | LC_ALL=C sort)
    "$linux_cli" show "${files[@]}" >l.out 2>l.err || true
    wine "$windows_cli" show "${files[@]}" >w.out 2>w.err || true
    same "$locale $tree show" "" l.out w.out
    for file in "${files[@]}"; do
      "$linux_cli" decode "$file" >l.out 2>&1 || true
      wine "$windows_cli" decode "$file" >w.out 2>&1 || true
      same "$locale decode $file" "" l.out w.out
    done
  done
  # Named by the contacts, filtered by a name in another script and another case.
  for run in "txt --contacts people.vcf" "csv --contacts people.vcf --sort 1" \
             "json --contacts people.vcf" "html --contacts people.vcf" \
             "android-xml --contacts people.vcf" "txt --contacts people.vcf --encoding windows-1252" \
             "csv --contacts people.vcf --party иван" "txt --contacts people.vcf --party ŁUKASZ"; do
    read -r -a options <<<"--format $run"
    compare_import "$locale contacts ${run}" "${options[@]}" -- samples/Mail
  done
  # Several backups in one import: each message once, the repeats counted on standard error.
  for run in "txt" "json --sort 0" "android-xml" "csv --csv-text-guard"; do
    read -r -a options <<<"--format $run"
    compare_import "$locale several folders ${run}" "${options[@]}" -- samples/Mail "$far/Mail" \
      "$far/Mail"
  done
done

echo "Linux and Windows builds compared: $compared outputs, $failures different"
[ "$failures" -eq 0 ]
