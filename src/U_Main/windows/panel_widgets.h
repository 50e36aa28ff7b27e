#pragma once
// The two picture panels of the main window: a panel (ScrollBox1/2) paints its background and the
// picture's drop shadow (what PaintBox1/2 paint), the picture control (Image1/2) on top of it
// shows a raster stretched over its rectangle.

#include <QImage>
#include <QRect>
#include <QWidget>

namespace ink {
class Raster;
}

QImage RasterToImage(const ink::Raster& raster);

class TPictureImage : public QWidget {
  public:
    explicit TPictureImage(QWidget* parent);
    void setPicture(const ink::Raster& raster);
    void setImage(const QImage& image);
    // A drawing in progress: where the picture has the raster's size and is shown at its natural
    // size, only the part on screen is taken over (the rest follows when it is next shown or the
    // drawing is set whole); otherwise as setPicture.
    void setPictureShownPart(const ink::Raster& raster);
    const QImage& picture() const { return picture_; }
    // The crop selection in picture pixels, shown brightened with a dotted outline; empty for none.
    void setSelection(const QRect& selection);
    const QRect& selection() const { return selection_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage picture_;
    QImage bright_;  // made when a selection starts
    QRect selection_;
};

class TScrollPanel : public QWidget {
  public:
    explicit TScrollPanel(QWidget* parent);
    TPictureImage* image() const { return image_; }
    void setBackground(const QImage& background);
    // The shadow is left out while a continuous zoom runs.
    void setShadowEnabled(bool on) { shadow_ = on; }
    // The splitter's dotted guide line at x; -1 for none.
    void setGuide(int x) {
        guide_ = x;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    TPictureImage* image_;
    QImage background_;
    bool shadow_ = true;
    int guide_ = -1;
};
