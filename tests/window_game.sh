# shellcheck shell=sh disable=SC2154 # `build` comes from the script that sources this.
# What the scripts that play the real game in a real window share: a home of their own, starting and quitting the game,
# and pointing at design positions. Sourced, after `build` is set to the build folder.

work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$work"' EXIT

export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
data=$XDG_DATA_HOME/biscuit-lane

# The game's windows and boxes, which all carry its name, topmost first.
windows() {
    xwininfo -root -children | grep '"Biscuit Lane"' || true
}

fail() {
    echo "$1." >&2
    echo "The game's windows, topmost first:" >&2 && windows >&2
    [ ! -f "$data/log.txt" ] || { echo "The log ends with:" >&2 && tail -n 20 "$data/log.txt" >&2; }
    exit 1
}

# Every step says what it waits for and for how long, and check_game fails at once when it has gone on too long.
expect_within() {
    patience=$1 deadline=$(($(date +%s) + $1)) awaited=$2
}

check_game() {
    kill -0 "$game" 2>/dev/null || { game= && fail "The game has gone, while the test waited for $awaited"; }
    [ "$(date +%s)" -lt "$deadline" ] || fail "The test waited $patience s in vain for $awaited"
}

# Starts the game on the data folder as it is, and returns once its window is up.
launch_game() {
    "$build/biscuit-lane" 2>>"$work/complaints" &
    game=$!
    expect_within 60 "the game's window"
    # The first window is replaced when the renderer is made, which is before there is a log.
    until [ -s "$data/log.txt" ] && window=$(xdotool search --onlyvisible --name '^Biscuit Lane$'); do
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
