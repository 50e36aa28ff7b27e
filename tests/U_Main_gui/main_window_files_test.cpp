#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "U_Main/files/picture_files.h"
#include "U_Main/picture_test_support.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_controls/preview_picture.h"
#include "U_languages/texts.h"
#include "gui_test_loop.h"
#include "gui_test_pictures.h"
#include "loopback_server.h"

namespace {

using ink::Raster;

bool StaysOnTop(const QWidget& w) {
    return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

class MainWindowFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        win.askQuestion = [this](const QString& text, const QString& title) {
            questions << title + "|" + text;
            return answer;
        };
        win.askWarning = win.askQuestion;
        win.showMessage = [this](const QString& text) { messages << text; };
        win.showError = [this](const QString& text) { errors << text; };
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

    void TearDown() override { win.Form4 = nullptr; }
    // The parameters window, over this main window.
    TForm4& parameters() {
        if (!form4_) {
            parametersHost_ = std::make_unique<MainWindowParametersHost>(win);
            form4_ = std::make_unique<TForm4>(*parametersHost_);
            win.Form4 = form4_.get();
        }
        return *form4_;
    }

    TForm1 win;
    QTemporaryDir dir;
    QStringList questions, messages, errors, proposals;
    bool answer = true;
    QString openAnswer, saveAnswer;
    ink::SaveFormat saveFormat = ink::SaveFormat::Jpeg;

  private:
    std::unique_ptr<MainWindowParametersHost> parametersHost_;
    std::unique_ptr<TForm4> form4_;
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

TEST_F(MainWindowFiles, JpegOverwriteClosesTheParametersWindowFirstSaveInProgressDoesNot) {
    TForm4& params = parameters();
    saveAnswer = file("taken.jpg", {1, 2, 3});
    bool shownAtQuestion = true, onTopAtQuestion = true;
    win.askWarning = [&](const QString&, const QString&) {
        shownAtQuestion = params.isVisible();
        onTopAtQuestion = StaysOnTop(params);
        return false;
    };
    params.show();
    win.Savepicture1Click();
    EXPECT_FALSE(shownAtQuestion);

    params.show();
    win.Saveinprogress1Click();
    EXPECT_TRUE(shownAtQuestion);
    EXPECT_FALSE(onTopAtQuestion);  // stepped back while the question shows
    EXPECT_TRUE(params.isVisible());
    EXPECT_TRUE(StaysOnTop(params));
    EXPECT_EQ(ink::ReadWholeFile(saveAnswer.toStdString()), (ink::Bytes{1, 2, 3}));
}

// The program's own box, answered with Cancel.
TEST_F(MainWindowFiles, OverwriteQuestionIsAWarningAboveEveryWindow) {
    TForm1 main;
    MainWindowParametersHost host(main);
    TForm4 params(host);
    main.Form4 = &params;
    main.SettingsPath = win.SettingsPath;
    const QString taken = file("taken.png", {1, 2, 3});
    main.chooseSaveFile = [&](const QString&, const QString&, ink::SaveFormat& format) {
        format = ink::SaveFormat::Png;
        return taken;
    };
    main.show();
    params.show();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString title, text;
    QWidget* owner = nullptr;
    bool onTop = false, modal = false, paramsShown = false, paramsOnTop = true;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        icon = box->icon();
        buttons = box->standardButtons();
        title = box->windowTitle();
        text = box->text();
        owner = box->parentWidget();
        onTop = StaysOnTop(*box);
        modal = box->windowModality() == Qt::ApplicationModal;
        paramsShown = params.isVisible();
        paramsOnTop = StaysOnTop(params);
        box->button(QMessageBox::Cancel)->click();
    });
    main.Savepicture1Click();
    main.Form4 = nullptr;
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(title, "?");
    EXPECT_EQ(text, QString::fromStdString(ink::text(166)));
    EXPECT_EQ(owner, &main);
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(paramsShown);
    EXPECT_FALSE(paramsOnTop);
    EXPECT_TRUE(StaysOnTop(params));
    EXPECT_EQ(ink::ReadWholeFile(taken.toStdString()), (ink::Bytes{1, 2, 3}));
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

// The preview looks at the centre of the source as it is after each command.
TEST_F(MainWindowFiles, UndoRedoAndPasteResetTheParametersPreview) {
    TForm4& params = parameters();
    openAnswer = file("wide.png", ink::EncodePng(Picture(500, 400), 6));
    win.Openpicture1Click();
    ASSERT_TRUE(params.isVisible());
    win.state().drawing.fill({0, 0, 255});
    win.state().SourceJustLoaded = false;
    win.history().SaveToHistory(ink::HistoryKind::Drawing, win.state().drawing, "Pencil sketch");

    auto expectReset = [&](const char* command, int left, int top) {
        SCOPED_TRACE(command);
        EXPECT_EQ(params.PreviewLeft, left);
        EXPECT_EQ(params.PreviewTop, top);
        ink::Raster expected = params.previewPicture();
        ink::ShowSourceInPreview(win.state().source, left, top, expected);
        EXPECT_EQ(params.previewPicture(), expected);
        EXPECT_EQ(params.pendingPreviewInterval(), 500);
    };
    auto disturb = [&] {
        params.PreviewLeft = params.PreviewTop = 7;
        params.previewPicture().fill({0, 0, 0});
        params.armPreview(3000);
    };
    disturb();
    win.Annuler1Click();
    expectReset("undo", 150, 100);
    disturb();
    win.Rtablir1Click();
    expectReset("redo", 150, 100);

    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QGuiApplication::clipboard()->setImage(image);
    disturb();
    win.Colleruneimagedepuislepressepapier1Click();
    expectReset("paste", 200, 50);
    QGuiApplication::clipboard()->clear();
    disturb();
    win.Colleruneimagedepuislepressepapier1Click();
    expectReset("paste without a picture", 200, 50);
}

TEST_F(MainWindowFiles, SettingsRoundTripThroughClosing) {
    win.OpenDirectory = "/pictures";
    win.SelectWindowStyle(ink::WindowStyle::Slate);
    ink::TextSettings& text = win.engine().text;
    text.text = "Ann 2024";
    text.position = ink::kUserDefinedPosition;
    text.x = 40;
    text.y = 30;
    text.font = {"DejaVu Serif", 18, false, true, true, false, ink::RgbColour(0, 128, 255)};
    TForm4& params = parameters();
    for (QCheckBox* box : params.findChildren<QCheckBox*>())
        if (box->text() == QString::fromStdString(ink::text(78))) box->setChecked(true);
    win.close();

    const ink::Bytes file = ink::ReadWholeFile(win.SettingsPath.toStdString());
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(file.data()), static_cast<int>(file.size()))
            .split('\n');
    EXPECT_EQ(lines.mid(24, 10),
              (QStringList{"Checked", "[Text]", "Ann 2024", "0", "40", "30", "DejaVu Serif", "18",
                           "Italic Underline ", QString::number(ink::RgbColour(0, 128, 255))}));

    TForm1 next;
    next.SettingsPath = win.SettingsPath;
    ASSERT_TRUE(next.ReadSettingsFile());
    EXPECT_EQ(next.OpenDirectory, "/pictures");
    EXPECT_EQ(next.SkinNumber, 2);
    const ink::TextSettings& read = next.engine().text;
    EXPECT_EQ(std::tie(read.text, read.position, read.x, read.y),
              std::tie(text.text, text.position, text.x, text.y));
    EXPECT_EQ(std::tie(read.font.name, read.font.size, read.font.italic, read.font.underline,
                       read.font.bold, read.font.colour),
              std::tie(text.font.name, text.font.size, text.font.italic, text.font.underline,
                       text.font.bold, text.font.colour));
}

// Without a window manager the window may never become active; its first idle moment still
// reads the settings, and only once.
TEST_F(MainWindowFiles, SettingsAreReadOnceEvenWhenTheWindowIsNeverActivated) {
    ink::ProgramSettings stored;
    stored.SkinNumber = 3;
    stored.OpenDirectory = "/stored";
    stored.window = {10, 20, 780, 500, false};  // fits the offscreen screen
    ASSERT_TRUE(ink::SaveSettingsFile(win.SettingsPath, stored));

    struct NoActivation : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            return event->type() == QEvent::ActivationChange;
        }
    } noActivation;
    TForm1 other;
    other.SettingsPath = win.SettingsPath;
    other.installEventFilter(&noActivation);
    other.show();
    EXPECT_TRUE(RunUntil([&] { return other.WindowStyle == ink::WindowStyle::Obsidian; }));
    EXPECT_EQ(other.OpenDirectory, "/stored");
    EXPECT_EQ(other.size(), QSize(780, 500));

    other.OpenDirectory = "/changed";
    other.removeEventFilter(&noActivation);
    other.FormActivate();
    other.ApplicationIdle();
    EXPECT_EQ(other.OpenDirectory, "/changed");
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

// The icon bar's strokes stay readable on each style's bar: light on the dark styles, dark on
// the light Slate.
TEST_F(MainWindowFiles, IconBarStrokesContrastWithEachStylesBar) {
    auto strokeLightness = [&](int n) {
        const QImage image = win.icon[n]->picture().convertToFormat(QImage::Format_ARGB32);
        int darkest = 255, lightest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                if (c.alpha() < 200 || c.hsvSaturation() > 60) continue;
                darkest = std::min(darkest, c.lightness());
                lightest = std::max(lightest, c.lightness());
            }
        return std::pair{darkest, lightest};
    };
    for (ink::WindowStyle style :
         {ink::WindowStyle::Slate, ink::WindowStyle::Obsidian, ink::WindowStyle::Charcoal}) {
        win.SelectWindowStyle(style);
        const int bar = win.palette().color(QPalette::Window).lightness();
        for (int n : {1, 11, 13}) {  // open, print, help
            const auto [darkest, lightest] = strokeLightness(n);
            if (bar > 128)
                EXPECT_LT(darkest, bar - 100) << "icon " << n;
            else
                EXPECT_GT(lightest, bar + 100) << "icon " << n;
        }
    }
}

TEST_F(MainWindowFiles, CommandLineWebAddressFetchesAGifAndRejectsOtherBytes) {
    ink::test::LoopbackServer server;
    const ink::Bytes gif = ink::test::TinyGif();
    server.route("/cat.gif", [&] {
        return ink::test::LoopbackServer::Response(
            200, "OK", QByteArray(reinterpret_cast<const char*>(gif.data()), int(gif.size())));
    });
    server.route("/page", [] { return ink::test::LoopbackServer::Response(200, "OK", "<html>"); });

    win.EvaluateCommandLine({QString::fromStdString(server.url("/cat.gif"))});
    EXPECT_EQ(win.state().source.pixel(0, 0), (ink::Bgr{0, 0, 255}));
    EXPECT_EQ(win.Label1->text(), "Inkmorphosis image - 2x2 - 72 dpi");
    EXPECT_TRUE(errors.isEmpty());

    win.EvaluateCommandLine({QString::fromStdString(server.url("/page"))});
    EXPECT_EQ(errors, QStringList{"Unrecognized file format!"});
    EXPECT_EQ(win.state().SourceWidth, 2);
}

TEST_F(MainWindowFiles, AFetchShowsItsProgressAndCancelLeavesEverythingAsItWas) {
    ink::test::LoopbackServer server;
    server.route("/silent", [] { return QByteArray(); });  // the server never answers
    const Raster before = win.state().source;
    bool modalToTheWindow = false;
    AnswerNextModal<QProgressDialog>([&](QProgressDialog* progress) {
        modalToTheWindow =
            progress->windowModality() == Qt::WindowModal && progress->parentWidget() == &win;
        // The window keeps answering the window system while the fetch runs.
        win.repaint();
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    win.EvaluateCommandLine({QString::fromStdString(server.url("/silent"))});
    EXPECT_TRUE(modalToTheWindow);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(win.state().source, before);
    EXPECT_FALSE(win.Busy);
}

TEST_F(MainWindowFiles, RunningOutOfMemorySaysWhatCouldNotBeDone) {
    win.conversion().wrapperOf = [](int) -> ink::StyleWrapper {
        return [](ink::Conversion&) { throw std::bad_alloc(); };
    };
    const Raster& source = win.state().source;
    win.StartRenderTimer(0);
    ASSERT_TRUE(RunUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors.first(), QStringLiteral("The drawing could not be made: the picture is too "
                                             "large for the memory available: %1 x %2.")
                                  .arg(source.width())
                                  .arg(source.height()));
    win.conversion().wrapperOf = nullptr;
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
    win.WebAddresses = ink::WebAddressesAt("http://127.0.0.1:9/");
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
