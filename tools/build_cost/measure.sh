#!/usr/bin/env bash
# Clean build of the ci preset without ccache in build/cost; prints the CPU time per target and in all.
# Usage: tools/build_cost/measure.sh [parallel jobs] [more arguments for the build tool, e.g. -k 0]
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="${1:-$(nproc)}"
shift || true
here="$PWD/tools/build_cost"
# The interpreter itself, not a version manager's shim script: a shim would add processes to every step.
python="$(python3 -c 'import sys; print(sys.executable)')"
launcher="$python;$here/cpu_launcher.py"
rm -rf build/cost
export TAVRIMO_BUILD_COST_LOG="$PWD/build/cost-steps.tsv"
rm -f "$TAVRIMO_BUILD_COST_LOG"
cmake --preset ci -B build/cost \
  -DCMAKE_C_COMPILER_LAUNCHER="$launcher" \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" \
  -DCMAKE_CXX_LINKER_LAUNCHER="$launcher" > /dev/null
/usr/bin/time -f "whole build: %U s user, %S s system, %e s wall" \
  cmake --build build/cost --parallel "$jobs" ${1:+-- "$@"}
"$python" "$here/summarise.py" "$TAVRIMO_BUILD_COST_LOG"
