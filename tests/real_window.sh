#!/bin/sh
# Plays the real game in a real window, from an empty data folder until level 1 is won. Needs a display of its own.
# Usage: xvfb-run -a real_window.sh BUILD_FOLDER
#
# It cannot see the board, whose deal is random. So it follows the game's log, and tries every swap in turn: those that
# match nothing cost no move.
set -eu

build=$1
# shellcheck source-path=SCRIPTDIR source=window_game.sh
. "$(dirname "$0")/window_game.sh"

logged() {
    grep -qsE "$1" "$data/log.txt"
}

start_game() {
    rm -rf "$data"
    launch_game
}

drag() {
    check_game
    point_at "$1" "$2"
    xdotool sleep 0.05 mousedown 1 sleep 0.05
    point_at "$3" "$4"
    xdotool sleep 0.05 mouseup 1 sleep 0.25
}

tap() {
    # shellcheck disable=SC2086 # Two numbers each.
    drag $1 $1
}

# The opening takes only the taps that lead on: Skip, the level's button and Play.
reach_level() {
    expect_within 180 "level 1 to start, after taps on Skip, the level's button and Play"
    while :; do
        for spot in '930 96' '540 1786' '540 1491'; do
            ! logged LevelStart || return 0
            tap "$spot"
        done
    done
}

# Each step takes only its own gesture; afterwards these do no harm, a tap on a locked booster only saying when it
# opens. The first and third steps' button is under the counters, the last one's, as its card clears the hearts that it
# lights, down over the boosters.
follow_tutorial() {
    tap '820 807'
    drag 539 902 539 1004
    tap '820 1797'
}

# Returns at the win, or at the offer of more moves.
play_level() {
    expect_within 420 "level 1 to be won or lost, after every swap in turn"
    left=233 top=800 cell=102
    while :; do
        for row in 5 4 3 2 1 0; do
            follow_tutorial
            for column in 0 1 2 3 4 5 6; do
                ! logged 'PassLevel|Revival' || return 0
                x=$((left + column * cell)) y=$((top + row * cell))
                [ "$column" -eq 6 ] || drag "$x" "$y" $((x + cell)) "$y"
                [ "$row" -eq 5 ] || drag "$x" "$y" "$x" $((y + cell))
            done
        done
    done
}

topmost() {
    xwininfo -root -children | sed -n 's/^ *0x[0-9a-f]* "\([^"]*\)".*/\1/p' | head -n 1
}

# A second start brings the first copy's window to the front and leaves at once, with neither window nor box of its
# own: a box would need a helper program or fonts that many desktops do not have.
start_game
xev -geometry 400x640+0+0 >/dev/null 2>&1 &
cover=$!
expect_within 10 "a window over the game's"
until [ "$(topmost)" = "Event Tester" ]; do
    check_game
    sleep 0.2
done
alone=$(windows | wc -l)
status=0
timeout 10 "$build/biscuit-lane" 2>"$work/second" || status=$?
if [ "$status" -ne 0 ] || ! grep -q 'brought to the front' "$work/second"; then
    echo "The second start said:" >&2 && cat "$work/second" >&2
    fail "A second start left with status $status, and did not bring the game forward"
fi
expect_within 5 "the game's window to come to the front"
until [ "$(topmost)" = "Biscuit Lane" ]; do
    check_game
    sleep 0.2
done
[ "$(windows | wc -l)" -eq "$alone" ] || fail "The second start left a window behind"
kill "$cover"
quit_game

# Blind play loses now and then.
for try in 1 2 3 4 5; do
    ! logged PassLevel || break
    [ "$try" -lt 5 ] || fail "Level 1 was lost four times over"
    start_game
    reach_level
    play_level
    quit_game
done

printf 'until UI/MainBoard\nlook\n' | "$build/playtest" --home "$data" | grep -q '"level":2,' || fail "The win was not saved"
