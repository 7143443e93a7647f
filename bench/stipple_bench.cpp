// Drives the stippler's library on a made-up or a PNG image, for the
// benchmark and the quality measures: how long the dots take, how evenly
// they are spaced, and how their count per band follows the tone law.
//
//     stipple_bench [--flat=DARKNESS | --ramp | --png=FILE] [--size=WxH] [-n N]
//                   [--gamma=G] [--white=W] [--threads=T] [--iterations=I] [--lloyd]
//                   [--seed=S] [--svg=OUT.svg] [--points=OUT.txt] [--bands=B]
//
// --flat: every pixel of that darkness (default 0.5); --ramp: darkness from 0
// at the left edge to 1 at the right; --png: the file's luminance. --white:
// the white level (1, none, unless given; dravik-stipple's is 0.98). --svg
// writes one <circle cx cy r/> a line; --points the dots for psa (the count,
// then "x y" in [0, 1) a line). It prints the seconds, the mean
// nearest-neighbour distance over that of a hexagonal packing of the same
// density, and with --bands the dots in each of B columns against the tone
// law's share.

#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "stippler/density/tone_density.h"
#include "stippler/dots/stipple_dots.h"

namespace {

using dravik::stippler::DarknessImage;
using dravik::stippler::Dot;

// The defaults make a complete run: without arguments a 256 × 256 image of even darkness is
// stippled and just the measurements are printed. An empty svg or points name, or a band count of
// 0, switches that output off.
struct Options {
    std::string image = "flat";
    double flat = 0.5;
    std::string png;
    std::size_t width = 256;
    std::size_t height = 256;
    dravik::stippler::StippleSettings settings;
    std::string svg;
    std::string points;
    std::size_t bands = 0;
};

// On a match, value points at the rest of the argument itself, with nothing copied: "--gamma=2.2"
// against the prefix "--gamma=" gives "2.2". On a mismatch value is left as it was. The prefixes
// that end in "=" make a bare "--gamma" an unknown argument.
bool starts(const char* argument, const char* prefix, const char** value) {
    std::size_t length = std::strlen(prefix);
    if (std::strncmp(argument, prefix, length) != 0)
        return false;
    *value = argument + length;
    return true;
}

Options read_options(int argc, char** argv) {
    Options options;
    // Set before the loop so that -n and --threads can still override them. Settings that no
    // argument touches keep the values StippleSettings starts with.
    options.settings.dots = 4096;
    options.settings.threads = 4;
    for (int i = 1; i < argc; ++i) {
        const char* v = nullptr;
        const char* a = argv[i];
        if (starts(a, "--flat=", &v)) {
            // The image kind is set together with its value, so the last of --flat, --ramp and
            // --png on the command line decides which image is made.
            options.image = "flat";
            options.flat = std::atof(v);
        } else if (std::strcmp(a, "--ramp") == 0) {
            options.image = "ramp";
        } else if (starts(a, "--png=", &v)) {
            options.image = "png";
            options.png = v;
        } else if (starts(a, "--size=", &v)) {
            // strtoul stops at the first character that is no digit, so "512x256" gives a width of
            // 512 here and the height is read from behind the x. "512" alone has no x and gives a
            // square.
            options.width = std::strtoul(v, nullptr, 10);
            const char* x = std::strchr(v, 'x');
            options.height = x != nullptr ? std::strtoul(x + 1, nullptr, 10) : options.width;
        } else if (starts(a, "-n", &v)) {
            options.settings.dots = std::strtoul(v, nullptr, 10);
        } else if (starts(a, "--gamma=", &v)) {
            options.settings.tone.gamma = std::atof(v);
        } else if (starts(a, "--white=", &v)) {
            options.settings.tone.white_level = std::atof(v);
        } else if (starts(a, "--threads=", &v)) {
            options.settings.threads = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else if (starts(a, "--iterations=", &v)) {
            options.settings.iterations = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else if (std::strcmp(a, "--lloyd") == 0) {
            options.settings.method = dravik::stippler::Relaxation::LLOYD;
        } else if (starts(a, "--seed=", &v)) {
            options.settings.seed = std::strtoull(v, nullptr, 10);
        } else if (starts(a, "--svg=", &v)) {
            options.svg = v;
        } else if (starts(a, "--points=", &v)) {
            options.points = v;
        } else if (starts(a, "--bands=", &v)) {
            options.bands = std::strtoul(v, nullptr, 10);
        } else {
            std::fprintf(stderr, "stipple_bench: unknown argument %s\n", a);
            std::exit(2);
        }
    }
    return options;
}

// Ends the program with status 1 when the file can't be read, so a caller that gets an image back
// has all of it. The size comes from the file; --size has no effect here.
DarknessImage read_png(const std::string& name) {
    png_image png;
    // libpng's simplified interface expects the structure zeroed, with its version filled in,
    // before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, name.c_str()) == 0) {
        std::fprintf(stderr, "stipple_bench: %s: %s\n", name.c_str(), png.message);
        std::exit(1);
    }
    // The format has to be chosen between the two calls: the first has filled in width and height,
    // and both the buffer size and the conversion in the second follow from the format. Grey takes
    // one byte a pixel, so the buffer holds width × height bytes.
    png.format = PNG_FORMAT_GRAY;
    std::vector<unsigned char> grey(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, grey.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "stipple_bench: %s: %s\n", name.c_str(), png.message);
        std::exit(1);
    }
    DarknessImage image{png.width, png.height, {}};
    image.darkness.reserve(grey.size());
    // Grey counts light and the stippler wants darkness, hence the inversion: 0 becomes 1, 255
    // becomes 0 and 128 becomes about 0.498. The pixels stay in row order.
    for (unsigned char value : grey)
        image.darkness.push_back(1.0F - float(value) / 255.0F);
    return image;
}

DarknessImage make_image(const Options& options) {
    if (options.image == "png")
        return read_png(options.png);
    DarknessImage image{options.width, options.height, {}};
    // The flat image is finished after this fill; the ramp then overwrites every pixel of it.
    image.darkness.resize(image.width * image.height, float(options.flat));
    if (options.image == "ramp") {
        for (std::size_t y = 0; y < image.height; ++y) {
            for (std::size_t x = 0; x < image.width; ++x) {
                // Takes the darkness at the pixel's centre, so the ramp stays strictly between 0
                // and 1: at a width of 256 it runs from 0.5 / 256 ≈ 0.002 to 255.5 / 256 ≈ 0.998.
                image.darkness[y * image.width + x] =
                    float((double(x) + 0.5) / double(image.width));
            }
        }
    }
    return image;
}

// The mean distance from each dot to its nearest other, through a grid of
// cells about one spacing wide.
double mean_nearest_distance(const std::vector<Dot>& dots, double width, double height) {
    // The side of the square each dot would have to itself: 4096 dots on 256 × 256 give 4, and so
    // 64 × 64 cells. Rounding the cell counts down makes a cell at least one spacing wide, unless
    // the whole side is shorter than that and forms a single cell.
    double spacing = std::sqrt(width * height / double(dots.size()));
    auto columns = static_cast<std::size_t>(std::max(1.0, width / spacing));
    auto rows = static_cast<std::size_t>(std::max(1.0, height / spacing));
    std::vector<std::vector<std::size_t>> cells(columns * rows);
    auto cell_of = [&](const Dot& dot, std::size_t& c, std::size_t& r) {
        // A dot exactly on the right or bottom edge would land one cell past the end, so the index
        // is held to the last one.
        c = std::min(columns - 1, static_cast<std::size_t>(dot.x / width * double(columns)));
        r = std::min(rows - 1, static_cast<std::size_t>(dot.y / height * double(rows)));
    };
    for (std::size_t i = 0; i < dots.size(); ++i) {
        std::size_t c = 0;
        std::size_t r = 0;
        cell_of(dots[i], c, r);
        cells[r * columns + c].push_back(i);
    }
    double sum = 0;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        std::size_t c = 0;
        std::size_t r = 0;
        cell_of(dots[i], c, r);
        double best = INFINITY;
        // Searches a growing block of cells around the dot's own, starting with 3 × 3. The bound
        // lets the block grow over the whole grid if need be; a dot with no other keeps an
        // infinite distance.
        for (std::size_t reach = 1; reach < columns + rows; ++reach) {
            // The indices are unsigned, so the lower end is tested before subtracting; near the
            // edge r - reach would wrap round to a huge number.
            for (std::size_t rr = r >= reach ? r - reach : 0; rr <= std::min(rows - 1, r + reach);
                 ++rr) {
                for (std::size_t cc = c >= reach ? c - reach : 0;
                     cc <= std::min(columns - 1, c + reach); ++cc) {
                    for (std::size_t j : cells[rr * columns + cc]) {
                        // Compares indices and not positions, so two dots on the same spot still
                        // count as neighbours at distance 0.
                        if (j == i)
                            continue;
                        best = std::min(best,
                                        std::hypot(dots[j].x - dots[i].x, dots[j].y - dots[i].y));
                    }
                }
            }
            // Cells outside the block are at least reach spacings away, so a neighbour this close
            // can't be beaten by one not yet seen. With the spacing of 4, a best of 3.7 found at
            // reach 1 is accepted at reach 2, where the limit is 4.
            if (best <= double(reach - 1) * spacing)
                break;
        }
        sum += best;
    }
    return sum / double(dots.size());
}

void write_svg(const std::string& name, const std::vector<Dot>& dots, const DarknessImage& image) {
    std::FILE* out = std::fopen(name.c_str(), "w");
    if (out == nullptr) {
        std::perror(name.c_str());
        std::exit(1);
    }
    std::fprintf(out,
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%zu\" height=\"%zu\" "
                 "viewBox=\"0 0 %zu %zu\">\n",
                 image.width, image.height, image.width, image.height);
    for (const Dot& dot : dots) {
        // Positions are in pixels, matching the viewBox. The radius grows linearly with the dot's
        // darkness, from 0.4 at 0 to 1.2 at 1.
        std::fprintf(out, "<circle cx=\"%.3f\" cy=\"%.3f\" r=\"%.3f\"/>\n", dot.x, dot.y,
                     0.4 + 0.8 * dot.darkness);
    }
    std::fprintf(out, "</svg>\n");
    std::fclose(out);
}

void write_points(const std::string& name, const std::vector<Dot>& dots,
                  const DarknessImage& image) {
    std::FILE* out = std::fopen(name.c_str(), "w");
    if (out == nullptr) {
        std::perror(name.c_str());
        std::exit(1);
    }
    std::fprintf(out, "%zu\n", dots.size());
    for (const Dot& dot : dots) {
        // The cap keeps the printed text below 1 as well: 0.9999999996 would be rounded to
        // 1.000000000 at nine decimals.
        std::fprintf(out, "%.9f %.9f\n", std::min(dot.x / double(image.width), 0.999999999),
                     std::min(dot.y / double(image.height), 0.999999999));
    }
    std::fclose(out);
}

// The dots in each of `bands` columns against the tone law's share.
void print_bands(const std::vector<Dot>& dots, const DarknessImage& image,
                 const dravik::stippler::ToneLaw& tone, std::size_t bands) {
    std::vector<double> counted(bands, 0);
    std::vector<double> law(bands, 0);
    for (const Dot& dot : dots) {
        counted[std::min(
            bands - 1, static_cast<std::size_t>(dot.x / double(image.width) * double(bands)))] += 1;
    }
    double total = 0;
    for (std::size_t i = 0; i < image.darkness.size(); ++i) {
        // The remainder is the pixel's column, as the image is stored row by row. Multiplying
        // before dividing spreads uneven widths: with 10 bands on 256 columns, column 25 falls in
        // band 0 and column 26 in band 1.
        std::size_t band = (i % image.width) * bands / image.width;
        double density = dravik::stippler::tone_density(image.darkness[i], tone);
        law[band] += density;
        total += density;
    }
    double worst = 0;
    for (std::size_t b = 0; b < bands; ++b) {
        // The band's part of the summed density, scaled to the number of dots placed. On a flat
        // image with 4096 dots and 8 bands each expects 512, so 520 counted dots print as +1.56%.
        double expected = law[b] / total * double(dots.size());
        // A band without any density, such as one that no pixel column falls in when there are
        // more bands than columns, reports an error of 0 instead of dividing by zero.
        double error = expected > 0 ? (counted[b] - expected) / expected : 0;
        if (b > 0)
            worst = std::max(worst, std::abs(error));
        std::printf("band %zu: %.0f dots, law %.1f, %+.2f%%\n", b, counted[b], expected,
                    100 * error);
    }
    std::printf("worst band error (the first band left out): %.2f%%\n", 100 * worst);
}

// Prints nothing while the dots are placed and just keeps the latest report, from which main takes
// the iteration count and the last movement.
class QuietProgress : public dravik::stippler::ProgressListener {
  public:
    void report(const dravik::stippler::StippleProgress& progress) override {
        last = progress;
    }
    dravik::stippler::StippleProgress last;
};

}  // namespace

int main(int argc, char** argv) {
    Options options = read_options(argc, argv);
    DarknessImage image = make_image(options);
    QuietProgress progress;
    // The clock covers the stippling alone; reading or making the image comes before it, measuring
    // and writing after.
    auto started = std::chrono::steady_clock::now();
    dravik::stippler::StippleResult result =
        dravik::stippler::stipple_dots(image, options.settings, &progress);
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
    if (result.outcome != dravik::stippler::StippleOutcome::PLACED) {
        std::fprintf(stderr, "stipple_bench: no dark pixel\n");
        return 1;
    }
    std::printf("dots %zu on %zux%zu, %u threads: %.3f s, %u iterations, last movement %.4f px\n",
                result.dots.size(), image.width, image.height, options.settings.threads,
                seconds.count(), progress.last.iteration, progress.last.movement);
    // Measured on flat images only, since the hexagonal reference assumes one density over the
    // whole area.
    if (options.image == "flat") {
        double area = double(image.width) * double(image.height);
        // In a hexagonal packing each dot takes up √3 / 2 · d², solved here for the distance d.
        // For 4096 dots on 256 × 256 that is about 4.30, so a square grid with spacing 4 would
        // score about 0.93 and a perfect hexagonal one 1.
        double hexagonal = std::sqrt(2 * area / (std::sqrt(3.0) * double(result.dots.size())));
        double mean = mean_nearest_distance(result.dots, double(image.width), double(image.height));
        std::printf("normalised mean nearest-neighbour distance: %.4f\n", mean / hexagonal);
    }
    if (options.bands > 0)
        print_bands(result.dots, image, options.settings.tone, options.bands);
    if (!options.svg.empty())
        write_svg(options.svg, result.dots, image);
    if (!options.points.empty())
        write_points(options.points, result.dots, image);
    return 0;
}
