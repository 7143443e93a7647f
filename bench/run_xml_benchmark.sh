#!/usr/bin/env bash
# Measures dravik --xml against the floor of any expat reader (xml_floor:
# expat and strtod, nothing else) and checks the targets:
#   1. dravik --xml, console to /dev/null, at most 1.3 times xml_floor;
#   2. peak resident memory of dravik --xml at most 8 MiB;
#   3. a reference bomb (uses of uses, ten each, ten deep: 10^10 circles)
#      refused with exit status 1 in at most 1 second and 64 MiB;
#   4. at most 40 MB of peak memory on the drawings that make the reader
#      hold the most (ids everywhere, everything held, deep nesting with
#      ids, a long chain of uses, the bomb, and the three below), read or
#      refused;
#   5. every node of the drawings whose uses need the most room: 1,000,000
#      circles with ids and then a use of the last (1,000,001 nodes),
#      1,000,000 uses before the circle they use (1,000,000 nodes, at most
#      two lines on standard error), and 1,000 uses of a group of 1,000
#      uses (1,000,000 nodes in at most 2 seconds);
# on drawings of 1,000,000 circles on a 1000 and on a 4000 canvas (the
# second made from the first, every coordinate times four), and reports the
# default reader on the same drawings beside them, with a check that both
# readers write the same positions.tsp. Every figure is the median of RUNS
# runs (7 unless set), measured side by side, round after round. Ends with
# status 1 when a target is missed.
#
#     bash bench/run_xml_benchmark.sh
#
# BENCH_BUILD names the build directory (build/bench); DRAVIK names another
# dravik binary to measure instead of the one built here.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=${RUNS:-7}
build=$root/${BENCH_BUILD:-build/bench}
count=1000000
ratio_target=1.3
memory_target=8192  # KiB
worst_target=40000  # KB: 40 MB, for the drawings that make the reader hold the most

for tool in cmake awk cmp; do
    command -v "$tool" >/dev/null || { echo "the benchmark needs $tool"; exit 2; }
done

echo "building the release binary in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DDRAVIK_BENCH=ON >/dev/null
cmake --build "$build" --target dravik make_drawing time_command xml_floor -j 4 >/dev/null
dravik=${DRAVIK:-$build/dravik}
time_command=$build/bench/time_command
floor=$build/bench/xml_floor

work=$build/bench-work
mkdir -p "$work"
cd "$work"
small=stipple-$count.svg
large=stipple-4k-$count.svg
"$build/bench/make_drawing" "$count" "$small"
# The same dots on a canvas of 4000: every field gets four integer digits.
awk '{
    gsub(/"1000"/, "\"4000\""); gsub(/0 0 1000 1000/, "0 0 4000 4000")
    if ($1 == "<circle") {
        split($0, part, "\"")
        printf "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%s\" />\n", part[2] * 4, part[4] * 4, part[6]
    } else print
}' "$small" >"$large"

median() {
    sort -g | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'
}

# Runs a command once with its console to /dev/null; prints the field
# given first of time_command's report (1 seconds, 2 peak KiB).
measure() {
    local field=$1
    shift
    rm -f positions.tsp
    "$time_command" /dev/null "$@" | awk -v field="$field" '{ print $field }'
}

missed=0
for drawing in "$small" "$large"; do
    # Warm the page cache, and check that both readers write the same file.
    measure 1 "$dravik" "$drawing" >/dev/null
    mv positions.tsp positions-lines.tsp
    measure 1 "$dravik" --xml "$drawing" >/dev/null
    cmp -s positions.tsp positions-lines.tsp ||
        { echo "$drawing: --xml writes another positions.tsp"; exit 1; }
    measure 1 "$floor" "$drawing" >/dev/null

    floor_times=() xml_times=() lines_times=() xml_memory=() lines_memory=()
    for ((round = 0; round < runs; round++)); do
        floor_times+=("$(measure 1 "$floor" "$drawing")")
        xml_times+=("$(measure 1 "$dravik" --xml "$drawing")")
        lines_times+=("$(measure 1 "$dravik" "$drawing")")
        xml_memory+=("$(measure 2 "$dravik" --xml "$drawing")")
        lines_memory+=("$(measure 2 "$dravik" "$drawing")")
    done
    floor_time=$(printf '%s\n' "${floor_times[@]}" | median)
    xml_time=$(printf '%s\n' "${xml_times[@]}" | median)
    lines_time=$(printf '%s\n' "${lines_times[@]}" | median)
    xml_kib=$(printf '%s\n' "${xml_memory[@]}" | median)
    lines_kib=$(printf '%s\n' "${lines_memory[@]}" | median)
    awk -v name="$drawing" -v bytes="$(stat -c %s "$drawing")" -v runs="$runs" \
        -v floor="$floor_time" -v xml="$xml_time" -v lines="$lines_time" \
        -v xml_kib="$xml_kib" -v lines_kib="$lines_kib" \
        -v ratio_target="$ratio_target" -v memory_target="$memory_target" '
    function verdict(ok) { if (!ok) missed = 1; return ok ? "met" : "MISSED" }
    BEGIN {
        printf "\n%s, %.1f MB, median of %d runs\n", name, bytes / 1e6, runs
        printf "  xml_floor (expat + strtod)       %8.4f s\n", floor
        printf "  dravik --xml, console /dev/null  %8.4f s  %6d KiB\n", xml, xml_kib
        printf "  dravik, console /dev/null        %8.4f s  %6d KiB\n", lines, lines_kib
        printf "1. dravik --xml / xml_floor: %5.2f  (target <= %.1f: %s)\n",
            xml / floor, ratio_target, verdict(xml / floor <= ratio_target)
        printf "2. peak memory of --xml: %d KiB  (target <= %d KiB: %s)\n",
            xml_kib, memory_target, verdict(xml_kib <= memory_target)
        exit missed
    }' || missed=1
done

# The reference bomb: refused at the playback bound, measured through a
# shell that expects the refusal's exit status 1.
bomb=reference-bomb.svg
{
    echo '<svg xmlns="http://www.w3.org/2000/svg"><defs><circle id="l0" r="1"/>'
    for ((level = 1; level <= 10; level++)); do
        printf '<g id="l%d">' "$level"
        for ((copy = 0; copy < 10; copy++)); do printf '<use href="#l%d"/>' $((level - 1)); done
        echo '</g>'
    done
    echo '</defs><use href="#l10"/></svg>'
} >"$bomb"
bomb_times=() bomb_memory=()
for ((round = 0; round < runs; round++)); do
    report=$("$time_command" /dev/null sh -c '"$0" --xml "$1" 2>/dev/null; test $? -eq 1' \
        "$dravik" "$bomb")
    bomb_times+=("$(echo "$report" | awk '{ print $1 }')")
    bomb_memory+=("$(echo "$report" | awk '{ print $2 }')")
done
bomb_time=$(printf '%s\n' "${bomb_times[@]}" | median)
bomb_kib=$(printf '%s\n' "${bomb_memory[@]}" | median)
awk -v time="$bomb_time" -v kib="$bomb_kib" -v runs="$runs" '
BEGIN {
    ok = time <= 1 && kib <= 65536
    printf "\n%s, median of %d runs\n", "reference bomb (10^10 circles through uses)", runs
    printf "3. refused in %.4f s and %d KiB  (target <= 1 s and 65536 KiB: %s)\n",
        time, kib, ok ? "met" : "MISSED"
    exit !ok
}' || missed=1

# The drawings that make the XML reader hold the most, each measured once:
# ids on every circle and on the layer, as Inkscape saves them; the same
# after a use of an id that never comes, which holds everything after it;
# the same without ids, held as whole elements; 200,000 nested groups with
# ids; and a chain of 60,000 uses, each drawing the one before.
awk '/^<g fill/ { print "<g id=\"layer1\" fill=\"black\">"; next }
     /^<circle/ { printf "<circle id=\"circle%d\"%s\n", n++, substr($0, 8); next }
     { print }' "$small" >ids-everywhere.svg
awk '/^<g fill/ { print "<use href=\"#missing\"/>" } { print }' ids-everywhere.svg >ids-held.svg
awk '/^<g fill/ { print "<use href=\"#missing\"/>" } { print }' "$small" >circles-held.svg
awk 'BEGIN {
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\">"
    for (i = 0; i < 200000; i++) printf "<g id=\"g%d\">", i
    printf "<circle/>"
    for (i = 0; i < 200000; i++) printf "</g>"
    print "</svg>"
}' >nested-ids.svg
awk 'BEGIN {
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><circle id=\"u0\"/>"
    for (i = 1; i < 60000; i++) printf "<g id=\"u%d\"><use href=\"#u%d\"/></g>", i, i - 1
    print "</defs><use href=\"#u59999\"/></svg>"
}' >use-chain.svg
# The drawings whose uses need the most room: records of a million ids,
# a million uses held for the circle after them, a million nodes drawn
# through uses of uses.
awk 'BEGIN {
    print "<svg xmlns=\"http://www.w3.org/2000/svg\">"
    for (i = 0; i < 1000000; i++)
        printf "<circle id=\"c%d\" cx=\"%d\" cy=\"%d\" r=\"1\"/>\n", i, i % 1000, int(i / 1000)
    print "<use href=\"#c999999\" x=\"0.5\"/></svg>"
}' >ids-then-use.svg
awk 'BEGIN {
    print "<svg xmlns=\"http://www.w3.org/2000/svg\">"
    for (i = 0; i < 1000000; i++)
        printf "<use href=\"#later\" x=\"%d\" y=\"%d\"/>\n", i % 1000, int(i / 1000)
    print "<defs><circle id=\"later\" r=\"1\"/></defs></svg>"
}' >forward-uses.svg
awk 'BEGIN {
    print "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><circle id=\"c\" r=\"1\"/><g id=\"g\">"
    for (i = 0; i < 1000; i++) printf "<use href=\"#c\" x=\"%d\"/>\n", i
    print "</g></defs>"
    for (i = 0; i < 1000; i++) printf "<use href=\"#g\" y=\"%d\"/>\n", i
    print "</svg>"
}' >uses-of-uses.svg
echo
echo "5. the drawings whose uses need the most room"
for entry in ids-then-use:1000001:10 forward-uses:1000000:10 uses-of-uses:1000000:2; do
    IFS=: read -r name nodes most_seconds <<<"$entry"
    rm -f positions-uses.tsp
    report=$("$time_command" /dev/null sh -c '"$0" --xml -o positions-uses.tsp "$1" 2>notes.txt
        true' "$dravik" "$name.svg")
    written=$(awk '/^DIMENSION/ { print $2 }' positions-uses.tsp 2>/dev/null || echo 0)
    notes=$(grep -c '' notes.txt || true)
    awk -v name="$name.svg" -v report="$report" -v nodes="$nodes" -v written="$written" \
        -v notes="$notes" -v most="$most_seconds" 'BEGIN {
        split(report, field, " ")
        ok = written == nodes && notes <= 2 && field[1] <= most
        printf "  %-22s %8.3f s  %7d nodes of %d, %d lines on standard error  (%s)\n",
            name, field[1], written, nodes, notes, ok ? "met" : "MISSED"
        exit !ok
    }' || missed=1
done

echo
echo "peak memory of the drawings that hold the most (target <= $worst_target KB each)"
for drawing in ids-everywhere.svg ids-held.svg circles-held.svg nested-ids.svg use-chain.svg \
    "$bomb" ids-then-use.svg forward-uses.svg uses-of-uses.svg; do
    report=$("$time_command" /dev/null sh -c '"$0" --xml -o positions-worst.tsp "$1" 2>/dev/null
        test $? -le 1' "$dravik" "$drawing")
    awk -v name="$drawing" -v report="$report" -v target="$worst_target" 'BEGIN {
        split(report, field, " ")
        kb = field[2] * 1.024
        printf "  %-22s %8.3f s  %6d KB  (%s)\n", name, field[1], kb, kb <= target ? "met" : "MISSED"
        exit kb > target
    }' || missed=1
done
exit "$missed"
