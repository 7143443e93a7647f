#include "stippler/image/png_reader.h"

#include "stippler/image/pixel_limit.h"
#include "stippler/image/srgb_lightness.h"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dravik::stippler {

namespace {

constexpr const char* TRUNCATED = "truncated";

// What the callbacks share with the reading: the bytes and where the
// reading stands in them, the jump out on an error and libpng's reason.
struct PngReading {
    std::span<const unsigned char> bytes;
    std::size_t position = 0;
    std::jmp_buf jump{};
    char reason[128] = {};
};

void read_bytes(png_structp png, png_bytep out, std::size_t size) {
    auto* reading = static_cast<PngReading*>(png_get_io_ptr(png));
    if (size > reading->bytes.size() - reading->position) {
        png_error(png, TRUNCATED);
    }
    std::memcpy(out, reading->bytes.data() + reading->position, size);
    reading->position += size;
}

// libpng's errors end the reading by a jump back into read_png_rows, the
// only way libpng allows an error handler to return.
[[noreturn]] void on_error(png_structp png, png_const_charp message) {
    auto* reading = static_cast<PngReading*>(png_get_error_ptr(png));
    std::strncpy(reading->reason, message, sizeof reading->reason - 1);
    std::longjmp(reading->jump, 1);  // NOLINT(cert-err52-cpp): libpng's error protocol
}

void on_warning(png_structp /*png*/, png_const_charp /*message*/) {}

// libpng's structures, destroyed with everything libpng allocated for them,
// also after an error.
class PngDecoder {
  public:
    explicit PngDecoder(PngReading& reading)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, on_error, on_warning)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr) {}
    ~PngDecoder() {
        png_destroy_read_struct(&png_, &info_, nullptr);
    }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    [[nodiscard]] png_structp png() const {
        return png_;
    }
    [[nodiscard]] png_infop info() const {
        return info_;
    }

  private:
    png_structp png_;
    png_infop info_;
};

// Asks libpng for 16-bit RGBA or grey with alpha, in the host's byte order,
// whatever the file holds.
void set_transformations(png_structp png, png_infop info) {
    const png_byte colour = png_get_color_type(png, info);
    png_set_expand(png);  // palette to RGB, grey of 1-4 bits to 8, tRNS to alpha
    png_set_expand_16(png);
    // Grey, RGB and palette images: opaque where no tRNS said otherwise.
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0) {
        png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
    }
    if (std::endian::native == std::endian::little) {
        png_set_swap(png);
    }
}

std::uint32_t number_at(std::span<const unsigned char> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8U) | bytes[at + i];
    }
    return value;
}

// The width and height that the IHDR chunk claims, read from its place
// right after the signature when its CRC holds: a file that claims too
// many pixels is refused before libpng reads the chunks that follow it
// (png_read_info reads up to the image data). Nothing for a file too short
// for them or a chunk that is not whole, which libpng then tells.
std::optional<std::pair<std::uint32_t, std::uint32_t>> claimed_size(
    std::span<const unsigned char> bytes) {
    constexpr std::size_t TYPE_AT = 12;
    constexpr std::size_t CRC_AT = TYPE_AT + 4 + 13;
    if (bytes.size() < CRC_AT + 4 || std::memcmp(bytes.data() + TYPE_AT, "IHDR", 4) != 0 ||
        crc32(0, bytes.data() + TYPE_AT, CRC_AT - TYPE_AT) != number_at(bytes, CRC_AT)) {
        return std::nullopt;
    }
    return std::pair{number_at(bytes, TYPE_AT + 4), number_at(bytes, TYPE_AT + 8)};
}

// One row of 16-bit samples into lightness and then darkness.
void darkness_of_row(const std::uint16_t* samples, std::size_t channels, float* darkness,
                     std::size_t width) {
    for (std::size_t x = 0; x < width; ++x) {
        const std::uint16_t* pixel = samples + x * channels;
        const float lightness = channels == 2
                                    ? lightness_of_grey(pixel[0], pixel[1])
                                    : lightness_of_rgba(pixel[0], pixel[1], pixel[2], pixel[3]);
        darkness[x] = 1.0F - lightness;
    }
}

// The reading itself, between the setjmp and libpng's calls: it holds no
// object of its own that a jump would skip, everything it fills belongs to
// the caller. Gives false after an error (the reason in `reading`) or a
// size over the limit (`fault`).
bool read_png_rows(PngDecoder& decoder, PngReading& reading, std::uint64_t pixel_limit,
                   DarknessImage& image, std::vector<std::uint16_t>& rows, std::string& fault) {
    png_structp png = decoder.png();
    png_infop info = decoder.info();
    if (setjmp(reading.jump) != 0) {  // NOLINT(cert-err52-cpp): libpng's error protocol
        return false;
    }
    png_set_read_fn(png, &reading, read_bytes);
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);  // the pixel limit rules
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (auto too_large = pixel_limit_fault(width, height, pixel_limit)) {
        fault = std::move(*too_large);
        return false;
    }
    set_transformations(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t channels = png_get_channels(png, info);
    const std::size_t row_samples = channels * width;
    // An interlaced image is put together in all its rows; any other is
    // read a row at a time.
    rows.resize(row_samples * (passes > 1 ? height : 1));
    image.width = width;
    image.height = height;
    image.darkness.resize(static_cast<std::size_t>(width) * height);
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t y = 0; y < height; ++y) {
            std::uint16_t* row = rows.data() + (passes > 1 ? y * row_samples : 0);
            png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
            if (pass == passes - 1) {
                darkness_of_row(row, channels, image.darkness.data() + y * width, width);
            }
        }
    }
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

ImageOutcome read_png(std::span<const unsigned char> bytes, std::uint64_t pixel_limit) {
    if (const auto size = claimed_size(bytes); size && size->first > 0 && size->second > 0) {
        if (auto too_large = pixel_limit_fault(size->first, size->second, pixel_limit)) {
            return image_fault(std::move(*too_large));
        }
    }
    PngReading reading;
    reading.bytes = bytes;
    PngDecoder decoder(reading);
    if (decoder.info() == nullptr) {
        return image_fault("not enough memory for libpng");
    }
    ImageOutcome outcome;
    std::vector<std::uint16_t> rows;
    std::string fault;
    if (!read_png_rows(decoder, reading, pixel_limit, outcome.image, rows, fault)) {
        if (!fault.empty()) {
            return image_fault(std::move(fault));
        }
        if (std::strcmp(reading.reason, TRUNCATED) == 0) {
            return image_fault("truncated PNG data");
        }
        return image_fault(std::string("corrupt PNG data (") + reading.reason + ")");
    }
    return outcome;
}

}  // namespace dravik::stippler
