#!/usr/bin/env bash
# Starts the real program on a virtual X server, clicks the start button where it stands,
# waits for the main window by its title, clicks END and expects the program to exit.
set -euo pipefail
app=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")

# Waits for a window with exactly this title and prints its id.
window_named() {
  for _ in $(seq 100); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "no window named $1" >&2
  cat "$work/app.log" >&2
  return 1
}

# Clicks at a point given in the window's own coordinates.
click_in() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --sync $((X + $2)) $((Y + $3)) click 1
}

start=$(window_named START)
sleep 0.5
click_in "$start" $((88 + 140)) $((200 + 12))     # the start button, 281 x 25 at (88, 200)

main=$(window_named "べるね　メイン")
for _ in $(seq 50); do xdotool search --name '^START$' >/dev/null 2>&1 || break; sleep 0.1; done
if xdotool search --name '^START$' >/dev/null 2>&1; then echo "the start screen is still open"; exit 1; fi
sleep 0.5
click_in "$main" $((160 + 32)) $((360 + 24))      # END, 65 x 49 at (160, 360)

for _ in $(seq 100); do
  if ! kill -0 "$app_pid" 2>/dev/null; then
    wait "$app_pid"
    status=$?
    cat "$work/app.log"
    [ "$status" -eq 0 ] || { echo "the program exited with $status"; exit 1; }
    echo "started, opened the main window, ended with END"
    exit 0
  fi
  sleep 0.1
done
echo "the program did not exit after END"
cat "$work/app.log"
exit 1
