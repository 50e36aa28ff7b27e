#pragma once
// What the resize window shows and how its boxes follow each other: width and height in pixels
// and in percent of the source, their scroll bars, "Keep image ratio" and "Desktop size".

#include <string>

namespace ink {

enum class ResizeSide { Width, Height };

// What a box edit did to the text the user typed, so the window can say why it changed.
enum class ResizeCorrection { None, NotANumber, Capped };

struct ResizeFields {
    // The source's recorded size when the window was activated.
    int W = 1, H = 1;
    std::string width, height, widthPercent, heightPercent;
    int widthScroll = 1, heightScroll = 1;
    bool keepRatio = true, desktopSize = false;

    // Pixel limits: three times the source, and never beyond the largest picture.
    int maxWidth() const;
    int maxHeight() const;

    void activate(int sourceWidth, int sourceHeight);
    // A key released in a box; every such edit also switches "Desktop size" off.
    ResizeCorrection pixelsEdited(ResizeSide side);
    ResizeCorrection percentEdited(ResizeSide side);
    // A scroll bar moved to position.
    void scrolled(ResizeSide side, int position);
    void keepRatioSwitchedOn();
    void desktopSizeSwitchedOn(int desktopWidth, int desktopHeight);
    // With "Keep image ratio" on, the other side follows the changed one.
    void Synchronize(ResizeSide changed);
    // OK: the size asked for, both boxes back to W and H when either is not a number.
    void resetUnlessNumbers();
    int chosenWidth() const;
    int chosenHeight() const;

  private:
    // One side's box, percent box and scroll bar, with its source size and pixel limit.
    struct Side {
        std::string& box;
        std::string& percent;
        int& scroll;
        int size, limit;
    };
    Side sideOf(ResizeSide side);
};

// The value of a box of digits; anything beyond `cap` gives cap + 1 (a text of many digits does
// not overflow). 0 for a text that is not all digits.
int DigitsValue(const std::string& digits, int cap);

}  // namespace ink
