#!/usr/bin/env bash
# Makes docs/knot.png: one place of the dense heart's line drawing, the
# square of SIZE drawing units (8) around the point (X, Y) (139.56, 347.09),
# drawn from two tours side by side:
#   left   linkern's tour of positions.tsp as dravik writes it, where the
#          rounding of every distance to a whole unit left two edges crossing
#   right  linkern's tour of the same dots with the coordinates times 1000
# The red points are the dots of the drawing, which the line joins.
#
#     bash docs/make_knot_picture.sh [DIRECTORY]
#
# writes knot.png into DIRECTORY (docs/ unless given). Needs python3, the
# release build's dravik and dravik-tour-svg (or DRAVIK and TOUR_SVG naming
# them) and rsvg-convert (Debian: librsvg2-bin). The tours are
# examples/heart-dense.linkern.tour and heart-dense.scale1000.linkern.tour,
# of the drawing that examples/make_heart.py --density=7 writes.
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs}
dravik=${DRAVIK:-build/release/dravik}
tour_svg=${TOUR_SVG:-build/release/dravik-tour-svg}
x=${X:-139.56} y=${Y:-347.09} size=${SIZE:-8}
if ! command -v rsvg-convert >/dev/null; then
    echo "make_knot_picture.sh needs rsvg-convert (Debian: librsvg2-bin)" >&2
    exit 2
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$output"

python3 examples/make_heart.py --density=7 "$scratch/dense.svg" >/dev/null
"$dravik" -o "$scratch/dense.tsp" "$scratch/dense.svg" >/dev/null
"$tour_svg" "$scratch/dense.tsp" examples/heart-dense.linkern.tour "$scratch/as-written.svg"
"$tour_svg" "$scratch/dense.tsp" examples/heart-dense.scale1000.linkern.tour "$scratch/scaled.svg"

# The drawer's line without its root element, to be nested in a frame.
line_of() {
    sed -e 's/<?xml[^>]*>//' -e 's/<svg[^>]*>//' -e 's,</svg>,,' "$1"
}

# The dots inside the square, as small red points.
dots_in_square() {
    awk -v x0="$1" -v y0="$2" -v size="$3" -F'"' '/<circle/ {
        for (i = 1; i < NF; i += 2) {
            if ($i ~ /cx=$/) cx = $(i + 1)
            if ($i ~ /cy=$/) cy = $(i + 1)
        }
        if (cx >= x0 && cx <= x0 + size && cy >= y0 && cy <= y0 + size)
            printf "<circle cx=\"%s\" cy=\"%s\" r=\"%g\" />\n", cx, cy, size / 120
    }' "$scratch/dense.svg"
}

x0=$(awk -v c="$x" -v s="$size" 'BEGIN { print c - s / 2 }')
y0=$(awk -v c="$y" -v s="$size" 'BEGIN { print c - s / 2 }')
stroke=$(awk -v s="$size" 'BEGIN { print s / 200 }')
panel() { # panel LEFT LINE.svg CAPTION
    echo "<svg x=\"$1\" y=\"0\" width=\"400\" height=\"400\" viewBox=\"$x0 $y0 $size $size\">"
    echo "<rect x=\"$x0\" y=\"$y0\" width=\"$size\" height=\"$size\" fill=\"white\" />"
    line_of "$2"
    echo '<g fill="#d22">'
    dots_in_square "$x0" "$y0" "$size"
    echo '</g></svg>'
    echo "<rect x=\"$1\" y=\"0\" width=\"400\" height=\"400\" fill=\"none\" stroke=\"#999\" />"
    echo "<text x=\"$(($1 + 200))\" y=\"428\" text-anchor=\"middle\">$3</text>"
}
{
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="820" height="440">'
    # The drawer's stroke suits the whole picture, not a square of a few units.
    echo "<style>polygon, polyline, path { stroke-width: ${stroke}px !important; }"
    echo 'text { font-family: "DejaVu Sans", sans-serif; font-size: 16px; }</style>'
    panel 0 "$scratch/as-written.svg" "as dravik writes it: two edges cross"
    panel 420 "$scratch/scaled.svg" "with --scale=1000: no crossing"
    echo '</svg>'
} >"$scratch/knot.svg"
rsvg-convert --background-color=white "$scratch/knot.svg" -o "$output/knot.png"
echo "wrote $output/knot.png"
