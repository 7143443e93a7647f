// How well a drawing's tone follows a photograph's: both PNGs of the same
// size read as darkness (1 - luminance), both blurred with a Gaussian of
// sigma pixels, the drawing's darkness scaled to the photograph's mean, then
// the correlation and the root mean square difference of the two.
//
//     tone_of_line PHOTO.png DRAWING.png [SIGMA]     (SIGMA: 6 by default)

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Holds one picture as darkness values in row-major order, so the pixel at (x, y) is darkness[y *
// width + x]. read_darkness fills it from a PNG, blur takes its size and values and returns a bare
// vector in the same order, and main compares two such vectors index by index.
struct Grey {
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<double> darkness;
};

Grey read_darkness(const char* name) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, name) == 0) {
        std::fprintf(stderr, "tone_of_line: %s: %s\n", name, png.message);
        std::exit(1);
    }
    // The format has to be set between the two libpng calls: PNG_IMAGE_SIZE computes the buffer
    // size from it, and the finishing call converts the pixels to it, here one byte each.
    png.format = PNG_FORMAT_GRAY;
    std::vector<unsigned char> grey(PNG_IMAGE_SIZE(png));
    // The grey format has no alpha channel, so transparent pixels are composited onto this white
    // and count as darkness 0, like bare paper.
    png_color white{255, 255, 255};
    if (png_image_finish_read(&png, &white, grey.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "tone_of_line: %s: %s\n", name, png.message);
        std::exit(1);
    }
    Grey image{png.width, png.height, {}};
    for (unsigned char value : grey)
        image.darkness.push_back(1.0 - value / 255.0);
    return image;
}

// One pass of the Gaussian along rows (step 1) or columns (step width),
// the edge pixels repeated beyond the edge.
std::vector<double> blur_pass(const Grey& image, const std::vector<double>& values,
                              const std::vector<double>& kernel, bool along_rows) {
    // A separate output keeps the input intact, since later pixels still need the unblurred values
    // of their neighbours.
    std::vector<double> out(values.size());
    auto reach = static_cast<long>(kernel.size() / 2);
    auto width = static_cast<long>(image.width);
    auto height = static_cast<long>(image.height);
    for (long y = 0; y < height; ++y) {
        for (long x = 0; x < width; ++x) {
            double sum = 0;
            for (long k = -reach; k <= reach; ++k) {
                long sx = along_rows ? std::clamp(x + k, 0L, width - 1) : x;
                long sy = along_rows ? y : std::clamp(y + k, 0L, height - 1);
                sum += kernel[static_cast<std::size_t>(k + reach)] *
                       values[static_cast<std::size_t>(sy * width + sx)];
            }
            out[static_cast<std::size_t>(y * width + x)] = sum;
        }
    }
    return out;
}

std::vector<double> blur(const Grey& image, double sigma) {
    // The kernel stops at three sigma: sigma 6 gives a reach of 18 and 37 weights.
    auto reach = static_cast<long>(std::ceil(3 * sigma));
    std::vector<double> kernel;
    double total = 0;
    for (long k = -reach; k <= reach; ++k) {
        kernel.push_back(std::exp(-double(k * k) / (2 * sigma * sigma)));
        total += kernel.back();
    }
    // Weights that sum to 1 leave an evenly dark area at its own darkness, although the tails are
    // cut off.
    for (double& weight : kernel)
        weight /= total;
    // The Gaussian is separable, so a row pass followed by a column pass costs 2 * 37 products a
    // pixel at sigma 6 instead of 37 * 37.
    return blur_pass(image, blur_pass(image, image.darkness, kernel, true), kernel, false);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tone_of_line PHOTO.png DRAWING.png [SIGMA]\n");
        return 2;
    }
    double sigma = argc > 3 ? std::atof(argv[3]) : 6.0;
    Grey photo = read_darkness(argv[1]);
    Grey drawing = read_darkness(argv[2]);
    if (photo.width != drawing.width || photo.height != drawing.height) {
        std::fprintf(stderr, "tone_of_line: the pictures differ in size\n");
        return 1;
    }
    std::vector<double> a = blur(photo, sigma);
    std::vector<double> b = blur(drawing, sigma);
    double n = double(a.size());
    double mean_a = 0;
    double mean_b = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        mean_a += a[i] / n;
        mean_b += b[i] / n;
    }
    // Means of 0.4 for the photo and 0.1 for the drawing give a gain of 4.
    double gain = mean_a / mean_b;
    double cov = 0;
    double var_a = 0;
    double var_b = 0;
    double squares = 0;
    // This needs the finished means, hence a second loop. The gain enters only the rms, because a
    // positive factor leaves a correlation unchanged.
    for (std::size_t i = 0; i < a.size(); ++i) {
        double da = a[i] - mean_a;
        double db = b[i] - mean_b;
        cov += da * db;
        var_a += da * da;
        var_b += db * db;
        double error = a[i] - gain * b[i];
        squares += error * error;
    }
    std::printf("correlation %.4f  rms %.4f  (line ink %.3f scaled by %.3f to the photo's %.3f)\n",
                cov / std::sqrt(var_a * var_b), std::sqrt(squares / n), mean_b, gain, mean_a);
    return 0;
}
