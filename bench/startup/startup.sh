#!/bin/sh
# Start-up time of the whole program: from the exec of quillon to the first drawn table, under
# Xvfb, median of several runs. The program reports the moment it drew the table when
# QUILLON_LAYOUT_REPORT names a file.
#
#   bench/startup/startup.sh [path/to/quillon] [runs]
#
# The first run starts with a home that holds only a Cfg.dat naming the player and a deal of
# Spider (a real first start asks for the players and the game before any table is drawn); the
# others reuse it, as a player's later starts do. Both figures are printed; the median of the
# later starts is the one that counts (target: under 300 ms).
set -eu

program=${1:-build/bin/quillon}
runs=${2:-11}
[ -x "$program" ] || { echo "no program at $program (build first, or pass its path)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (apt install xvfb)" >&2; exit 2; }

work=$(mktemp -d)
display=""
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

for n in $(seq 81 99); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
  if [ -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  kill "$server" 2>/dev/null || true
  server=""
done
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 2; }

# One start: prints the milliseconds from exec to the drawn table.
one_start() {
  report="$work/report.txt"
  rm -f "$report"
  start=$(date +%s%N)
  HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" DISPLAY="$display" \
    QT_QPA_PLATFORM=xcb QUILLON_LAYOUT_REPORT="$report" "$program" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 2000); do [ -e "$report" ] && break; sleep 0.01; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -e "$report" ] || { echo "the program drew no table" >&2; exit 1; }
  drawn=$(sed -n 's/^drawn_at_ns //p' "$report")
  [ -n "$drawn" ] || { echo "the report has no drawing time (an older build?)" >&2; exit 1; }
  echo $(( (drawn - start) / 1000000 ))
}

mkdir -p "$work/home/.local/share/Quillon"
printf '[Preference]\r\nUserDefault=Player 1\r\n[Users]\r\nUser001=Player 1\r\n[Parameters]\r\nPlayers_Names_V01=Y\r\n[Deal_In_Progress]\r\nGame=18\r\nDeal_Number=0000000004242\r\n' \
  > "$work/home/.local/share/Quillon/Cfg.dat"
first=$(one_start)
: > "$work/times"
for _ in $(seq "$runs"); do one_start >> "$work/times"; done
median=$(sort -n "$work/times" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "first start (fresh home): $first ms"
echo "later starts: $(sort -n "$work/times" | tr '\n' ' ')ms"
echo "median start-up to the first drawn table: $median ms (of $runs runs)"
