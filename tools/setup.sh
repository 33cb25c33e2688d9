#!/usr/bin/env bash
# Sets up a Debian 12 machine for the editor, builds it, then starts it ("run")
# or runs every test suite ("test"). Safe to run again: it installs only what is missing.
set -euo pipefail

mode=${1:-}
case "$mode" in
  run|test) ;;
  *) echo "usage: $0 run|test [extra cmake options]" >&2; exit 2 ;;
esac
shift || true

# A relative TMPDIR would name a folder below whichever folder each tool runs in (the
# build's and every suite's run in folders of their own): it is taken from where this
# command was started. Led by "./", cd takes it as that path alone: it would otherwise
# look it up in CDPATH, and take "-" for the folder it was in before.
if [ -n "${TMPDIR:-}" ] && [ "${TMPDIR#/}" = "$TMPDIR" ]; then
  if ! temp=$(cd "./$TMPDIR" 2>/dev/null && pwd); then
    echo "TMPDIR ($TMPDIR), taken from $PWD, names no folder." >&2
    exit 2
  fi
  export TMPDIR=$temp
fi

top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# The font packages include those of packaging/linux/Faces.cmake, the faces the editor
# names (the Debian package check fails on one missing here).
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libhidapi-dev libbenchmark-dev
          libgl-dev libx11-dev fonts-dejavu-core fonts-liberation2 fonts-inconsolata
          binutils-mingw-w64-x86-64 appstream desktop-file-utils dpkg-dev file xvfb xauth x11-utils)
missing=()
packages+=(clang-format clang-tidy) # the format and clang-tidy gates of .ci/run
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

build=${ZQK_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja "$@"
cmake --build "$build" --parallel "$(nproc)"

if [ "$mode" = run ]; then
  exec "$build/src/app/zqk35m-editor"
fi

# The suites run with a temporary folder of their own, and no runtime folder from the
# session (where there is none, Qt makes its stand-in in the temporary folder): what
# they leave there, they failed to clean up. Other users may pass through it, not read
# it: a suite running as root plays another user's starts in folders of theirs inside.
tmp=$(mktemp -d)
chmod 0711 "$tmp"
trap 'rm -rf "$tmp"' EXIT
status=0
env -u XDG_RUNTIME_DIR TMPDIR="$tmp" ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" || status=$?
left=$(find "$tmp" -mindepth 1 -maxdepth 1)
if [ -n "$left" ]; then
  echo "The test suites left behind in their temporary folder:" >&2
  echo "$left" >&2
  status=1
fi
exit "$status"
