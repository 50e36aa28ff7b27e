#pragma once
// A spin box that tells its arrows (buttons, arrow keys, wheel) from typing: the print window's
// arrows choose "User-defined position", typing only sets the value.

#include <QSpinBox>
#include <functional>

class TArrowSpinBox : public QSpinBox {
  public:
    using QSpinBox::QSpinBox;
    std::function<void()> onArrow;
    void stepBy(int steps) override;
};
