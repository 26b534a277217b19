/*
 * Shows plain word-wrapped text in a white scroll area with no horizontal bar. A label inside a
 * content widget is sized by AdaptLabel to the viewport's width and to the height its text needs.
 * The content widget takes that height, so the vertical bar appears only when the text is taller
 * than the box. Each viewport resize measures again.
 */
#include "controls/text_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <climits>

namespace {

constexpr int Inset = 2;

}  // namespace

TTextBox::TTextBox(QWidget* AOwner) : QScrollArea(AOwner)
{
    FContent = new QWidget;
    FText = new QLabel(FContent);
    FText->setTextFormat(Qt::PlainText);
    FText->setWordWrap(true);
    FText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(FContent);
    // The scroll area does not resize the content; AdaptLabel sets its size.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    setPalette(palette);
    viewport()->setAutoFillBackground(true);
    FContent->setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    resize(185, 41);
}

QString TTextBox::Text() const
{
    return FText->text();
}

void TTextBox::SetText(const QString& Value)
{
    if (Value == FText->text())
        return;
    FText->setText(Value);
    AdaptLabel();
}

void TTextBox::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    const Qt::Alignment horizontal = Value == taRightJustify ? Qt::AlignRight
                                     : Value == taCenter     ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    FText->setAlignment(horizontal | Qt::AlignTop);
}

void TTextBox::SetBorderStyle(TBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    setFrameShape(Value == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
}

void TTextBox::AdaptLabel()
{
    // Never negative when the viewport is narrower than both insets.
    const int width = std::max(0, viewport()->width() - 2 * Inset);
    // A height of INT_MAX / 2 leaves the measuring rectangle unbounded below without top plus
    // height overflowing.
    const QRect measured = QFontMetrics(FText->font()).boundingRect(
        QRect(Inset, Inset, width, INT_MAX / 2), Qt::TextWordWrap | Qt::TextExpandTabs, FText->text());
    // Measured from the inset, bottom + 1 is the text's height plus the 2-pixel inset: text 30
    // pixels tall gives a label 32 high at y = 2 and content 34 high.
    FText->setGeometry(Inset, Inset, width, measured.bottom() + 1);
    FContent->resize(viewport()->width(), FText->geometry().bottom() + 1);
}

bool TTextBox::viewportEvent(QEvent* event)
{
    const bool result = QScrollArea::viewportEvent(event);
    // Resizing the content can show or hide the vertical bar and so resize the viewport again;
    // FResizing keeps that nested resize from measuring inside the running one.
    if (event->type() == QEvent::Resize && !FResizing) {
        FResizing = true;
        AdaptLabel();
        FResizing = false;
    }
    return result;
}
