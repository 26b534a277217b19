/*
 * Runs the note dialog for a calendar object. Bearbeite points FAktNotiz at the given note, or at
 * a new one held in FNeuNotiz, loads it into the note frame and shows the form. The frame's OK
 * goes to FraNotizClickOK, which rejects a date that already has another note. Otherwise it writes
 * the frame into the note and adds the note to, or re-sorts it in, the object's list.
 */
#include "dialogs/calendar/dlg_notiz.h"

#include "calendar/feld_kalender.h"
#include "calendar/tag_inhalte.h"
#include "calendar/tag_notizen.h"
#include "calendar_data/datum.h"
#include "controls/date_time_picker.h"
#include "controls/ext_dlg.h"
#include "dialogs/calendar/fra_notiz.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/modal_result.h"

#include <QPlainTextEdit>
#include <QTabWidget>

#include <cmath>

namespace {

std::unique_ptr<TDlgNotiz> Dialog;

}  // namespace

TDlgNotiz::TDlgNotiz()
{
    setObjectName(QStringLiteral("DlgNotiz"));
    FraNotiz1 = new TFraNotiz(this);
    FraNotiz1->move(8, 8);
    setFixedSize(416, 344);
    MsgDatumDoppelt = NeueMeldung(this, QString(), mtInformation,
                                  {"Pro Tag kann es nur eine Notiz geben!", "",
                                   "Am angegebenen Datum (%s) gibt es bereits eine Notiz. ", "",
                                   "Ändern Sie das Datum oder verwerfen Sie die Eingabe."});
    FraNotiz1->OnClickOK = [this](TObject*) { FraNotizClickOK(); };
    FraNotiz1->OnClickCancel = [this](TObject*) { SetModalResult(mrCancel); };
}

TDlgNotiz::~TDlgNotiz() = default;

TDlgNotiz& TDlgNotiz::Instance()
{
    if (!Dialog)
        Dialog = std::make_unique<TDlgNotiz>();
    return *Dialog;
}

bool TDlgNotiz::HasInstance() { return bool(Dialog); }

void TDlgNotiz::FreeInstance() { Dialog.reset(); }

bool TDlgNotiz::Execute(TFeldKalender& Feld, TNotizInfo* Notiz, TDateTime Datum)
{
    return Instance().Bearbeite(Feld, Notiz, Datum);
}

bool TDlgNotiz::Bearbeite(TFeldKalender& Feld, TNotizInfo* Notiz, TDateTime Datum)
{
    FFeld = &Feld;
    if (Notiz) {
        FAktNotiz = Notiz;
        setWindowTitle(QStringLiteral("Notiz bearbeiten:"));
    } else {
        FNeuNotiz = std::make_unique<TNotizInfo>();
        // The time part is cut off so the note is dated by whole day.
        if (Datum != 0)
            FNeuNotiz->SetDatum(std::floor(Datum));
        FAktNotiz = FNeuNotiz.get();
        setWindowTitle(QStringLiteral("Neue Notiz:"));
    }
    FraNotiz1->SetInfos(*FAktNotiz);
    FraNotiz1->DoEdit(true);
    FraNotiz1->MoveFocus(FraNotiz1->MmText);
    const bool bestaetigt = ShowModal() == mrOk;
    // A new note not taken into the list goes.
    FNeuNotiz.reset();
    FAktNotiz = nullptr;
    if (bestaetigt)
        Feld.TagInhaltInfos().Items(tiNotiz).SetAnzeigen(true);
    return bestaetigt;
}

void TDlgNotiz::FraNotizClickOK()
{
    const TDateTime tag = std::floor(FraNotiz1->DTPDatum->DateTime());
    TNotizen& notizen = FFeld->Notizen();
    // One note per day, also when an existing note moves to another day.
    const TNotizInfo* andere = nullptr;
    // A new note collides with any note on that day; an edited note collides only when its day
    // changed and another note already sits there.
    if (FNeuNotiz)
        andere = notizen.FindNotiz(tag);
    else if (TagesNummer(tag) != TagesNummer(FAktNotiz->Datum()))
        andere = notizen.FindAnderen(tag, FAktNotiz);
    if (andere) {
        MsgDatumDoppelt->ExecuteParams({DateToStr(tag)});
        FraNotiz1->MoveFocus(FraNotiz1->DTPDatum);
        // The dialog stays open with focus on the date.
        return;
    }
    FraNotiz1->GetInfos(*FAktNotiz);
    if (FNeuNotiz)
        notizen.AddNotiz(std::move(FNeuNotiz));
    else
        notizen.Umsortieren(FAktNotiz);
    SetModalResult(mrOk);
}
