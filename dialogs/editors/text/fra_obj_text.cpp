/*
 * Builds and runs the editor panel for a text object: a fixed-text tab, a variable-content tab and
 * a month-text tab whose controls CreateMonText adds. Each control writes straight into the bound
 * TFeldText through its setters and then calls DoTextChanged to notify the owner. SetInfos binds
 * an object and fills every control from it while FUpdating is raised, so handlers that check that
 * flag do not write back during loading. Handlers also check FFeld, so they do nothing once
 * FeldEnde has dropped the object. Typing in memos and line edits is debounced by the single-shot
 * Timer1, and some widgets are reparented between tabs and pages as the tab or content kind
 * changes.
 */
#include "dialogs/editors/text/fra_obj_text.h"

#include "dialogs/common/range_message.h"
#include "base/basics_forms.h"
#include "base/program_identity.h"
#include "calendar/kal_text.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/datum_texte.h"
#include "calendar_data/layout_feiertage.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/editor_hooks.h"
#include "dialogs/editors/text/dlg_schriften.h"
#include "dialogs/editors/text/dlg_sonderzeichen.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/editors/text/text_memo.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// Help contexts, one per tab; PlaceTabControls picks the one that belongs to the current tab.
constexpr int HelpFixText = 179;
constexpr int HelpVarText = 2010;
constexpr int HelpMonText = 2000;
// Milliseconds of quiet after the last keystroke before Timer1 sends the change notice; each edit
// restarts the timer.
constexpr int NoticeDelay = 500;
// Months in a year; used for the wrap-around month arithmetic in SetMonatDerZeile and the row
// refresh loop in FontChanged.
constexpr int Monate = 12;
// Qt draws a soft hyphen as nothing; the separator edit shows blanks so.
constexpr QChar LeerMarke(0x02FD);
// Maximum length of the holiday separator edit.
constexpr int TrennerLaenge = 5;

// One entry of the content combo: its shown text, and the kind that is stored as item data.
struct TVarInhalt {
    const char* Text;
    TVarText Wert;
};
// This order is the order of the content combo, but lookups go through the item data, not the row.
// The empty text of the vtLandName entry is replaced in CreateVarText and again in LadeLandName.
const std::array<TVarInhalt, 9> VarInhalte = {{
    {"Monat / Jahr", vtMonatJahr},
    {"Kalenderwoche", vtKWoche},
    {"Feier-/Sonder-/Festtage", vtFeiertag},
    {"", vtLandName},
    {"Ferien/Urlaube", vtFerien},
    {"Termine", vtTermine},
    {"Zyklische Termine", vtZTermine},
    {"Text mit Platzhaltern", vtVariable},
    {"Sternzeichen", vtSZeichen},
}};

// A placeholder: the description shown in the insert combo, and the token put into the memo.
struct TPlatzhalter {
    const char* Text;
    const char* Token;
};
// Rows 10 to 14 hold a "%s" that VarEinfuegenText fills by row number with the shown year or week,
// so inserting or moving entries above them shifts those cases.
const std::array<TPlatzhalter, 23> Platzhalter = {{
    {"Monatsname (\"September\")", "{M}"},
    {"Monatsname 3 Zeichen: (\"Sep\")", "{M3}"},
    {"Monatsname 2 Zeichen: (\"Se\")", "{M2}"},
    {"Monatsname 1 Zeichen: (\"S\")", "{M1}"},
    {"Monatszahl (\"9\")", "{m}"},
    {"Monatszahl 2-stellig (\"09\")", "{0m}"},
    {"Monatszahl mit Punkt (\"9.\")", "{m.}"},
    {"Monatszahl 2-stellig mit Punkt (\"09.\")", "{0m.}"},
    {"röm. Monatszahl (\"IX\")", "{Rm}"},
    {"röm. Monatszahl mit Punkt (\"IX.\")", "{Rm.}"},
    {"Jahreszahl (\"%s\")", "{J}"},
    {"röm. Jahreszahl (\"%s\")", "{RJ}"},
    {"Kalenderwoche (\"%s\")", "{W}"},
    {"Kalenderwoche 2-stellig (\"%s\")", "{0W}"},
    {"röm. Kalenderwoche (\"%s\")", "{RW}"},
    {"Arbeitstage, Samstag ist arbeitsfrei", "{A-}"},
    {"Arbeitstage, Samstag ist Arbeitstag", "{A+}"},
    {"Monat mit dem der Kalender beginnt", "{VM}"},
    {"Jahr mit dem der Kalender beginnt", "{VJ}"},
    {"Monat mit dem der Kalender endet", "{BM}"},
    {"Jahr mit dem der Kalender endet", "{BJ}"},
    {"Zeitraum des Kalenders (eine Zeile)", "{ZR}"},
    {"Zeitraum des Kalenders (zwei Zeilen)", "{ZR-}"},
}};

// The kinds that list dates and carry the date format group.
bool ListetDaten(TVarText Wert)
{
    return Wert == vtFeiertag || Wert == vtFerien || Wert == vtSZeichen || Wert == vtTermine || Wert == vtZTermine;
}

// The kinds whose lines cannot be set in another direction.
bool OhneRichtung(TVarText Wert)
{
    return Wert == vtFerien || Wert == vtSZeichen || Wert == vtTermine || Wert == vtZTermine;
}

// The inner page of a kind; month, year and both share the first.
int SeiteVon(TVarText Wert) { return Wert <= vtMonatJahr ? 0 : int(Wert) - vtMonatJahr; }


// Callers cast the selected row to an enum, so the texts must be given in that enum's order.
QComboBox* AddCombo(QWidget* Parent, const QRect& Geometry, std::initializer_list<const char*> Texte)
{
    auto* combo = new QComboBox(Parent);
    combo->setGeometry(Geometry);
    for (const char* text : Texte)
        combo->addItem(QString::fromUtf8(text));
    return combo;
}

// Pages get stack indices in the order of the calls.
QWidget* AddPage(QStackedWidget* Stack)
{
    auto* page = new QWidget(Stack);
    Stack->addWidget(page);
    return page;
}

// The open placeholder list shows each entry with the values of the
// shown week, month and year.
class TVarEinfuegenDelegate : public QStyledItemDelegate {
public:
    // The delegate is owned by the combo, which lies inside the frame it points to.
    TVarEinfuegenDelegate(const TFraObjText* Frame, QObject* Parent) : QStyledItemDelegate(Parent), FFrame(Frame) {}

protected:
    // Only the drawn text changes. The model keeps the "%s" form, and each paint asks
    // VarEinfuegenText for the row's text with the current values.
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override
    {
        QStyledItemDelegate::initStyleOption(Option, Index);
        Option->text = FFrame->VarEinfuegenText(Index.row());
    }

private:
    const TFraObjText* FFrame;
};

// The sample square of a fill in the holiday-abbreviation legend.
QIcon FuellMuster(const QColor& Rahmen)
{
    // A 16-pixel transparent pixmap holding an 11 by 11 square at (2,2), filled orange and
    // outlined in Rahmen; UpdateLNTextItems passes the palette's text colour.
    constexpr int Seite = 16;
    QPixmap pixmap(Seite, Seite);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QRect quadrat(2, 2, Seite - 5, Seite - 5);
    painter.fillRect(quadrat, QColor(255, 128, 0));
    painter.setPen(Rahmen);
    painter.drawRect(quadrat);
    return QIcon(pixmap);
}

}  // namespace

// Tabs are added fixed, variable, then month text. Later code compares the tab index with
// TTextType values, so this order is required.
TFraObjText::TFraObjText(QWidget* Parent) : QWidget(Parent)
{
    resize(500, 430);
    MsgRangeError = CreateMsgRangeError(this);
    PCText = new QTabWidget(this);
    PCText->setGeometry(0, 0, 500, 430);
    CreateFixText();
    CreateVarText();
    CreateMonText();
    // currentChanged also fires while SetInfos sets the tab; PCTextChange returns early then
    // because FUpdating is raised.
    connect(PCText, &QTabWidget::currentChanged, this, [this] { PCTextChange(); });

    // Single shot: a run of edits gives one notice, NoticeDelay ms after the last one.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(NoticeDelay);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    SetWidgetHelpContext(this, HelpFixText);
    ScaleFrameToDPI(this);
}

TFraObjText::~TFraObjText() = default;

// ---- Building the tabs

TSchriftKnoepfe TFraObjText::CreateKnoepfe(QWidget* Parent, TPromptMemo* Memo, int Top)
{
    // One row of font buttons above a memo; the font button and the character buttons act on that
    // memo.
    TSchriftKnoepfe k;
    k.Schrift = AddPictureButton(Parent, bkFont, QStringLiteral("Andere Schrift"), QRect(10, Top, 26, 26));
    k.Schrift->OnClick = [this, Memo](TObject*) { BtnSchriftClick(Memo); };
    k.Normal = AddStyleButton(Parent, QStringLiteral("N"), QStringLiteral("Normal"), 42, Top);
    const TStyleButtons styles = {&k.Fett, &k.Kursiv, &k.Unterstrichen, &k.Durchgestrichen};
    // AddStyleToggles fills the four style pointers in the order of styles, which matches the
    // cases 0 to 3 in StyleClick.
    AddStyleToggles(Parent, Top, styles, [this](TImgSpeedBtn* Button, int Style) { StyleClick(Button, Style); });
    OnlyBoldItalicToggles(styles);
    k.Sonderzeichen =
        AddStyleButton(Parent, QStringLiteral("Ω"), QStringLiteral("Sonderzeichen auswählen ..."), 134, Top);
    k.Sonderzeichen->OnClick = [this, Memo](TObject*) { SonderzeichenClick(Memo, false); };
    k.Symbole = AddStyleButton(Parent, QStringLiteral("♣"), QStringLiteral("Symbol auswählen ..."), 162, Top);
    k.Symbole->OnClick = [this, Memo](TObject*) { SonderzeichenClick(Memo, true); };
    k.BereichSchrift = AddPictureButton(Parent, bkUndo, QStringLiteral("Auf Bereichsschrift zurücksetzten"),
                                        QRect(454, Top, 26, 26));
    k.BereichSchrift->OnClick = [this](TObject*) { BtnBereichSchriftClick(); };
    // The copy is taken after AddStyleToggles filled Fett and the other toggles, so the Normal
    // handler holds the real button pointers; a copy taken earlier would hold unset ones.
    const TSchriftKnoepfe copy = k;
    k.Normal->OnClick = [this, copy](TObject*) { BtnNormalClick(copy); };
    return k;
}

TMyCheckBox* TFraObjText::AddFeldBox(QWidget* Parent, const QString& Caption, const QRect& Geometry,
                                     std::function<void(bool)> Setzen)
{
    // Shared handler for a box bound to one object flag: it stores the state through Setzen, runs
    // KeepGroups, then notifies. With no object, a click changes only the box.
    TMyCheckBox* box = AddCheckBox(Parent, Caption, Geometry);
    box->OnClick = [this, box, Setzen](TObject*) {
        if (!FFeld)
            return;
        Setzen(box->Checked());
        KeepGroups();
        DoTextChanged();
    };
    return box;
}

TIntInput* TFraObjText::AddAnzahl(QWidget* Parent, const QRect& Geometry, std::function<void(int32_t)> Setzen)
{
    // Count limited to 1 to 12; every change goes to the object through Setzen.
    TIntInput* input = AddIntInput(Parent, Geometry, 1, 12, MsgRangeError.get());
    input->OnChangeValue = [this, input, Setzen](TObject*) {
        if (!FFeld)
            return;
        Setzen(input->Value());
        DoTextChanged();
    };
    return input;
}

void TFraObjText::AddAnzahlZeile(QWidget* Parent, int Top, TIntInput*& Anzahl, TMyRadioButton*& Monate,
                                 TMyRadioButton*& Wochen, std::function<void(int32_t)> SetzeAnzahl,
                                 std::function<void(bool)> SetzeWochen)
{
    AddLabel(Parent, QStringLiteral("Es werden "), 10, Top + 4);
    Anzahl = AddAnzahl(Parent, QRect(80, Top, 50, 22), std::move(SetzeAnzahl));
    // The two radios sit on their own panel and share one handler that reports whether Wochen is
    // checked, so either click stores true for weeks or false for months.
    auto* panel = AddPanel(Parent, QRect(136, Top, 170, 22));
    Monate = AddRadio(panel, QStringLiteral("Monate"), QRect(0, 2, 70, 18));
    Wochen = AddRadio(panel, QStringLiteral("Wochen"), QRect(72, 2, 70, 18));
    AddLabel(Parent, QStringLiteral("angezeigt"), 310, Top + 4);
    TMyRadioButton* wochen = Wochen;
    const auto klick = [this, wochen, SetzeWochen](TObject*) {
        if (!FFeld)
            return;
        SetzeWochen(wochen->isChecked());
        DoTextChanged();
    };
    Monate->OnClick = klick;
    Wochen->OnClick = klick;
}

void TFraObjText::CreateFixText()
{
    TSFixText = new QWidget(PCText);
    PCText->addTab(TSFixText, QStringLiteral("Festgelegter Text"));
    MmFixText = new TPromptMemo(TSFixText);
    MmFixText->setGeometry(10, 42, 470, 340);
    MmFixText->SetPrompt(QStringLiteral("Geben Sie hier den statischen Text ein."));
    MmFixText->setFont(QFont(QStringLiteral("Arial")));
    // The text goes to the object at once, but the notice only restarts Timer1, so it waits for a
    // pause in typing. FUpdating blocks the write while setPlainText loads the memo.
    MmFixText->OnChange = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        Timer1->stop();
        FFeld->SetText(MemoToText(MmFixText->toPlainText()));
        Timer1->start();
    };
    // Button row at top 10, above the memo at 42.
    FSKnoepfe = CreateKnoepfe(TSFixText, MmFixText, 10);
}

void TFraObjText::CreateVarText()
{
    TSVarText = new QWidget(PCText);
    PCText->addTab(TSVarText, QStringLiteral("Variabler Text"));

    // Created on the variable tab; PlaceTabControls moves it to the month-text tab while that tab
    // is shown.
    PnMonOffset = AddPanel(TSVarText, QRect(10, 4, 470, 44));
    AddLabel(PnMonOffset, QStringLiteral("Ausgabemonat des Objektes um die folgende"), 0, 2);
    AddLabel(PnMonOffset, QStringLiteral("Anzahl von Monaten verschieben:"), 0, 20);
    // Offset from -12 to 23 months. Each change updates the object, then the label and the month
    // and year that the placeholder list shows.
    IIMonOffset = AddIntInput(PnMonOffset, QRect(282, 10, 50, 22), -12, 23, MsgRangeError.get());
    IIMonOffset->OnChangeValue = [this](TObject*) {
        if (!FFeld)
            return;
        FFeld->SetMonOffset(IIMonOffset->Value());
        ShowMonOffset();
        DoTextChanged();
    };
    AddLabel(PnMonOffset, QStringLiteral("dies entspricht:"), 342, 2);
    TxtMonEntspricht = AddLabel(PnMonOffset, QString(), 342, 20);
    TxtMonEntspricht->setMinimumWidth(128);

    PnWoOffset = AddPanel(TSVarText, QRect(10, 50, 470, 44));
    AddLabel(PnWoOffset, QStringLiteral("Ausgabewoche des Objektes um die folgende"), 0, 2);
    AddLabel(PnWoOffset, QStringLiteral("Anzahl von Wochen verschieben:"), 0, 20);
    // Offset from -53 to 53 weeks; the label shows the week and week-year from ObjektWoche.
    IIWoOffset = AddIntInput(PnWoOffset, QRect(282, 10, 50, 22), -53, 53, MsgRangeError.get());
    IIWoOffset->OnChangeValue = [this](TObject*) {
        if (!FFeld)
            return;
        FFeld->SetKWoOffset(IIWoOffset->Value());
        ShowWoOffset();
        DoTextChanged();
    };
    AddLabel(PnWoOffset, QStringLiteral("dies entspricht:"), 342, 2);
    TxtWoEntspricht = AddLabel(PnWoOffset, QString(), 342, 20);
    TxtWoEntspricht->setMinimumWidth(128);

    GBVarInhalt = new TLumGroupBox(TSVarText);
    GBVarInhalt->SetCaption(QStringLiteral("Inhalt: "));
    GBVarInhalt->setGeometry(10, 96, 470, 300);
    CBVarInhalt = new QComboBox(GBVarInhalt);
    CBVarInhalt->setGeometry(10, 20, 300, 22);
    // The kind is stored as item data. The row of the empty-texted vtLandName entry is kept in
    // FLandNameIdx so its caption can be replaced here and later in LadeLandName.
    for (const TVarInhalt& inhalt : VarInhalte) {
        if (inhalt.Wert == vtLandName)
            FLandNameIdx = CBVarInhalt->count();
        CBVarInhalt->addItem(QString::fromUtf8(inhalt.Text), int(inhalt.Wert));
    }
    CBVarInhalt->setItemText(FLandNameIdx, QStringLiteral("Feiertage: Kürzel der Länder/Staaten"));
    connect(CBVarInhalt, &QComboBox::activated, this, [this] { CBVarInhaltChange(); });

    PCVarTextInhalt = new QStackedWidget(GBVarInhalt);
    PCVarTextInhalt->setGeometry(2, 46, 466, 252);
    // One page for each kind from vtMonatJahr to vtLandName. A kind's page index is its value
    // minus vtMonatJahr, as SeiteVon computes, and the Create calls below index the pages the same
    // way.
    QWidget* pages[vtLandName - vtMonatJahr + 1];
    for (QWidget*& page : pages)
        page = AddPage(PCVarTextInhalt);

    // Built on page 0, but UpdateDatumGruppe reparents it to the page of the date-listing kind
    // being shown.
    GBDatumFormat = new TLumGroupBox(pages[0]);
    GBDatumFormat->SetCaption(QStringLiteral("Ausgabeformat der Daten:"));
    GBDatumFormat->setGeometry(10, 186, 300, 62);
    RBDatumNurTag = AddRadio(GBDatumFormat, QStringLiteral("Nur Tagesdatum"), QRect(10, 18, 130, 18));
    RBDatumAuchMonat = AddRadio(GBDatumFormat, QStringLiteral("Auch Monat"), QRect(150, 18, 130, 18));
    // One handler serves both radios: storing whether "Auch Monat" is checked covers both choices.
    const auto datumKlick = [this](TObject*) {
        if (!FFeld)
            return;
        FFeld->SetDatumAuchMonat(RBDatumAuchMonat->isChecked());
        DoTextChanged();
    };
    RBDatumNurTag->OnClick = datumKlick;
    RBDatumAuchMonat->OnClick = datumKlick;
    CBDatumVornullen = AddFeldBox(GBDatumFormat, QStringLiteral("ggf. Vornullen"), QRect(10, 40, 200, 18),
                                  [this](bool v) { FFeld->SetDatumVornullen(v); });

    // PlaceTabControls later reparents and moves it to the month-text tab or the placeholder-text
    // page.
    CBFarbschema = AddFeldBox(pages[0], QStringLiteral("Farbschema des Kalenders verwenden"),
                              QRect(10, 170, 300, 18), [this](bool v) { FFeld->SetFarbschema(v); });

    CreateMonatJahr(pages[0]);
    CreateFeiertage(pages[vtFeiertag - vtMonatJahr]);
    CreateFerien(pages[vtFerien - vtMonatJahr]);
    CreateSZeichen(pages[vtSZeichen - vtMonatJahr]);
    CreateTermine(pages[vtTermine - vtMonatJahr]);
    CreateKalWoche(pages[vtKWoche - vtMonatJahr]);
    CreateVariablen(pages[vtVariable - vtMonatJahr]);
    CreateZTermine(pages[vtZTermine - vtMonatJahr]);
    CreateLandName(pages[vtLandName - vtMonatJahr]);
}

void TFraObjText::CreateMonatJahr(QWidget* Page)
{
    CBMonat = AddCheckBox(Page, QStringLiteral("Monat:"), QRect(10, 4, 120, 18));
    CBJahr = AddCheckBox(Page, QStringLiteral("Jahr:"), QRect(10, 100, 120, 18));
    // Both boxes share CBMonatJahrClick, which turns the pair into vtMonat, vtJahr or vtMonatJahr.
    CBMonat->OnClick = [this](TObject*) { CBMonatJahrClick(); };
    CBJahr->OnClick = [this](TObject*) { CBMonatJahrClick(); };

    PnMonat = AddPanel(Page, QRect(30, 24, 430, 72));
    AddLabel(PnMonat, QStringLiteral("Format:"), 0, 4);
    CoBMonatFormat = AddCombo(PnMonat, QRect(60, 0, 260, 22),
                              {"Monatsname (z.B. \"März\")", "Zahl (z.B. \"3\")", "Zahl mit Punkt (z.B. \"3.\")",
                               "Zahl (z.B. \"03\")", "Zahl mit Punkt (z.B. \"03.\")", "römische Zahl (z.B. \"III\")",
                               "römische Zahl mit Punkt (z.B. \"III.\")"});
    // The name panel is enabled before the FUpdating check, so it follows the format during
    // loading too. Index is -1 when the combo has no current item, and nothing is stored then. The
    // row is cast to TMonatFormat.
    connect(CoBMonatFormat, &QComboBox::currentIndexChanged, this, [this](int Index) {
        PnMonatName->setEnabled(Index == mfName);
        if (FUpdating || !FFeld || Index < 0)
            return;
        FFeld->SetMonatFormat(TMonatFormat(Index));
        DoTextChanged();
    });
    PnMonatName = AddPanel(PnMonat, QRect(0, 26, 430, 22));
    AddLabel(PnMonatName, QStringLiteral("Name:"), 0, 4);
    CoBMonatName = AddCombo(PnMonatName, QRect(60, 0, 260, 22),
                            {"Komplett", "nur ersten 3 Zeichen", "nur ersten 2 Zeichen", "nur erstes Zeichen"});
    // The row is cast to TMonatName, so the four entries must keep that enum's order.
    connect(CoBMonatName, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (FUpdating || !FFeld || Index < 0)
            return;
        FFeld->SetMonatName(TMonatName(Index));
        DoTextChanged();
    });
    CBMonatGrossBst = AddFeldBox(PnMonat, QStringLiteral("Komplett in Großbuchstaben"), QRect(0, 52, 300, 18),
                                 [this](bool v) { FFeld->SetMonatGrossBst(v); });

    PnJahr = AddPanel(Page, QRect(30, 120, 430, 44));
    CBJahrRoem = AddFeldBox(PnJahr, QStringLiteral("Jahreszahl mit römischen Ziffern anzeigen"),
                            QRect(0, 2, 400, 18), [this](bool v) { FFeld->SetJahrRoem(v); });
    // Enabled only while the month box is checked (see SetInfos and CBMonatJahrClick).
    CBJahrNeueZeile = AddFeldBox(PnJahr, QStringLiteral("Jahreszahl immer in neuer Zeile"), QRect(0, 24, 400, 18),
                                 [this](bool v) { FFeld->SetJahrNeueZeile(v); });
}

void TFraObjText::CreateFeiertage(QWidget* Page)
{
    CBFeiertage = AddFeldBox(Page, QStringLiteral("Feiertage"), QRect(10, 4, 120, 18),
                             [this](bool v) { FFeld->SetFeierTage(v); });
    CBSondertage = AddFeldBox(Page, QStringLiteral("Sondertage"), QRect(140, 4, 120, 18),
                              [this](bool v) { FFeld->SetSonderTage(v); });
    CBFesttage = AddFeldBox(Page, QStringLiteral("Festtage"), QRect(270, 4, 120, 18),
                            [this](bool v) { FFeld->SetFestTage(v); });
    // Count row at top 28, below the three holiday-kind boxes.
    AddAnzahlZeile(Page, 28, IIFeierAnzahl, RBFeierMonate, RBFeierWochen,
                   [this](int32_t v) { FFeld->SetFeierAnzahl(v); }, [this](bool v) { FFeld->SetFeierWochen(v); });
    CBZeigeOrgEinh = AddFeldBox(Page, QStringLiteral("Abkürzungen für Bundesländer bzw. Kantone anzeigen."),
                                QRect(10, 56, 440, 18), [this](bool v) { FFeld->SetZeigeOrgEinh(v); });
    CBFeierZusammen = AddFeldBox(Page, QStringLiteral("Mehrere Tage am gleichen Datum zusammenfassen."),
                                 QRect(10, 78, 440, 18), [this](bool v) { FFeld->SetFeierZusammen(v); });
    CBFeierZeile = AddFeldBox(Page, QStringLiteral("Jeder Feier-, Sonder- bzw. Festtag in einer eigenen Zeile."),
                              QRect(10, 100, 440, 18), [this](bool v) { FFeld->SetFeierZeile(v); });

    PnFeierTrenner = AddPanel(Page, QRect(10, 124, 440, 50));
    AddLabel(PnFeierTrenner, QStringLiteral("Trennzeichen zwischen den Angaben:"), 0, 4);
    // Blanks in the separator are shown as LeerMarke, and the edit holds at most TrennerLaenge
    // characters.
    EdtFeierTrenner = new QLineEdit(PnFeierTrenner);
    EdtFeierTrenner->setGeometry(230, 0, 70, 22);
    EdtFeierTrenner->setFont(QFont(QStringLiteral("Arial")));
    EdtFeierTrenner->setMaxLength(TrennerLaenge);
    // textEdited fires only on user edits, not on setText, so loading in LadeSeiten does not write
    // back; BtnSonderzeichenClick calls the handler itself.
    connect(EdtFeierTrenner, &QLineEdit::textEdited, this, [this](const QString& Text) { FeierTrennerEdited(Text); });
    BtnSonderzeichen = AddStyleButton(PnFeierTrenner, QStringLiteral("Ω"),
                                      QStringLiteral("Sonderzeichen auswählen ..."), 306, 0);
    BtnSonderzeichen->OnClick = [this](TObject*) { BtnSonderzeichenClick(); };
    // The caption shows which mark stands for a blank.
    LbTrennerCH = AddLabel(PnFeierTrenner, QStringLiteral("(%1 = Leerz.)").arg(LeerMarke), 230, 28);
}

void TFraObjText::CreateFerien(QWidget* Page)
{
    AddAnzahlZeile(Page, 4, IIFerienAnzahl, RBFerienMonate, RBFerienWochen,
                   [this](int32_t v) { FFeld->SetFerienAnzahl(v); }, [this](bool v) { FFeld->SetFerienWochen(v); });
    CBFerienMark = AddFeldBox(Page, QStringLiteral("Farbliche Markierung anzeigen"), QRect(10, 32, 300, 18),
                              [this](bool v) { FFeld->SetFerienMark(v); });
    CBFerienZeit = AddFeldBox(Page, QStringLiteral("Zeitraum anzeigen"), QRect(10, 54, 300, 18),
                              [this](bool v) { FFeld->SetFerienZeit(v); });
}

void TFraObjText::CreateSZeichen(QWidget* Page)
{
    AddLabel(Page, QStringLiteral("Es werden "), 10, 8);
    // Unlike the other listing kinds, the zodiac count offers no choice of weeks.
    IISZAnzahl = AddAnzahl(Page, QRect(80, 4, 50, 22), [this](int32_t v) { FFeld->SetSZAnzahl(v); });
    AddLabel(Page, QStringLiteral("Monate angezeigt"), 136, 8);
    CBSZSymbol = AddFeldBox(Page, QStringLiteral("Symbol anzeigen"), QRect(10, 32, 300, 18),
                            [this](bool v) { FFeld->SetSZSymbol(v); });
    CBSZBezeichnung = AddFeldBox(Page, QStringLiteral("Bezeichnung anzeigen"), QRect(10, 54, 300, 18),
                                 [this](bool v) { FFeld->SetSZBezeichnung(v); });
    CBSZZeitraum = AddFeldBox(Page, QStringLiteral("Zeitraum anzeigen"), QRect(10, 76, 300, 18),
                              [this](bool v) { FFeld->SetSZZeitraum(v); });
    CBSZMarkierung = AddFeldBox(Page, QStringLiteral("Farbliche Markierung anzeigen"), QRect(10, 98, 300, 18),
                                [this](bool v) { FFeld->SetSZMarkierung(v); });
    CBSZTrenner = AddFeldBox(Page, QStringLiteral("Trenner - wenn nötig - anzeigen"), QRect(10, 120, 300, 18),
                             [this](bool v) { FFeld->SetSZTrenner(v); });
}

void TFraObjText::CreateTermine(QWidget* Page)
{
    AddAnzahlZeile(Page, 4, IITermAnzahl, RBTermMonate, RBTermWochen,
                   [this](int32_t v) { FFeld->SetTermAnzahl(v); }, [this](bool v) { FFeld->SetTermWochen(v); });
    CBTermETermine = AddFeldBox(Page, QStringLiteral("Einzelne Termine"), QRect(10, 32, 300, 18),
                                [this](bool v) { FFeld->SetTermETermine(v); });
    // Recurring appointments enable the two sub-options that depend on them.
    CBTermWTermine = AddFeldBox(Page, QStringLiteral("Wiederkehrende Termine ..."), QRect(10, 54, 300, 18),
                                [this](bool v) {
                                    FFeld->SetTermWTermine(v);
                                    CBTermWTEinzeln->setEnabled(v);
                                    CBTermWTNeueZeile->setEnabled(v);
                                });
    // The two sub-options exclude each other: checking this one unchecks the new-line option if it
    // is checked, and the next box does the reverse.
    CBTermWTEinzeln = AddFeldBox(Page, QStringLiteral("... als einzelne Termine anzeigen."), QRect(30, 76, 300, 18),
                                 [this](bool v) {
                                     FFeld->SetTermWTEinzeln(v);
                                     if (v && CBTermWTNeueZeile->Checked())
                                         CBTermWTNeueZeile->SetChecked(false);
                                 });
    CBTermWTNeueZeile = AddFeldBox(Page, QStringLiteral("... auf neuer Zeile beginnen."), QRect(30, 98, 300, 18),
                                   [this](bool v) {
                                       FFeld->SetTermWTNeueZ(v);
                                       if (v && CBTermWTEinzeln->Checked())
                                           CBTermWTEinzeln->SetChecked(false);
                                   });
}

void TFraObjText::CreateKalWoche(QWidget* Page)
{
    AddLabel(Page, QStringLiteral("Format:"), 10, 8);
    // The row is cast to TTagFormat; the trailing blanks in the second item are part of its text.
    CBKWoFormat = AddCombo(Page, QRect(90, 4, 320, 22),
                           {"Kalenderwoche ohne Vornull (z.B. \"9\")", "Kalenderwoche mit Vornull (z.B. \"09\")   ",
                            "Kalenderwoche als römische Zahl (z.B. \"IX\")"});
    connect(CBKWoFormat, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (FUpdating || !FFeld || Index < 0)
            return;
        FFeld->SetKWoFormat(TTagFormat(Index));
        DoTextChanged();
    });
    AddLabel(Page, QStringLiteral("Zus. Text:"), 10, 36);
    EdtKWoText = new QLineEdit(Page);
    EdtKWoText->setGeometry(90, 32, 200, 22);
    // textChanged also fires on setText, so the FUpdating check keeps LadeSeiten from writing
    // back; typing is debounced like the memos.
    connect(EdtKWoText, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FUpdating || !FFeld)
            return;
        Timer1->stop();
        FFeld->SetKWoText(Text);
        Timer1->start();
    });
    CBKWoTextVorKW = AddFeldBox(Page, QStringLiteral("Zus. Text der Zahl voranstellen"), QRect(90, 60, 300, 18),
                                [this](bool v) { FFeld->SetKWoTextVorKW(v); });
}

void TFraObjText::CreateVariablen(QWidget* Page)
{
    AddLabel(Page, QStringLiteral("Folgende Information an der"), 10, 2);
    AddLabel(Page, QStringLiteral("aktuellen Position einfügen:"), 10, 18);
    CBVarEinfuegen = new QComboBox(Page);
    CBVarEinfuegen->setGeometry(190, 8, 266, 22);
    // The placeholder text shows while the current index is -1, which is set after filling and
    // again after each pick.
    CBVarEinfuegen->setPlaceholderText(QStringLiteral("[Wählen Sie hier die Info aus]"));
    CBVarEinfuegen->setItemDelegate(new TVarEinfuegenDelegate(this, CBVarEinfuegen));
    for (const TPlatzhalter& p : Platzhalter)
        CBVarEinfuegen->addItem(QString::fromUtf8(p.Text));
    CBVarEinfuegen->setCurrentIndex(-1);
    // activated fires on user picks, even when the same entry is picked again.
    connect(CBVarEinfuegen, &QComboBox::activated, this, [this](int Index) { CBVarEinfuegenSelect(Index); });

    MmVarText = new TPromptMemo(Page);
    MmVarText->setGeometry(10, 68, 446, 96);
    MmVarText->SetScrollBars(ssVertical);
    MmVarText->setFont(QFont(QStringLiteral("Arial")));
    // Same debounce as the fixed-text memo, writing to the object's placeholder text.
    MmVarText->OnChange = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        Timer1->stop();
        FFeld->SetVarTextText(MemoToText(MmVarText->toPlainText()));
        Timer1->start();
    };
    // Button row at top 38, between the insert combo and the memo at 68.
    VSKnoepfe = CreateKnoepfe(Page, MmVarText, 38);
}

void TFraObjText::CreateZTermine(QWidget* Page)
{
    AddAnzahlZeile(Page, 4, IIZTermAnzahl, RBZTermMonate, RBZTermWochen,
                   [this](int32_t v) { FFeld->SetZTermAnzahl(v); }, [this](bool v) { FFeld->SetZTermWochen(v); });
    // Listing every appointment with its date is what makes merging those on the same date
    // possible.
    CBZTermEinzeln = AddFeldBox(Page, QStringLiteral("Alle Termine mit Datum anzeigen"), QRect(10, 32, 400, 18),
                                [this](bool v) {
                                    FFeld->SetZTermEinzeln(v);
                                    CBZTermZusammen->setEnabled(v);
                                });
    CBZTermZusammen = AddFeldBox(Page, QStringLiteral("Mehrere Termine am gleichen Datum zusammenfassen."),
                                 QRect(30, 54, 400, 18), [this](bool v) { FFeld->SetZTermZusammen(v); });
}

void TFraObjText::CreateLandName(QWidget* Page)
{
    AddAnzahlZeile(Page, 4, IILNAnzahl, RBLNMonate, RBLNWochen, [this](int32_t v) { FFeld->SetLNAnzahl(v); },
                   [this](bool v) { FFeld->SetLNWochen(v); });
    AddLabel(Page, QStringLiteral("Anzeigen:"), 10, 34);
    CBLNFeierTage = AddFeldBox(Page, QStringLiteral("Feiertage"), QRect(80, 32, 100, 18),
                               [this](bool v) { FFeld->SetLNFeierTage(v); });
    CBLNSonderTage = AddFeldBox(Page, QStringLiteral("Sondertage"), QRect(190, 32, 100, 18),
                                [this](bool v) { FFeld->SetLNSonderTage(v); });
    CBLNUebrige = AddFeldBox(Page, QStringLiteral("übrige Feiertage"), QRect(300, 32, 150, 18),
                             [this](bool v) { FFeld->SetLNUebrige(v); });
    AddLabel(Page, QStringLiteral("Anzeige:"), 10, 60);
    // The row is cast to TAnzLandName, in that enum's order.
    CBLNAnzeige = AddCombo(Page, QRect(80, 56, 370, 22),
                           {"Immer alle", "Nur bei Feier-/Sondertagen im Zeitraum",
                            "Nur die im Zeitraum vorkommenden Kürzel"});
    connect(CBLNAnzeige, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (FUpdating || !FFeld || Index < 0)
            return;
        FFeld->SetLNAnzeige(TAnzLandName(Index));
        DoTextChanged();
    });

    // Starts checked, so the first UpdateLNTextItems call shows the fill texts.
    CPLNFuellung = new TLumCheckPanel(Page);
    CPLNFuellung->setGeometry(10, 84, 446, 112);
    CPLNFuellung->SetCaption(QStringLiteral("Füllungen anzeigen:"));
    CPLNFuellung->SetChecked(true);
    // The item texts are updated before the FFeld check, so they follow the box even with no
    // object bound.
    CPLNFuellung->OnChecked = [this](TObject*) {
        UpdateLNTextItems();
        if (!FFeld)
            return;
        FFeld->SetLNFuellung(CPLNFuellung->Checked());
        DoTextChanged();
    };
    AddLabel(CPLNFuellung, QStringLiteral("Breite der angez. Füllungen:"), 10, 26);
    // Width in percent, 50 to 1000 in steps of 10, stored as a fraction: 150 is stored as 1.5, and
    // LadeSeiten multiplies it back by 100.
    FILNFuellBreite = AddFloatInput(CPLNFuellung, QRect(190, 22, 60, 22), 50, 1000, 10, 0, MsgRangeError.get());
    FILNFuellBreite->OnChangeValue = [this](TObject*) {
        if (!FFeld)
            return;
        FFeld->SetLNFuellBreite(float(FILNFuellBreite->Value() / 100.0));
        DoTextChanged();
    };
    AddLabel(CPLNFuellung, QStringLiteral("in % der akt. Höhe"), 256, 26);
    AddLabel(CPLNFuellung, QStringLiteral("Umrahmungslinie:     Breite:"), 10, 54);
    // Border from 0.0 to 1.0 mm with one decimal, stored times ten: 0.3 is stored as 3.0, and
    // LadeSeiten divides it back by ten.
    FILNFuellRDicke = AddFloatInput(CPLNFuellung, QRect(190, 50, 60, 22), 0.0, 1.0, 0.1, 1, MsgRangeError.get());
    FILNFuellRDicke->OnChangeValue = [this](TObject*) {
        if (!FFeld)
            return;
        FFeld->SetLNFuellRDicke(float(FILNFuellRDicke->Value() * 10.0));
        DoTextChanged();
    };
    AddLabel(CPLNFuellung, QStringLiteral("mm"), 256, 54);
    AddLabel(CPLNFuellung, QStringLiteral("Farbe:"), 290, 54);
    CBLNFuellRahmen = AddColorBox(CPLNFuellung, QRect(336, 50, 100, 22));
    // Guarded by FUpdating like the combos, so a change notice fired by SetGPColor during loading
    // does not write back.
    CBLNFuellRahmen->OnChanged = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetLNFuellRahmen(CBLNFuellRahmen->GPColor());
        DoTextChanged();
    };
    AddLabel(CPLNFuellung, QStringLiteral("Angez. Text:"), 10, 82);
    CBLNText = new QComboBox(CPLNFuellung);
    CBLNText->setGeometry(190, 78, 246, 22);
    // Items start blank; UpdateLNTextItems gives them texts and icons, and the chosen row is cast
    // to TTextLandName.
    for (int i = 0; i < TextLandNameCount; ++i)
        CBLNText->addItem(QString());
    connect(CBLNText, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (FUpdating || !FFeld || Index < 0)
            return;
        FFeld->SetLNText(TTextLandName(Index));
        DoTextChanged();
    });
    // Needs both CPLNFuellung and CBLNText, so it runs after both are created.
    UpdateLNTextItems();
}

// ---- Loading

void TFraObjText::SetInfos(TFeldText& Feld, TFraSchrift* FraSchrift, TFraTextInfos* FraTextInfos,
                           TPreviewBase* Preview)
{
    // The notice of the last keystrokes belongs to the object they changed.
    if (Timer1->isActive())
        Timer1Timer();
    // Raised for the whole load and restored on return, so handlers that check FUpdating, and
    // DoTextChanged, do nothing while the controls are filled.
    QScopedValueRollback updating(FUpdating, true);
    FFeld = &Feld;
    FFraSchrift = FraSchrift;
    FFraTextInfos = FraTextInfos;
    FPreview = Preview;
    // Records the current page; PCTextChange shows it again when the user leaves the month-text
    // tab.
    FOldSeite = TAktSeite::Jetzt();

    const TAlignment ausrichtung = MemoAlignment(Feld.TextInfo().AlignmentH());
    MmFixText->setPlainText(TextToMemo(Feld.Text()));
    MmFixText->SetAlignment(ausrichtung);
    CBFarbschema->SetChecked(Feld.Farbschema());
    // Any text type above ttMon shows the month-text tab.
    PCText->setCurrentIndex(std::min<int>(Feld.TextType(), ttMon));

    IIMonOffset->SetValue(Feld.MonOffset());
    ShowMonOffset();
    IIWoOffset->SetValue(Feld.KWoOffset());
    ShowWoOffset();

    const TVarText wert = Feld.VarText();
    // Month, year and both all select the single month/year entry, found by its data.
    CBVarInhalt->setCurrentIndex(CBVarInhalt->findData(int(wert <= vtMonatJahr ? vtMonatJahr : wert)));
    PCVarTextInhalt->setCurrentIndex(SeiteVon(wert));
    // vtMonatJahr checks both boxes, vtMonat only the month box, and vtJahr only the year box.
    CBMonat->SetChecked(wert != vtJahr);
    CBJahr->SetChecked(wert != vtMonat);
    // Writes the loaded kind back, so the object ends with it whatever the box setters above
    // triggered.
    Feld.SetVarText(wert);
    PnMonat->setEnabled(CBMonat->Checked());
    PnJahr->setEnabled(CBJahr->Checked());
    CBJahrNeueZeile->setEnabled(CBMonat->Checked());

    // Fills the controls of every kind, not only the shown one, so switching kind later shows the
    // object's values.
    LadeSeiten();
    MmVarText->setPlainText(TextToMemo(Feld.VarTextText()));
    MmVarText->SetAlignment(ausrichtung);
    KeepGroups();

    LadeMonatsTexte();
    LadeLandName();
    // Tab placement comes first. The memo font and the style buttons read FFeld->TextFont(), and
    // the date group reads FFraTextInfos, both set above.
    PlaceTabControls();
    UpdateMemoFont();
    UpdateStyleButtons();
    UpdateDatumGruppe();
}

void TFraObjText::LadeSeiten()
{
    // Called from SetInfos, so FUpdating is raised and FFeld is set while it runs.
    TFeldText& f = *FFeld;
    CoBMonatFormat->setCurrentIndex(f.MonatFormat());
    PnMonatName->setEnabled(f.MonatFormat() == mfName);
    CoBMonatName->setCurrentIndex(f.MonatName());
    CBMonatGrossBst->SetChecked(f.MonatGrossBst());
    CBJahrRoem->SetChecked(f.JahrRoem());
    CBJahrNeueZeile->SetChecked(f.JahrNeueZeile());

    CBFeiertage->SetChecked(f.FeierTage());
    CBSondertage->SetChecked(f.SonderTage());
    CBFesttage->SetChecked(f.FestTage());
    IIFeierAnzahl->SetValue(f.FeierAnzahl());
    (f.FeierWochen() ? RBFeierWochen : RBFeierMonate)->setChecked(true);
    CBZeigeOrgEinh->SetChecked(f.ZeigeOrgEinh());
    CBFeierZusammen->SetChecked(f.FeierZusammen());
    CBFeierZeile->SetChecked(f.FeierZeile());
    // The stored separator's blanks are shown as LeerMarke, as FeierTrennerEdited does while
    // typing.
    EdtFeierTrenner->setText(QString(f.FeierTrenner()).replace(QChar(u' '), LeerMarke));
    (f.DatumAuchMonat() ? RBDatumAuchMonat : RBDatumNurTag)->setChecked(true);
    CBDatumVornullen->SetChecked(f.DatumVornullen());

    IIFerienAnzahl->SetValue(f.FerienAnzahl());
    (f.FerienWochen() ? RBFerienWochen : RBFerienMonate)->setChecked(true);
    CBFerienMark->SetChecked(f.FerienMark());
    CBFerienZeit->SetChecked(f.FerienZeit());

    IISZAnzahl->SetValue(f.SZAnzahl());
    CBSZSymbol->SetChecked(f.SZSymbol());
    CBSZBezeichnung->SetChecked(f.SZBezeichnung());
    CBSZZeitraum->SetChecked(f.SZZeitraum());
    CBSZMarkierung->SetChecked(f.SZMarkierung());
    CBSZTrenner->SetChecked(f.SZTrenner());

    // The two recurring options exclude each other on click; load them
    // without that rule so that the object keeps what it holds.
    const bool wtEinzeln = f.TermWTEinzeln();
    const bool wtNeueZ = f.TermWTNeueZ();
    IITermAnzahl->SetValue(f.TermAnzahl());
    (f.TermWochen() ? RBTermWochen : RBTermMonate)->setChecked(true);
    CBTermETermine->SetChecked(f.TermETermine());
    CBTermWTermine->SetChecked(f.TermWTermine());
    CBTermWTEinzeln->SetChecked(wtEinzeln);
    CBTermWTNeueZeile->SetChecked(wtNeueZ);
    f.SetTermWTEinzeln(wtEinzeln);
    f.SetTermWTNeueZ(wtNeueZ);
    // The sub-options follow the recurring box, as that box's click handler does.
    CBTermWTEinzeln->setEnabled(f.TermWTermine());
    CBTermWTNeueZeile->setEnabled(f.TermWTermine());

    CBKWoFormat->setCurrentIndex(f.KWoFormat());
    EdtKWoText->setText(f.KWoText());
    CBKWoTextVorKW->SetChecked(f.KWoTextVorKW());

    IIZTermAnzahl->SetValue(f.ZTermAnzahl());
    (f.ZTermWochen() ? RBZTermWochen : RBZTermMonate)->setChecked(true);
    CBZTermEinzeln->SetChecked(f.ZTermEinzeln());
    CBZTermZusammen->SetChecked(f.ZTermZusammen());
    CBZTermZusammen->setEnabled(f.ZTermEinzeln());

    IILNAnzahl->SetValue(f.LNAnzahl());
    (f.LNWochen() ? RBLNWochen : RBLNMonate)->setChecked(true);
    CBLNFeierTage->SetChecked(f.LNFeierTage());
    CBLNSonderTage->SetChecked(f.LNSonderTage());
    CBLNUebrige->SetChecked(f.LNUebrige());
    CBLNAnzeige->setCurrentIndex(f.LNAnzeige());
    // Read before any input is set, since the setters below may run change handlers that store the
    // shown values.
    const float breite = f.LNFuellBreite();
    const float dicke = f.LNFuellRDicke();
    const ARGB rahmen = f.LNFuellRahmen();
    CPLNFuellung->SetChecked(f.LNFuellung());
    FILNFuellBreite->SetValue(breite * 100.0);
    FILNFuellRDicke->SetValue(dicke / 10.0);
    CBLNFuellRahmen->SetGPColor(rahmen);
    // The inputs round what they show; the object keeps its exact values.
    f.SetLNFuellBreite(breite);
    f.SetLNFuellRDicke(dicke);
    f.SetLNFuellRahmen(rahmen);
    CBLNText->setCurrentIndex(f.LNText());
}

void TFraObjText::LadeLandName()
{
    // Defaults, used with no layout calendar, with several nations, or when the selection fits
    // none of the cases below.
    FLandName = QStringLiteral("Land");
    FLandAbk = QStringLiteral("XX");
    QString eintrag = QStringLiteral("Feiertage: Kürzel der Länder/Staaten");
    if (const TLayoutKalender* kalender = GetLayoutKalender()) {
        const TLayoutFeiertage& wahl = kalender->Feiertage();
        // Only when MultiNat is false and MultiOE or NurOrgEinh(0) holds does the first state,
        // AnzStaat(0), pick the wording.
        if (!wahl.MultiNat() && (wahl.MultiOE() || wahl.NurOrgEinh(0))) {
            switch (wahl.AnzStaat(0)) {
            case st_DE:
                eintrag = QStringLiteral("Feiertage: Kürzel der Bundesländer");
                FLandName = QStringLiteral("Bundesland");
                break;
            // Austria also uses "Abk." instead of "XX" as the abbreviation sample.
            case st_AT:
                eintrag = QStringLiteral("Feiertage: Kürzel der Bundesländer");
                FLandName = QStringLiteral("Bundesland");
                FLandAbk = QStringLiteral("Abk.");
                break;
            case st_CH:
                eintrag = QStringLiteral("Feiertage: Kürzel der Kantone");
                FLandName = QStringLiteral("Kanton");
                break;
            default:
                break;
            }
        }
    }
    // The fill texts depend on FLandName and FLandAbk, so they are rebuilt here.
    CBVarInhalt->setItemText(FLandNameIdx, eintrag);
    UpdateLNTextItems();
}

// ---- Notices

void TFraObjText::DoTextChanged()
{
    // The single path for change notices: nothing while loading or with no object bound; otherwise
    // ResetTextChars on the object, then OnTextChanged if it is set.
    if (FUpdating || !FFeld)
        return;
    FFeld->ResetTextChars();
    if (OnTextChanged)
        OnTextChanged(this);
}

void TFraObjText::FeldEnde(const TFeldBasis* Feld)
{
    // Only the bound object clears FFeld, and its pending notice is dropped rather than sent.
    if (Feld != FFeld)
        return;
    Timer1->stop();
    FFeld = nullptr;
}

void TFraObjText::Timer1Timer()
{
    // Both the timeout and the flush in SetInfos come here; stopping first means a direct call
    // cancels the pending timeout.
    Timer1->stop();
    DoTextChanged();
}

// ---- Offsets

void TFraObjText::ShowMonOffset()
{
    int monat = 0;
    int jahr = 0;
    FFeld->ObjektMonat(monat, jahr);
    // Kept for the year entries of the placeholder list.
    FAktMonat = monat;
    FAktJahr = jahr;
    TxtMonEntspricht->setText(MonatsnameDeutsch(monat, false) + QStringLiteral(" %1").arg(jahr));
}

void TFraObjText::ShowWoOffset()
{
    // The ISO week-year, as the object shows it: a week that starts in
    // late December may belong to the next year.
    int woche = 0;
    int jahr = 0;
    FFeld->ObjektWoche(woche, jahr);
    // Only the week is kept; the year in the placeholder list comes from ShowMonOffset.
    FAktWoche = woche;
    TxtWoEntspricht->setText(QStringLiteral("%1. KW %2").arg(woche).arg(jahr));
}

void TFraObjText::AusrichtungLaden()
{
    if (!FFeld)
        return;
    // Both memos follow the object's horizontal alignment.
    const TAlignment ausrichtung = MemoAlignment(FFeld->TextInfo().AlignmentH());
    MmFixText->SetAlignment(ausrichtung);
    MmVarText->SetAlignment(ausrichtung);
}

// ---- Tabs and content

void TFraObjText::PCTextChange()
{
    if (!FFeld || FUpdating)
        return;
    const int tab = PCText->currentIndex();
    // The tab index is stored as the text type. On the month tab, the month of row FShowIndex
    // becomes current; any other tab shows the page recorded in SetInfos.
    FFeld->SetTextType(TTextType(tab));
    if (tab == ttMon)
        SetMonatDerZeile(FShowIndex);
    else
        FOldSeite.Zeigen();
    PlaceTabControls();
    DoTextChanged();
    UpdateDatumGruppe();
}

void TFraObjText::SetMonatDerZeile(int32_t Row)
{
    if (!FFeld)
        return;
    // Maps a row to a month by undoing the offset and wrapping into 1 to 12. Row 0 with offset 2
    // gives ((-2 % 12) + 12) % 12 + 1 = 11; the second modulo keeps negative remainders in range.
    const int32_t monat = ((Row - FFeld->MonOffset()) % Monate + Monate) % Monate + 1;
    // The hook is optional; without it, only the label is refreshed.
    if (EditorHooks().AktMonatSetzen)
        EditorHooks().AktMonatSetzen(monat);
    ShowMonOffset();
}

void TFraObjText::PlaceTabControls()
{
    // Positions are pixels at 96 dpi: at 144 dpi the scale is 1.5, and top 170 becomes 255.
    const double scale = logicalDpiY() / 96.0;
    const bool monatsTexte = PCText->currentIndex() == ttMon;
    QWidget* offsetZiel = monatsTexte ? TSMonText : TSVarText;
    // setParent hides a widget, so each move is followed by show(), and the panel keeps its
    // position.
    if (PnMonOffset->parentWidget() != offsetZiel) {
        const QPoint pos = PnMonOffset->pos();
        PnMonOffset->setParent(offsetZiel);
        PnMonOffset->move(pos);
        PnMonOffset->show();
    }
    // The colour-scheme box goes to the month tab, or to the placeholder page when that kind is
    // set, otherwise to page 0, where the month/year controls are.
    QWidget* ziel = monatsTexte ? TSMonText
                                : PCVarTextInhalt->widget(FFeld && FFeld->VarText() == vtVariable
                                                              ? SeiteVon(vtVariable)
                                                              : 0);
    const int top = int((monatsTexte ? 310 : 170) * scale);
    if (CBFarbschema->parentWidget() != ziel) {
        CBFarbschema->setParent(ziel);
        CBFarbschema->show();
    }
    // x stays as it is; only the top changes with the tab.
    CBFarbschema->move(CBFarbschema->x(), top);
    SetWidgetHelpContext(this, PCText->currentIndex() == ttFix   ? HelpFixText
                               : PCText->currentIndex() == ttVar ? HelpVarText
                                                                 : HelpMonText);
}

void TFraObjText::CBVarInhaltChange()
{
    if (!FFeld)
        return;
    const auto wert = TVarText(CBVarInhalt->currentData().toInt());
    // The combo has one entry for month, year and both, and the two check boxes pick which of them
    // is stored.
    if (wert == vtMonatJahr)
        FFeld->SetVarText(!CBJahr->Checked() ? vtMonat : !CBMonat->Checked() ? vtJahr : vtMonatJahr);
    else
        FFeld->SetVarText(wert);
    // SeiteVon maps all three month/year kinds to page 0.
    PCVarTextInhalt->setCurrentIndex(SeiteVon(wert));
    PlaceTabControls();
    DoTextChanged();
    UpdateDatumGruppe();
}

void TFraObjText::CBMonatJahrClick()
{
    if (!FFeld)
        return;
    PnMonat->setEnabled(CBMonat->Checked());
    PnJahr->setEnabled(CBJahr->Checked());
    CBJahrNeueZeile->setEnabled(CBMonat->Checked());
    KeepOneChecked({CBMonat, CBJahr});
    if (FUpdating)
        return;
    // Only month gives vtMonat, only year gives vtJahr, and both give vtMonatJahr.
    FFeld->SetVarText(!CBJahr->Checked() ? vtMonat : !CBMonat->Checked() ? vtJahr : vtMonatJahr);
    DoTextChanged();
}

void TFraObjText::KeepGroups()
{
    // Runs after each flag click from AddFeldBox and after loading in SetInfos.
    KeepOneChecked({CBMonat, CBJahr});
    KeepOneChecked({CBFeiertage, CBSondertage, CBFesttage});
    KeepOneChecked({CBFerienMark, CBFerienZeit});
    KeepOneChecked({CBSZSymbol, CBSZBezeichnung});
    KeepOneChecked({CBTermWTermine, CBTermETermine});
    KeepOneChecked({CBLNFeierTage, CBLNSonderTage});
}

void TFraObjText::UpdateDatumGruppe()
{
    const bool variabel = FFeld && PCText->currentIndex() == ttVar;
    const TVarText wert = FFeld ? FFeld->VarText() : vtMonatJahr;
    // The date group shows only on the variable tab and only for kinds that list dates; it is
    // moved to that kind's page at its old position.
    if (variabel && ListetDaten(wert)) {
        QWidget* seite = PCVarTextInhalt->widget(SeiteVon(wert));
        if (GBDatumFormat->parentWidget() != seite) {
            const QPoint pos = GBDatumFormat->pos();
            GBDatumFormat->setParent(seite);
            GBDatumFormat->move(pos);
        }
        GBDatumFormat->show();
    } else {
        GBDatumFormat->hide();
    }
    // Kinds whose lines have no direction disable the text-info frame's direction group; holidays
    // list dates but keep it.
    if (FFraTextInfos)
        FFraTextInfos->GBRichtung->SetEnabled(!(variabel && OhneRichtung(wert)));
}

// ---- Separator and placeholders

void TFraObjText::FeierTrennerEdited(const QString& Text)
{
    // Typed blanks become the mark in the edit. setText moves the cursor to the end, so its
    // position is restored.
    if (Text.contains(QChar(u' '))) {
        const int pos = EdtFeierTrenner->cursorPosition();
        EdtFeierTrenner->setText(QString(Text).replace(QChar(u' '), LeerMarke));
        EdtFeierTrenner->setCursorPosition(pos);
    }
    if (FUpdating || !FFeld)
        return;
    // The object gets real blanks back: typing ", " shows a comma and the mark, and stores ", ".
    FFeld->SetFeierTrenner(QString(Text).replace(LeerMarke, QChar(u' ')));
    DoTextChanged();
}

void TFraObjText::BtnSonderzeichenClick()
{
    if (!FFeld)
        return;
    QString fontname = FFeld->TextFont().Name();
    QChar ch;
    // Opens the dialog with the object's font name; cancelling leaves the edit unchanged.
    if (TDlgSonderzeichen::Execute(fontname, ch, false, false) == mrCancel)
        return;
    // insert adds at the cursor, replacing any selection; the handler then marks blanks and stores
    // the result.
    EdtFeierTrenner->insert(QString(ch));
    FeierTrennerEdited(EdtFeierTrenner->text());
}

QString TFraObjText::VarEinfuegenText(int Index) const
{
    // Rows outside the table give an empty text.
    if (Index < 0 || Index >= int(Platzhalter.size()))
        return QString();
    QString text = QString::fromUtf8(Platzhalter[size_t(Index)].Text);
    switch (Index) {
    case 10: return text.replace(QStringLiteral("%s"), QString::number(FAktJahr));
    case 11: return text.replace(QStringLiteral("%s"), JahrRoemisch(FAktJahr));
    case 12: return text.replace(QStringLiteral("%s"), QString::number(FAktWoche));
    // Two digits with a leading zero: week 7 shows as "07".
    case 13: return text.replace(QStringLiteral("%s"), QStringLiteral("%1").arg(FAktWoche, 2, 10, QChar(u'0')));
    case 14: return text.replace(QStringLiteral("%s"), RoemischeZahl(FAktWoche));
    default: return text;
    }
}

void TFraObjText::CBVarEinfuegenSelect(int Index)
{
    // Reset first, so the placeholder text shows again. The token goes in at the memo's cursor,
    // and focus returns to the memo so typing can continue.
    CBVarEinfuegen->setCurrentIndex(-1);
    if (Index < 0 || Index >= int(Platzhalter.size()))
        return;
    MmVarText->insertPlainText(QString::fromUtf8(Platzhalter[size_t(Index)].Token));
    MmVarText->setFocus();
}

QString TFraObjText::LNTextText(int Index) const
{
    // With "Kanton" and "XX", tlnNameAbk gives " = Kanton (XX)" and tlnAbkName gives " = XX
    // (Kanton)"; in the combo the fill sample icon comes before the text.
    switch (Index) {
    case tlnNameAbk: return QStringLiteral(" = %1 (%2)").arg(FLandName, FLandAbk);
    case tlnAbkName: return QStringLiteral(" = %1 (%2)").arg(FLandAbk, FLandName);
    case tlnNurAbk: return QStringLiteral(" = ") + FLandAbk;
    case tlnNurName: return QStringLiteral(" = ") + FLandName;
    default: return QString();
    }
}

void TFraObjText::UpdateLNTextItems()
{
    // With fills on, each row shows its own text after the sample square. With fills off, every
    // row reads the same, for example "XX = Land" with the defaults, and has no icon.
    const bool fuellung = CPLNFuellung->Checked();
    const QIcon muster = fuellung ? FuellMuster(palette().color(QPalette::Text)) : QIcon();
    for (int i = 0; i < CBLNText->count(); ++i) {
        CBLNText->setItemText(i, fuellung ? LNTextText(i) : FLandAbk + QStringLiteral(" = ") + FLandName);
        CBLNText->setItemIcon(i, muster);
    }
}

// ---- The object's font

void TFraObjText::BtnSchriftClick(TPromptMemo* Memo)
{
    if (!FFeld)
        return;
    // The sample for the dialog is the memo's selection, or else its first paragraph.
    QString sample = Memo->textCursor().selectedText();
    if (sample.isEmpty())
        sample = Memo->document()->firstBlock().text();
    TFontInfo font(FFeld->TextFont());
    if (!TDlgSchriften::Execute(QStringLiteral("Feldschrift auswählen:"), font, sample))
        return;
    // An accepted font becomes the object's own, and the object stops using the parent font.
    FFeld->SetUseParentFont(false);
    FFeld->DefinedFontInfo().Assign(font);
    FontChanged();
}

void TFraObjText::StyleClick(TImgSpeedBtn* Button, int Style)
{
    if (!FFeld)
        return;
    // Any style change switches the object to its own font info.
    FFeld->SetUseParentFont(false);
    TFontInfo& own = FFeld->DefinedFontInfo();
    // The style index comes from AddStyleToggles; any value above 2 sets strike-out.
    switch (Style) {
    case 0: own.SetBold(Button->Down()); break;
    case 1: own.SetItalic(Button->Down()); break;
    case 2: own.SetUnderline(Button->Down()); break;
    default: own.SetStrikeOut(Button->Down()); break;
    }
    FontChanged();
}

void TFraObjText::BtnNormalClick(const TSchriftKnoepfe& Knoepfe)
{
    if (!FFeld)
        return;
    // Resets the object's own font to plain. Fett is enabled only when the family has both regular
    // and bold faces (see UpdateStyleButtons).
    FFeld->SetUseParentFont(false);
    TFontInfo& own = FFeld->DefinedFontInfo();
    // A family without a regular face stays bold.
    if (Knoepfe.Fett->isEnabled())
        own.SetBold(false);
    own.SetItalic(false);
    own.SetUnderline(false);
    own.SetStrikeOut(false);
    FontChanged();
}

void TFraObjText::SonderzeichenClick(TPromptMemo* Memo, bool Symbole)
{
    if (!FFeld)
        return;
    QString fontname = FFeld->TextFont().Name();
    QChar ch;
    // Every result except cancel inserts the character. mrYes also switches the object's own font
    // to the name the dialog left in fontname.
    const int result = TDlgSonderzeichen::Execute(fontname, ch, Symbole, true);
    if (result == mrCancel)
        return;
    Memo->insertPlainText(QString(ch));
    if (result == mrYes) {
        FFeld->SetUseParentFont(false);
        FFeld->DefinedFontInfo().SetName(fontname);
        FontChanged();
    }
}

void TFraObjText::BtnBereichSchriftClick()
{
    if (!FFeld)
        return;
    // Back to the parent font; the object's own font info stays stored.
    FFeld->SetUseParentFont(true);
    FontChanged();
}

void TFraObjText::FontChanged()
{
    // The font frame gets the own and parent font info and the flag saying which one is used.
    if (FFraSchrift)
        FFraSchrift->SetInfos(FFeld->DefinedFontInfo(), FFeld->ParentFontInfo(), FFeld->UseParentFont(), QString(),
                              QString());
    // Notify first, then update the buttons and memo font from the font now in use.
    DoTextChanged();
    UpdateStyleButtons();
    UpdateMemoFont();
    // Rows that follow the object's font show it.
    for (int32_t i = 0; i < Monate; ++i)
        ZeileAktualisieren(i);
}

void TFraObjText::UpdateStyleButtons()
{
    // TextFont is the font in use, own or parent. Bold is enabled only when both regular and bold
    // faces exist, and italic when either italic face exists.
    const TFontInfo& font = FFeld->TextFont();
    for (const TSchriftKnoepfe* k : {&FSKnoepfe, &VSKnoepfe}) {
        k->Fett->setEnabled(font.HasRegular() && font.HasBold());
        k->Kursiv->setEnabled(font.HasItalic() || font.HasBoldItalic());
        k->Fett->SetDown(font.Bold());
        k->Kursiv->SetDown(font.Italic());
        k->Unterstrichen->SetDown(font.Underline());
        k->Durchgestrichen->SetDown(font.StrikeOut());
    }
}

void TFraObjText::UpdateMemoFont()
{
    const TFontInfo& font = FFeld->TextFont();
    // The memos show Arial unless the font class is symbol; then they show the object's font so
    // the symbols appear as in the object.
    FFontName = font.FontClass() == ffSymbol ? font.Name() : QStringLiteral("Arial");
    for (TPromptMemo* memo : {MmFixText, MmVarText}) {
        QFont memoFont = memo->font();
        memoFont.setFamily(FFontName);
        memo->setFont(memoFont);
    }
}
