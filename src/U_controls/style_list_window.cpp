/*
 * Draws the style list itself and turns mouse and keyboard input into two callbacks: rowClicked
 * for a chosen row and closeRequested when the list should close. Rows come in as ready-made texts
 * through setRows. Header rows are drawn bold and other rows indented, and hovering moves the
 * highlight across rows the mouse may pick. The entered_ flag is shared by the enter, move, leave
 * and hide handlers. It makes a leave close the list only after the mouse has been inside, so a
 * list opened from the keyboard stays open.
 */
#include "style_list_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "style_catalogue.h"

namespace ink {

namespace {
// Indents style rows under their bold, unprefixed headers.
const QString kStyleRowPrefix = QStringLiteral("     >  ");
}

// Mouse tracking delivers mouseMoveEvent without a pressed button, which the hover highlight
// needs. Strong focus lets the list receive Escape and focus-out events. Auto-fill is off because
// paintEvent fills the whole rectangle. The 11-pixel font fits the 13-pixel rows.
StyleListBox::StyleListBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
}

void StyleListBox::setRows(std::vector<QString> texts) {
    rows_ = std::move(texts);
    update();
}

void StyleListBox::setSelectedRow(int row) {
    selected_ = row;
    update();
}

void StyleListBox::setMergeRowAvailable(bool available) {
    mergeAvailable_ = available;
    update();
}

void StyleListBox::setCharcoal(bool charcoal) {
    charcoal_ = charcoal;
    update();
}

int StyleListBox::rowAt(int y) const {
    // The first pixel is the top border, so y = 1..13 is row 0 and y = 14 is row 1. Integer
    // division truncates toward zero, so y = 0 or a small negative y would also give row 0; the y
    // >= 1 test rejects them. The bottom border, at y = rows * 13 + 1, gives a row equal to the
    // row count and yields -1.
    const int row = (y - 1) / kRowHeight;
    return y >= 1 && row < static_cast<int>(rows_.size()) ? row : -1;
}

bool StyleListBox::selectable(int row) const {
    // -1 from rowAt fails the first test. IsHeaderRow checks the catalogue's rows, not rows_.
    return row >= 0 && !IsHeaderRow(row) && (row != kMergeRow || mergeAvailable_);
}

int StyleListBox::preferredHeight() const {
    return heightFor(static_cast<int>(rows_.size()));
}

void StyleListBox::paintEvent(QPaintEvent*) {
    const QColor background = charcoal_ ? QColor(35, 35, 35) : Qt::white;
    const QColor text = charcoal_ ? QColor(192, 192, 192) : Qt::black;
    const QColor selectedBack = charcoal_ ? QColor(51, 153, 255) : QColor(102, 187, 255);
    const QColor selectedText = charcoal_ ? Qt::white : Qt::black;

    QPainter p(this);
    p.fillRect(rect(), background);
    p.setPen(charcoal_ ? QColor(80, 80, 80) : QColor(160, 160, 160));
    // The rectangle is shrunk by one pixel because a one-pixel pen draws one pixel past its right
    // and bottom edges.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFont normal = font();
    QFont bold = normal;
    bold.setBold(true);
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const QRect r(1, 1 + row * kRowHeight, width() - 2, kRowHeight);
        const bool header = IsHeaderRow(row);
        const bool selected = row == selected_;
        if (selected) p.fillRect(r, selectedBack);
        QColor ink = selected ? selectedText : text;
        // The grey overrides the selection colour too, so the unavailable merge row stays grey
        // even if setSelectedRow highlights it.
        if (row == kMergeRow && !mergeAvailable_) ink = QColor(128, 128, 128);
        p.setPen(ink);
        p.setFont(header ? bold : normal);
        const QString label = header ? rows_[row] : kStyleRowPrefix + rows_[row];
        p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, label);
    }
}

void StyleListBox::mouseMoveEvent(QMouseEvent* event) {
    entered_ = true;
    const int row = rowAt(static_cast<int>(event->position().y()));
    // Over a header or the unavailable merge row the previous highlight stays. Moving also counts
    // as having entered.
    if (selectable(row) && row != selected_) setSelectedRow(row);
}

void StyleListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int row = rowAt(static_cast<int>(event->position().y()));
    // A click on a row that cannot be picked is ignored, and so is any click while no callback is
    // set.
    if (selectable(row) && rowClicked) rowClicked(row);
}

void StyleListBox::enterEvent(QEnterEvent*) {
    entered_ = true;
}

void StyleListBox::leaveEvent(QEvent*) {
    // Only a mouse that came in can leave; opening the list by key must not close it.
    if (!entered_) return;
    entered_ = false;
    // A list that is already hidden asks for nothing.
    if (isVisible() && closeRequested) closeRequested();
}

void StyleListBox::hideEvent(QHideEvent*) {
    // Clears the flag so that the next showing starts as if the mouse had never been inside.
    entered_ = false;
}

void StyleListBox::focusOutEvent(QFocusEvent* event) {
    // A click elsewhere or another window closes the list; focus the program moves does not.
    const Qt::FocusReason reason = event->reason();
    // Tab, popup and program-set focus changes return here without closing.
    if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason) return;
    if (isVisible() && closeRequested) closeRequested();
}

void StyleListBox::keyPressEvent(QKeyEvent* event) {
    // Without a closeRequested callback, Escape goes on to the base class like any other key.
    if (event->key() == Qt::Key_Escape && closeRequested) {
        closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace ink
