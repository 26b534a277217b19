#include "dialogs/calendar/fra_kal_feld_lage.h"

#include "app/dialogs/range_message.h"
#include "base/basics_rects.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/format_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/objects/frame_loading.h"
#include "platform/vcl/math_utils.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int32_t EinheitenHelpContext = 134;
constexpr int32_t MaxEinheiten = 35;
// The first pass keeps units this wide so that a fine grid stays visible
// before the field is fitted into the box again.
constexpr int32_t MinEinheitPixel = 5;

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

// Filled and outlined rectangles cover Left..Right - 1 and Top..Bottom - 1.
QRect Flaeche(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1));
}

// A one-pixel outline of a rectangle of Qt runs one pixel beyond its size.
QRect Umriss(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    return QRect(Left, Top, Right - Left - 1, Bottom - Top - 1);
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
    CBGitterAnzeigen->OnClick = [this](TObject*) { PBGitter->update(); };

    LbTagInfo2 = AddLabel(
        PnTagEinheiten,
        QStringLiteral("Legen Sie die relative Lage und\nGröße des markierten Inhaltes\nmit der Maus fest:"), 8, 98);
    PBGitter = new TKalGitterBox(this, PnTagEinheiten);
}

TFraKalFeldLage::~TFraKalFeldLage() = default;

void TFraKalFeldLage::InitFrame(TKalFeldTabType ParentTabType, const QString& Feldname)
{
    FParentTabType = ParentTabType;
    LbTagInfo->Values({Feldname});
    LbTagInfo->adjustSize();
}

void TFraKalFeldLage::UpdateInfos(int32_t Spalten, int32_t Zeilen, bool Komplett)
{
    {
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
    PBGitter->setGeometry(8, 150, std::max(1, width() - 16), std::max(1, height() - 158));
}

void TFraKalFeldLage::PBGitterPaint(QPainter& Canvas)
{
    const TRect box{0, 0, PBGitter->width(), PBGitter->height()};
    Canvas.fillRect(PBGitter->rect(), Qt::white);
    float breite = 10, hoehe = 10;
    if (OnGetGroesse)
        OnGetGroesse(this, breite, hoehe);
    TRect feld = FitRectAspect(Rect(0, 0, int32_t(Round(breite)), int32_t(Round(hoehe))), box);

    const bool aktiv = PBGitter->isEnabled();
    if (aktiv) {
        FHEinh = std::max(1, IISpalten->Value());
        FVEinh = std::max(1, IIZeilen->Value());
        int32_t eb = std::max(MinEinheitPixel, feld.Width() / FHEinh);
        int32_t eh = std::max(MinEinheitPixel, feld.Height() / FVEinh);
        feld.Right = feld.Left + FHEinh * eb;
        feld.Bottom = feld.Top + FVEinh * eh;
        feld = FitRectAspect(feld, box);
        // At least one pixel, so that every unit can still be hit and the
        // mouse mapping never divides by zero.
        eb = std::max(1, feld.Width() / FHEinh);
        eh = std::max(1, feld.Height() / FVEinh);
        feld.Right = feld.Left + FHEinh * eb;
        feld.Bottom = feld.Top + FVEinh * eh;
        FAktFeldLinks = feld.Left;
        FAktFeldOben = feld.Top;
        FEinhBreite = eb;
        FEinhHoehe = eh;

        const TRect s = NormalizeRect(FEinhSelected);
        if (s.Left < FHEinh && s.Top < FVEinh)
            Canvas.fillRect(Flaeche(feld.Left + s.Left * eb, feld.Top + s.Top * eh,
                                    feld.Left + std::min(FHEinh, s.Right + 1) * eb,
                                    feld.Top + std::min(FVEinh, s.Bottom + 1) * eh),
                            PBGitter->palette().color(QPalette::Active, QPalette::Highlight));
        if (CBGitterAnzeigen->isChecked()) {
            Canvas.setPen(QPen(QColor(128, 128, 128), 0));
            for (int32_t x = feld.Left + eb; x < feld.Right; x += eb)
                Canvas.drawLine(x, feld.Top, x, feld.Bottom - 1);
            for (int32_t y = feld.Top + eh; y < feld.Bottom; y += eh)
                Canvas.drawLine(feld.Left, y, feld.Right - 1, y);
        }
    }
    Canvas.setBrush(Qt::NoBrush);
    Canvas.setPen(QPen(aktiv ? QColor(0, 0, 0) : QColor(192, 192, 192), 0));
    Canvas.drawRect(Umriss(feld.Left, feld.Top, feld.Right, feld.Bottom));
}

void TFraKalFeldLage::IIChangeValue()
{
    if (FUpdating)
        return;
    if (OnChanged)
        OnChanged(this, IISpalten->Value(), IIZeilen->Value());
    if (FKomplett) {
        TRect komplett{0, 0, 0, 0};
        if (OnGetKomplett)
            OnGetKomplett(this, komplett);
        FEinhSelected = komplett;
    }
    PBGitter->update();
}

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

TPoint TFraKalFeldLage::EinheitBei(int X, int Y) const
{
    const int32_t spalte = std::clamp((X - FAktFeldLinks) / FEinhBreite, 0, FHEinh - 1);
    const int32_t zeile = std::clamp((Y - FAktFeldOben) / FEinhHoehe, 0, FVEinh - 1);
    return Point(spalte, zeile);
}

void TFraKalFeldLage::MausDown(int X, int Y)
{
    if (MausGesperrt())
        return;
    const TPoint p = EinheitBei(X, Y);
    FEinhSelected = {p.X, p.Y, p.X, p.Y};
    PBGitter->update();
}

void TFraKalFeldLage::MausMove(int X, int Y)
{
    if (MausGesperrt())
        return;
    const TPoint p = EinheitBei(X, Y);
    if (p.X == FEinhSelected.Right && p.Y == FEinhSelected.Bottom)
        return;
    FEinhSelected.Right = p.X;
    FEinhSelected.Bottom = p.Y;
    PBGitter->update();
}

void TFraKalFeldLage::MausUp()
{
    if (!OnLageChanged || MausGesperrt())
        return;
    OnLageChanged(this, NormalizeRect(FEinhSelected));
}
