/*
 * Encodes small PNG and JPEG pictures in memory and returns the file's bytes as a string. For a
 * PNG, the samples are first packed to the bit depth row by row, and libpng then hands its output
 * to a callback that appends to the result. For a JPEG, libjpeg fills a heap buffer that is copied
 * out and freed, with the Exif segment written ahead of the pixels when an orientation is set. The
 * header-only PNG goes through no encoder: its bytes are spelled out and zlib supplies the
 * checksum.
 */
#include "stippler/support/image_writing.h"

#include <png.h>
#include <zlib.h>

#include <jpeglib.h>
#include <cstdio>

#include <cstdlib>
#include <stdexcept>

namespace {

// libpng calls this for each piece of output; the io pointer is the string handed to
// png_set_write_fn, so the pieces must be appended in the order they come.
void append_to_string(png_structp png, png_bytep data, std::size_t size) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), size);
}

// libpng's default flush would treat the io pointer as a FILE*, but here it is a string, so a
// function that does nothing takes its place.
void flush_nothing(png_structp /*png*/) {}

// Grey and palette pictures take the default: one sample a pixel, which for a palette is the
// index.
int channels_of(int colour_type) {
    switch (colour_type) {
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return 4;
        default:
            return 1;
    }
}

// The samples of one row packed as PNG stores them: several to a byte
// below 8 bits, two bytes with the high one first at 16.
std::vector<png_byte> packed_row(const PngPicture& picture, std::size_t row) {
    const std::size_t per_row =
        picture.width * static_cast<std::size_t>(channels_of(picture.colour_type));
    std::vector<png_byte> bytes;
    if (picture.bit_depth == 16) {
        for (std::size_t i = 0; i < per_row; ++i) {
            const std::uint16_t sample = picture.samples[row * per_row + i];
            bytes.push_back(static_cast<png_byte>(sample >> 8U));
            bytes.push_back(static_cast<png_byte>(sample & 0xFFU));
        }
        return bytes;
    }
    const auto depth = static_cast<unsigned>(picture.bit_depth);
    // Rounds up to whole bytes: 5 samples of 2 bits give (10 + 7) / 8 = 2. The zero fill is needed
    // because the samples are ORed in, and it leaves the spare bits at the end of the row 0.
    bytes.assign((per_row * depth + 7) / 8, 0);
    for (std::size_t i = 0; i < per_row; ++i) {
        const auto sample = static_cast<unsigned>(picture.samples[row * per_row + i]);
        const std::size_t bit = i * depth;
        // The first sample takes the highest bits: at depth 2, sample 1 starts at bit 2 and moves
        // left by 8 - 2 - 2 = 4. At depth 8 the shift is 0. Below 8 bits, a sample of 2^depth or
        // more would run into its left neighbour.
        bytes[bit / 8] = static_cast<png_byte>(bytes[bit / 8] | (sample << (8 - depth - bit % 8)));
    }
    return bytes;
}

}  // namespace

std::string png_file(const PngPicture& picture) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // An error in a later libpng call jumps back here with a non-zero value, so the jump point has
    // to be set before those calls.
    if (setjmp(png_jmpbuf(png)) != 0) {  // NOLINT(cert-err52-cpp): libpng's error protocol
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng could not write the test picture");
    }
    png_set_write_fn(png, &out, append_to_string, flush_nothing);
    png_set_IHDR(png, info, picture.width, picture.height, picture.bit_depth, picture.colour_type,
                 picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Only whole triples become colours: 7 bytes give 2 and the last byte is dropped.
    for (std::size_t i = 0; i + 2 < picture.palette.size(); i += 3) {
        palette.push_back({picture.palette[i], picture.palette[i + 1], picture.palette[i + 2]});
    }
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    if (!picture.palette_alpha.empty()) {
        png_set_tRNS(png, info, picture.palette_alpha.data(),
                     static_cast<int>(picture.palette_alpha.size()), nullptr);
    }
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_bytep> row_pointers;
    for (std::size_t y = 0; y < picture.height; ++y) {
        rows.push_back(packed_row(picture, y));
    }
    for (auto& row : rows) {
        row_pointers.push_back(row.data());
    }
    // libpng keeps these pointers and reads the rows during png_write_png, so both vectors must
    // live until that call returns. The rows are full ones even when interlaced; libpng picks the
    // passes out of them.
    png_set_rows(png, info, row_pointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string exif_segment(int orientation, bool big_end_first) {
    // "Exif\0\0", the TIFF header (byte order, 42, the first directory at
    // 8), a directory of one entry: tag 0x0112, type SHORT, count 1, the
    // value, then no next directory.
    auto word = [big_end_first](unsigned value) {
        std::string bytes(2, '\0');
        // The high byte's place sets the order: 0x0112 becomes 01 12 for "MM" and 12 01 for "II".
        bytes[big_end_first ? 0 : 1] = static_cast<char>((value >> 8U) & 0xFFU);
        bytes[big_end_first ? 1 : 0] = static_cast<char>(value & 0xFFU);
        return bytes;
    };
    auto double_word = [&](unsigned value) {
        return big_end_first ? word(value >> 16U) + word(value & 0xFFFFU)
                             : word(value & 0xFFFFU) + word(value >> 16U);
    };
    // The length is given because the literal holds zero bytes, at the first of which a plain C
    // string would end.
    std::string segment("Exif\0\0", 6);
    segment += big_end_first ? "MM" : "II";
    segment += word(42) + double_word(8);
    segment += word(1);
    // A SHORT fills only the first two of the entry's four value bytes, in either byte order, so a
    // zero word pads the rest.
    segment += word(0x0112) + word(3) + double_word(1) + word(static_cast<unsigned>(orientation)) +
               word(0);
    segment += double_word(0);
    return segment;
}

std::string jpeg_file(const JpegPicture& picture) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which can already report
    // errors. The standard one ends the process on a fatal error instead of returning.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // A null buffer of size 0 makes libjpeg allocate the memory itself and enlarge it as needed;
    // freeing it is left to this function.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = picture.width;
    info.image_height = picture.height;
    info.input_components = picture.components;
    info.in_color_space = picture.components == 1   ? JCS_GRAYSCALE
                          : picture.components == 3 ? JCS_RGB
                                                    : JCS_CMYK;
    // The defaults depend on in_color_space, so that is set first; quality, sampling factors and
    // progression come afterwards, or the defaults would overwrite them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    // No subsampling of the colours: a tiny picture keeps them.
    for (int component = 0; component < info.num_components; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    if (picture.progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    // A marker can only be written between jpeg_start_compress and the first scanline. libjpeg
    // adds the marker's length itself, which is why the segment starts at "Exif".
    if (picture.exif_orientation != 0) {
        const std::string segment = exif_segment(picture.exif_orientation, false);
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(segment.data()),
                          static_cast<unsigned>(segment.size()));
    }
    std::vector<JSAMPLE> samples(picture.samples.begin(), picture.samples.end());
    const std::size_t stride = picture.width * static_cast<std::size_t>(picture.components);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline, which both ends the loop and finds the next
        // row.
        JSAMPROW row = samples.data() + info.next_scanline * stride;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);  // NOLINT(cppcoreguidelines-no-malloc): jpeg_mem_dest's buffer
    return out;
}

std::string png_header_only(std::uint32_t width, std::uint32_t height) {
    std::string ihdr = "IHDR";
    for (const std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            ihdr += static_cast<char>((side >> static_cast<unsigned>(shift)) & 0xFFU);
        }
    }
    ihdr += std::string("\x08\x00\x00\x00\x00", 5);
    // A PNG chunk's checksum covers its type and data but not its length, so it is taken before
    // the length is put in front.
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(ihdr.data()), static_cast<uInt>(ihdr.size())));
    // The signature's 8 bytes, then the chunk length 13: two sides of 4 bytes and the 5 bytes
    // after them.
    std::string file("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12);
    file += ihdr;
    for (int shift = 24; shift >= 0; shift -= 8) {
        file += static_cast<char>((crc >> static_cast<unsigned>(shift)) & 0xFFU);
    }
    return file;
}
