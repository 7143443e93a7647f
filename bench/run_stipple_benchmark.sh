#!/usr/bin/env bash
# Measures the stippler's dots (bench/stipple_bench.cpp drives its library):
#   1. speed and memory: 20,000 dots on a 1000 × 1000 ramp with 4 threads
#      (target at most 0.5 s, the median of RUNS runs, 5 unless set), and
#      1,000,000 dots on a 4000 × 4000 ramp with 4 threads (targets at most
#      30 s and 1 GiB of peak memory, once);
#   2. spacing on a flat grey image of 256 × 256 with 4,096 dots, seeds 1 to
#      5: the mean nearest-neighbour distance over that of a hexagonal
#      packing; with PSA=path/to/psa also psa's average minimum distance and
#      oscillation (target: at least 0.87 with oscillation at most 2.5), for
#      the default (capacity, 8 iterations) and, to compare, 50 capacity
#      iterations and Lloyd's 8 and 50;
#   3. the tone of the dots: 20,000 dots on the 1000 × 1000 ramp, the dots in
#      each of 10 column bands against the tone law's share.
# Ends with status 1 when a target is missed. PICTURES=1 also draws the
# dots of 2. (seed 0) and 6,000 dots on a 512 × 256 ramp with rsvg-convert
# into docs/stippler/flat-grey-dots.png and ramp-dots.png.
#
#     PSA=/tmp/psa/psa bash bench/run_stipple_benchmark.sh
#
# psa is GPL and measured with only: build it outside the repository
# (tar xzf psa.tar.gz -C /tmp && make -C /tmp/psa HAVE_CGAL=0).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=${RUNS:-5}
build=$root/${BENCH_BUILD:-build/bench}
work=$build/stipple-work
missed=0

echo "building the release binaries in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DDRAVIK_BENCH=ON >/dev/null
cmake --build "$build" --target stipple_bench time_command -j 4 >/dev/null
bench=$build/bench/stipple_bench
time_command=$build/bench/time_command
mkdir -p "$work"

verdict() {  # verdict NAME VALUE TARGET (at most)
    if awk -v v="$2" -v t="$3" 'BEGIN { exit !(v <= t) }'; then
        echo "  $1: $2 (target at most $3): met"
    else
        echo "  $1: $2 (target at most $3): MISSED"
        missed=1
    fi
}

echo "1. speed and memory"
times=()
for ((run = 0; run < runs; run++)); do
    seconds=$("$bench" --ramp --size=1000x1000 -n20000 --threads=4 |
              sed -n 's/.*threads: \([0-9.]*\) s.*/\1/p')
    times+=("$seconds")
done
median=$(printf '%s\n' "${times[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "  20,000 dots, 1000 x 1000, 4 threads, runs: ${times[*]}"
verdict "median seconds" "$median" 0.5
read -r wall kib cpu < <("$time_command" "$work/million.txt" "$bench" --ramp \
    --size=4000x4000 -n1000000 --threads=4)
seconds=$(sed -n 's/.*threads: \([0-9.]*\) s.*/\1/p' "$work/million.txt")
echo "  1,000,000 dots, 4000 x 4000, 4 threads: the dots $seconds s, the process $wall s" \
     "and $cpu processor seconds, peak $kib KiB"
verdict "seconds" "$seconds" 30
verdict "peak MiB" "$((kib / 1024))" 1024

echo "2. spacing, 4,096 dots on 256 x 256 of grey 0.5"
spacing() {  # spacing NAME OPTIONS...
    local name=$1
    shift
    local nn=() md=() osc=()
    for seed in 1 2 3 4 5; do
        nn+=("$("$bench" --flat=0.5 --size=256 -n4096 --seed=$seed \
                 --points="$work/points-$seed.txt" "$@" | sed -n 's/.*distance: //p')")
        if [[ -n ${PSA:-} ]]; then
            read -r _ _ a_md _ oscillation < <(cd "$(dirname "$PSA")" &&
                "$PSA" --stats "$work/points-$seed.txt" 2>/dev/null | tail -1)
            md+=("$a_md")
            osc+=("$oscillation")
        fi
    done
    mean() { printf '%s\n' "$@" | awk '{ s += $1 } END { printf "%.3f", s / NR }'; }
    local line="  $name: nearest neighbour $(mean "${nn[@]}")"
    [[ -n ${PSA:-} ]] && line+=", psa A-MD $(mean "${md[@]}"), oscillation $(mean "${osc[@]}")"
    echo "$line (the mean of 5 seeds)"
    if [[ $name == default* ]]; then
        verdict "1 - nearest neighbour" \
            "$(awk -v v="$(mean "${nn[@]}")" 'BEGIN { printf "%.3f", 1 - v }')" 0.13
        [[ -n ${PSA:-} ]] && verdict "oscillation" "$(mean "${osc[@]}")" 2.5
    fi
    return 0
}
spacing "default, capacity, 8 iterations"
spacing "capacity, 50 iterations" --iterations=50
spacing "Lloyd, 8 iterations" --lloyd --iterations=8
spacing "Lloyd, 50 iterations" --lloyd --iterations=50
spacing "the seeds alone" --iterations=0

echo "3. tone of the dots: 20,000 dots on the 1000 x 1000 ramp, 10 bands, gamma 2"
"$bench" --ramp --size=1000x1000 -n20000 --bands=10 --gamma=2 | sed -n 's/^/  /; /band/p'
echo "  and with Lloyd's cells, 8 iterations:"
"$bench" --ramp --size=1000x1000 -n20000 --bands=10 --gamma=2 --lloyd | sed -n 's/^/  /; /worst/p'
if [[ -n ${PICTURES:-} ]]; then
    mkdir -p docs/stippler
    "$bench" --flat=0.5 --size=256 -n4096 --svg="$work/flat.svg" >/dev/null
    "$bench" --ramp --size=512x256 -n6000 --gamma=2 --svg="$work/ramp.svg" >/dev/null
    rsvg-convert -b white -w 512 -h 512 "$work/flat.svg" -o docs/stippler/flat-grey-dots.png
    rsvg-convert -b white -w 1024 -h 512 "$work/ramp.svg" -o docs/stippler/ramp-dots.png
fi
exit $missed
