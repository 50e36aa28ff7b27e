/*
 * Keeps the resize window's pixel boxes, percent boxes and scroll positions in step as the user
 * edits one side. Each edit handler checks the typed text, rewrites that side's other values, then
 * calls Synchronize so that with keepRatio on the other side follows. W and H, set by activate,
 * divide every percent and ratio. Texts are read by DigitsValue, which stops at a cap, so a long
 * row of digits cannot overflow.
 */
#include "U_resize/resize_fields.h"

#include <algorithm>

#include "U_controls2/apply_frame.h"
#include "U_graphics/raster.h"

namespace ink {

namespace {

// Percent boxes stop at 300, the same three times the source that maxWidth and maxHeight allow in
// pixels.
constexpr int kMaxPercent = 300;

std::string Number(long long v) {
    return std::to_string(v);
}

// A box that is not a number takes the source's size back, on that side only.
void ResetToSource(std::string& box, std::string& percent, int& scroll, int size) {
    // The percent goes back to 100 because the box now holds the source size itself.
    box = Number(size);
    scroll = size;
    percent = "100";
}

}  // namespace

// With cap 300, "12345" runs 1, 12, 123, then 1234 is held at 301, and 3015 is held at 301 again,
// so the result is 301. An empty text gives 0.
int DigitsValue(const std::string& digits, int cap) {
    long long v = 0;
    for (char c : digits) {
        // Any non-digit, a minus sign included, makes the whole text 0.
        if (c < '0' || c > '9') return 0;
        v = std::min<long long>(v * 10 + (c - '0'), static_cast<long long>(cap) + 1);
    }
    return static_cast<int>(v);
}

// The returned Side holds references to this object's members, so the structured bindings in the
// edit handlers write straight into the fields.
ResizeFields::Side ResizeFields::sideOf(ResizeSide side) {
    if (side == ResizeSide::Width) return {width, widthPercent, widthScroll, W, maxWidth()};
    return {height, heightPercent, heightScroll, H, maxHeight()};
}

int ResizeFields::maxWidth() const {
    // With W = 800 the limit is 2400, unless the largest picture width is smaller.
    return std::min(3 * W, kMaxRasterWidth);
}

int ResizeFields::maxHeight() const {
    return std::min(3 * H, kMaxRasterHeight);
}

void ResizeFields::activate(int sourceWidth, int sourceHeight) {
    // Held at 1 or more, so the divisions by W and H below never divide by zero.
    W = std::max(1, sourceWidth);
    H = std::max(1, sourceHeight);
    width = Number(W);
    height = Number(H);
    widthPercent = heightPercent = "100";
    widthScroll = W;
    heightScroll = H;
    desktopSize = false;
    keepRatio = true;
}

void ResizeFields::Synchronize(ResizeSide changed) {
    // With the ratio off nothing changes here, not even the scroll positions, so callers set their
    // own side's scroll first.
    if (!keepRatio) return;
    if (changed == ResizeSide::Height) {
        const long long h = DigitsValue(height, maxHeight());
        // Scaled through a factor of 1000, truncating at each step: W = 800, H = 600 and a height
        // of 300 give 300000 / 600 = 500, then 500 * 800 / 1000 = 400.
        width = Number(h * 1000 / H * W / 1000);
        widthPercent = heightPercent;
    } else {
        const long long w = DigitsValue(width, maxWidth());
        height = Number(w * 1000 / W * H / 1000);
        heightPercent = widthPercent;
    }
    // A box may hold 0, or a number beyond the limit, so the scroll positions are clamped into the
    // bars' range of 1 to the limit.
    widthScroll = std::clamp(DigitsValue(width, maxWidth()), 1, maxWidth());
    heightScroll = std::clamp(DigitsValue(height, maxHeight()), 1, maxHeight());
}

ResizeCorrection ResizeFields::pixelsEdited(ResizeSide side) {
    auto [box, percent, scroll, size, limit] = sideOf(side);
    desktopSize = false;
    ResizeCorrection correction = ResizeCorrection::None;
    if (!IsNumber(box.c_str())) {
        ResetToSource(box, percent, scroll, size);
        correction = ResizeCorrection::NotANumber;
    }
    // An emptied box reads as 0.
    if (box.empty()) box = "0";
    // With the limit as cap, any value beyond it comes back as limit + 1, which the next test
    // catches.
    int value = DigitsValue(box, limit);
    if (value > limit) {
        value = limit;
        box = Number(limit);
        correction = ResizeCorrection::Capped;
    }
    scroll = std::clamp(value, 1, limit);
    // Truncated: 1000 pixels of an 800-pixel source give 125.
    percent = Number(static_cast<long long>(value) * 100 / size);
    Synchronize(side);
    return correction;
}

ResizeCorrection ResizeFields::percentEdited(ResizeSide side) {
    auto [box, percent, scroll, size, limit] = sideOf(side);
    desktopSize = false;
    ResizeCorrection correction = ResizeCorrection::None;
    if (!IsNumber(percent.c_str())) {
        ResetToSource(box, percent, scroll, size);
        correction = ResizeCorrection::NotANumber;
    }
    if (percent.empty()) percent = "0";
    if (DigitsValue(percent, kMaxPercent) > kMaxPercent) {
        percent = Number(kMaxPercent);
        correction = ResizeCorrection::Capped;
    }
    // For example, 150 % of 800 gives 1200.
    const long long pixels = static_cast<long long>(DigitsValue(percent, kMaxPercent)) * size / 100;
    scroll = static_cast<int>(std::clamp<long long>(pixels, 1, limit));
    // The box takes the clamped value, so 0 % shows 1 pixel while the percent box keeps 0.
    box = Number(scroll);
    Synchronize(side);
    return correction;
}

void ResizeFields::scrolled(ResizeSide side, int position) {
    const bool isWidth = side == ResizeSide::Width;
    (isWidth ? width : height) = Number(position);
    (isWidth ? widthScroll : heightScroll) = position;
    (isWidth ? widthPercent : heightPercent) =
        Number(static_cast<long long>(position) * 100 / (isWidth ? W : H));
    Synchronize(side);
    // Cleared after Synchronize.
    desktopSize = false;
}

void ResizeFields::keepRatioSwitchedOn() {
    keepRatio = true;
    // The width leads; the height is recomputed from it.
    Synchronize(ResizeSide::Width);
    desktopSize = false;
}

void ResizeFields::desktopSizeSwitchedOn(int desktopWidth, int desktopHeight) {
    desktopSize = true;
    // With the ratio off, Synchronize leaves the two desktop sides alone, even when they differ
    // from the source's proportions.
    keepRatio = false;
    // The boxes take the desktop size even beyond the limit; only the scroll positions are
    // clamped.
    width = Number(desktopWidth);
    height = Number(desktopHeight);
    widthScroll = std::clamp(desktopWidth, 1, maxWidth());
    heightScroll = std::clamp(desktopHeight, 1, maxHeight());
    widthPercent = Number(static_cast<long long>(desktopWidth) * 100 / W);
    heightPercent = Number(static_cast<long long>(desktopHeight) * 100 / H);
}

void ResizeFields::resetUnlessNumbers() {
    // Percent boxes and scroll positions are left as they are.
    if (IsNumber(width.c_str()) && IsNumber(height.c_str())) return;
    width = Number(W);
    height = Number(H);
}

int ResizeFields::chosenWidth() const {
    // Capped at the largest picture width, not maxWidth, so a desktop size beyond three times the
    // source passes through.
    return DigitsValue(width, kMaxRasterWidth);
}

int ResizeFields::chosenHeight() const {
    return DigitsValue(height, kMaxRasterHeight);
}

}  // namespace ink
