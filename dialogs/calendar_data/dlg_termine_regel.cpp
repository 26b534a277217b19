/*
 * Builds and drives the panel shared by the rule-based appointment dialogs. The constructor lays
 * out the text, display and marking row, the kind combo over five stacked pages, the period panel
 * and the exceptions button. It then wires every control so that a change goes straight into the
 * derived dialog's working copy, unless FZeigen is set. FelderZeigen fills all controls from an
 * entry under that guard, and CBArtChange switches the page and carries the weekday and date
 * across. SeiteInKopie writes the new page's values back. Starting an edit reloads the copy
 * through KopieLaden, and taking over writes it through KopieSchreiben.
 */
#include "dialogs/calendar_data/dlg_termine_regel.h"

#include "dialogs/common/range_message.h"
#include "calendar_data/termin_liste.h"
#include "controls/color_stuff.h"
#include "controls/date_time_picker.h"
#include "controls/form_builders.h"
#include "controls/gp_controls.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "platform/vcl/colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

// The kinds as the combo offers them, in the order of TWTerminArt.
const char* const ArtTexte[WTerminArtAnzahl] = {
    "Jeden ?. Wochentag",           "Alle ? Tage ab dem ...",       "Alle ? Wochen ab dem ...",
    "Alle ? Monate ab dem ...",     "Jeden ?. des Monats",          "Jeden ?. <Wochentag> im Monat",
    "Der ?. <Wochentag> nach ...",
};

// Fills the combo Monday first, so a combo index plus one is the weekday number that the rule
// stores and compares with IsoWochentag.
QComboBox* Wochentage(QWidget* Parent, const QRect& Rect)
{
    auto* box = new QComboBox(Parent);
    box->setGeometry(Rect);
    FuelleWochentage(box);
    return box;
}

// The object name is what SeitenName reports, and the order of these calls is the order of the
// pages in the stack.
QWidget* Seite(QStackedWidget* Buch, const char* Name)
{
    auto* seite = new QWidget(Buch);
    seite->setObjectName(QString::fromLatin1(Name));
    Buch->addWidget(seite);
    return seite;
}

}  // namespace

TIntInput* NeueZahl(QWidget* Parent, int32_t Min, int32_t Max, const QRect& Rect)
{
    auto* input = new TIntInput(Parent);
    input->SetMin(Min);
    input->SetMax(Max);
    input->SetAutoRange(true);
    input->setGeometry(Rect);
    return input;
}

TDateTimePicker* NeuesDatum(QWidget* Parent, const QRect& Rect)
{
    auto* picker = new TDateTimePicker(Parent);
    picker->setGeometry(Rect);
    return picker;
}

// TerminTag yields a day number, and casting it back drops the time of day, so every date handed
// to the copy starts at midnight.
TDateTime GanzerTag(TDateTime Datum)
{
    return static_cast<TDateTime>(TerminTag(Datum));
}

// Only the year comes from today's date; for example (12, 31) gives the last day of the current
// year, the default end of the period.
TDateTime TagDiesesJahres(int Monat, int Tag)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Date(), jahr, monat, tag);
    return EncodeDate(jahr, uint16_t(Monat), uint16_t(Tag));
}

void FuelleWochentage(QComboBox* Box)
{
    for (const char* tag : {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"})
        Box->addItem(QString::fromUtf8(tag));
}

// The layout runs top-down on y, and FMasse reserves gaps for the derived dialog. With the default
// TMasse, the combo sits at 70, the pages at 100 with height 34, the period at 140, FUntenY at
// 204, and the panel is 480 by 239.
TDlgTermineRegel::TDlgTermineRegel(QWidget* Parent, const TMasse& Masse)
    : TDatenDialog(Parent, TTeile{true, true, false, true}), FMasse(Masse)
{
    AddLabel(PnInfo, QStringLiteral("Text:"), 10, 13);
    EdtText = new QLineEdit(PnInfo);
    EdtText->setGeometry(100, 10, 370, 22);
    CBAnzeigen = new QCheckBox(QStringLiteral("Anzeigen:"), PnInfo);
    CBAnzeigen->setLayoutDirection(Qt::RightToLeft);
    CBAnzeigen->setGeometry(10, 40, 100, 20);
    CBMarkieren = new QCheckBox(QStringLiteral("Markieren:"), PnInfo);
    CBMarkieren->setLayoutDirection(Qt::RightToLeft);
    CBMarkieren->setGeometry(120, 40, 100, 20);
    CBFarbe = NeueFarbBox(PnInfo);
    CBFarbe->setGeometry(230, 38, 110, 24);
    HSBMuster = new TGPHatchStyleBox(PnInfo);
    HSBMuster->setGeometry(350, 38, 120, 24);

    // FZeileY marks where the derived dialog's extra row goes; Zeile is its height, and zero
    // leaves no row.
    int y = 70;
    FZeileY = y;
    y += FMasse.Zeile;
    CBArt = new QComboBox(PnInfo);
    CBArt->setObjectName(QStringLiteral("CBArt"));
    CBArt->setGeometry(10, y, 300, 24);
    // The items follow TWTerminArt, so the combo index is cast directly to the kind elsewhere.
    for (const char* art : ArtTexte)
        CBArt->addItem(QString::fromUtf8(art));
    y += 30;
    NBArt = new QStackedWidget(PnInfo);
    NBArt->setGeometry(10, y, 460, FMasse.Seiten);

    PgJedenWoTag = Seite(NBArt, "JedenWoTag");
    AddLabel(PgJedenWoTag, QStringLiteral("Jeden"), 0, 6);
    IIJedenWoTag = NeueZahl(PgJedenWoTag, 1, 4, QRect(45, 2, 50, 22));
    AddLabel(PgJedenWoTag, QStringLiteral("."), 98, 6);
    CBJedenWoTag = Wochentage(PgJedenWoTag, QRect(106, 1, 110, 24));
    AddLabel(PgJedenWoTag, QStringLiteral("ab dem"), 224, 6);
    DTPJedenWoTag = NeuesDatum(PgJedenWoTag, QRect(275, 2, 100, 22));
    BtnJedenWoTag = DatumButton(PgJedenWoTag, DTPJedenWoTag);
    BtnJedenWoTag->move(377, 2);

    PgAlleX = Seite(NBArt, "AlleX");
    AddLabel(PgAlleX, QStringLiteral("Alle"), 0, 6);
    // The lower bound comes from FMasse for the day unit; CBArtChange resets both bounds whenever
    // the unit changes.
    IIAlleX = NeueZahl(PgAlleX, FMasse.MinTage, 365, QRect(45, 2, 60, 22));
    LbAlle = AddLabel(PgAlleX, QStringLiteral("Wochen"), 110, 6);
    AddLabel(PgAlleX, QStringLiteral("ab dem"), 175, 6);
    DTPStartDatum = NeuesDatum(PgAlleX, QRect(225, 2, 100, 22));
    BtnStartDatum = DatumButton(PgAlleX, DTPStartDatum);
    BtnStartDatum->move(327, 2);

    PgJedenXTag = Seite(NBArt, "JedenXTag");
    AddLabel(PgJedenXTag, QStringLiteral("Jeden"), 0, 6);
    IIJedenX = NeueZahl(PgJedenXTag, 1, 30, QRect(45, 2, 50, 22));
    AddLabel(PgJedenXTag, QStringLiteral(". des Monats"), 98, 6);

    PgJedenXWoTag = Seite(NBArt, "JedenXWoTag");
    AddLabel(PgJedenXWoTag, QStringLiteral("Jeden"), 0, 6);
    IIJedenXWoTag = NeueZahl(PgJedenXWoTag, 1, 7, QRect(45, 2, 50, 22));
    AddLabel(PgJedenXWoTag, QStringLiteral("."), 98, 6);
    CBWXTag = Wochentage(PgJedenXWoTag, QRect(106, 1, 110, 24));
    AddLabel(PgJedenXWoTag, QStringLiteral("des Monats"), 224, 6);

    PgDerXTag = Seite(NBArt, "DerXTag");
    AddLabel(PgDerXTag, QStringLiteral("Der "), 0, 6);
    IIDerXTag = NeueZahl(PgDerXTag, 1, 4, QRect(45, 2, 50, 22));
    AddLabel(PgDerXTag, QStringLiteral("."), 98, 6);
    CBWYTag = Wochentage(PgDerXTag, QRect(106, 1, 110, 24));
    AddLabel(PgDerXTag, QStringLiteral("nach dem "), 224, 6);
    IITag = NeueZahl(PgDerXTag, 1, 31, QRect(290, 2, 50, 22));
    AddLabel(PgDerXTag, QStringLiteral("."), 342, 6);
    IIMonat = NeueZahl(PgDerXTag, 1, 12, QRect(350, 2, 50, 22));
    AddLabel(PgDerXTag, QStringLiteral("."), 402, 6);

    y += FMasse.Seiten + 6;
    CPZeitraum = new TLumCheckPanel(PnInfo);
    CPZeitraum->SetCaption(QStringLiteral("Nur im Zeitraum:"));
    CPZeitraum->setGeometry(10, y, 460, 58);
    AddLabel(CPZeitraum, QStringLiteral("Vom: "), 10, 28);
    DTPAbDatum = NeuesDatum(CPZeitraum, QRect(50, 24, 100, 22));
    BtnAbDatum = DatumButton(CPZeitraum, DTPAbDatum);
    BtnAbDatum->move(152, 24);
    AddLabel(CPZeitraum, QStringLiteral("bis zum:"), 190, 28);
    DTPBisDatum = NeuesDatum(CPZeitraum, QRect(245, 24, 100, 22));
    BtnBisDatum = DatumButton(CPZeitraum, DTPBisDatum);
    BtnBisDatum->move(347, 24);
    y += 64;
    FUntenY = y;
    y += FMasse.Unten;
    BtnAusnahmen = new TImgButton(PnInfo);
    BtnAusnahmen->SetCaption(QStringLiteral("Ausnahmen bearbeiten ..."));
    BtnAusnahmen->setGeometry(10, y, 200, 27);
    SetzeGroesse(480, y + 35);

    // Each of the seven number inputs reports out-of-range values through the shared range message
    // and is given the dialog's cancel button.
    for (TIntInput* input : {IIJedenWoTag, IIAlleX, IIJedenX, IIJedenXWoTag, IIDerXTag, IITag, IIMonat}) {
        input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
        input->SetCancelButton(BtnCancel);
    }

    // Each handler below returns early while FZeigen is set, so filling the panel from an entry
    // never writes back into the working copy.
    connect(EdtText, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FZeigen)
            Kopie().SetText(Text);
    });
    connect(CBAnzeigen, &QCheckBox::toggled, this, [this](bool An) {
        if (!FZeigen)
            Kopie().SetAnzeigen(An);
    });
    connect(CBMarkieren, &QCheckBox::toggled, this, [this](bool An) {
        // Besides storing the flag, Schalten is called so colour and hatch become usable only
        // while marking is on.
        if (FZeigen)
            return;
        Kopie().SetMarkieren(An);
        Schalten();
    });
    // The hatch preview follows the colour even while filling; only the copy write is guarded.
    CBFarbe->OnChanged = [this](TObject*) {
        HSBMuster->SetForeground(CBFarbe->GPColor());
        if (!FZeigen)
            Kopie().SetFarbe(CBFarbe->GPColor());
    };
    connect(HSBMuster, &QComboBox::currentIndexChanged, this, [this] {
        if (!FZeigen)
            Kopie().SetMuster(uint8_t(HSBMuster->Value()));
    });
    connect(CBArt, &QComboBox::currentIndexChanged, this, [this] {
        if (!FZeigen)
            CBArtChange();
    });
    // All five rule numbers write the same XValue, so the last one touched wins; ArtZahl picks the
    // visible one again before taking over or opening exceptions.
    for (TIntInput* input : {IIJedenWoTag, IIAlleX, IIJedenX, IIJedenXWoTag, IIDerXTag})
        input->OnChangeValue = [this](TObject* Sender) {
            if (!FZeigen)
                Kopie().SetXValue(static_cast<TIntInput*>(Sender)->Value());
        };
    connect(CBJedenWoTag, &QComboBox::currentIndexChanged, this, [this] {
        if (!FZeigen)
            JedenWoTagWochentag();
    });
    DTPJedenWoTag->OnChange = [this](TObject*) {
        if (!FZeigen)
            JedenWoTagDatum();
    };
    DTPStartDatum->OnChange = [this](TObject*) {
        if (!FZeigen)
            Kopie().SetStartDatum(GanzerTag(DTPStartDatum->DateTime()));
    };
    // Both weekday combos store index plus one; an index of -1 from a cleared combo is ignored.
    for (QComboBox* box : {CBWXTag, CBWYTag})
        connect(box, &QComboBox::currentIndexChanged, this, [this](int Index) {
            if (!FZeigen && Index >= 0)
                Kopie().SetWTag(uint16_t(Index + 1));
        });
    IITag->OnChangeValue = [this](TObject*) {
        if (!FZeigen)
            Kopie().SetTag(uint16_t(IITag->Value()));
    };
    // A shorter month pulls the day to its last day, and the copy with it.
    IIMonat->OnChangeValue = [this](TObject*) {
        if (FZeigen)
            return;
        Kopie().SetMonat(uint16_t(IIMonat->Value()));
        SetzeTagesMaximum(IITag, IIMonat->Value());
    };
    CPZeitraum->OnChecked = [this](TObject*) {
        if (!FZeigen)
            Kopie().SetZeitraum(CPZeitraum->Checked());
    };
    DTPAbDatum->OnChange = [this](TObject*) {
        if (!FZeigen)
            AbDatumChange();
    };
    DTPBisDatum->OnChange = [this](TObject*) {
        if (!FZeigen)
            Kopie().SetBisDatum(GanzerTag(DTPBisDatum->DateTime()));
    };
    BtnAusnahmen->OnClick = [this](TObject*) { BtnAusnahmenClick(); };
}

TDlgTermineRegel::~TDlgTermineRegel() = default;

// The three "Alle" kinds share one input. With no kind chosen (index -1) it returns nullptr, and
// every caller checks for that.
TIntInput* TDlgTermineRegel::ArtZahl() const
{
    switch (CBArt->currentIndex()) {
    case wtaJedenWoTag: return IIJedenWoTag;
    case wtaAlleXTage:
    case wtaAlleXWochen:
    case wtaAlleXMonate: return IIAlleX;
    case wtaJedenXTag: return IIJedenX;
    case wtaJedenXWoTag: return IIJedenXWoTag;
    case wtaDerXWoTag: return IIDerXTag;
    default: return nullptr;
    }
}

// Returns an empty name while the stack is hidden, which FelderZeigen does when there is no entry.
QString TDlgTermineRegel::SeitenName() const
{
    return NBArt->isVisibleTo(PnInfo) ? NBArt->currentWidget()->objectName() : QString();
}

void TDlgTermineRegel::ZeigeSeite(QWidget* Seite)
{
    NBArt->setCurrentWidget(Seite);
}

// The previous page's values are read first, the kind is stored, and the new page is filled under
// FZeigen so its setters don't write piecemeal. SeiteInKopie then writes the page as a whole, and
// ArtGewechselt lets the derived dialog react.
void TDlgTermineRegel::CBArtChange()
{
    const int art = CBArt->currentIndex();
    if (art < 0)
        return;
    // The weekday and the start date shown on the page left are carried to
    // the page shown.
    QWidget* vorher = NBArt->currentWidget();
    int wochentag = -1;
    bool mitDatum = false;
    TDateTime datum = 0;
    // Only the weekday page and the "Alle" page carry a date, and the day-of-month page carries
    // neither.
    if (vorher == PgJedenWoTag) {
        wochentag = CBJedenWoTag->currentIndex();
        datum = DTPJedenWoTag->DateTime();
        mitDatum = true;
    } else if (vorher == PgAlleX) {
        datum = DTPStartDatum->DateTime();
        mitDatum = true;
    } else if (vorher == PgJedenXWoTag) {
        wochentag = CBWXTag->currentIndex();
    } else if (vorher == PgDerXTag) {
        wochentag = CBWYTag->currentIndex();
    }
    Kopie().SetArt(static_cast<TWTerminArt>(art));
    // The guard is saved and restored rather than cleared, because FelderZeigen calls this while
    // it is already filling.
    const bool zeigen = FZeigen;
    FZeigen = true;
    switch (art) {
    case wtaJedenWoTag: {
        ZeigeSeite(PgJedenWoTag);
        if (wochentag >= 0)
            CBJedenWoTag->setCurrentIndex(wochentag);
        if (mitDatum)
            DTPJedenWoTag->SetDateTime(datum);
        // With a carried weekday, the date moves within its week. Example: a Wednesday (3) with
        // Monday carried (index 0) gives tag + (1 - 3), the Monday two days earlier. Without one,
        // the combo follows the date instead.
        const int64_t tag = TerminTag(DTPJedenWoTag->DateTime());
        if (wochentag >= 0)
            DTPJedenWoTag->SetDateTime(static_cast<TDateTime>(tag + (wochentag + 1 - IsoWochentag(tag))));
        else
            CBJedenWoTag->setCurrentIndex(IsoWochentag(tag) - 1);
        break;
    }
    case wtaAlleXTage:
    case wtaAlleXWochen:
    case wtaAlleXMonate: {
        ZeigeSeite(PgAlleX);
        // The three kinds are consecutive, so art minus wtaAlleXTage indexes these tables.
        // Switching to months with 30 set caps the number at 12.
        static constexpr int32_t Maxima[] = {365, 52, 12};
        static constexpr const char* Einheiten[] = {"Tage", "Wochen", "Monate"};
        const int einheit = art - wtaAlleXTage;
        // A number beyond the new range is pulled into it.
        IIAlleX->SetMax(Maxima[einheit]);
        // FMasse.MinTage applies only to days; weeks and months start at 1.
        IIAlleX->SetMin(art == wtaAlleXTage ? FMasse.MinTage : 1);
        LbAlle->setText(QString::fromLatin1(Einheiten[einheit]));
        LbAlle->adjustSize();
        if (mitDatum)
            DTPStartDatum->SetDateTime(datum);
        break;
    }
    case wtaJedenXTag: ZeigeSeite(PgJedenXTag); break;
    case wtaJedenXWoTag:
        ZeigeSeite(PgJedenXWoTag);
        if (wochentag >= 0)
            CBWXTag->setCurrentIndex(wochentag);
        break;
    default:
        ZeigeSeite(PgDerXTag);
        if (wochentag >= 0)
            CBWYTag->setCurrentIndex(wochentag);
        break;
    }
    FZeigen = zeigen;
    // This runs outside the guard, so the new page's values reach the copy even when the kind was
    // set while filling.
    SeiteInKopie();
    ArtGewechselt();
}

void TDlgTermineRegel::SeiteInKopie()
{
    TTerminRegelInfo& kopie = Kopie();
    // A cleared combo has index -1, which max turns into weekday 0.
    const auto wochentag = [](const QComboBox* Box) { return uint16_t(std::max(Box->currentIndex() + 1, 0)); };
    if (TIntInput* zahl = ArtZahl())
        kopie.SetXValue(zahl->Value());
    switch (CBArt->currentIndex()) {
    case wtaJedenWoTag:
        kopie.SetWTag(wochentag(CBJedenWoTag));
        kopie.SetStartDatum(GanzerTag(DTPJedenWoTag->DateTime()));
        break;
    case wtaAlleXTage:
    case wtaAlleXWochen:
    case wtaAlleXMonate: kopie.SetStartDatum(GanzerTag(DTPStartDatum->DateTime())); break;
    case wtaJedenXWoTag: kopie.SetWTag(wochentag(CBWXTag)); break;
    case wtaDerXWoTag:
        kopie.SetWTag(wochentag(CBWYTag));
        kopie.SetTag(uint16_t(IITag->Value()));
        kopie.SetMonat(uint16_t(IIMonat->Value()));
        break;
    default: break;
    }
}

// Example: the date is a Sunday (7) and Tuesday (2) is chosen, so the date moves back five days to
// the Tuesday of that week; date and weekday are stored together.
void TDlgTermineRegel::JedenWoTagWochentag()
{
    // The date moves inside its Monday-to-Sunday week to the weekday.
    const int wochentag = CBJedenWoTag->currentIndex() + 1;
    if (wochentag < 1)
        return;
    const int64_t tag = TerminTag(DTPJedenWoTag->DateTime());
    const auto datum = static_cast<TDateTime>(tag + (wochentag - IsoWochentag(tag)));
    DTPJedenWoTag->SetDateTime(datum);
    Kopie().SetStartDatum(datum);
    Kopie().SetWTag(uint16_t(wochentag));
}

// The combo is set with its signals blocked, so JedenWoTagWochentag doesn't run and move the date
// a second time.
void TDlgTermineRegel::JedenWoTagDatum()
{
    const TDateTime datum = GanzerTag(DTPJedenWoTag->DateTime());
    const int wochentag = IsoWochentag(TerminTag(datum));
    {
        const QSignalBlocker sperre(CBJedenWoTag);
        CBJedenWoTag->setCurrentIndex(wochentag - 1);
    }
    Kopie().SetWTag(uint16_t(wochentag));
    Kopie().SetStartDatum(datum);
}

// Both dates are read back after ErsterTagGeaendert, so anything it does to the end picker also
// reaches the copy.
void TDlgTermineRegel::AbDatumChange()
{
    ErsterTagGeaendert(DTPAbDatum, DTPBisDatum);
    Kopie().SetAbDatum(GanzerTag(DTPAbDatum->DateTime()));
    Kopie().SetBisDatum(GanzerTag(DTPBisDatum->DateTime()));
}

// The copy is loaded only on the step into editing with an entry shown, and before the base call,
// so the edits that follow go into a fresh copy.
void TDlgTermineRegel::SetEditing(bool Editing)
{
    if (Editing && !FEditing && FAktInfo)
        KopieLaden(*FAktInfo);
    TDatenDialog::SetEditing(Editing);
    Schalten();
}

// Colour and hatch are enabled only while editing with marking on.
void TDlgTermineRegel::Schalten()
{
    const bool farbe = FEditing && CBMarkieren->isChecked();
    CBFarbe->SetEnabled(farbe);
    HSBMuster->setEnabled(farbe);
}

// The sequence matters. CBArtChange selects the page and its ranges, defaults fill the pages the
// kind doesn't use, and the entry's values come last.
void TDlgTermineRegel::FelderZeigen(const TObject* Info)
{
    const auto* info = static_cast<const TTerminRegelInfo*>(Info);
    FZeigen = true;
    if (info) {
        EdtText->setText(info->Text());
        CBAnzeigen->setChecked(info->Anzeigen());
        CBMarkieren->setChecked(info->Markieren());
        CBFarbe->SetGPColor(info->Farbe());
        HSBMuster->SetForeground(info->Farbe());
        HSBMuster->SetValue(static_cast<HatchStyle>(info->Muster()));
        CBArt->setCurrentIndex(info->Art());
        CBArtChange();
        FZeigen = true;
        // These defaults show on the pages of other kinds: January 1 of this year, today, Monday,
        // and the first of January.
        DTPJedenWoTag->SetDateTime(TagDiesesJahres(1, 1));
        DTPStartDatum->SetDateTime(GanzerTag(Date()));
        CBJedenWoTag->setCurrentIndex(0);
        IITag->SetValue(1);
        IIMonat->SetValue(1);
        NBArt->setVisible(true);
        IIJedenWoTag->SetValue(info->XValue());
        // Every weekday combo gets WTag minus one; a stored 0 clears them.
        for (QComboBox* box : {CBJedenWoTag, CBWXTag, CBWYTag})
            box->setCurrentIndex(int(info->WTag()) - 1);
        DTPJedenWoTag->SetDateTime(info->StartDatum());
        DTPStartDatum->SetDateTime(info->StartDatum());
        // These inputs get at least 1, while the weekday-rule count above takes XValue as stored.
        for (TIntInput* input : {IIAlleX, IIJedenX, IIJedenXWoTag, IIDerXTag})
            input->SetValue(std::max(1, info->XValue()));
        // The month and its day limit are set before the day, so the day is placed within that
        // month's range.
        IIMonat->SetValue(std::max(1, int(info->Monat())));
        SetzeTagesMaximum(IITag, IIMonat->Value());
        IITag->SetValue(std::max(1, int(info->Tag())));
        CPZeitraum->SetChecked(info->Zeitraum());
        DTPAbDatum->SetDateTime(info->AbDatum());
        DTPBisDatum->SetDateTime(info->BisDatum());
    } else {
        EdtText->clear();
        CBAnzeigen->setChecked(false);
        CBMarkieren->setChecked(false);
        CBFarbe->SetInnerColor(clBtnFace);
        CBFarbe->SetInnerAlpha(255);
        HSBMuster->setCurrentIndex(-1);
        CBArt->setCurrentIndex(-1);
        NBArt->setVisible(false);
        CPZeitraum->SetChecked(false);
        DTPAbDatum->SetDateTime(TagDiesesJahres(1, 1));
        DTPBisDatum->SetDateTime(TagDiesesJahres(12, 31));
    }
    // The derived fields are filled still under the guard, and Schalten runs after it is lifted so
    // enabling matches the shown marking flag.
    ZusatzZeigen(Info);
    FZeigen = false;
    Schalten();
}

// The checks are the base check first, then the visible kind's number, and day and month only for
// "Der ?. <Wochentag> nach ...".
bool TDlgTermineRegel::EingabenPruefen()
{
    if (!TDatenDialog::EingabenPruefen())
        return false;
    TIntInput* zahl = ArtZahl();
    if (zahl && !InputsInRange({zahl}))
        return false;
    return CBArt->currentIndex() != wtaDerXWoTag || InputsInRange({IITag, IIMonat});
}

// The visible page's number is written last, so XValue matches the kind's input and not whichever
// shared input fired most recently.
void TDlgTermineRegel::FelderUebernehmen(TObject* Info)
{
    if (TIntInput* zahl = ArtZahl())
        Kopie().SetXValue(zahl->Value());
    KopieSchreiben(Info);
}

// This does nothing outside editing. The current number goes into the copy first, so the
// exceptions dialog works on the rule as shown.
void TDlgTermineRegel::BtnAusnahmenClick()
{
    if (!FEditing)
        return;
    if (TIntInput* zahl = ArtZahl())
        Kopie().SetXValue(zahl->Value());
    // Taken-over exceptions count as a change even when the edit is then
    // discarded.
    if (AusnahmenAusfuehren())
        SetChangedFlag();
}
