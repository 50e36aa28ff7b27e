/*
 * Draws a 40-cell progress bar on stderr, redrawing in place after a carriage return and skipping
 * a repeat of the percent last drawn.
 */
#include "terminal_progress.h"

namespace ink {

void TerminalHost::draw(int percent) {
    if (!show_ || (drawn_ && percent == last_)) return;
    constexpr int kWidth = 40;
    const int filled = percent * kWidth / 100;
    std::fprintf(stderr, "\r[%.*s%*s] %3d%%", filled, "########################################",
                 kWidth - filled, "", percent);
    std::fflush(stderr);
    drawn_ = true;
    last_ = percent;
}

}  // namespace ink
