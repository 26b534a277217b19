/*
 * Finds captions in a window that cannot be read whole: labels, buttons, group-box titles and tab
 * texts that are smaller than Qt's size hint, or whose text area is cut off by a container or
 * covered by a later sibling. CutCaptions walks every visible widget of the window, dispatches by
 * class and collects one English message per caption found. Each checker works out the rectangle
 * its text needs in the control's coordinates and hands it to PruefeRaum, which maps it to window
 * coordinates and tests clipping first, then covering. An empty result means every caption fits.
 */
#include "app/tests/caption_check.h"

#include "controls/my_tab_ctrls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>

namespace caption_check {

namespace {

// Qt's own size of a tab, before the row elides it.
struct TTabPeek : QTabBar {
    using QTabBar::tabSizeHint;
};

// Names a control in a message as its quoted text and class, for example "OK" (QPushButton).
QString Beschreibung(const QWidget& Control, const QString& Text)
{
    return QStringLiteral("\"%1\" (%2)").arg(Text, QString::fromLatin1(Control.metaObject()->className()));
}

// Only the top-left corner is mapped, and the size is kept as it is.
QRect InWindow(const QWidget& Control, const QRect& Rect)
{
    return QRect(Control.mapTo(Control.window(), Rect.topLeft()), Rect.size());
}

// Controls that paint over what lies beneath them.
bool Deckt(const QWidget& Control)
{
    // A label counts only with a text or a picture, since an empty one paints nothing. Any widget
    // outside the listed classes counts only when it fills its background.
    if (const auto* label = qobject_cast<const QLabel*>(&Control))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(&Control) || qobject_cast<const QComboBox*>(&Control) ||
           qobject_cast<const QAbstractSpinBox*>(&Control) || qobject_cast<const QLineEdit*>(&Control) ||
           qobject_cast<const QAbstractScrollArea*>(&Control) || Control.autoFillBackground();
}

// A visible control that covers Need (window coordinates): one stacked
// above the caption or above one of its containers, or inside such one.
const QWidget* Verdeckt(const QWidget& Caption, const QRect& Need)
{
    // Climbs from the caption up to the window. At each level only the siblings after w in the
    // parent's children are checked, since Qt paints later children above earlier ones.
    for (const QWidget* w = &Caption; w && !w->isWindow(); w = w->parentWidget()) {
        // w is not a window here, so it always has a parent widget.
        const QObjectList& geschwister = w->parentWidget()->children();
        // danach turns true at w itself, so the siblings before w are skipped.
        bool danach = false;
        for (const QObject* o : geschwister) {
            if (o == w) {
                danach = true;
                continue;
            }
            const auto* oben = qobject_cast<const QWidget*>(o);
            if (!danach || !oben || oben->isWindow() || !oben->isVisible())
                continue;
            // The sibling and all its descendants are tested, since a child drawn inside it covers
            // the caption as well.
            QList<const QWidget*> kandidaten{oben};
            for (const QWidget* kind : oben->findChildren<QWidget*>())
                kandidaten.append(kind);
            // The first visible, painting candidate that meets Need is returned; hidden
            // descendants of a visible sibling are skipped.
            for (const QWidget* k : kandidaten)
                if (k->isVisible() && Deckt(*k) && InWindow(*k, k->rect()).intersects(Need))
                    return k;
        }
    }
    return nullptr;
}

// The container that cuts Need (window coordinates), or null.
const QWidget* Beschnitten(const QWidget& Caption, const QRect& Need)
{
    // Walks the containers outward, the window included, and returns the first one whose rectangle
    // does not hold Need. For example, a label needing the window rectangle (10,10,80,20) inside a
    // frame at (0,0,60,40) is cut by that frame.
    for (const QWidget* w = Caption.parentWidget(); w; w = w->parentWidget()) {
        if (!InWindow(*w, w->rect()).contains(Need))
            return w;
        // Stops at the window, so the parents of a child window are not tested.
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void PruefeRaum(const QWidget& Control, const QString& Text, const QRect& Need, QStringList& Fehler)
{
    // Clipping is checked before covering, so a caption gets at most one message here.
    const QRect need = InWindow(Control, Need);
    if (const QWidget* rand = Beschnitten(Control, need))
        Fehler << Beschreibung(Control, Text) + QStringLiteral(" is cut by ") +
                      QString::fromLatin1(rand->metaObject()->className()) + u' ' + rand->objectName();
    else if (const QWidget* darueber = Verdeckt(Control, need))
        Fehler << Beschreibung(Control, Text) + QStringLiteral(" is covered by ") +
                      QString::fromLatin1(darueber->metaObject()->className()) + u' ' + darueber->objectName();
}

void PruefeLabel(const QLabel& Label, QStringList& Fehler)
{
    QString text = Label.text();
    if (text.isEmpty())
        return;
    // Rich text is turned into plain text, so the message shows the words the user reads.
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    const QSize hint = Label.sizeHint();
    QSize need = hint;
    // A word-wrapped label may be narrower than its hint; only the height its text needs at the
    // label's actual width counts.
    if (Label.wordWrap()) {
        need = QSize(Label.width(), Label.heightForWidth(Label.width()));
        // There is no return after this message, so the text area is still checked against
        // containers and siblings.
        if (Label.height() < need.height())
            Fehler << Beschreibung(Label, text) + QStringLiteral(" needs %1 pixels of height, has %2")
                                                      .arg(need.height())
                                                      .arg(Label.height());
    } else if (Label.width() < hint.width() || Label.height() < hint.height()) {
        // Without word wrap, a label smaller than its hint in either direction is reported and not
        // checked further.
        Fehler << Beschreibung(Label, text) + QStringLiteral(" needs %1 x %2, has %3 x %4")
                                                  .arg(hint.width())
                                                  .arg(hint.height())
                                                  .arg(Label.width())
                                                  .arg(Label.height());
        return;
    }
    // Where the text lies in the label.
    QRect rect(QPoint(0, 0), need.boundedTo(Label.size()));
    // The needed rectangle, bounded to the label, is moved by the alignment. For example, a
    // 120-pixel text in a 200-pixel label spans x 80 to 199 when aligned right and x 40 to 159
    // when centred.
    const Qt::Alignment align = Label.alignment();
    if (align & Qt::AlignRight)
        rect.moveRight(Label.width() - 1);
    else if (align & Qt::AlignHCenter)
        rect.moveLeft((Label.width() - rect.width()) / 2);
    if (align & Qt::AlignBottom)
        rect.moveBottom(Label.height() - 1);
    else if (align & Qt::AlignVCenter)
        rect.moveTop((Label.height() - rect.height()) / 2);
    PruefeRaum(Label, text, rect, Fehler);
}

void PruefeKnopf(const QAbstractButton& Button, QStringList& Fehler)
{
    const QString text = Button.text();
    if (text.isEmpty())
        return;
    const QSize hint = Button.sizeHint();
    // A button narrower than its hint is reported and not checked further.
    if (Button.width() < hint.width()) {
        Fehler << Beschreibung(Button, text) +
                      QStringLiteral(" needs %1 pixels of width, has %2").arg(hint.width()).arg(Button.width());
        return;
    }
    // A check box or radio button draws from its left edge, a push
    // button centres its text.
    const bool links = !qobject_cast<const QPushButton*>(&Button);
    // A check box or radio button needs only its hint's width from the left edge, while the whole
    // width of a push button counts.
    const int breite = links ? hint.width() : Button.width();
    // The height is capped at the button's own, so a button shorter than its hint is tested only
    // within itself.
    PruefeRaum(Button, text, QRect(0, 0, breite, std::min(hint.height(), Button.height())), Fehler);
}

void PruefeGruppe(const QGroupBox& Box, QStringList& Fehler)
{
    // A title of spaces only keeps room for a control laid over the frame.
    if (Box.title().trimmed().isEmpty())
        return;
    // The option is filled from the box's state by hand, since the style needs it to place the
    // label.
    QStyleOptionGroupBox option;
    option.initFrom(&Box);
    option.text = Box.title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // A checkable box asks for its check box as well, so the style can leave room for it beside
    // the title.
    if (Box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = Box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &Box);
    // Spaces after the text draw nothing, and the style's label may end
    // inside them (many of the program's titles end in one).
    QString sichtbar = QString(Box.title()).remove(u'&');
    // Mnemonic markers are removed before measuring, since they are not drawn as text.
    while (sichtbar.endsWith(u' '))
        sichtbar.chop(1);
    const int textBreite = Box.fontMetrics().horizontalAdvance(sichtbar);
    // Reported when the label is narrower than the text or sticks out of the box. The width in the
    // message runs from the box's left edge to the end of the text: for example, a label at x 8
    // with a 120-pixel text needs 128.
    if (label.width() < textBreite || !Box.rect().contains(label)) {
        Fehler << Beschreibung(Box, Box.title()) +
                      QStringLiteral(" needs %1 pixels of width, the box is %2 wide")
                          .arg(label.left() + textBreite)
                          .arg(Box.width());
        return;
    }
    // The whole width of the box, down to the label's bottom, is tested, so any sibling lying over
    // the title row counts.
    PruefeRaum(Box, Box.title(), QRect(0, 0, Box.width(), label.bottom() + 1), Fehler);
}

void PruefeReiter(const QTabBar& Bar, QStringList& Fehler)
{
    // The member pointer names QTabBar's protected tabSizeHint through TTabPeek, so it can be
    // called on Bar without casting Bar.
    const auto hintOf = &TTabPeek::tabSizeHint;
    for (int i = 0; i < Bar.count(); ++i) {
        if (!Bar.isTabVisible(i) || Bar.tabText(i).isEmpty())
            continue;
        const QSize hint = (Bar.*hintOf)(i);
        const QRect tab = Bar.tabRect(i);
        // Rows along the top or bottom compare widths, and rows along the sides compare heights.
        const bool quer = Bar.shape() == QTabBar::RoundedNorth || Bar.shape() == QTabBar::RoundedSouth ||
                          Bar.shape() == QTabBar::TriangularNorth || Bar.shape() == QTabBar::TriangularSouth;
        if (quer ? tab.width() < hint.width() : tab.height() < hint.height()) {
            Fehler << Beschreibung(Bar, Bar.tabText(i)) +
                          QStringLiteral(" tab needs %1 pixels, has %2")
                              .arg(quer ? hint.width() : hint.height())
                              .arg(quer ? tab.width() : tab.height());
            continue;
        }
        // The program's rows draw the picture and the text themselves.
        if (const auto* lum = qobject_cast<const TLumTabBar*>(&Bar); lum && quer) {
            QRect bild;
            QRect text;
            // TabContentRects gives the text part of the tab, and the whole unelided text must fit
            // into it.
            lum->TabContentRects(i, tab, bild, text);
            const int breite = Bar.fontMetrics().horizontalAdvance(Bar.tabText(i));
            if (text.width() < breite)
                Fehler << Beschreibung(Bar, Bar.tabText(i)) +
                              QStringLiteral(" tab text needs %1 pixels, has %2").arg(breite).arg(text.width());
        }
    }
}

}  // namespace

QStringList CutCaptions(const QWidget& Window)
{
    QStringList fehler;
    // findChildren reaches every descendant, but widgets that belong to another window are skipped
    // by the test below.
    for (const QWidget* w : Window.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != &Window)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            PruefeLabel(*label, fehler);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            PruefeKnopf(*button, fehler);
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            PruefeGruppe(*box, fehler);
        else if (const auto* bar = qobject_cast<const QTabBar*>(w))
            PruefeReiter(*bar, fehler);
    }
    // Empty when every visible caption of the window fits.
    return fehler;
}

}  // namespace caption_check
