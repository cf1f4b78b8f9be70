#!/usr/bin/env bash
# The game executable as a user runs it: a headless boot exits 0 and leaves
# its preferences file; a bad option or settings file exits 2 (the usage
# printed, the file named but never quoted); a run that ends before the main
# menu exits 1.
set -u
fighter="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# The shipped settings with the outside services on a port that refuses at once: the run starts
# its services, and a test never reaches out.
sed -e 's#"https://[^"]*\(google-analytics\|zarvo\.example\|graph\.facebook\)[^"]*"#"https://127.0.0.1:9/"#' \
  "$(dirname "$0")/../../data/settings.json" >"$data/offline.json"
"$fighter" --headless --seconds 5 --settings "$data/offline.json" --data-dir "$data" 2>"$data/log.txt"
status=$?
[ $status -eq 0 ] || { echo "headless run exited $status"; cat "$data/log.txt"; exit 1; }
[ -f "$data/prefs.json" ] || { echo "no prefs.json after the run"; exit 1; }
grep -q '"SAVE_GAME_DATA":"{\\"playedDay_\\"' "$data/prefs.json" || { echo "no saved player record:"; cat "$data/prefs.json"; exit 1; }
# The ads SDK's diagnostic log ("Google: ", on from the start-up) writes some progress at error level.
grep '\[error\]' "$data/log.txt" | grep -qv '^\[error\] Google: ' && { echo "errors logged:"; cat "$data/log.txt"; exit 1; }

"$fighter" --no-such-option >/dev/null 2>"$data/usage.txt"
status=$?
[ $status -eq 2 ] || { echo "bad option exited $status, not 2"; exit 1; }
grep -q 'usage:' "$data/usage.txt" || { echo "no usage text for a bad option"; exit 1; }
for seconds in inf 1e400 0x10; do
  "$fighter" --headless --seconds "$seconds" --data-dir "$data" >/dev/null 2>&1
  status=$?
  [ $status -eq 2 ] || { echo "--seconds $seconds exited $status, not 2"; exit 1; }
done
"$fighter" --headless --frames 1 --input-script "$data" --data-dir "$data" >/dev/null 2>&1
status=$?
[ $status -eq 2 ] || { echo "--input-script naming a folder exited $status, not 2"; exit 1; }

printf '{"analytics": {"tracking_id": SECRET-TOKEN-42}}' > "$data/broken.json"
"$fighter" --headless --frames 1 --settings "$data/broken.json" --data-dir "$data" >/dev/null 2>"$data/settings.txt"
status=$?
[ $status -eq 2 ] || { echo "a broken settings file exited $status, not 2"; exit 1; }
grep -q "Settings file $data/broken.json does not parse: syntax error at line 1, column" "$data/settings.txt" ||
  { echo "no clear report of the broken settings file:"; cat "$data/settings.txt"; exit 1; }
grep -q 'SECRET' "$data/settings.txt" && { echo "the settings file's text was echoed:"; cat "$data/settings.txt"; exit 1; }

"$fighter" --headless --frames 3 --data-dir "$data" >/dev/null 2>"$data/short.txt"
status=$?
[ $status -eq 1 ] || { echo "a run that ended on the boot screen exited $status, not 1"; exit 1; }
grep -q 'the main menu was never reached' "$data/short.txt" || { echo "no reason for the failed run"; exit 1; }
echo ok
