#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy over our sources in src/ (not the moc
# and rcc output in the build folder); fails on any finding.
#   tools/check-tidy.sh [build folder with compile_commands.json, default build]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${ZQK_BUILD_DIR:-build}}
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: configure first" >&2; exit 2; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p "$build" -j "$(nproc)" -quiet -extra-arg=-Wno-error "^$top/src/" >"$log" 2>&1 || status=$?
# It colours its output whatever the terminal; findings are made errors by .clang-tidy.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(warning|error): ' | sort -u || true
if [ "$status" -ne 0 ]; then
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "clang-tidy: src is clean"
