/*
 * Makes the box of text-path kinds owner-drawn and builds each entry's text by putting the current
 * text's curve-point count in place of "%d".
 */
#include "dialogs/editors/text/text_pfad_typen.h"

#include "controls/data_combo_box.h"
#include "text/text_info.h"

#include <QPainter>

QString TextPfadTypText(const TDataComboBox& Box, int Index, const TTextInfo* Info)
{
    if (Index < 0 || Index >= Box.Items().Count())
        return QString();
    // No text counts as zero points; an entry "%d Punkte" with 5 curve points reads "5 Punkte".
    const int punkte = Info ? int(Info->CurvePts().size()) : 0;
    QString text = Box.Items().Get(Index);
    return text.replace(QStringLiteral("%d"), QString::number(punkte));
}

void ZeichneTextPfadTypen(TDataComboBox& Box, std::function<const TTextInfo*()> Info)
{
    Box.SetStyle(csOwnerDrawFixed);
    // Box is captured by reference, so it must outlive the handler; Info is called at every draw,
    // so the count follows the text being edited at that moment.
    Box.OnDrawItem = [&Box, Info = std::move(Info)](TMyComboBox* Control, int Index, const QRect& Rect,
                                                    TOwnerDrawState) {
        QPainter* canvas = Control->Canvas();
        if (!canvas)
            return;
        // The rectangle is filled with the current brush before the text is drawn, and the text is
        // inset 2 pixels on each side.
        canvas->fillRect(Rect, canvas->brush());
        canvas->drawText(Rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         TextPfadTypText(Box, Index, Info()));
    };
}
