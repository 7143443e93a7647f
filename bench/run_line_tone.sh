#!/usr/bin/env bash
# Measures the tone of the line: a photograph stippled with 20,000 dots
# (bench/stipple_bench.cpp, the stippler's library), converted with
# dravik --scale=1000, solved with linkern (-s 7 -t 20), drawn with
# dravik-tour-svg -s 1000 --stroke-width=STROKE, the drawing's view box set
# to the photograph's, rendered with rsvg-convert on white, and compared
# with the photograph by bench/tone_of_line.cpp: both blurred with sigma
# 6 px, the line's darkness scaled to the photograph's mean, correlation and
# RMS difference (targets: at least 0.995 and at most 0.03). For each gamma
# of GAMMAS ("1 1.5 2 2.05 2.25 2.5" unless set).
#
#     LINKERN=/path/to/linkern bash bench/run_line_tone.sh
#
# PHOTO (examples/photo.png unless set) is the photograph, STROKE (2) the
# line's width in pixels, WHITE (0.98, dravik-stipple's default) the white
# level at which no dot goes. PICTURES=1 also writes the dots and line of
# the default gamma (DEFAULT_GAMMA, which GAMMAS must include) as
# docs/stippler/photo-dots.png and docs/stippler/photo-line.png.
# linkern is Concorde's (built outside the repository, see
# ../shared/solvers); rsvg-convert is Debian's librsvg2-bin.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/${BENCH_BUILD:-build/bench}
work=$build/line-work
photo=$(realpath "${PHOTO:-examples/photo.png}")
stroke=${STROKE:-2}
white=${WHITE:-0.98}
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

gammas=${GAMMAS:-1 1.5 2 2.05 2.25 2.5}
for gamma in $gammas; do
    dir=$work/gamma-$gamma
    mkdir -p "$dir"
    (
        cd "$dir"
        "$build/bench/stipple_bench" --png="$photo" -n20000 --gamma="$gamma" \
            --white="$white" --svg=dots.svg >/dev/null
        "$build/dravik" --scale=1000 dots.svg >/dev/null
        "$linkern" -s 7 -t 20 -o edges.txt positions.tsp >linkern.log 2>&1
        "$build/dravik-tour-svg" -s 1000 --stroke-width="$stroke" positions.tsp edges.txt \
            line.svg >/dev/null
        frame="width=\"$width\" height=\"$height\" viewBox=\"0 0 $width $height\""
        sed -E "1s/width=\"[^\"]*\" height=\"[^\"]*\" viewBox=\"[^\"]*\"/$frame/" line.svg >framed.svg
        rsvg-convert -b white -w "$width" -h "$height" framed.svg -o line.png
        rsvg-convert -b white -w "$width" -h "$height" dots.svg -o dots.png
        echo "gamma $gamma, white $white, stroke $stroke: $("$build/bench/tone_of_line" "$photo" line.png 6)"
    )
done
if [[ -n ${PICTURES:-} ]]; then
    # The pictures are the default gamma's, which GAMMAS must include.
    default=$(sed -n 's/.*DEFAULT_GAMMA = \([0-9.]*\);/\1/p' src/stippler/dots/stipple_dots.h)
    [[ " $gammas " == *" $default "* ]] || { echo "PICTURES needs gamma $default in GAMMAS"; exit 2; }
    mkdir -p docs/stippler
    cp "$work/gamma-$default/dots.png" docs/stippler/photo-dots.png
    cp "$work/gamma-$default/line.png" docs/stippler/photo-line.png
fi
