/*
 * Edits a page's guide lines in place. Init keeps a pointer to the live lines and a clone of them;
 * every general option or line change is written straight into the live object and the preview is
 * repainted. SetEditMode switches between two modes. In list mode the general options, the list
 * and the new, edit and delete buttons work. In line editing mode only the selected line's group
 * is enabled, with its own Übernehmen and Verwerfen pair. FUpdating and FLineUpdating keep the
 * change handlers from writing back while the code fills controls itself. Execute records the
 * clone as an undo step on Yes, and otherwise assigns it back.
 */
#include "dialogs/common/dlg_fuehrungslinien.h"

#include "dialogs/common/range_message.h"

#include "base/basics_forms.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/dlg_colors.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "document/fuehrungslinien.h"
#include "document/layout_basis.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "platform/vcl/format.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace {

// The help topic of the guide-line dialog.
constexpr int32_t FuehrungslinienHelpContext = 1081;
// A new line copied from the selected one lies 1 mm beside it.
constexpr float NeueLinieAbstand = 10;

// Read-only field for values computed from the line, not typed.
QLineEdit* ReadOnlyText(QWidget* Parent, const QRect& Rect)
{
    auto* edit = new QLineEdit(Parent);
    edit->setReadOnly(true);
    edit->setGeometry(Rect);
    return edit;
}

// Values are kept in tenths of a millimetre; 125 is shown as "12.50".
QString Millimetres(float Value) { return Format(QStringLiteral("%.02f"), {double(Value) / 10}); }

}  // namespace

TDlgFuehrungslinien::TDlgFuehrungslinien(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Führungslinien bearbeiten:"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    setFixedSize(ScaleToDPI(610), ScaleToDPI(470));
    // The shared range message is used by the four inputs' range error handlers below.
    MsgRangeError = CreateMsgRangeError(this);

    // The left column is wide enough for its three buttons in a Linux face.
    GBAllgemein = new QGroupBox(QStringLiteral("Allgemeine Angaben:"), this);
    GBAllgemein->setGeometry(8, 8, 300, 226);
    CBSichtbar = new QCheckBox(QStringLiteral("Führungslinien anzeigen"), GBAllgemein);
    CBSichtbar->setGeometry(10, 22, 270, 20);
    // Each colour box opens TDlgColors from its button and reports whether the colour changed. A
    // change writes all general values and repaints, since colours are visible in the preview.
    const auto colorBox = [this](const QString& Caption, int Y) {
        AddLabel(GBAllgemein, Caption, 10, Y + 4);
        auto* box = new TLumColorBox(GBAllgemein);
        box->setGeometry(160, Y, 120, 24);
        box->OnBtnClick = [](TObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
            Changed = TDlgColors::Execute(Color, Alpha);
        };
        box->OnChanged = [this](TObject*) { GeneralChanged(true); };
        return box;
    };
    CBFarbe = colorBox(QStringLiteral("Normale Linienfarbe:"), 48);
    CBAktFarbe = colorBox(QStringLiteral("Ausgewählte Linie:"), 76);
    CBBerFarbe = colorBox(QStringLiteral("Berührte Linie:"), 104);
    // The long captions wrap; the rows below them and the group follow the
    // height the screen's face gives them, and the list takes what is left.
    auto* fangLabel = AddLabel(GBAllgemein, QStringLiteral("Abstand, ab der die Führungslinien ein Objekt \"einfangen\":"),
                               10, 132);
    fangLabel->setWordWrap(true);
    // At least 32 px high, more if the wrapped caption needs it.
    fangLabel->setGeometry(10, 132, 194, std::max(32, fangLabel->heightForWidth(194)));
    FIFangDelta = new TFloatInput(GBAllgemein);
    // The 22 px input is centred on the label: the label's centre y minus 11.
    FIFangDelta->setGeometry(210, fangLabel->geometry().center().y() - 11, 70, 22);
    SetMillimetreInput(FIFangDelta, 0, 10);
    CBEinfangen = new QCheckBox(QStringLiteral("Objekte \"einfangen\""), GBAllgemein);
    CBEinfangen->setGeometry(10, fangLabel->geometry().bottom() + 6, 270, 20);
    auto* rastPunkt = new TMultilineCheckBox(GBAllgemein);
    rastPunkt->setText(QStringLiteral("Einrastpunkte der Objekte beim \"Einfangen\" verwenden"));
    rastPunkt->setGeometry(10, CBEinfangen->geometry().bottom() + 5, 270, std::max(20, rastPunkt->heightForWidth(270)));
    CBObjRastPunkt = rastPunkt;
    // The group ends 10 px below the last check box, whatever height the wrapped captions took.
    GBAllgemein->resize(300, CBObjRastPunkt->geometry().bottom() + 10);

    constexpr int KnopfZeile = 396;
    LbLinien = AddLabel(this, QStringLiteral("Vorhandene Führungslinien:"), 8, GBAllgemein->geometry().bottom() + 9);
    LBLinien = new QListWidget(this);
    const int listeOben = LbLinien->geometry().bottom() + 5;
    // The list fills from 5 px below its caption to 6 px above the button row. For example, a
    // caption bottom of 250 gives top 255 and height 396 − 6 − 255 = 135.
    LBLinien->setGeometry(8, listeOben, 300, KnopfZeile - 6 - listeOben);
    BtnLinieNeu = AddButton(this, QStringLiteral("Neue Linie"), QRect(8, KnopfZeile, 86, 27));
    BtnLinieBearb = AddButton(this, QStringLiteral("Linie bearbeiten"), QRect(97, KnopfZeile, 115, 27));
    BtnLinieLoeschen = AddButton(this, QStringLiteral("Linie löschen"), QRect(215, KnopfZeile, 93, 27));

    GBLinie = new QGroupBox(QStringLiteral("Ausgewählte Führungslinie:"), this);
    GBLinie->setGeometry(316, 8, 286, 415);
    AddLabel(GBLinie, QStringLiteral("Bezeichnung:"), 10, 26);
    TxtBezeichnung = ReadOnlyText(GBLinie, QRect(10, 44, 266, 22));
    AddLabel(GBLinie, QStringLiteral("Drehpunkt:"), 10, 80);
    FIDrehPosX = new TFloatInput(GBLinie);
    FIDrehPosX->setGeometry(120, 76, 75, 22);
    FIDrehPosY = new TFloatInput(GBLinie);
    FIDrehPosY->setGeometry(200, 76, 75, 22);
    SetMillimetreInput(FIDrehPosX, 0, 100);
    SetMillimetreInput(FIDrehPosY, 0, 100);
    AddLabel(GBLinie, QStringLiteral("Drehung in °:"), 10, 110);
    FIDrehung = new TFloatInput(GBLinie);
    FIDrehung->setGeometry(120, 106, 75, 22);
    SetMillimetreInput(FIDrehung, -45, 135);
    AddLabel(GBLinie, QStringLiteral("Linienanfang:"), 10, 144);
    TxtStartX = ReadOnlyText(GBLinie, QRect(120, 140, 75, 22));
    TxtStartY = ReadOnlyText(GBLinie, QRect(200, 140, 75, 22));
    AddLabel(GBLinie, QStringLiteral("Linienende:"), 10, 174);
    TxtEndeX = ReadOnlyText(GBLinie, QRect(120, 170, 75, 22));
    TxtEndeY = ReadOnlyText(GBLinie, QRect(200, 170, 75, 22));
    CBLinieSichtbar = new QCheckBox(QStringLiteral("Sichtbar"), GBLinie);
    CBLinieSichtbar->setGeometry(10, 206, 260, 20);
    CBLinieEinfangen = new QCheckBox(QStringLiteral("Fängt Objekte ein"), GBLinie);
    CBLinieEinfangen->setGeometry(10, 230, 260, 20);
    BtnHorizontal = AddButton(GBLinie, QStringLiteral("horizontal"), QRect(10, 262, 128, 27));
    BtnVertikal = AddButton(GBLinie, QStringLiteral("vertikal"), QRect(148, 262, 128, 27));
    BtnLineYes = AddButton(GBLinie, QStringLiteral("Übernehmen"), QRect(10, 376, 128, 27));
    BtnLineNo = AddButton(GBLinie, QStringLiteral("Verwerfen"), QRect(148, 376, 128, 27));

    BtnUebernehmen = AddButton(this, QStringLiteral("Übernehmen"), QRect(316, 434, 92, 27));
    // This button closes the form with mrYes directly; it is only disabled, never checked, while a
    // line is being edited.
    BtnUebernehmen->SetModalResult(mrYes);
    BtnVerwerfen = AddButton(this, QStringLiteral("Verwerfen"), QRect(413, 434, 92, 27));
    BtnHilfe = AddButton(this, QStringLiteral("Hilfe"), QRect(510, 434, 92, 27));
    BtnHilfe->SetKind(bkHelp);
    BtnHilfe->SetCaption(QStringLiteral("Hilfe"));

    for (TFloatInput* input : {FIFangDelta, FIDrehPosX, FIDrehPosY, FIDrehung}) {
        input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
        input->SetCancelButton(BtnVerwerfen);
    }

    DlgLoeschen = std::make_unique<TExtDialog>(this);
    DlgLoeschen->Title = QStringLiteral("Löschen?");
    DlgLoeschen->DialogType = mtConfirmation;
    DlgLoeschen->Position = poActiveCenter;
    DlgLoeschen->SetBtnSystem(BtnSet({mbYes, mbNo}));
    DlgLoeschen->SetBtnDefault(2);
    for (const char* line : {"Soll die Führungslinie", "\"%s\"", "wirklich gelöscht werden?"})
        DlgLoeschen->Info.Add(QString::fromUtf8(line));
    DlgVerwerfen = std::make_unique<TExtDialog>(this);
    DlgVerwerfen->Title = QStringLiteral("Änderungen verwerfen?");
    DlgVerwerfen->DialogType = mtConfirmation;
    DlgVerwerfen->Position = poActiveCenter;
    DlgVerwerfen->SetBtnSystem(BtnSet({mbYes, mbNo}));
    DlgVerwerfen->Info.Add(QStringLiteral("Wollen Sie alle Änderungen wirklich verwerfen?"));

    // General values: written into the lines at once.
    connect(CBSichtbar, &QCheckBox::toggled, this, [this] { GeneralChanged(true); });
    connect(CBEinfangen, &QCheckBox::toggled, this, [this] { GeneralChanged(false); });
    connect(CBObjRastPunkt, &QCheckBox::toggled, this, [this] { GeneralChanged(false); });
    FIFangDelta->OnChangeValue = [this](TObject*) { GeneralChanged(false); };

    // Ignored while the code itself fills or selects the list. The row's data holds the line
    // pointer stored by FillList. The line is activated by ID, and the display then follows what
    // the lines report as active; row −1 clears the active line.
    connect(LBLinien, &QListWidget::currentRowChanged, this, [this](int Row) {
        if (FUpdating || !FAktFLinien)
            return;
        auto* linie = Row >= 0 ? reinterpret_cast<TFuehrungslinie*>(LBLinien->item(Row)->data(Qt::UserRole).value<quintptr>())
                               : nullptr;
        if (linie)
            FAktFLinien->ActivateLine(linie->ID());
        else
            FAktFLinien->ClearAktLinie();
        ShowLine(FAktFLinien->AktLinie());
    });
    connect(LBLinien, &QListWidget::itemDoubleClicked, this, [this] { BtnLinieBearbClick(); });

    // The line being edited.
    for (TFloatInput* input : {FIDrehPosX, FIDrehPosY, FIDrehung})
        input->OnChangeValue = [this](TObject*) { LineChanged(); };
    connect(CBLinieSichtbar, &QCheckBox::toggled, this, [this] { LineChanged(); });
    connect(CBLinieEinfangen, &QCheckBox::toggled, this, [this] { LineChanged(); });
    // The buttons set the angle to 0 or 90 degrees and push it into the line through LineChanged.
    BtnHorizontal->OnClick = [this](TObject*) {
        FIDrehung->SetValue(0);
        LineChanged();
    };
    BtnVertikal->OnClick = [this](TObject*) {
        FIDrehung->SetValue(90);
        LineChanged();
    };

    BtnLinieNeu->OnClick = [this](TObject*) { BtnLinieNeuClick(); };
    BtnLinieBearb->OnClick = [this](TObject*) { BtnLinieBearbClick(); };
    BtnLinieLoeschen->OnClick = [this](TObject*) { BtnLinieLoeschenClick(); };
    BtnLineYes->OnClick = [this](TObject*) { BtnLineYesClick(); };
    BtnLineNo->OnClick = [this](TObject*) { BtnLineNoClick(); };
    BtnVerwerfen->OnClick = [this](TObject*) { BtnVerwerfenClick(); };
    BtnHilfe->OnClick = [](TObject*) { HelpContext(FuehrungslinienHelpContext); };
}

TDlgFuehrungslinien::~TDlgFuehrungslinien() = default;

// The mode is read from GBLinie's enabled state, which only SetEditMode sets, so there is no
// separate flag to drift out of step.
bool TDlgFuehrungslinien::LineEditing() const { return GBLinie->isEnabled(); }

void TDlgFuehrungslinien::Repaint() const
{
    if (FAktFLinien && FAktFLinien->Preview())
        FAktFLinien->Preview()->LayoutUpdate();
}

void TDlgFuehrungslinien::Init(TFuehrungslinien& FLinien, const TLayoutBereich* AktBereich)
{
    FAktFLinien = &FLinien;
    // The clone is the state Execute restores on cancel and records for undo on Yes.
    FOldFLinien = FLinien.Clone();
    FAktBereich = AktBereich;
    // FUpdating keeps the handlers from writing the controls back into the lines and from setting
    // FChanged while they are filled.
    FUpdating = true;
    CBSichtbar->setChecked(FLinien.Sichtbar());
    CBFarbe->SetGPColor(FLinien.Farbe());
    CBAktFarbe->SetGPColor(FLinien.AktFarbe());
    CBBerFarbe->SetGPColor(FLinien.BerFarbe());
    // Tenths of a millimetre to millimetres: 25 becomes 2.5.
    FIFangDelta->SetValue(FLinien.FangDelta() / 10.0);
    CBEinfangen->setChecked(FLinien.Einfangen());
    CBObjRastPunkt->setChecked(FLinien.ObjRastPunkt());
    // The rotation point may lie anywhere up to the width and height of the lines' outer
    // rectangle.
    FIDrehPosX->SetMax(FLinien.OutRect().Width / 10.0);
    FIDrehPosY->SetMax(FLinien.OutRect().Height / 10.0);
    FillList();
    FUpdating = false;
    FChanged = false;
    SetEditMode(false);
    ShowLine(FLinien.AktLinie());
}

void TDlgFuehrungslinien::GeneralChanged(bool RepaintView)
{
    if (FUpdating || !FAktFLinien)
        return;
    // All general values are written each time, not only the one that changed.
    FAktFLinien->SetSichtbar(CBSichtbar->isChecked());
    FAktFLinien->SetFarbe(CBFarbe->GPColor());
    FAktFLinien->SetAktFarbe(CBAktFarbe->GPColor());
    FAktFLinien->SetBerFarbe(CBBerFarbe->GPColor());
    // Millimetres back to tenths: 2.5 becomes 25.
    FAktFLinien->SetFangDelta(float(FIFangDelta->Value() * 10));
    FAktFLinien->SetEinfangen(CBEinfangen->isChecked());
    FAktFLinien->SetObjRastPunkt(CBObjRastPunkt->isChecked());
    FChanged = true;
    BtnUebernehmen->setEnabled(!LineEditing());
    if (RepaintView)
        Repaint();
}

void TDlgFuehrungslinien::FillList()
{
    // FUpdating is saved and restored rather than reset, so FillList also works when called inside
    // Init.
    const bool updating = FUpdating;
    FUpdating = true;
    LBLinien->clear();
    for (const auto& [name, linie] : FAktFLinien->FillStrings()) {
        auto* item = new QListWidgetItem(name, LBLinien);
        // The line pointer is stored as an integer; it stays valid only until that line is
        // deleted, which is why deletion refills the list.
        item->setData(Qt::UserRole, QVariant::fromValue(quintptr(linie)));
    }
    SelectInList(FAktFLinien->AktLinie());
    FUpdating = updating;
}

void TDlgFuehrungslinien::SelectInList(const TFuehrungslinie* Linie)
{
    const bool updating = FUpdating;
    FUpdating = true;
    // Cleared first, so a line that is not listed, or null, leaves no row selected.
    LBLinien->setCurrentRow(-1);
    for (int row = 0; row < LBLinien->count(); ++row)
        if (LBLinien->item(row)->data(Qt::UserRole).value<quintptr>() == quintptr(Linie))
            LBLinien->setCurrentRow(row);
    FUpdating = updating;
}

// Needs FAktLinie to be non-null; ShowLine and LineChanged only call it then.
void TDlgFuehrungslinien::ShowLinePosition()
{
    TxtBezeichnung->setText(FAktLinie->Name());
    TxtStartX->setText(Millimetres(FAktLinie->StartX()));
    TxtStartY->setText(Millimetres(FAktLinie->StartY()));
    TxtEndeX->setText(Millimetres(FAktLinie->EndeX()));
    TxtEndeY->setText(Millimetres(FAktLinie->EndeY()));
    // A line that is already horizontal or vertical disables the matching button.
    BtnHorizontal->setEnabled(!FAktLinie->IstHorizontal());
    BtnVertikal->setEnabled(!FAktLinie->IstVertikal());
}

void TDlgFuehrungslinien::ShowLine(TFuehrungslinie* Linie)
{
    // FLineUpdating keeps LineChanged from writing the values being filled back into the line.
    FLineUpdating = true;
    FAktLinie = Linie;
    if (Linie) {
        FIDrehPosX->SetValue(Linie->DrehPosX() / 10.0);
        FIDrehPosY->SetValue(Linie->DrehPosY() / 10.0);
        FIDrehung->SetValue(Linie->Drehung());
        CBLinieSichtbar->setTristate(false);
        CBLinieEinfangen->setTristate(false);
        CBLinieSichtbar->setChecked(Linie->Sichtbar());
        CBLinieEinfangen->setChecked(Linie->Einfangen());
        ShowLinePosition();
    } else {
        for (QLineEdit* edit : {TxtBezeichnung, TxtStartX, TxtStartY, TxtEndeX, TxtEndeY})
            edit->clear();
        for (TFloatInput* input : {FIDrehPosX, FIDrehPosY, FIDrehung})
            input->SetText(QString());
        // Without a line the check boxes show the partial state, meaning no value.
        for (QCheckBox* box : {CBLinieSichtbar, CBLinieEinfangen}) {
            box->setTristate(true);
            box->setCheckState(Qt::PartiallyChecked);
        }
    }
    BtnLinieBearb->setEnabled(Linie && !LineEditing());
    BtnLinieLoeschen->setEnabled(Linie && !LineEditing());
    FLineUpdating = false;
    // Repainted so that the preview follows the new active line.
    Repaint();
}

void TDlgFuehrungslinien::SetEditMode(bool Editing)
{
    // Verwerfen is disabled while editing, and closeEvent and reject read its state, so the form
    // cannot be closed during a line edit.
    for (QWidget* control : std::initializer_list<QWidget*>{GBAllgemein, LbLinien, LBLinien, BtnLinieNeu, BtnVerwerfen,
                                                            BtnHilfe})
        control->setEnabled(!Editing);
    BtnLinieBearb->setEnabled(!Editing && FAktLinie);
    BtnLinieLoeschen->setEnabled(!Editing && FAktLinie);
    BtnUebernehmen->setEnabled(!Editing && FChanged);
    GBLinie->setEnabled(Editing);
    // The line's Übernehmen is enabled only once something has changed, or at once for a new line.
    BtnLineYes->setEnabled(Editing && FLineChanged);
}

void TDlgFuehrungslinien::LineChanged()
{
    // Only acts in edit mode on an existing line; the inputs are in millimetres, so 12.5 becomes
    // 125.
    if (FLineUpdating || !FAktLinie || !LineEditing())
        return;
    FAktLinie->SetDrehPosX(float(FIDrehPosX->Value() * 10));
    FAktLinie->SetDrehPosY(float(FIDrehPosY->Value() * 10));
    FAktLinie->SetDrehung(float(FIDrehung->Value()));
    FAktLinie->SetSichtbar(CBLinieSichtbar->isChecked());
    FAktLinie->SetEinfangen(CBLinieEinfangen->isChecked());
    // Start and end are recomputed from the rotation point and angle within the outer rectangle
    // before the read-only fields are refreshed.
    FAktLinie->UpdatePosition(FAktFLinien->OutRect());
    ShowLinePosition();
    FLineChanged = true;
    BtnLineYes->setEnabled(true);
    Repaint();
}

void TDlgFuehrungslinien::BtnLinieBearbClick()
{
    if (!FAktLinie || LineEditing())
        return;
    FNeueLinie = false;
    FLineChanged = false;
    // The clone lets Verwerfen restore the line exactly.
    FOldLinie = FAktLinie->Clone();
    SetEditMode(true);
}

void TDlgFuehrungslinien::BtnLinieNeuClick()
{
    if (!FAktFLinien || LineEditing())
        return;
    FNeueLinie = true;
    // A new line counts as changed, so it can be taken without further edits.
    FLineChanged = true;
    FOldLinie.reset();
    // Remembers the selection so that Verwerfen can reactivate it after deleting the new line.
    FOldLinieID = FAktLinie ? FAktLinie->ID() : 0;
    float x = 0;
    float y = 0;
    float drehung = 0;
    if (FAktLinie) {
        x = FAktLinie->DrehPosX();
        y = FAktLinie->DrehPosY();
        drehung = FAktLinie->Drehung();
        // The copy is shifted 1 mm across the line: a horizontal line at (500, 300) gives (500,
        // 310), a vertical one is moved in x only, and a slanted one in both.
        if (!FAktLinie->IstVertikal())
            y += NeueLinieAbstand;
        if (!FAktLinie->IstHorizontal())
            x += NeueLinieAbstand;
    } else if (FAktBereich) {
        // Without a selected line, the new one goes through the centre of the current area, or
        // else of the outer rectangle.
        x = FAktBereich->Breite() / 2;
        y = FAktBereich->Hoehe() / 2;
    } else {
        const TGPRectF& outer = FAktFLinien->OutRect();
        x = outer.X + outer.Width / 2;
        y = outer.Y + outer.Height / 2;
    }
    auto linie = std::make_unique<TFuehrungslinie>(FAktFLinien, x, y, drehung);
    linie->UpdatePosition(FAktFLinien->OutRect());
    FAktFLinien->AddActiveLine(std::move(linie), true);
    // The display reads the active line back from the lines after adding the new one.
    ShowLine(FAktFLinien->AktLinie());
    SetEditMode(true);
}

void TDlgFuehrungslinien::BtnLineYesClick()
{
    // Out-of-range inputs keep the form in edit mode.
    if (!LineEditing() || !InputsInRange({FIDrehPosX, FIDrehPosY, FIDrehung}))
        return;
    FChanged = true;
    SetEditMode(false);
    FillList();
    // A visible new line switches the general visibility on. If the box was unchecked, the toggle
    // runs GeneralChanged(true), which writes all general values and repaints.
    if (FNeueLinie && FAktLinie && FAktLinie->Sichtbar())
        CBSichtbar->setChecked(true);
    FOldLinie.reset();
    FNeueLinie = false;
    ShowLine(FAktLinie);
}

void TDlgFuehrungslinien::BtnLineNoClick()
{
    if (!LineEditing())
        return;
    SetEditMode(false);
    // A new line is deleted and the earlier selection is restored by ID; an edited line gets its
    // saved state back and is repositioned.
    if (FNeueLinie) {
        FAktFLinien->DelLinie(FAktLinie);
        FAktLinie = nullptr;
        FAktFLinien->ActivateLine(FOldLinieID);
    } else if (FAktLinie && FOldLinie) {
        FAktLinie->Assign(*FOldLinie);
        FAktLinie->UpdatePosition(FAktFLinien->OutRect());
    }
    FOldLinie.reset();
    FNeueLinie = false;
    FLineChanged = false;
    // The list and the line fields are resynced to whatever the lines now report as active.
    SelectInList(FAktFLinien->AktLinie());
    ShowLine(FAktFLinien->AktLinie());
}

void TDlgFuehrungslinien::BtnLinieLoeschenClick()
{
    if (!FAktLinie || LineEditing())
        return;
    if (DlgLoeschen->ExecuteParams({FAktLinie->Name()}) != mrYes)
        return;
    // FAktLinie is dangling after DelLinie until ShowLine(nullptr) replaces it; FillList in
    // between does not read it.
    FAktFLinien->DelLinie(FAktLinie);
    FAktFLinien->ClearAktLinie();
    FillList();
    ShowLine(nullptr);
    FChanged = true;
    BtnUebernehmen->setEnabled(true);
}

void TDlgFuehrungslinien::BtnVerwerfenClick()
{
    // Asks only if something changed; mrNo makes Execute restore the clone.
    if (FChanged && DlgVerwerfen->Execute() != mrYes)
        return;
    SetModalResult(mrNo);
}

void TDlgFuehrungslinien::closeEvent(QCloseEvent* Event)
{
    // While a line is being edited, Verwerfen is disabled and the close box is refused.
    if (!BtnVerwerfen->isEnabled()) {
        Event->ignore();
        return;
    }
    TForm::closeEvent(Event);
}

void TDlgFuehrungslinien::reject()
{
    if (BtnVerwerfen->isEnabled())
        TForm::reject();
}

bool TDlgFuehrungslinien::Execute(TFuehrungslinien& FLinien, int32_t SeitenID, const TLayoutBereich* AktBereich)
{
    auto form = std::make_unique<TDlgFuehrungslinien>(MainForm());
    // Init runs before the form is shown, so the handlers see FUpdating only during filling.
    form->Init(FLinien, AktBereich);
    CenterFormOnMainForm(*form);
    const bool yes = form->ShowModal() == mrYes;
    if (yes) {
        // The live lines already hold the new state, so the undo step records the clone, which is
        // the state from before the dialog.
        if (UndoRedo)
            UndoRedo->AddUndoGuidelines(SeitenID, *form->FOldFLinien, true);
    } else {
        // Any result other than Yes, including Escape, restores every line and option; a repaint
        // is needed only if something was changed.
        FLinien.Assign(*form->FOldFLinien);
        if (form->FChanged)
            form->Repaint();
    }
    return yes;
}
