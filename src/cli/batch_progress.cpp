/*
 * Formats the batch progress line and draws it in place on stderr. BatchProgress keeps the counts
 * and its start time; each event redraws with a carriage return and an erase-to-end-of-line
 * escape. message clears the line before printing, so error lines end up above the bar. drawn_
 * records whether a line is on screen, so clear writes nothing when display is off.
 */
#include "batch_progress.h"

namespace ink {

std::string Duration(std::chrono::seconds s) {
    // For example, 3725 s gives h 1, m 2, sec 5, which prints as "1:02:05".
    const long long total = s.count(), h = total / 3600, m = total / 60 % 60, sec = total % 60;
    char text[32];
    if (h > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", h, m, sec);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", m, sec);
    return text;
}

std::string BatchProgressLine(const BatchCounts& c, std::chrono::seconds elapsed) {
    constexpr int kWidth = 20;
    const int finished = c.done + c.failed;
    // For example, 14 finished of 40 gives 14 * 20 / 40 = 7 hashes. A total of 0 shows a full bar.
    const int filled = c.total > 0 ? finished * kWidth / c.total : kWidth;
    std::string left = "--:--";
    if (finished > 0)
        left = Duration(std::chrono::seconds(elapsed.count() * (c.total - finished) / finished));
    char text[160];
    std::snprintf(text, sizeof text, "[%s%s] %*d/%d done, %d failed, %s left",
                  std::string(filled, '#').c_str(), std::string(kWidth - filled, ' ').c_str(),
                  static_cast<int>(std::to_string(c.total).size()), c.done, c.total, c.failed,
                  left.c_str());
    return text;
}

BatchProgress::BatchProgress(bool show, int total) : show_(show) {
    counts_.total = total;
    draw();
}

std::chrono::seconds BatchProgress::elapsed() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                            start_);
}

void BatchProgress::fileDone(bool failed) {
    ++(failed ? counts_.failed : counts_.done);
    draw();
}

void BatchProgress::tick() {
    draw();
}

void BatchProgress::message(const std::string& line) {
    clear();
    std::fprintf(stderr, "%s\n", line.c_str());
    draw();
}

void BatchProgress::finish() {
    clear();
}

void BatchProgress::draw() {
    if (!show_) return;
    std::fprintf(stderr, "\r%s\033[K", BatchProgressLine(counts_, elapsed()).c_str());
    std::fflush(stderr);
    drawn_ = true;
}

void BatchProgress::clear() {
    if (!drawn_) return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
    drawn_ = false;
}

}  // namespace ink
