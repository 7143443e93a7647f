#include "stippler/image/jpeg_reader.h"

#include "stippler/image/exif_orientation.h"
#include "stippler/image/orientation.h"
#include "stippler/image/pixel_limit.h"
#include "stippler/image/srgb_lightness.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>
#include <cstdio>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

namespace dravik::stippler {

namespace {

constexpr unsigned APP1 = JPEG_APP0 + 1;
constexpr unsigned MOST_MARKER_SIZE = 0xFFFF;
constexpr int WARNING_LEVEL = -1;

// The error manager with the jump out of the reading and the fault it
// ends with. libjpeg calls it through its first member.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    bool truncated = false;
    char reason[JMSG_LENGTH_MAX] = {};
};

JpegErrors& errors_of(j_common_ptr info) {
    return *reinterpret_cast<JpegErrors*>(info->err);
}

[[noreturn]] void stop_reading(j_common_ptr info) {
    std::longjmp(errors_of(info).jump, 1);  // NOLINT(cert-err52-cpp): libjpeg's error protocol
}

// An error: its text kept, the reading ended.
[[noreturn]] void on_error(j_common_ptr info) {
    (*info->err->format_message)(info, errors_of(info).reason);
    stop_reading(info);
}

bool tells_corrupt_data(int code) {
    return code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE || code == JWRN_MUST_RESYNC ||
           code == JWRN_BOGUS_PROGRESSION;
}

// A message: a warning of an early end or of corrupt data ends the reading
// as an error does; anything else is let pass, unshown.
void on_message(j_common_ptr info, int level) {
    if (level != WARNING_LEVEL) {
        return;
    }
    const int code = info->err->msg_code;
    if (code == JWRN_JPEG_EOF) {
        errors_of(info).truncated = true;
        stop_reading(info);
    }
    if (tells_corrupt_data(code)) {
        on_error(info);
    }
}

// Ends a reading of too many scans.
void watch_scans(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > MOST_JPEG_SCANS) {
        static_cast<void>(std::snprintf(errors_of(info).reason, sizeof errors_of(info).reason,
                                        "more than %d scans", MOST_JPEG_SCANS));
        stop_reading(info);
    }
}

// libjpeg's decompressor, destroyed with all it allocated, also after an
// error.
class JpegDecoder {
  public:
    explicit JpegDecoder(JpegErrors& errors) {
        info_.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = on_error;
        errors.manager.emit_message = on_message;
        progress_.progress_monitor = watch_scans;
        // jpeg_create_decompress allocates through the error manager
        // already: an error there jumps too, so the caller sets the jump
        // before create() is called.
    }
    ~JpegDecoder() {
        if (created_) {
            jpeg_destroy_decompress(&info_);
        }
    }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    void create() {
        jpeg_create_decompress(&info_);
        created_ = true;
        info_.progress = &progress_;
    }
    j_decompress_ptr info() {
        return &info_;
    }

  private:
    jpeg_decompress_struct info_{};
    jpeg_progress_mgr progress_{};
    bool created_ = false;
};

// What libjpeg is asked to give for the file's colour space.
J_COLOR_SPACE output_space(J_COLOR_SPACE stored) {
    if (stored == JCS_GRAYSCALE) {
        return JCS_GRAYSCALE;
    }
    return stored == JCS_CMYK || stored == JCS_YCCK ? JCS_CMYK : JCS_RGB;
}

std::uint16_t wide(unsigned sample) {
    return static_cast<std::uint16_t>(sample * 257U);
}

// A CMYK ink's share of white: Adobe's files store the inks inverted.
unsigned cmyk_channel(unsigned ink, unsigned black, bool inverted) {
    return inverted ? ink * black / 255U : (255U - ink) * (255U - black) / 255U;
}

void darkness_of_row(const JSAMPLE* samples, J_COLOR_SPACE space, bool adobe, float* darkness,
                     std::size_t width) {
    for (std::size_t x = 0; x < width; ++x) {
        float lightness = 0;
        if (space == JCS_GRAYSCALE) {
            lightness = lightness_of_grey(wide(samples[x]), UINT16_MAX);
        } else if (space == JCS_RGB) {
            const JSAMPLE* pixel = samples + 3 * x;
            lightness =
                lightness_of_rgba(wide(pixel[0]), wide(pixel[1]), wide(pixel[2]), UINT16_MAX);
        } else {
            const JSAMPLE* pixel = samples + 4 * x;
            lightness =
                lightness_of_rgba(wide(cmyk_channel(pixel[0], pixel[3], adobe)),
                                  wide(cmyk_channel(pixel[1], pixel[3], adobe)),
                                  wide(cmyk_channel(pixel[2], pixel[3], adobe)), UINT16_MAX);
        }
        darkness[x] = 1.0F - lightness;
    }
}

// The orientation of the first Exif segment, 1 when there is none.
int orientation_of(j_decompress_ptr info) {
    for (jpeg_saved_marker_ptr marker = info->marker_list; marker != nullptr;
         marker = marker->next) {
        if (marker->marker == APP1) {
            const int orientation = exif_orientation(marker->data, marker->data_length);
            if (orientation != 1) {
                return orientation;
            }
        }
    }
    return 1;
}

// The reading itself, between the setjmp and libjpeg's calls: it holds no
// object of its own that a jump would skip, everything it fills belongs to
// the caller. Gives false after an error (the reason in `errors`) or a size
// over the limit (`fault`).
bool read_jpeg_rows(JpegDecoder& decoder, JpegErrors& errors, std::span<const unsigned char> bytes,
                    std::uint64_t pixel_limit, DarknessImage& image, std::vector<JSAMPLE>& row,
                    std::string& fault, int& orientation) {
    if (setjmp(errors.jump) != 0) {  // NOLINT(cert-err52-cpp): libjpeg's error protocol
        return false;
    }
    decoder.create();
    j_decompress_ptr info = decoder.info();
    jpeg_mem_src(info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(info, static_cast<int>(APP1), MOST_MARKER_SIZE);
    jpeg_read_header(info, TRUE);
    if (auto too_large = pixel_limit_fault(info->image_width, info->image_height, pixel_limit)) {
        fault = std::move(*too_large);
        return false;
    }
    // The saved markers go with jpeg_finish_decompress: read it now.
    orientation = orientation_of(info);
    info->out_color_space = output_space(info->jpeg_color_space);
    jpeg_start_decompress(info);
    const std::size_t width = info->output_width;
    row.resize(width * static_cast<std::size_t>(info->output_components));
    image.width = width;
    image.height = info->output_height;
    image.darkness.resize(width * image.height);
    while (info->output_scanline < info->output_height) {
        const std::size_t y = info->output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(info, rows, 1);
        darkness_of_row(row.data(), info->out_color_space, info->saw_Adobe_marker != 0,
                        image.darkness.data() + y * width, width);
    }
    jpeg_finish_decompress(info);
    return true;
}

}  // namespace

ImageOutcome read_jpeg(std::span<const unsigned char> bytes, std::uint64_t pixel_limit) {
    JpegErrors errors;
    JpegDecoder decoder(errors);
    ImageOutcome outcome;
    std::vector<JSAMPLE> row;
    std::string fault;
    int orientation = 1;
    if (!read_jpeg_rows(decoder, errors, bytes, pixel_limit, outcome.image, row, fault,
                        orientation)) {
        if (!fault.empty()) {
            return image_fault(std::move(fault));
        }
        if (errors.truncated) {
            return image_fault("truncated JPEG data");
        }
        return image_fault(std::string("corrupt JPEG data (") + errors.reason + ")");
    }
    outcome.image = oriented(std::move(outcome.image), orientation);
    return outcome;
}

}  // namespace dravik::stippler
