#!/usr/bin/env bash
# bad_input.sh BUILD_FOLDER: whatever keeps a program from starting gives one clear line and a failing status.
set -u
cd "$1" || exit 1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
settingsDamaged=0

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
# Settings that are a folder.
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
refuses 'settings.yaml: is a folder, not a file' ./terravow-drive validate --data "$scratch/folder"

# Damaged settings, each made by a sed script, and what the program says of them, at the line where they are wrong: a
# scene listed again next to its first place and far from it, a key spelt wrong at the top and inside, a level that
# the map opens left out of the list, a list that starts elsewhere than the map, and values that the game cannot use.
# The rows for `run` and for the game's own program show that they are refused at the start, before any level.
while IFS='|' read -r script program words; do
    copy=$scratch/settings-$((++settingsDamaged))
    cp -rL data "$copy"
    sed -i "$script" "$copy/settings.yaml"
    before=$status
    case $program in
    game) refuses "$words" ./terravow --data "$copy" ;;
    *) refuses "$words" ./terravow-drive "$program" --data "$copy" ;;
    esac
    ((status == before)) || echo "  (those settings were changed by: $script)"
done <<'END'
s/"29", "30"/"29", "29"/|validate|settings.yaml:5: the scene '29' is listed twice
s/Z10]/Z10, "3"]/|validate|settings.yaml:6: the scene '3' is listed twice
s/^mapParts:/mapPart:/|validate|settings.yaml:13: unknown key 'mapPart'
s/^  m_arPartsPerLevel:/  m_arPartPerLevels: []\n&/|validate|settings.yaml:15: unknown key 'm_arPartPerLevels'
s/"17", //|validate|LevelButtonScript: the scene '17' is not among the scenes of settings.yaml
s/^scenes: \[0_MainMenu,/scenes: [/|validate|settings.yaml:2: the first scene must be the world map, 0_MainMenu
s/\[0_MainMenu,/["1", 0_MainMenu,/; s/^  "1", /  /|run|settings.yaml:2: the first scene must be the world map
s/^supportAddress: .*/supportAddress: [a, b]/|validate|settings.yaml:9: supportAddress: expected a text, found a list
s/^applicationId: .*/applicationId: {a: b}/|validate|settings.yaml:8: applicationId: expected a text, found a map
s/^applicationId: .*/applicationId: ""/|game|settings.yaml:8: applicationId: expected a text, found an empty one
s/^supportAddress: .*/supportAddress:/|run|settings.yaml:9: supportAddress: expected a text, found nothing
/^contacts:/,/^$/{/^ /d}|validate|settings.yaml:38: contacts: expected at least one pair of layers that meet
s/^  Water4: 4/  Water4: [4]/|validate|settings.yaml:21: Water4: expected a whole number, found a list
s/^  Arrow20: 20/  Arrow20: 40/|validate|settings.yaml:35: Arrow20: expected a layer number from 0 to 31
/^layers:/,/^$/{/^ /d}|validate|settings.yaml:17: layers: expected at least one layer
/^boardLegend:/,$ {/^ /d}; s/^boardLegend:.*/boardLegend: [a]/|run|settings.yaml:47: boardLegend: expected a map
END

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
