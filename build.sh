#!/usr/bin/env bash
# Sets up, builds, tests and starts Quillon on Debian 12.
#   ./build.sh run    install the packages, build, start the game
#   ./build.sh test   install the packages, build, run every test
#   ./build.sh deps   install the packages only
#   ./build.sh build  build only (into ./build)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config zlib1g-dev
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libjpeg62-turbo-dev
  kdegames-card-data-kf5 adwaita-icon-theme
  xvfb xdotool imagemagick libxcb1-dev
)
BUILD_DIR=${QUILLON_BUILD_DIR:-build}
JOBS=$(nproc)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

deps() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

build() {
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$BUILD_DIR" -j "$JOBS"
}

run_tests() {
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"
}

case "${1:-}" in
  run) deps; build; exec "$BUILD_DIR/bin/quillon" ;;
  deps) deps ;;
  build) deps; build ;;
  test) deps; build; run_tests ;;
  *) echo "usage: $0 run|test|deps|build" >&2; exit 2 ;;
esac
