#!/bin/sh
# Every level is a map that the map editor draws with all of its pictures, a map that the editor saves comes back
# through `levels rewrite` as the very file that it was, and a level edited in the editor's form plays as edited.
# Needs Debian's tiled (the editor and its tmxrasterizer) and jq, which stands in for the designer's hand.
# Usage: level_maps.sh BUILD_FOLDER SOURCE_FOLDER
set -eu

build=$1
levels=$2/data/Levels
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt complains on standard error of a runtime folder that it has to make for itself.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "$1" >&2
    exit 1
}

# A picture that the editor cannot find is a red cross in its place, without a word on standard error.
missing=$(cd "$levels" && sed -n 's/.*"image": "\([^"]*\)".*/\1/p' ./*.json | sort -u | while read -r image; do
    [ -f "$image" ] || echo "$image"
done)
[ -z "$missing" ] || fail "No such pictures, which the bake draws: $missing"

mkdir "$work/drawn"
# shellcheck disable=SC2016 # Expanded by the inner shell.
find "$levels" -name '*.json' -print0 | xargs -0 -P 6 -I '{}' sh -c \
    'tmxrasterizer "$1" "$2/$(basename "$1" .json).png" 2>&1 || echo "$1 is not drawn"' _ '{}' "$work/drawn" \
    >"$work/complaints"
[ ! -s "$work/complaints" ] || fail "$(head -n 20 "$work/complaints")"
drawn=$(find "$work/drawn" -name '*.png' | wc -l)
shipped=$(find "$levels" -name '*.json' | wc -l)
[ "$drawn" -eq "$shipped" ] || fail "Only $drawn of $shipped levels are drawn"

# The editor writes its own form: its lists, its order, its paths from where it saved.
mkdir -p "$work/tree/data/Levels"
for level in 14 61 141 301 371; do
    tiled --export-map json "$levels/$level.json" "$work/tree/data/Levels/$level.json"
    ! cmp -s "$levels/$level.json" "$work/tree/data/Levels/$level.json" || fail "The editor saved level $level as it was"
done
"$build/levels" --project "$work/tree" rewrite 14 61 141 301 371 >/dev/null
for level in 14 61 141 301 371; do
    cmp "$levels/$level.json" "$work/tree/data/Levels/$level.json" || fail "Level $level does not come back as it was"
done

# Level 42 with the hole at row 8, column 3 moved to row 8, column 0, and a marshmallow added at row 2, column 3.
tiled --export-map json "$levels/42.json" "$work/saved.json"
jq -c '(.tilesets[0].tiles[] | select(.image | endswith("/light_tile.png")) | .id + 1) as $tile
    | (.tilesets[0].tiles[] | select(.image | endswith("/random_item.png")) | .id + 1) as $random
    | (.tilesets[0].tiles[] | select(.image | endswith("/marshmallow.png")) | .id + 1) as $marshmallow
    | (.layers[] | select(.name == "tile_layer") | .data) |= (.[64] = 0 | .[67] = $tile)
    | (.layers[] | select(.name == "item_layer") | .data) |= (.[64] = 0 | .[67] = $random | .[19] = $marshmallow)' \
    "$work/saved.json" >"$work/tree/data/Levels/42.json"
"$build/levels" --project "$work/tree" rewrite 42 >/dev/null

# The game takes it from its data folder's downloads, as it would take a level sent after release.
mkdir -p "$work/home/Update"
edited=$work/tree/data/Levels/42.json
{
    printf '{"Assets":["42"],"Files":{"resources/Levels/42.txt":%s}}\n' "$(wc -c <"$edited")"
    cat "$edited"
} >"$work/home/Update/Levels_!_42"
"$build/playtest" --home "$work/home" --seed 3 >"$work/played" <<EOF
set PlotIndex 1
set TaskInfo {"TaskGuide":true}
set LastSignTime 1900000000
set LastActivitySignTime 1900000000
set CommonInfo {"UnlockLevel":42}
until UI/LoadingDialog
wait 3.5
tap Level
tap Play
until UI/GameBoard
wait 3
look
solve
EOF
board=$(grep '"board"' "$work/played" | head -n 1 | jq -c '.board.rows')
[ "$(echo "$board" | jq -r '.[8][0]')" = none_tile ] || fail "No hole at row 8, column 0: $board"
[ "$(echo "$board" | jq -r '.[8][3]')" != none_tile ] || fail "Still a hole at row 8, column 3: $board"
echo "$board" | jq -e '.[2][3] | startswith("marshmallow")' >/dev/null || fail "No marshmallow at row 2, column 3: $board"
