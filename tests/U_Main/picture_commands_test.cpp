/*
 * Tests the commands that bring a picture in (the open dialog, a file path, a decoded web picture
 * and a paste) and the undo and redo steps over the history. The fixture starts with a blank 24 x
 * 16 source, recorded once as a source step and once as a drawing step. Its History is built over
 * the fixture's own MeanColour, so a test can watch each load write the new picture's mean colour
 * into it. JPEGs are written to a scratch folder with a chosen stored density. Status rebuilds the
 * status line from the state's name, size and dpi.
 */
#include "U_Main/pipeline/picture_commands.h"

#include <gtest/gtest.h>

#include <functional>

#include "U_Main/files/save_drawing.h"
#include "picture_test_support.h"

namespace ink {
namespace {

// Each channel is cast to a byte, so values above 255 wrap modulo 256: at x = 30 the first channel
// is 270 % 256 = 14. The pixels therefore differ across the whole picture, which makes a wrongly
// copied or shifted raster show up in the equality checks.
Raster Gradient(int width, int height) {
    Raster raster(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raster.setPixel(x, y,
                            Bgr{static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 7),
                                static_cast<uint8_t>(x + y)});
    return raster;
}

class PictureCommandsTest : public ::testing::Test {
  protected:
    // Records the starting pictures, so every test begins with one source step and one drawing
    // step already in the history and can measure the steps its command adds from there.
    void SetUp() override {
        state.setSourcePicture(Raster(24, 16));
        history.SaveToHistory(HistoryKind::Source, state.source, state.ImageName);
        history.SaveToHistory(HistoryKind::Drawing, state.drawing, "");
    }

    // Encodes a 40 x 30 gradient at quality 92, then patches the stored density into the encoded
    // bytes before writing them, so the file's header carries the chosen dpi. The full path is
    // returned because OpenPicture takes QStrings.
    QString WriteJpeg(const char* name, int dpi) {
        Bytes jpeg = EncodeJpeg(Gradient(40, 30), 92);
        WriteJpegDensity(jpeg, dpi);
        test::WriteBytes(dir.path(name), jpeg);
        return QString::fromStdString(dir.path(name));
    }

    // Built from the state as the last command left it, so it shows the name, size and dpi that
    // command stored.
    QString Status() const {
        return StatusLine(QString::fromStdString(state.ImageName), state.SourceWidth,
                          state.SourceHeight, state.Dpi);
    }

    // Holds the files the tests write; its path() joins a name onto the folder and root() gives
    // the folder itself.
    test::ScratchDir dir;
    MeanColour mean;
    // Bound to the mean member declared just above it; members are initialised in declaration
    // order, so mean exists before history is built.
    History history{mean};
    MainState state;
};

TEST_F(PictureCommandsTest, OpeningAJpegTakesItsDensityWithinLimits) {
    // Pairs of stored and shown density: a low stored value shows as 72 and a very high one is
    // capped at 2400.
    const std::pair<int, int> cases[] = {{300, 300}, {20, 72}, {3000, 2400}, {72, 72}};
    for (const auto& [stored, shown] : cases) {
        // Each case rewrites the same file name and opens it again over the state left by the
        // previous case.
        const QString file = WriteJpeg("photo.jpg", stored);
        std::string folder;
        // The last argument receives the folder of the opened file, which must be the scratch
        // folder.
        ASSERT_TRUE(OpenPicture(state, history, file, file, &folder));
        EXPECT_EQ(state.Dpi, shown);
        EXPECT_EQ(folder, dir.root());
        EXPECT_EQ(Status(), QString("photo.jpg - 40x30 - %1 dpi").arg(shown));
    }
    // Checked after the last open: a freshly opened picture is also the drawing, and the state is
    // flagged as just loaded.
    EXPECT_EQ(state.drawing, state.source);
    EXPECT_TRUE(state.SourceJustLoaded);
}

TEST_F(PictureCommandsTest, PngAndBmpOpenAt72Dpi) {
    // A 300 dpi JPEG is opened first, so a reading of 72 afterwards shows that the PNG or BMP set
    // the density itself instead of keeping the previous one.
    const QString jpeg = WriteJpeg("first.jpg", 300);
    OpenPicture(state, history, jpeg, jpeg);
    // The upper-case BMP extension is also recognised. The ternary picks the PNG encoder only for
    // the name ending in "png".
    for (const char* name : {"p.png", "p.BMP"}) {
        const Raster picture = Gradient(12, 9);
        test::WriteBytes(dir.path(name), QString(name).endsWith("png") ? EncodePng(picture, 3)
                                                                       : EncodeBmp(picture));
        const QString file = QString::fromStdString(dir.path(name));
        OpenPicture(state, history, file, file);
        EXPECT_EQ(state.Dpi, 72) << name;
        EXPECT_EQ(state.source, picture) << name;
    }
}

// An empty first argument stands for a cancelled dialog, with the file opened before passed as the
// second argument.
TEST_F(PictureCommandsTest, CancellingTheDialogReRecordsTheCurrentPictures) {
    const QString file = WriteJpeg("photo.jpg", 300);
    OpenPicture(state, history, file, file);
    const Raster before = state.source;
    const int position = history.position();
    // The cancelled dialog still returns true and adds two history steps that record the unchanged
    // source and drawing; the density reads 72 afterwards even though the JPEG was stored at 300.
    EXPECT_TRUE(OpenPicture(state, history, "", file));
    EXPECT_EQ(state.Dpi, 72);
    EXPECT_EQ(state.source, before);
    EXPECT_EQ(state.ImageName, "photo.jpg");
    EXPECT_EQ(history.position(), position + 2);

    // With nothing loaded and no previous file either, cancelling returns false and the picture
    // keeps the default name.
    MainState fresh;
    fresh.setSourcePicture(Raster(5, 5));
    EXPECT_FALSE(OpenPicture(fresh, history, "", ""));
    EXPECT_EQ(fresh.ImageName, kDefaultImageName);
}

TEST_F(PictureCommandsTest, AnUnreadableFileChangesNothing) {
    // Starts with a JPEG signature followed by bytes that are no valid segment, so the sniffed
    // kind matches the extension but decoding fails.
    test::WriteBytes(dir.path("broken.jpg"), Bytes{0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3});
    // The whole state is copied so the source and name can be compared after both failed opens.
    const MainState before = state;
    const int position = history.position();
    EXPECT_THROW(OpenPicture(state, history, QString::fromStdString(dir.path("broken.jpg")),
                             QString::fromStdString(dir.path("broken.jpg"))),
                 PictureError);
    // This file is never created, so this open fails before any decoding.
    EXPECT_THROW(OpenPicture(state, history, QString::fromStdString(dir.path("missing.png")), ""),
                 PictureError);
    EXPECT_EQ(state.source, before.source);
    EXPECT_EQ(state.ImageName, before.ImageName);
    EXPECT_EQ(history.position(), position);
    // A path with a .txt extension (never created) makes LoadImageFile return false rather than
    // throw.
    EXPECT_FALSE(LoadImageFile(state, history, QString::fromStdString(dir.path("notes.txt"))));
}

// Whichever road a picture comes by, it ends as the source with its copy as the drawing, two new
// history steps, and the mean colour of that picture for the styles to read.
TEST_F(PictureCommandsTest, EveryRoadRecordsThePictureAndItsMeanColour) {
    const QString jpeg = WriteJpeg("photo.jpg", 300);
    const QString png = QString::fromStdString(dir.path("dark.png"));
    test::WriteBytes(png.toStdString(), EncodePng(Raster(8, 6, Bgr{10, 20, 30}), 3));
    // Each entry names a way a picture can arrive and runs the matching command.
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"open dialog", [&] { OpenPicture(state, history, jpeg, jpeg); }},
        {"command line, dropped file, -silent, inkmorphosis-cli",
         [&] { ASSERT_TRUE(LoadImageFile(state, history, png)); }},
        {"web address", [&] { LoadSourcePicture(state, history, Gradient(9, 4)); }},
        {"paste",
         [&] {
             // An empty second argument and a 7 x 7 picture unlike the 24 x 16 drawing, so the
             // paste replaces the drawing with the source.
             PastePicture(state, history, Raster(7, 7, Bgr{200, 0, 0}), "");
         }},
    };
    for (const auto& [road, load] : roads) {
        SCOPED_TRACE(road);
        // Reset before every road, so the inequality check below shows that this command wrote a
        // mean colour, not an earlier one.
        mean = MeanColour();
        const int position = history.position();
        // An ASSERT inside one of these lambdas returns only from the lambda, so the checks below
        // still run after a failed load.
        load();
        EXPECT_EQ(history.position(), position + 2);
        EXPECT_EQ(mean, ComputeMeanColour(state.source));
        EXPECT_NE(mean, MeanColour());
        EXPECT_EQ(state.drawing, state.source);
        EXPECT_TRUE(state.SourceJustLoaded);
    }
    // A file from outside is named and measured as the open dialog's picture is.
    ASSERT_TRUE(LoadImageFile(state, history, jpeg));
    EXPECT_EQ(Status(), "photo.jpg - 40x30 - 300 dpi");
    ASSERT_TRUE(LoadImageFile(state, history, png));
    EXPECT_EQ(Status(), "dark.png - 8x6 - 72 dpi");
}

TEST_F(PictureCommandsTest, OpenConvertUndoRedo) {
    const QString file = WriteJpeg("photo.jpg", 300);
    // Opening adds two history steps; the fill below stands in for a conversion result and is
    // saved as a third, a drawing step with its style note.
    OpenPicture(state, history, file, file);
    const Raster opened = state.drawing;
    state.drawing.fill(Bgr{0, 0, 255});  // the conversion
    state.SourceJustLoaded = false;
    history.SaveToHistory(HistoryKind::Drawing, state.drawing, "Pencil sketch");

    // The drawing comes back equal to a JPEG round trip at quality 92 of the opened picture rather
    // than the exact pixels, so the history's copy is compared through that same encoding.
    ASSERT_TRUE(UndoStep(state, history));
    EXPECT_EQ(state.drawing, DecodeJpeg(EncodeJpeg(opened, 92)));
    // After undo the label carries no style name, only its trailing spaces; redo brings the name
    // back.
    EXPECT_EQ(StyleLabelText(state), "   ");
    ASSERT_TRUE(RedoStep(state, history));
    // A red threshold instead of exact equality, since the restored blue fill is compared the same
    // lossy way.
    EXPECT_GT(state.drawing.pixel(3, 3).r, 240);
    EXPECT_EQ(StyleLabelText(state), "Pencil sketch   ");
    // The saved conversion was the last step, so nothing is left to redo.
    EXPECT_FALSE(RedoStep(state, history));
}

// The drawing is marked as converted first, so the paste below can be seen keeping it.
TEST_F(PictureCommandsTest, PasteKeepsADrawingOfTheSameSize) {
    state.drawing.fill(Bgr{1, 2, 3});
    state.SourceJustLoaded = false;
    state.StyleNote = "Cartoon";
    // Same size as the fixture's 24 x 16 picture, so the converted drawing stays and only the
    // source changes; the image name falls back to the default.
    PastePicture(state, history, Gradient(24, 16), "Cartoon");
    EXPECT_EQ(state.source, Gradient(24, 16));
    EXPECT_EQ(state.drawing.pixel(0, 0), (Bgr{1, 2, 3}));
    EXPECT_EQ(state.ImageName, kDefaultImageName);
    EXPECT_FALSE(state.SourceJustLoaded);

    // A different size, so the drawing is replaced by a copy of the new source and the state is
    // marked as just loaded again.
    PastePicture(state, history, Gradient(30, 10), "Cartoon");
    EXPECT_EQ(state.drawing, state.source);
    EXPECT_TRUE(state.SourceJustLoaded);
    EXPECT_EQ(state.DrawingWidth, 30);

    // Nothing on the clipboard: both pictures recorded again, unchanged.
    const int position = history.position();
    PastePicture(state, history, std::nullopt, "Cartoon");
    EXPECT_EQ(state.source, Gradient(30, 10));
    EXPECT_EQ(history.position(), position + 2);
}

}  // namespace
}  // namespace ink
