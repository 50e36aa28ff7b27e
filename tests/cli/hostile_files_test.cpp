// Every file of tests/data/hostile (made by scripts/make_hostile_files), and a few inputs that
// cannot be committed (a FIFO, a folder, a huge sparse file), through inkmorphosis-cli and
// "inkmorphosis -silent": each must end in one clear line on stderr and a non-zero status, within
// a second of processor time and 100 MB of memory, and leave no output behind.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "run_process.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

constexpr double kCpuSeconds = 1.0;
constexpr long kPeakKb = 100 * 1024;

// What each file's message must say.
const std::map<std::string, std::string> kExpected = {
    {"bmp_40000_wide.bmp", "40000 x 1 pixels"},
    {"bmp_header_size_huge.bmp", "header size"},
    {"bmp_height_min_int.bmp", "height is out of range"},
    {"bmp_huge_24bit.bmp", "damaged or incomplete"},
    {"bmp_huge_rle8.bmp", "damaged or incomplete"},
    {"bmp_huge_top_down.bmp", "damaged or incomplete"},
    {"bmp_negative_width.bmp", "no pixels"},
    {"bmp_offset_past_end.bmp", "damaged or incomplete"},
    {"bmp_palette_cut.bmp", "damaged or incomplete"},
    {"bmp_rle8_ends_early.bmp", "damaged or incomplete"},
    {"bmp_rle8_skips_pixels.bmp", "skips pixels"},
    {"bmp_truncated_24bit.bmp", "damaged or incomplete"},
    {"bmp_truncated_rle4.bmp", "damaged or incomplete"},
    {"bmp_truncated_rle8.bmp", "damaged or incomplete"},
    {"bmp_unknown_compression.bmp", "compression"},
    {"bmp_zero_bits.bmp", "bits per pixel"},
    {"empty.bmp", "empty"},
    {"empty.jpg", "empty"},
    {"empty.png", "empty"},
    {"gif_codes_end_early.gif", "gif_codes_end_early.gif"},  // GIF is read from the web only
    {"gif_huge_frame.gif", "gif_huge_frame.gif"},
    {"gif_huge_screen.gif", "gif_huge_screen.gif"},
    {"gif_no_picture.gif", "gif_no_picture.gif"},
    {"gif_truncated.gif", "gif_truncated.gif"},
    {"gif_unknown_code.gif", "gif_unknown_code.gif"},
    {"jpeg_65535_square.jpg", "not a readable JPEG"},
    {"jpeg_bad_huffman_counts.jpg", "Huffman"},
    {"jpeg_header_cut.jpg", "Premature end"},
    {"jpeg_huge_arithmetic.jpg", "damaged or incomplete"},
    {"jpeg_huge_arithmetic_progressive.jpg", "damaged or incomplete"},
    {"jpeg_huge_baseline.jpg", "damaged or incomplete"},
    {"jpeg_huge_cmyk.jpg", "damaged or incomplete"},
    {"jpeg_huge_progressive.jpg", "damaged or incomplete"},
    {"jpeg_huge_separate_scans.jpg", "damaged or incomplete"},
    {"jpeg_no_huffman_tables.jpg", "damaged or incomplete"},
    {"jpeg_signature_only.jpg", "not a readable JPEG"},
    {"jpeg_truncated.jpg", "damaged or incomplete"},
    {"jpeg_two_components.jpg", "2 colour components"},
    {"jpeg_zero_height.jpg", "not a readable JPEG"},
    {"png_bad_header_crc.png", "CRC"},
    {"png_chunk_length_2_to_31.png", "damaged or incomplete"},
    {"png_garbage_pixel_data.png", "damaged or incomplete"},
    {"png_huge_grey16.png", "damaged or incomplete"},
    {"png_huge_rgb.png", "damaged or incomplete"},
    {"png_huge_rgba_interlaced.png", "damaged or incomplete"},
    {"png_named.jpg", "Not a JPEG file"},
    {"png_no_pixel_data.png", "damaged or incomplete"},
    {"png_palette_missing.png", "PLTE"},
    {"png_truncated.png", "damaged or incomplete"},
    {"png_width_2_to_31.png", "IHDR"},
    {"png_zero_width.png", "IHDR"},
    {"text_named.bmp", "header size"},
    {"text_named.jpg", "Not a JPEG file"},
    {"text_named.png", "not a PNG"},
};

struct Input {
    std::string path, expected;
};

// The committed files, and the inputs made here.
std::vector<Input> Inputs(const fs::path& scratch) {
    std::vector<Input> inputs;
    std::set<std::string> seen;
    for (const auto& entry : fs::directory_iterator(std::string(INK_TEST_DATA_DIR) + "/hostile")) {
        const std::string name = entry.path().filename().string();
        seen.insert(name);
        const auto expected = kExpected.find(name);
        EXPECT_NE(expected, kExpected.end()) << name << " has no expected message in the table";
        if (expected != kExpected.end())
            inputs.push_back({entry.path().string(), expected->second});
    }
    for (const auto& [name, message] : kExpected)
        EXPECT_TRUE(seen.count(name)) << name << " is missing: run scripts/make_hostile_files";

    fs::create_directories(scratch / "folder.jpg");
    inputs.push_back({(scratch / "folder.jpg").string(), "folder"});
    const fs::path fifo = scratch / "pipe.png";
    fs::remove(fifo);
    EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    inputs.push_back({fifo.string(), "not a regular file"});
    const fs::path large = scratch / "large.png";
    { std::ofstream(large) << "Three gigabytes of anything but a picture"; }
    fs::resize_file(large, uint64_t{3} << 30);  // sparse: no disk is used
    inputs.push_back({large.string(), "not a PNG"});
    return inputs;
}

void ExpectClearRefusal(const MeasuredResult& r, const Input& in, const fs::path& output) {
    SCOPED_TRACE(r.err);
    EXPECT_FALSE(r.killed);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(in.expected), std::string::npos);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line";
    EXPECT_EQ(r.err.find("std::"), std::string::npos);
    EXPECT_LE(r.cpuSeconds, kCpuSeconds);
    EXPECT_LE(r.peakKb, kPeakKb);
    EXPECT_FALSE(fs::exists(output));
}

TEST(HostileFiles, EachGivesAClearErrorQuicklyAndCheaply) {
    // Unique: other runs of the tests may share the machine.
    const fs::path scratch =
        fs::temp_directory_path() / ("ink_hostile_files_" + std::to_string(getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const fs::path png = scratch / "out.png", jpg = scratch / "out.jpg";
    for (const Input& in : Inputs(scratch)) {
        SCOPED_TRACE(in.path);
        ExpectClearRefusal(RunMeasured(INK_CLI_PATH, {"convert", in.path, png.string()}), in, png);
#ifdef INK_GUI_PATH
        ExpectClearRefusal(
            RunMeasured(INK_GUI_PATH, {"-silent", in.path, (scratch / "out").string(), "15"}), in,
            jpg);
#endif
    }
    fs::remove_all(scratch);
}

// A grey PNG of the given size, its rows deflated as they are made: a few hundred kilobytes for a
// picture of hundreds of megabytes.
void WriteFlatPng(const fs::path& path, uint32_t width, uint32_t height) {
    std::ofstream out(path, std::ios::binary);
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        const uint32_t length = static_cast<uint32_t>(data.size());
        const uint8_t be[4] = {uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8),
                               uint8_t(length)};
        out.write(reinterpret_cast<const char*>(be), 4);
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
        crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
        out.write(type, 4);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(length));
        const uint8_t c[4] = {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8),
                              uint8_t(crc)};
        out.write(reinterpret_cast<const char*>(c), 4);
    };
    out.write("\x89PNG\r\n\x1a\n", 8);
    std::vector<uint8_t> header(13, 0);
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        header[4 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    header[8] = 8;  // 8-bit grey
    chunk("IHDR", header);
    z_stream z{};
    deflateInit(&z, 1);
    std::vector<uint8_t> row(width + 1, 128), packed;
    row[0] = 0;
    std::vector<uint8_t> buffer(1 << 16);
    for (uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = last ? nullptr : row.data();
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            packed.insert(packed.end(), buffer.data(), z.next_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk("IDAT", packed);
    chunk("IEND", {});
}

// The step that ran out of memory, and why: loading the file or making the drawing, depending on
// how much of the limit the libraries take on this machine.
void ExpectOutOfMemoryMessage(const MeasuredResult& r, const fs::path& photo) {
    SCOPED_TRACE(r.err);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_FALSE(r.killed);
    EXPECT_EQ(r.err.find("bad_alloc"), std::string::npos);
    const std::string cause = "oo large for the memory available: 12000 x 12000";
    const bool converting =
        r.err.find("cannot make the drawing: the picture is t" + cause) != std::string::npos;
    // Loading fails in the decoder (the file named) or, in the program, once the picture is
    // decoded and its working copies are made (the command named).
    const bool loading =
        r.err.find(photo.string() + ": The picture is t" + cause) != std::string::npos ||
        r.err.find("cannot load the picture: the picture is t" + cause) != std::string::npos;
    EXPECT_TRUE(converting || loading);
}

TEST(HostileFiles, RunningOutOfMemorySaysWhatCouldNotBeDone) {
    const fs::path scratch =
        fs::temp_directory_path() / ("ink_out_of_memory_" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const fs::path photo = scratch / "large.png";
    WriteFlatPng(photo, 12000, 12000);  // 432 MB as a picture
    ProcessLimits limits;
    limits.addressSpaceBytes = uint64_t{1000} << 20;
    ExpectOutOfMemoryMessage(
        RunMeasured(INK_CLI_PATH,
                    {"convert", "--style", "1", photo.string(), (scratch / "out.png").string()},
                    limits),
        photo);
#ifdef INK_GUI_PATH
    ExpectOutOfMemoryMessage(
        RunMeasured(INK_GUI_PATH, {"-silent", photo.string(), (scratch / "out").string(), "2"},
                    limits),
        photo);
#endif
    EXPECT_FALSE(fs::exists(scratch / "out.png"));
    EXPECT_FALSE(fs::exists(scratch / "out.jpg"));
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace ink
