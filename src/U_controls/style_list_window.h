#pragma once
// The owner-drawn style list of the parameters window (ListBox1): 13-pixel rows, bold header
// rows, an unavailable merge row drawn grey, colours after the main window's style.

#include <QWidget>
#include <functional>
#include <vector>

namespace ink {

class StyleListBox : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kRowHeight = 13;
    // The height that shows `rows` rows and the border.
    static constexpr int heightFor(int rows) { return rows * kRowHeight + 2; }

    explicit StyleListBox(QWidget* parent);

    void setRows(std::vector<QString> texts);
    // The highlighted row; hovering moves it, closing the list returns it to the chosen row.
    void setSelectedRow(int row);
    int selectedRow() const { return selected_; }
    void setMergeRowAvailable(bool available);
    void setCharcoal(bool charcoal);
    int rowAt(int y) const;
    // Whether the mouse may pick the row: not a header, not the unavailable merge row.
    bool selectable(int row) const;
    int preferredHeight() const;

    std::function<void(int row)> rowClicked;
    std::function<void()> closeRequested;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void hideEvent(QHideEvent*) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::vector<QString> rows_;
    int selected_ = -1;
    bool mergeAvailable_ = true;
    bool charcoal_ = true;
    bool entered_ = false;
};

}  // namespace ink
