#!/usr/bin/env bash
# Runs every benchmark program of a build folder, prints its figures, and ends with one summary table built from
# the same run (tools/bench_summary.py reads each program's JSON output).
set -u
build=${1:-build}
status=0
# llvmpipe on two threads: the two-core machine the frame figures are meant for.
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
out=$(mktemp -d "${TMPDIR:-/tmp}/fenwold-bench.XXXXXX")
for b in "$build"/bench/*/bench_*; do
  [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "== $name"
  args=(--benchmark_min_time=0.5 --benchmark_out="$out/$name.json" --benchmark_out_format=json)
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" "$b" "${args[@]}" || status=1
  else
    "$b" "${args[@]}" || status=1
  fi
done
echo
echo "== summary ($(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg))"
python3 "$(dirname "$0")/bench_summary.py" "$out" || status=1
rm -rf "$out"
exit $status
