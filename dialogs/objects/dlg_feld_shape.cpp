/*
 * Builds the shape's property dialog with eight tabs, one of them combining the text and font
 * frames, and routes each frame's change back to the edited shape. FillFrames sets FUpdating while
 * it loads the shape into the frames, so change events raised by that loading neither write back
 * nor report an update. Some handlers write a value into the shape and call ResetTextChars (and
 * for the border also ResetPaths) before DoChange(DlgAutoUpdate); others only report the change.
 * After a discard the text characters are reset once more.
 */
#include "dialogs/objects/dlg_feld_shape.h"

#include "base/environment.h"
#include "controls/my_tab_ctrls.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_text.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_shape.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "document/layout_basis.h"
#include "objects/feld_shape.h"
#include "text/text_info.h"

#include <QVBoxLayout>
#include <QScopedValueRollback>

namespace {

constexpr int32_t ShapeDialogHelpContext = 88;
// Circle, curved path, filling the form and distorting to it.
constexpr uint16_t ShapeRichtungen = 0x20 | 0x40 | 0x80 | 0x100;

// Set into the text editor once at construction, and handed to FraText again on every FillFrames.
const QString TextPrompt = QStringLiteral("Geben Sie hier den Text ein,\nder innerhalb des Shapes erscheinen soll.");

// One function-local record per dialog kind, built on first use and shared by the static entry
// points.
TDlgFeldArt<TDlgFeldShape>& Art()
{
    static TDlgFeldArt<TDlgFeldShape> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeeresShape()
{
    auto feld = std::make_unique<TFeldShape>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

// The text page: the text beside the font.
QWidget* TextSeite(TFraText* FraText, TFraSchrift* FraSchrift)
{
    // The two frames are stacked top to bottom with no margins or gaps between them.
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The frames are laid out by hand: they keep the size they were built with.
    for (QWidget* frame : {static_cast<QWidget*>(FraText), static_cast<QWidget*>(FraSchrift)}) {
        frame->setMinimumSize(frame->size());
        layout->addWidget(frame);
    }
    // The stretch takes any spare height below the font frame, so the frames keep their fixed
    // sizes.
    layout->addStretch(1);
    return seite;
}

}  // namespace

TDlgFeldShape::TDlgFeldShape()
    : TDlgFeldBasis(LeeresShape(), QStringLiteral("Eigenschaften des Shapes:"), ShapeDialogHelpContext)
{
    FraObjShape = new TFraObjShape;
    FraText = new TFraText;
    FraSchrift = new TFraSchrift;
    FraTextInfos = new TFraTextInfos;
    FraSchriftEffekte = new TFraSchriftEffekte;
    FraRahmenFuellung = new TFraRahmenFuellung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    TSOuterForm = AddPage(QStringLiteral("Äußere Form"), 16, 42, FraObjShape);
    // The tab holds the combined page; FraText and FraSchrift stay reachable through their own
    // fields.
    TSTextSchrift = AddPage(QStringLiteral("Text + Schrift"), 270, 44, TextSeite(FraText, FraSchrift));
    TSTextFormat = AddPage(QStringLiteral("Textformatierung"), 273, 62, FraTextInfos);
    // The two pages without a topic of their own show the dialog's.
    TSSchriftEffekte =
        AddPage(QStringLiteral("Schrifteffekte"), 271, ShapeDialogHelpContext, FraSchriftEffekte);
    TSRahmenFuellung =
        AddPage(QStringLiteral("Rahmen + Füllung"), 269, ShapeDialogHelpContext, FraRahmenFuellung);
    TSSchatten = AddPage(QStringLiteral("Formschatten"), 274, 255, FraSchatten);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe des Shapes"), 267, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), 266, 113, FraEinrastpunkt);
    setFixedSize(620, 600);
    FormCreate();
    FraText->MmText->SetPrompt(TextPrompt);
    // Runs last, once every frame and page exists.
    ConnectFrames();
}

TDlgFeldShape::~TDlgFeldShape() = default;

// OrgFeld is a TFeldShape here because Execute only passes TFeldShape objects to Run.
TFeldShape* TDlgFeldShape::OrgShape() const { return static_cast<TFeldShape*>(OrgFeld()); }

// Reports without writing anything; nothing is reported while FillFrames is loading or when no
// object is loaded.
void TDlgFeldShape::Changed()
{
    if (!FUpdating && OrgFeld())
        DoChange(DlgAutoUpdate);
}

void TDlgFeldShape::ConnectFrames()
{
    // Each handler writes only while the dialog is not loading its frames.
    const auto schreibe = [this](auto Action) {
        if (FUpdating || !OrgFeld())
            return;
        Action(*OrgShape());
        DoChange(DlgAutoUpdate);
    };
    FraObjShape->OnShapeChanged = [this](TObject*) { Changed(); };
    FraText->OnChange = [this](TObject*) { Changed(); };
    // The own-or-parent font choice is written, and the text characters are reset after it.
    FraSchrift->OnChange = [this, schreibe](TObject*) {
        schreibe([this](TFeldShape& Feld) {
            Feld.SetUseParentFont(FraSchrift->UseParentFont());
            Feld.ResetTextChars();
        });
    };
    FraSchriftEffekte->OnChange = [schreibe](TObject*) {
        schreibe([](TFeldShape& Feld) { Feld.ResetTextChars(); });
    };
    // With no object loaded the effects frame is given 4 instead of a count from the text.
    FraSchriftEffekte->OnGetCharCount = [this](QWidget*) {
        return OrgFeld() ? CountTextChars(OrgShape()->Text()) : 4;
    };
    // After a formatting change, the text editor's alignment follows the shape's current
    // horizontal alignment.
    FraTextInfos->OnChange = [this, schreibe](TObject*) {
        schreibe([this](TFeldShape& Feld) {
            Feld.ResetTextChars();
            FraText->MmText->SetAlignment(Feld.TextInfo().AktHorzAlignment());
        });
    };
    FraRahmenFuellung->OnChangeFuellung = [this](TObject*) { Changed(); };
    // A border change resets both the paths and the text characters; fill and rotation changes
    // only report.
    FraRahmenFuellung->OnChangeRahmen = [schreibe](TObject*) {
        schreibe([](TFeldShape& Feld) {
            Feld.ResetPaths();
            Feld.ResetTextChars();
        });
    };
    FraRahmenFuellung->OnChangeDrehen = [this](TObject*) { Changed(); };
    FraSchatten->OnChange = [this](TObject*) { Changed(); };
    // The area is set only when the sender is a TLayoutBereich; otherwise nothing is set, but the
    // change is still reported.
    FraLageGroesse->OnBereichChanged = [schreibe](TObject* Sender) {
        schreibe([Sender](TFeldShape& Feld) {
            if (auto* bereich = dynamic_cast<TLayoutBereich*>(Sender))
                Feld.SetBereich(bereich);
        });
    };
    FraLageGroesse->OnDrehungChanged = [schreibe](QWidget*, float Value) {
        schreibe([Value](TFeldShape& Feld) { Feld.SetFldAngle(Value); });
    };
    // The frame copies its size into the shape with GetInfos; the position handler below uses
    // GetLage.
    FraLageGroesse->OnGroesseChanged = [this, schreibe](TObject*) {
        schreibe([this](TFeldShape& Feld) { FraLageGroesse->GetInfos(Feld); });
    };
    FraLageGroesse->OnLageChanged = [this, schreibe](TObject*) {
        schreibe([this](TFeldShape& Feld) { FraLageGroesse->GetLage(Feld); });
    };
    FraLageGroesse->OnAbstandChanged = [schreibe](QWidget*, float Value) {
        schreibe([Value](TFeldShape& Feld) {
            Feld.SetAbstand(Value);
            Feld.ResetTextChars();
        });
    };
    // These five events are all sent to ChangeInput, overwriting any handler they had. The
    // snap-point frame's OnChanged is one of them, so it never writes through schreibe.
    for (TNotifyEvent* eingabe : {&FraLageGroesse->OnChangeInput, &FraSchrift->OnChangeInput,
                                  &FraSchriftEffekte->OnChangeInput, &FraTextInfos->OnChangeInput,
                                  &FraEinrastpunkt->OnChanged})
        *eingabe = [this](TObject*) { ChangeInput(); };
}

void TDlgFeldShape::FillFrames()
{
    // Sets FUpdating for the whole load and restores its previous value on return, so a nested
    // call does not clear the flag early.
    QScopedValueRollback sperre(FUpdating, true);
    TFeldShape* feld = OrgShape();
    FraObjShape->SetInfos(feld);
    // FraText is also given the font and formatting frames.
    FraText->SetInfos(*feld, FraSchrift, FraTextInfos, TextPrompt);
    FraSchrift->SetInfos(feld->DefinedFontInfo(), feld->ParentFontInfo(), feld->UseParentFont(), feld->Text(),
                         QStringLiteral("Objektschrift auswählen:"));
    FraSchriftEffekte->SetInfos(&feld->SchriftInfo());
    FraTextInfos->SetInfos(feld->TextInfo(), TTextRichtungen::FromBits(ShapeRichtungen));
    // The formatting frame is told the current text after its infos are set.
    FraTextInfos->TextChanged(feld->Text());
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(&feld->Schatten());
    FraEinrastpunkt->SetFeld(feld);
    // The position frame gets the object whether or not it has an area, with an empty caption.
    FraLageGroesse->SetFeld(feld, QString(), false);
}

// Called by the base class after a discard; OrgFeld is dereferenced unchecked.
void TDlgFeldShape::AfterDiscard() { OrgFeld()->ResetTextChars(); }

bool TDlgFeldShape::Execute(TFeldShape& FeldShape, TLayoutWindow* Preview, int32_t PageIndex)
{
    return Art().Instance().Run(FeldShape, Preview, PageIndex, Art().Zustand);
}

const std::vector<TDlgSeite>& TDlgFeldShape::PageList() { return Art().Seiten(); }

TDlgFeldShape& TDlgFeldShape::Instance() { return Art().Instance(); }

void TDlgFeldShape::FreeInstance() { Art().Free(); }
