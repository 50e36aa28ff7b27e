#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "U_Main/main_window.h"
#include "U_Main/picture_files.h"
#include "U_languages/texts.h"
#include "gui_test_pictures.h"

namespace {

using ink::Raster;

class MainWindowFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        win.askQuestion = [this](const QString& text, const QString& title) {
            questions << title + "|" + text;
            return answer;
        };
        win.showMessage = [this](const QString& text) { messages << text; };
        win.chooseOpenFile = [this](const QString&) { return openAnswer; };
        win.chooseSaveFile = [this](const QString&, const QString& proposed,
                                    ink::SaveFormat& format) {
            proposals << proposed;
            format = saveFormat;
            return saveAnswer;
        };
        win.SettingsPath = dir.path() + "/Inkmorphosis.ini";
        win.resize(1000, 700);
        win.show();
        QTest::qWait(20);
    }
    QString file(const QString& name, const ink::Bytes& data) {
        const QString path = dir.path() + "/" + name;
        ink::WriteFileAtomically(path.toStdString(), data);
        return path;
    }
    QString jpeg(const QString& name, int dpi) {
        ink::Bytes data = ink::EncodeJpeg(Picture(64, 48), 92);
        ink::WriteJpegDensity(data, dpi);
        return file(name, data);
    }

    TForm1 win;
    QTemporaryDir dir;
    QStringList questions, messages, proposals;
    bool answer = true;
    QString openAnswer, saveAnswer;
    ink::SaveFormat saveFormat = ink::SaveFormat::Jpeg;
};

TEST_F(MainWindowFiles, OpenShowsNameSizeAndClampedResolution) {
    const std::pair<int, QString> cases[] = {{300, "photo.jpg - 64x48 - 300 dpi"},
                                             {20, "photo.jpg - 64x48 - 72 dpi"},
                                             {3000, "photo.jpg - 64x48 - 2400 dpi"}};
    for (const auto& [dpi, status] : cases) {
        openAnswer = jpeg("photo.jpg", dpi);
        win.Openpicture1Click();
        EXPECT_EQ(win.Label1->text(), status);
    }
    EXPECT_TRUE(win.Annuler1->isEnabled());
    EXPECT_EQ(win.OpenDirectory, dir.path().toStdString());
    EXPECT_LE(win.zoom(), 100);
}

TEST_F(MainWindowFiles, SaveProposesTheNameAndWritesEachFormat) {
    openAnswer = file("photo.png", ink::EncodePng(Picture(40, 30), 9));
    win.Openpicture1Click();
    saveAnswer = dir.path() + "/out";
    win.Savepicture1Click();
    EXPECT_EQ(proposals.value(0), "photo_Inkmorphosis.jpg");
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/out.jpg"));
    EXPECT_EQ(ink::ReadJpegDensity((dir.path() + "/out.jpg").toStdString()), 72);

    saveFormat = ink::SaveFormat::Png;
    win.Savepicture1Click();
    EXPECT_EQ(ink::ReadWholeFile((dir.path() + "/out.png").toStdString()),
              ink::EncodePng(win.state().drawing, 3));

    // The overwrite question: declining writes nothing.
    saveFormat = ink::SaveFormat::Bmp;
    saveAnswer = dir.path() + "/out.jpg";
    answer = false;
    const ink::Bytes before = ink::ReadWholeFile(saveAnswer.toStdString());
    win.Savepicture1Click();
    EXPECT_EQ(questions.value(0), "?|" + QString::fromStdString(ink::text(166)));
    EXPECT_EQ(ink::ReadWholeFile(saveAnswer.toStdString()), before);
    EXPECT_EQ(win.SaveDirectory, dir.path().toStdString());
}

TEST_F(MainWindowFiles, UndoAndRedoWalkTheHistoryWithTheirIcons) {
    openAnswer = jpeg("photo.jpg", 72);
    win.Openpicture1Click();
    const Raster opened = win.state().drawing;
    Raster converted = opened;
    converted.fill({0, 0, 255});
    win.state().drawing = converted;
    win.state().SourceJustLoaded = false;
    win.history().SaveToHistory(ink::HistoryKind::Drawing, converted, "Pencil sketch");
    win.Annuler1Click();
    EXPECT_EQ(win.state().drawing, ink::DecodeJpeg(ink::EncodeJpeg(opened, 92)));
    EXPECT_EQ(win.Label4->text(), "   ");
    EXPECT_TRUE(win.Rtablir1->isEnabled());
    win.Rtablir1Click();
    EXPECT_EQ(win.Label4->text(), "Pencil sketch   ");
    EXPECT_FALSE(win.Rtablir1->isEnabled());
    EXPECT_TRUE(win.Annuler1->isEnabled());
}

TEST_F(MainWindowFiles, PasteOfTheDrawingsSizeKeepsTheDrawing) {
    win.state().setSourcePicture(Picture(50, 40));
    win.state().drawing.fill({9, 9, 9});
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    win.Colleruneimagedepuislepressepapier1Click();
    EXPECT_EQ(win.state().source.pixel(0, 0), (ink::Bgr{0, 0, 255}));
    EXPECT_EQ(win.state().drawing.pixel(0, 0), (ink::Bgr{9, 9, 9}));
    EXPECT_EQ(win.state().ImageName, ink::kDefaultImageName);

    // Copy puts the drawing on the clipboard.
    win.Copierledessindanslepressepapier1Click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(0, 0), QColor(9, 9, 9));
}

TEST_F(MainWindowFiles, SettingsRoundTripThroughClosing) {
    win.OpenDirectory = "/pictures";
    win.SelectWindowStyle(ink::WindowStyle::Slate);
    win.close();
    TForm1 next;
    next.SettingsPath = win.SettingsPath;
    ASSERT_TRUE(next.ReadSettingsFile());
    EXPECT_EQ(next.OpenDirectory, "/pictures");
    EXPECT_EQ(next.SkinNumber, 2);
}

TEST_F(MainWindowFiles, InsertCyclesTheWindowStyles) {
    std::vector<ink::WindowStyle> seen;
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::postEvent(
            win.windowHandle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier));
        QTest::qWait(10);
        seen.push_back(win.WindowStyle);
    }
    EXPECT_EQ(seen,
              (std::vector<ink::WindowStyle>{ink::WindowStyle::Obsidian, ink::WindowStyle::Slate,
                                             ink::WindowStyle::Charcoal}));
    EXPECT_TRUE(win.Carbon1->isChecked());
    EXPECT_FALSE(win.Slate1->isChecked());
}

class CannedGetter : public ink::HttpGetter {
  public:
    ink::Bytes get(const std::string&) override {
        if (body.empty()) throw ink::PictureError("The server did not answer within 15 s.");
        return body;
    }
    ink::Bytes body;
};

TEST_F(MainWindowFiles, UpdateCheckAsksOrReports) {
    CannedGetter getter;
    win.updateGetter = &getter;
    getter.body = {'9', '.', '9', '9'};
    answer = false;
    win.Check4Update();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].endsWith(" 9.99 ?"));
    getter.body.clear();
    win.Check4Update();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("did not answer"));
}

}  // namespace
