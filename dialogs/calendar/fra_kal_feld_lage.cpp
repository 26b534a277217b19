/*
 * Shows one calendar cell scaled into a grid of equal units and lets the user mark a rectangle of
 * those units with the mouse. TKalGitterBox forwards its paint and left-button mouse events to the
 * frame. While painting, the frame asks the host for the cell size through OnGetGroesse and refits
 * FRaster. The mouse handlers use FRaster to turn pixels into units, so where a click lands
 * depends on the last enabled paint. Edits to the counts reach the host through OnChanged, and a
 * finished marking reaches it through OnLageChanged on release.
 */
#include "dialogs/calendar/fra_kal_feld_lage.h"

#include "dialogs/common/range_message.h"
#include "base/basics_rects.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/format_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/objects/frame_loading.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>


namespace {

constexpr int32_t EinheitenHelpContext = 134;
// Both unit inputs accept from 1 up to this count.
constexpr int32_t MaxEinheiten = 35;

TIntInput* EinheitenInput(QWidget* Parent, int X, int Y)
{
    auto* input = new TIntInput(Parent);
    input->setGeometry(X, Y, 60, 22);
    input->SetMin(1);
    input->SetMax(MaxEinheiten);
    input->SetValue(1);
    input->SetAutoRange(false);
    input->SetShowScrollbar(false);
    return input;
}

}  // namespace

TKalGitterBox::TKalGitterBox(TFraKalFeldLage* Frame, QWidget* Parent) : QWidget(Parent), FFrame(Frame) {}

void TKalGitterBox::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    FFrame->PBGitterPaint(canvas);
}

void TKalGitterBox::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        FFrame->MausDown(Event->position().toPoint().x(), Event->position().toPoint().y());
}

// Checks buttons() rather than button(), because during a move button() reports no button and only
// the held-button mask shows the left button.
void TKalGitterBox::mouseMoveEvent(QMouseEvent* Event)
{
    if (Event->buttons() & Qt::LeftButton)
        FFrame->MausMove(Event->position().toPoint().x(), Event->position().toPoint().y());
}

void TKalGitterBox::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        FFrame->MausUp();
}

TFraKalFeldLage::TFraKalFeldLage(QWidget* Parent) : QWidget(Parent)
{
    resize(270, 300);
    // Created before the inputs, because each input's range handler receives this dialog's raw
    // pointer.
    MsgRangeError = CreateMsgRangeError(this);

    PnTagEinheiten = new TLumPanel(this);
    PnTagEinheiten->SetBevelOuter(bvNone);
    SetWidgetHelpContext(PnTagEinheiten, EinheitenHelpContext);

    LbTagInfo = new TFormatLabel(PnTagEinheiten);
    LbTagInfo->SetFormat(QStringLiteral("Das %s wird in folgendes\nRaster unterteilt:"));
    LbTagInfo->move(8, 6);
    LBTagBreite = AddLabel(PnTagEinheiten, QStringLiteral("Spalten:"), 8, 48);
    IISpalten = EinheitenInput(PnTagEinheiten, 62, 44);
    LbTagHoehe = AddLabel(PnTagEinheiten, QStringLiteral("Zeilen:"), 136, 48);
    IIZeilen = EinheitenInput(PnTagEinheiten, 184, 44);
    for (TIntInput* input : {IISpalten, IIZeilen}) {
        input->OnChangeValue = [this](TObject*) { IIChangeValue(); };
        input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    }

    CBGitterAnzeigen = new TMyCheckBox(PnTagEinheiten);
    CBGitterAnzeigen->SetCaption(QStringLiteral("Gitter anzeigen"));
    CBGitterAnzeigen->setToolTip(QStringLiteral("Gitter anzeigen"));
    CBGitterAnzeigen->SetChecked(true);
    CBGitterAnzeigen->setGeometry(8, 74, 200, 20);
    // Only repaints; PBGitterPaint reads the check state each time it draws.
    CBGitterAnzeigen->OnClick = [this](TObject*) { PBGitter->update(); };

    LbTagInfo2 = AddLabel(
        PnTagEinheiten,
        QStringLiteral("Legen Sie die relative Lage und\nGröße des markierten Inhaltes\nmit der Maus fest:"), 8, 98);
    // Gets its size and position only in resizeEvent.
    PBGitter = new TKalGitterBox(this, PnTagEinheiten);
}

TFraKalFeldLage::~TFraKalFeldLage() = default;

void TFraKalFeldLage::InitFrame(TKalFeldTabType ParentTabType, const QString& Feldname)
{
    FParentTabType = ParentTabType;
    // The field name fills the %s of the format, and the label is resized because the name's
    // length varies.
    LbTagInfo->Values({Feldname});
    LbTagInfo->adjustSize();
}

void TFraKalFeldLage::UpdateInfos(int32_t Spalten, int32_t Zeilen, bool Komplett)
{
    {
        // IIChangeValue returns early while FUpdating is set, so these programmatic values are not
        // reported back to the host.
        TLadeSperre sperre(FUpdating);
        IISpalten->SetValue(Spalten);
        IIZeilen->SetValue(Zeilen);
    }
    FKomplett = Komplett;
    PBGitter->update();
}

void TFraKalFeldLage::SetEinhSelected(const TRect& Value)
{
    FEinhSelected = Value;
    PBGitter->update();
}

void TFraKalFeldLage::SetEnabled(bool Value) { PnTagEinheiten->SetEnabled(Value); }

bool TFraKalFeldLage::Enabled() const { return PnTagEinheiten->Enabled(); }

void TFraKalFeldLage::resizeEvent(QResizeEvent*)
{
    PnTagEinheiten->setGeometry(rect());
    // Insets the box 8 pixels on each side below the controls. The max(1, …) keeps it at least one
    // pixel, e.g. a frame 100 high gives 1 instead of -58.
    PBGitter->setGeometry(8, 150, std::max(1, width() - 16), std::max(1, height() - 158));
}

void TFraKalFeldLage::PBGitterPaint(QPainter& Canvas)
{
    const TRect box{0, 0, PBGitter->width(), PBGitter->height()};
    Canvas.fillRect(PBGitter->rect(), Qt::white);
    // Without an OnGetGroesse handler the cell is drawn as 10 by 10.
    float breite = 10, hoehe = 10;
    if (OnGetGroesse)
        OnGetGroesse(this, breite, hoehe);
    // When disabled, only a gray outline is drawn and FRaster keeps its last fitted geometry.
    if (!PBGitter->isEnabled()) {
        RasterUmriss(Canvas, RasterZelle(box, breite, hoehe), QColor(192, 192, 192));
        return;
    }
    // Refitted on every enabled paint from the current box size, the cell size and the counts,
    // which is what AktFeldLinks and the unit sizes report.
    FRaster.Einpassen(box, breite, hoehe, IISpalten->Value(), IIZeilen->Value());
    FRaster.Paint(Canvas, FEinhSelected, PBGitter->palette().color(QPalette::Active, QPalette::Highlight),
                  CBGitterAnzeigen->isChecked(), QColor(0, 0, 0));
}

void TFraKalFeldLage::IIChangeValue()
{
    if (FUpdating)
        return;
    if (OnChanged)
        OnChanged(this, IISpalten->Value(), IIZeilen->Value());
    // When marking is complete, the selection follows the host's full rectangle. Without
    // OnGetKomplett it becomes {0,0,0,0}.
    if (FKomplett) {
        TRect komplett{0, 0, 0, 0};
        if (OnGetKomplett)
            OnGetKomplett(this, komplett);
        FEinhSelected = komplett;
    }
    PBGitter->update();
}

// The four listed page types never lock the mouse; every other type locks it only while FKomplett
// is set.
bool TFraKalFeldLage::MausGesperrt() const
{
    switch (FParentTabType) {
    case kfttFerien:
    case kfttPersonen:
    case kfttRessourcen:
    case kfttFerienOben:
    case kfttFerienUnten:
        return false;
    default:
        return FKomplett;
    }
}

void TFraKalFeldLage::MausDown(int X, int Y)
{
    if (MausGesperrt())
        return;
    // A press starts a one-unit rectangle anchored at the unit under the cursor.
    const TPoint p = FRaster.EinheitBei(X, Y);
    FEinhSelected = {p.X, p.Y, p.X, p.Y};
    PBGitter->update();
}

void TFraKalFeldLage::MausMove(int X, int Y)
{
    if (MausGesperrt())
        return;
    const TPoint p = FRaster.EinheitBei(X, Y);
    // Skips the repaint while the cursor stays inside the same unit.
    if (p.X == FEinhSelected.Right && p.Y == FEinhSelected.Bottom)
        return;
    // Left and Top stay at the pressed unit, so dragging up or left makes Right or Bottom smaller
    // than them, e.g. a press at (3,2) dragged to (1,0) gives {3,2,1,0}.
    FEinhSelected.Right = p.X;
    FEinhSelected.Bottom = p.Y;
    PBGitter->update();
}

void TFraKalFeldLage::MausUp()
{
    if (!OnLageChanged || MausGesperrt())
        return;
    // Passed through NormalizeRect because the stored rectangle may run backwards.
    OnLageChanged(this, NormalizeRect(FEinhSelected));
}
