#!/usr/bin/env bash
# The soak: a sanitizer build plays "game_level" and "test_controllers" headless over many
# seeds, with random input files and with the autoplay player, and fails on any crash,
# sanitizer report, leak, hang (a time limit per run) or peak RSS over the limit. The player
# plays on a copy of scripts/soak.prefs, the store of a player who has bought the upgrades, so
# that it goes deep: bosses, the blasting sword, the jutsu.
#
#   scripts/soak.sh BINARY SEEDS FRAMES
#   SOAK_TIME_LIMIT (seconds per run, default 120 + FRAMES / 40), SOAK_MAX_RSS_MB (2048),
#   SOAK_KEEP (a folder to keep the logs and input files of failed runs in)
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 BINARY SEEDS FRAMES" >&2
  exit 2
fi
bin=$1 seeds=$2 frames=$3
limit=${SOAK_TIME_LIMIT:-$((120 + frames / 40))}
max_rss_mb=${SOAK_MAX_RSS_MB:-2048}
work=$(mktemp -d "${TMPDIR:-/tmp}/kilat-soak-XXXXXX")
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
unset KILAT_PREFS  # each run gets a scratch store of its own

# Random play: presses, holds and releases of every key the game knows, and taps anywhere.
random_input() {
  awk -v seed="$1" -v frames="$2" 'BEGIN {
    srand(seed)
    n = split("Space LeftControl Period Slash Escape Left Right Up Down A D W S Return", key, " ")
    for (f = 1; f <= frames; f++) {
      r = rand()
      if (r < 0.05) printf "%d press %s\n", f, key[1 + int(rand() * n)]
      else if (r < 0.06) printf "%d key down %s\n", f, key[1 + int(rand() * n)]
      else if (r < 0.07) printf "%d key up %s\n", f, key[1 + int(rand() * n)]
      else if (r < 0.08) printf "%d tap %.3f %.3f\n", f, rand(), rand()
      else if (r < 0.085) printf "%d pointer down %d %.3f %.3f\n", f, 1 + int(rand() * 3), rand(), rand()
      else if (r < 0.09) printf "%d pointer up %d %.3f %.3f\n", f, 1 + int(rand() * 3), rand(), rand()
    }
  }'
}

failures=0
runs=0
peak_kb=0
printf '%-16s %-8s %5s %7s  %-8s %9s  %s\n' scene mode seed frames result "peak RSS" notes
for seed in $(seq 1 "$seeds"); do
  for run in game_level:random test_controllers:random game_level:autoplay; do
    scene=${run%%:*} mode=${run##*:}
    log=$work/$scene-$mode-$seed.log
    args=(--headless --scene "$scene" --frames "$frames" --seed "$seed")
    if [ "$mode" = random ]; then
      random_input "$seed" "$frames" > "$work/$scene-$seed.input"
      args+=(--input "$work/$scene-$seed.input")
    else
      cp "$(dirname "$0")/soak.prefs" "$work/store-$seed.dat"
      args+=(--autoplay --prefs "$work/store-$seed.dat" --dump "$work/dump.json")
    fi
    timeout --kill-after=10 "$limit" /usr/bin/time -f '%M' -o "$work/rss" \
      "$bin" "${args[@]}" > "$log" 2>&1
    rc=$?
    kb=$(tail -n 1 "$work/rss" 2>/dev/null | grep -E '^[0-9]+$' || echo 0)
    peak_kb=$((kb > peak_kb ? kb : peak_kb))
    result=ok
    if [ $rc -eq 124 ] || [ $rc -eq 137 ]; then
      result="hang (over ${limit} s)"
    elif grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer' "$log"; then
      result="sanitizer"
    elif [ $rc -ne 0 ]; then
      result="crash (exit $rc)"
    elif [ $((kb / 1024)) -gt "$max_rss_mb" ]; then
      result="rss over ${max_rss_mb} MiB"
    fi
    notes=""
    if [ "$mode" = autoplay ]; then
      ended=$(grep -cE '^autoplay: run [0-9]+ over' "$log")
      bosses=$(grep -c '^autoplay: boss beaten' "$log")
      metres=$(grep -oE '"jarak": [0-9]+' "$work/dump.json" 2>/dev/null | head -n 1 | grep -oE '[0-9]+$')
      notes="$ended run(s) ended, $bosses boss(es) beaten, the last run at ${metres:-?} m"
      best=$(grep -oE '^autoplay: run [0-9]+ over at [0-9]+' "$log" | grep -oE '[0-9]+$' | sort -n | tail -n 1)
      [ -z "$best" ] || notes="$notes, the best ended at $best m"
    fi
    runs=$((runs + 1))
    printf '%-16s %-8s %5s %7s  %-8s %6s MiB  %s\n' "$scene" "$mode" "$seed" "$frames" "$result" \
      $((kb / 1024)) "$notes"
    if [ "$result" != ok ]; then
      failures=$((failures + 1))
      grep -E -A12 'ERROR: |runtime error:' "$log" | head -n 30
      tail -n 5 "$log"
      if [ -n "${SOAK_KEEP:-}" ]; then
        mkdir -p "$SOAK_KEEP" && cp "$log" "$work"/*.input "$SOAK_KEEP"/ 2>/dev/null
      fi
    fi
  done
done
echo "soak: $runs runs of $frames frames over $seeds seed(s), $failures failed, peak RSS $((peak_kb / 1024)) MiB"
[ $failures -eq 0 ]
