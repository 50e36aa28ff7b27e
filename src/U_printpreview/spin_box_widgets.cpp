/*
 * Runs onArrow after each arrow, key or wheel step; typing never does.
 */
#include "U_printpreview/spin_box_widgets.h"

void TArrowSpinBox::stepBy(int steps) {
    QSpinBox::stepBy(steps);
    if (onArrow) onArrow();
}
