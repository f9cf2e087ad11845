#!/usr/bin/env bash
# Starts ./play on the current display with a fresh data folder, taps the title, goes home and quits. Fails if no window opens,
# the game logs an error, or it does not end cleanly.
set -euo pipefail
cd "$(dirname "$0")/.."
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
log=$XDG_DATA_HOME/log

./play >"$log" 2>&1 &
play=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name Olvane | head -n 1) || { cat "$log"; exit 1; }
sleep 3
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
# The items' icons are the last thing fetched before the home scene opens.
icons=$XDG_DATA_HOME/olvane/local/default/data/asset_bundle/images/icon
for _ in $(seq 180); do [ -d "$icons" ] || sleep 1; done
sleep 15

kill -TERM "$(xdotool getwindowpid "$window")"
wait "$play" || { cat "$log"; exit 1; }
if grep '^error' "$log"; then exit 1; fi
[ -d "$icons" ] || { echo "The game did not get past its downloads."; exit 1; }

refuses() {
  local said
  if said=$(timeout 20 env "${@:2}" 2>&1) || [[ $said != *"$1"* || $said == *$'\n'* ]]; then
    echo "Expected one line about \"$1\" and a failure, but got: $said"
    exit 1
  fi
}
refuses "no display" -u DISPLAY -u WAYLAND_DISPLAY build/release/olvane
refuses "font" OLVANE_FONT_DIR=/nowhere build/release/olvane
refuses "unknown option" build/release/olvane --what
echo "The game opened a window, ran and quit."
