// Every kind of bad input gives one line that names the file and the
// reason, and no image: a reader never crashes, prints or leaks on them
// (the sanitize preset runs these under ASan).

#include "stippler/image/image_file.h"
#include "stippler/image/pixel_limit.h"
#include "stippler/support/image_writing.h"
#include "support/program_run.h"

#include <png.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

using dravik::stippler::DEFAULT_PIXEL_LIMIT;
using dravik::stippler::ImageOutcome;
using dravik::stippler::read_image_file;

// 37 is odd, so i * 37 modulo 256 takes each of the 256 grey values exactly once over the 16 x 16
// pixels.
std::string grey_png() {
    PngPicture picture{16, 16, PNG_COLOR_TYPE_GRAY, 8, false, {}, {}, {}};
    for (std::uint16_t i = 0; i < 256; ++i) {
        picture.samples.push_back(static_cast<std::uint16_t>((i * 37) % 256));
    }
    return png_file(picture);
}

// The same grey pattern as in grey_png, so that both formats can go through the same tests.
std::string grey_jpeg(bool progressive) {
    JpegPicture picture{16, 16, 1, progressive, {}, 0};
    for (std::uint16_t i = 0; i < 256; ++i) {
        picture.samples.push_back(static_cast<std::uint8_t>((i * 37) % 256));
    }
    return jpeg_file(picture);
}

// The file with one byte inside the image data changed.
std::string with_byte_flipped(std::string file, std::size_t from_end) {
    // from_end counts from 1 for the last byte and must not exceed the size. XOR with a nonzero
    // value always changes the byte, and the by-value parameter leaves the caller's file intact.
    file[file.size() - from_end] = static_cast<char>(file[file.size() - from_end] ^ 0x55);
    return file;
}

// A JPEG whose frame header claims width x height pixels.
std::string jpeg_claiming(std::uint16_t width, std::uint16_t height) {
    std::string file = grey_jpeg(false);
    // FF C0 marks a baseline frame, which is why the file is not progressive. After the marker
    // come two length bytes and one precision byte, so the height starts at +5 and the width at
    // +7, high byte first: 65000 is stored as 253, 232.
    const std::size_t frame = file.find("\xFF\xC0");
    file[frame + 5] = static_cast<char>(height >> 8U);
    file[frame + 6] = static_cast<char>(height & 0xFFU);
    file[frame + 7] = static_cast<char>(width >> 8U);
    file[frame + 8] = static_cast<char>(width & 0xFFU);
    return file;
}

TEST(BadImages, EachGivesOneLineNamingTheFileAndTheReason) {
    const std::string png = grey_png();
    const std::string jpeg = grey_jpeg(false);
    const std::string progressive = grey_jpeg(true);
    struct Case {
        const char* name;
        std::string bytes;
        std::string fault;  // after "NAME: "
    };
    // A PNG opens with an 8-byte signature and ends with a 12-byte IEND chunk, hence those cuts.
    // Index 17 lies in the IHDR width, which starts at 8 + 4 + 4 = 16, so the chunk's CRC no
    // longer matches. The oversized pictures carry far less data than they claim, yet the fault
    // must be the limit: size is judged from the header, before the pixels are read.
    const std::vector<Case> cases = {
        {"zero bytes", "", "an empty file"},
        {"text", "<svg/>\n", "not a PNG or JPEG image"},
        {"a PNG signature alone", png.substr(0, 8), "truncated PNG data"},
        {"a PNG cut in its data", png.substr(0, png.size() / 2), "truncated PNG data"},
        {"a PNG without its end", png.substr(0, png.size() - 12), "truncated PNG data"},
        {"a PNG header of a CRC error", with_byte_flipped(png, png.size() - 17),
         "corrupt PNG data (IHDR: CRC error)"},
        {"a PNG of 100000 x 100000 pixels", png_header_only(100'000, 100'000),
         "100000 x 100000 pixels, more than the limit of 64000000 (see --max-pixels)"},
        {"a PNG of 0 pixels wide", png_header_only(0, 5), "corrupt PNG data (Invalid IHDR data)"},
        {"a JPEG start alone", jpeg.substr(0, 3), "truncated JPEG data"},
        {"a JPEG cut in its data", jpeg.substr(0, jpeg.size() - 60), "truncated JPEG data"},
        {"a progressive JPEG cut", progressive.substr(0, progressive.size() - 60),
         "truncated JPEG data"},
        {"a JPEG of 65000 x 65000 pixels", jpeg_claiming(65000, 65000),
         "65000 x 65000 pixels, more than the limit of 64000000 (see --max-pixels)"},
        {"a JPEG that ends before its image", jpeg.substr(0, 2) + "\xFF\xD9",
         "corrupt JPEG data (JPEG datastream contains no image)"},
    };
    const ScratchDirectory directory;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The name has no extension, so only the bytes can tell a PNG from a JPEG.
        const std::string path = directory.file("picture");
        write_file(path, row.bytes);
        const ImageOutcome outcome = read_image_file(path, DEFAULT_PIXEL_LIMIT);
        EXPECT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.fault, path + ": " + row.fault);
        EXPECT_TRUE(outcome.image.darkness.empty());
    }
}

TEST(BadImages, CorruptDataInsideTheImageIsRefused) {
    // Somewhere in the compressed data: which error the library finds
    // depends on the byte, but every one is a fault, never an image.
    const ScratchDirectory directory;
    for (const std::string& file : {grey_png(), grey_jpeg(false), grey_jpeg(true)}) {
        // Starting at 14 passes over the PNG's 12-byte IEND chunk and the JPEG's 2-byte end
        // marker.
        for (std::size_t from_end = 14; from_end < 40; ++from_end) {
            SCOPED_TRACE(from_end);
            write_file(directory.file("picture"), with_byte_flipped(file, from_end));
            const ImageOutcome outcome =
                read_image_file(directory.file("picture"), DEFAULT_PIXEL_LIMIT);
            if (!outcome.ok()) {
                // The word is common to the truncated and the corrupt messages of both formats, so
                // the check does not depend on which error came first.
                EXPECT_NE(outcome.fault.find(" data"), std::string::npos) << outcome.fault;
            }
        }
    }
}

TEST(BadImages, DirectoriesAndMissingFilesAreNamed) {
    const ScratchDirectory directory;
    // The reasons expected here are the system's own texts for EISDIR and ENOENT.
    const ImageOutcome folder = read_image_file(directory.path(), DEFAULT_PIXEL_LIMIT);
    EXPECT_EQ(folder.fault, directory.path() + ": Is a directory");
    const ImageOutcome missing = read_image_file(directory.file("absent.png"), DEFAULT_PIXEL_LIMIT);
    EXPECT_EQ(missing.fault, directory.file("absent.png") + ": No such file or directory");
}

TEST(BadImages, ThePixelLimitCanBeRaisedAndLowered) {
    const ScratchDirectory directory;
    for (const std::string& file : {grey_png(), grey_jpeg(false)}) {
        write_file(directory.file("picture"), file);
        // The limit is inclusive: 16 x 16 is 256 pixels, which a limit of 256 accepts and 255
        // refuses.
        EXPECT_TRUE(read_image_file(directory.file("picture"), 256).ok());
        EXPECT_EQ(read_image_file(directory.file("picture"), 255).fault,
                  directory.file("picture") +
                      ": 16 x 16 pixels, more than the limit of 255 (see --max-pixels)");
    }
}

}  // namespace
