// TForm1's retouch brush: the mode, the mask, and the drawing's mouse while the user paints the
// current style into parts of the drawing.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <cstdlib>

#include "U_Main/pipeline/manual_brush.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_controls/parameters_window.h"
#include "U_manualbrush/brush_window.h"

namespace {

constexpr int kEdgeBand = 50;  // the panel scrolls while the brush is this near its edge

// How far the drawing scrolls with the pointer at `at` in a panel of `size`, when the picture
// reaches beyond the near edge (before) or the far edge (after).
int EdgeScroll(int at, int size, bool before, bool after) {
    if (at < kEdgeBand && before) return (kEdgeBand - at) / 3 + 1;
    if (at > size - kEdgeBand && after) return -(std::abs((size - at - kEdgeBand) / 3) + 1);
    return 0;
}

}  // namespace

int TForm1::BrushSize() const {
    return Form13 ? Form13->brushSize() : ink::kBrushSizeDefault;
}

void TForm1::RetouchBrushOn(const QCursor& cursor) {
    if (Form13) Form13->show();
    Image2->setCursor(cursor);
    RetouchBrushMode = true;
    RetouchMask.reset(state_.drawing.width(), state_.drawing.height());
    history_.SaveToHistory(ink::HistoryKind::Drawing, state_.drawing, state_.StyleNote);
}

void TForm1::RetouchBrushOff() {
    RetouchBrushMode = false;
    RetouchMask.release();
    retouchClean_ = ink::Raster();
    CloseBrushWindow();
    Image2->setCursor(Qt::OpenHandCursor);
}

void TForm1::CloseBrushWindow() {
    if (Form13 && Form13->isVisible()) Form13->close();
}

void TForm1::BrushWindowClosed() {
    if (!RetouchBrushMode) return;  // the mode's own end closed the window
    RetouchBrushMode = false;
    CancelRequest = true;
    Image2->setCursor(Qt::OpenHandCursor);
    if (Form4) {
        Form4->syncManualBrushButton();
        if (!batchWindowVisible()) Form4->show();
    }
}

void TForm1::RebuildBrushCursor() {
    if (RetouchBrushMode && Form4) Image2->setCursor(Form4->CreateCursor());
}

bool TForm1::RetouchEvent(QEvent* event) {
    auto* m = static_cast<QMouseEvent*>(event);
    const bool free = !Busy && RunningEffect == 0;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (m->button() == Qt::LeftButton && free) Guarded([this] { RetouchPress(); });
            return true;
        case QEvent::MouseMove:
            if ((m->buttons() & Qt::LeftButton) && free && !RetouchMask.empty())
                Guarded([&] { RetouchPaint(m->position().toPoint()); });
            return true;
        case QEvent::MouseButtonRelease:
            if (m->button() == Qt::LeftButton && free && !RetouchMask.empty())
                Guarded([&] { RetouchRelease(m->position().toPoint()); });
            return true;
        case QEvent::MouseButtonDblClick:
            return true;  // no full-screen preview while painting
        default:
            return false;
    }
}

void TForm1::RetouchPress() {
    RetouchMask.reset(state_.drawing.width(), state_.drawing.height());
    retouchClean_ = state_.drawing;
}

void TForm1::RetouchPaint(QPoint at) {
    const QPoint p = PicturePoint(at);
    Busy = true;
    if (Form13)
        ink::StampOnDrawing(Form13->brushShape(), Form13->strength(), BrushSize(), state_.drawing,
                            RetouchMask, p.x(), p.y());
    Image2->setPicture(state_.drawing);
    Busy = false;
    ScrollNearBrushEdge(at);
}

// Near an edge of the drawing panel the drawing scrolls that way, and the source follows so the
// two pictures stay centred on each other.
void TForm1::ScrollNearBrushEdge(QPoint at) {
    const QPoint inBox = Image2->mapTo(ScrollBox2, at);
    const QRect g = Image2->geometry();
    const int dx =
        EdgeScroll(inBox.x(), ScrollBox2->width(), g.left() < 0, g.right() >= ScrollBox2->width());
    const int dy = EdgeScroll(inBox.y(), ScrollBox2->height(), g.top() < 0,
                              g.bottom() >= ScrollBox2->height());
    if (!dx && !dy) return;
    Image2->move(Image2->pos() + QPoint(dx, dy));
    BoundImages();
    const QPoint centre = Image2->geometry().center();
    Image1->move(centre.x() - Image1->width() / 2, centre.y() - Image1->height() / 2);
    ScrollBox1->repaint();
    ScrollBox2->repaint();
}

void TForm1::RetouchRelease(QPoint at) {
    ink::ParameterStore& params = engine_.params;
    RunningEffect = params.CurrentStyle;
    Busy = true;
    const int z = zoom();
    const QPoint p = PicturePoint(at);
    // A frame makes the drawing larger than the source: the source's area lies within its margin.
    int ox = 0, oy = 0;
    if (Image2->width() > Image1->width() && Image2->height() > Image1->height()) {
        ox = (Image2->width() - Image1->width()) / 2 * 100 / z;
        oy = (Image2->height() - Image1->height()) / 2 * 100 / z;
    }
    if (Form13)
        ink::StampOnDrawing(Form13->brushShape(), Form13->strength(), BrushSize(), state_.drawing,
                            RetouchMask, p.x(), p.y());
    if (retouchClean_.empty()) retouchClean_ = state_.drawing;
    if (Form4) Form4->hide();
    try {
        ink::EffectContext ctx = engine_.context(*this);
        ink::RenderRetouchedArea(ctx, state_, retouchClean_, RetouchMask, ox, oy);
    } catch (...) {
        state_.drawing = retouchClean_;
        RetouchMask.clear();
        Busy = false;
        RefreshPictures();
        throw;
    }
    retouchClean_ = ink::Raster();
    const std::string name = conversion_.styleNameText ? conversion_.styleNameText() : "";
    setStyleLabel(name + "   ");
    RefreshPictures();
    Image2->repaint();
    Busy = false;
    if (params.CurrentStyle == 13) RunningEffect = 0;
    state_.StyleNote = name;
    RecordDrawingStep();
    if (Form13 && Form13->isVisible()) Form13->activateWindow();
}
