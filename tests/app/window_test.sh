#!/usr/bin/env bash
# window_test.sh ORVANE ORVANE_DRIVE: the real program in a real window, on a display of its own.
set -euo pipefail
orvane=$(realpath "$1")
drive=$(realpath "$2")
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$folder XDG_DATA_HOME=$folder ALSOFT_DRIVERS=null
# The display's libraries keep memory for good and are unloaded before it is counted.
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0
cd "$folder"

fail() {
    echo "$1"
    cat log
    exit 1
}

# refuses TEXT [OPTION...]: the game ends at once, unsuccessfully, with one line that says why.
refuses() {
    local status=0
    timeout 60 "$orvane" "${@:2}" 2>log || status=$?
    [[ $status == 1 && $(wc -l <log) == 1 ]] && grep -q "$1" log || fail "Expected only '$1'; the status was $status"
}

refuses "there is no display; orvane-drive plays the game without one, from a script (docs/drive.md)"
refuses "assets are not in" --assets nowhere

mkfifo display
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 3>display 2>/dev/null &
export DISPLAY=:$(head -1 display)

LIBGL_DRIVERS_PATH=/nowhere __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere refuses "OpenGL ES 3 is not available"

# accept WIDTH HEIGHT WINDOW: clicks the agreement's accept button, found where the game at that size puts it, until
# the click has been taken and the settings say so.
accept() {
    local box
    box=$(printf 'until UIAgreementForm\ntree UIAgreementForm/acceptBtn\n' |
        "$drive" --data-dir "$(mktemp -d -p .)" --size "$1x$2" 2>/dev/null | head -1)
    # "acceptBtn [X,Y WxH]", counted from the lower left; the window counts from the upper left.
    [[ $box =~ \[([0-9]+),([0-9]+)\ ([0-9]+)x([0-9]+)\] ]] || fail "The accept button was not found: $box"
    local x=$((BASH_REMATCH[1] + BASH_REMATCH[3] / 2)) y=$(($2 - BASH_REMATCH[2] - BASH_REMATCH[4] / 2))
    for _ in {1..60}; do
        xdotool mousemove --window "$3" $x $y click 1
        sleep 0.5
        grep -qs '"Agreement": true' "$XDG_DATA_HOME/orvane/settings.json" && return
    done
    fail "Clicking the accept button at $x,$y did not accept"
}

for signal in TERM INT; do
    "$orvane" 2>log &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game) || fail "No window opened"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((Y >= 0 && Y + HEIGHT <= 1080 && HEIGHT > 2 * WIDTH)) || fail "The window does not fit: ${WIDTH}x$HEIGHT at $Y"
    [[ $signal == TERM ]] && accept "$WIDTH" "$HEIGHT" "$window"
    xdotool windowsize --sync "$window" 1200 700 mousemove --window "$window" 600 20 click 1
    kill -$signal $game
    wait $game || fail "SIG$signal ended the game with status $?"
done
