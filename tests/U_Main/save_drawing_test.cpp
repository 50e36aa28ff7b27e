/*
 * Tests how saved pictures are named and written: the status line, the name proposed from the open
 * image's name, the name used while work is in progress, when a format's extension is appended,
 * and what SaveDrawing writes for each format. Written files are compared with the encoders' own
 * output or decoded again, inside a scratch folder that QTemporaryDir removes afterwards.
 */
#include "U_Main/files/save_drawing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>

#include "picture_test_support.h"

namespace ink {
namespace {

TEST(SaveNames, StatusLineNamesPictureSizeAndResolution) {
    EXPECT_EQ(StatusLine("photo.jpg", 1024, 768, 300), "photo.jpg - 1024x768 - 300 dpi");
}

TEST(SaveNames, ProposedNameReplacesTheLastFourCharacters) {
    // The last four characters are dropped whatever they are, so "photo.jpeg" loses only "jpeg"
    // and becomes "photo." + "_Inkmorphosis.jpg". Characters are counted, not bytes. Empty and
    // default names give the default name.
    const std::pair<QString, QString> cases[] = {
        {"photo.png", "photo_Inkmorphosis.jpg"}, {"photo.jpeg", "photo._Inkmorphosis.jpg"},
        {"Bild.JPG", "Bild_Inkmorphosis.jpg"},   {"Inkmorphosis image", "Inkmorphosis image.jpg"},
        {"", "Inkmorphosis image.jpg"},          {"写真です.bmp", "写真です_Inkmorphosis.jpg"},
    };
    for (const auto& [image, proposed] : cases) EXPECT_EQ(ProposedSaveName(image), proposed);
}

TEST(SaveNames, InProgressNameCarriesTheProgressPosition) {
    // Here the whole extension is dropped, and the position goes before the image's name, or after
    // the default name.
    const std::pair<QString, QString> cases[] = {
        {"photo.png", "Inkmorphosis 42 photo.jpg"},
        {"photo", "Inkmorphosis 42 photo.jpg"},
        {"Inkmorphosis image", "Inkmorphosis image 42.jpg"},
        {"", "Inkmorphosis image 42.jpg"},
    };
    for (const auto& [image, proposed] : cases) EXPECT_EQ(InProgressSaveName(image, 42), proposed);
}

TEST(SaveNames, ExtensionIsAppendedUnlessTheNameAlreadyEndsWithIt) {
    // An extension is only kept if it is the format's own, matched without regard to case, so
    // ".jpeg" still gets ".jpg" appended. BMP never gets an extension.
    struct Case {
        QString chosen;
        SaveFormat format;
        QString written;
    } cases[] = {
        {"/tmp/out", SaveFormat::Jpeg, "/tmp/out.jpg"},
        {"/tmp/OUT.JPG", SaveFormat::Jpeg, "/tmp/OUT.JPG"},
        {"/tmp/out.jpeg", SaveFormat::Jpeg, "/tmp/out.jpeg.jpg"},
        {"/tmp/out.jpg", SaveFormat::Png, "/tmp/out.jpg.png"},
        {"/tmp/out.Png", SaveFormat::Png, "/tmp/out.Png"},
        {"/tmp/out", SaveFormat::Bmp, "/tmp/out"},
    };
    for (const Case& c : cases) EXPECT_EQ(NameForFormat(c.chosen, c.format), c.written);
}

TEST(SaveDrawing, EachFormatIsWrittenAsTheDialogSays) {
    test::ScratchDir dir;
    Raster drawing(30, 20);
    drawing.fill(Bgr{10, 200, 90});
    const auto path = [&](const char* name) { return QString::fromStdString(dir.path(name)); };

    SaveDrawing(drawing, path("a.jpg"), SaveFormat::Jpeg, 300);
    EXPECT_EQ(ReadJpegDensity(dir.path("a.jpg")), 300);
    EXPECT_EQ(DecodeJpeg(ReadWholeFile(dir.path("a.jpg"))), DecodeJpeg(EncodeJpeg(drawing, 92)));

    SaveDrawing(drawing, path("a.png"), SaveFormat::Png, 300);
    const Bytes png = ReadWholeFile(dir.path("a.png"));
    // The PNG file is byte-identical to EncodePng(drawing, 3), yet Qt still reads it with an alpha
    // channel that is fully opaque.
    EXPECT_EQ(png, EncodePng(drawing, 3));
    QImage image(path("a.png"));
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 255);

    SaveDrawing(drawing, path("a.bmp"), SaveFormat::Bmp, 300);
    EXPECT_EQ(DecodeWithQt(ReadWholeFile(dir.path("a.bmp")), "BMP"), drawing);

    // A folder that does not exist makes SaveDrawing throw PictureError.
    EXPECT_THROW(SaveDrawing(drawing, path("no/such/folder/a.bmp"), SaveFormat::Bmp, 72),
                 PictureError);
}

}  // namespace
}  // namespace ink
