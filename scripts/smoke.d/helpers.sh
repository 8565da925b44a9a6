# The helpers every run of scripts/smoke drives the real program with, sourced by each run's file
# (scripts/smoke.d/<run>.sh) under its own Xvfb display. A run starts the program with
# start_program; every helper then stops the run when the program has ended.
set -euo pipefail

log() { echo "smoke: $*"; }

# Starts the program with the given arguments, its output in $SMOKE_WORK/$1; the run ends it when
# it leaves.
start_program() {
    local output=$1
    shift
    "$SMOKE_PROGRAM" "$@" > "$SMOKE_WORK/$output" 2>&1 &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
}

# The visible windows whose title matches $1, one id a line.
windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# Waits up to $2 seconds for a window titled $1 and prints its id: the newest, or with $3 "oldest"
# the first the program showed (the main window beside a message box of the same title).
wait_window() {
    local deadline=$((SECONDS + $2)) ids
    while [ $SECONDS -lt $deadline ]; do
        kill -0 "$pid" 2>/dev/null || { log "the program ended early" >&2; exit 1; }
        ids=$(windows "$1")
        if [ -n "$ids" ]; then
            if [ "${3:-newest}" = oldest ]; then
                echo "$ids" | sort -n | head -n 1
            else
                echo "$ids" | tail -n 1
            fi
            return 0
        fi
        sleep 0.2
    done
    log "no window \"$1\" within $2 s" >&2
    return 1
}
focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
press() { xdotool key --delay 120 "$@"; sleep 0.3; }
# A click at ($2, $3) of window $1.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.4; }
# Waits up to $1 seconds until the command after $2 succeeds; else stops the run, telling $2.
wait_until() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        [ $SECONDS -lt $deadline ] || { log "$what"; exit 1; }
        sleep 0.2
    done
}
# No window titled $1 is shown.
no_window() { [ -z "$(windows "$1")" ]; }
# Waits until no window titled $1 is left.
wait_gone() { wait_until 20 "the window \"$1\" stayed" no_window "$1"; }
# Clicks the OK button of dialog $1, at its bottom right beside "Mégse".
click_ok() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --window "$1" $((WIDTH - 138)) $((HEIGHT - 23)) click 1
}
# The message boxes: the windows titled Quintaro besides the main window ($main).
boxes() { windows "^Quintaro$" | grep -vx "$main" || true; }
has_boxes() { [ -n "$(boxes)" ]; }
no_box_left() { ! has_boxes; }
# Waits until no message box is left.
wait_boxes_gone() { wait_until 20 "a message box stayed" no_box_left; }
# File $1 was printed into and the print dialog titled $2 has gone.
printed() { [ -s "$1" ] && no_window "$2"; }
# Waits until file $1 holds the text $2.
wait_text() { wait_until 20 "$1 lacks \"$2\"" grep -qs "$2" "$1"; }
program_ended() { ! kill -0 "$pid" 2>/dev/null; }
# Waits up to 20 seconds for the program to end, then stops the run unless it ended with exit
# status 0 (its output, in $SMOKE_WORK/$1, shown).
wait_program_end() {
    local status=0
    wait_until 20 "the program did not end" program_ended
    trap - EXIT
    wait "$pid" || status=$?
    [ $status -eq 0 ] || { log "exit status $status"; cat "$SMOKE_WORK/$1"; exit 1; }
}
