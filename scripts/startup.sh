#!/usr/bin/env bash
# Start to first frame of headless runs, as the game reports it (--stats' "first_frame_ms"),
# over several rounds; with KILAT_BASE, another build's figures taken in the same rounds, one
# run of each in turn, so that both meet the same load on a busy machine.
#
#   bash scripts/startup.sh                                # game_level and main_menu, 10 rounds
#   ROUNDS=20 bash scripts/startup.sh shop_menu
#   KILAT_BASE=/tmp/old/kilat bash scripts/startup.sh
#   INSTRUCTIONS=1 bash scripts/startup.sh                 # also the main thread's instructions
#
# The instructions (valgrind's callgrind, exact from run to run) count the main thread of a
# one-frame run from the program's start to its exit; sounds rendered by helper threads meanwhile
# are not in them.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KILAT="${KILAT:-$ROOT/build/kilat}"
ROUNDS="${ROUNDS:-10}"
[ -x "$KILAT" ] || { echo "no $KILAT: build first" >&2; exit 2; }
builds=("$KILAT")
[ -n "${KILAT_BASE:-}" ] && builds+=("$KILAT_BASE")
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(game_level main_menu)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

first_frame_ms() {
  "$1" --headless --scene "$2" --frames 1 --stats "$work/stats.json" >/dev/null 2>&1
  python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["first_frame_ms"])' \
    "$work/stats.json"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for scene in "${scenes[@]}"; do
  for ((round = 0; round < ROUNDS; ++round)); do
    for b in "${!builds[@]}"; do first_frame_ms "${builds[$b]}" "$scene" >>"$work/$scene.$b"; done
  done
  for b in "${!builds[@]}"; do
    sort -g "$work/$scene.$b" | awk -v name="${builds[$b]}" -v scene="$scene" '
      { v[NR] = $1 }
      END { printf "%s %s: first frame %.1f ms median, %.1f to %.1f ms over %d runs\n",
                   scene, name, v[int((NR + 1) / 2)], v[1], v[NR], NR }'
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

if [ -n "${INSTRUCTIONS:-}" ]; then
  command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 2; }
  for scene in "${scenes[@]}"; do
    for b in "${builds[@]}"; do
      rm -f "$work"/cg.*
      valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$work/cg.out" \
        "$b" --headless --scene "$scene" --frames 1 >/dev/null 2>&1
      total="$(callgrind_annotate "$work/cg.out-01" 2>/dev/null |
        awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}' | head -n1)"
      echo "$scene $b: $total instructions on the main thread"
    done
  done
fi
