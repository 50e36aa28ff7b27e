/*
 * Checks how batch outputs are named and encoded. BatchOutputName prefixes the input's file name
 * and places it in the output folder. BatchOutputFormat reads the format back from that name's
 * extension in any letter case, and EncodeBatchOutput writes the bytes in that format. The name
 * decides the format, so the two are tested together.
 */
#include "U_batch/batch_output.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

TEST(BatchOutput, NameAndFormatFollowTheInputsExtensionWhateverItsCase) {
    struct Case {
        std::string folder, input, output;
        BatchFormat format;
    } cases[] = {
        {"/out/", "/pics/a.PNG", "/out/Inkmorphosis - a.PNG", BatchFormat::Png},
        {"/out", "/pics/a.png", "/out/Inkmorphosis - a.png", BatchFormat::Png},
        {"/out/", "b.jpg", "/out/Inkmorphosis - b.jpg", BatchFormat::Jpeg},
        {"/out/", "/p/c.JPEG", "/out/Inkmorphosis - c.JPEG", BatchFormat::Jpeg},
        {"/out/", "/p/d.Bmp", "/out/Inkmorphosis - d.Bmp", BatchFormat::Bmp},
        {"/out/", "/p/my.photo.jpg", "/out/Inkmorphosis - my.photo.jpg", BatchFormat::Jpeg},
        // Names that would promise a format the file does not hold get ".bmp".
        {"/out/", "/p/x.gif", "/out/Inkmorphosis - x.gif.bmp", BatchFormat::Bmp},
        {"/out/", "/p/scan.tiff", "/out/Inkmorphosis - scan.tiff.bmp", BatchFormat::Bmp},
        {"/out/", "/p.d/noext", "/out/Inkmorphosis - noext.bmp", BatchFormat::Bmp},
    };
    for (const Case& c : cases) {
        const std::string output = BatchOutputName(c.folder, c.input);
        EXPECT_EQ(output, c.output) << c.input;
        EXPECT_EQ(BatchOutputFormat(output), c.format) << c.input;
    }
}

TEST(BatchOutput, EncodesInTheNamedFormat) {
    Raster drawing(6, 4, {10, 200, 30});
    const Bytes png = EncodeBatchOutput(drawing, BatchFormat::Png);
    EXPECT_EQ(DecodePng(png), drawing);
    const Bytes bmp = EncodeBatchOutput(drawing, BatchFormat::Bmp);
    // A BMP file starts with the two bytes BM.
    EXPECT_EQ(std::string(bmp.begin(), bmp.begin() + 2), "BM");
    EXPECT_EQ(DecodeWithQt(bmp, "BMP"), drawing);
    const Bytes jpeg = EncodeBatchOutput(drawing, BatchFormat::Jpeg);
    // With no quality given, the JPEG output equals a plain encode at kBatchJpegQuality. The
    // fourth argument sets the density, which is read back from the file.
    EXPECT_EQ(jpeg, EncodeJpeg(drawing, kBatchJpegQuality));
    EXPECT_EQ(ReadJpegDensity(EncodeBatchOutput(drawing, BatchFormat::Jpeg, 90, 300)), 300);
}

}  // namespace
}  // namespace ink
