#!/usr/bin/env bash
# Builds the application and runs it against the local fake server.
# With --new-user the application starts on a throw-away data folder, as for a new user: the
# catalogue, a course's download, its home page and quizzes, all against the fake server.
set -euo pipefail
cd "$(dirname "$0")/.."
new_user=false
if [[ "${1:-}" == "--new-user" ]]; then
  new_user=true
  shift
fi
scripts/setup.sh
cmake --preset dev
# Only the program and the fake server: the tests are built by scripts/test.sh.
cmake --build --preset dev --target Tavrimo tavrimo-fake-server

log=build/dev/fake_server.log
build/dev/tools/fake_server/tavrimo-fake-server --port 47801 > "$log" 2>&1 &
server_pid=$!
fresh=""
trap 'kill "$server_pid" 2>/dev/null || true; [[ -z "$fresh" ]] || rm -rf "$fresh"' EXIT
# The server's certificate authority exists once it listens; the application trusts it.
for _ in $(seq 1 100); do
  grep -q "^Listening on" "$log" && break
  kill -0 "$server_pid" 2>/dev/null || { cat "$log"; exit 1; }
  sleep 0.2
done
if $new_user; then
  fresh=$(mktemp -d)
  export XDG_DATA_HOME="$fresh/data" XDG_CACHE_HOME="$fresh/cache" XDG_CONFIG_HOME="$fresh/config"
fi
# The web engine refuses to run as root with its sandbox on; this demo only ever shows our fake server's pages.
[[ $(id -u) -ne 0 ]] || export QTWEBENGINE_DISABLE_SANDBOX=1
build/dev/src/runner/tavrimo "$@"
