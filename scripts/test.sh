#!/usr/bin/env bash
# Installs dependencies, configures, builds, lints the QML and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset ci
cmake --build --preset ci
# Any qmllint warning in the application's QML module fails the run.
cmake --build --preset ci --target App_qmllint
ctest --preset ci
# Reported, not enforced, until the tree has been formatted once.
if ! scripts/check_format.sh > build/ci/format_report.txt; then
  echo "Formatting: $(wc -l < build/ci/format_report.txt) files differ from .clang-format (build/ci/format_report.txt)."
fi
