/*
 * Turns the text values of the convert command's --rotate, --resize and --adjust options into
 * SourceStep records. Each record is tagged with its kind and fills only the fields that kind
 * uses. Every number goes through the local checker Whole, which accepts only a whole decimal
 * integer inside an inclusive range. On any other input Whole throws CliUsageError naming the
 * option, the field and the offending text, so a malformed value ends parsing with that exception
 * rather than with a partly filled step.
 */
#include "cli/source_options.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "cli/cli_options.h"

namespace ink {

namespace {

// Parses all of text as a base-10 int and accepts it only within lo..hi inclusive. from_chars
// takes a leading minus but no plus sign or spaces, ptr != last rejects trailing characters, and a
// value beyond int sets ec. So "12a" and " 5" both fail, and Whole("150", ..., 1, 100) parses
// fully but fails v > hi.
int Whole(const std::string& text, const std::string& option, const char* what, int lo, int hi) {
    int v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (text.empty() || ec != std::errc() || ptr != last || v < lo || v > hi)
        throw CliUsageError(option + ": " + what + " must be a whole number from " +
                            std::to_string(lo) + " to " + std::to_string(hi) + ", not '" + text +
                            "'");
    return v;
}

}  // namespace

SourceStep ParseRotateOption(const std::string& value) {
    SourceStep step;
    step.kind = SourceStep::Kind::Rotate;
    // Only the exact lower-case words match; "Left" or " left" throws.
    if (value == "left")
        step.direction = RotateDirection::Left;
    else if (value == "right")
        step.direction = RotateDirection::Right;
    else
        throw CliUsageError("--rotate needs 'left' or 'right', not '" + value + "'");
    return step;
}

SourceStep ParseResizeOption(const std::string& value) {
    SourceStep step;
    step.kind = SourceStep::Kind::Resize;
    // A trailing percent sign selects the relative form: "50%" drops the sign and reads 50 as the
    // percentage, leaving width and height unset.
    if (!value.empty() && value.back() == '%') {
        step.percent = Whole(value.substr(0, value.size() - 1), "--resize", "the percentage", 1,
                             kMaxResizePercent);
        return step;
    }
    // The first x or X splits width from height, so "640X480" gives 640 and 480. In "640x480x2"
    // the height part "480x2" fails Whole on its trailing characters.
    const size_t x = value.find_first_of("xX");
    if (x == std::string::npos)
        throw CliUsageError("--resize needs WIDTHxHEIGHT in pixels or N%, not '" + value + "'");
    // Each side must be at least 2 pixels; an empty side, as in "x480", fails Whole.
    step.width = Whole(value.substr(0, x), "--resize", "the width", 2, kMaxRasterWidth);
    step.height = Whole(value.substr(x + 1), "--resize", "the height", 2, kMaxRasterHeight);
    return step;
}

SourceStep ParseAdjustOption(const std::string& value) {
    std::vector<std::string> parts;
    std::stringstream in(value);
    // getline drops a final empty field, so "1,2,3,4,5," still splits into five parts. Inner empty
    // fields such as "1,,3" are kept as empty strings and later fail Whole.
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    // An empty value gives no parts and stops at the size test before back() is read. The back()
    // test catches the trailing comma that the split hid.
    if (parts.size() != 5 || value.back() == ',')
        throw CliUsageError("--adjust needs five numbers B,C,S,BLUR,MEDIAN, not '" + value + "'");
    SourceStep step;
    step.kind = SourceStep::Kind::Adjust;
    SourceAdjustments& a = step.adjustments;
    a.brightness =
        Whole(parts[0], "--adjust", "the brightness", -kAdjustPercentLimit, kAdjustPercentLimit);
    a.contrast =
        Whole(parts[1], "--adjust", "the contrast", -kAdjustPercentLimit, kAdjustPercentLimit);
    a.saturation =
        Whole(parts[2], "--adjust", "the saturation", -kAdjustPercentLimit, kAdjustPercentLimit);
    a.blurSharpen =
        Whole(parts[3], "--adjust", "blur/sharpen", -kBlurSharpenLimit, kBlurSharpenLimit);
    // Simplification alone has no negative side.
    a.simplification = Whole(parts[4], "--adjust", "the simplification", 0, kSimplificationLimit);
    return step;
}

}  // namespace ink
