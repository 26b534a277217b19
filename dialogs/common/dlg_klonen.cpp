/*
 * Asks for the number of copies, their direction and their spacing. One form is made on first use
 * and kept in KeptForm, so its controls show the last choice when Execute opens it again. Execute
 * shows it modally and, only on OK, copies the inputs into the static Kopien, Horizontal and
 * Abstand; cancelling leaves those unchanged. OK closes the form only when both inputs lie within
 * their ranges.
 */
#include "dialogs/common/dlg_klonen.h"

#include "dialogs/common/range_message.h"

#include "platform/vcl/math_utils.h"
#include "base/basics_forms.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"

#include <QLabel>
#include <QRadioButton>

namespace {

std::unique_ptr<TDlgKlonen> KeptForm;

}  // namespace

// Values before the first confirmed Execute, matching the controls' start values: no spacing,
// horizontal, one copy.
int32_t TDlgKlonen::Abstand = 0;
bool TDlgKlonen::Horizontal = true;
int32_t TDlgKlonen::Kopien = 1;

TDlgKlonen::TDlgKlonen(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Klonen ..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    setFixedSize(ScaleToDPI(360), ScaleToDPI(170));
    MsgRangeError = CreateMsgRangeError(this);

    AddLabel(this, QStringLiteral("Kopien in"), 12, 16);
    IIKopien = new TIntInput(this);
    IIKopien->setGeometry(80, 12, 60, 22);
    IIKopien->SetMin(1);
    IIKopien->SetMax(9);
    IIKopien->SetValue(1);
    IIKopien->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    AddLabel(this, QStringLiteral("erstellen."), 148, 16);

    RBHorizontal = new QRadioButton(QStringLiteral("horizontaler Richtung"), this);
    RBHorizontal->setGeometry(24, 42, 200, 20);
    RBHorizontal->setChecked(true);
    RBVertikal = new QRadioButton(QStringLiteral("vertikaler Richtung"), this);
    RBVertikal->setGeometry(24, 64, 200, 20);

    AddLabel(this, QStringLiteral("Dabei einen Abstand von jeweils "), 12, 96);
    FIAbstand = new TFloatInput(this);
    FIAbstand->setGeometry(210, 92, 70, 22);
    SetMillimetreInput(FIAbstand, 0, 50);
    FIAbstand->SetValue(0);
    FIAbstand->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    AddLabel(this, QStringLiteral("mm einhalten."), 286, 96);

    BtnOK = new TImgButton(this);
    BtnOK->SetKind(bkOK);
    BtnOK->SetCaption(QStringLiteral("&OK"));
    // No result of its own, so a click does not close the form; the handler below sets mrOk only
    // when both inputs are in range and otherwise leaves the form open.
    BtnOK->SetModalResult(mrNone);
    BtnOK->setGeometry(170, 132, 85, 27);
    BtnOK->OnClick = [this](TObject*) {
        if (InputsInRange({IIKopien, FIAbstand}))
            SetModalResult(mrOk);
    };
    BtnAbbrechen = new TImgButton(this);
    BtnAbbrechen->SetKind(bkCancel);
    BtnAbbrechen->SetCaption(QStringLiteral("&Abbrechen"));
    BtnAbbrechen->setGeometry(263, 132, 85, 27);
    IIKopien->SetCancelButton(BtnAbbrechen);
    FIAbstand->SetCancelButton(BtnAbbrechen);
}

TDlgKlonen::~TDlgKlonen() = default;

TDlgKlonen& TDlgKlonen::Instance()
{
    // Made without a parent; it lives until FreeInstance.
    if (!KeptForm)
        KeptForm = std::make_unique<TDlgKlonen>();
    return *KeptForm;
}

void TDlgKlonen::FreeInstance() { KeptForm.reset(); }

bool TDlgKlonen::Execute()
{
    TDlgKlonen& form = Instance();
    CenterFormOnMainForm(form);
    if (form.ShowModal() != mrOk)
        return false;
    // Millimetres to tenths, rounded: 12.34 mm gives 123.4, stored as 123.
    Abstand = int32_t(Round(form.FIAbstand->Value() * 10));
    Kopien = form.IIKopien->Value();
    Horizontal = form.RBHorizontal->isChecked();
    return true;
}
