#!/usr/bin/env bash
# Runs the taps bench through a real window (tools/bench/support/in_real_window.sh). Arguments go to the bench (a
# repetition count); TAPS_ONLY picks steps as for the bench itself.
#
#   tools/bench/taps/real_window.sh [repetitions]      (build with the ci preset first)
set -euo pipefail
cd "$(dirname "$0")/../../.."
exec tools/bench/support/in_real_window.sh build/ci/tools/bench/taps/taps_bench "$@"
