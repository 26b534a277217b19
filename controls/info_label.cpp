/*
 * A label draws single-line or wrapped text on a background of its own colour, inside a horizontal
 * indent on both sides. Setters that change the text size call AdjustBounds, which resizes only
 * under AutoSize. Otherwise DisplayText shortens a caption that is too wide at paint time, keeping
 * a path's file name visible. paintEvent places the text by Layout and draws etched text when the
 * label is disabled.
 */
#include "controls/info_label.h"

#include "base/basics_forms.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

const QString Ellipsis = QStringLiteral("\u2026");

// A path shortened inside its folder part: as much of the front as fits,
// an ellipsis, then the last separator and the file name.
QString ShortenPath(const QString& Text, const QFontMetrics& Metrics, int Width)
{
    // Cuts at the last separator of either kind, and the tail keeps it: "C:\a\b\file.txt" keeps
    // "\file.txt".
    const qsizetype sep = std::max(Text.lastIndexOf(QLatin1Char('\\')), Text.lastIndexOf(QLatin1Char('/')));
    const QString tail = Text.mid(sep);
    // Drops one character from the front part at a time; the first candidate that fits keeps the
    // most of the folders.
    for (qsizetype keep = sep - 1; keep >= 0; --keep) {
        const QString candidate = Text.left(keep) + Ellipsis + tail;
        if (Metrics.horizontalAdvance(candidate) <= Width)
            return candidate;
    }
    // Even the bare ellipsis and tail are too wide, so they are also cut at the right.
    return Metrics.elidedText(Ellipsis + tail, Qt::ElideRight, Width);
}

}  // namespace

TInfoLabel::TInfoLabel(QWidget* Parent) : QWidget(Parent) {}

void TInfoLabel::SetCaption(const QString& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    AdjustBounds();
    update();
}

void TInfoLabel::SetIndent(int32_t Value)
{
    if (Value == FIndent)
        return;
    FIndent = Value;
    AdjustBounds();
    update();
}

void TInfoLabel::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    update();
}

void TInfoLabel::SetLayout(TTextLayout Value)
{
    FLayout = Value;
    update();
}

void TInfoLabel::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    AdjustBounds();
    update();
}

void TInfoLabel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    AdjustBounds();
    update();
}

void TInfoLabel::SetShowAccelChar(bool Value)
{
    FShowAccelChar = Value;
    update();
}

void TInfoLabel::SetTransparent(bool Value)
{
    FTransparent = Value;
    update();
}

void TInfoLabel::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

int32_t TInfoLabel::Value() const
{
    bool ok = false;
    // Surrounding blanks are ignored: " 42 " gives 42, while "4x" gives 0.
    const int32_t value = FCaption.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void TInfoLabel::SetValue(int32_t Value)
{
    SetCaption(QString::number(Value));
}

int TInfoLabel::TextFlags() const
{
    // Tabs are expanded. No vertical alignment is set here because paintEvent positions the
    // rectangle itself.
    int flags = Qt::TextExpandTabs;
    switch (FAlignment) {
    case taLeftJustify: flags |= Qt::AlignLeft; break;
    case taRightJustify: flags |= Qt::AlignRight; break;
    case taCenter: flags |= Qt::AlignHCenter; break;
    }
    flags |= FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    if (FShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

void TInfoLabel::AdjustBounds()
{
    if (!FAutoSize)
        return;
    // An empty caption is measured as one blank, so the label keeps one line's height.
    const QString text = FCaption.isEmpty() ? QStringLiteral(" ") : FCaption;
    // Without wrapping the width is practically unbounded, which keeps the text on one line. With
    // wrapping the current width limits it, and only the height follows.
    const QRect measured = fontMetrics().boundingRect(QRect(0, 0, FWordWrap ? width() : 100000, 0), TextFlags(), text);
    // Without wrapping the height only ever grows.
    resize(measured.width() + 2 * FIndent, FWordWrap ? measured.height() : std::max(height(), measured.height()));
}

int32_t TInfoLabel::AutoSizeText(const QString& Value)
{
    SetCaption(Value);
    const QString text = Value.isEmpty() ? QStringLiteral("X") : Value;
    // The width stays as it is; at least one pixel is kept so wrapping has room. An empty text is
    // measured as one letter.
    const int available = std::max(width() - 2 * FIndent, 1);
    const QRect measured = fontMetrics().boundingRect(QRect(0, 0, available, 0), TextFlags(), text);
    const int32_t old = height();
    resize(width(), measured.height() + 2);
    return height() - old;
}

bool TInfoLabel::IsPath(const QString& Text)
{
    // Recognises UNC paths starting with two backslashes, paths starting with '/', and drive paths
    // such as "C:\".
    return Text.startsWith(QStringLiteral("\\\\")) || Text.startsWith(QLatin1Char('/')) ||
           (Text.size() >= 3 && Text.mid(1, 2) == QStringLiteral(":\\"));
}

QString TInfoLabel::DisplayText() const
{
    // Autosized or wrapped labels always show the full caption.
    if (FAutoSize || FWordWrap)
        return FCaption;
    const QFontMetrics metrics = fontMetrics();
    const int available = width() - 2 * FIndent;
    if (metrics.horizontalAdvance(FCaption) <= available)
        return FCaption;
    const bool hasSeparator = FCaption.contains(QLatin1Char('\\')) || FCaption.contains(QLatin1Char('/'));
    if (IsPath(FCaption) && hasSeparator)
        return ShortenPath(FCaption, metrics, available);
    return metrics.elidedText(FCaption, Qt::ElideRight, available);
}

void TInfoLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    if (!FTransparent) {
        if (StyleServicesEnabled()) {
            QStyleOptionFrame option;
            option.initFrom(this);
            option.lineWidth = 0;
            option.palette.setColor(QPalette::Base, ColorToQColor(FColor));
            style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
        } else {
            painter.fillRect(r, ColorToQColor(FColor));
        }
    }
    const int flags = TextFlags();
    r.adjust(FIndent, 0, -FIndent, 0);
    const QString text = DisplayText();
    // For centre or bottom layout the text's real height is measured in the indented rectangle,
    // and the rectangle is moved. For example, with a height of 30 and text 16 high the shift is
    // 14; bottom moves by 14, centre by 7.
    if (FLayout != tlTop) {
        const QRect measured = painter.fontMetrics().boundingRect(r, flags, text.isEmpty() ? QStringLiteral(" ") : text);
        const int shift = r.height() - measured.height();
        r.translate(0, FLayout == tlBottom ? shift : shift / 2);
        r.setHeight(measured.height());
    }
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r, flags, text);
    } else {
        DrawEtchedText(painter, text, r, flags);
    }
}
