#!/usr/bin/env bash
# Runs a test program on an X server of its own under twm, a window manager that frames its
# windows after they are mapped and publishes no frame extents: the program sees its windows as a
# user of such a desktop does. Exits 77 (skipped) where Xvfb or twm is not installed.
#   under_twm.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
for tool in Xvfb twm xwininfo; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

work="$(mktemp -d)"
server="" manager=""
# Both are ended for sure: one left alive would hold the test's output open and stall its runner.
stop() {
    [[ -n "$1" ]] || return 0
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 40); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.05; done
    kill -9 "$1" 2>/dev/null || true
}
cleanup() {
    stop "$manager"
    stop "$server"
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 </dev/null &
server=$!
for _ in $(seq 200); do [[ -s "$work/display" ]] && break; sleep 0.05; done
[[ -s "$work/display" ]] || { cat "$work/server.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# twm manages the screen once its icon manager stands on it.
twm -f /dev/null >"$work/twm.log" 2>&1 </dev/null &
manager=$!
for _ in $(seq 100); do
    xwininfo -root -tree 2>/dev/null | grep -q '"TWM Icon Manager"' && break
    sleep 0.05
done
xwininfo -root -tree | grep -q '"TWM Icon Manager"' || { cat "$work/twm.log"; echo "twm did not start"; exit 1; }

CORVANE_WINDOW_MANAGER=twm "$@"
