#!/usr/bin/env bash
# window.sh BUILD_FOLDER: the player's program, in a real window, wins level 1 with real mouse events, is told to quit,
# and has its progress at the next start.
set -euo pipefail
# Without job control, a background program would ignore SIGINT.
set -m
[[ -n ${UNDER_XVFB:-} ]] || UNDER_XVFB=1 exec xvfb-run -a -s '-screen 0 800x900x24' "$0" "$@"

program=$1/terravow
saves=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$saves"' EXIT

start() {
    "$program" --save-dir "$saves" --size 480x720 "$@" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Terravow$')
}

quit() {
    kill "-$1" "$game"
    wait "$game"
    game=
}

saved() { grep -qs "\"$1\":$2[,}]" "$saves/save.json"; }

# The camera follows the digger, and the way leads straight up: one spot on the screen is always the next cell.
start --scene 1
for ((clicks = 0; clicks < 150; ++clicks)); do
    saved Level 2 && break
    xdotool mousemove --window "$window" 240 315 click 1
    sleep 0.9
done
saved Level 2 || { echo "level 1 was not won" >&2; exit 1; }
quit TERM

# Quitting writes what the game has loaded, so the file can only come back if the second start read it.
start
sleep 2
rm "$saves"/save*.json
quit INT
saved Level 2 || { echo "the second start did not find the progress" >&2; exit 1; }
