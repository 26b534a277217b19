/*
 * Manages a calendar colour scheme. The form has a switch that enables the scheme, a grid of eight
 * rows by twelve month frames, per-row fill and text flags in a header column, per-month reset
 * buttons, and import and export. Edits go straight into the caller's scheme through FAktSchema.
 * SetInfos keeps a snapshot in FOldSchema, and Execute copies that snapshot back when the dialog
 * is not accepted. The grid is split over four clip windows whose inner panels Scrollen moves
 * together; scrolling snaps to whole cells, and cells cut by a window edge are hidden. FChanged
 * records edits, enables OK, and makes discarding ask first. A single form is created on demand
 * and kept.
 */
#include "dialogs/calendar/dlg_farbschema.h"

#include "base/basics_forms.h"
#include "base/environment.h"
#include "calendar/color_scheme.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "dialogs/calendar/fra_fs_farben.h"
#include "platform/vcl/exceptions.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QScrollBar>

#include <functional>

using Farbschema::TColorScheme;
using Farbschema::TFillType;

namespace {

// Pixel sizes of the header column, month caption row and button row. Row height and month width
// come from the month frame so the grid cells match the frames.
constexpr int KopfBreite = 180;
constexpr int MonateHoehe = 20;
constexpr int KnopfZeile = 32;
constexpr int ZeilenHoehe = TFraFS_MonthColors::ZeilenHoehe;
constexpr int MonatBreite = TFraFS_MonthColors::Breite;
// Thickness of each scroll bar.
constexpr int Leiste = 16;
// Both file dialogs use this filter and also set zkzk as the default suffix.
const QString DateiFilter = QStringLiteral("Kalender-Farbschema (*.zkzk)");

const char* const Monate[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                              "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// One row of the grid: its caption, its two flags and how a month's column
// enables its cell.
struct TZeile {
    const char* Caption;
    // Fill and Text read a row's flags from the scheme, and SetFill and SetText write them.
    std::function<bool(const TColorScheme&)> Fill;
    std::function<void(TColorScheme&, bool)> SetFill;
    std::function<bool(const TColorScheme&)> Text;
    std::function<void(TColorScheme&, bool)> SetText;
    // Member pointers into the month frame let one loop in ZeileFreigeben serve every row.
    void (TFraFS_MonthColors::*EnableFill)(bool);
    void (TFraFS_MonthColors::*EnableText)(bool);
};

// The four day-cell rows differ only by fill type. Lambdas capturing Typ adapt the type-indexed
// scheme calls to the row's shape.
TZeile TagesZeile(const char* Caption, TFillType Typ, void (TFraFS_MonthColors::*EnableFill)(bool),
                  void (TFraFS_MonthColors::*EnableText)(bool))
{
    return {Caption,
            [Typ](const TColorScheme& S) { return S.UseTagesFill(Typ); },
            [Typ](TColorScheme& S, bool V) { S.SetUseTagesFill(Typ, V); },
            [Typ](const TColorScheme& S) { return S.UseTagesText(Typ); },
            [Typ](TColorScheme& S, bool V) { S.SetUseTagesText(Typ, V); },
            EnableFill,
            EnableText};
}

const std::array<TZeile, 8>& Zeilen()
{
    using M = TFraFS_MonthColors;
    // Built once, on the first call. A row's index here is its index in CBFill and CBText, its
    // vertical position, and the argument of ZeileFreigeben. The count of 8 matches the 8 *
    // ZeilenHoehe panel heights.
    static const std::array<TZeile, 8> zeilen = {
        TZeile{"Kompletter Monat:", &TColorScheme::UseKomplFill, &TColorScheme::SetUseKomplFill,
               &TColorScheme::UseKomplText, &TColorScheme::SetUseKomplText, &M::EnableFillKomplett,
               &M::EnableTextKomplett},
        TagesZeile("Tageszelle \"normal\":", Farbschema::ftNormal, &M::EnableFillTagNo, &M::EnableTextTagNo),
        TagesZeile("Tageszelle \"Samstag\":", Farbschema::ftSamstag, &M::EnableFillTagSa, &M::EnableTextTagSa),
        TagesZeile("Tageszelle \"Sonntag\":", Farbschema::ftSonntag, &M::EnableFillTagSo, &M::EnableTextTagSo),
        TagesZeile("Tageszelle \"Feiertag\":", Farbschema::ftFeiertag, &M::EnableFillTagFe, &M::EnableTextTagFe),
        TZeile{"Leere Zellen:", &TColorScheme::UseLeereZFill, &TColorScheme::SetUseLeereZFill,
               &TColorScheme::UseLeereZText, &TColorScheme::SetUseLeereZText, &M::EnableFillLeere,
               &M::EnableTextLeere},
        TZeile{"Spalten-/Zeilenköpfe:", &TColorScheme::UseKopfZFill, &TColorScheme::SetUseKopfZFill,
               &TColorScheme::UseKopfZText, &TColorScheme::SetUseKopfZText, &M::EnableFillKopf, &M::EnableTextKopf},
        TZeile{"Monatsnamen:", &TColorScheme::UseMonatsNFill, &TColorScheme::SetUseMonatsNFill,
               &TColorScheme::UseMonatsNText, &TColorScheme::SetUseMonatsNText, &M::EnableFillMonat,
               &M::EnableTextMonat},
    };
    return zeilen;
}

// Holds the single form. Instance creates it, and FreeInstance destroys it.
std::unique_ptr<TDlgFarbschema> KeptForm;

TImgButton* Knopf(QWidget* Parent, const QString& Caption, TImgButtonKind Kind)
{
    auto* button = new TImgButton(Parent);
    button->SetKind(Kind);
    button->SetCaption(Caption);
    return button;
}

// A clipping window whose one child is moved by the scroll bars.
QWidget* Clip(QWidget* Parent) { return new QWidget(Parent); }

// The grid scrolls by whole months and rows, so that no caption stands half
// outside its window: the bar's position taken to the nearest cell, and at
// the bar's end to the cell after it, so the last cell can be reached.
int Eingerastet(const QScrollBar& Bar, int Zelle)
{
    const int wert = Bar.value();
    // With Zelle 100: a value of 149 rounds to cell 1 (offset 100) and 150 rounds to cell 2
    // (offset 200). At the maximum, say 250, it rounds up: (250+99)/100 = 3, giving offset 300, so
    // the last cell comes fully into view.
    const int zellen = wert >= Bar.maximum() ? (wert + Zelle - 1) / Zelle : (wert + Zelle / 2) / Zelle;
    return zellen * Zelle;
}

// Shows the children of Inhalt whose cell (of Zelle pixels along
// Richtung) lies wholly in the visible stretch from Anfang, hides the rest:
// a cell at the window's edge would show its captions cut.
void NurGanzeZellen(QWidget& Inhalt, Qt::Orientation Richtung, int Anfang, int Laenge, int Zelle)
{
    for (QObject* o : Inhalt.children()) {
        auto* kind = qobject_cast<QWidget*>(o);
        if (!kind)
            continue;
        const int lage = Richtung == Qt::Horizontal ? kind->x() : kind->y();
        // Integer division takes a child back to the start of its cell. A child at 230 with Zelle
        // 100 belongs to the cell at 200, so every child in a cell shares that cell's visibility.
        const int zelleAnfang = lage / Zelle * Zelle;
        // From Anfang 100 with Laenge 250, the cell at 300 ends at 400, past 350, so it is hidden.
        kind->setVisible(zelleAnfang >= Anfang && zelleAnfang + Zelle <= Anfang + Laenge);
    }
}

std::unique_ptr<TExtDialog> Meldung(QWidget* Owner, const QString& Titel, TMsgDlgType Typ,
                                    std::initializer_list<const char*> Zeilen)
{
    // The lines are decoded from UTF-8 because the literals contain umlauts.
    auto dialog = std::make_unique<TExtDialog>(Owner);
    dialog->Title = Titel;
    dialog->DialogType = Typ;
    for (const char* zeile : Zeilen)
        dialog->Info.Add(QString::fromUtf8(zeile));
    return dialog;
}

}  // namespace

TDlgFarbschema::TDlgFarbschema(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Farbschema verwalten:"));
    setWindowFlags(Qt::Dialog);
    CBUseSchema = AddCheckBox(this, QStringLiteral("Farbschema verwenden"), QRect(8, 8, 300, 20));
    CBUseSchema->OnClick = [this](TObject*) {
        // The switch writes to the scheme first, so SchemaAnAus works on the new state.
        FAktSchema->SetUseScheme(CBUseSchema->isChecked());
        SchemaAnAus(CBUseSchema->isChecked());
        SetChanged();
    };

    // FBereich holds the four clip windows. Their geometry is set only in resizeEvent.
    FBereich = new QWidget(this);
    FKopfClip = Clip(FBereich);
    FMonateClip = Clip(FBereich);
    FGitterClip = Clip(FBereich);
    FKnopfClip = Clip(FBereich);

    PnHeader = new QWidget(FKopfClip);
    PnHeader->resize(KopfBreite, 8 * ZeilenHoehe);
    for (size_t i = 0; i < Zeilen().size(); ++i) {
        const int y = int(i) * ZeilenHoehe;
        // Row i starts at i * ZeilenHoehe, with its caption at +8, fill at +30 and text at +52.
        // These offsets must fit within ZeilenHoehe.
        AddLabel(PnHeader, QString::fromUtf8(Zeilen()[i].Caption), 6, y + 8);
        CBFill[i] = AddCheckBox(PnHeader, QStringLiteral("Hintergrund:"), QRect(16, y + 30, 160, 20));
        CBText[i] = AddCheckBox(PnHeader, QStringLiteral("Textfarbe:"), QRect(16, y + 52, 160, 20));
        // i is captured by value. A click writes the flag, then re-derives that row's cell
        // enabling in all twelve frames.
        CBFill[i]->OnClick = [this, i](TObject*) {
            Zeilen()[i].SetFill(*FAktSchema, CBFill[i]->isChecked());
            ZeileFreigeben(int(i));
            SetChanged();
        };
        CBText[i]->OnClick = [this, i](TObject*) {
            Zeilen()[i].SetText(*FAktSchema, CBText[i]->isChecked());
            ZeileFreigeben(int(i));
            SetChanged();
        };
    }

    PnMonate = new QWidget(FMonateClip);
    PnMonate->resize(12 * MonatBreite, MonateHoehe);
    PnMonthInfos = new QWidget(FGitterClip);
    PnMonthInfos->resize(12 * MonatBreite, 8 * ZeilenHoehe);
    PnMonatsKnoepfe = new QWidget(FKnopfClip);
    PnMonatsKnoepfe->resize(12 * MonatBreite, KnopfZeile);
    // Month m takes x from m * MonatBreite in all three panels, so moving them by one offset keeps
    // caption, frame and button aligned.
    for (int m = 0; m < 12; ++m) {
        auto* caption = new QLabel(QString::fromUtf8(Monate[m]), PnMonate);
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(m * MonatBreite, 0, MonatBreite, MonateHoehe);
        auto* frame = new TFraFS_MonthColors(PnMonthInfos);
        frame->move(m * MonatBreite, 0);
        frame->OnChanged = [this](TObject*) { SetChanged(); };
        // m counts from 0, but the scheme's months count from 1, hence the m + 1 below.
        FMonFrame[size_t(m)] = frame;
        BtnMonat[size_t(m)] = Knopf(PnMonatsKnoepfe, QStringLiteral("Standardwerte"), bkCustom);
        BtnMonat[size_t(m)]->setGeometry(m * MonatBreite + 20, 2, MonatBreite - 40, KnopfZeile - 4);
        BtnMonat[size_t(m)]->OnClick = [this, m](TObject*) {
            // Resets this month only, then points the frame at it again so it shows the reset
            // colours.
            FAktSchema->Reset(m + 1);
            FMonFrame[size_t(m)]->SetInfos(&FAktSchema->MonthColors(m + 1));
            SetChanged();
        };
    }
    BtnDefault = Knopf(FBereich, QStringLiteral("Alles auf Standard"), bkCustom);
    BtnDefault->OnClick = [this](TObject*) {
        // Without a month, Reset resets the whole scheme, so every control is refilled.
        FAktSchema->Reset();
        Fuellen();
        SetChanged();
    };

    SBHorz = new QScrollBar(Qt::Horizontal, this);
    SBVert = new QScrollBar(Qt::Vertical, this);
    connect(SBHorz, &QScrollBar::valueChanged, this, [this] { Scrollen(); });
    connect(SBVert, &QScrollBar::valueChanged, this, [this] { Scrollen(); });

    BtnOK = Knopf(this, QStringLiteral("Übernehmen"), bkYes);
    BtnOK->SetDefault(true);
    BtnOK->OnClick = [this](TObject*) {
        // FChanged is cleared first so the close this causes does not ask about discarding.
        FChanged = false;
        SetModalResult(mrYes);
    };
    BtnCancel = Knopf(this, QStringLiteral("Verwerfen"), bkNo);
    BtnCancel->SetCancel(true);
    BtnCancel->OnClick = [this](TObject*) {
        // Asks only when there are changes; a No keeps the dialog open.
        if (!DarfVerwerfen())
            return;
        FChanged = false;
        SetModalResult(mrNo);
    };
    BtnHilfe = Knopf(this, QStringLiteral("Hilfe"), bkHelp);
    BtnImport = Knopf(this, QStringLiteral("Importieren"), bkCustom);
    BtnImport->OnClick = [this](TObject*) { BtnImportClick(); };
    BtnExport = Knopf(this, QStringLiteral("Exportieren"), bkCustom);
    BtnExport->OnClick = [this](TObject*) { BtnExportClick(); };

    DlgVerwerfen = Meldung(this, QStringLiteral("Verwerfen?"), mtConfirmation,
                           {"Wollen Sie die Änderungen", "wirklich verwerfen?"});
    DlgVerwerfen->SetBtnSystem(BtnSet({mbYes, mbNo}));
    DlgVerwerfen->SetBtnDefault(2);
    MsgImportOK = Meldung(this, QStringLiteral("Importieren eines Farbschemas ..."), mtInformation,
                          {"Das Farbschema wurde ordnungsgemäß importiert."});
    MsgImportFehler = Meldung(this, QStringLiteral("Fehler beim Importieren!"), mtError,
                              {"Beim Importieren der Datei", "\"%s\"", "trat folgender Fehler auf:", "%s"});
    MsgExportOK = Meldung(this, QStringLiteral("Exportieren des Farbschemas ..."), mtInformation,
                          {"Der Export des angezeigten Farbschemas", "in die Datei \"%s\"", "ist erfolgt."});

    setMinimumSize(640, 400);
    resize(1000, 760);
}

TDlgFarbschema::~TDlgFarbschema() = default;

TDlgFarbschema* TDlgFarbschema::Instance()
{
    if (!KeptForm)
        KeptForm = std::make_unique<TDlgFarbschema>();
    return KeptForm.get();
}

void TDlgFarbschema::FreeInstance() { KeptForm.reset(); }

bool TDlgFarbschema::Execute(TColorScheme& ColorScheme)
{
    // The kept form is reused. SetInfos takes the snapshot before the dialog is shown.
    TDlgFarbschema* form = Instance();
    form->SetInfos(ColorScheme);
    CenterFormOnMainForm(*form);
    const bool yes = form->ShowModal() == mrYes;
    // Edits were applied live, so any end other than Yes (cancel or close) restores the scheme
    // from the snapshot. The snapshot is dropped either way.
    if (!yes)
        ColorScheme.Assign(*form->FOldSchema);
    form->FOldSchema.reset();
    return yes;
}

void TDlgFarbschema::SetInfos(TColorScheme& ColorScheme)
{
    FAktSchema = &ColorScheme;
    FOldSchema = std::make_unique<TColorScheme>(ColorScheme);
    Fuellen();
    // These come after Fuellen, so the dialog opens as unchanged whatever filling did.
    BtnOK->setEnabled(false);
    FChanged = false;
}

void TDlgFarbschema::Fuellen()
{
    for (int m = 0; m < 12; ++m)
        FMonFrame[size_t(m)]->SetInfos(&FAktSchema->MonthColors(m + 1));
    CBUseSchema->SetChecked(FAktSchema->UseScheme());
    for (size_t i = 0; i < Zeilen().size(); ++i) {
        CBFill[i]->SetChecked(Zeilen()[i].Fill(*FAktSchema));
        CBText[i]->SetChecked(Zeilen()[i].Text(*FAktSchema));
    }
    // Called after the check boxes are set, so row enabling follows the scheme's flags.
    SchemaAnAus(FAktSchema->UseScheme());
}

void TDlgFarbschema::SchemaAnAus(bool An)
{
    PnHeader->setEnabled(An);
    BtnDefault->setEnabled(An);
    PnMonthInfos->setEnabled(An);
    PnMonatsKnoepfe->setEnabled(An);
    // Switched off, only the panels are disabled. Switched on, every row's cell enabling is
    // derived again from the scheme.
    if (!An)
        return;
    for (int i = 0; i < int(Zeilen().size()); ++i)
        ZeileFreigeben(i);
}

void TDlgFarbschema::ZeileFreigeben(int Zeile)
{
    const TZeile& zeile = Zeilen()[size_t(Zeile)];
    // The flags are read from the scheme, not the check boxes.
    const bool fill = zeile.Fill(*FAktSchema);
    const bool text = zeile.Text(*FAktSchema);
    // A row's flags apply to the whole scheme, so every month frame follows them.
    for (TFraFS_MonthColors* frame : FMonFrame) {
        (frame->*zeile.EnableFill)(fill);
        (frame->*zeile.EnableText)(text);
    }
}

void TDlgFarbschema::SetChanged()
{
    FChanged = true;
    BtnOK->setEnabled(true);
}

// True at once when nothing changed; otherwise only a Yes allows discarding.
bool TDlgFarbschema::DarfVerwerfen() { return !FChanged || DlgVerwerfen->Execute() == mrYes; }

void TDlgFarbschema::closeEvent(QCloseEvent* Event)
{
    // Closing through the window frame asks too, and ignoring the event keeps the dialog open.
    if (!DarfVerwerfen()) {
        Event->ignore();
        return;
    }
    FChanged = false;
    TForm::closeEvent(Event);
}

void TDlgFarbschema::BtnImportClick()
{
    // An import replaces the shown scheme, so pending changes must be confirmed first.
    if (!DarfVerwerfen())
        return;
    QFileDialog dialog(this, QStringLiteral("Farbschema importieren ..."), DataPath, DateiFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("zkzk"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Importieren(dialog.selectedFiles().first());
}

void TDlgFarbschema::Importieren(const QString& Datei)
{
    // The error text comes from DoImport's out parameter or from a thrown exception's message.
    // Either way it is shown together with the file name.
    QString fehler;
    bool gelesen = false;
    try {
        gelesen = FAktSchema->DoImport(Datei, fehler);
    } catch (const Exception& E) {
        fehler = E.Message();
    }
    if (!gelesen) {
        MsgImportFehler->ExecuteParams({Datei, fehler});
        return;
    }
    // A successful import counts as a change, which enables OK. Cancelling afterwards still
    // restores the snapshot.
    Fuellen();
    MsgImportOK->Execute();
    SetChanged();
}

void TDlgFarbschema::BtnExportClick()
{
    // Export leaves the scheme unchanged, so there is no discard question. It writes the scheme as
    // shown, including unsaved edits.
    QFileDialog dialog(this, QStringLiteral("Farbschema exportieren ..."), DataPath, DateiFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("zkzk"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Exportieren(dialog.selectedFiles().first());
}

void TDlgFarbschema::Exportieren(const QString& Datei)
{
    FAktSchema->DoExport(Datei);
    MsgExportOK->ExecuteParams({Datei});
}

void TDlgFarbschema::resizeEvent(QResizeEvent* Event)
{
    TForm::resizeEvent(Event);
    // At a height of 760 the buttons stand at 725, and the area runs from 36 with height 725 - 8 -
    // 36 - 16 = 665.
    const int knopfOben = height() - 35;
    const int bereichHoehe = knopfOben - 8 - 36 - Leiste;
    const int bereichBreite = width() - 16 - Leiste;
    FBereich->setGeometry(8, 36, bereichBreite, bereichHoehe);
    SBHorz->setGeometry(8, 36 + bereichHoehe, bereichBreite, Leiste);
    SBVert->setGeometry(8 + bereichBreite, 36, Leiste, bereichHoehe);
    // The grid height excludes the caption and button rows: 665 - 20 - 32 = 613.
    const int gitterHoehe = bereichHoehe - MonateHoehe - KnopfZeile;
    const int gitterBreite = bereichBreite - KopfBreite;
    FKopfClip->setGeometry(0, MonateHoehe, KopfBreite, gitterHoehe);
    FMonateClip->setGeometry(KopfBreite, 0, gitterBreite, MonateHoehe);
    FGitterClip->setGeometry(KopfBreite, MonateHoehe, gitterBreite, gitterHoehe);
    FKnopfClip->setGeometry(KopfBreite, MonateHoehe + gitterHoehe, gitterBreite, KnopfZeile);
    BtnDefault->setGeometry(8, MonateHoehe + gitterHoehe + 2, KopfBreite - 16, KnopfZeile - 4);
    // Each bar's page is its own length; the range ends where the grid's
    // far edge meets the window's.
    SBHorz->setPageStep(gitterBreite);
    // The range is content minus visible length. When the window is larger than the content, the
    // maximum is 0 and the bar cannot move.
    SBHorz->setMaximum(std::max(0, PnMonthInfos->width() - gitterBreite));
    SBVert->setPageStep(gitterHoehe);
    SBVert->setMaximum(std::max(0, PnMonthInfos->height() - gitterHoehe));
    Scrollen();

    // The button row keeps its buttons centred.
    const std::array<TImgButton*, 5> knoepfe = {BtnOK, BtnCancel, BtnHilfe, BtnImport, BtnExport};
    int knopfBreite = 110;
    for (const TImgButton* knopf : knoepfe)
        knopfBreite = std::max(knopfBreite, knopf->sizeHint().width());
    // Five buttons with 8 px gaps take 5 * (w + 8) - 8. At width 1000 and w 110 that is 582,
    // giving x = (1000 - 582) / 2 = 209.
    int x = (width() - int(knoepfe.size()) * (knopfBreite + 8) + 8) / 2;
    for (TImgButton* knopf : knoepfe) {
        knopf->setGeometry(x, knopfOben, knopfBreite, 27);
        x += knopfBreite + 8;
    }
}

void TDlgFarbschema::Scrollen()
{
    // The panels move by the snapped offsets, not by the raw bar values.
    const int h = Eingerastet(*SBHorz, MonatBreite);
    const int v = Eingerastet(*SBVert, ZeilenHoehe);
    // Captions and buttons move only sideways, the header only up and down, and the grid in both
    // directions.
    PnMonate->move(-h, 0);
    PnMonthInfos->move(-h, -v);
    PnMonatsKnoepfe->move(-h, 0);
    PnHeader->move(0, -v);
    const int sichtBreite = FGitterClip->width();
    // In these three panels, each child stands in one month's column.
    for (QWidget* monate : {PnMonate, PnMonthInfos, PnMonatsKnoepfe})
        NurGanzeZellen(*monate, Qt::Horizontal, h, sichtBreite, MonatBreite);
    NurGanzeZellen(*PnHeader, Qt::Vertical, v, FKopfClip->height(), ZeilenHoehe);
    // Inside each month frame, its children stand in rows, so rows cut by the grid window are
    // hidden.
    for (TFraFS_MonthColors* monat : FMonFrame)
        NurGanzeZellen(*monat, Qt::Vertical, v, FGitterClip->height(), ZeilenHoehe);
}
