/*
 * Builds the command-line grammar of inkmorphosis-cli as data. Each option is an OptionSpec
 * holding its names, a value label, help text and a callback that parses the value and writes it
 * into a CliCommand captured by reference. CliProgram assembles the convert, batch, styles and
 * help commands from shared option groups. ParseCommandLine builds the spec over a fresh
 * CliCommand and hands the arguments to ParseCommandArguments: the callbacks fill that command,
 * and each command's finish function checks the positional arguments and sets the kind.
 * CliHelpText builds the same spec over a throwaway command only to render help.
 */
#include "cli_options.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>

#include "cli/help_text.h"
#include "cli/source_options.h"

namespace ink {

namespace {

// Parses base 10 with std::from_chars, which accepts a leading '-' but no whitespace or '+'. A
// value past long long gives an error code, and ptr != last rejects trailing text, so "12x" fails
// at the 'x'; the empty check gives "" the same message.
long long ParseInteger(const std::string& text, const std::string& option) {
    long long value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (text.empty() || ec != std::errc() || ptr != last)
        throw CliUsageError(option + " needs a whole number, not '" + text + "'");
    return value;
}

// Parsing into long long first lets a huge value be reported as out of range instead of wrapping.
// Both bounds are inclusive: ParseInRange("101", "--quality", 1, 100) throws "--quality must be
// between 1 and 100, not 101", while "100" returns 100.
int ParseInRange(const std::string& text, const std::string& option, int lo, int hi) {
    const long long v = ParseInteger(text, option);
    if (v < lo || v > hi)
        throw CliUsageError(option + " must be between " + std::to_string(lo) + " and " +
                            std::to_string(hi) + ", not " + text);
    return static_cast<int>(v);
}

// "RRGGBB" (or "#RRGGBB") in hexadecimal, as the platform's colour value.
Colour ParseColour(const std::string& text, const std::string& option) {
    // One leading '#' is dropped, then exactly six hexadecimal digits of either case must remain.
    // Example: "#FF8000" gives 0xFF8000, so red 255, green 128, blue 0; "FFF" fails the size
    // check.
    const std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    unsigned value = 0;
    auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (hex.size() != 6 || ec != std::errc() || ptr != hex.data() + hex.size())
        throw CliUsageError(option + " needs a colour as RRGGBB in hexadecimal, not '" + text +
                            "'");
    return RgbColour(value >> 16 & 255, value >> 8 & 255, value & 255);
}

// The words are checked first; any other text must be a number 0..2, and its errors name
// --strength.
int ParseStrength(const std::string& text) {
    if (text == "light") return 0;
    if (text == "normal") return 1;
    if (text == "strong") return 2;
    return ParseInRange(text, "--strength", 0, 2);
}

using Apply = std::function<void(const std::string& name, const std::string& value)>;

// A Switch has an empty value label, and its callbacks ignore the value they are passed.
OptionSpec Switch(std::vector<std::string> names, std::string help, Apply apply) {
    return {std::move(names), {}, std::move(help), std::move(apply)};
}

OptionSpec Valued(std::vector<std::string> names, std::string value, std::string help,
                  Apply apply) {
    return {std::move(names), std::move(value), std::move(help), std::move(apply)};
}

// An option storing a whole number lo..hi; T is int or std::optional<int>.
template <class T>
OptionSpec Number(std::string name, std::string value, int lo, int hi, std::string help,
                  T& target) {
    // The callback keeps a reference to target and copies of lo and hi, so target has to outlive
    // the spec. For std::optional<int> the assignment engages it, which lets later code tell an
    // option that was given from one left at its default.
    return Valued({std::move(name)}, std::move(value), std::move(help),
                  [&target, lo, hi](const std::string& n, const std::string& v) {
                      target = ParseInRange(v, n, lo, hi);
                  });
}

OptionSpec ColourOption(std::string name, std::string help, Colour& target) {
    return Valued(
        {std::move(name)}, "RRGGBB", std::move(help),
        [&target](const std::string& n, const std::string& v) { target = ParseColour(v, n); });
}

OptionGroup GeneralConvertOptions(ConvertOptions& o) {
    return {
        "",
        "",
        {
            Number("--style", "N", 0, 26, "style number 0..26 (see the styles command)", o.style),
            Valued({"--s1", "--s2", "--s3", "--s4", "--s5"}, "V",
                   "value of slider 1 .. 5, clamped to the style's range",
                   [&o](const std::string& n, const std::string& v) {
                       // n is one of --s1..--s5, so n[3] is its digit: "--s4" gives '4' - '1' = 3,
                       // the slot of slider 4. Only the range of ±1000000 is checked here.
                       o.sliders[n[3] - '1'] = ParseInRange(v, n, -1000000, 1000000);
                   }),
            Switch({"--soften"}, "soften the edges",
                   [&o](const std::string&, const std::string&) { o.soften = true; }),
            Number("--texture", "N", 1, 10, "paper texture 1..10", o.texture),
            Valued({"--strength"}, "S", "texture strength: light, normal or strong (or 0..2)",
                   [&o](const std::string&, const std::string& v) {
                       o.textureStrength = ParseStrength(v);
                   }),
            Valued({"--texture-file"}, "F", "the picture F (256 x 256) as the paper texture",
                   [&o](const std::string&, const std::string& v) { o.textureFile = v; }),
            Valued({"--seed"}, "N",
                   "seed of the random generator, 0..2147483647, for a repeatable result",
                   [&o](const std::string& n, const std::string& v) {
                       // The upper bound is the largest int, so ParseInRange can check it, and
                       // every value 0..2147483647 fits uint32_t unchanged.
                       o.seed = static_cast<uint32_t>(ParseInRange(v, n, 0, 2147483647));
                   }),
            Valued({"--params"}, "F.ikp",
                   "load a drawing-parameter file first, then apply the other options",
                   [&o](const std::string&, const std::string& v) { o.paramsFile = v; }),
            Number("--quality", "Q", 1, 100, "JPEG quality 1..100 (default 92)", o.jpegQuality),
            Switch(
                {"--progress", "--no-progress"},
                "a progress bar on standard error, or none (default: a bar when standard "
                "error is a terminal)",
                [&o](const std::string& n, const std::string&) { o.progress = n == "--progress"; }),
        }};
}

OptionGroup FrameOptions(ConvertOptions& o) {
    FrameSettings& f = o.frame;
    return {"frame",
            "--frame",
            {
                Valued({"--frame"}, "STYLE",
                       "add a frame: 0 simple, 1 lined, 2 realistic, 3 coloured, 4 triptych, "
                       "5 brushstrokes",
                       [&o](const std::string& n, const std::string& v) {
                           // --frame both picks the style and turns the frame on; the other frame
                           // options only change settings and add no frame by themselves.
                           o.frame.style = ParseInRange(v, n, 0, 5);
                           o.addFrame = true;
                       }),
                Number("--margin", "M", 0, 1000, "margin 0..1000 (default 150)", f.margin),
                Number("--realistic", "N", 1, 12, "realistic frame 1..12", f.realisticNumber),
                Number("--coloured", "N", 1, 5, "coloured frame 1..5", f.colouredNumber),
                Valued({"--red", "--green", "--blue"}, "V",
                       "colour offsets of the coloured frame, -255..255",
                       [&f](const std::string& n, const std::string& v) {
                           // The name selects which offset receives the value; any name other than
                           // --red and --green writes blueOffset.
                           int& target = n == "--red"     ? f.redOffset
                                         : n == "--green" ? f.greenOffset
                                                          : f.blueOffset;
                           target = ParseInRange(v, n, -255, 255);
                       }),
                Number("--spacing", "S", 0, 500, "triptych panel spacing 0..500 (default 75)",
                       f.panelSpacing),
                ColourOption("--fill-colour", "fill colour (default 000000)", f.FrameFillColor),
                ColourOption("--line-colour", "line colour (default FFFFFF)", f.FrameLineColor),
            }};
}

// Changes of the picture before the style, as the Edit menu makes them, in the order given.
OptionGroup SourceOptions(ConvertOptions& o) {
    // Each option appends a step, so steps keep their command-line order and may repeat: --rotate
    // right given twice makes two quarter turns, and --resize before --rotate resamples first.
    std::vector<SourceStep>& steps = o.sourceSteps;
    return {"source image",
            "",
            {
                Valued({"--rotate"}, "left|right", "a quarter turn of the picture",
                       [&steps](const std::string&, const std::string& v) {
                           steps.push_back(ParseRotateOption(v));
                       }),
                Valued({"--resize"}, "WxH|N%", "resample to W x H pixels or to N percent (1..300)",
                       [&steps](const std::string&, const std::string& v) {
                           steps.push_back(ParseResizeOption(v));
                       }),
                Switch({"--auto-contrast"}, "automatic contrast and sharpening",
                       [&steps](const std::string&, const std::string&) {
                           // A default-constructed step with only its kind set, since this step
                           // takes no value.
                           steps.emplace_back().kind = SourceStep::Kind::AutoContrast;
                       }),
                Valued({"--adjust"}, "B,C,S,BLUR,MEDIAN",
                       "brightness, contrast and saturation -100..100, blur (-5..-1) or sharpen "
                       "(1..5), median simplification 0..9",
                       [&steps](const std::string&, const std::string& v) {
                           steps.push_back(ParseAdjustOption(v));
                       }),
            }};
}

// Whether the text's placement was given by number and by coordinates, checked at the end.
struct TextPlacementGiven {
    // Set when --text-position was given, and when --text-x or --text-y was given.
    bool position = false, xy = false;
};

OptionGroup TextOptions(ConvertOptions& o, TextPlacementGiven& given) {
    TextSettings& t = o.text;
    // One callback serves the four style switches: the name chooses the flag, and any name other
    // than the first three sets strikeout. The flags are only ever set, never cleared.
    auto fontStyle = [&t](const std::string& n, const std::string&) {
        (n == "--bold"        ? t.font.bold
         : n == "--italic"    ? t.font.italic
         : n == "--underline" ? t.font.underline
                              : t.font.strikeout) = true;
    };
    return {
        "text",
        "--text",
        {
            Valued({"--text"}, "TEXT", "write one line of text onto the drawing",
                   [&o](const std::string&, const std::string& v) {
                       // --text both stores the line and turns text on.
                       o.text.text = v;
                       o.addText = true;
                   }),
            Valued({"--font"}, "NAME", "an installed font family",
                   [&t](const std::string&, const std::string& v) {
                       // An empty name is refused here because PrepareEngine checks that a font is
                       // installed only for a non-empty name.
                       if (v.empty()) throw CliUsageError("--font needs a font name");
                       t.font.name = v;
                   }),
            Number("--font-size", "PT", 1, 500, "font size 1..500 points (default 12)",
                   t.font.size),
            Switch({"--bold", "--italic", "--underline", "--strikeout"}, "font style", fontStyle),
            ColourOption("--text-colour", "text colour (default FFFFFF)", t.font.colour),
            Switch({"--shadow", "--no-shadow"},
                   "a shadow under the text, or none (default: a shadow)",
                   [&t](const std::string& n, const std::string&) { t.shadow = n == "--shadow"; }),
            Valued({"--text-position"}, "P",
                   "0 user defined, 1 top left .. 9 bottom right (default 9)",
                   [&t, &given](const std::string& n, const std::string& v) {
                       t.position = ParseInRange(v, n, 0, 9);
                       given.position = true;
                   }),
            Valued({"--text-x", "--text-y"}, "N",
                   "the user-defined position in pixels (position 0)",
                   [&t, &given](const std::string& n, const std::string& v) {
                       (n == "--text-x" ? t.x : t.y) = ParseInRange(v, n, -1000000, 1000000);
                       given.xy = true;
                   }),
        }};
}

// Runs from the command's finish, after every option, so the order of --text-x and --text-position
// does not matter. Example: --text-x 10 alone sets the user-defined position, with --text-position
// 0 it passes, and with --text-position 9 it throws.
void FinishTextPlacement(ConvertOptions& o, const TextPlacementGiven& given) {
    if (!given.xy) return;
    // A position given by x and y is the user-defined placement.
    if (given.position && o.text.position != kUserDefinedPosition)
        throw CliUsageError("--text-x and --text-y need --text-position 0");
    o.text.position = kUserDefinedPosition;
}

CommandSpec ConvertCommand(CliCommand& target) {
    ConvertOptions& o = target.convert;
    // The TextOptions callbacks write these flags and finish reads them; the shared_ptr copy held
    // by finish keeps the struct alive after this function returns, for as long as the spec lives.
    auto given = std::make_shared<TextPlacementGiven>();
    CommandSpec c;
    c.name = "convert";
    c.summary = "convert one picture into a drawing, with every option of a conversion";
    c.arguments = {
        {"INPUT", "the photograph: a .jpg, .jpeg, .png or .bmp file"},
        {"OUTPUT",
         "the drawing; its extension picks the format: .png (lossless), .jpg or .jpeg, .bmp. "
         "An existing file is replaced."},
    };
    c.description = {
        "Converts the picture INPUT in one of the 27 styles and writes the drawing to OUTPUT. "
        "Options that are not given keep their defaults, or the values of the parameter file "
        "given with --params. The source image options change the picture first, in the order "
        "given, as the commands of the Edit menu do.",
        "The random generator is seeded from the clock unless --seed is given: the same picture, "
        "options and seed give the same file, byte for byte. An argument -- ends the options.",
    };
    // Every group's callbacks write into target.convert, which they capture by reference.
    c.groups = {GeneralConvertOptions(o), SourceOptions(o), FrameOptions(o),
                TextOptions(o, *given)};
    c.finish = [&target, given](const std::vector<std::string>& positional) {
        ConvertOptions& o = target.convert;
        FinishTextPlacement(o, *given);
        o.input = positional[0];
        o.output = positional[1];
        target.kind = CliCommand::Convert;
    };
    return c;
}

// "K/N" with 1 <= K <= N.
void ParseShard(const std::string& text, BatchOptions& b) {
    // Splits at the first '/'. N is parsed first so that it can be K's upper bound: "3/8" gives
    // count 8 and index 3, "9/8" throws "--shard K must be between 1 and 8", and "3/" fails for an
    // empty N.
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        throw CliUsageError("--shard needs K/N (share K of N, 1 <= K <= N), not '" + text + "'");
    b.shardCount = ParseInRange(text.substr(slash + 1), "--shard N", 1, 1000000);
    b.shardIndex = ParseInRange(text.substr(0, slash), "--shard K", 1, b.shardCount);
}

OptionGroup BatchFileOptions(BatchOptions& b) {
    return {"batch",
            "",
            {
                Valued({"--out"}, "DIR", "the folder of the drawings (made when missing)",
                       [&b](const std::string&, const std::string& v) { b.outDir = v; }),
                Valued({"--list"}, "FILE",
                       "the files to convert, one path a line (-: standard input), after FILES",
                       [&b](const std::string&, const std::string& v) { b.listFile = v; }),
                Number("--workers", "N", 1, 1024,
                       "conversions at a time, one processor each (default: every processor "
                       "this process may use)",
                       b.workers),
                Switch({"--skip-existing"},
                       "leave every file whose drawing is already there (resumes a run)",
                       [&b](const std::string&, const std::string&) { b.skipExisting = true; }),
                Valued({"--shard"}, "K/N",
                       "convert only share K of N of the list (1 <= K <= N); the N shares "
                       "together convert every file once",
                       [&b](const std::string&, const std::string& v) { ParseShard(v, b); }),
            }};
}

CommandSpec BatchCommand(CliCommand& target) {
    ConvertOptions& o = target.convert;
    auto given = std::make_shared<TextPlacementGiven>();
    CommandSpec c;
    c.name = "batch";
    c.summary = "convert many pictures with one set of options, on every processor";
    c.arguments = {{"FILES...", "the photographs: .jpg, .jpeg, .png or .bmp files", true}};
    c.description = {
        "Converts every file as convert would convert it alone (with --seed, byte for byte the "
        "same) and writes it to DIR/\"Inkmorphosis - NAME\", NAME with its extension, which "
        "picks the format; a name with another extension gets .bmp added. A file that cannot be "
        "converted is reported on a line of its own and the others go on.",
        "Each drawing is written to a temporary file and renamed when complete, so an "
        "interrupted run leaves no partial picture: run the same command with --skip-existing "
        "to finish it. Ctrl+C stops after telling what is left.",
        "A file's share under --shard follows from its output name alone: shares 1/N .. N/N of "
        "the same list, run anywhere (a Slurm job array, GNU parallel), convert every file "
        "exactly once. Exit status 1 when any file failed, 130 or 143 when interrupted.",
    };
    // The batch group comes first, then the same groups as convert writing the same ConvertOptions
    // fields, so every batch file gets the settings convert would give it.
    c.groups = {BatchFileOptions(target.batch), GeneralConvertOptions(o), SourceOptions(o),
                FrameOptions(o), TextOptions(o, *given)};
    c.finish = [&target, given](const std::vector<std::string>& positional) {
        FinishTextPlacement(target.convert, *given);
        BatchOptions& b = target.batch;
        // These checks run in finish, after all options, so --out and --list may come anywhere,
        // and --list alone with no FILES is enough. The convert fields input and output stay
        // unset.
        if (b.outDir.empty()) throw CliUsageError("batch needs --out DIR");
        if (positional.empty() && b.listFile.empty())
            throw CliUsageError("batch needs FILES or --list FILE");
        b.inputs = positional;
        target.kind = CliCommand::Batch;
    };
    return c;
}

CommandSpec StylesCommand(CliCommand& target) {
    // finish ignores its positional arguments and only sets the kind.
    return {
        .name = "styles",
        .summary = "list the styles with their sliders",
        .description = {"Lists the 27 styles by number and name; under each, the sliders it "
                        "shows, with their option (--s1 .. --s5), caption, range and default."},
        .finish = [&target](const std::vector<std::string>&) { target.kind = CliCommand::Styles; },
    };
}

// Takes the other commands' names so that help can reject an unknown COMMAND; the names are copied
// into the callback, which keeps no reference to others.
CommandSpec HelpCommand(CliCommand& target, const std::vector<CommandSpec>& others) {
    std::vector<std::string> names{"help"};
    for (const CommandSpec& other : others) names.push_back(other.name);
    return {
        .name = names.front(),
        .summary = "show the help of the program or of a command",
        .arguments = {{"COMMAND", "the command whose help to show", true}},
        .finish =
            [&target, names](const std::vector<std::string>& positional) {
                target.kind = CliCommand::Help;
                // With no COMMAND, helpCommand stays empty and only the kind is set.
                if (positional.empty()) return;
                if (std::find(names.begin(), names.end(), positional[0]) == names.end())
                    throw CliUsageError("unknown command '" + positional[0] + "'");
                target.helpCommand = positional[0];
            },
    };
}

}  // namespace

ProgramSpec CliProgram(CliCommand& target) {
    ProgramSpec p;
    p.name = "inkmorphosis-cli";
    p.summary = "turn photographs into drawings and paintings from a terminal";
    p.description = {
        "inkmorphosis-cli turns a photograph into a drawing or a painting without a window: "
        "pencil and pen-and-ink sketches, watercolour, oil and brushstroke paintings, cartoons, "
        "mosaics, polygons, halftone lines, vintage photographs, 27 styles in all, with frames, "
        "paper textures and a line of text. It runs the same conversion as the program "
        "inkmorphosis.",
        "An error is reported in one line on standard error, and leaves no output file behind.",
    };
    p.commands = {ConvertCommand(target), BatchCommand(target), StylesCommand(target)};
    // help is added last because it copies the names of the commands already in the list.
    p.commands.push_back(HelpCommand(target, p.commands));
    // These options are recognized only as the first argument, and only when they stand alone.
    p.options = {
        Switch(
            {"--help", "-h"}, "show this help and exit",
            [&target](const std::string&, const std::string&) { target.kind = CliCommand::Help; }),
        Switch({"--version"}, "show the version and exit",
               [&target](const std::string&, const std::string&) {
                   target.kind = CliCommand::Version;
               }),
    };
    p.exitStatus = {
        {"0", "the command succeeded"},
        {"1", "a file could not be read, decoded or written (batch: any of its files)"},
        {"2",
         "the command line is wrong: an unknown command or option, a missing or malformed "
         "value"},
        {"130, 143", "batch was interrupted (Ctrl+C, SIGTERM)"},
    };
    p.examples = {
        {"inkmorphosis-cli styles", "lists the styles and their sliders"},
        {"inkmorphosis-cli convert --style 6 --s1 40 photo.jpg drawing.png",
         "converts photo.jpg in style 6 with slider 1 at 40 into a PNG file"},
        {"inkmorphosis-cli convert --params mine.ikp --frame 2 --realistic 5 --text \"Ann, 2024\" "
         "photo.jpg drawing.jpg",
         "converts with the style and sliders of mine.ikp, adds realistic frame 5 and a line of "
         "text, and writes a JPEG file"},
        {"inkmorphosis-cli batch --style 15 --skip-existing --out drawings photos/*.jpg",
         "converts every photograph into drawings/, leaving those already converted"},
    };
    p.seeAlso = {"inkmorphosis(1)"};
    return p;
}

CliCommand ParseCommandLine(const std::vector<std::string>& args) {
    CliCommand cmd;
    // The spec's callbacks write into cmd, so cmd is what the parse returns.
    const ProgramSpec program = CliProgram(cmd);
    if (args.empty()) return cmd;
    for (const OptionSpec& o : program.options)
        if (std::find(o.names.begin(), o.names.end(), args[0]) != o.names.end()) {
            // Example: "--version extra" throws "--version takes no arguments".
            if (args.size() > 1) throw CliUsageError(args[0] + " takes no arguments");
            o.apply(args[0], {});
            return cmd;
        }
    const CommandSpec* command = FindCommand(program, args[0]);
    // A first argument starting with '-' is reported as an unknown option, anything else as an
    // unknown command.
    if (!command)
        throw CliUsageError((args[0][0] == '-' ? "unknown option '" : "unknown command '") +
                            args[0] + "'");
    // A false result throws away whatever the callbacks wrote and leaves a fresh command whose
    // helpCommand names this one, with CliCommand's default kind, as an empty command line also
    // gets.
    if (!ParseCommandArguments(*command, {args.begin() + 1, args.end()})) {
        cmd = CliCommand();
        cmd.helpCommand = command->name;
    }
    return cmd;
}

// The spec is built over a throwaway command only for its text; when FindCommand finds no command
// by that name, the program's help is returned.
std::string CliHelpText(const std::string& command) {
    CliCommand unused;
    const ProgramSpec program = CliProgram(unused);
    const CommandSpec* c = FindCommand(program, command);
    return c ? CommandHelp(program, *c) : ProgramHelp(program);
}

}  // namespace ink
