#!/usr/bin/env bash
# Starts ./play with the finished player of the default world on the current display with a fresh data folder, taps the title, goes home and quits. Fails if no window
# opens, the game logs an error, or it does not end cleanly. It waits for what the game does and never for the clock, so
# a busy machine only makes it slower.
set -euo pipefail
cd "$(dirname "$0")/.."
PATIENCE=600
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy
log=$XDG_DATA_HOME/log
pictures=$XDG_DATA_HOME/olvane/local/default/data/asset_bundle/images

# In a process group of its own, so that a failure leaves neither the game nor its server behind.
set -m
./play --scenario default >"$log" 2>&1 </dev/null &
play=$!
set +m
trap 'kill -KILL -- "-$play" 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
  cat "$log"
  echo "$1"
  exit 1
}

is_playing() { kill -0 "$play" 2>/dev/null; }
has_ended() { ! is_playing; }

# await WHAT COMMAND...
await() {
  local limit=$((SECONDS + PATIENCE))
  until "${@:2}"; do
    is_playing || "${@:2}" || fail "The game ended before $1."
    [ "$SECONDS" -lt "$limit" ] || fail "Waited in vain until $1."
    sleep 0.5
  done
}

has_window() { window=$(xdotool search --limit 1 --onlyvisible --name '^Olvane$' 2>/dev/null); }

# The title takes no tap while it fades in.
tap_starts_download() {
  [ ! -d "$pictures" ] || return 0
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
  return 1
}

await "its window opened" has_window
await "it began to download" tap_starts_download
await "the home page fetched its banner" test -d "$pictures/banners"
sleep 5 # Some play, for errors to show.

kill -TERM "$(xdotool getwindowpid "$window")"
await "it quit" has_ended
wait "$play" || fail "The game did not end cleanly."
if grep -q '^error' "$log"; then fail "The game logged an error."; fi

refuses() {
  local said
  if said=$(timeout "$PATIENCE" env "${@:2}" 2>&1) || [[ $said != *"$1"* || $said == *$'\n'* ]]; then
    echo "Expected one line about \"$1\" and a failure, but got: $said"
    exit 1
  fi
}
refuses "no display" -u DISPLAY -u WAYLAND_DISPLAY build/release/olvane
refuses "font" OLVANE_FONT_DIR=/nowhere build/release/olvane
refuses "unknown option" build/release/olvane --what
echo "The game opened a window, reached home and quit; it $(grep -o 'ran at.*' "$log")."
