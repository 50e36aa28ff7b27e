/*
 * Turns a position within one of several passes into a 0..100 bar value for the host, opening the
 * bar on the first report and closing it once the last pass reaches its maximum.
 */
#include "progress.h"

#include <algorithm>

#include "effect_host.h"

namespace ink {

int ProgressBarPosition(int position, int maximum, int step, int stepCount) {
    if (maximum == 0 || stepCount == 0) return 0;
    // Example: position 5 of 10 on step 2 of 2 gives 505 / 10 = 50, then (50 + 200 - 100) / 2 =
    // 75.
    const long long scaled = static_cast<long long>(position) * 101 / maximum;
    return static_cast<int>((scaled + step * 100LL - 100) / stepCount);
}

void ReportProgress(EffectHost& host, int position, int maximum, int step, int stepCount) {
    if (!host.busy() || stepCount == 0) return;
    if (position == 0 && step == 1) host.progressBegin();
    if (position < maximum || step < stepCount) {
        host.progressUpdate(std::clamp(ProgressBarPosition(position, maximum, step, stepCount), 0, 100));
    } else {
        host.progressEnd();
    }
}

}  // namespace ink
