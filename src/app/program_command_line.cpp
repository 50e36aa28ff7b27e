/*
 * Fills a ProgramSpec that describes the inkmorphosis command line for its help text and man page;
 * it holds data only and runs nothing. It describes two forms: the window form with an optional
 * FILE, and the -silent form with twelve positional arguments, plus the two options, the exit
 * statuses, the settings file, examples and a cross-reference. main.cpp prints ProgramHelp of this
 * spec for --help or -h.
 */
#include "app/program_command_line.h"

namespace ink {

namespace {

// No name is set, so this describes the program's plain form: the program name followed by FILE.
CommandSpec WindowForm() {
    CommandSpec c;
    c.arguments = {
        {"FILE",
         "a picture (.jpg, .jpeg, .png or .bmp, the extension in any case), a picture on the "
         "web (an address beginning with http://) or a drawing-parameter file (.ikp)",
         true},
    };
    c.description = {
        "Opens the program's window. A picture given as FILE becomes the source image; a "
        "parameter file sets the style and the slider values of every style; a file of another "
        "kind is ignored. Files opened from a file manager arrive this way; of several, the "
        "first is opened, as when several files are dropped on the window.",
    };
    return c;
}

CommandSpec SilentForm() {
    CommandSpec c;
    // Matches the string that main compares with argv[1] to choose the silent run.
    c.name = "-silent";
    // The list order is the order of the arguments, twelve of them, as the description states.
    c.arguments = {
        {"INPUT",
         "the picture to convert (.jpg, .jpeg, .png or .bmp); empty: the start-up picture"},
        {"OUTPUT",
         "the file the drawing is saved to, as a JPEG of quality 90; .jpg is appended unless the "
         "name ends in exactly .jpg; empty: nothing is saved"},
        {"STYLE", "the style, 1..27: one more than its number in inkmorphosis-cli styles"},
        {"S1", "the value of slider 1"},
        {"S2", "the value of slider 2"},
        {"S3", "the value of slider 3"},
        {"S4", "the value of slider 4"},
        {"S5", "the value of slider 5"},
        {"SOFTEN", "y: soften the edges; anything else: do not"},
        {"FRAME", "y: add the lined frame; anything else: no frame"},
        {"TEXTURE", "y: lay a paper texture over the drawing; anything else: no texture"},
        {"TEXNO", "the paper texture, 1..10"},
    };
    c.description = {
        "Converts one picture without a window, even without a display, saves the drawing and "
        "exits. The twelve arguments follow in this order; an empty argument (\"\" in a shell) "
        "keeps its setting: the style, slider and texture numbers then stay at the program's "
        "defaults, and a missing flag counts as not y.",
        "A malformed number, a style outside 1..27 or a picture that cannot be read is reported "
        "on standard error in one line, with a non-zero exit status, and no file is saved.",
    };
    return c;
}

}  // namespace

ProgramSpec ProgramCommandLine() {
    ProgramSpec p;
    p.name = "inkmorphosis";
    p.summary = "turn photographs into drawings and paintings";
    p.description = {
        "Inkmorphosis turns a photograph into a drawing or a painting: pencil and pen-and-ink "
        "sketches, watercolour, oil and brushstroke paintings, cartoons, mosaics, polygons, "
        "halftone lines, vintage photographs, 27 styles in all, with a live preview, frames, "
        "paper textures and a line of text. Batch conversion, scripts, undo, printing and 22 "
        "interface languages are in its window.",
        "For conversions from a terminal with every option, see inkmorphosis-cli.",
    };
    p.commands = {WindowForm(), SilentForm()};
    // The options carry a handler that does nothing; main answers --help and --version itself by
    // comparing argv, before the spec is ever used.
    auto nothing = [](const std::string&, const std::string&) {};
    p.options = {
        {{"--help", "-h"}, "", "show this help and exit", nothing},
        {{"--version"}, "", "show the version and exit", nothing},
    };
    p.exitStatus = {
        {"0", "the window was closed, or -silent converted its picture"},
        {"1", "-silent: the picture could not be read, converted or saved"},
        {"2", "-silent: a malformed number or a style outside 1..27"},
    };
    p.files = {
        {"~/.config/Inkmorphosis/Inkmorphosis.ini",
         "the settings: language, window style, the last folders, the frame and text settings"},
    };
    p.examples = {
        {"inkmorphosis photo.jpg", "opens the window with photo.jpg as the source image"},
        {"inkmorphosis -silent photo.jpg drawing 5 \"\" \"\" \"\" \"\" \"\" y n n \"\"",
         "converts photo.jpg in style 5 with soft edges and saves drawing.jpg"},
    };
    p.seeAlso = {"inkmorphosis-cli(1)"};
    return p;
}

}  // namespace ink
