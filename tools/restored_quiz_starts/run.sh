#!/usr/bin/env bash
# Starts the program many times the way that once crashed it in Qt Quick's render thread: over a data folder
# with a quiz left running (the quiz is restored and the pages under it are made asynchronously), on an X
# server with a window manager, the window moved and resized as soon as it is mapped, every core busy.
# Each start runs until a few seconds after its first frame and is then ended by SIGTERM; a start that ends
# by a signal of its own is counted as a crash, and with --gdb every start runs under gdb, which prints the
# crashing threads' stacks into the run's folder.
#
#   tools/restored_quiz_starts/run.sh [starts] [--gdb]      (default 150 starts; build with the ci preset first)
#
# TAVRIMO=<program> starts another build of the program (a copy kept from before a change, say);
# LOAD_WORKERS=<n> sets the busy workers (default: one per core).
#
# Needs, besides scripts/setup.sh: openbox, xdotool and stress-ng (apt-get install openbox xdotool stress-ng),
# and gdb for --gdb. Prints one line per start and the totals; the folder named at the end keeps the logs.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/support/x_desktop.sh

starts=150
use_gdb=0
for argument in "$@"; do
  case "$argument" in
    --gdb) use_gdb=1 ;;
    *) starts="$argument" ;;
  esac
done
build=build/ci
program="${TAVRIMO:-$build/src/runner/tavrimo}"
seed_maker="$build/tools/bench/startup/startup_saved_quiz_folder"
for tool in Xvfb openbox xdotool stress-ng; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done
[ -x "$program" ] && [ -x "$seed_maker" ] || { echo "build first: cmake --build --preset ci" >&2; exit 2; }

work=$(mktemp -d /tmp/restored-quiz-starts-XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

# A user's folders with the large course installed and a block's training left running.
"$seed_maker" "$work/seed/data/Tavrimo/Tavrimo" >/dev/null

start_x_desktop "$work"
stress-ng --cpu "${LOAD_WORKERS:-$(nproc)}" --quiet &
pids+=($!)

crashes=0
for ((run = 1; run <= starts; run++)); do
  folder="$work/run-$run"
  cp -r "$work/seed" "$folder"
  command=("$program")
  if ((use_gdb)); then
    command=(gdb -q -batch -ex "handle SIGTERM nostop noprint pass" -ex run -ex "thread apply all bt 25"
      --args "$program")
  fi
  HOME="$folder" XDG_DATA_HOME="$folder/data" XDG_CACHE_HOME="$folder/cache" XDG_CONFIG_HOME="$folder/config" \
    QT_QPA_PLATFORM=xcb TAVRIMO_EXIT_AT_FRAME=none "${command[@]}" >"$folder/out.log" 2>"$folder/err.log" &
  app=$!
  # The window is moved and resized the moment it is mapped, as a tiling desktop or a person would.
  if window=$(timeout 60 xdotool search --sync --onlyvisible --class Tavrimo 2>/dev/null | head -n 1); then
    xdotool windowmove "$window" $((RANDOM % 300)) $((RANDOM % 150)) windowsize "$window" \
      $((900 + RANDOM % 500)) $((650 + RANDOM % 300)) 2>/dev/null || true
  fi
  # The pages under the restored quiz are made in the seconds after the first frame.
  for ((waited = 0; waited < 80; waited++)); do
    grep -q "frame root" "$folder/out.log" 2>/dev/null && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.25
  done
  sleep 3
  if ((use_gdb)); then
    pkill -TERM -P "$app" 2>/dev/null || true
  else
    kill -TERM "$app" 2>/dev/null || true
  fi
  status=0
  wait "$app" || status=$?
  if ((status > 128)) || grep -Eq "received signal SIG(SEGV|ABRT|BUS|ILL|FPE)" "$folder/out.log"; then
    crashes=$((crashes + 1))
    echo "start $run: crash (status $status), see $folder"
  else
    echo "start $run: ended with status $status"
    rm -rf "$folder"
  fi
done
echo "starts: $starts, crashes: $crashes (load: $(cut -d' ' -f1-3 /proc/loadavg)); logs in $work"
