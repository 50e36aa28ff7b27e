#pragma once
// The look of each window style: a palette for the Fusion style underneath, a style sheet for
// what a palette cannot say (menus, sliders, buttons, frames), and the picture behind the two
// picture panels. The windows apply it; nothing here touches a widget.

#include <QPalette>
#include <QString>

#include "U_Main/settings/window_styles.h"

namespace ink {

struct WindowTheme {
    QPalette palette;
    QString styleSheet;
    bool slatePanels =
        false;  // the panels show Image11 (InterfaceArt::panelBackgroundSlate), else Image10
    int rightPanelNarrowing = 0;  // Slate draws the right panel 2 pixels narrower
};

WindowTheme ThemeFor(WindowStyle style);

}  // namespace ink
