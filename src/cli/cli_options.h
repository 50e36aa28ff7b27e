#pragma once
// The command line of inkmorphosis-cli: its description, from which it is parsed and its help
// and man page are made.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "U_Main/pipeline/source_commands.h"
#include "U_controls2/frame_settings.h"
#include "U_text/text_settings.h"
#include "cli/command_description.h"

namespace ink {

struct ConvertOptions {
    std::string input, output;
    std::optional<int> style;  // 0..26
    std::optional<int> sliders[5];
    bool soften = false;
    std::optional<int> texture;          // 1..10
    std::optional<int> textureStrength;  // 0..2
    std::string textureFile;             // a 256 x 256 texture picture instead of the sheet
    std::optional<uint32_t> seed;
    std::string paramsFile;
    int jpegQuality = 92;
    std::optional<bool> progress;  // default: when stderr is a terminal
    bool addFrame = false;         // --frame given
    FrameSettings frame;
    bool addText = false;  // --text given
    TextSettings text;
    // --rotate, --resize, --auto-contrast, --adjust, in the order given, before the style.
    std::vector<SourceStep> sourceSteps;
};

// `batch`: the convert options for every file, and which files go where.
struct BatchOptions {
    std::vector<std::string> inputs;  // FILES, in order
    std::string listFile;             // --list: one path a line ("-": standard input)
    std::string outDir;               // --out
    int workers = 0;                  // --workers; 0: one per processor this process may use
    bool skipExisting = false;
    int shardIndex = 1, shardCount = 1;  // --shard K/N
};

struct CliCommand {
    enum Kind { Help, Version, Styles, Convert, Batch } kind = Help;
    std::string helpCommand;  // Help: the command whose help is asked for; empty: the program's
    ConvertOptions convert;   // for Batch: the settings of every file (input and output unused)
    BatchOptions batch;
};

// The description of inkmorphosis-cli; parsing with it stores into `target`.
ProgramSpec CliProgram(CliCommand& target);

// Throws CliUsageError with a message naming the faulty argument.
CliCommand ParseCommandLine(const std::vector<std::string>& args);

// What --help prints: the program's help, or the help of the command named.
std::string CliHelpText(const std::string& command = {});

}  // namespace ink
