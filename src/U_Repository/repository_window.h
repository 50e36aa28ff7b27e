#pragma once
// The hidden store of pictures and texts.
// Created at start-up; its own work joins the program with the issue that builds it. Until then
// kBuilt is false and the main window keeps the command that opens it disabled.

#include <QWidget>

class TRepository : public QWidget {
  public:
    static constexpr bool kBuilt = false;
    explicit TRepository(QWidget* parent = nullptr) : QWidget(parent, Qt::Window) {
        setObjectName("Repository");
    }
};
