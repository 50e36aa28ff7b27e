// The main window's view: picture sizes and positions, zoom, panning, crop, full screen, swap.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolTip>

#include "U_Main/windows/fullscreen_window.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_graphics/crop.h"
#include "U_graphics/filters.h"
#include "U_graphics/resample.h"
#include "U_languages/texts.h"
#include "U_text/text_window.h"

namespace {

// Looks up text n through ink::text and converts it from std::string.
QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

}  // namespace

// Image1 maps to the source; any other control, null included, maps to the drawing.
ink::Raster& TForm1::pictureOf(TPictureImage* image) {
    return image == Image1 ? state_.source : state_.drawing;
}

int TForm1::zoom() const {
    return TrackBar3->value();
}

// Signals are blocked while the value is set, so TrackBar3's own change handling does not run
// twice. The value passes through ClampZoom first. During a conversion only the sizes and the zoom
// label are updated. Otherwise TrackBar3Change rescales the pictures around their centres.
void TForm1::setZoom(int percent) {
    const QSignalBlocker block(TrackBar3);
    TrackBar3->setValue(ink::ClampZoom(percent));
    if (Busy) {
        SizePictures();
        writezoomvalue();
    } else {
        TrackBar3Change();
    }
}

void TForm1::RefreshPictures() {
    Image1->setPicture(state_.source);
    Image2->setPicture(state_.drawing);
}

void TForm1::SizePictures() {
    // Natural size while a conversion runs, the zoom of the recorded sizes otherwise.
    const int z = zoom();
    // During a conversion each control takes its raster's actual size, whatever the zoom.
    // Otherwise it takes the zoom of the recorded sizes. Either way it is at least 1 x 1, so a
    // zero size never reaches resize.
    auto size = [&](TPictureImage* image, int w, int h) {
        const ink::Raster& r = pictureOf(image);
        const QSize s =
            Busy ? QSize(r.width(), r.height()) : QSize(ink::Zoomed(w, z), ink::Zoomed(h, z));
        image->resize(s.expandedTo(QSize(1, 1)));
    };
    size(Image1, state_.SourceWidth, state_.SourceHeight);
    size(Image2, state_.DrawingWidth, state_.DrawingHeight);
}

void TForm1::repaintPanels() {
    // The pictures are reloaded and resized before BoundImages, because a new size can push a
    // picture past the positions it is allowed to take.
    RefreshPictures();
    SizePictures();
    BoundImages();
    for (TScrollPanel* box : {ScrollBox1, ScrollBox2}) box->repaint();
}

void TForm1::CenterImages() {
    SizePictures();
    for (TScrollPanel* box : {ScrollBox1, ScrollBox2}) {
        TPictureImage* image = box->image();
        // Each picture is placed by CentredPosition on both axes, from its panel's size and its
        // own size.
        image->move(ink::CentredPosition(box->width(), image->width()),
                    ink::CentredPosition(box->height(), image->height()));
        box->update();
    }
}

void TForm1::BoundImages() {
    for (TScrollPanel* box : {ScrollBox1, ScrollBox2}) {
        TPictureImage* image = box->image();
        // Keeps each picture where it is, except that BoundedPosition pulls it back within the
        // limits allowed for its panel's size.
        image->move(ink::BoundedPosition(image->x(), box->width(), image->width()),
                    ink::BoundedPosition(image->y(), box->height(), image->height()));
    }
}

// Rescales both pictures while keeping their centres fixed. Each picture moves back by half its
// growth: a picture 400 wide at x = 100 that becomes 800 wide moves to x = 100 - 200 = -100, so
// its centre stays at 300. During a conversion only the zoom label and the brush cursor are
// updated.
void TForm1::TrackBar3Change() {
    SkinEdit1->hide();
    Label2->show();
    if (!Busy) {
        const int z = zoom();
        auto rescale = [&](TPictureImage* image, int w, int h) {
            const QSize s = QSize(ink::Zoomed(w, z), ink::Zoomed(h, z)).expandedTo(QSize(1, 1));
            const QRect old = image->geometry();
            image->setGeometry(old.x() - (s.width() - old.width()) / 2,
                               old.y() - (s.height() - old.height()) / 2, s.width(), s.height());
        };
        rescale(Image1, state_.SourceWidth, state_.SourceHeight);
        rescale(Image2, state_.DrawingWidth, state_.DrawingHeight);
        BoundImages();
        ScrollBox1->repaint();
        ScrollBox2->repaint();
    }
    writezoomvalue();
    RebuildBrushCursor();
}

void TForm1::WheelTurned(int delta) {
    // The wheel does not zoom in retouch brush mode. Otherwise the new value comes from WheelZoom,
    // given the current zoom and the wheel delta.
    if (RetouchBrushMode) return;
    TrackBar3->setValue(ink::WheelZoom(zoom(), delta));
}

void TForm1::HideZoomBox() {
    // Does nothing unless the zoom edit box is showing; otherwise it swaps the label back in and
    // rewrites the value.
    if (!SkinEdit1->isVisible()) return;
    SkinEdit1->hide();
    Label2->show();
    writezoomvalue();
}

void TForm1::IconPressed(int n, Qt::MouseButton button) {
    // Icon 7 starts a crop. Icons 15 and 17 zoom out and in: a right click makes one step, a left
    // press repeats until release. Icon 16 stops any inertia, then a right click fits the picture
    // and a left click shows 100 %. Icons 1 to 14 trigger their command if it exists and is
    // enabled. Any other number, and every press during a conversion, is ignored.
    if (Busy) return;
    switch (n) {
        case 7:
            CropStart();
            return;
        case 15:
        case 17:
            if (button == Qt::RightButton)
                TrackBar3->setValue(n == 15 ? ink::StepZoomOut(zoom()) : ink::StepZoomIn(zoom()));
            else if (button == Qt::LeftButton)
                StartZoomRepeat(n == 15 ? ink::ZoomDirection::Out : ink::ZoomDirection::In);
            return;
        case 16:
            InertiaTimer->stop();
            if (button == Qt::RightButton)
                FitZoom();
            else
                ActualSize();
            return;
        default:
            if (n >= 1 && n <= 14 && IconCommand(n) && IconCommand(n)->isEnabled())
                IconCommand(n)->trigger();
    }
}

void TForm1::IconReleased(int n, Qt::MouseButton button) {
    // Only a left release stops the repeat, matching the left press that started it.
    if ((n == 15 || n == 17) && button == Qt::LeftButton) StopZoomRepeat();
}

void TForm1::StepZoom(ink::ZoomDirection direction) {
    if (Busy) return;
    TrackBar3->setValue(ink::NextZoom(zoom(), direction));
}

void TForm1::StartZoomRepeat(ink::ZoomDirection direction) {
    // The first step is taken at once, and the timer's first tick comes after the longer initial
    // delay. Shadows are left out while the zoom repeats.
    ZoomDirection = direction;
    StepZoom(direction);
    ScrollBox1->setShadowEnabled(false);
    ScrollBox2->setShadowEnabled(false);
    ZoomTimer->start(ink::kZoomRepeatDelayMs);
}

void TForm1::ZoomRepeatTick() {
    // From the first tick on, the timer switches to the shorter repeat interval.
    ZoomTimer->setInterval(ink::kZoomRepeatIntervalMs);
    StepZoom(ZoomDirection);
}

void TForm1::StopZoomRepeat() {
    ZoomTimer->stop();
    ZoomDirection = ink::ZoomDirection::None;
    ScrollBox1->setShadowEnabled(true);
    ScrollBox2->setShadowEnabled(true);
    ScrollBox1->update();
    ScrollBox2->update();
}

void TForm1::ActualSize() {
    TrackBar3->setValue(100);
    CenterImages();
}

void TForm1::FitZoom() {
    // Fits the picture in the wider panel. When both panels are equally wide, ScrollBox2 and the
    // drawing are used. The recorded size of that panel's picture is fitted to the panel.
    const bool left = ScrollBox2->width() < ScrollBox1->width();
    TScrollPanel* box = left ? ScrollBox1 : ScrollBox2;
    const int w = left ? state_.SourceWidth : state_.DrawingWidth;
    const int h = left ? state_.SourceHeight : state_.DrawingHeight;
    TrackBar3->setValue(ink::FitZoom(box->width(), box->height(), w, h));
    CenterImages();
}

// Both pictures always move by the same offset, then are bounded to their panels.
void TForm1::MovePictures(int dx, int dy) {
    Image1->move(Image1->pos() + QPoint(dx, dy));
    Image2->move(Image2->pos() + QPoint(dx, dy));
    BoundImages();
    ScrollBox1->update();
    ScrollBox2->update();
}

bool TForm1::OverText(QPoint at) {
    // False when Form9 does not exist; the point is first converted to picture pixels.
    return Form9 && Form9->TextBoxContains(PicturePoint(at));
}

void TForm1::TextDragPress() {
    // TextDragging also makes InertiaTick skip, so a running inertia does not move the pictures
    // under the drag.
    TextDragging = true;
    Form9->UserDefined();
}

void TForm1::TextDragMove(QPoint at) {
    ScrollNearPanelEdge(Image2, at);
    Form9->CentreTextOn(PicturePoint(at));
}

// The four-way cursor tells that a press grabs the text rather than the picture.
void TForm1::ShowHoverCursor(QPoint at) {
    const Qt::CursorShape shape = OverText(at) ? Qt::SizeAllCursor : Qt::OpenHandCursor;
    // The cursor is set only when its shape changes.
    if (Image2->cursor().shape() != shape) Image2->setCursor(shape);
}

void TForm1::PanPress(TPictureImage*, QPoint globalPos) {
    Panning = true;
    // The velocity is reset so that a press without movement carries nothing over from an earlier
    // drag.
    PanVelocityX = PanVelocityY = 0;
    lastPos_ = globalPos;
}

void TForm1::PanMove(QPoint globalPos) {
    const QPoint d = globalPos - lastPos_;
    lastPos_ = globalPos;
    // The velocity is twice the last step only: a last move of (3, -2) gives (6, -4), whatever
    // came before it.
    PanVelocityX = 2 * d.x();
    PanVelocityY = 2 * d.y();
    MovePictures(d.x(), d.y());
}

void TForm1::PanRelease(TPictureImage* image) {
    Panning = false;
    const int threshold =
        image == Image1 ? ink::kInertiaThresholdSource : ink::kInertiaThresholdDrawing;
    // Each panel has its own threshold for starting inertia.
    if (ink::InertiaStarts(PanVelocityX, PanVelocityY, threshold)) InertiaTimer->start();
}

bool TForm1::inertiaRunning() const {
    return InertiaTimer->isActive();
}

void TForm1::InertiaTick() {
    // No movement while the user is panning or dragging text. The stop check comes before the
    // move, so the last step is still made. Both velocities decay after each tick.
    if (Panning || TextDragging) return;
    if (ink::InertiaLastTick(PanVelocityX, PanVelocityY)) InertiaTimer->stop();
    MovePictures(PanVelocityX, PanVelocityY);
    ScrollBox1->repaint();
    ScrollBox2->repaint();
    processMessages();
    PanVelocityX = ink::InertiaDecay(PanVelocityX);
    PanVelocityY = ink::InertiaDecay(PanVelocityY);
}

void TForm1::CropStart() {
    // Busy stays set until CropRelease, so every command that checks Busy is refused during the
    // crop.
    CloseBrushWindow();
    for (TPictureImage* image : {Image1, Image2}) image->setCursor(Qt::CrossCursor);
    CropMode = true;
    Busy = true;
}

void TForm1::CropPress(TPictureImage* image, QPoint at) {
    // The start is kept in picture pixels, and a 1 x 1 selection appears at once.
    const QPoint p = PicturePoint(at);
    SelStartX = p.x();
    SelStartY = p.y();
    Selecting = true;
    image->setSelection(QRect(SelStartX, SelStartY, 1, 1));
}

void TForm1::ScrollNearPanelEdge(TPictureImage* image, QPoint at) {
    auto* box = static_cast<QWidget*>(image->parent());
    const QPoint inBox = image->mapTo(box, at);
    // Within 10 pixels of a panel edge, both pictures move 4 pixels so more of the picture comes
    // into view, but only if the picture extends past that edge. For example, a pointer at panel x
    // = 5 with the picture at x = -30 gives dx = 4.
    int dx = 0, dy = 0;
    if (inBox.x() < 10 && image->x() < 0) dx = 4;
    if (inBox.x() > box->width() - 10 && image->geometry().right() >= box->width()) dx = -4;
    if (inBox.y() < 10 && image->y() < 0) dy = 4;
    if (inBox.y() > box->height() - 10 && image->geometry().bottom() >= box->height()) dy = -4;
    if (dx || dy) MovePictures(dx, dy);
}

QPoint TForm1::PicturePoint(QPoint at) const {
    const int z = zoom();
    // Converts a point in the control to picture pixels by integer division; at zoom 200, (151,
    // 40) becomes (75, 20).
    return {at.x() * 100 / z, at.y() * 100 / z};
}

void TForm1::CropMove(TPictureImage* image, QPoint at) {
    ScrollNearPanelEdge(image, at);
    const ink::Raster& r = pictureOf(image);
    const QPoint p = PicturePoint(at);
    // Both corners are clamped inside the picture, so the selection stays inside even when the
    // pointer leaves it. min and max order the corners, so dragging up or to the left works too.
    const int x = std::clamp(p.x(), 0, r.width() - 1);
    const int y = std::clamp(p.y(), 0, r.height() - 1);
    const int sx = std::clamp(SelStartX, 0, r.width() - 1),
              sy = std::clamp(SelStartY, 0, r.height() - 1);
    image->setSelection(
        QRect(QPoint(std::min(sx, x), std::min(sy, y)), QPoint(std::max(sx, x), std::max(sy, y))));
}

void TForm1::CropRelease(TPictureImage* image, QPoint at) {
    ink::Raster& picture = pictureOf(image);
    const QPoint p = PicturePoint(at);
    // CropSelection, not CropMove's clamping, decides the final rectangle. Busy is cleared on
    // every path, whether the crop is made or declined.
    const ink::CropRect r =
        ink::CropSelection(SelStartX, SelStartY, p.x(), p.y(), picture.width(), picture.height());
    CropMode = false;
    Selecting = false;
    Image1->setCursor(Qt::OpenHandCursor);
    Image2->setCursor(RetouchBrushMode ? Qt::CrossCursor : Qt::OpenHandCursor);
    // A selection that would leave no pixel in a direction is not offered.
    const bool crop = !r.empty() && askQuestion(Text(167), "?");
    image->setSelection({});
    if (crop) {
        ink::CropBitmap(picture, r.left, r.top, r.right, r.bottom);
        // The recorded sizes of both pictures are refreshed, since either one may be cropped.
        state_.SourceWidth = state_.source.width();
        state_.SourceHeight = state_.source.height();
        state_.DrawingWidth = state_.drawing.width();
        state_.DrawingHeight = state_.drawing.height();
        Busy = false;
        RefreshPictures();
        CenterImages();
        if (image == Image1) {
            SetStatusLine(QString::fromStdString(state_.ImageName));
            history_.SaveToHistory(ink::HistoryKind::Source, state_.source, state_.ImageName);
        } else {
            RecordDrawingStep();
        }
        ResetPreview();  // the old origin may lie outside the smaller picture
    }
    Busy = false;
}

void TForm1::FullScreenPreview(TPictureImage* image) {
    // Refused during a conversion, or for the drawing in retouch brush mode. The picture is
    // resized to the placement FullScreenPlacement gives for the primary screen, at least 1 x 1,
    // and sharpened. It is then shown modally in Form7, or in a temporary TForm7 that is freed
    // when this returns. DoubleClickGuard stays set for 300 ms after the window closes, and the
    // pan and text-drag flags are cleared once more at that point.
    if (Busy || (image == Image2 && RetouchBrushMode)) return;
    if (image == Image2) {
        ShowDrawingHint = false;
        Image2->setToolTip({});
    }
    Panning = TextDragging = false;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const ink::Raster& picture = pictureOf(image);
    const ink::Box b = ink::FullScreenPlacement(picture.width(), picture.height(), screen.width(),
                                                screen.height());
    ink::Raster preview(std::max(b.width, 1), std::max(b.height, 1));
    ink::ResizeBitmap(pictureOf(image), preview);
    ink::SharpenImage(preview);
    std::unique_ptr<TForm7> own;
    TForm7* form = Form7;
    if (!form) form = (own = std::make_unique<TForm7>(this)).get();
    form->setGeometry(screen);
    form->setPicture(RasterToImage(preview), QRect(b.left, b.top, b.width, b.height));
    DoubleClickGuard = true;
    form->exec();
    Panning = false;
    QTimer::singleShot(300, this, [this] {
        DoubleClickGuard = false;
        Panning = false;
        TextDragging = false;
    });
}

void TForm1::Swap1Click() {
    // Exchanges the source and the drawing and refreshes both recorded sizes. The style note and
    // Label4 are cleared, the zoom is reset to 100 %, both pictures are recorded, and the preview
    // is reset.
    if (Busy) return;
    std::swap(state_.source, state_.drawing);
    state_.SourceWidth = state_.source.width();
    state_.SourceHeight = state_.source.height();
    state_.DrawingWidth = state_.drawing.width();
    state_.DrawingHeight = state_.drawing.height();
    SetStatusLine(QString::fromStdString(state_.ImageName));
    state_.SourceJustLoaded = true;
    Label4->clear();
    state_.StyleNote.clear();
    RefreshPictures();
    setZoom(100);
    CenterImages();
    RecordPictures();
    ResetPreview();
}

void TForm1::PopupMenu(TPictureImage* image, QPoint globalPos) {
    // No menu appears while popups are disabled; Image1 gets PopupMenu1, and any other control
    // gets PopupMenu2.
    if (!popupsEnabled_) return;
    (image == Image1 ? PopupMenu1 : PopupMenu2)->popup(globalPos);
}

void TForm1::MoveHighlight(int x) {
    // Icons 1 to 17 are tested, each with its rectangle widened by 3 pixels on both sides. The
    // tooltip is shown again only when the pointed icon changes or no hint was shown yet, so
    // moving within one icon does not redraw it. A hint 120 pixels wide appears 60 pixels left of
    // the pointer and 22 pixels below it. Outside every enabled icon, the highlight and tooltip
    // are hidden and the icon property is reset to 0.
    for (int n = 1; n <= 17; ++n) {
        const QRect r = icon[n]->geometry();
        // An unavailable command neither lights up nor explains itself, as its menu item.
        if (x >= r.left() - 3 && x <= r.right() + 3 && icon[n]->isEnabled()) {
            highlight->move(r.left() - 8, 1);
            highlight->show();
            highlight->lower();
            const QString hint = icon[n]->toolTip();
            if (!highlight->property("hint").isValid() ||
                highlight->property("icon").toInt() != n) {
                highlight->setProperty("icon", n);
                // Hints are centred on the pointer.
                const int half = QFontMetrics(QToolTip::font()).horizontalAdvance(hint) / 2;
                QToolTip::showText(QCursor::pos() + QPoint(-half, 22), hint, Panel1);
            }
            highlight->setProperty("hint", hint);
            return;
        }
    }
    highlight->hide();
    highlight->setProperty("icon", 0);
    QToolTip::hideText();
}
