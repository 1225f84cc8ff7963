#!/usr/bin/env bash
# The memory part of the soak: the release build's --autoplay player plays a long sitting and a
# sixth of it, on the same seed and store, and the long one's peak RSS must stay within
# SOAK_FLAT_MAX_GROWTH_MB of the short one's. The two runs are the same game for the short
# one's length, so anything kept per frame (timings, events, log lines) shows as the
# difference: 16 bytes a frame would come to 16 MB over the extra million frames. The peaks
# of runs long enough to meet a boss differ by up to about 4 MB with what is on screen at the
# peak, hence the margin.
#
#   scripts/soak_memory.sh BINARY
#   SOAK_FLAT_FRAMES (frames of the long run, default 1200000), SOAK_FLAT_MAX_GROWTH_MB (6)
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 BINARY" >&2
  exit 2
fi
bin=$1
long=${SOAK_FLAT_FRAMES:-1200000}
short=$((long / 6))
max_growth_mb=${SOAK_FLAT_MAX_GROWTH_MB:-6}
work=$(mktemp -d "${TMPDIR:-/tmp}/kilat-soak-memory-XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
unset KILAT_PREFS

peak_kb() {
  cp "$(dirname "$0")/soak.prefs" "$work/store.dat"
  if ! /usr/bin/time -f '%M' -o "$work/rss" "$bin" --headless --autoplay --seed 1 --frames "$1" \
    --prefs "$work/store.dat" --stats "$work/stats.json" > "$work/log" 2>&1; then
    echo "soak memory: the run of $1 frames failed:" >&2
    tail -n 5 "$work/log" >&2
    return 1
  fi
  tail -n 1 "$work/rss"
}

short_kb=$(peak_kb "$short") || exit 1
long_kb=$(peak_kb "$long") || exit 1
growth_kb=$((long_kb - short_kb))
echo "soak memory: peak RSS $((short_kb / 1024)) MiB after $short frames," \
  "$((long_kb / 1024)) MiB after $long frames (growth ${growth_kb} KiB, at most ${max_growth_mb} MiB)"
[ "$growth_kb" -le $((max_growth_mb * 1024)) ]
