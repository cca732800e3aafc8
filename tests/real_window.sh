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

# The game's windows and boxes, all of which carry its name.
windows() {
    xwininfo -root -children | grep -c '"Biscuit Lane"' || true
}

# A second copy says that one is running, and ends when it is asked to, even while it says so, box and all.
start_game
alone=$(windows)
"$build/biscuit-lane" 2>"$work/second" &
second=$!
until grep -qs 'already running' "$work/second" && [ "$(windows)" -gt "$alone" ]; do
    check_game
    sleep 0.2
done
sleep 1
if ! kill -TERM "$second" 2>/dev/null; then
    status=0
    wait "$second" || status=$?
    echo "The second copy said:" >&2 && cat "$work/second" >&2
    fail "A second copy left with status $status before it was asked to"
fi
for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.3
done
! kill -0 "$second" 2>/dev/null || { kill -KILL "$second" && fail "A second copy outlived SIGTERM"; }
for _ in 1 2 3 4 5 6 7 8 9 10; do
    [ "$(windows)" -gt "$alone" ] || break
    sleep 0.3
done
[ "$(windows)" -eq "$alone" ] || fail "The second copy's box outlived it"
quit_game

# Blind play loses now and then.
until logged PassLevel; do
    start_game
    reach_level
    play_level
    quit_game
done

printf 'until UI/MainBoard\nlook\n' | "$build/playtest" --home "$data" | grep -q '"level":2,' || fail "The win was not saved"
