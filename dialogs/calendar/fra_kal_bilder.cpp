/*
 * Builds the day pictures page of a calendar object. It supplies the calendar's day pictures to
 * the generic day list page and carries out what that page asks for on a given entry: reading its
 * date, editing, deleting and previewing it. Every entry is cast to TTagBildInfo.
 */
#include "dialogs/calendar/fra_kal_bilder.h"

#include "calendar/feld_kalender.h"
#include "calendar/tag_notizen.h"
#include "controls/form_builders.h"
#include "controls/info_label.h"
#include "dialogs/calendar/dlg_bild.h"

// The base frame gets the captions for deleting old pictures and the texts of the delete prompts
// for one picture and for all pictures.
TFraKalBilder::TFraKalBilder(QWidget* Parent)
    : TTagListenFrame(Parent, {QStringLiteral("Alte Bilder löschen"), QStringLiteral("das markierte Bild"),
                               QStringLiteral("Sollen alle in der Liste angezeigten Bilder gelöscht werden,")})
{
    resize(420, 356);
    AddLabel(this, QStringLiteral("Name:"), 8, 284);
    TxtName = new TInfoLabel(this);
    TxtName->setGeometry(60, 282, 198, 20);
}

void TFraKalBilder::FillStrings(TStringList& Strings) const { Feld()->Bilder().FillStrings(Strings); }

TDateTime TFraKalBilder::EintragDatum(const TObject* Eintrag) const
{
    return static_cast<const TTagBildInfo*>(Eintrag)->Datum();
}

bool TFraKalBilder::Bearbeite(TObject* Eintrag)
{
    bool bildGeaendert = false;
    const bool uebernommen = TDlgBild::Execute(*Feld(), static_cast<TTagBildInfo*>(Eintrag), 0, bildGeaendert);
    // A picture changed through the picture button stays after
    // "Verwerfen"; the host must learn of it all the same.
    return uebernommen || bildGeaendert;
}

void TFraKalBilder::Loesche(TObject* Eintrag) { Feld()->Bilder().DelBild(static_cast<TTagBildInfo*>(Eintrag)); }

void TFraKalBilder::LoescheAlte() { Feld()->Bilder().DelOldBilder(); }

void TFraKalBilder::ZeigeEintrag(const TObject* Eintrag)
{
    // With no entry, the name is cleared.
    TxtName->SetCaption(Eintrag ? static_cast<const TTagBildInfo*>(Eintrag)->Name() : QString());
}

void TFraKalBilder::PaintVorschau(QPainter& Canvas, const QRect& Rect)
{
    // The preview paints whichever entry the base frame reports as picked.
    PaintTagBild(Canvas, Rect, static_cast<TTagBildInfo*>(Gewaehlt()));
}
