/*
 * Wraps a QProgressDialog that reports a web fetch. FetchProgressScope points an HttpGetter's
 * progress callback at the window for the scope's lifetime and clears it on destruction. Each
 * callback calls update, whose return value tells the getter whether to go on.
 */
#include "U_Main/windows/fetch_progress_window.h"

#include <QProgressDialog>

#include "U_Main/settings/version.h"
#include "U_languages/texts.h"

FetchProgressWindow::FetchProgressWindow(QWidget* owner, const QString& url)
    : dialog_(std::make_unique<QProgressDialog>(owner)), url_(url) {
    dialog_->setWindowModality(Qt::WindowModal);
    // The dialog shows at once. It never closes or resets itself on reaching the maximum, so it
    // stays up and keeps its canceled flag until the owner drops it.
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumWidth(420);
    applyTexts();
    // The dialog starts in the unknown-size state, with a moving bar.
    update(0, -1);
}

FetchProgressWindow::~FetchProgressWindow() = default;

void FetchProgressWindow::applyTexts() {
    dialog_->setWindowTitle(QString::fromUtf8(ink::kApplicationName));
    dialog_->setCancelButtonText(QString::fromStdString(ink::text(137)));
}

bool FetchProgressWindow::update(int64_t received, int64_t total) {
    const QString kb = QString::number(received / 1024);
    if (total > 0) {
        dialog_->setRange(0, 1000);
        // Progress is counted in per-mille. For example, 512000 bytes of 2048000 gives 250.
        // Clamping received to total keeps the value at or below 1000.
        dialog_->setValue(static_cast<int>(std::min<int64_t>(received, total) * 1000 / total));
        dialog_->setLabelText(QStringLiteral("Fetching %1\n%2 of %3 KB")
                                  .arg(url_, kb, QString::number(total / 1024)));
    } else {
        dialog_->setRange(0, 0);  // a moving bar: the size is not known
        dialog_->setValue(0);
        dialog_->setLabelText(QStringLiteral("Fetching %1\n%2 KB").arg(url_, kb));
    }
    if (!dialog_->isVisible()) dialog_->show();
    return !dialog_->wasCanceled();
}

FetchProgressScope::FetchProgressScope(ink::HttpGetter& getter, FetchProgressWindow& window)
    : getter_(getter) {
    // The window is captured by reference, so it must outlive this scope or the getter would call
    // into a destroyed window.
    getter_.setProgress(
        [&window](int64_t received, int64_t total) { return window.update(received, total); });
}

FetchProgressScope::~FetchProgressScope() {
    getter_.setProgress({});
}
