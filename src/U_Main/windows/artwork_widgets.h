#pragma once
// The window pictures: icons and panel backgrounds, taken from the program's resources by name.

#include <QIcon>
#include <QImage>
#include <QString>

// Icon n (1..17) of the icon bar, and the greyed twins of Undo and Redo ("icon5off",
// "icon6off").
QIcon IconPicture(const QString& name);
// An icon as the icon bar shows it, 32 x 32. The artwork is drawn for a dark bar; on a light one
// its light-grey strokes turn dark so that they stay readable, the coloured accents stay.
QImage IconBarPicture(const QString& name, bool enabled, bool lightBar);
// The panel background of the window style (Image10 for Charcoal and Obsidian, Image11 for
// Slate).
QImage PanelBackground(const QString& name);
// The splash window's picture.
QImage SplashPicture();
