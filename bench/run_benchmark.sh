#!/usr/bin/env bash
# Measures dravik on seeded stipple drawings of three families, 1,000,000
# circles each, and checks the speed targets:
#   1K  the 1000 x 1000 canvas, two decimals (the benchmark's first drawing);
#   4K  a 3840 x 5120 canvas, one decimal, trailing zeros dropped, lines
#       indented by two blanks;
#   8K  a 7680 x 7680 canvas, three decimals, lines indented by four blanks.
# The targets:
#   1. dravik with its console to /dev/null against `wc -l` on the same
#      file, for each family;
#   2. instructions per circle (callgrind, on drawings of 100,000 circles)
#      of the 4K and 8K families against the 1K family's;
#   3. dravik on a pseudo-terminal against dravik with its console to a
#      file (1K);
#   4. peak resident memory for 10,000 circles (1K) and 1,000,000 circles of
#      each family;
#   5. dravik --scale=1000 against dravik without it, with the default
#      threads and on one thread, for each family;
# and prints circles and megabytes per second. Every timed figure is the
# median of RUNS runs (7 unless set), measured side by side, round after
# round. Ends with status 1 when a target is missed. It also checks that
# --scale=1000000 keeps every family's positions.tsp valid TSPLIB, each node
# line the unscaled one with its fields times the factor.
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
counted_count=100000
ratio_to_read_target=5
instruction_ratio_target=1.25
ratio_terminal_target=3
memory_difference_target=1024  # KiB
scaled_ratio_target=1.1

families=(1K 4K 8K)
declare -A family_options=(
    [1K]=""
    [4K]="--canvas 3840x5120 --decimals 1 --drop-zeros --indent 2"
    [8K]="--canvas 7680x7680 --decimals 3 --indent 4"
)

for tool in cmake script wc awk cmp valgrind; do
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

# Writes the drawing of a family with a count of circles; prints its name.
drawing() {
    local family=$1 count=$2 name
    name=stipple-$family-$count.svg
    # shellcheck disable=SC2086  # the options are words on purpose
    "$build/bench/make_drawing" ${family_options[$family]} "$count" "$name"
    echo "$name"
}

declare -A large counted empty
small=$(drawing 1K "$small_count")
for family in "${families[@]}"; do
    large[$family]=$(drawing "$family" "$large_count")
    counted[$family]=$(drawing "$family" "$counted_count")
    empty[$family]=$(drawing "$family" 0)
done
terminal_command="$(printf '%q %q' "$dravik" "${large[1K]}")"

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

# Prints the instructions that dravik executes on a drawing (callgrind), on
# one thread: the work of the conversion, without the hand-over between
# threads (which valgrind runs one at a time anyway).
instructions() {
    rm -f positions.tsp callgrind.out
    valgrind --tool=callgrind --callgrind-out-file=callgrind.out "$dravik" -T1 "$1" \
        >/dev/null 2>&1
    awk '/^summary:/ { print $2 }' callgrind.out
}

# Warm the page cache, and check that the terminal does not change the file.
for family in "${families[@]}"; do
    measure /dev/null 1 wc -l "${large[$family]}" >/dev/null
    measure /dev/null 1 "$dravik" "${large[$family]}" >/dev/null
done
measure /dev/null 1 "$dravik" "${large[1K]}" >/dev/null
cp positions.tsp positions-reference.tsp
measure /dev/null 1 script -qfc "$terminal_command" /dev/null >/dev/null
cmp -s positions.tsp positions-reference.tsp ||
    { echo "positions.tsp differs when the console is a terminal"; exit 1; }

# --scale=1000000 on each family: every node line in its TSPLIB form, its
# fields the unscaled ones times the factor (their digits followed by six
# zeros), the same count.
scaled_factor=1000000
for family in "${families[@]}"; do
    measure /dev/null 1 "$dravik" "${large[$family]}" >/dev/null
    mv positions.tsp positions-unscaled.tsp
    measure /dev/null 1 "$dravik" -q --scale=$scaled_factor "${large[$family]}" >/dev/null 2>&1
    paste -d ' ' positions-unscaled.tsp positions.tsp | awk -v count="$large_count" '
        function digits(field) { gsub(/[-.]/, "", field); sub(/^0+/, "", field); return field }
        /^[0-9]+ / {
            if (NF != 6 || $6 !~ /^-?[0-9]+\.[0-9][0-9][0-9]\r$/ || $1 != $4 ||
                $5 !~ /^-?[0-9]+\.[0-9][0-9][0-9]$/) { bad = NR; exit 1 }
            sub(/\r$/, "", $3); sub(/\r$/, "", $6)
            for (f = 2; f <= 3; f++) {
                unscaled = digits($f); scaled = digits($(f + 3))
                if (unscaled != "" && scaled != unscaled "000000") { bad = NR; exit 1 }
                if (unscaled == "" && scaled != "") { bad = NR; exit 1 }
                if (($f ~ /^-/) != ($(f + 3) ~ /^-/)) { bad = NR; exit 1 }
            }
            nodes++
        }
        END { if (bad || nodes != count) { print "line " bad ", nodes " nodes; exit 1 } }' ||
        { echo "positions.tsp at --scale=$scaled_factor is wrong ($family)"; exit 1; }
done
echo "--scale=$scaled_factor: every family's node lines are the unscaled ones times the factor"

# Instructions per circle: the difference to a drawing without circles, so
# that starting and ending the program are not counted.
declare -A per_circle
for family in "${families[@]}"; do
    counted_instructions=$(instructions "${counted[$family]}")
    empty_instructions=$(instructions "${empty[$family]}")
    per_circle[$family]=$(((counted_instructions - empty_instructions) / counted_count))
done

declare -A read_times null_times single_times large_memory scaled_times scaled_single_times
declare -a file_times terminal_times small_memory
echo "measuring: $runs rounds"
for ((round = 0; round < runs; round++)); do
    for family in "${families[@]}"; do
        read_times[$family]+="$(measure /dev/null 1 wc -l "${large[$family]}") "
        null_times[$family]+="$(measure /dev/null 1 "$dravik" "${large[$family]}") "
        single_times[$family]+="$(measure /dev/null 1 "$dravik" -T1 "${large[$family]}") "
        scaled_times[$family]+="$(measure /dev/null 1 "$dravik" --scale=1000 "${large[$family]}") "
        scaled_single_times[$family]+="$(measure /dev/null 1 "$dravik" -T1 --scale=1000 \
            "${large[$family]}") "
        large_memory[$family]+="$(measure /dev/null 2 "$dravik" "${large[$family]}") "
    done
    file_times+=("$(measure console.txt 1 "$dravik" "${large[1K]}")")
    terminal_times+=("$(measure /dev/null 1 script -qfc "$terminal_command" /dev/null)")
    small_memory+=("$(measure /dev/null 2 "$dravik" "$small")")
done

# Prints the median of the words of a text.
median_of() {
    printf '%s\n' $1 | median
}

figures=()
for family in "${families[@]}"; do
    figures+=("$family" "$(median_of "${read_times[$family]}")"
              "$(median_of "${null_times[$family]}")"
              "$(median_of "${large_memory[$family]}")"
              "$(stat -c %s "${large[$family]}")" "${per_circle[$family]}"
              "$(median_of "${single_times[$family]}")"
              "$(median_of "${scaled_times[$family]}")"
              "$(median_of "${scaled_single_times[$family]}")")
done
file_time=$(printf '%s\n' "${file_times[@]}" | median)
terminal_time=$(printf '%s\n' "${terminal_times[@]}" | median)
small_kib=$(printf '%s\n' "${small_memory[@]}" | median)

awk -v count="$large_count" -v runs="$runs" -v counted_count="$counted_count" \
    -v file="$file_time" -v terminal="$terminal_time" \
    -v small_count="$small_count" -v small_kib="$small_kib" \
    -v ratio_to_read_target="$ratio_to_read_target" \
    -v instruction_ratio_target="$instruction_ratio_target" \
    -v ratio_terminal_target="$ratio_terminal_target" \
    -v memory_difference_target="$memory_difference_target" \
    -v scaled_ratio_target="$scaled_ratio_target" \
    -v figures="${figures[*]}" '
function verdict(ok) { if (!ok) missed = 1; return ok ? "met" : "MISSED" }
function row(title, format, key,    line, f) {
    line = sprintf("  %-34s", title)
    for (f = 1; f <= families; f++) line = line sprintf(format, value[name[f], key])
    print line
}
BEGIN {
    split(figures, word, " ")
    families = length(word) / 9
    for (f = 1; f <= families; f++) {
        name[f] = word[9 * f - 8]
        value[name[f], "name"] = name[f]
        value[name[f], "read"] = word[9 * f - 7]
        value[name[f], "null"] = word[9 * f - 6]
        value[name[f], "kib"] = word[9 * f - 5]
        value[name[f], "mb"] = word[9 * f - 4] / 1e6
        value[name[f], "instructions"] = word[9 * f - 3]
        value[name[f], "single"] = word[9 * f - 2]
        value[name[f], "scaled"] = word[9 * f - 1]
        value[name[f], "scaled_single"] = word[9 * f]
        value[name[f], "scaled_ratio"] = value[name[f], "scaled"] / value[name[f], "null"]
        value[name[f], "scaled_single_ratio"] = value[name[f], "scaled_single"] / \
            value[name[f], "single"]
        value[name[f], "ratio"] = value[name[f], "null"] / value[name[f], "read"]
        value[name[f], "single_ratio"] = value[name[f], "single"] / value[name[f], "read"]
        value[name[f], "instruction_ratio"] = word[9 * f - 3] / word[6]
        value[name[f], "circles"] = count / value[name[f], "null"] / 1e6
        value[name[f], "throughput"] = value[name[f], "mb"] / value[name[f], "null"]
    }
    printf "\n%d circles a drawing, median of %d runs\n", count, runs
    row("", "%10s", "name")
    row("drawing, MB", "%10.1f", "mb")
    row("wc -l, s", "%10.4f", "read")
    row("dravik, console to /dev/null, s", "%10.4f", "null")
    row("dravik / wc -l", "%10.2f", "ratio")
    row("dravik -T1 (one thread), s", "%10.4f", "single")
    row("dravik -T1 / wc -l", "%10.2f", "single_ratio")
    row("dravik --scale=1000, s", "%10.4f", "scaled")
    row("  against no --scale", "%10.2f", "scaled_ratio")
    row("dravik -T1 --scale=1000, s", "%10.4f", "scaled_single")
    row("  against -T1", "%10.2f", "scaled_single_ratio")
    row("instructions per circle", "%10d", "instructions")
    row("  against the 1K family", "%10.2f", "instruction_ratio")
    row("peak memory, KiB", "%10d", "kib")
    row("million circles/s", "%10.2f", "circles")
    row("MB/s", "%10.0f", "throughput")
    print ""
    for (f = 1; f <= families; f++) {
        printf "1. dravik / wc -l, %s:             %6.2f  (target <= %d: %s)\n", name[f],
            value[name[f], "ratio"], ratio_to_read_target,
            verdict(value[name[f], "ratio"] <= ratio_to_read_target)
    }
    for (f = 2; f <= families; f++) {
        printf "2. instructions per circle, %s / 1K: %5.2f  (target <= %.2f: %s)\n", name[f],
            value[name[f], "instruction_ratio"], instruction_ratio_target,
            verdict(value[name[f], "instruction_ratio"] <= instruction_ratio_target)
    }
    ratio_terminal = terminal / file
    printf "3. 1K on a terminal (script) %.4f s, console to a file %.4f s\n", terminal, file
    printf "   terminal / file:                %6.2f  (target <= %d: %s)\n",
        ratio_terminal, ratio_terminal_target, verdict(ratio_terminal <= ratio_terminal_target)
    printf "4. peak memory: %d KiB for %d circles (1K)\n", small_kib, small_count
    for (f = 1; f <= families; f++) {
        difference = value[name[f], "kib"] - small_kib
        if (difference < 0) difference = -difference
        printf "   %d KiB for %d circles (%s), difference %d KiB  (target <= %d KiB: %s)\n",
            value[name[f], "kib"], count, name[f], difference, memory_difference_target,
            verdict(difference <= memory_difference_target)
    }
    for (f = 1; f <= families; f++) {
        printf "5. --scale=1000 / none, %s:         %6.2f, -T1 %5.2f  (target <= %.1f: %s)\n",
            name[f], value[name[f], "scaled_ratio"], value[name[f], "scaled_single_ratio"],
            scaled_ratio_target,
            verdict(value[name[f], "scaled_ratio"] <= scaled_ratio_target &&
                    value[name[f], "scaled_single_ratio"] <= scaled_ratio_target)
    }
    printf "   (instructions: callgrind on %d circles, less a drawing without any)\n",
        counted_count
    exit missed
}'
