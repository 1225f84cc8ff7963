#!/usr/bin/env bash
# Kilat against the peer benchmark, interleaved in one sitting: per round one peer run and one
# Kilat run of "heavy", then of "light". Prints median (min-max) ms per frame and the ratio.
#
#   bash scripts/peer_compare.sh                       # 5 rounds
#   ROUNDS=3 PEER=/tmp/peer bash scripts/peer_compare.sh
#
# PEER is the peer benchmark, ../shared/peers/godot-heavy-run from the project's root by default
# (its run.sh writes its results there and installs godot3-server if missing; give PEER= a
# writable copy where that folder is read-only); KILAT is our built binary.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ROUNDS="${ROUNDS:-5}"
KILAT="${KILAT:-$ROOT/build/kilat}"
PEER="${PEER:-$ROOT/../shared/peers/godot-heavy-run}"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

[ -x "$KILAT" ] || { echo "no $KILAT: build first" >&2; exit 2; }
[ -f "$PEER/run.sh" ] || { echo "no peer at $PEER" >&2; exit 2; }

for round in $(seq 1 "$ROUNDS"); do
  for variant in heavy light; do
    # The peer's own runner, one run of one variant; its ms_per_frame line is the figure.
    RUNS=1 VARIANTS="$variant" bash "$PEER/run.sh" >"$OUT/peer.log" 2>&1 ||
      { cat "$OUT/peer.log" >&2; exit 1; }
    peer_ms="$(grep -h '^ms_per_frame=' "$PEER"/results/latest/* | tail -n1 | cut -d= -f2)"
    "$KILAT" --headless --scene "bench_$variant" --frames 4200 --stats "$OUT/stats.json" \
      >"$OUT/kilat.log" 2>&1 || { cat "$OUT/kilat.log" >&2; exit 1; }
    ours_ms="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["logic_ms"]["mean"])' \
      "$OUT/stats.json")"
    echo "$variant $peer_ms $ours_ms" >>"$OUT/rows"
    echo "round $round $variant: peer $peer_ms ms, kilat $ours_ms ms"
  done
done

python3 - "$OUT/rows" <<'PY'
import statistics, sys
rows = [l.split() for l in open(sys.argv[1])]
print("| variant | peer median (range) ms | kilat median (range) ms | ratio of medians |")
print("| --- | --- | --- | --- |")
for v in ("heavy", "light"):
    p = [float(r[1]) for r in rows if r[0] == v]
    k = [float(r[2]) for r in rows if r[0] == v]
    pm, km = statistics.median(p), statistics.median(k)
    print(f"| {v} | {pm:.3f} ({min(p):.3f}-{max(p):.3f}) | {km:.4f} ({min(k):.4f}-{max(k):.4f}) "
          f"| {pm / km:.1f}x |")
PY
