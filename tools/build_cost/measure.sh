#!/usr/bin/env bash
# Clean build of the ci preset without ccache in build/cost; prints the CPU time per target and in all.
# Usage: tools/build_cost/measure.sh [parallel jobs]
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="${1:-$(nproc)}"
here="$PWD/tools/build_cost"
rm -rf build/cost
export TAVRIMO_BUILD_COST_LOG="$PWD/build/cost-steps.tsv"
rm -f "$TAVRIMO_BUILD_COST_LOG"
cmake --preset ci -B build/cost \
  -DCMAKE_C_COMPILER_LAUNCHER="$here/cpu_launcher.py" \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$here/cpu_launcher.py" \
  -DCMAKE_CXX_LINKER_LAUNCHER="$here/cpu_launcher.py" > /dev/null
/usr/bin/time -f "whole build: %U s user, %S s system, %e s wall" \
  cmake --build build/cost --parallel "$jobs"
python3 "$here/summarise.py" "$TAVRIMO_BUILD_COST_LOG"
