#!/usr/bin/env bash
# Builds the application and runs it against the local fake server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev
# Only the program and the fake server: the tests are built by scripts/test.sh.
cmake --build --preset dev --target Tavrimo tavrimo-fake-server

log=build/dev/fake_server.log
build/dev/tools/fake_server/tavrimo-fake-server --port 47801 > "$log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true' EXIT
# The server's certificate authority exists once it listens; the application trusts it.
for _ in $(seq 1 100); do
  grep -q "^Listening on" "$log" && break
  kill -0 "$server_pid" 2>/dev/null || { cat "$log"; exit 1; }
  sleep 0.2
done
build/dev/src/runner/Tavrimo "$@"
