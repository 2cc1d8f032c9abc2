#!/usr/bin/env bash
# Runs the taps bench through a real window: an X server of its own (Xvfb) with a window manager (openbox),
# the threaded render loop, software GL and the system's keychain, as the program runs on a machine without
# a GPU. Arguments go to the bench (a repetition count); TAPS_ONLY picks steps as for the bench itself.
#
#   tools/bench/taps/real_window.sh [repetitions]      (build with the ci preset first)
#
# Needs, besides scripts/setup.sh: Xvfb and openbox (apt-get install xvfb openbox).
set -euo pipefail
cd "$(dirname "$0")/../../.."
. tools/support/x_desktop.sh

bench=build/ci/tools/bench/taps/taps_bench
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done
[ -x "$bench" ] || { echo "build first: cmake --build --preset ci" >&2; exit 2; }

work=$(mktemp -d /tmp/taps-real-window-XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_x_desktop "$work"

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
"$bench" --real-window "$@"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
