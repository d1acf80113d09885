#!/usr/bin/env bash
# Writes the recorded play corpus again: the scripts from quillon_play_corpus_writer, then the
# output of quillon-play for each. Run it only when the player's behaviour is meant to change,
# and review the difference before committing it.
#   tests/tools/play/recorded/rewrite.sh [BUILD_DIR]      (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
bin=$(cd "$build/bin" && pwd)
cmake --build "$build" --target quillon-play quillon_play_corpus_writer quillon_games_dat
rm -f "$here"/*.play "$here"/*.out "$here"/*.err
"$bin/quillon_play_corpus_writer" "$here"
for script in "$here"/*.play; do
  # The first line names the game and the deal: "# quillon-play --game G --deal N".
  read -r _ _ game_flag game deal_flag deal < "$script"
  [ "$game_flag" = --game ] && [ "$deal_flag" = --deal ] || { echo "$script: bad first line" >&2; exit 1; }
  stem=${script%.play}
  "$bin/quillon-play" --catalogue "$bin/GAMES.DAT" --game "$game" --deal "$deal" \
    --script "$script" > "$stem.out" 2> "$stem.err"
  [ -s "$stem.err" ] || rm -f "$stem.err"
done
echo "rewrote $(ls "$here"/*.play | wc -l) scripts in $here"
