/*
 * Implements the pages that edit entries one at a time through the count, insert, remove and show
 * hooks of the subclass. The number input is one-based and its maximum follows the count but never
 * drops below 1. Freigabe enables removing only above one entry and inserting only below
 * FMaxAnzahl. Inserting and removing change the object, show the current entry again without
 * notices, then report the new count through AnzahlGeaendert and notify the host.
 */
#include "dialogs/calendar/planer_eintrag_frame.h"

#include "dialogs/common/range_message.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "dialogs/objects/frame_loading.h"

#include <algorithm>

TPlanerEintragFrame::TPlanerEintragFrame(QWidget* Parent, const QString& Einheit, const QString& InsertHint,
                                         const QString& RemoveHint, int32_t MaxAnzahl)
    : TKalenderFrame(Parent), FMaxAnzahl(MaxAnzahl)
{
    AddLabel(this, Einheit + QLatin1Char(':'), 8, 10);
    IINummer = new TIntInput(this);
    IINummer->setGeometry(60, 6, 60, 22);
    // The range is 1..1 until a load sets the maximum; AutoRange stays on here because the number
    // chooses an entry rather than storing a value.
    IINummer->SetMin(1);
    IINummer->SetMax(1);
    IINummer->SetValue(1);
    IINummer->SetAutoRange(true);
    IINummer->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    IINummer->OnChangeValue = [this](TObject*) {
        // Choosing a number only shows that entry; it writes nothing and sends no notice.
        if (!FFeld)
            return;
        Zeige();
    };
    BtnInsert = AddButton(this, Einheit + QStringLiteral(" einfügen"), QRect(150, 4, 130, 26));
    BtnInsert->setToolTip(InsertHint);
    BtnInsert->OnClick = [this](TObject*) { InsertClick(); };
    BtnRemove = AddButton(this, Einheit + QStringLiteral(" entfernen"), QRect(290, 4, 130, 26));
    BtnRemove->setToolTip(RemoveHint);
    BtnRemove->OnClick = [this](TObject*) { RemoveClick(); };
}

void TPlanerEintragFrame::SetInfos(TFeldKalender* FeldKalender)
{
    // A pending text notice is flushed while it still belongs to the old object.
    OffeneTextMeldung();
    FFeld = FeldKalender;
    InfosGesetzt();
}

void TPlanerEintragFrame::ShowInfos()
{
    if (!FFeld)
        return;
    VorDemLaden();
    // The number is reset to 1 before the maximum changes, so it can never exceed the new limit.
    IINummer->SetValue(1);
    IINummer->SetMax(std::max(1, Anzahl()));
    Freigabe(Anzahl());
    ZeigeEintrag(0);
}

void TPlanerEintragFrame::UpdateAnzahl(int32_t Anzahl)
{
    OhneMeldung([&] {
        // The shown entry changes only if the new limit pulled the number down.
        const int32_t vorher = IINummer->Value();
        IINummer->SetMax(std::max(1, Anzahl));
        Freigabe(Anzahl);
        if (FFeld && IINummer->Value() != vorher)
            ZeigeEintrag(IINummer->Value() - 1);
    });
}

void TPlanerEintragFrame::Zeige()
{
    OhneMeldung([&] { ZeigeEintrag(IINummer->Value() - 1); });
}

void TPlanerEintragFrame::Freigabe(int32_t Anzahl)
{
    BtnRemove->setEnabled(Anzahl > 1);
    BtnInsert->setEnabled(Anzahl < FMaxAnzahl);
}

void TPlanerEintragFrame::InsertClick()
{
    if (!FFeld || FUpdating || Anzahl() >= FMaxAnzahl)
        return;
    // The new entry takes this index and pushes the shown one back, so the same number now shows
    // the new entry; example: with 3 entries and number 2, inserting gives 4 entries with the new
    // one at index 1.
    const int32_t index = IINummer->Value() - 1;
    Einfuegen(index);
    const int32_t anzahl = Anzahl();
    OhneMeldung([&] {
        IINummer->SetMax(anzahl);
        Freigabe(anzahl);
        ZeigeEintrag(index);
    });
    AnzahlGeaendert(anzahl);
    DoChanged();
}

void TPlanerEintragFrame::RemoveClick()
{
    if (!FFeld || FUpdating || Anzahl() <= 1)
        return;
    // The number is read again after SetMax, because removing the last entry pulls it down;
    // example: with 3 entries showing number 3, removing leaves 2 and shows entry 2.
    Entfernen(IINummer->Value() - 1);
    const int32_t anzahl = Anzahl();
    OhneMeldung([&] {
        IINummer->SetMax(anzahl);
        Freigabe(anzahl);
        ZeigeEintrag(IINummer->Value() - 1);
    });
    AnzahlGeaendert(anzahl);
    DoChanged();
}
