#!/usr/bin/env bash
# Instructions per frame of a headless run, counted by valgrind's callgrind: exact from run to
# run, so two builds can be compared on a busy machine where timings wander.
#
#   bash scripts/frame_instructions.sh                          # bench_light and bench_heavy
#   FRAMES=600 bash scripts/frame_instructions.sh --scene game_level
#   KILAT=/tmp/old/kilat bash scripts/frame_instructions.sh --scene bench_heavy
#
# Counts everything the application's frame does (input, the world's phases, drawing when
# --draw is given, the end-of-frame destruction), from the first frame on; start-up is left out,
# and so is the making of a sound that a frame plays before a helper thread has made it.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KILAT="${KILAT:-$ROOT/build/kilat}"
FRAMES="${FRAMES:-1200}"
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 2; }
[ -x "$KILAT" ] || { echo "no $KILAT: build first" >&2; exit 2; }

count() {
  local out
  out="$(mktemp)"
  valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
    --toggle-collect='kilat::(anonymous namespace)::Run::frame(float)*' \
    "$KILAT" --headless --frames "$FRAMES" "$@" >/dev/null 2>&1
  local report total making
  report="$(callgrind_annotate --inclusive=yes "$out" 2>/dev/null)"
  total="$(awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}' <<<"$report" | head -n1)"
  # A sound still unmade when it is first played is made inside that frame; under valgrind the
  # helper threads crawl, so this happens far more often than in a real run: left out, and said.
  local made='$3 != "=>" && /audio_clip\.cpp:kilat::AudioClip::made\(\) const::\{lambda\(\)#1\}::operator\(\)\(\) const( \[|$)/'
  making="$(awk "$made"' {gsub(",", "", $1); sum += $1} END {print sum + 0}' <<<"$report")"
  rm -f "$out"
  echo "$* : $(((total - making) / FRAMES)) instructions per frame over $FRAMES frames" \
    "(sounds made on first play left out: $((making / FRAMES)) a frame)"
}

if [ $# -gt 0 ]; then
  count "$@"
else
  count --scene bench_light &
  count --scene bench_heavy &
  wait
fi
