#!/usr/bin/env bash
# Plays one script: run_play.sh GAME LEVEL_SERVER SCRIPT STORAGE CLOUD WORK FRESH BUILT
# Its own folders start empty; shared ones only when this script is the first to use them
# (FRESH lists those, separated by '|'). A script with a line "# server: DIR" gets the local
# level server serving DIR as its level server and configuration base; one with "# network"
# gets it serving nothing. Either way the network probe reaches it. One with "# levels: DIR"
# gets the level packages in DIR as the installed ones; one with "# stored: DIR" starts with the
# files of DIR in its storage folder. The server is the promotion store too; "# key: FILE" gives
# the package public key. One with "# file-size-limit: BLOCKS" plays under that `ulimit -f`.
# "# output: TEXT" lines name texts that the game's output (its dumps) must hold. A DIR or FILE
# lies beside the script, or, written "@built/NAME", in BUILT, the packages the build makes.
set -euo pipefail
game=$1 level_server=$2 script=$3 storage=$4 cloud=$5 work=$6 fresh=$7 built=$8
rm -rf "$work"
IFS='|' read -r -a fresh_dirs <<<"$fresh"
for dir in "${fresh_dirs[@]}"; do [ -n "$dir" ] && rm -rf "$dir"; done
mkdir -p "$work" "$storage" "$cloud"
args=(--headless --play "$script" --storage "$storage" --cloud "$cloud")
header() { sed -n "s/^# $1: \\(.*\\)\$/\\1/p" "$script" | head -n 1; }
place() {
  case $1 in
    @built/*) echo "$built/${1#@built/}" ;;
    *) echo "$(dirname "$script")/$1" ;;
  esac
}
levels=$(header levels)
[ -n "$levels" ] && args+=(--levels "$(place "$levels")")
stored=$(header stored)
[ -n "$stored" ] && cp -r "$(place "$stored")/." "$storage/"

# "# key: FILE": the public key that downloaded and stored packages are verified with.
key=$(header key)
key_setting=""
[ -n "$key" ] && key_setting=$(printf '"packagePublicKey": "%s"' "$(tr -d '[:space:]' <"$(place "$key")")")
served=$(header server)
if [ -n "$served" ] || grep -q '^# network$' "$script"; then
  mkdir -p "$work/served"
  [ -n "$served" ] && cp -r "$(place "$served")/." "$work/served/"
  echo ok >"$work/served/probe"
  "$level_server" "$work/served" >"$work/server.url" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do [ -s "$work/server.url" ] && break; sleep 0.05; done
  url=$(head -n 1 "$work/server.url")
  [ -n "$url" ] || { echo "the level server did not start" >&2; exit 1; }
  printf '{"configBase": "%s", "levelServer": "%s", "promotionStore": "%s", "probe": "%sprobe"%s}\n' \
    "$url" "$url" "$url" "$url" "${key_setting:+, $key_setting}" >"$work/settings.json"
  args+=(--settings "$work/settings.json")
elif [ -n "$key_setting" ]; then
  printf '{%s}\n' "$key_setting" >"$work/settings.json"
  args+=(--settings "$work/settings.json")
fi
# The limit is the game's alone: its output is kept by this script, past the limit.
limit=$(header file-size-limit)
play() {
  if [ -n "$limit" ]; then (ulimit -f "$limit" && exec "$game" "$@"); else "$game" "$@"; fi
}
# Files the script writes (screenshots) land in its work folder. Each "# output: TEXT" line
# names a text the game's standard output (its dumps) must hold.
cd "$work"
wanted=$(sed -n 's/^# output: \(.*\)$/\1/p' "$script")
if [ -z "$wanted" ]; then
  play "${args[@]}"
  exit
fi
status=0
play "${args[@]}" | cat >"$work/output" || status=$?
cat "$work/output"
[ "$status" -eq 0 ] || exit "$status"
while IFS= read -r text; do
  grep -qF -- "$text" "$work/output" || { echo "the output lacks: $text" >&2; exit 1; }
done <<<"$wanted"
