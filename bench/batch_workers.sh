#!/usr/bin/env bash
# Throughput of `inkmorphosis-cli batch` with one and with two workers on the same 40 photographs,
# with peak memory. Runs alternate (1, 2, 1, 2, ...) so that a change in the machine's load hits
# both alike; the load average is recorded before each run.
#   bash bench/batch_workers.sh [ROUNDS] [STYLE]   (defaults: 3 rounds, style 17, the cartoon)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
style=${2:-17}
cli=build/inkmorphosis-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 40 photographs of about one megapixel.
mkdir -p "$work/in"
build/bench/batch_photos "$work/in" 40

printf '| run | workers | load before | wall s | files/s | CPU s (user + sys) | peak RSS MB |\n'
printf '|---|---|---|---|---|---|---|\n'
for run in $(seq 1 "$rounds"); do
  for workers in 1 2; do
    rm -rf "$work/out"
    load=$(cut -d' ' -f1 /proc/loadavg)
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" \
      "$cli" batch --style "$style" --seed 1 --no-progress --workers "$workers" \
      --out "$work/out" "$work"/in/*.jpg 2>/dev/null
    read -r wall user sys rss < "$work/time"
    files=$(ls "$work/out" | wc -l)
    printf '| %d | %d | %s | %s | %.2f | %.1f | %d |\n' "$run" "$workers" "$load" "$wall" \
      "$(awk "BEGIN { print $files / $wall }")" "$(awk "BEGIN { print $user + $sys }")" \
      "$((rss / 1024))"
  done
done
