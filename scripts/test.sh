#!/usr/bin/env bash
# Installs dependencies, configures, builds, lints the QML and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset ci
cmake --build --preset ci
# Any qmllint warning in the application's QML modules fails the run (App_qmllint lints them all).
cmake --build --preset ci --target App_qmllint
ctest --preset ci
# The fuzz targets are built (not run), so one that stops compiling fails the run.
cmake --preset fuzz
cmake --build --preset fuzz
# A C++ file that differs from .clang-format fails the run; scripts/check_format.sh names it.
scripts/check_format.sh
