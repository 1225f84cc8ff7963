#!/usr/bin/env bash
# The golden replay: a fixed seed and input file must give one exact scene dump, whose SHA-256
# is kept in tests/golden/replay.sha256. It catches any change of the game's determinism; ctest
# runs it on both builds. When the game changes on purpose, regenerate the hash with
# `make golden-update` and give the reason in the commit.
#
#   scripts/golden.sh BINARY            compare (exit 1 on a difference)
#   scripts/golden.sh BINARY --update   write the hash anew
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ] || { [ $# -eq 2 ] && [ "$2" != --update ]; }; then
  echo "usage: $0 BINARY [--update]" >&2
  exit 2
fi
bin=$1
here=$(cd "$(dirname "$0")/.." && pwd)
expected_file=$here/tests/golden/replay.sha256
dump=$(dirname "$bin")/golden-replay.json
log=$(dirname "$bin")/golden-replay.log

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
unset KILAT_PREFS  # the run's own scratch store: nothing of the player's save
if ! "$bin" --headless --scene game_level --seed 20261224 --frames 3600 \
  --input "$here/tests/golden/replay.input" --dump "$dump" > "$log" 2>&1; then
  echo "golden: the replay failed; its output:" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
actual=$(sha256sum "$dump" | cut -d ' ' -f 1)

if [ "${2:-}" = --update ]; then
  echo "$actual" > "$expected_file"
  echo "golden: $expected_file now holds $actual"
  exit 0
fi
expected=$(cat "$expected_file")
if [ "$actual" != "$expected" ]; then
  echo "golden: the replay's dump changed: $actual, expected $expected" >&2
  echo "golden: the dump is $dump; if the change is meant, run make golden-update" >&2
  exit 1
fi
echo "golden: the replay gives $actual as expected"
