/*
 * Edits a page's grid and snap raster through millimetre inputs and writes them back only on
 * Übernehmen. Fill converts the stored tenths of a millimetre and sets dependent ranges.
 * GitterChanged and RasterChanged keep offsets and snap distances within limits derived from the
 * spacing. Store writes the values back after InputsValid passes. Execute records an undo step of
 * the grid before Store overwrites it, so undo returns to the values the dialog opened with; on
 * cancel the grid is left untouched.
 */
#include "dialogs/common/dlg_gitterlinien.h"

#include "dialogs/common/range_message.h"

#include "base/basics_forms.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "document/gitter.h"
#include "document/undo_redo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace {

// The help topic of the grid dialog.
constexpr int32_t GitterHelpContext = 1080;

// Precision 0 steps by whole units, any other precision by 0.1. All inputs share one range
// message.
TFloatInput* Input(QWidget* Parent, TExtDialog* Message, int Precision)
{
    auto* input = new TFloatInput(Parent);
    input->resize(70, 22);
    input->SetPrecision(Precision);
    input->SetIncrement(Precision == 0 ? 1.0 : 0.1);
    input->OnRangeError = RangeErrorHandler(Message);
    return input;
}

// Two inputs, horizontal and vertical, after a caption.
void Row(QWidget* Parent, const QString& Caption, int Left, int Top, TFloatInput* Horz, TFloatInput* Vert)
{
    AddLabel(Parent, Caption, 12, Top + 3);
    Horz->move(Left, Top);
    Vert->move(Left + 90, Top);
}

}  // namespace

// A spacing of 5 mm allows offsets from −4 to 4; a spacing of 0.5 mm allows only 0.
double VersatzMax(double Abstand)
{
    // Below 1 mm the designed range 1 − spacing .. spacing − 1 would be
    // empty; such a spacing takes no offset.
    return std::max(0.0, Abstand - 1);
}

TDlgGitterlinien::TDlgGitterlinien(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Gitterlinien bearbeiten:"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    setFixedSize(ScaleToDPI(300), ScaleToDPI(420));
    MsgRangeError = CreateMsgRangeError(this);
    TExtDialog* message = MsgRangeError.get();

    auto* gitter = new QGroupBox(QStringLiteral("Gitterlinien:"), this);
    gitter->setGeometry(8, 8, 284, 216);
    AddLabel(gitter, QStringLiteral("horizontal"), 100, 22);
    AddLabel(gitter, QStringLiteral("vertikal"), 190, 22);
    // The grid spacing is entered in whole millimetres.
    FIGitterX = Input(gitter, message, 0);
    FIGitterY = Input(gitter, message, 0);
    Row(gitter, QStringLiteral("Abstand:"), 100, 40, FIGitterX, FIGitterY);
    FIGVersatzX = Input(gitter, message, 1);
    FIGVersatzY = Input(gitter, message, 1);
    Row(gitter, QStringLiteral("Versatz:"), 100, 68, FIGVersatzX, FIGVersatzY);
    CBSichtbar = new QCheckBox(QStringLiteral("Anzeigen"), gitter);
    CBSichtbar->setGeometry(12, 98, 200, 20);
    CPEinfangen = new QGroupBox(QStringLiteral("Objekte \"einfangen\":"), gitter);
    // The group's check state is the snapping option itself; when unchecked, Qt disables its
    // inputs.
    CPEinfangen->setCheckable(true);
    CPEinfangen->setGeometry(8, 124, 268, 80);
    FIFangDeltaX = Input(CPEinfangen, message, 1);
    FIFangDeltaY = Input(CPEinfangen, message, 1);
    Row(CPEinfangen, QStringLiteral("Abstand:"), 92, 32, FIFangDeltaX, FIFangDeltaY);

    auto* raster = new QGroupBox(QStringLiteral("Raster:"), this);
    raster->setGeometry(8, 232, 284, 136);
    FIRasterX = Input(raster, message, 1);
    FIRasterY = Input(raster, message, 1);
    Row(raster, QStringLiteral("Abstand:"), 100, 24, FIRasterX, FIRasterY);
    FIRVersatzX = Input(raster, message, 1);
    FIRVersatzY = Input(raster, message, 1);
    Row(raster, QStringLiteral("Versatz:"), 100, 52, FIRVersatzX, FIRVersatzY);
    // Two lines high: the caption wraps inside the group.
    auto* einrasten = new TMultilineCheckBox(raster);
    einrasten->setText(QStringLiteral("Objekte rasten beim Verschieben mit der Maus ein."));
    einrasten->setGeometry(12, 84, 268, 40);
    CBeinrasten = einrasten;

    // Raster 0.1..10 mm, grid 1..50 mm. Snap distances only get a minimum here; their maximum
    // follows the grid spacing.
    for (TFloatInput* input : {FIRasterX, FIRasterY}) {
        input->SetMin(0.1);
        input->SetMax(10);
    }
    for (TFloatInput* input : {FIGitterX, FIGitterY}) {
        input->SetMin(1);
        input->SetMax(50);
    }
    for (TFloatInput* input : {FIFangDeltaX, FIFangDeltaY})
        input->SetMin(0.1);
    // A grid change also limits the snap distance to half the spacing; a raster change limits only
    // its offset.
    FIGitterX->OnChangeValue = [this](TObject*) { GitterChanged(FIGitterX, FIGVersatzX, FIFangDeltaX); };
    FIGitterY->OnChangeValue = [this](TObject*) { GitterChanged(FIGitterY, FIGVersatzY, FIFangDeltaY); };
    FIRasterX->OnChangeValue = [this](TObject*) { RasterChanged(FIRasterX, FIRVersatzX); };
    FIRasterY->OnChangeValue = [this](TObject*) { RasterChanged(FIRasterY, FIRVersatzY); };

    BtnUebernehmen = new TImgButton(this);
    BtnUebernehmen->SetCaption(QStringLiteral("Übernehmen"));
    BtnUebernehmen->SetDefault(true);
    BtnUebernehmen->setGeometry(8, 382, 90, 27);
    // The form closes only when all ten inputs are in range.
    BtnUebernehmen->OnClick = [this](TObject*) {
        if (InputsValid())
            SetModalResult(mrYes);
    };
    BtnVerwerfen = new TImgButton(this);
    BtnVerwerfen->SetCaption(QStringLiteral("Verwerfen"));
    BtnVerwerfen->SetCancel(true);
    BtnVerwerfen->SetModalResult(mrNo);
    BtnVerwerfen->setGeometry(105, 382, 90, 27);
    BtnHilfe = new TImgButton(this);
    BtnHilfe->SetKind(bkHelp);
    BtnHilfe->SetCaption(QStringLiteral("Hilfe"));
    BtnHilfe->setGeometry(202, 382, 90, 27);
    BtnHilfe->OnClick = [](TObject*) { HelpContext(GitterHelpContext); };
    for (TFloatInput* input : {FIGitterX, FIGitterY, FIGVersatzX, FIGVersatzY, FIFangDeltaX, FIFangDeltaY, FIRasterX,
                               FIRasterY, FIRVersatzX, FIRVersatzY})
        input->SetCancelButton(BtnVerwerfen);
}

TDlgGitterlinien::~TDlgGitterlinien() = default;

// For a 10 mm grid, the snap distance may reach 5 mm and the offset ±9 mm.
void TDlgGitterlinien::GitterChanged(TFloatInput* Gitter, TFloatInput* Versatz, TFloatInput* FangDelta)
{
    FangDelta->SetMax(Gitter->Value() / 2);
    RasterChanged(Gitter, Versatz);
}

void TDlgGitterlinien::RasterChanged(TFloatInput* Raster, TFloatInput* Versatz)
{
    const double max = VersatzMax(Raster->Value());
    Versatz->SetMin(-max);
    Versatz->SetMax(max);
}

void TDlgGitterlinien::Fill(const TGitter& Gitter)
{
    // Tenths to millimetres, halved: a stored spacing of 100 allows a snap distance of up to 5 mm.
    FIFangDeltaX->SetMax(Gitter.GitterX() / 20.0);
    FIFangDeltaY->SetMax(Gitter.GitterY() / 20.0);
    FIGitterX->SetValue(Gitter.GitterX() / 10.0);
    FIGitterY->SetValue(Gitter.GitterY() / 10.0);
    // Ranges are set from the spacing before the offset and snap values are filled, so each value
    // meets limits that fit its spacing.
    GitterChanged(FIGitterX, FIGVersatzX, FIFangDeltaX);
    GitterChanged(FIGitterY, FIGVersatzY, FIFangDeltaY);
    FIGVersatzX->SetValue(Gitter.GVersatzX() / 10.0);
    FIGVersatzY->SetValue(Gitter.GVersatzY() / 10.0);
    CBSichtbar->setChecked(Gitter.Sichtbar());
    CPEinfangen->setChecked(Gitter.Einfangen());
    FIFangDeltaX->SetValue(Gitter.FangDeltaX() / 10.0);
    FIFangDeltaY->SetValue(Gitter.FangDeltaY() / 10.0);
    FIRasterX->SetValue(Gitter.RasterX() / 10.0);
    FIRasterY->SetValue(Gitter.RasterY() / 10.0);
    RasterChanged(FIRasterX, FIRVersatzX);
    RasterChanged(FIRasterY, FIRVersatzY);
    FIRVersatzX->SetValue(Gitter.RVersatzX() / 10.0);
    FIRVersatzY->SetValue(Gitter.RVersatzY() / 10.0);
    CBeinrasten->setChecked(Gitter.Einrasten());
}

bool TDlgGitterlinien::InputsValid()
{
    return InputsInRange({FIGitterX, FIGitterY, FIGVersatzX, FIGVersatzY, FIFangDeltaX, FIFangDeltaY, FIRasterX,
                          FIRasterY, FIRVersatzX, FIRVersatzY});
}

void TDlgGitterlinien::Store(TGitter& Gitter) const
{
    // Millimetres to tenths: 2.5 becomes 25.
    Gitter.SetGitterX(float(FIGitterX->Value() * 10));
    Gitter.SetGitterY(float(FIGitterY->Value() * 10));
    Gitter.SetGVersatzX(float(FIGVersatzX->Value() * 10));
    Gitter.SetGVersatzY(float(FIGVersatzY->Value() * 10));
    Gitter.SetSichtbar(CBSichtbar->isChecked());
    Gitter.SetEinfangen(CPEinfangen->isChecked());
    Gitter.SetFangDeltaX(float(FIFangDeltaX->Value() * 10));
    Gitter.SetFangDeltaY(float(FIFangDeltaY->Value() * 10));
    Gitter.SetRasterX(float(FIRasterX->Value() * 10));
    Gitter.SetRasterY(float(FIRasterY->Value() * 10));
    Gitter.SetRVersatzX(float(FIRVersatzX->Value() * 10));
    Gitter.SetRVersatzY(float(FIRVersatzY->Value() * 10));
    Gitter.SetEinrasten(CBeinrasten->isChecked());
}

bool TDlgGitterlinien::Execute(TGitter& Gitter, int32_t SeitenID)
{
    auto form = std::make_unique<TDlgGitterlinien>(MainForm());
    form->Fill(Gitter);
    CenterFormOnMainForm(*form);
    if (form->ShowModal() != mrYes)
        return false;
    // The undo step is taken before Store, so it holds the grid as it was before the dialog.
    if (UndoRedo)
        UndoRedo->AddUndoGrid(SeitenID, Gitter, true);
    form->Store(Gitter);
    return true;
}
