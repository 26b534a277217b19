/*
 * Edits the cyclic appointments of one group by filling in the hooks of TDlgTermineRegel. The
 * hooks reach the ZTermine store, create and copy TZTerminInfo entries, move values between an
 * entry and the working copy FZTEdit, and show the extra fields. Those fields cover two things. A
 * second period on the interval page has its own interval. A panel sets how far the appointment
 * moves when a holiday lies in its week. Every handler writes into FZTEdit only while FZeigen is
 * false. ArtGewechselt keeps the unit text of the second interval equal to that of the main
 * interval.
 */
#include "dialogs/calendar_data/dlg_termine_zyklisch.h"

#include "dialogs/common/range_message.h"
#include "calendar_data/ztermine.h"
#include "controls/app_help.h"
#include "controls/date_time_picker.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/dlg_ztermine_ausnahmen.h"

#include <QCheckBox>
#include <QLabel>

namespace {

constexpr int32_t ZTermineHelpContext = 2419;

// The cast does no type check, so every TObject passed in must be a TZTerminInfo, like the entries
// NeuerEintrag and KopieEintrag create.
TZTerminInfo* Termin(TObject* Info)
{
    return static_cast<TZTerminInfo*>(Info);
}

const TZTerminInfo* Termin(const TObject* Info)
{
    return static_cast<const TZTerminInfo*>(Info);
}

}  // namespace

TDlgTermineZyklisch::TDlgTermineZyklisch(QWidget* Parent)
    : TDlgTermineRegel(Parent, TMasse{0, 118, 178, 2}), FZTEdit(std::make_unique<TZTerminInfo>())
{
    setWindowTitle(QStringLiteral("Verwaltung der Zyklischen Termine"));
    SetWidgetHelpContext(this, ZTermineHelpContext);
    PnInfo->setObjectName(QStringLiteral("PnZTermine"));
    BtnOK->setObjectName(QStringLiteral("BtnZTOK"));
    BtnCancel->setObjectName(QStringLiteral("BtnZTCancel"));

    // The second period lies on the page of the intervals.
    CPAltZeitraum = new TLumCheckPanel(PgAlleX);
    CPAltZeitraum->SetCaption(QStringLiteral("Abweichendes Intervall im Zeitraum:"));
    CPAltZeitraum->setGeometry(0, 30, 455, 86);
    AddLabel(CPAltZeitraum, QStringLiteral("Vom: "), 10, 28);
    DTPAltAbDatum = NeuesDatum(CPAltZeitraum, QRect(50, 24, 100, 22));
    BtnAltAbDatum = DatumButton(CPAltZeitraum, DTPAltAbDatum);
    BtnAltAbDatum->move(152, 24);
    AddLabel(CPAltZeitraum, QStringLiteral("bis zum:"), 190, 28);
    DTPAltBisDatum = NeuesDatum(CPAltZeitraum, QRect(245, 24, 100, 22));
    BtnAltBisDatum = DatumButton(CPAltZeitraum, DTPAltBisDatum);
    BtnAltBisDatum->move(347, 24);
    AddLabel(CPAltZeitraum, QStringLiteral("Alle"), 10, 58);
    // The second interval is taken only from 1 to 100. Values outside that range go to the
    // range-error handler set further down.
    IIAltIntervall = NeueZahl(CPAltZeitraum, 1, 100, QRect(50, 54, 60, 22));
    // This starting text is replaced by ArtGewechselt with the unit of the main interval.
    LbZTAltIntervall = AddLabel(CPAltZeitraum, QStringLiteral("Wochen"), 116, 58);

    CPAusgFT = new TLumCheckPanel(PnInfo);
    CPAusgFT->SetCaption(QStringLiteral("Gibt es einen Feiertag in der Woche,  ..."));
    CPAusgFT->setGeometry(10, UntenY(), 460, 172);
    AddLabel(CPAusgFT, QStringLiteral("... so verschiebt sich der Termin:"), 10, 24);
    // Each text holds a run of spaces where the number input of its row is placed at x 30. The
    // label is then split around that input.
    const char* const zeilen[3] = {"Um            Tage, wenn der Termin vor dem Feiertag liegt.",
                                   "Um            Tage, wenn der Termin auf den Feiertag fällt.",
                                   "Um            Tage, wenn der Termin nach dem Feiertag liegt."};
    // The loop fills the three member fields through these addresses. The order before, on and
    // after the holiday must match the texts above.
    TIntInput** verschiebungen[3] = {&IIAusgVorFT, &IIAusgAnFT, &IIAusgNachFT};
    for (int i = 0; i < 3; ++i) {
        QLabel* zeile = AddLabel(CPAusgFT, QString::fromUtf8(zeilen[i]), 10, 50 + 24 * i);
        *verschiebungen[i] = NeueZahl(CPAusgFT, -6, 6, QRect(30, 46 + 24 * i, 42, 22));
        SplitLabelAroundInputs(zeile, {*verschiebungen[i]});
    }
    CBAusgFTArbFrei = new QCheckBox(QStringLiteral("Nur wenn der Feiertag arbeitsfrei ist."), CPAusgFT);
    CBAusgFTArbFrei->setGeometry(10, 122, 300, 20);
    AddLabel(CPAusgFT, QStringLiteral("Auch bei Feiertag an:"), 10, 148);
    CBAusgFTSa = new QCheckBox(QStringLiteral("Samstagen"), CPAusgFT);
    CBAusgFTSa->setGeometry(150, 146, 100, 20);
    CBAusgFTSo = new QCheckBox(QStringLiteral("Sonntagen"), CPAusgFT);
    CBAusgFTSo->setGeometry(260, 146, 100, 20);

    // All four number inputs report out-of-range values through the same message.
    for (TIntInput* input : {IIAltIntervall, IIAusgVorFT, IIAusgAnFT, IIAusgNachFT}) {
        input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
        input->SetCancelButton(BtnCancel);
    }
    CPAltZeitraum->OnChecked = [this](TObject*) {
        if (!FZeigen)
            FZTEdit->SetAltZeitraum(CPAltZeitraum->Checked());
    };
    // ErsterTagGeaendert may move the end date when the start changes, so both dates are stored
    // again, not only the start.
    DTPAltAbDatum->OnChange = [this](TObject*) {
        if (FZeigen)
            return;
        ErsterTagGeaendert(DTPAltAbDatum, DTPAltBisDatum);
        FZTEdit->SetAltAbDatum(GanzerTag(DTPAltAbDatum->DateTime()));
        FZTEdit->SetAltBisDatum(GanzerTag(DTPAltBisDatum->DateTime()));
    };
    DTPAltBisDatum->OnChange = [this](TObject*) {
        if (!FZeigen)
            FZTEdit->SetAltBisDatum(GanzerTag(DTPAltBisDatum->DateTime()));
    };
    IIAltIntervall->OnChangeValue = [this](TObject*) {
        if (!FZeigen)
            FZTEdit->SetAltIntervall(IIAltIntervall->Value());
    };
    CPAusgFT->OnChecked = [this](TObject*) {
        if (!FZeigen)
            FZTEdit->SetAusgFT(CPAusgFT->Checked());
    };
    IIAusgVorFT->OnChangeValue = [this](TObject*) {
        if (!FZeigen)
            FZTEdit->SetAusgVorFT(IIAusgVorFT->Value());
    };
    IIAusgAnFT->OnChangeValue = [this](TObject*) {
        if (!FZeigen)
            FZTEdit->SetAusgAnFT(IIAusgAnFT->Value());
    };
    IIAusgNachFT->OnChangeValue = [this](TObject*) {
        if (!FZeigen)
            FZTEdit->SetAusgNachFT(IIAusgNachFT->Value());
    };
    connect(CBAusgFTArbFrei, &QCheckBox::toggled, this, [this](bool An) {
        if (!FZeigen)
            FZTEdit->SetAusgFTArbFrei(An);
    });
    connect(CBAusgFTSa, &QCheckBox::toggled, this, [this](bool An) {
        if (!FZeigen)
            FZTEdit->SetAusgFTSa(An);
    });
    connect(CBAusgFTSo, &QCheckBox::toggled, this, [this](bool An) {
        if (!FZeigen)
            FZTEdit->SetAusgFTSo(An);
    });
}

TDlgTermineZyklisch::~TDlgTermineZyklisch() = default;

// The result is true however the dialog ends.
bool TDlgTermineZyklisch::Execute(TTerminGruppe* AktGruppe)
{
    TDlgTermineZyklisch form;
    form.Ausfuehren(AktGruppe);
    return true;
}

TKalenderListe* TDlgTermineZyklisch::Liste() const
{
    return ZTermine.get();
}

void TDlgTermineZyklisch::FuelleListe(TStringList& Strings)
{
    ZTermine->FuelleListe(Strings, FAktGruppe);
}

std::unique_ptr<TObject> TDlgTermineZyklisch::NeuerEintrag()
{
    return std::make_unique<TZTerminInfo>(FAktGruppe);
}

std::unique_ptr<TObject> TDlgTermineZyklisch::KopieEintrag(const TObject& Quelle)
{
    return std::make_unique<TZTerminInfo>(FAktGruppe, *Termin(&Quelle));
}

void TDlgTermineZyklisch::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    // Ownership passes from the unique_ptr to ZTermine. The pointer is released first and then
    // wrapped again as the derived type.
    ZTermine->AddInfo(std::unique_ptr<TZTerminInfo>(Termin(Info.release())));
}

void TDlgTermineZyklisch::EintragLoeschen(TObject* Info)
{
    ZTermine->DeleteInfo(Termin(Info));
}

QString TDlgTermineZyklisch::EintragName(const TObject* Info) const
{
    return Termin(Info)->Text();
}

void TDlgTermineZyklisch::NachUebernehmen()
{
    // An edited text may belong elsewhere in the text order.
    ZTermine->Sort();
}

void TDlgTermineZyklisch::NachSchreiben()
{
    // Written entries make the days computed earlier stale.
    ZTermine->ResetBerechnung();
}

TTerminRegelInfo& TDlgTermineZyklisch::Kopie()
{
    return *FZTEdit;
}

// Fills the working copy from the chosen entry. The widgets then edit only the copy until
// KopieSchreiben copies it back.
void TDlgTermineZyklisch::KopieLaden(const TObject& Info)
{
    FZTEdit->Assign(*Termin(&Info));
}

void TDlgTermineZyklisch::KopieSchreiben(TObject* Info)
{
    Termin(Info)->Assign(*FZTEdit);
}

bool TDlgTermineZyklisch::AusnahmenAusfuehren()
{
    return TDlgZTermineAusnahmen::Execute(*FZTEdit);
}

void TDlgTermineZyklisch::ArtGewechselt()
{
    // The second interval counts in the same unit as the main one. adjustSize follows the changing
    // length of the text.
    LbZTAltIntervall->setText(LbAlle->text());
    LbZTAltIntervall->adjustSize();
}

void TDlgTermineZyklisch::ZusatzZeigen(const TObject* Info)
{
    const TZTerminInfo* info = Termin(Info);
    CPAltZeitraum->SetChecked(info && info->AltZeitraum());
    // With a null Info the period shows the dates TagDiesesJahres gives for 1.1 and 31.12.
    DTPAltAbDatum->SetDateTime(info ? info->AltAbDatum() : TagDiesesJahres(1, 1));
    DTPAltBisDatum->SetDateTime(info ? info->AltBisDatum() : TagDiesesJahres(12, 31));
    CPAusgFT->SetChecked(info && info->AusgFT());
    CBAusgFTArbFrei->setChecked(info && info->AusgFTArbFrei());
    CBAusgFTSa->setChecked(info && info->AusgFTSa());
    CBAusgFTSo->setChecked(info && info->AusgFTSo());
    // With no entry the number inputs are emptied rather than set to a number.
    if (!info) {
        for (TIntInput* input : {IIAltIntervall, IIAusgVorFT, IIAusgAnFT, IIAusgNachFT})
            input->SetText(QString());
        return;
    }
    IIAltIntervall->SetValue(info->AltIntervall());
    IIAusgVorFT->SetValue(info->AusgVorFT());
    IIAusgAnFT->SetValue(info->AusgAnFT());
    IIAusgNachFT->SetValue(info->AusgNachFT());
}
