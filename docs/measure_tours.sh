#!/usr/bin/env bash
# Measures what the rounding of every EUC_2D distance to a whole unit costs
# a solver's tour. For the example heart (examples/heart.svg, 2831 dots) and
# the dense heart (examples/make_heart.py --density=7, 19,118 dots), each
# solver runs with a fixed seed and time limit on positions.tsp as dravik
# writes it and with the coordinates times 10, 100 and 1000 (dravik
# --scale); dravik-tour-svg --scale then reports each tour's true length in
# drawing units and the number of pairs of its edges that cross. One line a
# run: the drawing, the solver and its limit, the factor, the solver's wall
# time, and the drawer's report.
#
#     LINKERN=PATH/concorde/LINKERN/linkern LKH=PATH/LKH-3.0.13/LKH \
#         bash docs/measure_tours.sh
#
# A solver whose variable is empty is left out. DRAVIK and TOUR_SVG name the
# programs (the release build's by default), FACTORS the factors
# ("1 10 100 1000"). The runs take about 12 minutes, one after another.
set -euo pipefail
cd "$(dirname "$0")/.."
dravik=${DRAVIK:-build/release/dravik}
tour_svg=${TOUR_SVG:-build/release/dravik-tour-svg}
linkern=${LINKERN:-}
lkh=${LKH:-}
factors=${FACTORS:-1 10 100 1000}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

python3 examples/make_heart.py --density=7 "$scratch/heart-dense.svg" >/dev/null

# convert DRAWING FACTOR: writes $scratch/positions.tsp
convert() {
    "$dravik" -q --scale="$2" -o "$scratch/positions.tsp" "$1" >/dev/null
}

# report NAME SOLVER FACTOR SECONDS: the drawer's line for $scratch/tour.txt
report() {
    "$tour_svg" --scale="$3" "$scratch/positions.tsp" "$scratch/tour.txt" \
        "$scratch/line.svg" 2>"$scratch/report"
    printf '%-12s %-28s x%-5s %4ss  %s\n' "$1" "$2" "$3" "$4" "$(cat "$scratch/report")"
}

# with_linkern NAME DRAWING SECONDS
with_linkern() {
    local factor start
    for factor in $factors; do
        convert "$2" "$factor"
        start=$SECONDS
        "$linkern" -s 7 -t "$3" -R 1000000000 -o "$scratch/tour.txt" \
            "$scratch/positions.tsp" >"$scratch/solver.log"
        report "$1" "linkern -s 7 -t $3" "$factor" $((SECONDS - start))
    done
}

# with_lkh NAME DRAWING SECONDS LABEL [PARAMETER LINE...]
with_lkh() {
    local name=$1 drawing=$2 seconds=$3 label=$4 factor start
    shift 4
    for factor in $factors; do
        convert "$drawing" "$factor"
        {
            echo "PROBLEM_FILE = $scratch/positions.tsp"
            echo "TOUR_FILE = $scratch/tour.txt"
            printf '%s\n' 'RUNS = 1' 'SEED = 7' "TIME_LIMIT = $seconds" "$@"
        } >"$scratch/lkh.par"
        start=$SECONDS
        "$lkh" "$scratch/lkh.par" >"$scratch/solver.log"
        report "$name" "LKH TIME_LIMIT $seconds$label" "$factor" $((SECONDS - start))
    done
}

if [ -n "$linkern" ]; then
    with_linkern heart examples/heart.svg 10
    with_linkern heart-dense "$scratch/heart-dense.svg" 30
fi
if [ -n "$lkh" ]; then
    with_lkh heart examples/heart.svg 10 ""
    # The default candidate set's subgradient ascent takes many minutes on
    # 19,118 nodes; POPMUSIC's candidates with a short initial period of the
    # ascent take half a minute.
    with_lkh heart-dense "$scratch/heart-dense.svg" 60 ", POPMUSIC" \
        'CANDIDATE_SET_TYPE = POPMUSIC' 'INITIAL_PERIOD = 100'
fi
