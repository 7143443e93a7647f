#!/usr/bin/env bash
# Makes the README's pictures from the repository's own example:
#   heart-dots.png   the stipple drawing, examples/heart.svg
#   heart-line.png   LKH-3's tour of it, examples/heart.lkh.tour, drawn as one
#                    line by dravik-tour-svg through examples/heart.positions.tsp
# Both are drawn in the drawing's own frame, 600 by 560 pixels, on white, the
# line 1 unit wide.
#
#     bash docs/make_pictures.sh [DIRECTORY]
#
# writes them into DIRECTORY (docs/ unless given). Needs rsvg-convert
# (Debian: librsvg2-bin) and a built dravik-tour-svg: the release build's,
# build/release/dravik-tour-svg (cmake --workflow --preset release), or the
# one that DRAVIK_TOUR_SVG names.
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs}
drawer=${DRAVIK_TOUR_SVG:-build/release/dravik-tour-svg}
if ! command -v rsvg-convert >/dev/null; then
    echo "make_pictures.sh needs rsvg-convert (Debian: librsvg2-bin)" >&2
    exit 2
fi
if [[ ! -x $drawer ]]; then
    echo "make_pictures.sh needs dravik-tour-svg at $drawer:" \
        "build it (cmake --workflow --preset release) or name it in DRAVIK_TOUR_SVG" >&2
    exit 2
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$output"

# The line's own size and view box are its extent; the drawing's frame
# instead puts the line exactly where the dots are, at the same scale.
frame=$(grep -o -m 1 'width="[0-9]*" height="[0-9]*" viewBox="[^"]*"' examples/heart.svg)
"$drawer" --stroke-width=1 examples/heart.positions.tsp examples/heart.lkh.tour "$scratch/line.svg"
sed "s/width=\"[^\"]*\" height=\"[^\"]*\" viewBox=\"[^\"]*\"/$frame/" "$scratch/line.svg" \
    >"$scratch/heart-line.svg"

rsvg-convert --background-color=white examples/heart.svg -o "$output/heart-dots.png"
rsvg-convert --background-color=white "$scratch/heart-line.svg" -o "$output/heart-line.png"
echo "wrote $output/heart-dots.png and $output/heart-line.png"
