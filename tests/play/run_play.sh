#!/usr/bin/env bash
# Plays one script: run_play.sh GAME LEVEL_SERVER SCRIPT STORAGE CLOUD WORK FRESH
# Its own folders start empty; shared ones only when this script is the first to use them
# (FRESH lists those, separated by '|'). A script with a line "# server: DIR" gets the local
# level server serving DIR (beside the script) as its level server and configuration base; one
# with "# network" gets it serving nothing. Either way the network probe reaches it. One with
# "# levels: DIR" gets the level packages in DIR (beside the script) as the installed ones. The
# server is the promotion store too; "# key: FILE" gives the package public key. One with
# "# file-size-limit: BLOCKS" plays under that `ulimit -f`.
set -euo pipefail
game=$1 level_server=$2 script=$3 storage=$4 cloud=$5 work=$6 fresh=$7
rm -rf "$work"
IFS='|' read -r -a fresh_dirs <<<"$fresh"
for dir in "${fresh_dirs[@]}"; do [ -n "$dir" ] && rm -rf "$dir"; done
mkdir -p "$work" "$storage" "$cloud"
args=(--headless --play "$script" --storage "$storage" --cloud "$cloud")
levels=$(sed -n 's/^# levels: \(.*\)$/\1/p' "$script" | head -n 1)
[ -n "$levels" ] && args+=(--levels "$(dirname "$script")/$levels")

served=$(sed -n 's/^# server: \(.*\)$/\1/p' "$script" | head -n 1)
if [ -n "$served" ] || grep -q '^# network$' "$script"; then
  mkdir -p "$work/served"
  [ -n "$served" ] && cp -r "$(dirname "$script")/$served/." "$work/served/"
  echo ok >"$work/served/probe"
  "$level_server" "$work/served" >"$work/server.url" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do [ -s "$work/server.url" ] && break; sleep 0.05; done
  url=$(head -n 1 "$work/server.url")
  [ -n "$url" ] || { echo "the level server did not start" >&2; exit 1; }
  # "# key: FILE" (beside the script): the public key downloads are verified with.
  key=$(sed -n 's/^# key: \(.*\)$/\1/p' "$script" | head -n 1)
  key_setting=""
  [ -n "$key" ] && key_setting=$(printf ', "packagePublicKey": "%s"' "$(tr -d '[:space:]' <"$(dirname "$script")/$key")")
  printf '{"configBase": "%s", "levelServer": "%s", "promotionStore": "%s", "probe": "%sprobe"%s}\n' \
    "$url" "$url" "$url" "$url" "$key_setting" >"$work/settings.json"
  args+=(--settings "$work/settings.json")
fi
limit=$(sed -n 's/^# file-size-limit: \([0-9]*\)$/\1/p' "$script" | head -n 1)
[ -n "$limit" ] && ulimit -f "$limit"
# Files the script writes (screenshots) land in its work folder.
cd "$work"
"$game" "${args[@]}"
