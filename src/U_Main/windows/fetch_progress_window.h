#pragma once
// The progress of a picture fetched from the web: a dialog with a bar and Cancel, modal to the
// main window, which keeps repainting and moving but takes no command until the fetch ends.

#include <QString>
#include <memory>

#include "U_Main/files/download.h"

class QProgressDialog;
class QWidget;

class FetchProgressWindow {
  public:
    FetchProgressWindow(QWidget* owner, const QString& url);
    ~FetchProgressWindow();
    void applyTexts();
    // Shows the bytes received; false once Cancel was pressed.
    bool update(int64_t received, int64_t total);
    QProgressDialog* dialog() const { return dialog_.get(); }

  private:
    std::unique_ptr<QProgressDialog> dialog_;
    QString url_;
};

// Reports a getter's fetches to a FetchProgressWindow for as long as it lives.
class FetchProgressScope {
  public:
    FetchProgressScope(ink::HttpGetter& getter, FetchProgressWindow& window);
    ~FetchProgressScope();

  private:
    ink::HttpGetter& getter_;
};
