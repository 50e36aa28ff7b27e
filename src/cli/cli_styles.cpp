/*
 * Prints the style catalogue for a terminal and loads a parameter file named in the convert
 * options. PrintStyleCatalogue walks every style number and its sliders, resolving names and
 * captions through the program's text table. ApplyParameterFileOption loads into the caller's
 * store and reports a file that ends early as a warning rather than a failure.
 */
#include "cli_styles.h"

#include "U_Main/pipeline/conversion.h"
#include "U_controls/parameter_file.h"
#include "U_controls/style_catalogue.h"
#include "U_languages/texts.h"
#include "cli_options.h"

namespace ink {

namespace {
// Removes trailing spaces only; leading spaces, tabs and newlines stay, and an all-space string
// becomes empty.
std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
}  // namespace

void PrintStyleCatalogue(std::ostream& out) {
    const TextLookup lookup = [](int n) { return text(n); };
    for (int style = 0; style < kStyleCount; ++style) {
        out << style << "  " << Trimmed(StyleName(style, lookup));
        // A style missing from this build is still listed with its sliders, only marked.
        if (!StyleAvailable(style)) out << "  (not in this build)";
        out << "\n";
        for (int s = 1; s <= kSliderCount; ++s) {
            const SliderInfo& info = CatalogueSlider(style, s);
            if (!info.visible) continue;
            std::string caption;
            SliderCaptionText(style, s, lookup, caption);
            const SliderRange range = StyleRange(style, s);
            out << "    --s" << s << "  " << Trimmed(caption) << "  " << range.min << ".."
                << range.max << "  default " << info.defaultValue << "\n";
        }
    }
}

void ApplyParameterFileOption(const ConvertOptions& o, ParameterStore& store,
                              std::ostream& warnings) {
    if (o.paramsFile.empty()) return;
    ParameterFileReport report;
    try {
        report = LoadParameterFile(o.paramsFile, store);
    } catch (const ParameterFileError& e) {
        // Rethrows with the path in front so the message names the file; other exception types
        // pass through unchanged.
        throw ParameterFileError(o.paramsFile + ": " + e.what());
    }
    if (!report.complete())
        warnings << "inkmorphosis-cli: warning: " << o.paramsFile << ": "
                 << report.missingLinesText() << "\n";
}

}  // namespace ink
