/*
 * Checks the picture file layer: the JPEG density read from and written into the JFIF header,
 * round trips through the JPEG, PNG and BMP codecs, loading by file extension, the messages raised
 * for damaged, empty, oversized or mistyped files, atomic file replacement, and format sniffing
 * from leading bytes. The helpers build bad input by patching fixed offsets of each format's
 * header: the SOF0 frame size, the PNG IHDR size with its CRC recomputed, one IDAT CRC byte, the
 * BMP width, or a cut tail. Qt's reader and writer serve as an independent codec to compare
 * against, and chelsea.png (451 x 300) is the usual test picture.
 */
#include "U_Main/files/picture_files.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "picture_test_support.h"

namespace ink {
namespace {

using test::DataFile;
using test::ScratchDir;
using test::WriteBytes;

// Read and decoded on every call; the tests compare against it as the exact expected picture.
Raster Chelsea() {
    return DecodePng(ReadWholeFile(DataFile("chelsea.png")));
}

// Writes the high byte first: value 300 (0x012C) becomes bytes 0x01, 0x2C.
void PutBigEndian16(Bytes& data, size_t at, int value) {
    data[at] = static_cast<uint8_t>(value >> 8);
    data[at + 1] = static_cast<uint8_t>(value);
}

// Shifts 24, 16, 8 and 0 bits for i = 0 to 3, so the most significant byte lands at the lowest
// offset.
void PutBigEndian32(Bytes& data, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) data[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// Rewrites the frame size a JPEG declares in its SOF0 segment.
Bytes JpegClaimingSize(int width, int height) {
    // Scans from offset 2 to skip the SOI marker. After the FF C0 marker come a two-byte length
    // and a one-byte precision, so the height sits at i + 5 and the width at i + 7; the i + 9
    // bound keeps both writes inside the buffer.
    Bytes jpeg = EncodeJpeg(Raster(16, 16), 90);
    for (size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            PutBigEndian16(jpeg, i + 5, height);
            PutBigEndian16(jpeg, i + 7, width);
            return jpeg;
        }
    // Reached only when the encoder wrote no baseline frame marker, so the unpatched bytes are
    // returned with the test marked failed.
    ADD_FAILURE() << "no SOF0 segment";
    return jpeg;
}

// Rewrites the size in the IHDR chunk and keeps its CRC valid, so only the size is wrong.
Bytes PngClaimingSize(uint32_t width, uint32_t height) {
    // After the 8-byte signature, the IHDR chunk's 4-byte length and 4-byte type put width at 16
    // and height at 20. The CRC covers the type and the 13 data bytes, 17 bytes from offset 12,
    // and follows them at 29.
    Bytes png = EncodePng(Raster(16, 16), 3);
    PutBigEndian32(png, 16, width);
    PutBigEndian32(png, 20, height);
    PutBigEndian32(png, 29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)));
    return png;
}

Bytes PngWithBadIdatCrc() {
    Bytes png = EncodePng(Chelsea(), 3);
    const std::string type = "IDAT";
    // Finds the first IDAT type tag. Its big-endian length is the four bytes before it, and its
    // data runs from at + 4 for length bytes.
    const auto at = std::search(png.begin(), png.end(), type.begin(), type.end()) - png.begin();
    const uint32_t length =
        (png[at - 4] << 24) | (png[at - 3] << 16) | (png[at - 2] << 8) | png[at - 1];
    // The last byte of the chunk's CRC is flipped, so the pixel data is intact and only the
    // checksum fails.
    png[at + 4 + length + 3] ^= 0x55;
    return png;
}

Bytes BmpClaimingWidth(int32_t width) {
    Bytes bmp = EncodeBmp(Raster(4, 4));
    // In a BMP the 14-byte file header is followed by the info header's 4-byte size, so the width
    // is the little-endian 32-bit field at offset 18.
    for (int i = 0; i < 4; ++i) bmp[18 + i] = static_cast<uint8_t>(width >> (8 * i));
    return bmp;
}

Bytes Truncated(Bytes data, double keep) {
    // The kept fraction is cut toward zero: 0.02 of a 1000-byte file keeps 20 bytes.
    data.resize(static_cast<size_t>(data.size() * keep));
    return data;
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A JPEG without its JFIF APP0 segment (the encoder puts it right after SOI).
Bytes JpegWithoutJfif(const Raster& raster) {
    Bytes jpeg = EncodeJpeg(raster, 92);
    // Byte 3 must be the APP0 marker's second byte; otherwise the erase below would remove some
    // other segment.
    EXPECT_EQ(jpeg[3], 0xE0);
    // The segment length counts its own two length bytes but not the FF E0 marker, so removing
    // from offset 2 to 4 + length drops the whole segment and keeps SOI.
    const size_t length = (jpeg[4] << 8) | jpeg[5];
    jpeg.erase(jpeg.begin() + 2, jpeg.begin() + 4 + length);
    return jpeg;
}

Bytes QtEncoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The write is checked in place, so a failed encode still returns the bytes gathered so far
    // while failing the test.
    EXPECT_TRUE(QImageWriter(&buffer, format).write(image));
    return Bytes(bytes.begin(), bytes.end());
}

int MaxChannelDifference(const Raster& a, const Raster& b) {
    int worst = 0;
    // Walks both byte buffers up to the size of a and assumes b is the same size; the callers
    // assert the dimensions before calling.
    for (size_t i = 0; i < a.byteSize(); ++i)
        worst = std::max(worst, std::abs(a.bits()[i] - b.bits()[i]));
    return worst;
}

TEST(JpegDensity, LoadAndSaveFollowTheJfifTable) {
    ScratchDir dir;
    const Raster picture = Chelsea();
    struct Case {
        int stored, shown;
    };
    // Stored density against shown density: values well below 72 read as 72, and values above 2400
    // are capped at 2400. Each case loads the file, saves it again and checks that the shown value
    // was written back.
    for (const Case c : {Case{300, 300}, {20, 72}, {3000, 2400}, {72, 72}, {2400, 2400}, {1, 72}}) {
        SCOPED_TRACE(c.stored);
        Bytes jpeg = EncodeJpeg(picture, 92);
        WriteJpegDensity(jpeg, c.stored);
        const std::string in = dir.path("in.jpg"), out = dir.path("out.jpg");
        WriteBytes(in, jpeg);

        const int dpi = ReadJpegDensity(in);
        EXPECT_EQ(dpi, c.shown);
        const auto loaded = LoadPictureByExtension(in);
        ASSERT_TRUE(loaded);
        WriteBytes(out, EncodeJpeg(*loaded, 92));
        // The density read from the input is written into the output, so the saved file must carry
        // the shown value, not the stored one.
        WriteJpegDensity(out, dpi);
        EXPECT_EQ(ReadJpegDensity(out), c.shown);

        const Bytes saved = ReadWholeFile(out);
        // In the JFIF APP0 segment the identifier occupies bytes 6 to 10, the units byte is 13,
        // and the X and Y densities are the big-endian pairs at 14 and 16.
        ASSERT_EQ(std::string(saved.begin() + 6, saved.begin() + 11), std::string("JFIF\0", 5));
        EXPECT_EQ(saved[13], 1);  // dots per inch
        EXPECT_EQ((saved[14] << 8) | saved[15], c.shown);
        EXPECT_EQ((saved[16] << 8) | saved[17], c.shown);
    }
}

TEST(JpegDensity, FreshEncoderHeaderReadsAs72) {
    EXPECT_EQ(ReadJpegDensity(EncodeJpeg(Raster(8, 8), 92)), 72);  // density 1:1, units 0
}

TEST(JpegDensity, WithoutJfifReadsDefaultAndWriteChangesNothing) {
    ScratchDir dir;
    // Without JFIF the reader falls back to 72, and writing leaves every byte as it was because
    // there is no header to patch.
    const Bytes jpeg = JpegWithoutJfif(Raster(8, 8, kBlack));
    const std::string path = dir.path("bare.jpg");
    WriteBytes(path, jpeg);
    EXPECT_EQ(ReadJpegDensity(path), 72);
    WriteJpegDensity(path, 300);
    EXPECT_EQ(ReadWholeFile(path), jpeg);
    EXPECT_EQ(LoadPictureByExtension(path)->width(), 8);
}

TEST(JpegDensity, IdentifierCountsOnlyWhenItLiesInTheFirst50Bytes) {
    // The identifier must end by byte 50: at 44 it ends at 49, at 45 it ends at 50, at 46 it would
    // end at 51 and is ignored. The density pair starts 8 bytes after the identifier, behind the
    // version and units bytes.
    for (const size_t at : {44u, 45u, 46u}) {
        SCOPED_TRACE(at);
        Bytes data(at + 12, 0);
        std::copy_n("JFIF", 5, data.begin() + at);
        PutBigEndian16(data, at + 8, 300);
        const bool inside = at + 5 <= 50;
        EXPECT_EQ(ReadJpegDensity(data), inside ? 300 : 72);
        const Bytes before = data;
        WriteJpegDensity(data, 600);
        // A write changes the bytes exactly when the read found a header.
        EXPECT_EQ(data != before, inside);
        if (inside) {
            EXPECT_EQ(ReadJpegDensity(data), 600);
        }
    }
    // The identifier without its density fields is no header.
    Bytes cut(20, 0);
    std::copy_n("JFIF", 5, cut.begin() + 10);
    EXPECT_EQ(ReadJpegDensity(cut), 72);
    WriteJpegDensity(cut, 300);
    EXPECT_EQ(cut.size(), 20u);
}

TEST(JpegDensity, WritesLow16BitsBigEndian) {
    Bytes jpeg = EncodeJpeg(Raster(8, 8), 92);
    // Only the low 16 bits are kept: 0x12345 is written as 0x2345, i.e. bytes 0x23 and 0x45 for
    // both X and Y, with units set to dots per inch.
    WriteJpegDensity(jpeg, 0x12345);
    EXPECT_EQ(jpeg[13], 1);
    EXPECT_EQ(jpeg[14], 0x23);
    EXPECT_EQ(jpeg[15], 0x45);
    EXPECT_EQ(jpeg[16], 0x23);
    EXPECT_EQ(jpeg[17], 0x45);
}

TEST(JpegCodec, RoundTripKeepsSizeAndStaysClose) {
    const Raster picture = Chelsea();
    const Raster decoded = DecodeJpeg(EncodeJpeg(picture, 92));
    ASSERT_EQ(decoded.width(), 451);
    ASSERT_EQ(decoded.height(), 300);
    // Mean absolute error per channel byte over the whole picture; JPEG is lossy, so only
    // closeness is required.
    double sum = 0;
    for (size_t i = 0; i < picture.byteSize(); ++i)
        sum += std::abs(picture.bits()[i] - decoded.bits()[i]);
    EXPECT_LT(sum / picture.byteSize(), 4.0);  // channel order kept: a swap would cost far more
    // A pure red block must stay red, not turn blue.
    const Raster red = DecodeJpeg(EncodeJpeg(Raster(16, 16, Bgr{0, 0, 255}), 92));
    EXPECT_GT(red.pixel(8, 8).r, 240);
    EXPECT_LT(red.pixel(8, 8).b, 15);
}

TEST(PngCodec, RoundTripIsExactAndWritesOpaqueRgba) {
    const Raster picture = Chelsea();
    ASSERT_EQ(picture.width(), 451);
    ASSERT_EQ(picture.height(), 300);
    const Bytes png = EncodePng(picture, 3);
    // The IHDR data starts at 24: bit depth at 24 and colour type at 25.
    EXPECT_EQ(png[24], 8);  // bit depth
    EXPECT_EQ(png[25], 6);  // colour type RGB with alpha
    EXPECT_EQ(DecodePng(png), picture);
    // Qt's independent decoder agrees, alpha channel included.
    const QImage qt = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
    ASSERT_EQ(qt.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qt.pixel(10, 20), qRgba(picture.pixel(10, 20).r, picture.pixel(10, 20).g,
                                      picture.pixel(10, 20).b, 255));
    EXPECT_EQ(DecodeWithQt(png, "PNG"), picture);
}

// The program's own pictures: RGB, the same pixels.
TEST(PngCodec, OpaqueRoundTripIsExactWithRgbRowsFilteredUp) {
    const Raster picture = Chelsea();
    const Bytes png = EncodeOpaquePng(picture, 9);
    EXPECT_EQ(png[25], 2);  // colour type RGB
    EXPECT_EQ(DecodePng(png), picture);
    EXPECT_EQ(DecodeWithQt(png, "PNG"), picture);
}

TEST(PngCodec, DecodesEveryColourTypeAndDepthLikeQt) {
    const QImage photo = QImage(QString::fromStdString(DataFile("coffee.png")));
    ASSERT_FALSE(photo.isNull());
    struct Case {
        const char* name;
        QImage image;
    };
    // Qt writes each format as its own PNG variant, so every case feeds the decoder a different
    // colour type or bit depth, all 600 x 400 from the same photo.
    const Case cases[] = {
        {"palette 8-bit", photo.convertToFormat(QImage::Format_Indexed8)},
        {"grey 8-bit", photo.convertToFormat(QImage::Format_Grayscale8)},
        {"grey 16-bit", photo.convertToFormat(QImage::Format_Grayscale16)},
        {"rgb 16-bit", photo.convertToFormat(QImage::Format_RGBX64)},
        {"1-bit", photo.convertToFormat(QImage::Format_Mono)},
        {"rgb 8-bit", photo.convertToFormat(QImage::Format_RGB32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes png = QtEncoded(c.image, "PNG");
        const Raster ours = DecodePng(png);
        ASSERT_EQ(ours.width(), 600);
        ASSERT_EQ(ours.height(), 400);
        // 16-bit to 8-bit may round differently by one step; everything else is exact.
        EXPECT_LE(MaxChannelDifference(ours, DecodeWithQt(png, "PNG")), 1);
    }
}

TEST(PngCodec, TransparencyIsCompositedOverWhite) {
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));       // fully transparent black
    // Composited over white: red stays 255, while green and blue become 255 * 127 / 255 = 127, the
    // white that shows through the remaining 127 of 255 opacity.
    image.setPixel(1, 0, qRgba(255, 0, 0, 128));   // half-transparent red
    image.setPixel(2, 0, qRgba(10, 20, 30, 255));  // opaque
    const Raster raster = DecodePng(QtEncoded(image, "PNG"));
    EXPECT_EQ(raster.pixel(0, 0), kWhite);
    EXPECT_EQ(raster.pixel(1, 0), (Bgr{127, 127, 255}));
    EXPECT_EQ(raster.pixel(2, 0), (Bgr{30, 20, 10}));
}

TEST(BmpCodec, RoundTripIsExactAnd24Bit) {
    const Raster picture = Chelsea();
    const Bytes bmp = EncodeBmp(picture);
    // Byte 28 is the bits-per-pixel field of the info header.
    EXPECT_EQ(bmp[28], 24);  // bits per pixel
    EXPECT_EQ(DecodeWithQt(bmp, "BMP"), picture);
    ScratchDir dir;
    WriteBytes(dir.path("c.BMP"), bmp);
    EXPECT_EQ(LoadPictureByExtension(dir.path("c.BMP")), picture);
}

TEST(PictureFiles, LoadByExtensionIgnoresOtherExtensions) {
    ScratchDir dir;
    // GIF is not among the extensions loaded here, so the result is empty and no error is thrown.
    WriteBytes(dir.path("photo.gif"), test::TinyGif());
    EXPECT_FALSE(LoadPictureByExtension(dir.path("photo.gif")));
    // The upper-case, four-letter extension is still read as JPEG.
    WriteBytes(dir.path("photo.JPEG"), EncodeJpeg(Raster(5, 3), 92));
    EXPECT_EQ(LoadPictureByExtension(dir.path("photo.JPEG"))->height(), 3);
}

TEST(PictureFiles, BadInputsThrowAClearError) {
    struct Case {
        const char* name;
        std::string file;  // empty: the file is not created
        Bytes data;
        const char* message;
    };
    // Quality 90 of the full photo, large enough that 60 % of it cuts into the scan data while 2 %
    // still ends inside the headers.
    const Bytes jpeg = EncodeJpeg(Chelsea(), 90);
    const Case cases[] = {
        {"truncated JPEG", "cut.jpg", Truncated(jpeg, 0.6), "damaged or incomplete"},
        {"JPEG cut inside its header", "head.jpg", Truncated(jpeg, 0.02), "JPEG"},
        {"PNG with a bad CRC", "crc.png", PngWithBadIdatCrc(), "damaged or incomplete"},
        {"truncated PNG", "cut.png", Truncated(EncodePng(Chelsea(), 3), 0.5),
         "damaged or incomplete"},
        {"empty JPEG", "empty.jpg", {}, "empty"},
        {"empty PNG", "empty.png", {}, "empty"},
        {"empty BMP", "empty.bmp", {}, "empty"},
        {"text named .jpg", "text.jpg", Text("just some text, not a picture\n"),
         "not a readable JPEG"},
        {"text named .png", "text.png", Text("just some text, not a picture\n"), "not a PNG"},
        {"text named .bmp", "text.bmp", Text("just some text, not a picture\n"), "BMP"},
        {"missing file", "", {}, "Cannot open"},
        {"JPEG 40000 wide", "wide.jpg", JpegClaimingSize(40000, 16), "40000 x 16"},
        {"JPEG 15002 high", "high.jpg", JpegClaimingSize(16, 15002), "16 x 15002"},
        {"PNG 40000 wide", "wide.png", PngClaimingSize(40000, 16), "40000 x 16"},
        {"PNG 15002 high", "high.png", PngClaimingSize(16, 15002), "16 x 15002"},
        {"PNG 3 billion wide", "huge.png", PngClaimingSize(3000000000u, 16), "PNG"},
        {"BMP 40000 wide", "wide.bmp", BmpClaimingWidth(40000), "40000 x 4"},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A missing file is represented by a path that is never written.
        const std::string path = dir.path(c.file.empty() ? "absent.jpg" : c.file);
        if (!c.file.empty()) WriteBytes(path, c.data);
        try {
            // Only PictureError is caught; any other exception escapes and fails the test.
            LoadPictureByExtension(path);
            ADD_FAILURE() << "no error";
        } catch (const PictureError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(PictureFiles, WriteFileAtomicallyReplacesWholeOrNothing) {
    ScratchDir dir;
    const std::string target = dir.path("out.png");
    // The first write creates the file, the second replaces it; the test only sees the finished
    // result.
    WriteFileAtomically(target, Text("old"));
    WriteFileAtomically(target, Text("new contents"));
    EXPECT_EQ(ReadWholeFile(target), Text("new contents"));

    // A missing folder and a target that is a folder both throw.
    EXPECT_THROW(WriteFileAtomically(dir.path("no such folder/out.png"), Text("x")), PictureError);
    std::filesystem::create_directory(dir.path("taken"));
    EXPECT_THROW(WriteFileAtomically(dir.path("taken"), Text("x")), PictureError);
    // Afterwards the folder must hold exactly the written file and the folder created above; a
    // temporary file left by a failed write would show up here.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.root()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"out.png", "taken"}));  // no temporary left over
    // Reading a folder throws too.
    EXPECT_THROW(ReadWholeFile(dir.path("taken")), PictureError);
}

TEST(PictureFiles, SniffingFollowsTheLeadingBytes) {
    struct Case {
        Bytes data;
        std::optional<PictureKind> kind;
    };
    const Case cases[] = {
        {Text("BM...."), PictureKind::Bmp},
        {Text("GIF89a"), PictureKind::Gif},
        {Text("\x89PNG\r\n"), PictureKind::Png},
        {Text("xPNG"), PictureKind::Png},  // only bytes 2 to 4 are compared
        {Bytes{0xFF, 0xD8, 0xFF, 0xE0}, PictureKind::Jpeg},
        {Bytes{0xFF, 0xD8}, PictureKind::Jpeg},
        {Text("<html>"), std::nullopt},
        {Text("PNG.."), std::nullopt},
        {Text("B"), std::nullopt},
        {Bytes{}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.data.begin(), c.data.end()));
        if (c.kind) {
            EXPECT_EQ(SniffPictureKind(c.data), *c.kind);
        } else {
            try {
                SniffPictureKind(c.data);
                ADD_FAILURE() << "no error";
            } catch (const PictureError& e) {
                // Every unrecognised input, including an empty one, gets the same fixed message.
                EXPECT_STREQ(e.what(), "Unrecognized file format!");
            }
        }
    }
}

TEST(PictureFiles, GifBecomesARasterWithTransparencyOnWhite) {
    const Bytes gif = test::TinyGif();
    const Raster raster = DecodePicture(gif, SniffPictureKind(gif));
    ASSERT_EQ(raster.width(), 2);
    ASSERT_EQ(raster.height(), 2);
    EXPECT_EQ(raster.pixel(0, 0), (Bgr{0, 0, 255}));
    EXPECT_EQ(raster.pixel(1, 0), (Bgr{0, 255, 0}));
    EXPECT_EQ(raster.pixel(0, 1), (Bgr{255, 0, 0}));
    // The fourth pixel of the 2 x 2 fixture is transparent and comes out white.
    EXPECT_EQ(raster.pixel(1, 1), kWhite);
}

}  // namespace
}  // namespace ink
