#include "cli_options.h"

#include <charconv>
#include <stdexcept>

namespace ink {

namespace {

long long ParseInteger(const std::string& text, const std::string& option) {
    long long value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (text.empty() || ec != std::errc() || ptr != last)
        throw CliUsageError(option + " needs a whole number, not '" + text + "'");
    return value;
}

int ParseInRange(const std::string& text, const std::string& option, int lo, int hi) {
    const long long v = ParseInteger(text, option);
    if (v < lo || v > hi)
        throw CliUsageError(option + " must be between " + std::to_string(lo) + " and " +
                            std::to_string(hi) + ", not " + text);
    return static_cast<int>(v);
}

int ParseStrength(const std::string& text) {
    if (text == "light") return 0;
    if (text == "normal") return 1;
    if (text == "strong") return 2;
    return ParseInRange(text, "--strength", 0, 2);
}

}  // namespace

const char* CliUsageText() {
    return "usage: inkmorphosis-cli styles\n"
           "       inkmorphosis-cli convert [options] INPUT OUTPUT\n"
           "\n"
           "OUTPUT's extension picks the format: .png (lossless), .jpg/.jpeg, .bmp.\n"
           "options:\n"
           "  --style N           style number 0..26 (see 'styles')\n"
           "  --s1 .. --s5 V      slider 1..5 value (clamped to the style's range)\n"
           "  --soften            soften edges\n"
           "  --texture N         paper texture 1..10\n"
           "  --strength S        texture strength: light, normal, strong (or 0..2)\n"
           "  --texture-file F    use picture F (256 x 256) as the paper texture\n"
           "  --seed N            seed of the random generator, for a repeatable result\n"
           "  --params F.ikp      load a drawing-parameter file first\n"
           "  --quality Q         JPEG quality 1..100 (default 92)\n"
           "  --progress / --no-progress   progress bar on stderr (default: on a terminal)\n";
}

CliCommand ParseCommandLine(const std::vector<std::string>& args) {
    CliCommand cmd;
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") return cmd;
    if (args[0] == "styles") {
        if (args.size() > 1) throw CliUsageError("'styles' takes no arguments");
        cmd.kind = CliCommand::Styles;
        return cmd;
    }
    if (args[0] != "convert") throw CliUsageError("unknown command '" + args[0] + "'");
    cmd.kind = CliCommand::Convert;
    ConvertOptions& o = cmd.convert;
    std::vector<std::string> positional;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw CliUsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--style") {
            o.style = ParseInRange(value(), a, 0, 26);
        } else if (a.size() == 4 && a.compare(0, 3, "--s") == 0 && a[3] >= '1' && a[3] <= '5') {
            o.sliders[a[3] - '1'] = ParseInRange(value(), a, -1000000, 1000000);
        } else if (a == "--soften") {
            o.soften = true;
        } else if (a == "--texture") {
            o.texture = ParseInRange(value(), a, 1, 10);
        } else if (a == "--strength") {
            o.textureStrength = ParseStrength(value());
        } else if (a == "--texture-file") {
            o.textureFile = value();
        } else if (a == "--seed") {
            o.seed = static_cast<uint32_t>(ParseInRange(value(), a, 0, 2147483647));
        } else if (a == "--params") {
            o.paramsFile = value();
        } else if (a == "--quality") {
            o.jpegQuality = ParseInRange(value(), a, 1, 100);
        } else if (a == "--progress") {
            o.progress = true;
        } else if (a == "--no-progress") {
            o.progress = false;
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            throw CliUsageError("unknown option '" + a + "'");
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) throw CliUsageError("convert needs INPUT and OUTPUT");
    o.input = positional[0];
    o.output = positional[1];
    return cmd;
}

}  // namespace ink
