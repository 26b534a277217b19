/*
 * Builds the barcode object's dialog from a hand-placed property page, the font frame and the
 * position frame. Apart from the text box, every control and frame change goes through Aendere.
 * Aendere writes into the object and calls DoChange(DlgAutoUpdate), but only when no load is
 * running (FUpdating) and an object is loaded. Below the common controls a stacked widget shows
 * either the plain-text line options or the EAN options, chosen from the symbology list.
 * FillFrames hides the position tab for an object without an area, and MapPageIndex then redirects
 * a request for that tab to the first page.
 */
#include "dialogs/objects/dlg_feld_strichcode.h"

#include "dialogs/common/range_message.h"
#include "base/environment.h"
#include "controls/form_builders.h"
#include "controls/data_combo_box.h"
#include "controls/dlg_colors.h"
#include "controls/ext_dlg.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "document/layout_basis.h"
#include "objects/feld_strichcode.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>

#include <cmath>

namespace {

constexpr int32_t StrichcodeHelpContext = 200;
constexpr int32_t SchriftHelpContext = 8;
constexpr int32_t LageGroesseHelpContext = 2;
// Index of the position tab: it is the third AddPage in the constructor, counting from 0.
constexpr int32_t LageGroesseSeite = 2;
constexpr int TippPause = 500;
// Indices in Notebook1, matching the order of addWidget in CreateNormalSeite and then
// CreateEANSeite.
constexpr int NormalSeite = 0;
constexpr int EANSeite = 1;

// Function-local record shared by the static entry points, built on first use.
TDlgFeldArt<TDlgFeldStrichcode>& Art()
{
    static TDlgFeldArt<TDlgFeldStrichcode> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeererStrichcode()
{
    auto feld = std::make_unique<TFeldStrichcode>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

// Items keep the given order. Handlers cast ItemIndex straight to enums, so each list must follow
// its enum's order.
TMyComboBox* AddList(QWidget* Parent, const QRect& Geometry, const QStringList& Items)
{
    auto* box = new TMyComboBox(Parent);
    box->SetStyle(csDropDownList);
    box->setGeometry(Geometry);
    box->addItems(Items);
    return box;
}

QLineEdit* AddEdit(QWidget* Parent, const QRect& Geometry)
{
    auto* edit = new QLineEdit(Parent);
    edit->setGeometry(Geometry);
    return edit;
}

// A colour box of the old style whose button runs the colour dialog
// without opacity and without the transparent choice.
TLumColorBox* AddFarbe(QWidget* Parent, const QRect& Geometry)
{
    TLumColorBox* box = AddColorBox(Parent, Geometry);
    box->SetNewStyle(false);
    // The opacity argument is ignored; Changed is true only when the colour dialog returns true.
    box->OnBtnClick = [](TObject*, TColor& Color, uint8_t&, bool& Changed) {
        Changed = TDlgColors::Execute(Color, false);
    };
    return box;
}

// The object stores distances in tenths of a millimetre.
float Zehntel(double Millimeter) { return float(std::lround(Millimeter * 10)); }

bool IstEAN(TBarcodeType Art) { return Art == btEAN13 || Art == btEAN8; }

}  // namespace

TDlgFeldStrichcode::TDlgFeldStrichcode()
    : TDlgFeldBasis(LeererStrichcode(), QStringLiteral("Eigenschaften des Strichcode-Feldes:"), StrichcodeHelpContext)
{
    // Must exist before CreateStrichcodeSeite, because every float input there reports its range
    // errors through it.
    MsgRangeError = CreateMsgRangeError(this);
    FraSchrift = new TFraSchrift;
    FraLageGroesse = new TFraLageGroesse;
    // The property page is created as an argument, so all its controls exist before
    // ConnectControls runs.
    TSStrichcodeInfos = AddPage(QStringLiteral("Eigenschaften des Strichcodes"), -1, StrichcodeHelpContext,
                                CreateStrichcodeSeite());
    TSSchrift = AddPage(QStringLiteral("Schrift"), -1, SchriftHelpContext, FraSchrift);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe des Feldes"), -1, LageGroesseHelpContext, FraLageGroesse);
    // Single-shot: each keystroke restarts it, and it fires only once typing pauses.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(TippPause);
    setFixedSize(560, 480);
    FormCreate();
    // Handlers are attached only after every control and frame exists.
    ConnectControls();
    ConnectFrames();
}

TDlgFeldStrichcode::~TDlgFeldStrichcode() = default;

QWidget* TDlgFeldStrichcode::CreateStrichcodeSeite()
{
    auto* seite = new QWidget;
    // Positions are fixed pixel coordinates; the finished page is scaled by ScaleFrameToDPI at the
    // end.
    AddLabel(seite, QStringLiteral("Strichcode-Art:"), 8, 12);
    // The index is cast directly to TBarcodeType, and IstEAN tests btEAN13 and btEAN8 on that
    // cast, so these entries must stay in the enum's order.
    CBBarcodeType = AddList(seite, QRect(110, 8, 330, 22),
                            {QStringLiteral("EAN-Code 13"), QStringLiteral("EAN-Code 8"),
                             QStringLiteral("2 of 5 Industrial "), QStringLiteral("2 of 5 Interleaved"),
                             QStringLiteral("Code 39"), QStringLiteral("Code 39 Extended"),
                             QStringLiteral("Code 128 Charset B"), QStringLiteral("Code 128 Charset C"),
                             QStringLiteral("Code 128 Charset B, bei nur Ziffern autom. Charset C")});
    AddLabel(seite, QStringLiteral("Strichcode:"), 8, 44);
    CBBarColor = AddFarbe(seite, QRect(110, 40, 90, 24));
    AddLabel(seite, QStringLiteral("Hintergrund:"), 230, 44);
    CBBackColor = AddFarbe(seite, QRect(330, 40, 90, 24));

    GBText = AddGroup(seite, QStringLiteral("Text:"), QRect(4, 72, 500, 52));
    EdtText = AddEdit(GBText, QRect(10, 22, 480, 22));

    GBStrichcode = AddGroup(seite, QStringLiteral("Strichcode:"), QRect(4, 130, 500, 104));
    AddLabel(GBStrichcode, QStringLiteral("Abstand zum Feld-Rand, horiz.:"), 10, 26);
    FIHorzAbstand = AddFloatInput(GBStrichcode, QRect(214, 22, 60, 22), 0, 100, 0.1, 1, MsgRangeError.get());
    QLabel* vertikal = AddLabel(GBStrichcode, QStringLiteral("mm  vert.:                      mm"), 280, 26);
    FIVertAbstand = AddFloatInput(GBStrichcode, QRect(350, 22, 60, 22), 0, 100, 0.1, 1, MsgRangeError.get());
    SplitLabelAroundInputs(vertikal, {FIVertAbstand});
    CBOhneBlanks = AddCheckBox(GBStrichcode, QStringLiteral("Ohne Leerzeichen"), QRect(10, 50, 200, 20));
    AddLabel(GBStrichcode, QStringLiteral("Ohne die folgenden Zeichen:"), 10, 78);
    EdtOhneTrenner = AddEdit(GBStrichcode, QRect(214, 74, 120, 22));

    // Page order is set by the two create calls below: the plain-text page at 0, the EAN page at
    // 1.
    Notebook1 = new QStackedWidget(seite);
    Notebook1->setGeometry(4, 240, 500, 120);
    CreateNormalSeite();
    CreateEANSeite();
    // Runs after the stacked pages are filled, so their controls are scaled too.
    ScaleFrameToDPI(seite);
    return seite;
}

void TDlgFeldStrichcode::CreateNormalSeite()
{
    auto* normal = new QWidget;
    Notebook1->addWidget(normal);
    auto* linie = new QFrame(normal);
    linie->setFrameShape(QFrame::HLine);
    linie->setGeometry(0, 0, 500, 2);
    // Everything except the checkbox sits on PnKlartext, so one SetEnabled call turns the whole
    // line's options on or off.
    GBKlartext = AddGroup(normal, QStringLiteral("Klartext-Zeile:"), QRect(0, 6, 500, 110));
    CBTextAusgeben = AddCheckBox(GBKlartext, QStringLiteral("ausgeben:"), QRect(10, 22, 100, 20));
    PnKlartext = AddPanel(GBKlartext, QRect(110, 18, 324, 88));
    RBTextOben = AddRadio(PnKlartext, QStringLiteral("oberhalb"), QRect(0, 4, 90, 20));
    RBTextUnten = AddRadio(PnKlartext, QStringLiteral("unterhalb"), QRect(100, 4, 90, 20));
    AddLabel(PnKlartext, QStringLiteral("Horiz. Ausrichtung:"), 0, 34);
    // This order matches the Ausrichtungen table in the handler: start, end and middle map to
    // left, right and centre.
    CBTextHorzAusr = AddList(PnKlartext, QRect(120, 30, 200, 22),
                             {QStringLiteral("Am Beginn des Strichcodes"), QStringLiteral("Am Ende des Strichcodes"),
                              QStringLiteral("In der Mitte des Strichcodes")});
    AddLabel(PnKlartext, QStringLiteral("Vert. Abstand:"), 0, 64);
    FIVertTextAbst = AddFloatInput(PnKlartext, QRect(120, 60, 60, 22), 0, 100, 0.1, 1, MsgRangeError.get());
    AddLabel(PnKlartext, QStringLiteral("mm"), 186, 64);
}

void TDlgFeldStrichcode::CreateEANSeite()
{
    auto* ean = new QWidget;
    Notebook1->addWidget(ean);
    GBEAN = AddGroup(ean, QString(), QRect(0, 6, 500, 80));
    CBEANNormHoehe = AddCheckBox(GBEAN, QStringLiteral("Normhöhe"), QRect(10, 16, 200, 20));
    LbEANVertLage = AddLabel(GBEAN, QStringLiteral("Vert. Ausrichtung:"), 28, 48);
    // The index is cast to TTextLayout, so this order must match it.
    CBEANVertLage = AddList(GBEAN, QRect(150, 44, 120, 22),
                            {QStringLiteral("Oben"), QStringLiteral("Mittig"), QStringLiteral("Unten")});
}

TFeldStrichcode* TDlgFeldStrichcode::OrgStrichcode() const { return static_cast<TFeldStrichcode*>(OrgFeld()); }

// Nothing is written or reported while FillFrames is loading or when no object is loaded;
// otherwise the write comes first, then the report.
void TDlgFeldStrichcode::Aendere(const std::function<void(TFeldStrichcode&)>& Setze)
{
    if (FUpdating || !OrgFeld())
        return;
    Setze(*OrgStrichcode());
    DoChange(DlgAutoUpdate);
}

void TDlgFeldStrichcode::ZeigeArtSeite()
{
    // Reads the list, not the object. Any symbology other than EAN-13 and EAN-8 shows the
    // plain-text page, so this also works during loading.
    Notebook1->setCurrentIndex(IstEAN(TBarcodeType(CBBarcodeType->ItemIndex())) ? EANSeite : NormalSeite);
}

void TDlgFeldStrichcode::ConnectControls()
{
    // The page switches even while loading; Aendere blocks only the write.
    CBBarcodeType->OnChange = [this](TObject*) {
        ZeigeArtSeite();
        Aendere([this](TFeldStrichcode& F) { F.SetBarcodeType(TBarcodeType(CBBarcodeType->ItemIndex())); });
    };
    CBBarColor->OnChanged = [this](TObject*) {
        Aendere([this](TFeldStrichcode& F) { F.SetBarColor(CBBarColor->GPColor()); });
    };
    CBBackColor->OnChanged = [this](TObject*) {
        Aendere([this](TFeldStrichcode& F) { F.SetBackColor(CBBackColor->GPColor()); });
    };
    // The control shows millimetres, and the object gets tenths: 1.5 becomes 15.
    FIHorzAbstand->OnChangeValue = [this](TObject*) {
        Aendere([this](TFeldStrichcode& F) { F.SetHorzAbstand(Zehntel(FIHorzAbstand->Value())); });
    };
    FIVertAbstand->OnChangeValue = [this](TObject*) {
        Aendere([this](TFeldStrichcode& F) { F.SetVertAbstand(Zehntel(FIVertAbstand->Value())); });
    };
    FIVertTextAbst->OnChangeValue = [this](TObject*) {
        Aendere([this](TFeldStrichcode& F) { F.SetTextAbstand(Zehntel(FIVertTextAbst->Value())); });
    };
    CBOhneBlanks->OnClick = [this](TObject*) {
        Aendere([this](TFeldStrichcode& F) { F.SetOhneBlanks(CBOhneBlanks->Checked()); });
    };
    // Text is captured by reference and used at once inside Aendere. Only leading and trailing
    // whitespace is trimmed.
    connect(EdtOhneTrenner, &QLineEdit::textChanged, this, [this](const QString& Text) {
        Aendere([&Text](TFeldStrichcode& F) { F.SetOhneTrenner(Text.trimmed()); });
    });
    CBEANVertLage->OnChange = [this](TObject*) {
        Aendere([this](TFeldStrichcode& F) { F.SetEANVertLage(TTextLayout(CBEANVertLage->ItemIndex())); });
    };
    // The enabled state follows the box even during loading; FillFrames also sets it directly.
    CBEANNormHoehe->OnClick = [this](TObject*) {
        LbEANVertLage->setEnabled(CBEANNormHoehe->Checked());
        CBEANVertLage->setEnabled(CBEANNormHoehe->Checked());
        Aendere([this](TFeldStrichcode& F) { F.SetEANNormHoehe(CBEANNormHoehe->Checked()); });
    };
    CBTextAusgeben->OnClick = [this](TObject*) {
        PnKlartext->SetEnabled(CBTextAusgeben->Checked());
        Aendere([this](TFeldStrichcode& F) { F.SetTextZeigen(CBTextAusgeben->Checked()); });
    };
    // Each radio button writes its fixed value on click.
    RBTextOben->OnClick = [this](TObject*) { Aendere([](TFeldStrichcode& F) { F.SetTextOben(true); }); };
    RBTextUnten->OnClick = [this](TObject*) { Aendere([](TFeldStrichcode& F) { F.SetTextOben(false); }); };
    CBTextHorzAusr->OnChange = [this](TObject*) {
        // Index 0, 1 and 2 map to left, right and centre; no selection (-1) or any other index
        // writes nothing.
        static constexpr TAlignment Ausrichtungen[] = {taLeftJustify, taRightJustify, taCenter};
        const int index = CBTextHorzAusr->ItemIndex();
        if (index >= 0 && index < 3)
            Aendere([index](TFeldStrichcode& F) { F.SetTextHorzAusr(Ausrichtungen[index]); });
    };
    // The object's text follows every keystroke; the repaint and the
    // buttons wait for a pause.
    connect(EdtText, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FUpdating || !OrgFeld())
            return;
        Timer1->stop();
        OrgStrichcode()->SetText(Text);
        Timer1->start();
    });
    // The delayed report for the text typed last.
    connect(Timer1, &QTimer::timeout, this, [this] { DoChange(DlgAutoUpdate); });
}

void TDlgFeldStrichcode::ConnectFrames()
{
    // Writes the own-or-parent font choice into the object.
    FraSchrift->OnChange = [this](TObject*) {
        Aendere([this](TFeldStrichcode& F) { F.SetUseParentFont(FraSchrift->UseParentFont()); });
    };
    FraSchrift->OnChangeInput = [this](TObject*) { ChangeInput(); };
    FraLageGroesse->OnAbstandChanged = [this](QWidget*, float Value) {
        Aendere([Value](TFeldStrichcode& F) { F.SetAbstand(Value); });
    };
    // The area is set only if the sender is a TLayoutBereich. The font frame is then given the
    // object's parent font either way.
    FraLageGroesse->OnBereichChanged = [this](TObject* Sender) {
        Aendere([this, Sender](TFeldStrichcode& F) {
            if (auto* bereich = dynamic_cast<TLayoutBereich*>(Sender))
                F.SetBereich(bereich);
            FraSchrift->UpdateParentFont(F.ParentFont());
        });
    };
    FraLageGroesse->OnDrehungChanged = [this](QWidget*, float Value) {
        Aendere([Value](TFeldStrichcode& F) { F.SetFldAngle(Value); });
    };
    FraLageGroesse->OnGroesseChanged = [this](TObject*) {
        Aendere([this](TFeldStrichcode& F) { FraLageGroesse->GetInfos(F); });
    };
    FraLageGroesse->OnLageChanged = [this](TObject*) {
        Aendere([this](TFeldStrichcode& F) { FraLageGroesse->GetLage(F); });
    };
    // Input changes in the position frame go to ChangeInput without writing.
    FraLageGroesse->OnChangeInput = [this](TObject*) { ChangeInput(); };
}

void TDlgFeldStrichcode::FillFrames()
{
    // Sets FUpdating for the whole load and restores its previous value on return, so control
    // handlers fired by loading write nothing.
    QScopedValueRollback sperre(FUpdating, true);
    TFeldStrichcode* feld = OrgStrichcode();
    const bool bereich = feld->Bereich() != nullptr;
    // With no area the position tab is hidden; the position frame is not given the object below.
    SetPageVisible(LageGroesseSeite, bereich);
    CBBarcodeType->SetItemIndex(feld->BarcodeType());
    CBBarColor->SetGPColor(feld->BarColor());
    CBBackColor->SetGPColor(feld->BackColor());
    EdtText->setText(feld->Text());
    // Converts the object's tenths back to the millimetres the control shows, the reverse of
    // Zehntel.
    FIHorzAbstand->SetValue(feld->HorzAbstand() / 10);
    FIVertAbstand->SetValue(feld->VertAbstand() / 10);
    CBOhneBlanks->SetChecked(feld->OhneBlanks());
    EdtOhneTrenner->setText(feld->OhneTrenner());
    CBTextAusgeben->SetChecked(feld->TextZeigen());
    (feld->TextOben() ? RBTextOben : RBTextUnten)->SetChecked(true);
    // Reverse of the handler's table: left gives 0, right gives 1, and any other alignment gives 2
    // (centre).
    CBTextHorzAusr->SetItemIndex(feld->TextHorzAusr() == taLeftJustify    ? 0
                                 : feld->TextHorzAusr() == taRightJustify ? 1
                                                                          : 2);
    FIVertTextAbst->SetValue(feld->TextAbstand() / 10);
    CBEANNormHoehe->SetChecked(feld->EANNormHoehe());
    CBEANVertLage->SetItemIndex(feld->EANVertLage());
    // The page and the enabled states are set here from the loaded values instead of being left to
    // the handlers.
    ZeigeArtSeite();
    PnKlartext->SetEnabled(feld->TextZeigen());
    LbEANVertLage->setEnabled(feld->EANNormHoehe());
    CBEANVertLage->setEnabled(feld->EANNormHoehe());
    // No text and no caption are passed to the font frame.
    FraSchrift->SetInfos(feld->DefinedFont(), feld->ParentFont(), feld->UseParentFont(), QString(), QString());
    if (bereich)
        FraLageGroesse->SetFeld(feld, QString(), false);
}

int32_t TDlgFeldStrichcode::MapPageIndex(int32_t Index) const
{
    // A request for tab 2 when that tab is hidden goes to page 0; every other index passes through
    // unchanged.
    if (Index == LageGroesseSeite && !PageControl1->Pages(LageGroesseSeite)->TabVisible())
        return 0;
    return Index;
}

void TDlgFeldStrichcode::BeforeDiscard()
{
    // A repaint still pending belongs to the discarded text; the inputs'
    // queued leave checks run now, before the old values come back.
    Timer1->stop();
    // findChildren is recursive by default, so queued meta-calls of every descendant are delivered
    // here.
    for (QObject* kind : findChildren<QObject*>())
        QCoreApplication::sendPostedEvents(kind, QEvent::MetaCall);
}

// Runs the kind's single instance on Feld with the kind's state object.
bool TDlgFeldStrichcode::Execute(TFeldStrichcode& Feld, TLayoutWindow* Preview, int32_t PageIndex)
{
    return Art().Instance().Run(Feld, Preview, PageIndex, Art().Zustand);
}

const std::vector<TDlgSeite>& TDlgFeldStrichcode::PageList() { return Art().Seiten(); }

TDlgFeldStrichcode& TDlgFeldStrichcode::Instance() { return Art().Instance(); }

void TDlgFeldStrichcode::FreeInstance() { Art().Free(); }
