#!/usr/bin/env bash
# Measures dravik on seeded stipple drawings and checks the speed targets:
#   1. dravik with its console to /dev/null against `wc -l` on the same file;
#   2. dravik on a pseudo-terminal against dravik with its console to a file;
#   3. peak resident memory for 10,000 and 1,000,000 circles;
#   4. circles and megabytes per second.
# Every figure is the median of RUNS runs (7 unless set), measured side by
# side, round after round. Ends with status 1 when a target is missed.
#
#     bash bench/run_benchmark.sh
#
# BENCH_BUILD names the build directory (build/bench); DRAVIK names another
# dravik binary to measure instead of the one built here.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=${RUNS:-7}
build=$root/${BENCH_BUILD:-build/bench}
small_count=10000
large_count=1000000
ratio_to_read_target=10
ratio_terminal_target=3
memory_difference_target=1024  # KiB

for tool in cmake script wc awk cmp; do
    command -v "$tool" >/dev/null || { echo "the benchmark needs $tool"; exit 2; }
done

echo "building the release binary in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DDRAVIK_BENCH=ON >/dev/null
cmake --build "$build" --target dravik make_drawing time_command -j 4 >/dev/null
dravik=${DRAVIK:-$build/dravik}
time_command=$build/bench/time_command

work=$build/bench-work
mkdir -p "$work"
cd "$work"
small=stipple-$small_count.svg
large=stipple-$large_count.svg
"$build/bench/make_drawing" "$small_count" "$small"
"$build/bench/make_drawing" "$large_count" "$large"
terminal_command="$(printf '%q %q' "$dravik" "$large")"

# Prints the median of the numbers given on standard input, one a line.
median() {
    sort -g | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'
}

# Runs a command once with its console going to the file given first;
# prints its seconds or its peak KiB (the field given second). The previous
# run's positions.tsp is removed first, outside the clock: emptying a file of
# 30 MB costs the kernel about 10 ms, which is not the conversion's work (a
# user's second run in the same directory pays it).
measure() {
    local output=$1 field=$2
    shift 2
    rm -f positions.tsp
    "$time_command" "$output" "$@" | awk -v field="$field" '{ print $field }'
}

# Warm the page cache, and check that the terminal does not change the file.
measure /dev/null 1 "$dravik" "$large" >/dev/null
cp positions.tsp positions-reference.tsp
measure /dev/null 1 script -qfc "$terminal_command" /dev/null >/dev/null
cmp -s positions.tsp positions-reference.tsp ||
    { echo "positions.tsp differs when the console is a terminal"; exit 1; }
measure /dev/null 1 wc -l "$large" >/dev/null

declare -a read_times null_times file_times terminal_times small_memory large_memory
echo "measuring: $runs rounds"
for ((round = 0; round < runs; round++)); do
    read_times+=("$(measure /dev/null 1 wc -l "$large")")
    null_times+=("$(measure /dev/null 1 "$dravik" "$large")")
    file_times+=("$(measure console.txt 1 "$dravik" "$large")")
    terminal_times+=("$(measure /dev/null 1 script -qfc "$terminal_command" /dev/null)")
    small_memory+=("$(measure /dev/null 2 "$dravik" "$small")")
    large_memory+=("$(measure /dev/null 2 "$dravik" "$large")")
done

read_time=$(printf '%s\n' "${read_times[@]}" | median)
null_time=$(printf '%s\n' "${null_times[@]}" | median)
file_time=$(printf '%s\n' "${file_times[@]}" | median)
terminal_time=$(printf '%s\n' "${terminal_times[@]}" | median)
small_kib=$(printf '%s\n' "${small_memory[@]}" | median)
large_kib=$(printf '%s\n' "${large_memory[@]}" | median)
drawing_bytes=$(stat -c %s "$large")

awk -v count="$large_count" -v bytes="$drawing_bytes" -v runs="$runs" \
    -v read="$read_time" -v null="$null_time" -v file="$file_time" \
    -v terminal="$terminal_time" -v small_count="$small_count" \
    -v small_kib="$small_kib" -v large_kib="$large_kib" \
    -v ratio_to_read_target="$ratio_to_read_target" \
    -v ratio_terminal_target="$ratio_terminal_target" \
    -v memory_difference_target="$memory_difference_target" '
function verdict(ok) { if (!ok) missed = 1; return ok ? "met" : "MISSED" }
BEGIN {
    printf "\n%d circles, %.1f MB, median of %d runs\n", count, bytes / 1e6, runs
    printf "  wc -l                            %8.4f s\n", read
    printf "  dravik, console to /dev/null     %8.4f s\n", null
    printf "  dravik, console to a file        %8.4f s\n", file
    printf "  dravik on a terminal (script)    %8.4f s\n", terminal
    ratio_to_read = null / read
    ratio_terminal = terminal / file
    memory_difference = large_kib - small_kib
    if (memory_difference < 0) memory_difference = -memory_difference
    printf "1. dravik / wc -l:              %6.2f  (target <= %d: %s)\n",
        ratio_to_read, ratio_to_read_target, verdict(ratio_to_read <= ratio_to_read_target)
    printf "2. terminal / file:             %6.2f  (target <= %d: %s)\n",
        ratio_terminal, ratio_terminal_target, verdict(ratio_terminal <= ratio_terminal_target)
    printf "3. peak memory: %d KiB for %d circles, %d KiB for %d circles,\n",
        small_kib, small_count, large_kib, count
    printf "   difference %d KiB  (target <= %d KiB: %s)\n",
        memory_difference, memory_difference_target,
        verdict(memory_difference <= memory_difference_target)
    printf "4. throughput, console to /dev/null: %.2f million circles/s, %.0f MB/s\n",
        count / null / 1e6, bytes / null / 1e6
    printf "   throughput, on a terminal:        %.2f million circles/s, %.0f MB/s\n",
        count / terminal / 1e6, bytes / terminal / 1e6
    exit missed
}'
