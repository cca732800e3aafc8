#!/bin/sh
# Plays the home in a real window, by the mouse: a heap of litter is tapped away for coins and a toy is dragged to a new
# place; after a restart the toy is dragged into the toy box. Each start must find what the one before it left.
# Needs a display of its own.
# Usage: xvfb-run -a home_window.sh BUILD_FOLDER
set -eu

build=$1
# shellcheck source-path=SCRIPTDIR source=window_game.sh
. "$(dirname "$0")/window_game.sh"
mkdir -p "$data"

# Prints one line of what the game shows, from a start without a window.
look() {
    printf 'until UI/MainBoard\nwait 4\nlook\n' | "$build/playtest" --home "$data" || fail "The game would not start again"
}

coins() {
    sed -n 's/.*"items":{"Coin":\([0-9]*\),.*/\1/p'
}

# Design position of a control that a tap would reach; nothing when there is none.
control() {
    sed -n "s/.*{\"name\":\"$1\",\"x\":\([0-9]*\),\"y\":\([0-9]*\)}.*/\1 \2/p"
}

between() {
    [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]
}

start_game() {
    launch_game
    # The room is made behind a loading screen, which takes no input.
    sleep 5
}

# A finger that moves in steps, as a hand does.
drag() {
    check_game
    point_at "$1" "$2"
    xdotool sleep 0.1 mousedown 1 sleep 0.1
    for step in 1 2 3 4 5 6 7 8; do
        point_at $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
        xdotool sleep 0.05
    done
    xdotool sleep 0.2 mouseup 1 sleep 1
}

tap() {
    drag "$1" "$2" "$1" "$2"
}

# The living room at level 4 with a heap of litter and a toy, and no cat yet to stand in the way.
"$build/playtest" --home "$data" >"$work/before" <<'EOF' || fail "The save could not be made"
set PlotIndex 9
set isDecorateBtn True
set CommonInfo {"UnlockLevel":4,"Coin":500}
set LastSignTime 1900000000
set LastActivitySignTime 1900000000
set FixedDecorate_301 {"UsingIndex":0,"ByAdIndex":1,"IsFirstBedRoomUnlock":true,"0":true}
set FreeDecorate_101 {"IsOwn":true,"InRoom":102,"X":2.5,"Y":-4}
set CatShitInfo [{"x":-3,"y":-5}]
until UI/LoadingDialog
wait 4
look
EOF
heap=$(control Litter <"$work/before")
toy=$(control Toy101 <"$work/before")
if [ -z "$heap" ] || [ -z "$toy" ] || [ "$(coins <"$work/before")" != 500 ]; then fail "The save is not as it should be"; fi

# A slow machine may still show the loading screen. Once they have been done, these find nothing where they begin.
three_times() {
    for _ in 1 2 3; do
        "$@"
        sleep 1
    done
}

start_game
# shellcheck disable=SC2086 # Two numbers each.
three_times tap $heap
# shellcheck disable=SC2086
three_times drag $toy 400 1450
quit_game

look >"$work/after"
paid=$(($(coins <"$work/after") - 500))
between "$paid" 5 10 || fail "The litter paid $paid coins"
[ -z "$(control Litter <"$work/after")" ] || fail "The litter came back"
moved=$(control Toy101 <"$work/after")
[ -n "$moved" ] || fail "The toy was lost on the way"
# shellcheck disable=SC2086 # Two numbers.
set -- $moved
# The control is the middle of the picture, which stands a little above the finger that put it there.
if ! between "$1" 350 450 || ! between "$2" 1300 1500; then fail "The toy stands at $moved, not where it was put"; fi

start_game
# Down off the floor and onto the toy box.
three_times drag "$1" "$2" 540 1880
quit_game

look >"$work/last"
[ -z "$(control Toy101 <"$work/last")" ] || fail "The toy was not put away"
[ "$(coins <"$work/last")" -eq $((500 + paid)) ] || fail "The coins changed again"
