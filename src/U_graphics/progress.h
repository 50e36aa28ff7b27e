#pragma once

namespace ink {

class EffectHost;

// Maps (position of maximum, pass step of stepCount) onto the 0..100 bar and hands it to the
// host; shows the bar on the first report and hides it once the last pass is complete.
void ReportProgress(EffectHost& host, int position, int maximum, int step, int stepCount);

// The bar position for a report that is not the last one; may fall outside 0..100.
int ProgressBarPosition(int position, int maximum, int step, int stepCount);

}  // namespace ink
