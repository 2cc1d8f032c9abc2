#!/usr/bin/env bash
# Lists the C++ files that differ from .clang-format; fails when any does.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
while IFS= read -r -d '' file; do
  if ! clang-format --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file"
    status=1
  fi
done < <(find src tests tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
exit "$status"
