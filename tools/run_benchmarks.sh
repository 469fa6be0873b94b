#!/usr/bin/env bash
# Runs every benchmark program of a build folder and prints its figures.
set -u
build=${1:-build}
status=0
for b in "$build"/bench/*/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" "$b" --benchmark_min_time=0.5 || status=1
  else
    "$b" --benchmark_min_time=0.5 || status=1
  fi
done
exit $status
