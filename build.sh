#!/usr/bin/env bash
# Sets up, builds, tests and starts Quillon on Debian 12.
#   ./build.sh run    install the packages, build, start the game
#   ./build.sh test   install the packages, build, run every test
#   ./build.sh deps   install the packages only
#   ./build.sh build  build only (into ./build)
#   ./build.sh fuzz [SECONDS]  build the fuzz targets with clang (into ./build-fuzz) and run
#                     each for SECONDS (default 60); a finding fails
#   ./build.sh sanitize  build the engine and its tests with ASan and UBSan (into
#                     ./build-sanitize, without the window) and run those tests
#   ./build.sh format   check that every C++ file is laid out as .clang-format says
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config zlib1g-dev
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libjpeg62-turbo-dev
  kdegames-card-data-kf5 adwaita-icon-theme
  xvfb xdotool imagemagick libxcb1-dev
)
# Only for ./build.sh fuzz: clang and its fuzzing and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
BUILD_DIR=${QUILLON_BUILD_DIR:-build}
FUZZ_DIR=${QUILLON_FUZZ_DIR:-build-fuzz}
SANITIZE_DIR=${QUILLON_SANITIZE_DIR:-build-sanitize}
JOBS=${QUILLON_JOBS:-$(nproc)}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

deps() { install_packages "${PACKAGES[@]}"; }

# Every tracked C++ file as clang-format lays it out (Debian 12's clang-format 14).
check_format() {
  install_packages clang-format
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

build() {
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$BUILD_DIR" -j "$JOBS"
}

run_tests() {
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"
}

# Runs one fuzz target for $2 seconds on its committed seeds and the corpus it grew before;
# what it finds is kept in build-fuzz/findings/.
run_fuzzer() {
  local target=$1 seconds=$2
  local work="$FUZZ_DIR/corpus/$target" findings="$FUZZ_DIR/findings" log="$FUZZ_DIR/$target.log"
  mkdir -p "$work" "$findings"
  if "$FUZZ_DIR/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$findings/$target-" "$work" "fuzz/corpus/$target" 2>"$log"; then
    echo "$target: $(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*') runs, no finding"
    return 0
  fi
  echo "$target: FINDING (input kept in $findings/)" >&2
  tail -n 60 "$log" >&2
  return 1
}

fuzz() {
  local seconds=${1:-60}
  install_packages "${FUZZ_PACKAGES[@]}"
  CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLON_FUZZ=ON -DQUILLON_WITH_QT=OFF -DQUILLON_BENCHMARKS=OFF
  cmake --build "$FUZZ_DIR" -j "$JOBS" --target quillon_fuzzers
  local failed=0 target
  while read -r target; do
    [ -n "$target" ] || continue
    run_fuzzer "$target" "$seconds" || failed=1
  done <"$FUZZ_DIR/fuzz/fuzzers.txt"
  return "$failed"
}

sanitize() {
  cmake -S . -B "$SANITIZE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLON_SANITIZE=ON -DQUILLON_WITH_QT=OFF -DQUILLON_BENCHMARKS=OFF
  cmake --build "$SANITIZE_DIR" -j "$JOBS"
  # The statistics kill test wants a number of games recorded between random kills, which a
  # sanitized writer is too slow to reach; it runs in the plain build of ./build.sh test.
  ctest --test-dir "$SANITIZE_DIR" --output-on-failure -j "$JOBS" -E '^StatisticsKillTest\.'
}

case "${1:-}" in
  run) deps; build; exec "$BUILD_DIR/bin/quillon" ;;
  deps) deps ;;
  build) deps; build ;;
  test) deps; build; run_tests ;;
  fuzz) deps; fuzz "${2:-60}" ;;
  sanitize) deps; sanitize ;;
  format) check_format ;;
  *) echo "usage: $0 run|test|deps|build|fuzz [SECONDS]|sanitize|format" >&2; exit 2 ;;
esac
