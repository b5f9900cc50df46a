#!/usr/bin/env bash
# install.sh BUILD_FOLDER: the installed game starts from any folder, even after its prefix has moved, on its own files.
set -euo pipefail
[[ -n ${UNDER_XVFB:-} ]] || UNDER_XVFB=1 exec xvfb-run -a -s '-screen 0 800x900x24' "$0" "$@"

scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"' EXIT
fail() { echo "$1" >&2; exit 1; }

cmake --install "$1" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/prefix"
[[ -z $(find "$scratch/prefix" -type l) ]] || fail "the prefix links to files outside it"
cd /
program=("$scratch/prefix/bin/terravow" --save-dir "$scratch/saves" --scene 1)

"${program[@]}" 2>"$scratch/log" &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Terravow$' >/dev/null
sleep 1
kill "$game"
wait "$game"
game=
[[ -f $scratch/saves/save.json ]] || fail "the game did not get as far as saving"
! grep '^terravow: error' "$scratch/log" || fail "the game complained"

# It must not have found those files in the source or build tree instead.
for folder in data generated; do
    mv "$scratch/prefix/share/terravow/$folder" "$scratch/aside"
    status=0
    timeout 20 "${program[@]}" 2>/dev/null || status=$?
    ((status == 1)) || fail "expected a refusal to start without the prefix's $folder, found status $status"
    mv "$scratch/aside" "$scratch/prefix/share/terravow/$folder"
done
