/*
 * Edits a shape symbol in one dialog object that is kept between calls: Instance makes it on first
 * use and FreeInstance destroys it. Execute loads a copy of the caller's symbol into FShapeInfo,
 * centres the dialog on the active window, shows it modally and assigns the copy back only on
 * mrYes. Every control handler writes its value into FShapeInfo and then calls Changed to repaint
 * the preview. The fill is edited in the shared FrmPatternFill drop-down, which this dialog fills
 * with two extra checkboxes for blending and reads back in FillChanged.
 */
#include "dialogs/objects/dlg_shape_info.h"

#include "dialogs/common/range_message.h"
#include "controls/app_help.h"
#include "controls/expand_box.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/line_style.h"
#include "controls/lum_grids.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "decoration/pattern_fill.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/fill/frm_pattern_fill.h"
#include "dialogs/objects/shape_grid.h"
#include "drawing/my_graphics.h"
#include "objects/shape_info.h"
#include "platform/gdiplus/gp_types.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPainter>

#include <functional>

namespace {

constexpr int32_t ShapeInfoHelpContext = 235;
constexpr int VorschauRand = 10;

// A function-local static, so the dialog is made only when Instance first asks for it and lives
// until FreeInstance resets it.
std::unique_ptr<TDlgShapeInfo>& Dialog()
{
    static std::unique_ptr<TDlgShapeInfo> dialog;
    return dialog;
}

// A surface that hands its painting to the dialog.
class TVorschauBox : public QWidget {
public:
    // Every paint event hands the painter and the full client rectangle to the stored function.
    TVorschauBox(QWidget* Parent, std::function<void(QPainter&, const QRect&)> Paint)
        : QWidget(Parent), FPaint(std::move(Paint))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FPaint(painter, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> FPaint;
};

// A bracket of the size lock.
void AddKlammer(QWidget* Parent, const QString& Zeichen, int X, int Y)
{
    // The label uses a 21-pixel font so that the two corner glyphs together span the width and
    // height rows.
    QLabel* klammer = AddLabel(Parent, Zeichen, X, Y);
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(21);
    klammer->setFont(schrift);
    klammer->adjustSize();
}

}  // namespace

TDlgShapeInfo::TDlgShapeInfo() : TForm(nullptr), FShapeInfo(std::make_unique<TShapeInfo>())
{
    setWindowTitle(QStringLiteral("Informationen zum Shape"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetWidgetHelpContext(this, ShapeInfoHelpContext);
    resize(560, 396);
    MsgRangeError = CreateMsgRangeError(this);

    BGShapeForm = new TBitmapGrid(this);
    BGShapeForm->setGeometry(8, 8, 300, 336);

    AddLabel(this, QStringLiteral("Breite:"), 320, 14);
    FIShapeWidth = AddFloatInput(this, QRect(390, 10, 70, 22), 2, 200, 1, 1, MsgRangeError.get());
    AddLabel(this, QStringLiteral("Höhe:"), 320, 44);
    FIShapeHeight = AddFloatInput(this, QRect(390, 40, 70, 22), 2, 200, 1, 1, MsgRangeError.get());
    AddKlammer(this, QStringLiteral("┐"), 462, 6);
    AddKlammer(this, QStringLiteral("┘"), 462, 34);
    BtnShapeSquare = new TImgSpeedBtn(this);
    BtnShapeSquare->setGeometry(480, 24, 24, 24);
    // A group of its own that may be all up, so the button toggles between locked (Down) and free
    // on its own.
    BtnShapeSquare->SetGroupIndex(1);
    BtnShapeSquare->SetAllowAllUp(true);
    BtnShapeSquare->SetCaption(QStringLiteral("≠"));
    AddLabel(this, QStringLiteral("Drehung:"), 320, 78);
    FIShapeAngle = AddFloatInput(this, QRect(390, 74, 70, 22), -180, 180, 1, 1, MsgRangeError.get());

    GBFarben = new TLumGroupBox(this);
    GBFarben->SetCaption(QStringLiteral("Farben:"));
    GBFarben->setGeometry(316, 104, 236, 84);
    AddLabel(GBFarben, QStringLiteral("Füllung:"), 8, 26);
    EBShapeFill = new TExpandBox(GBFarben);
    EBShapeFill->setGeometry(100, 22, 126, 25);
    AddLabel(GBFarben, QStringLiteral("Umrahmung:"), 8, 56);
    LSBShapeLine = new TLineStyleBox(GBFarben);
    LSBShapeLine->setGeometry(100, 52, 126, 25);

    PBVorschau = new TVorschauBox(this, [this](QPainter& Canvas, const QRect& Client) {
        PBVorschauPaint(Canvas, Client);
    });
    PBVorschau->setGeometry(316, 196, 236, 148);

    BtnUebernehmen = AddButton(this, QStringLiteral("&Übernehmen"), QRect(228, 356, 104, 30));
    // This button sets mrYes directly, without checking the focused input first.
    BtnUebernehmen->SetModalResult(mrYes);
    BtnUebernehmen->SetDefault(true);
    BtnVerwerfen = AddButton(this, QStringLiteral("&Verwerfen"), QRect(338, 356, 104, 30));
    BtnVerwerfen->SetModalResult(mrNo);
    BtnVerwerfen->SetCancel(true);
    BtnHilfe = AddButton(this, QStringLiteral("&Hilfe"), QRect(448, 356, 104, 30));
    ScaleFrameToDPI(this);
    SetUpShapeGrid(BGShapeForm);

    // Millimetres are stored as tenths: a width of 25 becomes 250, and with the lock down the
    // height input and the height follow.
    FIShapeWidth->OnChangeValue = [this](TObject*) {
        const double wert = FIShapeWidth->Value();
        FShapeInfo->SetWidth(float(wert * 10));
        if (BtnShapeSquare->Down()) {
            FIShapeHeight->SetValue(wert);
            FShapeInfo->SetHeight(float(wert * 10));
        }
        Changed();
    };
    FIShapeHeight->OnChangeValue = [this](TObject*) {
        const double wert = FIShapeHeight->Value();
        FShapeInfo->SetHeight(float(wert * 10));
        if (BtnShapeSquare->Down()) {
            FIShapeWidth->SetValue(wert);
            FShapeInfo->SetWidth(float(wert * 10));
        }
        Changed();
    };
    FIShapeAngle->OnChangeValue = [this](TObject*) {
        FShapeInfo->SetAngle(float(FIShapeAngle->Value()));
        Changed();
    };
    BtnShapeSquare->OnClick = [this](TObject*) { BtnShapeSquareClick(); };
    // Cells with negative data carry no form and are ignored.
    BGShapeForm->OnSelectCell = [this](TBitmapGrid*, int32_t, int32_t, intptr_t Data) {
        if (Data < 0)
            return;
        FShapeInfo->SetShapeForm(TGPExtShapeForm(Data));
        Changed();
    };
    LSBShapeLine->OnBtnClick = ColorDialogClick();
    LSBShapeLine->OnChanged = [this](TObject*) {
        LSBShapeLine->GetInfos(FShapeInfo->Line());
        Changed();
    };
    // The closed box shows the current fill in its own rectangle, with right and bottom widened by
    // one for the edges QRect leaves inside.
    EBShapeFill->OnDraw = [this](QWidget*, QPainter& Canvas, const QRect& Rect) {
        FShapeInfo->Fill().DrawInfoBox(Canvas, TRect{Rect.left(), Rect.top(), Rect.right() + 1, Rect.bottom() + 1});
    };
    EBShapeFill->OnOpen = [this](QWidget*) { EBShapeFillOpen(); };
    BtnHilfe->OnClick = [](TObject*) { HelpContext(ShapeInfoHelpContext); };
}

TDlgShapeInfo::~TDlgShapeInfo() = default;

TDlgShapeInfo& TDlgShapeInfo::Instance()
{
    if (!Dialog())
        Dialog() = std::make_unique<TDlgShapeInfo>();
    return *Dialog();
}

void TDlgShapeInfo::FreeInstance() { Dialog().reset(); }

bool TDlgShapeInfo::Execute(TShapeInfo& ShapeInfo, bool CanMultiColor)
{
    TDlgShapeInfo& dialog = Instance();
    dialog.Load(ShapeInfo, CanMultiColor);
    // The dialog is centred on the active window only when that window exists and is not the
    // dialog itself.
    if (const QWidget* hauptfenster = QApplication::activeWindow(); hauptfenster && hauptfenster != &dialog)
        dialog.move(hauptfenster->geometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    if (dialog.ShowModal() != mrYes)
        return false;
    ShapeInfo.Assign(*dialog.FShapeInfo);
    return true;
}

void TDlgShapeInfo::Load(const TShapeInfo& Source, bool CanMultiColor)
{
    // The dialog's copy takes the source, and then each control shows it, with sizes in
    // millimetres: a stored 250 shows as 25.
    FShapeInfo->Assign(Source);
    FIShapeWidth->SetValue(FShapeInfo->Width() / 10.0);
    FIShapeHeight->SetValue(FShapeInfo->Height() / 10.0);
    FIShapeAngle->SetValue(FShapeInfo->Angle());
    BtnShapeSquare->SetDown(FShapeInfo->Square());
    BtnShapeSquare->SetCaption(FShapeInfo->Square() ? QStringLiteral("=") : QStringLiteral("≠"));
    BGShapeForm->SetValue(intptr_t(FShapeInfo->ShapeForm()));
    LSBShapeLine->SetInfos(FShapeInfo->Line());
    // The drop-down reads this when it is opened to decide whether to offer the multicolour fill.
    FCanMultiColor = CanMultiColor;
    EBShapeFill->update();
    PBVorschau->update();
}

void TDlgShapeInfo::BtnShapeSquareClick()
{
    // Locking copies the width into the height; unlocking keeps both sizes and changes only the
    // caption.
    const bool gleich = BtnShapeSquare->Down();
    FShapeInfo->SetSquare(gleich);
    if (gleich) {
        FIShapeHeight->SetValue(FIShapeWidth->Value());
        FShapeInfo->SetHeight(float(FIShapeWidth->Value() * 10));
        BtnShapeSquare->SetCaption(QStringLiteral("="));
    } else {
        BtnShapeSquare->SetCaption(QStringLiteral("≠"));
    }
    Changed();
}

bool TDlgShapeInfo::ReverseAllowed() const
{
    const TPatternFill& fill = FShapeInfo->Fill();
    return fill.FillType() == pftMultiColor && FShapeInfo->BlendCenter() && !fill.RandomColors();
}

void TDlgShapeInfo::EBShapeFillOpen()
{
    // Does nothing without a drop-down, or while it is already shown.
    if (!FrmPatternFill || FrmPatternFill->isVisible())
        return;
    TFrmPatternFill& drop = *FrmPatternFill;
    // The drop-down edits the fill of FShapeInfo in place and calls FillChanged on each change.
    drop.ShowAt(EBShapeFill, &FShapeInfo->Fill(), [this](TObject*) { FillChanged(); }, FCanMultiColor, true,
                QString());
    drop.SetChanging(true);
    // The checkboxes are set while the drop-down is marked as changing, and TReset clears that
    // mark on every way out of this function.
    struct TReset {
        TFrmPatternFill& Drop;
        ~TReset() { Drop.SetChanging(false); }
    } reset{drop};
    const bool mehrfarbig = FShapeInfo->Fill().FillType() == pftMultiColor;
    drop.CheckBox1()->setText(QStringLiteral("von innen heraus"));
    drop.CheckBox1()->setChecked(FShapeInfo->BlendCenter());
    // "von innen heraus" can be changed only for a multicolour fill.
    drop.CheckBox1()->setEnabled(mehrfarbig);
    drop.CheckBox1()->show();
    drop.CheckBox2()->setText(QStringLiteral("Reihenfolge drehen"));
    drop.CheckBox2()->setChecked(FShapeInfo->BlendReverse());
    drop.CheckBox2()->setEnabled(ReverseAllowed());
    drop.CheckBox2()->show();
}

void TDlgShapeInfo::FillChanged()
{
    if (!FrmPatternFill)
        return;
    // Both checkboxes are stored even when disabled, and the reverse box is re-checked because
    // BlendCenter may have just changed.
    FShapeInfo->SetBlendCenter(FrmPatternFill->CheckBox1()->isChecked());
    FShapeInfo->SetBlendReverse(FrmPatternFill->CheckBox2()->isChecked());
    FrmPatternFill->CheckBox2()->setEnabled(ReverseAllowed());
    PBVorschau->update();
    EBShapeFill->update();
}

void TDlgShapeInfo::Changed() { PBVorschau->update(); }

void TDlgShapeInfo::PBVorschauPaint(QPainter& Canvas, const QRect& Client)
{
    Canvas.fillRect(Client, Qt::white);
    TMyGraphics graphics(&Canvas, false, true);
    // The shape is drawn 10 pixels inside the white preview on every side.
    const QRect innen = Client.adjusted(VorschauRand, VorschauRand, -VorschauRand, -VorschauRand);
    FShapeInfo->Draw(graphics, TGPRectF(float(innen.x()), float(innen.y()), float(innen.width()),
                                        float(innen.height())),
                     false);
}
