/*
 * Edits the program's holidays and special days through the shared calendar-data dialog. The tab
 * and the country pick which days FuelleListe lists. FelderZeigen loads a selected TFeiertagInfo
 * into the edit panel, and FelderUebernehmen writes the panel back after EingabenPruefen has
 * refused out-of-range numbers, a missing base day or a circular base. FTab and FStaat are the
 * state all these methods read, and FTabWechsel mutes the tab and country handlers while the code
 * sets those controls itself. Region checks pass through the FRegionen model, which the holiday
 * fills and reads.
 */
#include "dialogs/calendar_data/dlg_feiertage.h"

#include "dialogs/common/range_message.h"
#include "base/color_names.h"
#include "base/program_identity.h"
#include "calendar_data/layout_feiertage.h"
#include "controls/app_help.h"
#include "controls/combo_check_box.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/format.h"
#include "platform/vcl/string_list.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStandardItemModel>

#include <set>

namespace {

constexpr int32_t FeiertageHelpContext = 2406;
// The help topic after the tab was changed.
constexpr int32_t TabHelpContext = 58;
// The tabs: holidays of the country, general special days, the
// country's special days.
constexpr int TabFeiertage = 0;
constexpr int TabAllgemein = 1;
constexpr int TabNational = 2;

// Builds an integer input limited to Min..Max at the given place, so each numeric field's limits
// sit next to its layout.
TIntInput* Zahl(QWidget* Parent, int32_t Min, int32_t Max, const QRect& Rect)
{
    auto* input = new TIntInput(Parent);
    input->SetMin(Min);
    input->SetMax(Max);
    input->setGeometry(Rect);
    return input;
}

// The list objects are TFeiertagInfo entries, so the cast is unchecked; a null pointer stays null,
// which FelderZeigen uses for "no entry".
TFeiertagInfo* Tag(TObject* Info)
{
    return static_cast<TFeiertagInfo*>(Info);
}

const TFeiertagInfo* Tag(const TObject* Info)
{
    return static_cast<const TFeiertagInfo*>(Info);
}

// Two digits each with a trailing dot, so day 3 and month 10 give "03.10.".
QString TagMonat(uint16_t Tag, uint16_t Monat)
{
    return Format(QStringLiteral("%.02d.%.02d."), {int32_t(Tag), int32_t(Monat)});
}

}  // namespace

TDlgFeiertage::TDlgFeiertage(QWidget* Parent)
    : TDatenDialog(Parent, TTeile{}), FRegionen(std::make_unique<QStandardItemModel>())
{
    setWindowTitle(QStringLiteral("Verwaltung der Feier- und Sondertage"));
    SetWidgetHelpContext(this, FeiertageHelpContext);

    TCFeiertage = new TLumTabControl(this);
    TCFeiertage->setObjectName(QStringLiteral("TCFeiertage"));
    TCFeiertage->setElideMode(Qt::ElideNone);
    // The tab order must match TabFeiertage, TabAllgemein and TabNational.
    for (const char* tab : {"Feiertage", "Allgemeine Sondertage", "Nationale Sondertage"})
        TCFeiertage->addTab(QString::fromUtf8(tab));
    // The panel gets its place only after SetzeGroesse has sized the dialog, below.
    PnStaaten = AddPanel(this, QRect());
    PnStaaten->setObjectName(QStringLiteral("PnStaaten"));
    AddLabel(PnStaaten, QStringLiteral("für das Land:"), 0, 6);
    CBStaaten = new TDataComboBox(PnStaaten);
    CBStaaten->SetStyle(csDropDownList);
    CBStaaten->setGeometry(90, 3, 160, 24);
    // Countries are sorted by name, and each item's value comes from its list object;
    // CBStaatenChange reads that value back as a TStaat.
    TStringList staaten;
    FuelleStaaten(staaten, 0);
    staaten.Sort();
    for (int i = 0; i < staaten.Count(); ++i)
        CBStaaten->Items().AddObject(staaten[i], ObjectColor(staaten.Objects(i)));
    CBStandard = new QCheckBox(QStringLiteral("Standard:"), PnStaaten);
    CBStandard->setGeometry(262, 5, 80, 20);
    CBDefOrgEinh = new TDataComboBox(PnStaaten);
    CBDefOrgEinh->SetStyle(csDropDownList);
    CBDefOrgEinh->setGeometry(346, 3, 270, 24);

    // The tabs and the country stand above the list and the panel.
    constexpr int PanelBreite = 430;
    constexpr int PanelHoehe = 330;
    // The base layout is laid out first, then its controls are pushed down 64 pixels: 26 for the
    // tab bar at oben, 4 gap, 30 for the country panel at oben + 30, and 4 more. The window grows
    // by the same 64.
    SetzeGroesse(PanelBreite, PanelHoehe);
    const int oben = LBListe->y();
    for (QWidget* w : std::initializer_list<QWidget*>{LBListe, BtnNeu, BtnAendern, BtnLoeschen, PnInfo, BtnSchliessen,
                                                      BtnHilfe})
        w->move(w->x(), w->y() + 64);
    TCFeiertage->setGeometry(8, oben, width() - 16, 26);
    PnStaaten->setGeometry(8, oben + 30, width() - 16, 30);
    setFixedSize(width(), height() + 64);

    // The edit panel.
    TxtName = new QLabel(PnInfo);
    TxtName->setGeometry(10, 8, 400, 18);
    AddLabel(PnInfo, QStringLiteral("Text:"), 10, 32);
    EdtFTText = new QLineEdit(PnInfo);
    EdtFTText->setGeometry(110, 30, 250, 22);
    // Each text field gets two buttons from TrennstelleButton, the false variant at x 364 and the
    // true variant at x 390.
    BtnTrennstelle = TrennstelleButton(PnInfo, EdtFTText, false);
    BtnTrennstelle->move(364, 30);
    BtnMainBreak = TrennstelleButton(PnInfo, EdtFTText, true);
    BtnMainBreak->move(390, 30);
    AddLabel(PnInfo, QStringLiteral("Landessprache:"), 10, 58);
    EdtLandName = new QLineEdit(PnInfo);
    EdtLandName->setGeometry(110, 56, 250, 22);
    ImgSpeedBtn2 = TrennstelleButton(PnInfo, EdtLandName, false);
    ImgSpeedBtn2->move(364, 56);
    ImgSpeedBtn1 = TrennstelleButton(PnInfo, EdtLandName, true);
    ImgSpeedBtn1->move(390, 56);
    // These boxes have three states: with no entry they show the partial state, and
    // FelderUebernehmen counts only a full check as true.
    CBFTAnzeigen = GrauerHaken(PnInfo, QStringLiteral("Anzeigen"), QRect(10, 84, 100, 20));
    CBFTHervorheben = GrauerHaken(PnInfo, QStringLiteral("Hervorheben"), QRect(120, 84, 110, 20));
    CBIstWerktag = GrauerHaken(PnInfo, QStringLiteral("Ist Werktag"), QRect(240, 84, 110, 20));
    CBNurIn = GrauerHaken(PnInfo, QStringLiteral("Nur in:"), QRect(10, 110, 90, 20));
    CCBOrgEinheiten = new TComboCheckBox(PnInfo);
    CCBOrgEinheiten->setGeometry(110, 108, 300, 24);

    // The group keeps the four date kinds exclusive, and its toggle signal re-enables the matching
    // panels.
    RBArten = new QButtonGroup(this);
    RBBerechnet = new QRadioButton(QStringLiteral("Datum automatisch berechnen:"), PnInfo);
    RBBerechnet->setGeometry(10, 142, 220, 20);
    TxtFTDatum = new QLabel(PnInfo);
    TxtFTDatum->setGeometry(240, 142, 80, 20);
    RBBasiertAuf = new QRadioButton(QStringLiteral("Datum hängt ab von ..."), PnInfo);
    RBBasiertAuf->setGeometry(10, 168, 220, 20);
    PnBasiertAuf = AddPanel(PnInfo, QRect(28, 190, 390, 54));
    CBBasiertAuf = new TDataComboBox(PnBasiertAuf);
    CBBasiertAuf->SetStyle(csDropDownList);
    CBBasiertAuf->setGeometry(0, 0, 380, 24);
    AddLabel(PnBasiertAuf, QStringLiteral("verschoben um"), 0, 32);
    // A shift of up to a year either way from the base day; negative values lie before it.
    IITage = Zahl(PnBasiertAuf, -365, 365, QRect(100, 28, 70, 22));
    AddLabel(PnBasiertAuf, QStringLiteral("Tage."), 176, 32);
    RBNachDem = new QRadioButton(QStringLiteral("Datum ist der ..."), PnInfo);
    RBNachDem->setGeometry(10, 248, 220, 20);
    PnNachDem = AddPanel(PnInfo, QRect(28, 270, 390, 28));
    // The n-th weekday, 1 to 4.
    IIXWoTag = Zahl(PnNachDem, 1, 4, QRect(0, 2, 50, 22));
    AddLabel(PnNachDem, QStringLiteral("."), 52, 6);
    CBWoTag = new QComboBox(PnNachDem);
    CBWoTag->setGeometry(60, 1, 100, 24);
    // Monday is index 0, so FelderZeigen and FelderUebernehmen map WoTag 1..7 to index 0..6.
    for (const char* tag : {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"})
        CBWoTag->addItem(QString::fromUtf8(tag));
    AddLabel(PnNachDem, QStringLiteral("ab dem "), 166, 6);
    IINDTag = Zahl(PnNachDem, 1, 31, QRect(214, 2, 50, 22));
    AddLabel(PnNachDem, QStringLiteral("."), 266, 6);
    IINDMonat = Zahl(PnNachDem, 1, 12, QRect(274, 2, 50, 22));
    AddLabel(PnNachDem, QStringLiteral("."), 326, 6);
    RBDatumFest = new QRadioButton(QStringLiteral("Datum festlegen:"), PnInfo);
    RBDatumFest->setGeometry(10, 302, 140, 20);
    PnFestDatum = AddPanel(PnInfo, QRect(150, 298, 270, 28));
    AddLabel(PnFestDatum, QStringLiteral("Tag:"), 0, 6);
    IIFTTag = Zahl(PnFestDatum, 1, 31, QRect(36, 2, 50, 22));
    AddLabel(PnFestDatum, QStringLiteral("Monat:"), 100, 6);
    IIFTMonat = Zahl(PnFestDatum, 1, 12, QRect(150, 2, 50, 22));
    for (QRadioButton* rb : {RBBerechnet, RBBasiertAuf, RBNachDem, RBDatumFest})
        RBArten->addButton(rb);
    // All six inputs report out-of-range values through the shared MsgRangeError and are given
    // BtnCancel.
    for (TIntInput* input : {IITage, IIXWoTag, IINDTag, IINDMonat, IIFTTag, IIFTMonat}) {
        input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
        input->SetCancelButton(BtnCancel);
    }
    // A day beyond a shortened month is pulled to its last day.
    IIFTTag->SetAutoRange(true);
    IINDTag->SetAutoRange(true);

    // Its four %s are filled in BtnLoeschenClick: the day's name, TagArt, a singular or plural
    // verb phrase, and the dependent days one per line.
    MsgHatVerweise = NeueMeldung(this, QStringLiteral("Löschen ..."), mtInformation,
                                 {"Sie wollen %s löschen.", "", "Auf diesen %s %s:", "%s", "",
                                  "Ein Löschen ist erst möglich, wenn der zu löschende",
                                  "Tag nicht mehr verwendet wird"});
    // Filled in BasisOhneZirkel with TagArt and the names of the chain walked so far.
    MsgZirkel = NeueMeldung(this, QStringLiteral("Fehler!"), mtError,
                            {"Der bei \"Datum hängt ab von\" angegebene Tag", "hängt (indirekt) vom aktuellen %s ab!",
                             "", "Der Bezug erfolgt über folgende Tage:", "%s", "Dieser Zirkelbezug ist nicht erlaubt!",
                             "Bitte ändern Sie die Auswahl."});
    MsgKeineBasis = NeueMeldung(this, QStringLiteral("Fehler!"), mtInformation,
                                {"Bei \"Datum hängt ab von ...\" ist kein Tag ausgewählt!"});

    connect(TCFeiertage, &QTabBar::currentChanged, this, [this] { TCFeiertageChange(); });
    CBStaaten->OnChange = [this](TObject*) { CBStaatenChange(); };
    // A change in either edit refreshes the name label from EdtFTText, with two characters
    // stripped from the text.
    const auto nameZeigen = [this] { TxtName->setText(EdtFTText->text().remove(QChar(0x00AC)).remove(QChar(0x00A6))); };
    connect(EdtFTText, &QLineEdit::textChanged, this, nameZeigen);
    connect(EdtLandName, &QLineEdit::textChanged, this, nameZeigen);
    connect(RBArten, &QButtonGroup::buttonToggled, this, [this] { AbhaengigeSchalten(); });
    connect(CBNurIn, &QCheckBox::toggled, this, [this] { AbhaengigeSchalten(); });
    // The month input sets its day input's maximum, so the auto range above can pull a too large
    // day down.
    IIFTMonat->OnChangeValue = [this](TObject*) { SetzeTagesMaximum(IIFTTag, IIFTMonat->Value()); };
    IINDMonat->OnChangeValue = [this](TObject*) { SetzeTagesMaximum(IINDTag, IINDMonat->Value()); };
    // The combo's text is computed on each paint from the checked regions.
    CCBOrgEinheiten->OnGetText = [this](TComboCheckBox*, QString& Text) { Text = RegionenText(); };
    // A toggled check repaints the combo, so its text follows the checks.
    connect(CCBOrgEinheiten->Items(), &QListWidget::itemChanged, this, [this] { CCBOrgEinheiten->update(); });
}

TDlgFeiertage::~TDlgFeiertage() = default;

// StandardUebernehmen runs whatever the result of the run, so a ticked "Standard:" takes effect
// even when nothing else changed.
bool TDlgFeiertage::Execute()
{
    TDlgFeiertage form;
    form.Oeffnen();
    const bool geaendert = form.Ausfuehren();
    form.StandardUebernehmen();
    return geaendert;
}

// The dates are computed for the shown year first, since the list shows them. FTabWechsel mutes
// both handlers while tab and country are set, so StaatFuellen fills everything exactly once at
// the end.
void TDlgFeiertage::Oeffnen()
{
    FeiertageBerechneJahr(AktJahr, false);
    FStaat = FeierStaat;
    FTab = TabFeiertage;
    FTabWechsel = true;
    TCFeiertage->setCurrentIndex(TabFeiertage);
    CBStaaten->SetValue(FStaat);
    FTabWechsel = false;
    StaatFuellen();
}

void TDlgFeiertage::StandardUebernehmen()
{
    if (!CBStandard->isChecked())
        return;
    FeierStaat = FStaat;
    // Only Germany, Austria and Switzerland have a region to store; other countries store OE_XY.
    FeierOEinh = IstDACH() ? static_cast<TOrgEinheit>(CBDefOrgEinh->Value()) : OE_XY;
}

bool TDlgFeiertage::IstDACH() const
{
    return FStaat == st_DE || FStaat == st_AT || FStaat == st_CH;
}

TKalenderListe* TDlgFeiertage::Liste() const
{
    return Feiertage.get();
}

void TDlgFeiertage::FuelleListe(TStringList& Strings)
{
    // General special days belong to no country, so that tab asks for st_XY; the flag asks for
    // special days on both special-day tabs.
    const TStaat staat = FTab == TabAllgemein ? st_XY : FStaat;
    Feiertage->FuelleListe(Strings, staat, FTab != TabFeiertage);
    // The date of the year the list shows, its year in two digits.
    for (int i = 0; i < Strings.Count(); ++i) {
        const TFeiertagInfo* info = Tag(Strings.Objects(i));
        Strings.Put(i, Format(QStringLiteral("%.02d.%.02d.%.02d: %s"),
                              {int32_t(info->AktTag()), int32_t(info->AktMonat()), int32_t(AktJahr % 100),
                               info->Name()}));
    }
}

// Rebuilds everything tied to the country: the check box, the list, the region lists, the panel
// and the default-region combo.
void TDlgFeiertage::StaatFuellen()
{
    CBStandard->setChecked(FStaat == FeierStaat);
    FillList();
    // The model is filled for the country and then mirrored into the check list. Each row carries
    // its UserRole value, the TOrgEinheit that RegionenText reads. The signals are blocked so the
    // rebuild sends no itemChanged.
    FuelleOrgEinheitenListView(FStaat, *FRegionen);
    QListWidget* liste = CCBOrgEinheiten->Items();
    const QSignalBlocker sperre(liste);
    liste->clear();
    for (int i = 0; i < FRegionen->rowCount(); ++i) {
        CCBOrgEinheiten->AddItem(FRegionen->item(i)->text(), false);
        liste->item(i)->setData(Qt::UserRole, FRegionen->item(i)->data(Qt::UserRole));
    }
    // The selected entry may belong to the previous country, so the panel is emptied.
    ShowInfo(nullptr);
    CBDefOrgEinh->Items().Clear();
    if (IstDACH()) {
        TStringList regionen;
        FuelleOrgEinheiten(FStaat, regionen, QStringLiteral("Keine Angabe"));
        for (int i = 0; i < regionen.Count(); ++i)
            CBDefOrgEinh->Items().AddObject(regionen[i], ObjectColor(regionen.Objects(i)));
        // The program's default region is preselected only when this country is the default.
        // Otherwise, or when that value is not in the list, the box falls back to OE_XY.
        if (CBStandard->isChecked())
            CBDefOrgEinh->SetValue(FeierOEinh);
        if (CBDefOrgEinh->ItemIndex() < 0)
            CBDefOrgEinh->SetValue(OE_XY);
    }
    // The enabling depends on the country through IstDACH, so it is applied again.
    SetEditing(FEditing);
}

void TDlgFeiertage::CBStaatenChange()
{
    if (FTabWechsel)
        return;
    FStaat = static_cast<TStaat>(CBStaaten->Value());
    StaatFuellen();
}

// The tab cannot change while an entry is being edited or while the country is st_XY. The bar is
// set back to FTab under FTabWechsel so this handler does not run again.
void TDlgFeiertage::TCFeiertageChange()
{
    if (FTabWechsel)
        return;
    if (FEditing || FStaat == st_XY) {
        FTabWechsel = true;
        TCFeiertage->setCurrentIndex(FTab);
        FTabWechsel = false;
        return;
    }
    FTab = TCFeiertage->currentIndex();
    SetWidgetHelpContext(this, TabHelpContext);
    // The old selection belongs to the previous tab's list, so it is dropped before the list is
    // refilled.
    FAktInfo = nullptr;
    FillList();
    ShowInfo(nullptr);
    SetEditing(false);
}

void TDlgFeiertage::SetEditing(bool Editing)
{
    TDatenDialog::SetEditing(Editing);
    // The country cannot change during an edit, and it means nothing on the general tab.
    PnStaaten->SetEnabled(!Editing && FTab != TabAllgemein);
    CBDefOrgEinh->setEnabled(!Editing && FTab != TabAllgemein && IstDACH());
    AbhaengigeSchalten();
}

void TDlgFeiertage::AbhaengigeSchalten()
{
    const bool bearbeiten = FEditing;
    // "Nur in:" applies only to holidays of Germany, Austria and Switzerland during an edit, and
    // the region list only with a full check.
    const bool nurIn = bearbeiten && IstDACH() && FTab == TabFeiertage;
    CBNurIn->setEnabled(nurIn);
    CCBOrgEinheiten->SetEnabled(nurIn && CBNurIn->checkState() == Qt::Checked);
    PnFestDatum->SetEnabled(bearbeiten && RBDatumFest->isChecked());
    PnBasiertAuf->SetEnabled(bearbeiten && RBBasiertAuf->isChecked());
    PnNachDem->SetEnabled(bearbeiten && RBNachDem->isChecked());
    // The computed date exists only for built-in days, so the user's own days (ftAnwender) cannot
    // choose it.
    RBBerechnet->setEnabled(bearbeiten && FAktInfo && Tag(FAktInfo)->Feiertag() != ftAnwender);
}

// Gives the abbreviations of the checked regions, each followed by a space. With none checked it
// gives "all cantons" or "all federal states" for those countries, and an empty text for others or
// when no entry is selected.
QString TDlgFeiertage::RegionenText() const
{
    if (!FAktInfo)
        return QString();
    QString text;
    const QListWidget* liste = CCBOrgEinheiten->Items();
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked)
            text += OrgEinheitKuerzel(static_cast<TOrgEinheit>(liste->item(i)->data(Qt::UserRole).toInt()))
                    + QStringLiteral(" ");
    if (!text.isEmpty())
        return text;
    if (FStaat == st_CH)
        return QStringLiteral("allen Kantonen");
    return FStaat == st_DE || FStaat == st_AT ? QStringLiteral("allen Bundesländern") : QString();
}

void TDlgFeiertage::RegionenAnzeigen()
{
    QListWidget* liste = CCBOrgEinheiten->Items();
    const QSignalBlocker sperre(liste);
    // Rows are matched by index up to the shorter of model and list. Signals are blocked and one
    // repaint follows at the end.
    for (int i = 0; i < FRegionen->rowCount() && i < liste->count(); ++i)
        liste->item(i)->setCheckState(FRegionen->item(i)->checkState());
    CCBOrgEinheiten->update();
}

void TDlgFeiertage::RegionenLesen()
{
    const QListWidget* liste = CCBOrgEinheiten->Items();
    for (int i = 0; i < FRegionen->rowCount() && i < liste->count(); ++i) {
        // The model item is made checkable so that it holds the state the holiday reads in
        // GetBundeslaender.
        FRegionen->item(i)->setCheckable(true);
        FRegionen->item(i)->setCheckState(liste->item(i)->checkState());
    }
}

QString TDlgFeiertage::TagArt() const
{
    return FTab == TabFeiertage ? QStringLiteral("Feiertag") : QStringLiteral("Sondertag");
}

// The second argument is the special-day flag: true on both special-day tabs, false on the holiday
// tab. Only the national tab and the holiday tab use the chosen country.
std::unique_ptr<TObject> TDlgFeiertage::NeuerEintrag()
{
    switch (FTab) {
    case TabAllgemein: return std::make_unique<TFeiertagInfo>(st_XY, true);
    case TabNational: return std::make_unique<TFeiertagInfo>(FStaat, true);
    default: return std::make_unique<TFeiertagInfo>(FStaat, false);
    }
}

void TDlgFeiertage::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    // Ownership passes to Feiertage, and the object must be a TFeiertagInfo made by NeuerEintrag.
    Feiertage->AddInfo(std::unique_ptr<TFeiertagInfo>(Tag(Info.release())));
}

void TDlgFeiertage::EintragLoeschen(TObject* Info)
{
    Feiertage->DeleteInfo(Tag(Info));
}

QString TDlgFeiertage::EintragName(const TObject* Info) const
{
    return Tag(Info)->Name();
}

bool TDlgFeiertage::Loeschbar(const TObject* Info) const
{
    // Only the user's own days can be deleted; built-in days can only be changed.
    return Tag(Info)->Feiertag() == ftAnwender;
}

void TDlgFeiertage::NachUebernehmen()
{
    // The list shows the year the program shows, so its dates are computed
    // for that year.
    Feiertage->BerechneAlleDaten(AktJahr, true);
    // A changed date can change the order, so the list is recomputed and then sorted.
    Feiertage->Sort();
}

void TDlgFeiertage::NachSchreiben()
{
    FTTermine->Reset();
}

QLineEdit* TDlgFeiertage::NameEdit() const
{
    return EdtFTText;
}

void TDlgFeiertage::FelderZeigen(const TObject* Info)
{
    const TFeiertagInfo* info = Tag(Info);
    // The base combo is cleared in both branches, so no choice from the previous entry stays.
    CBBasiertAuf->Items().Clear();
    if (!info) {
        for (QLineEdit* edit : {EdtFTText, EdtLandName})
            edit->clear();
        TxtName->clear();
        TxtFTDatum->clear();
        for (TIntInput* input : {IITage, IIXWoTag, IINDTag, IINDMonat, IIFTTag, IIFTMonat})
            input->SetText(QString());
        CBWoTag->setCurrentIndex(-1);
        for (QCheckBox* box : {CBFTAnzeigen, CBFTHervorheben, CBIstWerktag, CBNurIn})
            box->setCheckState(Qt::PartiallyChecked);
        // An exclusive group cannot uncheck its checked button, so exclusivity is off while all
        // four are cleared.
        RBArten->setExclusive(false);
        for (QAbstractButton* rb : RBArten->buttons())
            rb->setChecked(false);
        RBArten->setExclusive(true);
        QListWidget* liste = CCBOrgEinheiten->Items();
        const QSignalBlocker sperre(liste);
        for (int i = 0; i < liste->count(); ++i)
            liste->item(i)->setCheckState(Qt::Unchecked);
        CCBOrgEinheiten->update();
        AbhaengigeSchalten();
        return;
    }
    TStringList basen;
    // The base candidates come from Feiertage->FuelleListe for the entry's country and the entry
    // itself.
    Feiertage->FuelleListe(basen, info->Staat(), info);
    for (int i = 0; i < basen.Count(); ++i)
        CBBasiertAuf->Items().AddObject(basen[i], ItemValue(basen.Objects(i)));
    // The holiday writes its region checks into the model, and RegionenAnzeigen copies them to the
    // check list.
    info->SetBundeslaender(*FRegionen);
    RegionenAnzeigen();
    EdtFTText->setText(info->Text());
    EdtLandName->setText(info->LandName());
    TxtName->setText(info->Name());
    SetzeHaken(CBFTAnzeigen, info->Anzeigen());
    SetzeHaken(CBFTHervorheben, info->Hervorheben());
    SetzeHaken(CBIstWerktag, info->IstWerktag());
    SetzeHaken(CBNurIn, info->NurInOrgEinh());
    switch (info->Art()) {
    case ftaBerechnet: RBBerechnet->setChecked(true); break;
    case ftaBasiertAuf: RBBasiertAuf->setChecked(true); break;
    case ftaNachDem: RBNachDem->setChecked(true); break;
    case ftaFestesDatum: RBDatumFest->setChecked(true); break;
    }
    TxtFTDatum->setText(info->Feiertag() != ftAnwender ? TagMonat(info->AktTag(), info->AktMonat()) : QString());
    CBBasiertAuf->SetData(ItemValue(info->BasiertAuf()));
    IITage->SetValue(info->Tage());
    IIXWoTag->SetValue(info->XWoTag());
    CBWoTag->setCurrentIndex(int(info->WoTag()) - 1);
    // Each month is set and applied as the maximum before its day. With day 31 after a previous
    // 30-day month, setting the day first would pull it down to 30.
    IINDMonat->SetValue(info->NDMonat());
    SetzeTagesMaximum(IINDTag, info->NDMonat());
    IINDTag->SetValue(info->NDTag());
    IIFTMonat->SetValue(info->Monat());
    SetzeTagesMaximum(IIFTTag, info->Monat());
    IIFTTag->SetValue(info->Tag());
    AbhaengigeSchalten();
}

void TDlgFeiertage::FelderUebernehmen(TObject* Info)
{
    // Every field is written whatever date kind is chosen, so the values of inactive panels are
    // kept as well.
    TFeiertagInfo* info = Tag(Info);
    info->SetText(EdtFTText->text());
    info->SetLandName(EdtLandName->text());
    info->SetAnzeigen(CBFTAnzeigen->checkState() == Qt::Checked);
    info->SetHervorheben(CBFTHervorheben->checkState() == Qt::Checked);
    info->SetIstWerktag(CBIstWerktag->checkState() == Qt::Checked);
    info->SetNurInOrgEinh(CBNurIn->checkState() == Qt::Checked);
    // The check list goes into the model first, and the holiday reads its regions from the model.
    RegionenLesen();
    info->GetBundeslaender(*FRegionen);
    // With no radio checked, as after an empty panel, the kind is ftaBerechnet.
    info->SetArt(RBBasiertAuf->isChecked() ? ftaBasiertAuf
                 : RBNachDem->isChecked()  ? ftaNachDem
                 : RBDatumFest->isChecked() ? ftaFestesDatum
                                            : ftaBerechnet);
    // The combo's data is the base day's pointer, or null when nothing is chosen.
    info->SetBasiertAuf(static_cast<TFeiertagInfo*>(reinterpret_cast<TObject*>(CBBasiertAuf->Data())));
    info->SetTage(IITage->Value());
    info->SetXWoTag(uint16_t(IIXWoTag->Value()));
    info->SetWoTag(uint16_t(CBWoTag->currentIndex() + 1));
    info->SetNDTag(uint16_t(IINDTag->Value()));
    info->SetNDMonat(uint16_t(IINDMonat->Value()));
    info->SetTag(uint16_t(IIFTTag->Value()));
    info->SetMonat(uint16_t(IIFTMonat->Value()));
}

bool TDlgFeiertage::EingabenPruefen()
{
    if (!TDatenDialog::EingabenPruefen())
        return false;
    if (!InputsInRange({IITage, IIXWoTag, IINDTag, IINDMonat, IIFTTag, IIFTMonat}))
        return false;
    // Only the "depends on" kind needs a base, and its base must lead back neither to this day nor
    // into a circle.
    if (!RBBasiertAuf->isChecked())
        return true;
    const auto* basis = static_cast<const TFeiertagInfo*>(reinterpret_cast<TObject*>(CBBasiertAuf->Data()));
    if (!basis) {
        MsgKeineBasis->Execute();
        CBBasiertAuf->setFocus();
        return false;
    }
    return BasisOhneZirkel(basis);
}

// Starting at the chosen base, follows BasiertAuf while each day is itself based on another. It
// refuses when it reaches the edited day or any day twice. Editing A with base B, B based on C,
// and C based on A walks B and C and then meets A, so the message lists "B" and "C". A day of
// another kind ends the walk, because its base is not used.
bool TDlgFeiertage::BasisOhneZirkel(const TFeiertagInfo* Basis)
{
    // A damaged file may hold a circle among other days: the walk stops
    // where a day comes round again.
    QString namen;
    std::set<const TFeiertagInfo*> gesehen;
    for (const TFeiertagInfo* tag = Basis; tag; tag = tag->BasiertAuf()) {
        if (tag == FAktInfo || !gesehen.insert(tag).second) {
            MsgZirkel->ExecuteParams({TagArt(), namen});
            CBBasiertAuf->setFocus();
            return false;
        }
        namen += tag->Name() + QStringLiteral("\n");
        if (tag->Art() != ftaBasiertAuf)
            break;
    }
    return true;
}

void TDlgFeiertage::BtnLoeschenClick()
{
    // Deletion is silently refused while editing, without a selection, when Gesperrt, or for a
    // built-in day.
    if (FEditing || !FAktInfo || Gesperrt() || !Loeschbar(FAktInfo))
        return;
    TStringList abhaengige;
    Feiertage->FindeBasiertAuf(Tag(FAktInfo), abhaengige);
    // Days based on this one would lose their base, so they block the deletion and are listed in
    // the message.
    if (abhaengige.Count() > 0) {
        MsgHatVerweise->ExecuteParams({Tag(FAktInfo)->Name(), TagArt(),
                                       abhaengige.Count() == 1 ? QStringLiteral("basiert folgender Tag")
                                                               : QStringLiteral("basieren folgende Tage"),
                                       abhaengige.ToQStringList().join(QStringLiteral("\n"))});
        return;
    }
    // With no dependents, the base class does the deletion.
    TDatenDialog::BtnLoeschenClick();
}
