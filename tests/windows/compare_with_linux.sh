#!/usr/bin/env bash
# Runs the Linux and the Windows build of mervatil-cli (the latter under wine) on the same Mail
# folders and compares what they write: every format, both encodings, two sort orders, the
# import log, show and decode, under the user locales en_US and de_DE. The folders are the
# bundled samples and a copy of them under names beyond the code page (Müller/Łódź/日本).
#
#   compare_with_linux.sh LINUX_CLI MAKE_SAMPLES WINDOWS_CLI WORK_DIR WINE_PREFIX_STEM
#
# WINE_PREFIX_STEM-<locale> is the wine prefix of each locale. The outputs must be the same
# bytes; apart from the export time in html and rtf, and the separator the walk puts between
# names in the import log and in json's "file" ("\" on Windows).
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

for locale in en_US de_DE; do
  export LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8
  export WINEPREFIX="$prefix_stem-$locale"
  for tree in samples/Mail "$far/Mail"; do
    for run in "txt" "txt --encoding windows-1252" "csv" "csv --encoding windows-1252 --sort 3" \
               "csv --bom --sort 2" "json --sort 0" "html" "rtf --sort 0"; do
      read -r -a options <<<"--format $run"
      name="$locale ${tree} ${run}"
      "$linux_cli" import "$tree" "${options[@]}" --log l.log >l.out 2>l.err || true
      wine "$windows_cli" import "$tree" "${options[@]}" --log w.log >w.out 2>w.err || true
      case "$run" in
        html* | rtf*) same "$name" "$exported_at" l.out w.out ;;
        json*) same "$name" "" l.out <(sed -e 's|\\\\|/|g' w.out) ;;
        *) same "$name" "" l.out w.out ;;
      esac
      same "$name (log)" "" l.log <(tr '\\' '/' <w.log)
      same "$name (errors)" "" l.err w.err
      # The same file through --output, which is written whole.
      "$linux_cli" import "$tree" "${options[@]}" --output l.file >/dev/null 2>&1 || true
      wine "$windows_cli" import "$tree" "${options[@]}" --output w.file >/dev/null 2>&1 || true
      case "$run" in
        html* | rtf*) same "$name (--output)" "$exported_at" l.file w.file ;;
        json*) same "$name (--output)" "" l.file <(sed -e 's|\\\\|/|g' w.file) ;;
        *) same "$name (--output)" "" l.file w.file ;;
      esac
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
done

echo "Linux and Windows builds compared: $compared outputs, $failures different"
[ "$failures" -eq 0 ]
