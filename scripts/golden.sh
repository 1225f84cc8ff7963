#!/usr/bin/env bash
# The golden replay: a fixed seed and input file must give one exact scene dump, whose SHA-256
# is kept in tests/golden/replay.sha256. It catches any change of the game's determinism; ctest
# runs it on both builds. Beside the hash, tests/golden/replay.trace keeps the same run's trace
# (a line a second: the hero, the counters, the pause and the store's changes), so that a
# difference is shown at the first frame where it appears. When the game changes on purpose,
# regenerate both with `make golden-update` and give the reason in the commit.
#
#   scripts/golden.sh BINARY                      compare (exit 1 on a difference)
#   scripts/golden.sh BINARY --update             write the hash and the trace anew
#   scripts/golden.sh --compare EXPECTED ACTUAL   the first difference of two traces (exit 1)
set -euo pipefail

usage() {
  echo "usage: $0 BINARY [--update] | $0 --compare EXPECTED_TRACE ACTUAL_TRACE" >&2
  exit 2
}

# Prints where the trace ACTUAL first differs from EXPECTED: the line's frame, both lines and
# each value that differs (as object.field: expected -> actual). Exit 0 when they are the same.
compare_traces() {
  awk -v expected_name="$1" -v actual_name="$2" '
    # The words of a line; a quoted text (name="a b") is one word, spaces and all.
    function words(line, out,    n, w) {
      n = 0
      while (1) {
        sub(/^ +/, "", line)
        if (line == "") break
        if (!match(line, /^[^ "]*"([^"\\]|\\.)*"/)) match(line, /^[^ ]+/)
        out[++n] = substr(line, 1, RLENGTH)
        line = substr(line, RLENGTH + 1)
      }
      return n
    }
    # The values of a line by object.field, in the order they come: "|" starts an object, whose
    # first word is its name; a word without "=" is the object'\''s own value ("frame 60",
    # "boss none"); a name that comes twice gets "#2".
    function values(line, value, order,    w, n, i, group, fresh, key, eq, count, seen) {
      n = words(line, w)
      fresh = 1
      count = 0
      for (i = 1; i <= n; i++) {
        if (w[i] == "|") { fresh = 1; continue }
        if (fresh) { group = w[i]; fresh = 0; continue }
        eq = index(w[i], "=")
        key = eq == 0 ? group : group "." substr(w[i], 1, eq - 1)
        if (key in value) key = key "#" (++seen[key] + 1)
        value[key] = eq == 0 ? w[i] : substr(w[i], eq + 1)
        order[++count] = key
      }
      return count
    }
    function frame_of(line) {
      return match(line, /^frame [0-9]+/) ? substr(line, 1, RLENGTH) : ""
    }
    FNR == NR { expected[++ne] = $0; next }
    { actual[++na] = $0 }
    END {
      n = ne > na ? ne : na
      for (i = 1; i <= n; i++) if (!(i in expected) || !(i in actual) || expected[i] != actual[i]) break
      if (i > n) exit 0
      if (!(i in actual)) {
        printf "golden: the trace ends early: after line %d; %s expects (line %d) %s\n", na,
          expected_name, i, expected[i]
        exit 1
      }
      if (!(i in expected)) {
        printf "golden: the trace goes on past the end of %s (%d lines), with: %s\n",
          expected_name, ne, actual[i]
        exit 1
      }
      where = frame_of(expected[i])
      if (where == "") where = frame_of(actual[i])
      if (where == "") where = "its header"
      printf "golden: the trace first differs at %s (line %d of %s)\n", where, i, expected_name
      printf "  expected: %s\n  actual:   %s\n", expected[i], actual[i]
      ce = values(expected[i], ev, eo)
      ca = values(actual[i], av, ao)
      for (k = 1; k <= ce; k++) {
        key = eo[k]
        if (!(key in av)) printf "  %s: %s -> (not there)\n", key, ev[key]
        else if (av[key] != ev[key]) printf "  %s: %s -> %s\n", key, ev[key], av[key]
      }
      for (k = 1; k <= ca; k++) if (!(ao[k] in ev)) printf "  %s: (not there) -> %s\n", ao[k], av[ao[k]]
      exit 1
    }
  ' "$1" "$2"
}

if [ "${1:-}" = --compare ]; then
  [ $# -eq 3 ] || usage
  compare_traces "$2" "$3"
  exit $?
fi
if [ $# -lt 1 ] || [ $# -gt 2 ] || { [ $# -eq 2 ] && [ "$2" != --update ]; }; then
  usage
fi
bin=$1
here=$(cd "$(dirname "$0")/.." && pwd)
expected_file=$here/tests/golden/replay.sha256
expected_trace=$here/tests/golden/replay.trace
dump=$(dirname "$bin")/golden-replay.json
trace=$(dirname "$bin")/golden-replay.trace
log=$(dirname "$bin")/golden-replay.log

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
unset KILAT_PREFS  # the run's own scratch store: nothing of the player's save
if ! "$bin" --headless --scene game_level --seed 20261224 --frames 3600 \
  --input "$here/tests/golden/replay.input" --dump "$dump" --trace "$trace" \
  --trace-object hero --trace-object txtDistance --trace-object txtSoul \
  --trace-object Canvas_pause > "$log" 2>&1; then
  echo "golden: the replay failed; its output:" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
actual=$(sha256sum "$dump" | cut -d ' ' -f 1)

if [ "${2:-}" = --update ]; then
  echo "$actual" > "$expected_file"
  cp "$trace" "$expected_trace"
  echo "golden: $expected_file now holds $actual, and $expected_trace the run's trace"
  exit 0
fi
expected=$(cat "$expected_file")
if [ ! -f "$expected_trace" ]; then
  echo "golden: $expected_trace is missing; run make golden-update" >&2
  exit 1
fi
trace_same=1
difference=$(compare_traces "$expected_trace" "$trace") || trace_same=0
if [ "$actual" != "$expected" ]; then
  echo "golden: the replay's dump changed: $actual, expected $expected" >&2
  if [ $trace_same = 1 ]; then
    echo "golden: every line of the trace is as expected: what changed is in none of the" \
      "objects it follows" >&2
  else
    echo "$difference" >&2
  fi
  echo "golden: the dump is $dump and the trace $trace; if the change is meant, run" \
    "make golden-update" >&2
  exit 1
fi
if [ $trace_same = 0 ]; then
  echo "golden: the dump is as expected, but the trace is not:" >&2
  echo "$difference" >&2
  echo "golden: the trace is $trace; if its form changed on purpose, run make golden-update" >&2
  exit 1
fi
echo "golden: the replay gives $actual as expected, and its trace"
