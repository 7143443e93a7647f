#!/usr/bin/env bash
# Measures the tone of the line: a photograph stippled with 20,000 dots
# (bench/stipple_bench.cpp, the stippler's library), converted with
# dravik --scale=1000, solved with linkern (-s 7 -t 20), drawn with
# dravik-tour-svg -s 1000 --stroke-width=STROKE, the drawing's view box set
# to the photograph's, rendered with rsvg-convert on white, and compared
# with the photograph by bench/tone_of_line.cpp: both blurred with sigma
# 6 px, the line's darkness scaled to the photograph's mean, correlation and
# RMS difference (targets: at least 0.995 and at most 0.03). For each gamma
# of GAMMAS ("1 1.5 2 2.25 2.5" unless set).
#
#     LINKERN=/path/to/linkern bash bench/run_line_tone.sh
#
# PHOTO (examples/photo.png unless set) is the photograph, STROKE (2) the
# line's width in pixels, PICTURES=1 also writes the default gamma's dots
# and line as docs/stippler/photo-dots.png and docs/stippler/photo-line.png.
# linkern is Concorde's (built outside the repository, see
# ../shared/solvers); rsvg-convert is Debian's librsvg2-bin.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/${BENCH_BUILD:-build/bench}
work=$build/line-work
photo=$(realpath "${PHOTO:-examples/photo.png}")
stroke=${STROKE:-2}
linkern=${LINKERN:?set LINKERN to the linkern of Concorde}
command -v rsvg-convert >/dev/null || { echo "needs rsvg-convert (librsvg2-bin)"; exit 2; }

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DDRAVIK_BENCH=ON >/dev/null
cmake --build "$build" --target dravik dravik-tour-svg stipple_bench tone_of_line -j 4 >/dev/null
mkdir -p "$work"
# The photograph's size, from the stippler's report of a run of one dot.
size=$("$build/bench/stipple_bench" --png="$photo" -n1 --iterations=0 | sed -n 's/.* on \([0-9x]*\),.*/\1/p')
width=${size%x*}
height=${size#*x}

for gamma in ${GAMMAS:-1 1.5 2 2.25 2.5}; do
    dir=$work/gamma-$gamma
    mkdir -p "$dir"
    (
        cd "$dir"
        "$build/bench/stipple_bench" --png="$photo" -n20000 --gamma="$gamma" --svg=dots.svg >/dev/null
        "$build/dravik" --scale=1000 dots.svg >/dev/null
        "$linkern" -s 7 -t 20 -o edges.txt positions.tsp >linkern.log 2>&1
        "$build/dravik-tour-svg" -s 1000 --stroke-width="$stroke" positions.tsp edges.txt \
            line.svg >/dev/null
        frame="width=\"$width\" height=\"$height\" viewBox=\"0 0 $width $height\""
        sed -E "1s/width=\"[^\"]*\" height=\"[^\"]*\" viewBox=\"[^\"]*\"/$frame/" line.svg >framed.svg
        rsvg-convert -b white -w "$width" -h "$height" framed.svg -o line.png
        rsvg-convert -b white -w "$width" -h "$height" dots.svg -o dots.png
        echo "gamma $gamma, stroke $stroke: $("$build/bench/tone_of_line" "$photo" line.png 6)"
    )
done
if [[ -n ${PICTURES:-} ]]; then
    mkdir -p docs/stippler
    cp "$work/gamma-2/dots.png" docs/stippler/photo-dots.png
    cp "$work/gamma-2/line.png" docs/stippler/photo-line.png
fi
