#!/usr/bin/env bash
# Measures dravik-tour-svg on a problem of 1,000,000 nodes and a good tour
# through it (bench/make_tour.cpp: a jittered grid in a closed serpentine,
# the nodes numbered in a shuffled order), in each of the tour's three
# forms, and on the same problem as dravik --scale=1000 writes it, drawn
# with -s 1000. The target: each drawing read, counted and drawn in at most
# 2 s of wall time and 200 MB of peak memory. Every figure is the median of
# RUNS runs (7 unless set), measured side by side, round after round. Then,
# once each, random tours of 10,000 to 40,000 nodes, whose edges cross about
# a tenth of all pairs: their count takes time that grows with the square of
# the nodes up to the drawer's bound on its tests (quality/tour_quality.h),
# where the report says "at least N crossings". Ends with status 1 when a
# target is missed.
#
#     bash bench/run_tour_benchmark.sh
#
# BENCH_BUILD names the build directory (build/bench); DRAVIK_TOUR_SVG names
# another dravik-tour-svg to measure instead of the one built here.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=${RUNS:-7}
build=$root/${BENCH_BUILD:-build/bench}
count=1000000
seconds_target=2
kib_target=$((200 * 1000 * 1000 / 1024))  # 200 MB
random_counts=(10000 22500 40000)

for tool in cmake awk cmp; do
    command -v "$tool" >/dev/null || { echo "the benchmark needs $tool"; exit 2; }
done

echo "building the release binary in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DDRAVIK_BENCH=ON >/dev/null
cmake --build "$build" --target dravik-tour-svg make_tour time_command -j 4 >/dev/null
drawer=${DRAVIK_TOUR_SVG:-$build/dravik-tour-svg}
time_command=$build/bench/time_command
make_tour=$build/bench/make_tour

work=$build/tour-work
mkdir -p "$work"
cd "$work"

echo "writing the problems and tours"
"$make_tour" --form tsplib "$count" problem.tsp tsplib.tour
"$make_tour" --form plain "$count" problem.tsp plain.tour
"$make_tour" --form edges "$count" problem.tsp edges.tour
"$make_tour" --scale 1000 "$count" scaled.tsp scaled.tour
for random_count in "${random_counts[@]}"; do
    "$make_tour" --random "$random_count" "random-$random_count.tsp" "random-$random_count.tour"
done

# The runs measured: a name, then the drawer's arguments without OUTPUT.
declare -A arguments=(
    [tsplib]="problem.tsp tsplib.tour"
    [plain]="problem.tsp plain.tour"
    [edges]="problem.tsp edges.tour"
    [scaled]="-s 1000 scaled.tsp scaled.tour"
)
names=(tsplib plain edges scaled)

# Runs the drawer once with the arguments of a name, the drawing into
# NAME.svg and the quality line into NAME.quality; prints "SECONDS KIB". A
# failure shows what the drawer said.
measure() {
    local name=$1 figures
    # shellcheck disable=SC2086  # the arguments are words on purpose
    if ! figures=$("$time_command" /dev/null "$drawer" ${arguments[$name]} "$name.svg" \
        2>"$name.quality"); then
        cat "$name.quality" >&2
        exit 1
    fi
    awk '{ print $1, $2 }' <<<"$figures"
}

# Warm the page cache; check the reports and that the scale changes nothing.
for name in "${names[@]}"; do
    measure "$name" >/dev/null
    grep -qx "dravik-tour-svg: $count nodes, length [0-9.]*, 0 crossings" "$name.quality" ||
        { echo "$name: $(cat "$name.quality")"; exit 1; }
done
for name in plain edges scaled; do
    cmp -s "$name.svg" tsplib.svg || { echo "$name.svg differs from tsplib.svg"; exit 1; }
    cmp -s "$name.quality" tsplib.quality || { echo "$name: $(cat "$name.quality")"; exit 1; }
done

declare -A times kibs
echo "measuring: $runs rounds"
for ((round = 0; round < runs; round++)); do
    for name in "${names[@]}"; do
        read -r seconds kib < <(measure "$name")
        times[$name]+="$seconds "
        kibs[$name]+="$kib "
    done
done

# Prints the median of the words of a text.
median_of() {
    printf '%s\n' $1 | sort -g | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'
}

echo
echo "$count nodes, median of $runs runs: $(cat tsplib.quality)"
missed=0
for name in "${names[@]}"; do
    seconds=$(median_of "${times[$name]}")
    kib=$(median_of "${kibs[$name]}")
    verdict=$(awk -v s="$seconds" -v k="$kib" -v st="$seconds_target" -v kt="$kib_target" \
        'BEGIN { print (s <= st && k <= kt) ? "met" : "MISSED" }')
    [[ $verdict == met ]] || missed=1
    printf '  %-7s %-40s %7.3f s %8d KiB  (target <= %d s, <= %d KiB: %s)\n' "$name" \
        "${arguments[$name]}" "$seconds" "$kib" "$seconds_target" "$kib_target" "$verdict"
done

echo
echo "random tours, once each (the crossing count grows with the square of the nodes, up to its bound):"
for random_count in "${random_counts[@]}"; do
    figures=$("$time_command" /dev/null "$drawer" "random-$random_count.tsp" \
        "random-$random_count.tour" random.svg 2>random.quality)
    printf '  %6d nodes %8.3f s %8d KiB  %s\n' "$random_count" \
        "$(awk '{ print $1 }' <<<"$figures")" "$(awk '{ print $2 }' <<<"$figures")" \
        "$(sed 's/^dravik-tour-svg: //' random.quality)"
done
exit "$missed"
