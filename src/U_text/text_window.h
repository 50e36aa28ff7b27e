#pragma once
// The add-text window.
// Created at start-up; its own work joins the program with the issue that builds it. Until then
// kBuilt is false and the main window keeps the command that opens it disabled.

#include <QWidget>

class TForm9 : public QWidget {
  public:
    static constexpr bool kBuilt = false;
    explicit TForm9(QWidget* parent = nullptr) : QWidget(parent, Qt::Window) {
        setObjectName("Form9");
    }
};
