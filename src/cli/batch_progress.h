#pragma once
// The progress line of a `batch` run on stderr: files done and failed, and the time left.

#include <chrono>
#include <cstdio>
#include <string>

namespace ink {

struct BatchCounts {
    int total = 0;  // files to convert in this run (skipped ones not counted)
    int done = 0;
    int failed = 0;
};

// "[#######             ]  12/40 done, 1 failed, 0:42 left"; the time left is the time per
// finished file so far times the files still to go ("--:--" before the first one finishes).
std::string BatchProgressLine(const BatchCounts& counts, std::chrono::seconds elapsed);

// "1:05" for 65 seconds, "2:03:04" from an hour on.
std::string Duration(std::chrono::seconds s);

// Draws the line in place on a terminal and puts error lines above it.
class BatchProgress {
  public:
    BatchProgress(bool show, int total);
    void fileDone(bool failed);
    // Redraws, so that the time left moves on between files.
    void tick();
    // A line of its own, above the progress line.
    void message(const std::string& line);
    // Clears the progress line.
    void finish();
    const BatchCounts& counts() const { return counts_; }
    std::chrono::seconds elapsed() const;

  private:
    void draw();
    void clear();
    bool show_;
    bool drawn_ = false;
    BatchCounts counts_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace ink
