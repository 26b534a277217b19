/*
 * Implements the fill panel: a check panel switching the bound fill on and off, a preview inside
 * it and an edit button laid over the preview. The bound fill is either the host's own, only
 * pointed at, or a copy held in FOwnFill, and FFillInfo points at whichever is bound. Bind loads
 * with FUpdating set, so a check change it causes repaints the preview but does not fire OnChange.
 * TakeFillInfo hands over the held copy, or a clone of the host's fill, and leaves the panel
 * unbound.
 */
#include "dialogs/editors/fill/fra_fuellung3.h"

#include "controls/app_help.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "decoration/fill_info.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "document/layout_basis.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

// The preview: the fill at 40 per cent; a double click opens the editor.
class TFillPreview : public QWidget {
public:
    // The frame is kept so each paint reads the fill it currently has bound, and update() after a
    // rebind shows the new one.
    TFillPreview(TFraFuellung3* Frame, QWidget* Parent) : QWidget(Parent), FFrame(Frame) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        TFillInfo::FillPaintBox(FFrame->FillInfo(), painter, rect());
    }
    // A double click goes through the edit button, the same way as pressing it.
    void mouseDoubleClickEvent(QMouseEvent*) override { FFrame->BtnFuellung->Click(); }

private:
    TFraFuellung3* FFrame;
};

}  // namespace

TFraFuellung3::TFraFuellung3(QWidget* Parent) : QWidget(Parent)
{
    SetWidgetHelpContext(this, 88);
    resize(240, 120);
    CPFuellung = new TLumCheckPanel(this);
    CPFuellung->SetCaption(QStringLiteral("Füllung:"));
    CPFuellung->SetChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CPFuellung);

    auto* inner = new QVBoxLayout(CPFuellung);
    inner->setContentsMargins(8, 24, 8, 8);
    // The button is a child of the preview and covers its 30 by 30 top-left corner.
    PBPreview = new TFillPreview(this, CPFuellung);
    inner->addWidget(PBPreview);
    BtnFuellung = new TImgButton(PBPreview);
    BtnFuellung->setGeometry(0, 0, 30, 30);
    BtnFuellung->setToolTip(QStringLiteral("Füllung bearbeiten"));

    // The hooks are set only after the controls exist, so SetChecked(true) above does not reach
    // CPFuellungChecked while no fill is bound; that call would uncheck the panel again.
    CPFuellung->OnChecked = [this](TObject*) { CPFuellungChecked(); };
    BtnFuellung->OnClick = [this](TObject*) { BtnFuellungClick(); };
}

TFraFuellung3::~TFraFuellung3() = default;

void TFraFuellung3::SetFillInfo(TFillInfo* FillInfo, bool BildErlaubt, TLayoutBereich* Bereich)
{
    // Any copy held from before is released; the host's own fill is only pointed at.
    FOwnFill.reset();
    Bind(FillInfo, BildErlaubt, Bereich);
}

void TFraFuellung3::SetFillInfo(std::unique_ptr<TFillInfo> FillInfo, bool BildErlaubt, TLayoutBereich* Bereich)
{
    FOwnFill = std::move(FillInfo);
    Bind(FOwnFill.get(), BildErlaubt, Bereich);
}

void TFraFuellung3::Bind(TFillInfo* FillInfo, bool BildErlaubt, TLayoutBereich* Bereich)
{
    // SetChecked may call CPFuellungChecked, which writes the same DoFill back and calls Changed;
    // FUpdating keeps that from reaching OnChange.
    FUpdating = true;
    FFillInfo = FillInfo;
    FUseImage = BildErlaubt;
    FBereich = Bereich;
    CPFuellung->SetChecked(FillInfo && FillInfo->DoFill());
    FUpdating = false;
    PBPreview->update();
}

std::unique_ptr<TFillInfo> TFraFuellung3::TakeFillInfo()
{
    // A moved-from unique_ptr is null, so the held copy leaves the panel. Without one, the host's
    // fill is cloned and the host keeps its own. With no fill bound, the result is null.
    std::unique_ptr<TFillInfo> fill = FOwnFill ? std::move(FOwnFill) : (FFillInfo ? FFillInfo->Clone() : nullptr);
    FFillInfo = nullptr;
    PBPreview->update();
    return fill;
}

void TFraFuellung3::GetFillInfo(TLayoutBasisSeite& LayoutSeite) { LayoutSeite.SetFuellung(TakeFillInfo()); }

void TFraFuellung3::GetFillInfo(TLayoutBereich& LayoutBereich) { LayoutBereich.SetFuellung(TakeFillInfo()); }

void TFraFuellung3::FreeFillInfo()
{
    FOwnFill.reset();
    FFillInfo = nullptr;
    PBPreview->update();
}

void TFraFuellung3::SetEnabled(bool Enabled)
{
    setEnabled(Enabled);
    CPFuellung->SetEnabled(Enabled);
}

void TFraFuellung3::CPFuellungChecked()
{
    // Without a fill the editor would have nothing to edit: the check is
    // refused.
    if (!FFillInfo) {
        CPFuellung->SetChecked(false);
        return;
    }
    FFillInfo->SetDoFill(CPFuellung->Checked());
    Changed();
}

void TFraFuellung3::BtnFuellungClick()
{
    // The dialog edits the bound fill in place; FUseImage tells it whether pictures are allowed.
    if (FFillInfo && TDlgFuellung::Execute(*FFillInfo, FBereich, FUseImage))
        Changed();
}

void TFraFuellung3::Changed()
{
    // The preview repaints even while loading; only the notification waits.
    PBPreview->update();
    if (!FUpdating && OnChange)
        OnChange(this);
}
