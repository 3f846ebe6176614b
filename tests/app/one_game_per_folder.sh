#!/usr/bin/env bash
# One storage folder holds one game: a second game started on the folder a first one is playing
# on says so and ends with a failure, touching none of its files; once the first game was killed,
# the next start plays on the folder.
# one_game_per_folder.sh GAME WORK
set -euo pipefail
game=$1 work=$2
rm -rf "$work"
mkdir -p "$work/storage"
exec 3> >("$game" --headless --play - --storage "$work/storage" --cloud "$work/cloud" >/dev/null 2>&1)
first=$!
echo "wait 5000" >&3
echo "wait writes" >&3
for _ in $(seq 100); do [ -s "$work/storage/Quorlin.conf" ] && break; sleep 0.05; done
# The first game's writes settled (its save's last-good copy follows the save itself).
before=$(ls -lA --time-style=full-iso "$work/storage")
for _ in $(seq 100); do
  sleep 0.1
  now=$(ls -lA --time-style=full-iso "$work/storage")
  [ "$now" = "$before" ] && break
  before=$now
done
status=0
echo "wait 100" | "$game" --headless --play - --storage "$work/storage" --cloud "$work/cloud2" 2>"$work/said" || status=$?
[ "$status" -ne 0 ] || { echo "a second game started on a folder in use" >&2; exit 1; }
grep -q "in use by another game" "$work/said" || { echo "the second game said: $(cat "$work/said")" >&2; exit 1; }
after=$(ls -lA --time-style=full-iso "$work/storage")
[ "$after" = "$before" ] || { echo "the second game touched the folder: $before / $after" >&2; exit 1; }
kill -9 "$first"
wait "$first" 2>/dev/null || true
exec 3>&-
printf 'wait 5000\nexpect file Quorlin.conf tcoin 40\n' | "$game" --headless --play - --storage "$work/storage" --cloud "$work/cloud3" >/dev/null
rm -rf "$work"
