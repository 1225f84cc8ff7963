#!/usr/bin/env bash
# Kilat against the Godot peer benchmark on the same workload, interleaved in one sitting: each
# round runs the peer and Kilat on "heavy", then on "light" (the order of the two engines swaps
# every round). Both figures are wall time per frame over frames 601 to 4200, each engine
# timing itself from the same point of the frame. Prints every run, the machine's load before
# and after, median (min-max) per engine and variant, the ratio of the medians and the range of
# the rounds' own ratios, and checks that both ran the same workload (waiting routines, souls'
# contacts).
#
#   bash scripts/peer_compare.sh             # 5 rounds
#   ROUNDS=12 bash scripts/peer_compare.sh
#
# PEER is the peer's folder (default ../shared/peers/godot-heavy-run from the project's root);
# it is copied to a scratch folder, since its runner writes beside itself. Its run.sh installs
# Debian's godot3-server when missing. KILAT is our built binary.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ROUNDS="${ROUNDS:-5}"
KILAT="${KILAT:-$ROOT/build/kilat}"
PEER="${PEER:-$ROOT/../shared/peers/godot-heavy-run}"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

[ -x "$KILAT" ] || { echo "no $KILAT: build first" >&2; exit 2; }
[ -f "$PEER/run.sh" ] || { echo "no peer at $PEER" >&2; exit 2; }
mkdir "$OUT/peer"
cp -r "$PEER"/. "$OUT/peer/"
rm -rf "$OUT/peer/results" "$OUT/peer/.run"

peer_run() {  # variant -> "ms pending_timers soul_contacts"
  RUNS=1 VARIANTS="$1" bash "$OUT/peer/run.sh" >"$OUT/peer.out" 2>&1 ||
    { cat "$OUT/peer.out" >&2; exit 1; }
  local log="$OUT/peer/results/latest/$1-1.log"
  echo "$(sed -n 's/^ms_per_frame=//p' "$log")" \
    "$(grep -o 'pending_timers=[0-9]*' "$log" | cut -d= -f2)" \
    "$(grep -o 'soul_contacts=[0-9]*' "$log" | cut -d= -f2)"
}

kilat_run() {  # variant -> "ms routines_waiting soul_contacts"
  rm -f "$OUT"/kilat.log*  # the log is appended to
  "$KILAT" --headless --scene "bench_$1" --frames 4200 --log "$OUT/kilat.log" \
    >"$OUT/kilat.out" 2>&1 || { cat "$OUT/kilat.out" >&2; exit 1; }
  local line
  line="$(grep -m1 "bench_$1 per frame:" "$OUT/kilat.log")"
  echo "$(grep -o 'ms_per_frame=[0-9.]*' <<<"$line" | cut -d= -f2)" \
    "$(grep -o 'routines_waiting=[0-9]*' <<<"$line" | cut -d= -f2)" \
    "$(grep -o 'soul_contacts=[0-9]*' <<<"$line" | cut -d= -f2)"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) (nproc $(nproc))"
for round in $(seq 1 "$ROUNDS"); do
  for variant in heavy light; do
    if [ $((round % 2)) = 1 ]; then
      peer="$(peer_run "$variant")"
      ours="$(kilat_run "$variant")"
    else
      ours="$(kilat_run "$variant")"
      peer="$(peer_run "$variant")"
    fi
    echo "$round $variant $peer $ours" >>"$OUT/rows"
    read -r p_ms p_wait p_souls <<<"$peer"
    read -r k_ms k_wait k_souls <<<"$ours"
    echo "round $round $variant: peer $p_ms ms, kilat $k_ms ms;" \
      "waiting $p_wait / $k_wait, soul contacts $p_souls / $k_souls"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$OUT/rows" <<'PY'
import statistics, sys
rows = [l.split() for l in open(sys.argv[1])]
bad = [r for r in rows if r[3] != r[6] or r[4] != r[7]]
print("| variant | peer median (range) ms | kilat median (range) ms | ratio of medians | rounds' ratios |")
print("| --- | --- | --- | --- | --- |")
for v in ("heavy", "light"):
    p = [float(r[2]) for r in rows if r[1] == v]
    k = [float(r[5]) for r in rows if r[1] == v]
    ratios = [a / b for a, b in zip(p, k)]
    pm, km = statistics.median(p), statistics.median(k)
    print(f"| {v} | {pm:.3f} ({min(p):.3f}-{max(p):.3f}) | {km:.4f} ({min(k):.4f}-{max(k):.4f}) "
          f"| {pm / km:.1f}x | {min(ratios):.1f}-{max(ratios):.1f}x |")
if bad:
    print("workloads differ (waiting routines or souls' contacts):", bad)
    sys.exit(1)
PY
