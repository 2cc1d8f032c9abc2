#!/usr/bin/env bash
# Runs a bench that takes --real-window in a real window: an X server of its own (Xvfb) with a window manager
# (openbox), the bench choosing the threaded render loop, software GL and the system's keychain, as the program
# runs on a machine without a GPU. Further arguments go to the bench.
#
#   tools/bench/support/in_real_window.sh <bench> [arguments]      (build with the ci preset first)
#
# Needs, besides scripts/setup.sh: Xvfb and openbox (apt-get install xvfb openbox).
set -euo pipefail
cd "$(dirname "$0")/../../.."
. tools/support/x_desktop.sh

bench=$1
shift
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done
[ -x "$bench" ] || { echo "build first: cmake --build --preset ci" >&2; exit 2; }

work=$(mktemp -d /tmp/bench-real-window-XXXXXX)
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
