#include "caption_fit_widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>
#include <QVariant>
#include <algorithm>

namespace ink {
namespace {

constexpr double kSmallestPoints = 7.0;
constexpr char kDesignPoints[] = "inkDesignPoints";

// Only the size and weight are the button's own: the family follows the language's fonts.
QFont Sized(const QAbstractButton* button, double points) {
    QFont font;
    font.setPointSizeF(points);
    if (button->font().bold()) font.setBold(true);
    return font;
}

int Widest(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Room for the caption: the control less its frame, its indicator or its icon.
int Room(const QAbstractButton* button) {
    const bool indicator =
        qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return button->width() - (indicator ? 20 : 10) - icon;
}

// The two-line form of a caption, broken at the blank that leaves the shorter longest line.
QString BrokenInTwo(const QString& text, const QFontMetrics& metrics) {
    QString best = text;
    int bestWidth = Widest(metrics, text);
    const int start = static_cast<int>(text.size() - QString(text).trimmed().size());
    for (int i = start + 1; i < text.size() - 1; ++i) {
        if (text[i] != ' ') continue;
        QString candidate = text;
        candidate[i] = '\n';
        const int width = Widest(metrics, candidate);
        if (width < bestWidth) {
            best = candidate;
            bestWidth = width;
        }
    }
    return best;
}

void Fit(QAbstractButton* button) {
    QFont font = Sized(button, button->property(kDesignPoints).toDouble());
    button->setFont(font);
    const QString text = QString(button->text()).replace('\n', ' ');
    const bool twoLines = button->height() >= 2 * button->fontMetrics().lineSpacing() + 6;
    for (;;) {
        const QWidget* parent = button->parentWidget();
        const QFontMetrics metrics(parent ? font.resolve(parent->font()) : font);
        const QString shown =
            Widest(metrics, text) > Room(button) && twoLines ? BrokenInTwo(text, metrics) : text;
        if (Widest(metrics, shown) <= Room(button) || font.pointSizeF() <= kSmallestPoints) {
            button->setFont(font);
            button->setText(shown);
            return;
        }
        font = Sized(button, std::max(kSmallestPoints, font.pointSizeF() - 0.5));
    }
}

// A window captioned while hidden may get its buttons' sizes and the language's fonts only when
// it is shown: the caption is fitted again to the size and font the button ends up with.
class RefitOnResize : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool changed = event->type() == QEvent::Resize || event->type() == QEvent::FontChange;
        if (changed && !fitting_) {
            fitting_ = true;
            Fit(static_cast<QAbstractButton*>(watched));
            fitting_ = false;
        }
        return false;
    }

  private:
    bool fitting_ = false;
};

}  // namespace

void FitCaption(QAbstractButton* button) {
    if (!button->property(kDesignPoints).isValid()) {
        button->setProperty(kDesignPoints, button->font().pointSizeF());
        static auto* refit = new RefitOnResize(QCoreApplication::instance());
        button->installEventFilter(refit);
    }
    Fit(button);
}

}  // namespace ink
