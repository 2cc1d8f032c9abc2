#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) and runs each for a while.
#   scripts/fuzz.sh [seconds per target] [target...]   default: 600 s, every target
# Each run starts from seeds the application's own encoders write into build/fuzz/seeds/; the grown
# corpus and any crash land in build/fuzz/runs/<target>/, never in the source tree. Two targets run
# at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz
bin=build/fuzz/tools/fuzz

seeds=build/fuzz/seeds
rm -rf "$seeds"
"$bin/fuzz_make_seeds" "$seeds"

seconds=${1:-600}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(kv_box channel_codec rich_text saved_quiz content api_reply stored_answers)

run() {
  local target=$1 out=build/fuzz/runs/$1
  rm -rf "$out" && mkdir -p "$out/corpus"
  cp "$seeds/$target"/* "$out/corpus/"
  local status=0
  "$bin/fuzz_$target" "$out/corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out/" -print_final_stats=1 > "$out/log.txt" 2>&1 || status=$?
  echo "$target: exit $status, $(grep -m1 'stat::average_exec_per_sec' "$out/log.txt"), corpus $(ls "$out/corpus" | wc -l) files"
  return $status
}

status=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pids=()
  for target in "${targets[@]:i:2}"; do
    run "$target" & pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
done
exit $status
