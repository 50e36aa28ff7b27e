#pragma once
// The window pictures: icons and panel backgrounds, taken from the program's resources by name.
// Where a picture is not among the resources, a stand-in drawn here takes its place.

#include <QIcon>
#include <QImage>
#include <QString>

// Icon n (1..17) of the icon bar, and the greyed twins of Undo and Redo ("icon5off",
// "icon6off").
QIcon IconPicture(const QString& name);
// The panel background of the window style (Image10 for Charcoal and Obsidian, Image11 for
// Slate).
QImage PanelBackground(const QString& name);
// The splash window's picture.
QImage SplashPicture();
