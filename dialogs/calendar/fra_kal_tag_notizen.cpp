/*
 * Fills the hooks of TTagListenFrame for day notes: the list comes from the field's note store,
 * each entry is a TNotizInfo, and editing, deleting one note and deleting old notes all go through
 * that store or the note dialog. The preview paints the picked note in the field's text font with
 * the alignment of its note content.
 */
#include "dialogs/calendar/fra_kal_tag_notizen.h"

#include "calendar/feld_kalender.h"
#include "calendar/tag_inhalte.h"
#include "calendar/tag_notizen.h"
#include "dialogs/calendar/dlg_notiz.h"
#include "drawing/my_graphics.h"
#include "text/font_info.h"

#include <QPainter>

TFraKalTagNotizen::TFraKalTagNotizen(QWidget* Parent)
    : TTagListenFrame(Parent, {QStringLiteral("Alte Notizen löschen"), QStringLiteral("die markierte Notiz"),
                               QStringLiteral("Sollen alle in der Liste angezeigten Notizen gelöscht werden,")})
{
}

void TFraKalTagNotizen::FillStrings(TStringList& Strings) const { Feld()->Notizen().FillStrings(Strings); }

TDateTime TFraKalTagNotizen::EintragDatum(const TObject* Eintrag) const
{
    // The cast holds because every entry FillStrings puts in the list is a TNotizInfo.
    return static_cast<const TNotizInfo*>(Eintrag)->Datum();
}

bool TFraKalTagNotizen::Bearbeite(TObject* Eintrag)
{
    return TDlgNotiz::Execute(*Feld(), static_cast<TNotizInfo*>(Eintrag), 0);
}

void TFraKalTagNotizen::Loesche(TObject* Eintrag) { Feld()->Notizen().DelNotiz(static_cast<TNotizInfo*>(Eintrag)); }

void TFraKalTagNotizen::LoescheAlte() { Feld()->Notizen().DelOldNotizen(); }

void TFraKalTagNotizen::PaintVorschau(QPainter& Canvas, const QRect& Rect)
{
    TMyGraphics graphics(&Canvas, true, false);
    const auto* notiz = static_cast<const TNotizInfo*>(Gewaehlt());
    // Nothing is painted when no note is picked or no field is set.
    if (!notiz || !Feld())
        return;
    // The doubled box at half the scale: the note as a cell of twice the
    // preview's size would show it.
    const TGPRectF box(0, 0, float(Rect.width()) * 2, float(Rect.height()) * 2);
    // Halving the scale of a box twice the preview's size fills the preview exactly: a 100×40
    // preview gets a 200×80 box drawn at half scale.
    graphics.SetPageScale(graphics.GetPageScale() / 2);
    notiz->FillCellPart(graphics, box);
    const TTagInhaltInfo& inhalt = Feld()->TagInhaltInfos().Items(tiNotiz);
    notiz->PaintText(graphics, Feld()->TextFontInfo(), box, inhalt.AlignmentH(), inhalt.AlignmentV(), 0);
}
