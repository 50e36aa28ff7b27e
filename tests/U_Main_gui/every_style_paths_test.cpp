// Every style gives the same pixels whichever road the photo takes: opened in the main window and
// drawn with "Draw!", converted by "-silent", converted by inkmorphosis-cli. Same photo, same seed,
// default settings.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>

#include "U_Main/files/picture_files.h"
#include "U_Main/files/startup_pictures.h"
#include "U_Main/pipeline/headless.h"
#include "U_Main/pipeline/history.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_controls/style_catalogue.h"
#include "cli/run_process.h"
#include "gui_test_loop.h"

namespace {

using ink::Raster;

constexpr uint32_t kSeed = 11;

// A part of a real photo, dark enough that its mean colour is far from the start-up one.
QString WritePhoto(const QTemporaryDir& dir) {
    const Raster coffee =
        ink::DecodePng(ink::ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/coffee.png"));
    Raster part(240, 170);
    part.copyRect({0, 0, 240, 170}, coffee, {300, 180, 540, 350});
    const QString path = dir.filePath("photo.png");
    ink::WriteFileAtomically(path.toStdString(), ink::EncodePng(part, 6));
    return path;
}

// The main window as the user drives it: open the photo, choose the style, "Draw!".
class WindowRoad {
  public:
    WindowRoad(const QString& photo, const QString& settings) : photo_(photo) {
        main_.UseSettingsFile(settings);
        main_.showError = [this](const QString& text) { errors << text; };
        main_.chooseOpenFile = [this](const QString&) { return photo_; };
        main_.Form4 = &params_;
        main_.show();
    }
    ~WindowRoad() { main_.Form4 = nullptr; }

    Raster draw(int style) {
        params_.hide();
        main_.Openpicture1Click();  // the drawing is a plain copy of the photo again
        params_.params().selectStyle(style);
        main_.engine().random.setSeed(kSeed);
        main_.engine().random.pinned = true;
        const int steps = main_.history().position();
        params_.SpeedButton1Click();
        EXPECT_TRUE(RunUntil(
            [&] {
                return main_.history().position() == steps + 1 && !main_.Busy &&
                       !main_.renderTimerActive();
            },
            120000))
            << "style " << style << " never finished in the window";
        // The parameters window comes back and runs its preview; the drawing panel must go on
        // showing the drawing, not a preview's cut.
        params_.show();
        EXPECT_TRUE(RunUntil([&] { return params_.pendingPreviewInterval() == 0 && !main_.Busy; }));
        EXPECT_TRUE(main_.Image2->picture() == RasterToImage(main_.state().drawing))
            << "style " << style << ": the drawing panel does not show the drawing";
        return main_.state().drawing;
    }

    QStringList errors;

  private:
    QString photo_;
    TForm1 main_;
    MainWindowParametersHost host_{main_};
    TForm4 params_{host_};
};

// "-silent IN '' STYLE": the program's headless run as SilentMain starts it, with the generator
// pinned.
Raster SilentRoad(const QString& photo, int style) {
    ink::EngineState engine;
    ink::MainState state;
    ink::History history(engine.mean);
    engine.random.setSeed(kSeed);
    engine.random.pinned = true;
    ink::QuietConversionHost host;
    std::ostringstream err;
    const int status = ink::RunSilent(
        ink::ParseSilentArguments({photo.toStdString(), "", std::to_string(style + 1)}), engine,
        state, history, host, err, [&] { ink::LoadStartupResources(engine, state, history); });
    EXPECT_EQ(status, 0) << err.str();
    return state.drawing;
}

Raster CliRoad(const QString& photo, const QString& out, int style) {
    const ink::ProcessResult r = ink::RunProcess(
        INK_CLI_PATH, {"convert", "--style", std::to_string(style), "--seed", std::to_string(kSeed),
                       photo.toStdString(), out.toStdString()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.exitCode == 0 ? ink::DecodePng(ink::ReadWholeFile(out.toStdString())) : Raster();
}

TEST(EveryStyleEveryRoad, WindowSilentAndCliGiveTheSamePixels) {
    QTemporaryDir dir;
    const QString photo = WritePhoto(dir);
    WindowRoad window(photo, dir.filePath("Inkmorphosis.ini"));
    for (int style = 0; style < ink::kStyleCount; ++style) {
        SCOPED_TRACE("style " + std::to_string(style));
        const Raster drawn = window.draw(style);
        EXPECT_EQ(drawn.width(), 240);
        EXPECT_TRUE(SilentRoad(photo, style) == drawn) << "-silent differs from Draw!";
        EXPECT_TRUE(CliRoad(photo, dir.filePath("cli.png"), style) == drawn)
            << "inkmorphosis-cli differs from Draw!";
    }
    EXPECT_TRUE(window.errors.isEmpty()) << window.errors.join('\n').toStdString();
}

}  // namespace
