#pragma once
// The script window.
// Created at start-up; its own work joins the program with the issue that builds it. Until then
// kBuilt is false and the main window keeps the command that opens it disabled.

#include <QWidget>

class TForm14 : public QWidget {
  public:
    static constexpr bool kBuilt = false;
    explicit TForm14(QWidget* parent = nullptr) : QWidget(parent, Qt::Window) {
        setObjectName("Form14");
    }
};
