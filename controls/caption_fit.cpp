/*
 * Walks every descendant of a root widget and grows labels, check boxes, radio buttons and push
 * buttons that are placed without a layout and are smaller than their size hint. Wachsend decides
 * which controls qualify and towards which sides they grow, Dehne spreads the missing pixels over
 * those sides, and Frei accepts the grown rectangle only when it stays inside the parent and meets
 * no visible sibling that the old rectangle did not already overlap.
 */
#include "controls/caption_fit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

// How a caption grows: towards which side, and whether its height counts.
struct TWachsen {
    Qt::Alignment Richtung;
    bool Hoehe = false;
};

bool Wachsend(const QWidget& Control, TWachsen& Wie)
{
    if (const auto* label = qobject_cast<const QLabel*>(&Control)) {
        // Wrapping labels and labels showing a picture are skipped; labels are the only kind whose
        // height is also grown.
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            return false;
        Wie = {label->alignment(), true};
        return true;
    }
    if (qobject_cast<const QCheckBox*>(&Control) || qobject_cast<const QRadioButton*>(&Control)) {
        // Wrapping kinds fit their caption to the width they are given.
        if (Control.hasHeightForWidth())
            return false;
        Wie = {Qt::AlignLeft, false};
        return true;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&Control)) {
        if (button->text().isEmpty())
            return false;
        Wie = {Qt::AlignHCenter, false};
        return true;
    }
    return false;
}

// Spreads Mehr over the sides the alignment leaves open.
void Dehne(int& Anfang, int& Ende, int Mehr, bool AmEnde, bool AmAnfang)
{
    if (Mehr <= 0)
        return;
    // AmAnfang wins over AmEnde; with neither set the pixels are split, the odd one going to the
    // end. Example: Mehr 7 moves Anfang 3 back and Ende 4 forward.
    if (AmAnfang) {
        Anfang -= Mehr;
    } else if (AmEnde) {
        Ende += Mehr;
    } else {
        Anfang -= Mehr / 2;
        Ende += Mehr - Mehr / 2;
    }
}

bool Frei(const QWidget& Control, const QRect& Neu)
{
    const QWidget* parent = Control.parentWidget();
    if (!parent->rect().contains(Neu))
        return false;
    const QRect alt = Control.geometry();
    for (const QObject* o : parent->children()) {
        const auto* nachbar = qobject_cast<const QWidget*>(o);
        if (!nachbar || nachbar == &Control || nachbar->isWindow() || nachbar->isHidden())
            continue;
        // A control the caption already lay on is the design's own choice.
        if (nachbar->geometry().intersects(Neu) && !nachbar->geometry().intersects(alt))
            return false;
    }
    return true;
}

void Fit(QWidget& Control)
{
    TWachsen wie;
    QWidget* parent = Control.parentWidget();
    // Controls managed by a layout are sized by it and are left alone, as are windows and
    // parentless widgets.
    if (!parent || Control.isWindow() || parent->layout() || !Wachsend(Control, wie))
        return;
    const QSize hint = Control.sizeHint();
    const QRect alt = Control.geometry();
    if (alt.width() >= hint.width() && (!wie.Hoehe || alt.height() >= hint.height()))
        return;
    int links = alt.left();
    // Right and bottom are kept as exclusive edges here, so the rectangle is rebuilt below with
    // right - 1 and bottom - 1.
    int rechts = alt.left() + alt.width();
    int oben = alt.top();
    int unten = alt.top() + alt.height();
    // Left-aligned captions grow to the right, right-aligned ones to the left, centred ones both
    // ways; vertically, top-aligned ones grow downward, bottom-aligned upward, and centred ones
    // both ways.
    Dehne(links, rechts, hint.width() - alt.width(), !(wie.Richtung & (Qt::AlignRight | Qt::AlignHCenter)),
          bool(wie.Richtung & Qt::AlignRight));
    if (wie.Hoehe)
        Dehne(oben, unten, hint.height() - alt.height(), bool(wie.Richtung & Qt::AlignTop),
              bool(wie.Richtung & Qt::AlignBottom));
    const QRect neu(QPoint(links, oben), QPoint(rechts - 1, unten - 1));
    if (Frei(Control, neu))
        Control.setGeometry(neu);
}

}  // namespace

void FitCaptions(QWidget& Root)
{
    // findChildren searches recursively, so controls on nested panels are fitted too.
    for (QWidget* control : Root.findChildren<QWidget*>())
        Fit(*control);
}
