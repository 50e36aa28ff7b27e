#include "cli_options.h"

#include <charconv>
#include <functional>
#include <stdexcept>

#include "cli/source_options.h"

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

// "RRGGBB" (or "#RRGGBB") in hexadecimal, as the platform's colour value.
Colour ParseColour(const std::string& text, const std::string& option) {
    const std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    unsigned value = 0;
    auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (hex.size() != 6 || ec != std::errc() || ptr != hex.data() + hex.size())
        throw CliUsageError(option + " needs a colour as RRGGBB in hexadecimal, not '" + text +
                            "'");
    return RgbColour(value >> 16 & 255, value >> 8 & 255, value & 255);
}

// Frame options other than --frame; false when `a` is none of them.
bool ParseFrameOption(const std::string& a, const std::function<const std::string&()>& value,
                      FrameSettings& f) {
    if (a == "--margin")
        f.margin = ParseInRange(value(), a, 0, 1000);
    else if (a == "--realistic")
        f.realisticNumber = ParseInRange(value(), a, 1, 12);
    else if (a == "--coloured")
        f.colouredNumber = ParseInRange(value(), a, 1, 5);
    else if (a == "--red")
        f.redOffset = ParseInRange(value(), a, -255, 255);
    else if (a == "--green")
        f.greenOffset = ParseInRange(value(), a, -255, 255);
    else if (a == "--blue")
        f.blueOffset = ParseInRange(value(), a, -255, 255);
    else if (a == "--spacing")
        f.panelSpacing = ParseInRange(value(), a, 0, 500);
    else if (a == "--fill-colour")
        f.FrameFillColor = ParseColour(value(), a);
    else if (a == "--line-colour")
        f.FrameLineColor = ParseColour(value(), a);
    else
        return false;
    return true;
}

// Text options other than --text; false when `a` is none of them.
bool ParseTextOption(const std::string& a, const std::function<const std::string&()>& value,
                     TextSettings& t, bool& positionGiven, bool& xyGiven) {
    if (a == "--font") {
        t.font.name = value();
        if (t.font.name.empty()) throw CliUsageError("--font needs a font name");
    } else if (a == "--font-size") {
        t.font.size = ParseInRange(value(), a, 1, 500);
    } else if (a == "--bold") {
        t.font.bold = true;
    } else if (a == "--italic") {
        t.font.italic = true;
    } else if (a == "--underline") {
        t.font.underline = true;
    } else if (a == "--strikeout") {
        t.font.strikeout = true;
    } else if (a == "--text-colour") {
        t.font.colour = ParseColour(value(), a);
    } else if (a == "--shadow") {
        t.shadow = true;
    } else if (a == "--no-shadow") {
        t.shadow = false;
    } else if (a == "--text-position") {
        t.position = ParseInRange(value(), a, 0, 9);
        positionGiven = true;
    } else if (a == "--text-x" || a == "--text-y") {
        (a == "--text-x" ? t.x : t.y) = ParseInRange(value(), a, -1000000, 1000000);
        xyGiven = true;
    } else {
        return false;
    }
    return true;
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
           "       inkmorphosis-cli batch [options] --out DIR FILES... | --list FILE\n"
           "\n"
           "OUTPUT's extension picks the format: .png (lossless), .jpg/.jpeg, .bmp.\n"
           "batch converts every file as convert would, into DIR/\"Inkmorphosis - NAME\" (NAME\n"
           "with its extension, which picks the format; other extensions get .bmp added):\n"
           "  --out DIR           output folder (made when missing)\n"
           "  --list FILE         the files to convert, one path a line ('-': standard input)\n"
           "  --workers N         conversions at a time, one processor each (default: every\n"
           "                      processor this process may use)\n"
           "  --skip-existing     leave files whose output exists (resumes a run)\n"
           "  --shard K/N         convert only share K of N of the list (1 <= K <= N); the\n"
           "                      share is fixed by each file's name, so N runs with K = 1..N\n"
           "                      convert every file once\n"
           "  exit status: 0 every file converted or skipped, 1 some file failed, 2 bad usage,\n"
           "  130 interrupted\n"
           "options of convert and batch:\n"
           "  --style N           style number 0..26 (see 'styles')\n"
           "  --s1 .. --s5 V      slider 1..5 value (clamped to the style's range)\n"
           "  --soften            soften edges\n"
           "  --texture N         paper texture 1..10\n"
           "  --strength S        texture strength: light, normal, strong (or 0..2)\n"
           "  --texture-file F    use picture F (256 x 256) as the paper texture\n"
           "  --seed N            seed of the random generator, for a repeatable result\n"
           "  --params F.ikp      load a drawing-parameter file first\n"
           "  --quality Q         JPEG quality 1..100 (default 92)\n"
           "  --progress / --no-progress   progress bar on stderr (default: on a terminal)\n"
           "source image (applied in the order given, before the style):\n"
           "  --rotate left|right a quarter turn of the picture\n"
           "  --resize WxH | N%   resample to W x H pixels or to N percent (1..300)\n"
           "  --auto-contrast     automatic contrast and sharpening\n"
           "  --adjust B,C,S,BLUR,MEDIAN   brightness, contrast, saturation -100..100,\n"
           "                      blur (-5..-1) or sharpen (1..5), median simplification 0..9\n"
           "frame (the settings below need --frame):\n"
           "  --frame STYLE       0 simple, 1 lined, 2 realistic, 3 coloured, 4 triptych,\n"
           "                      5 brushstrokes\n"
           "  --margin M          margin 0..1000 (default 150)\n"
           "  --realistic N       realistic frame 1..12;  --coloured N  coloured frame 1..5\n"
           "  --red/--green/--blue V   colour offsets of the coloured frame, -255..255\n"
           "  --spacing S         triptych panel spacing 0..500 (default 75)\n"
           "  --fill-colour RRGGBB, --line-colour RRGGBB   (default 000000, FFFFFF)\n"
           "text (the settings below need --text):\n"
           "  --text TEXT         write one line of text onto the drawing\n"
           "  --font NAME         an installed font family;  --font-size PT  1..500 (12)\n"
           "  --bold --italic --underline --strikeout\n"
           "  --text-colour RRGGBB  (default FFFFFF);  --shadow / --no-shadow (default on)\n"
           "  --text-position P   0 user defined, 1 top left .. 9 bottom right (default 9)\n"
           "  --text-x X, --text-y Y   user-defined position (position 0)\n";
}

namespace {

// Parses the options `convert` and `batch` share, starting after the command word; the words
// that are not options go to `positional`, and `extra` gets the first look at every option (it
// returns false for one that is not its own).
void ParseConvertArguments(
    const std::vector<std::string>& args, ConvertOptions& o, std::vector<std::string>& positional,
    const std::function<bool(const std::string&, const std::function<const std::string&()>&)>&
        extra) {
    std::string firstFrameOption, firstTextOption;
    bool positionGiven = false, xyGiven = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const std::function<const std::string&()> value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw CliUsageError(a + " needs a value");
            return args[++i];
        };
        if (extra && extra(a, value)) {
            continue;
        } else if (a == "--style") {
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
        } else if (a == "--rotate") {
            o.sourceSteps.push_back(ParseRotateOption(value()));
        } else if (a == "--resize") {
            o.sourceSteps.push_back(ParseResizeOption(value()));
        } else if (a == "--auto-contrast") {
            o.sourceSteps.emplace_back().kind = SourceStep::Kind::AutoContrast;
        } else if (a == "--adjust") {
            o.sourceSteps.push_back(ParseAdjustOption(value()));
        } else if (a == "--frame") {
            o.frame.style = ParseInRange(value(), a, 0, 5);
            o.addFrame = true;
        } else if (a == "--text") {
            o.text.text = value();
            o.addText = true;
        } else if (ParseFrameOption(a, value, o.frame)) {
            if (firstFrameOption.empty()) firstFrameOption = a;
        } else if (ParseTextOption(a, value, o.text, positionGiven, xyGiven)) {
            if (firstTextOption.empty()) firstTextOption = a;
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            throw CliUsageError("unknown option '" + a + "'");
        } else {
            positional.push_back(a);
        }
    }
    if (!firstFrameOption.empty() && !o.addFrame)
        throw CliUsageError(firstFrameOption + " needs --frame STYLE");
    if (!firstTextOption.empty() && !o.addText)
        throw CliUsageError(firstTextOption + " needs --text TEXT");
    if (xyGiven) {
        // A position given by x and y is the user-defined placement.
        if (positionGiven && o.text.position != kUserDefinedPosition)
            throw CliUsageError("--text-x and --text-y need --text-position 0");
        o.text.position = kUserDefinedPosition;
    }
}

// "K/N" with 1 <= K <= N.
void ParseShard(const std::string& text, BatchOptions& b) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        throw CliUsageError("--shard needs K/N (share K of N, 1 <= K <= N), not '" + text + "'");
    b.shardCount = ParseInRange(text.substr(slash + 1), "--shard N", 1, 1000000);
    b.shardIndex = ParseInRange(text.substr(0, slash), "--shard K", 1, b.shardCount);
}

BatchOptions ParseBatchArguments(const std::vector<std::string>& args, ConvertOptions& o) {
    BatchOptions b;
    auto batchOption = [&b](const std::string& a,
                            const std::function<const std::string&()>& value) {
        if (a == "--out")
            b.outDir = value();
        else if (a == "--list")
            b.listFile = value();
        else if (a == "--workers")
            b.workers = ParseInRange(value(), a, 1, 1024);
        else if (a == "--skip-existing")
            b.skipExisting = true;
        else if (a == "--shard")
            ParseShard(value(), b);
        else
            return false;
        return true;
    };
    ParseConvertArguments(args, o, b.inputs, batchOption);
    if (b.outDir.empty()) throw CliUsageError("batch needs --out DIR");
    if (b.inputs.empty() && b.listFile.empty())
        throw CliUsageError("batch needs FILES or --list FILE");
    return b;
}

}  // namespace

CliCommand ParseCommandLine(const std::vector<std::string>& args) {
    CliCommand cmd;
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") return cmd;
    if (args[0] == "styles") {
        if (args.size() > 1) throw CliUsageError("'styles' takes no arguments");
        cmd.kind = CliCommand::Styles;
        return cmd;
    }
    if (args[0] == "batch") {
        cmd.kind = CliCommand::Batch;
        cmd.batch = ParseBatchArguments(args, cmd.convert);
        return cmd;
    }
    if (args[0] != "convert") throw CliUsageError("unknown command '" + args[0] + "'");
    cmd.kind = CliCommand::Convert;
    ConvertOptions& o = cmd.convert;
    std::vector<std::string> positional;
    ParseConvertArguments(args, o, positional, nullptr);
    if (positional.size() != 2) throw CliUsageError("convert needs INPUT and OUTPUT");
    o.input = positional[0];
    o.output = positional[1];
    return cmd;
}

}  // namespace ink
