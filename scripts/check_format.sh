#!/usr/bin/env bash
# Lists the C++ files that differ from .clang-format; fails when any does.
set -euo pipefail
cd "$(dirname "$0")/.."
report="$(find src tests tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 \
  | xargs -0 -P "$(nproc)" -n 40 clang-format --style=file --dry-run --Werror 2>&1 >/dev/null || true)"
files="$(grep -o '^[^:]*\.\(cpp\|h\):[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u || true)"
if [[ -n "$report" && -z "$files" ]]; then
  echo "$report"
  exit 1
fi
if [[ -n "$files" ]]; then
  sed 's/^/not formatted: /' <<<"$files"
  exit 1
fi
