#!/usr/bin/env bash
# Pictures of the running program for the documentation: starts a virtual X
# display, runs the built kemx in a scratch copy of examples/profile (KEMX
# writes its settings on exit) and saves screenshots into docs/images/.
# Usage: screenshots.sh [BUILD_DIR (default build)]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(cd "${1:-build}" && pwd)
program="$build/src/gui/kemx"
if [ ! -x "$program" ]; then
  echo "No program at $program: build with KEMX_GUI=ON first." >&2
  exit 1
fi

# ImageMagick's import takes the pictures on Xvfb's display; xdotool types
# into the program for the picture of the find bar.
bash scripts/install-deps.sh imagemagick xvfb xdotool

# Display :99, or the next one free when something else holds it.
display=99
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

# A short fixed path, as the window titles show it.
work="${TMPDIR:-/tmp}/kemx-screenshots"
profile="$work/profile"
rm -rf "$work"
mkdir -p "$work" docs/images
cp -r examples/profile "$profile"

pids=()
stop() {
  local index
  for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
    kill "${pids[index]}" 2>/dev/null || true
    wait "${pids[index]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT

Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >"$build/screenshots-xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
if [ ! -e "/tmp/.X11-unix/X$display" ]; then
  echo "Xvfb did not start on $DISPLAY; see $build/screenshots-xvfb.log" >&2
  exit 1
fi

# One picture of the whole screen after the program has had time to paint;
# the program then ends (it writes its settings into the scratch profile).
shot() {
  local name=$1 keys=${2:-}
  (cd "$profile" && exec "$program") >"$build/screenshots-kemx.log" 2>&1 &
  local program_pid=$!
  sleep 3
  if [ -n "$keys" ]; then
    # Without a window manager nothing has the keyboard until it is given.
    # Word splitting is wanted: the keys are xdotool's arguments.
    # shellcheck disable=SC2086
    xdotool search --onlyvisible --name '^KEMX' windowfocus --sync $keys
    sleep 1
  fi
  if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "kemx ended before the picture $name; see $build/screenshots-kemx.log" >&2
    exit 1
  fi
  # The frame covers the top left 80 % of the screen.
  import -window root -crop 1024x640+0+0 +repage "docs/images/$name.png"
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  echo "docs/images/$name.png"
}

# The settings name the language at the top of section KEMX.
speak() {
  sed -i "s/^\[KEMX\]\(\r\?\)\$/[KEMX]\1\nLanguage=$1\1/" "$profile/KMX.INI"
}

# The frame with the example profile's four windows in English and in
# Japanese, then each kind alone, maximised in a maximised frame, in English.
speak en
shot frame
rm -rf "$profile"
cp -r examples/profile "$profile"
speak ja
shot frame-ja
for entry in "cache Ca,cache/DCACHE4.URL" "cookies Co,COOKIES4.DAT" "history GH,GLOBAL.DAT" "links VL,VLINK4.DAT"; do
  rm -rf "$profile"
  cp -r examples/profile "$profile"
  printf '[KEMX]\r\nMainMax=1\r\nDocMax=1\r\nOpenLoad=1\r\nSvFile01=%s\r\n' "${entry#* }" >"$profile/KMX.INI"
  speak en
  shot "${entry%% *}"
done

# The history filtered by a word, the find bar open.
rm -rf "$profile"
cp -r examples/profile "$profile"
printf '[KEMX]\r\nMainMax=1\r\nDocMax=1\r\nOpenLoad=1\r\nSvFile01=GH,GLOBAL.DAT\r\n' >"$profile/KMX.INI"
speak en
shot filter "key ctrl+f sleep 0.5 type opera"

