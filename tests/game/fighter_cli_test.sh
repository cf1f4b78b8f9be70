#!/usr/bin/env bash
# The game executable as a user runs it: a headless boot exits 0 and leaves
# its preferences file; a bad option prints the usage and exits 2.
set -u
fighter="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

"$fighter" --headless --seconds 5 --data-dir "$data" 2>"$data/log.txt"
status=$?
[ $status -eq 0 ] || { echo "headless run exited $status"; cat "$data/log.txt"; exit 1; }
[ -f "$data/prefs.json" ] || { echo "no prefs.json after the run"; exit 1; }
grep -q '"SAVE_GAME_DATA":"{\\"playedDay_\\"' "$data/prefs.json" || { echo "no saved player record:"; cat "$data/prefs.json"; exit 1; }
grep -q '\[error\]' "$data/log.txt" && { echo "errors logged:"; cat "$data/log.txt"; exit 1; }

"$fighter" --no-such-option >/dev/null 2>"$data/usage.txt"
status=$?
[ $status -eq 2 ] || { echo "bad option exited $status, not 2"; exit 1; }
grep -q 'usage:' "$data/usage.txt" || { echo "no usage text for a bad option"; exit 1; }
echo ok
