#include "U_graphics/byte_sums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "U_graphics/lcg.h"

namespace ink {
namespace {

// Every run length and start around the vector width, so each tail case is met, against the
// plain sums; the runs end at the buffer's end, where a careless load would read past it.
TEST(AddByteSums, MatchesPlainSumsForEveryLengthAndStart) {
    Lcg random(11);
    std::vector<uint8_t> a(80), b(80);
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = static_cast<uint8_t>(random.Random(256));
        b[i] = static_cast<uint8_t>(random.Random(256));
    }
    for (int n = 0; n <= 50; ++n)
        for (int start : {0, 1, 7, static_cast<int>(a.size()) - n}) {
            uint64_t diff = 0, total = 0;
            for (int i = start; i < start + n; ++i) {
                diff += static_cast<uint64_t>(std::abs(a[i] - b[i]));
                total += b[i];
            }
            ByteSums sums{5, 9};  // the sums are added to what is there
            AddByteSums(a.data() + start, b.data() + start, n, sums);
            EXPECT_EQ(sums.absDiff, diff + 5) << n << " from " << start;
            EXPECT_EQ(sums.b, total + 9) << n << " from " << start;
        }
}

// Pixel counts around the 16-pixel step of the vector loop and starts at each channel phase.
TEST(AddChannelSums, MatchesPlainSumsPerChannel) {
    Lcg random(12);
    std::vector<uint8_t> p(3 * 60);
    for (uint8_t& v : p) v = static_cast<uint8_t>(random.Random(256));
    for (int pixels = 0; pixels <= 50; ++pixels)
        for (int start : {0, 1, 2, 3 * (60 - pixels)}) {
            if (start + 3 * pixels > static_cast<int>(p.size())) continue;
            uint64_t expected[3] = {1, 2, 3}, sums[3] = {1, 2, 3};
            for (int i = 0; i < 3 * pixels; ++i) expected[i % 3] += p[start + i];
            AddChannelSums(p.data() + start, pixels, sums);
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(sums[c], expected[c]) << pixels << " from " << start << ", channel " << c;
        }
}

// The same runs with the distance over a first part of every length: the channel sums as
// AddChannelSums gives them, the distance against a plain loop.
TEST(AddChannelSums, AndDistanceOverTheFirstPixels) {
    Lcg random(14);
    std::vector<uint8_t> s(3 * 60), d(3 * 60);
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<uint8_t>(random.Random(256));
        d[i] = static_cast<uint8_t>(random.Random(256));
    }
    for (int pixels = 0; pixels <= 40; ++pixels)
        for (int start : {0, 3 * (60 - pixels)})
            for (int near = 0; near <= pixels; ++near) {
                uint64_t expected[3] = {1, 2, 3}, sums[3] = {1, 2, 3};
                uint64_t expectedDistance = 7, distance = 7;
                AddChannelSums(s.data() + start, pixels, expected);
                for (int i = 0; i < 3 * near; ++i)
                    expectedDistance +=
                        static_cast<unsigned>(std::abs(s[start + i] - d[start + i]));
                AddChannelAndDistanceSums(s.data() + start, d.data() + start, pixels, near, sums,
                                          distance);
                for (int c = 0; c < 3; ++c) EXPECT_EQ(sums[c], expected[c]) << pixels << ", " << c;
                EXPECT_EQ(distance, expectedDistance) << pixels << " pixels, " << near << " near";
            }
}

// Windows of every width around the 16- and 32-byte steps (each tail phase, rows of whole steps)
// and a few heights inside a larger picture, the last row ending at the buffer's end: the
// window sums against plain loops.
void ExpectWindowSumsMatchPlainSums() {
    Lcg random(13);
    const int width = 40, height = 4;
    const size_t stride = 3 * width;
    std::vector<uint8_t> a(stride * height), b(stride * height);
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = static_cast<uint8_t>(random.Random(256));
        b[i] = static_cast<uint8_t>(random.Random(256));
    }
    const uint8_t colour[3] = {3, 250, 128};
    for (int pixels = 1; pixels <= width; ++pixels)
        for (int rows = 1; rows <= height; ++rows) {
            const size_t start = stride * (height - rows) + 3 * (width - pixels);
            ByteSums expected{1, 2}, sums{1, 2};
            uint64_t channels[3] = {4, 5, 6}, expectedChannels[3] = {4, 5, 6}, distance = 0;
            ByteMaxima maxima{3, 4}, expectedMaxima{3, 4};  // only raised
            for (int y = 0; y < rows; ++y)
                for (int i = 0; i < 3 * pixels; ++i) {
                    const size_t k = start + y * stride + i;
                    expected.absDiff += static_cast<uint64_t>(std::abs(a[k] - b[k]));
                    expected.b += b[k];
                    expectedChannels[i % 3] += a[k];
                    distance += static_cast<uint64_t>(std::abs(a[k] - colour[i % 3]));
                    expectedMaxima.distance = std::max(expectedMaxima.distance,
                                                       static_cast<uint8_t>(std::abs(a[k] - b[k])));
                    expectedMaxima.b = std::max(expectedMaxima.b, b[k]);
                }
            AddWindowByteSums(a.data() + start, b.data() + start, stride, pixels, rows, sums);
            AddWindowChannelSums(a.data() + start, stride, pixels, rows, channels);
            WindowByteMaxima(a.data() + start, b.data() + start, stride, pixels, rows, maxima);
            const std::string at = std::to_string(pixels) + " x " + std::to_string(rows);
            EXPECT_EQ(sums.absDiff, expected.absDiff) << at;
            EXPECT_EQ(sums.b, expected.b) << at;
            for (int c = 0; c < 3; ++c) EXPECT_EQ(channels[c], expectedChannels[c]) << at;
            EXPECT_EQ(maxima.distance, expectedMaxima.distance) << at;
            EXPECT_EQ(maxima.b, expectedMaxima.b) << at;
            EXPECT_EQ(WindowDistanceTo(a.data() + start, stride, pixels, rows, colour), distance)
                << at;
        }
}

// Both vector paths: AVX2 where the processor has it, and SSE2.
TEST(WindowSums, MatchPlainSumsOverEveryRow) {
    for (bool avx2 : {true, false}) {
        SCOPED_TRACE(UseAvx2WhereAvailable(avx2) ? "AVX2" : "SSE2");
        ExpectWindowSumsMatchPlainSums();
    }
    UseAvx2WhereAvailable(true);
}

}  // namespace
}  // namespace ink
