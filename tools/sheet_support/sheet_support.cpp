/*
 * Runs each style of a group through the engine in three ways: a full conversion, a conversion
 * with the parameters window showing, and the window's own preview. It then either hashes the
 * results or lays the drawings out as a contact sheet. Convert sets up a fresh SheetHost and
 * reseeds the shared EngineState for every run, so no run depends on what ran before it. With host
 * tracing on, SheetHost folds each host call and its arguments into an FNV-1a hash. Its count of
 * cancel tests sets where PrintCancels stops the same run again. RunSheetTool checks the command
 * line and loads the engine's resources once, before either mode.
 */
#include "sheet_support.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "U_Main/pipeline/conversion.h"
#include "U_Main/pipeline/engine_state.h"
#include "U_Main/pipeline/main_state.h"
#include "U_Main/files/picture_files.h"
#include "U_Main/files/startup_pictures.h"
#include "U_controls/preview_runs.h"
#include "U_graphics/lcg.h"
#include "U_graphics/resample.h"

namespace ink {
namespace {

// Test photo base names; Photo appends .png. Both the hash listing and the sheet rows follow this
// order.
constexpr const char* kPhotos[] = {"chelsea", "coffee", "astronaut"};
constexpr uint64_t kFnvBasis = 1469598103934665603ull;
// Repaints of larger drawings are traced by their size only, to keep the 12 MP runs short.
constexpr int64_t kTracedPixelsLimit = 1'200'000;

// One FNV-1a step over a byte: xor, then multiply by the 64-bit FNV prime; kFnvBasis is the
// matching offset basis.
inline void Mix(uint64_t& h, uint8_t b) {
    h = (h ^ b) * 1099511628211ull;
}

// Feeds an int as four bytes, lowest first, so the hash does not depend on the host's byte order.
inline void MixInt(uint64_t& h, int v) {
    for (int shift = 0; shift < 32; shift += 8) Mix(h, static_cast<uint8_t>(v >> shift));
}

// The size is hashed before the bytes, so rasters with equal bytes but a different shape hash
// differently. Passing a running hash as h chains several rasters into one value.
uint64_t Fnv(const Raster& r, uint64_t h = kFnvBasis) {
    MixInt(h, r.width());
    MixInt(h, r.height());
    const uint8_t* p = r.bits();
    for (size_t i = 0, n = r.byteSize(); i < n; ++i) Mix(h, p[i]);
    return h;
}

// A quiet host that can fold every call an effect makes into a hash, in order, and raise the
// cancel request at a given cancel test (the first is 1).
class SheetHost : public QuietConversionHost {
  public:
    bool parametersWindowVisible() const override { return preview; }
    Raster* previewPicture() override { return preview ? &previewRaster : nullptr; }
    void progressBegin() override { note('B'); }
    void progressUpdate(int percent) override { note('U', percent); }
    void progressEnd() override { note('E'); }
    void processMessages() override { note('M'); }
    // Each call counts as one cancel test, and from the test numbered cancelAtQuery on the flag
    // stays raised. With cancelAtQuery 0 the pre-incremented count, always 1 or more, never
    // matches, so no cancel happens. The counters are mutable because this overrides a const
    // method.
    bool cancelRequested() const override {
        if (++queries == cancelAtQuery) cancelFlag = true;
        note('Q', cancelFlag);
        return cancelFlag;
    }
    void setCancelRequested(bool on) override {
        note('S', on);
        cancelFlag = on;
    }
    void setBusy(bool on) override {
        note('b', on);
        busyFlag = on;
    }
    void setRunningEffect(int e) override {
        note('R', e);
        effect = e;
    }
    void showDrawingInProgress(const Raster& drawing) override {
        note('D', drawing.width(), drawing.height());
        // Every repaint notes its size, but pixels join the trace only up to kTracedPixelsLimit. A
        // 4000 x 3000 drawing has 12 000 000 pixels, so it adds just its size.
        if (tracing &&
            static_cast<int64_t>(drawing.width()) * drawing.height() <= kTracedPixelsLimit)
            trace = Fnv(drawing, trace);
    }
    void clearDrawingPanel() override { note('C'); }
    void centreImages() override { note('c'); }
    void showParametersWindow() override { note('P'); }
    void setWaitCursor(bool on) override { note('W', on); }

    // When set, the host reports the parameters window as visible and hands out previewRaster;
    // otherwise previewPicture returns null.
    bool preview = false;
    Raster previewRaster{200, 200};
    bool tracing = false;
    int64_t cancelAtQuery = 0;  // 0: no cancel
    mutable int64_t queries = 0;
    mutable uint64_t trace = kFnvBasis;

  private:
    // Mixes a tag letter and two ints per call, so both the order of calls and their arguments
    // reach the trace. Untraced runs leave trace at the basis.
    void note(char what, int a = 0, int b = 0) const {
        if (!tracing) return;
        Mix(trace, static_cast<uint8_t>(what));
        MixInt(trace, a);
        MixInt(trace, b);
    }
    mutable bool cancelFlag = false;
};

Raster Photo(const std::string& name) {
    return DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/" + name + ".png"));
}

// A photo enlarged to 12 MP with a fixed grain, so flat areas are not perfectly smooth.
Raster BigPicture() {
    // The grain uses a fixed seed, so every run builds the same picture; each byte is shifted by
    // Random(9) - 4 and clamped to 0..255.
    Raster big(4000, 3000);
    ResizeBitmap(Photo("coffee"), big);
    Lcg grain;
    grain.setSeed(77);
    uint8_t* p = big.bits();
    for (size_t i = 0, n = big.byteSize(); i < n; ++i)
        p[i] = static_cast<uint8_t>(std::clamp(p[i] + grain.Random(9) - 4, 0, 255));
    return big;
}

Raster Cut200(const Raster& photo) {
    Raster cut(200, 200);
    // Takes the 200 x 200 square whose top left corner is at (50, 50) of the photo.
    cut.copyRect({0, 0, 200, 200}, photo, {50, 50, 250, 250});
    return cut;
}

// Seconds of process CPU time (all threads).
double CpuSeconds() {
    // Process CPU time counts every thread, and the listing prints it next to wall time.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A full conversion; a conversion while the parameters window shows (as the other checkers run
// previews); or the parameters window's own preview run on the 200 x 200 cut.
enum class Mode { Full, Preview, Window };

struct Run {
    Mode mode = Mode::Full;
    bool tracing = false;
    int64_t cancelAtQuery = 0;
};

// In Window mode, drawing holds the preview run's work raster. queries gives PrintCancels the
// run's number of cancel tests.
struct Result {
    Raster drawing, preview;
    uint64_t trace = 0;
    int64_t queries = 0;  // cancel tests made
};

// The parameters window's preview of the picture's 200 x 200 cut, with the busy flag clear as
// the window leaves it: its work raster and the preview shown.
Result WindowPreview(EngineState& engine, const Raster& picture, SheetHost& host) {
    EffectContext ctx = engine.context(host);
    // The offset 50, 50 matches the corner Cut200 takes, so the scene and the cut cover the same
    // area.
    const PreviewScene scene{picture, picture, 50, 50};
    Raster preview = Cut200(picture), work(200, 200);
    RenderPreview(ctx, engine.params.CurrentStyle, scene, preview, work);
    return {std::move(work), std::move(preview), host.trace, host.queries};
}

Result Convert(EngineState& engine, int style, const Raster& picture, const Run& run) {
    // The engine is shared across runs, so the style, the seed and the pinning are set again
    // before each run.
    engine.params.selectStyle(style);
    engine.random.setSeed(4242);
    engine.random.pinned = true;  // the clock-seeded styles repeat too
    SheetHost host;
    host.preview = run.mode != Mode::Full;
    host.tracing = run.tracing;
    host.cancelAtQuery = run.cancelAtQuery;
    // Window runs return here, before any MainState or Conversion is made.
    if (run.mode == Mode::Window) return WindowPreview(engine, picture, host);
    MainState state;
    // Preview mode converts only the 200 x 200 cut, with the parameters window reported visible.
    state.setSourcePicture(run.mode == Mode::Preview ? Cut200(picture) : picture);
    Conversion c(engine, state, host);
    c.Timer1Timer();
    return {std::move(state.drawing), std::move(host.previewRaster), host.trace, host.queries};
}

unsigned long long Hex(uint64_t h) {
    return static_cast<unsigned long long>(h);
}

// The drawings left by cancels a third and two thirds of the way through the cancel tests.
void PrintCancels(EngineState& engine, const std::string& name, int style, const Raster& picture,
                  Mode mode, int64_t queries) {
    static constexpr const char* kModes[] = {"full   ", "preview", "window "};
    for (int part = 1; part <= 2; ++part) {
        // Cancels at a third and at two thirds of the cancel tests the uncancelled run made. For
        // example, 10 tests give tests 3 and 6. With 2 tests, 2 / 3 rounds down to 0 and is raised
        // to 1.
        const Run run{mode, true, std::max<int64_t>(1, queries * part / 3)};
        const Result r = Convert(engine, style, picture, run);
        std::printf("%-9s style %2d %s cancel %d/3 %016llx %016llx\n", name.c_str(), style,
                    kModes[static_cast<int>(mode)], part, Hex(Fnv(r.drawing)), Hex(r.trace));
    }
}

int Hashes(EngineState& engine, const SheetToolOptions& options, bool big, int onlyStyle) {
    std::vector<std::pair<std::string, Raster>> pictures;
    for (const char* name : kPhotos) pictures.emplace_back(name, Photo(name));
    if (big) pictures.emplace_back("big", BigPicture());
    const bool tracing = options.traceHost;
    for (const auto& [name, picture] : pictures)
        for (int style : options.styles) {
            // A STYLE of 0, which atoi also returns when the argument is missing, runs the whole
            // group.
            if (onlyStyle != 0 && style != onlyStyle) continue;
            const auto wall = std::chrono::steady_clock::now();
            const double cpu = CpuSeconds();
            // Only the full conversion is timed; its CPU and wall times follow its hash on the
            // same line.
            const Result full = Convert(engine, style, picture, {Mode::Full, tracing});
            const double cpuMs = (CpuSeconds() - cpu) * 1e3;
            const double wallMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall)
                    .count();
            std::printf("%-9s style %2d full    %016llx ", name.c_str(), style,
                        Hex(Fnv(full.drawing)));
            if (tracing) std::printf("%016llx ", Hex(full.trace));
            std::printf("  (%.0f ms CPU, %.0f ms wall)\n", cpuMs, wallMs);
            const Result pre = Convert(engine, style, picture, {Mode::Preview, tracing});
            std::printf("%-9s style %2d preview %016llx %016llx", name.c_str(), style,
                        Hex(Fnv(pre.drawing)), Hex(Fnv(pre.preview)));
            if (tracing) std::printf(" %016llx", Hex(pre.trace));
            std::printf("\n");
            if (tracing) {
                // The window run and the six cancel runs happen only when the tool traces the
                // host.
                const Result win = Convert(engine, style, picture, {Mode::Window, true});
                std::printf("%-9s style %2d window  %016llx %016llx %016llx\n", name.c_str(), style,
                            Hex(Fnv(win.drawing)), Hex(Fnv(win.preview)), Hex(win.trace));
                // The 12 MP picture skips the cancel runs.
                if (name != "big") {
                    PrintCancels(engine, name, style, picture, Mode::Full, full.queries);
                    PrintCancels(engine, name, style, picture, Mode::Preview, pre.queries);
                    PrintCancels(engine, name, style, picture, Mode::Window, win.queries);
                }
            }
            std::fflush(stdout);
        }
    return 0;
}

int Sheet(EngineState& engine, const SheetToolOptions& options, const std::string& out) {
    constexpr int kCell = 360, kGap = 6;
    std::vector<std::vector<Raster>> rows;
    int height = kGap, width = 0;
    for (const char* name : kPhotos) {
        const Raster photo = Photo(name);
        // Cell height keeps the photo's aspect: a 400 x 300 photo gives 300 * 360 / 400 = 270.
        // Every drawing in that row is resized into the same cell.
        const int h = photo.height() * kCell / photo.width();
        std::vector<Raster> row;
        const auto add = [&](const Raster& r) {
            Raster cell(kCell, h);
            ResizeBitmap(r, cell);
            row.push_back(std::move(cell));
        };
        add(photo);
        // A default Run is a full conversion, untraced and never cancelled.
        for (int style : options.styles) add(Convert(engine, style, photo, {}).drawing);
        height += h + kGap;
        // Each row holds the photo plus one cell per style, so all rows have the same width. With
        // 8 styles that is 9 * 366 + 6 = 3300.
        width = static_cast<int>(row.size()) * (kCell + kGap) + kGap;
        rows.push_back(std::move(row));
    }
    Raster sheet(width, height, Bgr{60, 60, 60});
    int y = kGap;
    for (const auto& row : rows) {
        int x = kGap;
        for (const Raster& cell : row) {
            sheet.draw(cell, x, y);
            x += kCell + kGap;
        }
        // Rows can differ in height, so each row advances y by its own cell height.
        y += row.front().height() + kGap;
    }
    WriteFileAtomically(out, EncodePng(sheet, 9));
    return 0;
}

}  // namespace

int RunSheetTool(const SheetToolOptions& options, int argc, char** argv) {
    const bool sheet = argc > 1 && std::strcmp(argv[1], "sheet") == 0;
    const bool hashes = argc > 1 && std::strcmp(argv[1], "hashes") == 0;
    // sheet needs OUT.png. For hashes, any second argument other than big means the test photos
    // alone.
    if (!(sheet && argc > 2) && !hashes) {
        std::fprintf(stderr, "usage: %s sheet OUT.png | %s hashes [big|small [STYLE]]\n",
                     options.name, options.name);
        return 2;
    }
    EngineState engine;
    LoadEngineResources(engine);
    if (sheet) return Sheet(engine, options, argv[2]);
    const bool big = argc > 2 && std::strcmp(argv[2], "big") == 0;
    return Hashes(engine, options, big, argc > 3 ? std::atoi(argv[3]) : 0);
}

}  // namespace ink
