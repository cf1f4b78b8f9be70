#!/usr/bin/env bash
# The headless demo as a new player meets it (make run without a display):
# it plays its scripted fight to the end, writes its screenshots and says
# where they are and who won.
set -u
root="$1"
fighter="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY DEMO_DIR="$out" bash "$root/scripts/run-game" "$fighter" >"$out/said.txt" 2>&1
status=$?
[ $status -eq 0 ] || { echo "the demo exited $status:"; cat "$out/said.txt"; exit 1; }
shots=$(ls "$out"/at-*.png 2>/dev/null | wc -l)
[ "$shots" -eq 6 ] || { echo "$shots screenshots, not 6:"; cat "$out/said.txt"; exit 1; }
for shot in "$out"/at-*.png; do
  grep -qF "$shot" "$out/said.txt" || { echo "$shot is not named:"; cat "$out/said.txt"; exit 1; }
done
grep -qE "^Who won: (you|the computer)" "$out/said.txt" || { echo "the fight was not decided:"; cat "$out/said.txt"; exit 1; }
echo ok
