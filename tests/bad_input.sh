#!/usr/bin/env bash
# bad_input.sh BUILD_FOLDER: whatever keeps a program from starting gives one clear line and a failing status.
set -u
cd "$1" || exit 1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

# refuses WORDS COMMAND...: at most one line on each of standard output and standard error, one of them with WORDS.
refuses() {
    local words=$1 output errors
    shift
    if env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null; then
        echo "expected a failure from: $*"
        status=1
        return
    fi
    output=$(<"$scratch/out") errors=$(<"$scratch/err")
    if [[ $output$errors != *"$words"* || $output == *$'\n'* || $errors == *$'\n'* ]]; then
        echo "expected one line with '$words' from: $*"$'\n'"$output"$'\n'"$errors"
        status=1
    fi
}

cp -rL data "$scratch/broken"
echo 'Oops: [' >"$scratch/broken/templates/oops.yaml"
# The damage of a crash or a full disk, and a level just begun.
cp -rL data "$scratch/empty"
: >"$scratch/empty/scenes/5.yaml"
# damaged NAME SCRIPT: a copy of the data whose settings.yaml that sed script has changed.
damaged() {
    cp -rL data "$scratch/$1"
    sed -i "$2" "$scratch/$1/settings.yaml"
}
# A scene listed again next to its first place and far from it, a key spelt wrong at the top and inside, a level that
# the map opens left out of the list, a list that starts elsewhere than the map, values that the game cannot use, and
# settings that are a folder.
damaged twice 's/"29", "30"/"29", "29"/'
damaged again 's/Z10]/Z10, "3"]/'
damaged misspelt 's/^mapParts:/mapPart:/'
damaged misspeltInside 's/^  m_arPartsPerLevel:/  m_arPartPerLevels: []\n&/'
damaged unlisted 's/"17", //'
damaged mapless 's/^scenes: \[0_MainMenu,/scenes: [/'
damaged mapSecond 's/^scenes: \[0_MainMenu,/scenes: ["1", 0_MainMenu,/; s/^  "1", /  /'
damaged addressList 's/^supportAddress: .*/supportAddress: [a, b]/'
damaged idMap 's/^applicationId: .*/applicationId: {a: b}/'
damaged idEmpty 's/^applicationId: .*/applicationId: ""/'
damaged addressNone 's/^supportAddress: .*/supportAddress:/'
damaged noContacts '/^contacts:/,/^$/{/^ /d}'
damaged layerUnusable 's/^  Water4: 4/  Water4: [4]/'
damaged legendList '/^boardLegend:/,$ {/^ /d}; s/^boardLegend:.*/boardLegend: [a]/'
cp -rL data "$scratch/folder"
rm "$scratch/folder/settings.yaml"
mkdir "$scratch/folder/settings.yaml"

refuses 'no display' ./terravow --save-dir "$scratch"
refuses 'does not exist' ./terravow --data "$scratch/nowhere"
refuses '--fly' ./terravow --fly
refuses '480x720' ./terravow --size huge
refuses "no scene named 'Moon'" ./terravow-drive run --scene Moon
refuses 'templates/oops.yaml:2' ./terravow-drive run --data "$scratch/broken"
refuses 'templates/oops.yaml:2' ./terravow-drive validate --data "$scratch/broken"
refuses 'cannot read' ./terravow-drive run "$scratch"
refuses 'scenes/5.yaml:1: the scene is empty' ./terravow-drive validate --data "$scratch/empty"
refuses 'scenes/5.yaml:1: the scene is empty' ./terravow-drive run --data "$scratch/empty" --scene 5
refuses "settings.yaml:5: the scene '29' is listed twice" ./terravow-drive validate --data "$scratch/twice"
refuses "settings.yaml:6: the scene '3' is listed twice" ./terravow-drive validate --data "$scratch/again"
refuses "settings.yaml:13: unknown key 'mapPart'" ./terravow-drive validate --data "$scratch/misspelt"
refuses "settings.yaml:15: unknown key 'm_arPartPerLevels'" ./terravow-drive validate --data "$scratch/misspeltInside"
refuses "LevelButtonScript: the scene '17' is not among the scenes of settings.yaml" \
    ./terravow-drive validate --data "$scratch/unlisted"
refuses 'settings.yaml: is a folder, not a file' ./terravow-drive validate --data "$scratch/folder"
refuses 'settings.yaml:2: the first scene must be the world map, 0_MainMenu' \
    ./terravow-drive validate --data "$scratch/mapless"
refuses 'settings.yaml:2: the first scene must be the world map, 0_MainMenu' \
    ./terravow-drive run --data "$scratch/mapSecond"
refuses 'settings.yaml:9: supportAddress: expected a text, found a list' \
    ./terravow-drive validate --data "$scratch/addressList"
refuses 'settings.yaml:8: applicationId: expected a text, found a map' ./terravow-drive validate --data "$scratch/idMap"
refuses 'settings.yaml:8: applicationId: expected a text, found an empty one' ./terravow --data "$scratch/idEmpty"
refuses 'settings.yaml:9: supportAddress: expected a text, found nothing' \
    ./terravow-drive run --data "$scratch/addressNone"
refuses 'settings.yaml:38: contacts: expected at least one pair of layers that meet' \
    ./terravow-drive validate --data "$scratch/noContacts"
refuses 'settings.yaml:21: Water4: expected a whole number, found a list' \
    ./terravow-drive validate --data "$scratch/layerUnusable"
refuses 'settings.yaml:47: boardLegend: expected a map, found a list' ./terravow-drive run --data "$scratch/legendList"

for subcommand in solve run; do
    if [[ $(./terravow-drive $subcommand --scene Moon 2>/dev/null </dev/null) != '{"error":'*Moon* ]]; then
        echo "expected $subcommand to end with a line of JSON when it cannot start"
        status=1
    fi
done
if [[ $(./terravow-drive run --save-dir /dev/null/saves 2>&1 </dev/null) != *save* ]]; then
    echo 'expected a word about the save that could not be written'
    status=1
fi
exit $status
