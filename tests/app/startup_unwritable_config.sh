#!/usr/bin/env bash
# The real program, under Xvfb, started with a configuration folder that cannot be made: the
# program's own folder stands as a regular file beside an existing update folder, or the whole
# data folder would lie below a regular file (no user can make a folder there, root included).
# Each time the program shows why in a box and on its standard error stream, ends with exit
# status 1 once the box is closed, and neither aborts nor dumps a core.
#   startup_unwritable_config.sh path/to/quintaro [screenshot-folder]
set -euo pipefail
program=$(realpath "$1")
shots=${2:-}
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup)" >&2; exit 2; }
done
work=$(mktemp -d /tmp/quintaro-startup.XXXXXX)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Runs the program with the data folder $2 and checks that it ends as said, with $3 as its reason.
run_case() {
    local name=$1 folder=$2 reason=$3 dir="$work/$1"
    mkdir -p "$dir"
    echo "case $name"
    set +e
    (
        cd "$dir"
        ulimit -c unlimited 2>/dev/null || true
        QUINTARO_CONFIG_DIR="$folder" STARTUP_PROGRAM="$program" STARTUP_DIR="$dir" \
            STARTUP_SHOT="${shots:+$shots/startup-$name.png}" \
            timeout -k 10 120 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
"$STARTUP_PROGRAM" > "$STARTUP_DIR/out.log" 2> "$STARTUP_DIR/err.log" &
pid=$!
box=""
for _ in $(seq 300); do
    box=$(xdotool search --onlyvisible --name "^Quintaro$" 2>/dev/null | tail -n 1)
    [ -n "$box" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.2
done
if [ -z "$box" ]; then
    echo "no box was shown" >&2
    kill $pid 2>/dev/null
    wait $pid
    echo $? > "$STARTUP_DIR/status"
    exit 3
fi
sleep 0.5
[ -n "$STARTUP_SHOT" ] && import -window root "$STARTUP_SHOT"
xdotool windowfocus --sync "$box" key Return
wait $pid
echo $? > "$STARTUP_DIR/status"
'
    )
    local run=$?
    set -e
    local status
    status=$(cat "$dir/status" 2>/dev/null || echo none)
    echo "run: $run, program exit status: $status"
    sed 's/^/stderr: /' "$dir/err.log"
    local failed=0
    [ "$run" = 0 ] || { echo "FAIL $name: the run failed" >&2; failed=1; }
    [ "$status" = 1 ] || { echo "FAIL $name: exit status $status, not 1" >&2; failed=1; }
    grep -qF "$reason" "$dir/err.log" ||
        { echo "FAIL $name: the reason is not on the standard error stream" >&2; failed=1; }
    if grep -q "terminate called" "$dir/err.log"; then
        echo "FAIL $name: the program aborted" >&2
        failed=1
    fi
    if compgen -G "$dir/core*" >/dev/null; then
        echo "FAIL $name: a core was dumped" >&2
        failed=1
    fi
    return $failed
}

failed=0
# The update folder exists; the program's configuration folder is a regular file.
mkdir -p "$work/data/Ilmo/Quintaro/Update"
touch "$work/data/Ilmo/Quintaro/4.0"
run_case config-folder "$work/data" \
    "Az alkalmazás konfigurációs könyvtárát nem lehet létrehozni." || failed=1
# The data folder itself would lie below a regular file.
touch "$work/file"
run_case data-folder "$work/file/data" "Az alkalmazások közös adatkönyvtára elérhetetlen." ||
    failed=1
exit $failed
