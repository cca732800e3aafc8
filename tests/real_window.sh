#!/bin/sh
# Plays the real game in a real window, from an empty data folder until level 1 is won. Needs a display of its own.
# Usage: xvfb-run -a real_window.sh BUILD_FOLDER
#
# It cannot see the board, whose deal is random. So it follows the game's log, and tries every swap in turn: those that
# match nothing cost no move.
set -eu

build=$1
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$work"' EXIT

export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
data=$XDG_DATA_HOME/biscuit-lane
deadline=$(($(date +%s) + 900))

fail() {
    echo "$1. The log ends with:" >&2
    tail -n 20 "$data/log.txt" >&2
    exit 1
}

logged() {
    grep -qsE "$1" "$data/log.txt"
}

check_game() {
    kill -0 "$game" 2>/dev/null || { game= && fail "The game has gone"; }
    [ "$(date +%s)" -lt "$deadline" ] || fail "The time is up"
}

start_game() {
    rm -rf "$data"
    "$build/biscuit-lane" 2>>"$work/complaints" &
    game=$!
    # The first window is replaced when the renderer is made, which is before there is a log.
    until logged . && window=$(xdotool search --onlyvisible --name '^Biscuit Lane$'); do
        check_game
        sleep 0.2
    done
    width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
}

quit_game() {
    kill -TERM "$game"
    status=0
    wait "$game" || status=$?
    game=
    [ "$status" -eq 0 ] || fail "The game left with status $status"
    # Warnings and errors go to the terminal as well as to the log.
    ! grep -Fxf "$data/log.txt" "$work/complaints" || fail "The game complained"
}

# Positions are design pixels from the top left.
point_at() {
    xdotool mousemove --window "$window" $(($1 * width / 1080)) $(($2 * width / 1080))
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

# Each step takes only its own gesture; afterwards these do no harm.
follow_tutorial() {
    tap '820 807'
    drag 539 902 539 1004
    tap '820 487'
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

# Blind play loses now and then.
until logged PassLevel; do
    start_game
    reach_level
    play_level
    quit_game
done

printf 'until UI/MainBoard\nlook\n' | "$build/playtest" --home "$data" | grep -q '"level":2,' || fail "The win was not saved"
