// How pictures are read: only whole pictures are accepted, a declared size costs memory only once
// the data shows it exists, one picture's memory is capped, CMYK JPEGs become colour, and only
// regular files are opened.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <turbojpeg.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "U_Main/files/growing_raster.h"
#include "U_Main/files/picture_files.h"
#include "U_Main/files/picture_input.h"
#include "U_Main/files/picture_limits.h"
#include "picture_test_support.h"

// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>

namespace ink {
namespace {

using test::DataFile;
using test::ScratchDir;
using test::WriteBytes;

// Paths under the hostile folder hold files built to break a decoder; Whole gives the intact
// samples.
std::string Hostile(const std::string& name) {
    return DataFile("hostile/") + name;
}

std::string Whole(const std::string& name) {
    return DataFile("whole/") + name;
}

// The kept fraction is cut toward zero, as in the other picture tests.
Bytes Cut(Bytes data, double keep) {
    data.resize(static_cast<size_t>(data.size() * keep));
    return data;
}

// Returns the message of a PictureError, or "no error" when the action finishes; any other
// exception propagates to the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const PictureError& e) {
        return e.what();
    }
    return "no error";
}

// Sets the memory cap for one scope and puts 0 back on destruction; at the end of the capped test
// a cap of 0 lets a 1000 x 1000 picture decode, so 0 means no cap.
struct CapGuard {
    explicit CapGuard(uint64_t bytes) { SetPictureMemoryCap(bytes); }
    ~CapGuard() { SetPictureMemoryCap(0); }
};

TEST(WholePictures, EveryFormatInItsWholeFormLoads) {
    // RLE-compressed BMPs, decoded with their rows stored bottom-up.
    const Raster rle8 = LoadPicture(Whole("rle8.bmp"), PictureKind::Bmp);
    ASSERT_EQ(rle8.width(), 40);
    EXPECT_EQ(rle8.pixel(3, 39), (Bgr{0, 0, 0}));  // bottom-up rows: the first stored row is 0
    EXPECT_EQ(rle8.pixel(3, 0), (Bgr{39, 39, 39}));
    const Raster rle4 = LoadPicture(Whole("rle4.bmp"), PictureKind::Bmp);
    EXPECT_EQ(rle4.pixel(39, 38), (Bgr{17, 17, 17}));
    const Bytes gif = ReadWholeFile(Whole("lzw.gif"));
    const Raster lzw = DecodePicture(gif, SniffPictureKind(gif));
    EXPECT_EQ(lzw.pixel(0, 0), (Bgr{2, 1, 0}));    // palette entry 0: bytes 0, 1, 2 as R, G, B
    EXPECT_EQ(lzw.pixel(15, 15), (Bgr{8, 7, 6}));  // (15 + 15) % 4 = 2
    // A greyscale JPEG comes out with equal B, G and R.
    const Raster grey = LoadPicture(Whole("grey.jpg"), PictureKind::Jpeg);
    EXPECT_EQ(grey.width(), 64);
    EXPECT_EQ(grey.pixel(63, 63), (Bgr{128, 128, 128}));
}

TEST(WholePictures, APictureThatIsNotWholeIsRefusedFromAFileAndFromTheWeb) {
    const Raster photo = DecodePng(ReadWholeFile(DataFile("chelsea.png")));
    struct Case {
        const char* name;
        Bytes data;
        PictureKind kind;
    };
    const Case cases[] = {
        {"24-bit BMP", Cut(EncodeBmp(photo), 0.7), PictureKind::Bmp},
        {"RLE8 BMP", ReadWholeFile(Hostile("bmp_truncated_rle8.bmp")), PictureKind::Bmp},
        {"RLE4 BMP", ReadWholeFile(Hostile("bmp_truncated_rle4.bmp")), PictureKind::Bmp},
        {"RLE8 BMP ending early", ReadWholeFile(Hostile("bmp_rle8_ends_early.bmp")),
         PictureKind::Bmp},
        {"GIF", Cut(ReadWholeFile(Whole("lzw.gif")), 0.6), PictureKind::Gif},
        {"GIF whose codes end early", ReadWholeFile(Hostile("gif_codes_end_early.gif")),
         PictureKind::Gif},
        {"PNG", Cut(EncodePng(photo, 3), 0.7), PictureKind::Png},
        {"JPEG", Cut(EncodeJpeg(photo, 90), 0.7), PictureKind::Jpeg},
        {"JPEG cut in its last bytes", Cut(ReadWholeFile(Whole("grey.jpg")), 0.9),
         PictureKind::Jpeg},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same bytes are decoded from memory and then loaded from a file, and both must report
        // the picture as damaged or incomplete.
        EXPECT_NE(ErrorOf([&] { DecodePicture(c.data, c.kind); }).find("damaged or incomplete"),
                  std::string::npos)
            << ErrorOf([&] { DecodePicture(c.data, c.kind); });
        const std::string file = dir.path("cut");
        WriteBytes(file, c.data);
        const std::string error = ErrorOf([&] { LoadPicture(file, c.kind); });
        EXPECT_NE(error.find("damaged or incomplete"), std::string::npos) << error;
        // The file's message also names its path.
        EXPECT_NE(error.find(file), std::string::npos) << error;
    }
}

TEST(PictureLimits, AHugeDeclaredSizeIsRefusedBeforeItsMemoryIsTaken) {
    // With a cap far below what the declared rasters need, the refusal must come from the data
    // check, which runs first.
    const CapGuard cap(8 << 20);
    // Each file declares a huge size but holds little data, so only a check of the data against
    // the declared size, run before allocation, can give the damaged or incomplete message under
    // this cap.
    for (const char* name :
         {"png_huge_rgba_interlaced.png", "png_huge_rgb.png", "jpeg_huge_baseline.jpg",
          "jpeg_huge_progressive.jpg", "jpeg_huge_arithmetic_progressive.jpg", "bmp_huge_24bit.bmp",
          "bmp_huge_rle8.bmp", "gif_huge_frame.gif"}) {
        SCOPED_TRACE(name);
        const Bytes data = ReadWholeFile(Hostile(name));
        const std::string error = ErrorOf([&] { DecodePicture(data, SniffPictureKind(data)); });
        EXPECT_NE(error.find("damaged or incomplete"), std::string::npos) << error;
    }
}

TEST(PictureLimits, OnePicturesMemoryIsCapped) {
    // 1000 x 1000 takes 3 MB as a raster; compressed it is a few kilobytes.
    const Raster big(1000, 1000, Bgr{10, 200, 30});
    // 2 << 20 is 2,097,152 bytes, below the 3,000,000 bytes that 1000 x 1000 x 3 needs, so each
    // format must be refused by size.
    const CapGuard cap(2 << 20);
    struct Case {
        const char* name;
        Bytes data;
        PictureKind kind;
    } cases[] = {
        {"JPEG", EncodeJpeg(big, 90), PictureKind::Jpeg},
        {"PNG", EncodePng(big, 9), PictureKind::Png},
        {"BMP", EncodeBmp(big), PictureKind::Bmp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DecodePicture(c.data, c.kind);
            ADD_FAILURE() << "no error";
        } catch (const PictureTooLarge& e) {
            EXPECT_STREQ(e.what(),
                         "The picture is too large for the memory available: 1000 x 1000.");
        }
    }
    // Lifting the cap lets the lossless PNG decode to exactly the original picture.
    SetPictureMemoryCap(0);
    EXPECT_EQ(DecodePicture(cases[1].data, PictureKind::Png), big);
}

// Bytes of a CMYK JPEG written by libjpeg: with Adobe's marker the inks are stored inverted, as
// Adobe's writers do; without it the inks themselves.
Bytes CmykJpeg(const std::vector<uint8_t>& inks, int width, int height, bool adobe) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and sets out and size at the finish; the buffer is
    // released with free after copying.
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = width;
    c.image_height = height;
    c.input_components = 4;
    c.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&c);
    // Stores the four CMYK channels as they are, without a transform to YCCK.
    jpeg_set_colorspace(&c, JCS_CMYK);
    c.write_Adobe_marker = adobe;
    jpeg_set_quality(&c, 100, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    while (c.next_scanline < c.image_height) {
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 4; ++k) row[4 * x + k] = adobe ? 255 - inks[k] : inks[k];
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    Bytes result(out, out + size);
    free(out);
    return result;
}

// A tolerance of 3 per channel leaves room for JPEG loss at quality 100.
void ExpectNear(Bgr actual, Bgr expected) {
    EXPECT_NEAR(actual.b, expected.b, 3);
    EXPECT_NEAR(actual.g, expected.g, 3);
    EXPECT_NEAR(actual.r, expected.r, 3);
}

TEST(JpegDecoder, CmykAndYcckPicturesBecomeColour) {
    struct Ink {
        std::vector<uint8_t> cmyk;
        Bgr colour;
    };
    // Each ink set maps to the colour it should show: half cyan, 128, leaves red at 255 - 128 =
    // 127 and green and blue at full.
    const Ink inks[] = {
        {{0, 255, 255, 0}, {0, 0, 255}},    // red
        {{255, 0, 255, 0}, {0, 255, 0}},    // green
        {{0, 0, 0, 0}, kWhite},             // paper
        {{0, 0, 0, 255}, kBlack},           // black ink
        {{0, 0, 0, 128}, {127, 127, 127}},  // half black
        {{128, 0, 0, 0}, {255, 255, 127}},  // half cyan
    };
    for (const Ink& ink : inks) {
        SCOPED_TRACE(testing::PrintToString(ink.cmyk));
        // Both CMYK forms, with and without the Adobe marker, must decode to the same colour.
        ExpectNear(DecodeJpeg(CmykJpeg(ink.cmyk, 16, 16, true)).pixel(8, 8), ink.colour);
        ExpectNear(DecodeJpeg(CmykJpeg(ink.cmyk, 16, 16, false)).pixel(8, 8), ink.colour);
        // TurboJPEG writes CMYK as YCCK with Adobe's marker, inks inverted.
        std::vector<uint8_t> inverted;
        // Builds 16 x 16 pixels of the inverted ink values.
        for (int i = 0; i < 16 * 16; ++i)
            for (uint8_t v : ink.cmyk) inverted.push_back(static_cast<uint8_t>(255 - v));
        tjhandle handle = tjInitCompress();
        unsigned char* out = nullptr;
        unsigned long size = 0;
        // Pitch 0 lets TurboJPEG compute the row length; 4:4:4 sampling at quality 100 keeps the
        // colour close.
        ASSERT_EQ(tjCompress2(handle, inverted.data(), 16, 0, 16, TJPF_CMYK, &out, &size,
                              TJSAMP_444, 100, 0),
                  0);
        const Bytes ycck(out, out + size);
        tjFree(out);
        tjDestroy(handle);
        ExpectNear(DecodeJpeg(ycck).pixel(8, 8), ink.colour);
    }
}

TEST(PictureFiles, OnlyRegularFilesAreOpenedAndAFifoDoesNotBlock) {
    ScratchDir dir;
    // A folder and a named pipe given picture extensions, plus a character device: none is a
    // regular file.
    std::filesystem::create_directory(dir.path("folder.png"));
    ASSERT_EQ(mkfifo(dir.path("pipe.png").c_str(), 0600), 0);
    struct Case {
        std::string path, message;
    } cases[] = {
        {dir.path("folder.png"), "it is a folder"},
        {dir.path("pipe.png"), "not a regular file"},
        {"/dev/zero", "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Run apart, so that a read that blocks fails the test instead of hanging it.
        auto result = std::make_shared<std::promise<std::string>>();
        std::future<std::string> error = result->get_future();
        // The promise is shared so it outlives the test if the read blocks; the detached thread
        // then keeps its own copy of the path and the promise.
        std::thread([result, path = c.path] {
            result->set_value(ErrorOf([&] { LoadPicture(path, PictureKind::Png); }));
        }).detach();
        // A blocked read fails the test after 30 seconds instead of hanging the whole run.
        ASSERT_EQ(error.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        const std::string message = error.get();
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // The plain file reader refuses each of these too.
        EXPECT_THROW(ReadWholeFile(c.path), PictureError);
    }
}

TEST(PictureFiles, TheSignatureIsCheckedBeforeTheFileIsRead) {
    // A file far larger than the memory the test may use, which is not what its name says.
    ScratchDir dir;
    const std::string path = dir.path("large.jpg");
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("GIF89a, not a JPEG", file);
    std::fclose(file);
    // 64 GiB, reached by extending the file.
    std::filesystem::resize_file(path, uint64_t{64} << 30);  // sparse: no disk is used
    // The error names the wrong signature rather than a memory failure, showing that only the
    // leading bytes were read.
    EXPECT_NE(ErrorOf([&] { LoadPictureByExtension(path); }).find("Not a JPEG file"),
              std::string::npos);
    // With a 1 MiB limit, the whole-file reader refuses from the file's size alone.
    EXPECT_NE(ErrorOf([&] { ReadWholeFile(path, 1 << 20); }).find("larger than"),
              std::string::npos);
}

TEST(GrowingRaster, RowsComeBackWhereTheyWereWrittenAcrossItsBands) {
    // 8192 x 1000 at 3 bytes is above the size allocated at once, so rows pass through bands.
    GrowingRaster rows(8192, 1000);
    for (int y = 0; y < 1000; ++y) {
        uint8_t* row = rows.row(y);
        // The byte value depends on both x and y, wrapping modulo 256, so a row placed at the
        // wrong height reads back a different value.
        for (int x = 0; x < 8192 * 3; ++x) row[x] = static_cast<uint8_t>(x + 7 * y);
    }
    const Raster raster = rows.take();
    ASSERT_EQ(raster.height(), 1000);
    // Checks the first and last rows and two pairs of neighbouring rows.
    for (int y : {0, 124, 125, 681, 682, 999})
        EXPECT_EQ(raster.scanLine(y)[5], static_cast<uint8_t>(5 + 7 * y)) << y;
}

}  // namespace
}  // namespace ink
