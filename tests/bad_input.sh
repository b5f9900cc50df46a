#!/usr/bin/env bash
# bad_input.sh BUILD_FOLDER: whatever keeps a program from starting gives one clear line and a failing status.
set -u
cd "$1" || exit 1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

# refuses WORDS COMMAND...
refuses() {
    local words=$1 output
    shift
    if output=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch" "$@" 2>&1 </dev/null) ||
        [[ $output != *"$words"* || $output == *$'\n'* ]]; then
        echo "expected one line with '$words' and a failure from: $*"$'\n'"$output"
        status=1
    fi
}

cp -rL data "$scratch/broken"
echo 'Oops: [' >"$scratch/broken/templates/oops.yaml"

refuses 'no display' ./terravow --save-dir "$scratch"
refuses 'does not exist' ./terravow --data "$scratch/nowhere"
refuses '--fly' ./terravow --fly
refuses '480x720' ./terravow --size huge
refuses "no scene named 'Moon'" ./terravow-drive run --scene Moon
refuses 'templates/oops.yaml:2' ./terravow-drive run --data "$scratch/broken"
refuses 'templates/oops.yaml:2' ./terravow-drive validate --data "$scratch/broken"
refuses 'cannot read' ./terravow-drive run "$scratch"

if [[ $(./terravow-drive solve --scene Moon 2>/dev/null) != '{"error":'*Moon* ]]; then
    echo 'expected a failed subcommand to end with a line of JSON'
    status=1
fi
if [[ $(./terravow-drive run --save-dir /dev/null/saves 2>&1 </dev/null) != *save* ]]; then
    echo 'expected a word about the save that could not be written'
    status=1
fi
exit $status
