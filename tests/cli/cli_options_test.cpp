/*
 * Tests ParseCommandLine, which turns an argument list into a CliCommand of a kind such as Help,
 * Version, Styles or Convert, carrying ConvertOptions for a conversion. Frame options need --frame
 * and text options need --text, and each is checked against its range. Every refusal is a
 * CliUsageError whose message names the option at fault. Other cases cover help requests placed
 * anywhere on the line, the "--" marker that ends option parsing, and the exact wording used for
 * unknown commands and options.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

// Puts the options between "convert" and two file names, so each test gives only the options it
// checks.
ConvertOptions Parse(std::vector<std::string> options) {
    std::vector<std::string> args{"convert"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("in.png");
    args.push_back("out.png");
    return ParseCommandLine(args).convert;
}

TEST(CliOptions, FrameSettingsAreTakenWithFrameAndDefaultOtherwise) {
    const ConvertOptions plain = Parse({});
    EXPECT_FALSE(plain.addFrame);
    // Without --frame the frame settings keep their defaults: style 1 and a margin of 150.
    EXPECT_EQ(plain.frame.style, 1);
    EXPECT_EQ(plain.frame.margin, 150);

    const ConvertOptions o = Parse(
        {"--frame",   "3",     "--margin",      "0",       "--realistic",   "12",     "--coloured",
         "5",         "--red", "-255",          "--green", "255",           "--blue", "7",
         "--spacing", "500",   "--fill-colour", "#102030", "--line-colour", "a0B0c0"});
    EXPECT_TRUE(o.addFrame);
    EXPECT_EQ(o.frame.style, 3);
    EXPECT_EQ(o.frame.margin, 0);
    EXPECT_EQ(o.frame.realisticNumber, 12);
    EXPECT_EQ(o.frame.colouredNumber, 5);
    EXPECT_EQ(o.frame.redOffset, -255);
    EXPECT_EQ(o.frame.greenOffset, 255);
    EXPECT_EQ(o.frame.blueOffset, 7);
    EXPECT_EQ(o.frame.panelSpacing, 500);
    EXPECT_EQ(o.frame.FrameFillColor, 0x302010u);  // the platform's form: blue, green, red
    EXPECT_EQ(o.frame.FrameLineColor, 0xC0B0A0u);
}

TEST(CliOptions, TextSettingsAreTakenWithText) {
    const ConvertOptions plain = Parse({});
    EXPECT_FALSE(plain.addText);
    // By default the text has a shadow and takes position 9, which the overlay placement table
    // puts at the bottom right.
    EXPECT_TRUE(plain.text.shadow);
    EXPECT_EQ(plain.text.position, 9);

    const ConvertOptions o =
        Parse({"--text", "© Ann", "--font", "DejaVu Serif", "--font-size", "30", "--bold",
               "--italic", "--underline", "--strikeout", "--text-colour", "FF8000", "--no-shadow",
               "--text-position", "5"});
    EXPECT_TRUE(o.addText);
    EXPECT_EQ(o.text.text, "© Ann");
    EXPECT_EQ(o.text.font.name, "DejaVu Serif");
    EXPECT_EQ(o.text.font.size, 30);
    EXPECT_TRUE(o.text.font.bold && o.text.font.italic && o.text.font.underline &&
                o.text.font.strikeout);
    // RRGGBB maps straight to red, green and blue: FF8000 gives 255, 128, 0.
    EXPECT_EQ(o.text.font.colour, RgbColour(255, 128, 0));
    EXPECT_FALSE(o.text.shadow);
    EXPECT_EQ(o.text.position, 5);

    // Giving --text-x and --text-y without a position switches the position to user defined, 0.
    const ConvertOptions xy = Parse({"--text", "x", "--text-x", "-20", "--text-y", "40"});
    EXPECT_EQ(xy.text.position, 0);
    EXPECT_EQ(xy.text.x, -20);
    EXPECT_EQ(xy.text.y, 40);
}

TEST(CliOptions, BadFrameAndTextOptionsNameTheirFault) {
    struct Case {
        std::vector<std::string> options;
        std::string message;
    } cases[] = {
        {{"--frame", "6"}, "--frame must be between 0 and 5"},
        {{"--frame", "-1"}, "--frame must be between 0 and 5"},
        {{"--frame", "1", "--margin", "1001"}, "--margin must be between 0 and 1000"},
        {{"--frame", "2", "--realistic", "0"}, "--realistic must be between 1 and 12"},
        {{"--frame", "3", "--coloured", "6"}, "--coloured must be between 1 and 5"},
        {{"--frame", "3", "--red", "256"}, "--red must be between -255 and 255"},
        {{"--frame", "4", "--spacing", "x"}, "--spacing needs a whole number"},
        {{"--frame", "0", "--fill-colour", "12345"}, "--fill-colour needs a colour as RRGGBB"},
        {{"--frame", "0", "--line-colour", "GG0000"}, "--line-colour needs a colour as RRGGBB"},
        {{"--margin", "20"}, "--margin needs --frame STYLE"},
        {{"--bold"}, "--bold needs --text TEXT"},
        {{"--text", "a", "--font-size", "0"}, "--font-size must be between 1 and 500"},
        {{"--text", "a", "--text-position", "10"}, "--text-position must be between 0 and 9"},
        {{"--text", "a", "--text-colour", "red"}, "--text-colour needs a colour as RRGGBB"},
        {{"--text", "a", "--font", ""}, "--font needs a font name"},
        {{"--text", "a", "--text-position", "3", "--text-x", "5"},
         "--text-x and --text-y need --text-position 0"},
        {{"--text"}, "--text needs a value"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"convert"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // A case ending in --text gets no file names, so --text is the last argument and has no
        // value instead of taking in.png.
        if (c.options.back() != "--text") {
            args.push_back("in.png");
            args.push_back("out.png");
        }
        try {
            // Each case must throw; reaching ADD_FAILURE means the line was accepted.
            ParseCommandLine(args);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const CliUsageError& e) {
            // The expected text need only appear somewhere within the message.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(CliOptions, CommandsHelpAndTheEndOfOptions) {
    struct Case {
        std::vector<std::string> args;
        CliCommand::Kind kind;
        std::string helpCommand;
    } cases[] = {
        {{}, CliCommand::Help, ""},
        {{"--help"}, CliCommand::Help, ""},
        {{"help", "styles"}, CliCommand::Help, "styles"},
        {{"convert", "in.png", "--help"}, CliCommand::Help, "convert"},
        {{"--version"}, CliCommand::Version, ""},
        {{"styles"}, CliCommand::Styles, ""},
        {{"convert", "--", "--help", "-"}, CliCommand::Convert, ""},
    };
    for (const Case& c : cases) {
        const CliCommand cmd = ParseCommandLine(c.args);
        EXPECT_EQ(cmd.kind, c.kind) << ::testing::PrintToString(c.args);
        EXPECT_EQ(cmd.helpCommand, c.helpCommand) << ::testing::PrintToString(c.args);
    }
    // After "--" even a name like an option is a file.
    const CliCommand files = ParseCommandLine({"convert", "--soften", "--", "--help", "-"});
    // Options before "--" are still parsed.
    EXPECT_TRUE(files.convert.soften);
    EXPECT_EQ(files.convert.input, "--help");
    EXPECT_EQ(files.convert.output, "-");
}

TEST(CliOptions, WrongCommandLinesNameTheirFault) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--version", "x"}, "--version takes no arguments"},
        {{"styles", "x"}, "'styles' takes no arguments"},
        {{"styles", "--style", "2"}, "unknown option '--style'"},
        {{"help", "frobnicate"}, "unknown command 'frobnicate'"},
        {{"help", "convert", "styles"}, "'help' takes only [COMMAND]"},
        {{"convert", "a", "b", "c"}, "'convert' takes only INPUT and OUTPUT"},
        {{"convert", "--", "a"}, "convert needs INPUT and OUTPUT"},
        {{"convert", "--s6", "1", "a", "b"}, "unknown option '--s6'"},
        {{"convert", "--text", "x", "--frame", "1", "--bold", "--margin", "2", "a", "b"}, ""},
        {{"convert", "--bold", "--margin", "2", "a", "b"}, "--bold needs --text TEXT"},
    };
    // An empty message marks a line that must be accepted: --bold and --margin pass when --text
    // and --frame are also on the line, and the last case shows --bold failing without --text.
    for (const Case& c : cases) {
        try {
            ParseCommandLine(c.args);
            EXPECT_EQ(c.message, "") << "accepted: " << ::testing::PrintToString(c.args);
        } catch (const CliUsageError& e) {
            // Unlike the option test above, the message must match exactly.
            EXPECT_EQ(e.what(), c.message) << ::testing::PrintToString(c.args);
        }
    }
}

}  // namespace
}  // namespace ink
