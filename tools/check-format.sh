#!/usr/bin/env bash
# Fails when a C++ file under src, tests, bench or fuzz is not as the root
# .clang-format lays it out; prints each place that would change.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' \
                   'fuzz/*.h' 'fuzz/*.cpp' |
    xargs -0 clang-format --dry-run -Werror
