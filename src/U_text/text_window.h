#pragma once
// TForm9, the add-text window: one line of text, its font, colour, shadow and position, drawn
// live on the drawing while the window is open. "OK" makes it part of the drawing.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>

#include "text_overlay.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace ink {
struct EngineState;
}

// The main window as the text window sees it.
class TextWindowHost {
  public:
    virtual ~TextWindowHost() = default;
    virtual ink::EngineState& engine() = 0;
    virtual ink::Raster& drawing() = 0;
    virtual ink::TextPlacement placement() const = 0;
    virtual void repaintDrawing() = 0;
    // "OK": the drawing with its text becomes a history step.
    virtual void recordDrawingStep() = 0;
    // Paste, copy and the two rotations take keys the text box needs while the window is open.
    virtual void setEditingShortcuts(bool on) = 0;
    // The main window's menu commands, whose keys work here too.
    virtual QList<QAction*> mainWindowCommands() const = 0;
};

class TForm9 : public QWidget {
  public:
    static constexpr bool kBuilt = true;
    explicit TForm9(TextWindowHost& host, QWidget* parent = nullptr);

    // The font and colour dialogs; tests answer without them.
    std::function<std::optional<QFont>(const QFont& current, QWidget* parent)> chooseFont;
    std::function<QColor(const QColor& current, QWidget* parent)> chooseColour;

    void FormActivate();
    void Edit1Change();   // the text change: place and redraw
    void BitBtn1Click();  // font
    void BitBtn2Click();  // colour
    void ComboBox1Change();
    void ScrollBarChange(QScrollBar* bar);
    void PositionBoxChange(QLineEdit* box, QScrollBar* bar);
    void Button1Click();  // OK
    // Switches the placement to "User defined position".
    void UserDefined();
    // Runs a drawing step; a text too large to draw is reported and the step dropped.
    bool Drawn(const std::function<void()>& step);
    // True while the text is shown and the drawing's point lies in its box.
    bool TextBoxContains(QPoint drawingPoint);
    // Dragging the text on the drawing: the positions follow so that the text is centred on the
    // drawing's point, and the text is redrawn there.
    void CentreTextOn(QPoint drawingPoint);
    void applyTexts();

    QLineEdit* Edit1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr;
    QPushButton *Button1 = nullptr, *Button3 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void ShowPositions();
    ink::TextOverlay& overlay();
    ink::TextSettings& settings();

    TextWindowHost& host_;
    bool syncing_ = false;
};
