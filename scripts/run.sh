#!/usr/bin/env bash
# Builds the application and runs it against the local fake server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev
cmake --build --preset dev
build/dev/src/runner/Tavrimo "$@"
