#!/usr/bin/env bash
# Installs a build into a temporary prefix, checks what the prefix holds, and starts the installed program
# offscreen against the fake server: it reaches its first screen and quits cleanly on SIGTERM.
#   installed_program_test.sh <build folder> <fake server program> <port the build's hosts name>
set -uo pipefail
build=$1
fake_server=$2
port=$3

work=$(mktemp -d)
server_pid=""
program_pid=""
cleanup() {
  [[ -z "$program_pid" ]] || kill -KILL "$program_pid" 2>/dev/null
  [[ -z "$server_pid" ]] || kill "$server_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Waits up to $2 seconds for the extended pattern $1 in the file $3.
wait_for_line() {
  for _ in $(seq 1 $(($2 * 5))); do
    grep -Eq "$1" "$3" && return 0
    sleep 0.2
  done
  return 1
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "the install failed: $(cat "$work/install.log")"

# The program, its library, the desktop entry, the icon and the metadata; nothing of the tests or the fake server.
held=$(cd "$prefix" && find . -type f -o -type l | sed 's#^\./##' | sed -E 's#^lib[^/]*/#LIBDIR/#' | sort)
wanted=$(printf '%s\n' bin/tavrimo LIBDIR/tavrimo/libApp.so share/applications/ru.tavrimo.Tavrimo.desktop \
  share/icons/hicolor/scalable/apps/ru.tavrimo.Tavrimo.svg share/metainfo/ru.tavrimo.Tavrimo.metainfo.xml | sort)
[[ "$held" == "$wanted" ]] || fail "the prefix holds:
$held
instead of:
$wanted"
# The installed program loads the installed library, whatever the prefix, never the build folder's.
# Read whole first: `grep -q` stops reading at its match, and the writer's broken pipe would fail the pipeline.
dynamic=$(readelf -d "$prefix/bin/tavrimo")
grep -q "$build" <<<"$dynamic" && fail "the installed program names the build folder"
libraries=$(ldd "$prefix/bin/tavrimo")
grep -q "libApp.so => $prefix/" <<<"$libraries" || fail "libApp.so is not found in the prefix: $libraries"

"$fake_server" --port "$port" >"$work/server.log" 2>&1 &
server_pid=$!
wait_for_line "^Listening on" 30 "$work/server.log" || fail "the fake server did not start: $(cat "$work/server.log")"

home="$work/home"
mkdir -p "$home"
env -u LD_LIBRARY_PATH HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
  XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen TAVRIMO_EXIT_AT_FRAME=none \
  "$prefix/bin/tavrimo" >"$work/program.log" 2>&1 &
program_pid=$!
if ! wait_for_line "^frame root " 120 "$work/program.log"; then
  fail "the installed program did not reach its first screen: $(cat "$work/program.log")"
fi

# A quit this soon after the start waits for the worker still reading the system's root certificates. Under the
# sanitizers' full unwind of every allocation (fast_unwind_on_malloc=0, which the leak suppressions need) that
# parse takes half a minute on an idle machine; with fast unwinds the same quit takes a second.
quit_budget=20
[[ "${ASAN_OPTIONS:-}" == *fast_unwind_on_malloc=0* ]] && quit_budget=150
kill -TERM "$program_pid"
for _ in $(seq 1 $((quit_budget * 5))); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not quit within $quit_budget s of SIGTERM"
wait "$program_pid"
status=$?
program_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status on SIGTERM: $(cat "$work/program.log")"
# A clean quit keeps the window's frame for the next start.
grep -q "^frame=" "$home/config/Tavrimo/Tavrimo.conf" 2>/dev/null || fail "the window's frame was not saved"
echo "installed into $prefix, reached the first screen and quit on SIGTERM"
