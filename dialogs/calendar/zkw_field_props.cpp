/*
 * Implements the calendar part of the properties panel model. It adds five group lists, for notes,
 * texts, calendar pictures, calendars and week calendars, and places them after the base lists in
 * the order of TKalListe, which is also the order in which they are read and written.
 * ShowPropsOther dispatches on the object's kind to a Bind function, and any kind it does not know
 * goes to the base. The three Bind functions shown first bind the general groups and then hand
 * each frame of that kind's list its data. CreateGroups builds the lists and registers the frame
 * creators and must run before any binding.
 */
#include "dialogs/calendar/zkw_field_props.h"

#include "calendar/kal_bilder.h"
#include "calendar/kal_text.h"
#include "controls/prompt_editing.h"
#include "dialogs/calendar/fra_obj_kal_bilder.h"
#include "dialogs/editors/text/fra_obj_text.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/objects/fra_obj_notiz.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "dialogs/objects/panel/fra_eigenschaften.h"
#include "document/layout_window.h"
#include "document/preview.h"
#include "objects/feld_notizen.h"

namespace {

// A calendar text offers the circular, the curved and the form-filling
// directions besides the plain ones.
constexpr uint16_t TextRichtungen = 0x20 | 0x40 | 0x80;

// The page view the object is shown in.
TLayoutWindow* Seitenansicht(const TFeldBasis& Feld)
{
    // Yields null when the object's preview is not a TPreview or the preview's parent is not a
    // TLayoutWindow; the picture frame then receives null.
    auto* preview = dynamic_cast<TPreview*>(Feld.Preview());
    return preview ? dynamic_cast<TLayoutWindow*>(preview->parentWidget()) : nullptr;
}

}  // namespace

TZKWFieldProps::TZKWFieldProps() = default;

TZKWFieldProps::~TZKWFieldProps() = default;

void TZKWFieldProps::CreateGroups(QWidget* Owner)
{
    // The base groups come first, then the creators for the calendar frame classes, then the lists
    // that name those classes.
    TFieldProps::CreateGroups(Owner);
    RegisterFrames();
    BuildLists();
}

TFieldPropGroups* TZKWFieldProps::PropGrp(int32_t Index) const
{
    // The five calendar indices are answered here; every other index, the base ones included, is
    // passed to the base.
    switch (Index) {
    case plKalBilder:
        return FPropGrp_KalBilder.get();
    case plNotizen:
        return FPropGrp_Notizen.get();
    case plText:
        return FPropGrp_Text.get();
    case plKalender:
        return FPropGrp_Kalender.get();
    case plWochenKal:
        return FPropGrp_WochenKal.get();
    default:
        return TFieldProps::PropGrp(Index);
    }
}

void TZKWFieldProps::Read(TReader& Reader)
{
    TFieldProps::Read(Reader);
    // The loop starts at PropGrpCount because the base has already read its own lists. The
    // calendar lists follow in enum order, so reordering TKalListe changes the file layout for
    // both Read and Write.
    for (int32_t i = PropGrpCount; i < plAnzahl; ++i)
        PropGrp(i)->Read(Reader);
}

void TZKWFieldProps::Write(TWriter& Writer) const
{
    TFieldProps::Write(Writer);
    // The same range and order as Read, so that a written record reads back list for list.
    for (int32_t i = PropGrpCount; i < plAnzahl; ++i)
        PropGrp(i)->Write(Writer);
}

void TZKWFieldProps::TextAusrChanged()
{
    // Only calendar texts are handled here; with no current object, or one of another kind, the
    // base does the work.
    if (!FAktFeld || FAktFeld->FeldType() != ftText) {
        TFieldProps::TextAusrChanged();
        return;
    }
    // The text frame is created lazily, so before it exists there are no memos to align.
    if (!FFraObjText)
        return;
    // The static_cast relies on the kind check above. Both the fixed and the variable text memo
    // take the text info's current horizontal alignment.
    const TAlignment ausrichtung = static_cast<TFeldText*>(FAktFeld)->TextInfo().AktHorzAlignment();
    FFraObjText->MmFixText->SetAlignment(ausrichtung);
    FFraObjText->MmVarText->SetAlignment(ausrichtung);
}

void TZKWFieldProps::ShowPropsOther(TFeldBasis* Feld)
{
    switch (Feld->FeldType()) {
    case ftNotizen:
        BindNotizen(Feld);
        break;
    case ftText:
        BindText(Feld);
        break;
    case ftKalBilder:
        BindKalBilder(Feld);
        break;
    case ftKalender:
        BindKalender(Feld);
        break;
    case ftWochenKal:
        BindWochenKal(Feld);
        break;
    default:
        TFieldProps::ShowPropsOther(Feld);
        break;
    }
}

void TZKWFieldProps::BindNotizen(TFeldBasis* Feld)
{
    auto* notizen = static_cast<TFeldNotizen*>(Feld);
    BindAllgemein(Feld, *FPropGrp_Notizen);
    FFraObjNotizen->SetInfos(notizen);
    FFraRahmenFuellung->SetFeld(notizen);
    FFraSchatten->SetInfos(&Feld->Schatten());
    // Notes pass their FontInfo, whereas texts pass DefinedFontInfo, together with the parent font
    // and the use-parent flag.
    FFraSchrift->SetInfos(notizen->FontInfo(), notizen->ParentFontInfo(), notizen->UseParentFont(), notizen->Text(),
                          QStringLiteral("Objektschrift auswählen:"));
    FFraSchriftEffekte->SetInfos(&notizen->SchriftInfo());
    // Notes get an empty direction set and so only the plain directions; texts get TextRichtungen.
    FFraTextInfos->SetInfos(notizen->TextInfo(), TTextRichtungen());
    FFraTextInfos->TextChanged(notizen->Text());
}

void TZKWFieldProps::BindText(TFeldBasis* Feld)
{
    auto* text = static_cast<TFeldText*>(Feld);
    BindAllgemein(Feld, *FPropGrp_Text);
    // Besides the text object, the text frame receives the font frame, the text-format frame and
    // the preview.
    FFraObjText->SetInfos(*text, FFraSchrift, FFraTextInfos, Feld->Preview());
    FFraRahmenFuellung->SetFeld(text);
    FFraSchatten->SetInfos(&Feld->Schatten());
    FFraSchrift->SetInfos(text->DefinedFontInfo(), text->ParentFontInfo(), text->UseParentFont(), text->Text(),
                          QStringLiteral("Objektschrift auswählen:"));
    FFraSchriftEffekte->SetInfos(&text->SchriftInfo());
    FFraTextInfos->SetInfos(text->TextInfo(), TTextRichtungen::FromBits(TextRichtungen));
    FFraTextInfos->TextChanged(text->Text());
}

void TZKWFieldProps::BindKalBilder(TFeldBasis* Feld)
{
    auto* bilder = static_cast<TFeldKalBilder*>(Feld);
    BindAllgemein(Feld, *FPropGrp_KalBilder);
    // The paste buttons follow the clipboard while this object is shown;
    // the next ShowProps leaves the chain again.
    if (TFraEigenschaften* panel = TFraEigenschaften::Instance()) {
        panel->SetClipboadViewer();
        // The handler tests the QPointer, which becomes null once the picture frame is destroyed,
        // so a later clipboard notice does no harm.
        panel->OnDrawClipboard = [this](TObject*) {
            if (FFraObjKalBilder)
                FFraObjKalBilder->UpdateBtnPaste();
        };
    }
    FFraObjKalBilder->SetInfos(bilder, Seitenansicht(*Feld), nullptr);
    FFraRahmenFuellung->SetFeld(bilder);
    FFraSchatten->SetInfos(&Feld->Schatten());
}
