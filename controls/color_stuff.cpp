/*
 * Provides two colour editing widgets: a colour box that paints a TColor with its alpha next to a
 * button, and a blend editor made of two such boxes and a combo box of fill types. A box's button
 * asks its OnBtnClick handler for a new colour and alpha, applies them only when the handler
 * reports a change, then fires OnChanged. The blend editor keeps its own copy of both colours,
 * alphas and the fill type, pushes setter values into the boxes and repaints the combo, whose
 * items preview each fill with the current colours. Batch setters and Read switch FDoNotify off so
 * OnChange fires once at the end. Read expects fields in exactly the order Write produces them.
 */
#include "controls/color_stuff.h"

#include "base/basics_forms.h"
#include "base/color_names.h"
#include "base/filer.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "drawing/blend_info.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/exceptions.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

const QImage& TransparentPattern()
{
    // Function-local static: rendered on the first call and then shared by every colour box for
    // the clTransparent fill.
    static const QImage pattern = RenderPicture(QStringLiteral(":/controls/icons/zk_transparent.svg"), 8);
    return pattern;
}

// ---- TLumColorBox -----------------------------------------------------------

TLumColorBox::TLumColorBox(QWidget* Parent) : TCustomLumPanel(Parent), FButton(new TImgSpeedBtn(this))
{
    resize(75, 30);
    SetBevelOuter(bvRaised);
    SetBevelInner(bvLowered);
    SetBorderWidth(1);
    SetParentBackground(false);
    FButton->SetDefaultSize(dsImages22);
    FButton->SetDefaultImages(true);
    FButton->SetEnabledIndex(18);
    FButton->OnClick = [this](TObject*) { BtnClick(); };
    // Fixes the height to the style's button size and puts the square button at the right edge.
    Layout();
}

void TLumColorBox::SetInnerColor(TColor Value)
{
    if (Value == FInnerColor)
        return;
    FInnerColor = Value;
    update();
}

void TLumColorBox::SetInnerAlpha(uint8_t Value)
{
    if (Value == FInnerAlpha)
        return;
    FInnerAlpha = Value;
    update();
}

void TLumColorBox::SetNewStyle(bool Value)
{
    FNewStyle = Value;
    FButton->SetDefaultSize(Value ? dsImages22 : dsImages18);
    Layout();
}

ARGB TLumColorBox::GPColor() const
{
    // clNone maps to 0, the same value SetGPColor reads back as clNone.
    return FInnerColor == clNone ? 0 : MakeARGB(FInnerAlpha, FInnerColor);
}

void TLumColorBox::SetGPColor(ARGB Value)
{
    // Zero means no colour: any ARGB of 0, including black with alpha 0, comes back as clNone with
    // alpha 255. Otherwise the top byte is the alpha, e.g. 0x80FF0000 gives alpha 128.
    if (Value != 0) {
        FInnerAlpha = static_cast<uint8_t>(Value >> 24);
        FInnerColor = ARGBToColor(Value);
    } else {
        FInnerAlpha = 255;
        FInnerColor = clNone;
    }
    // Fields are written directly, so this repaints even when nothing differs.
    update();
}

void TLumColorBox::SetEnabled(bool Value)
{
    if (Value == Enabled())
        return;
    TCustomLumPanel::SetEnabled(Value);
    FButton->setEnabled(Value);
    update();
}

void TLumColorBox::BtnClick()
{
    if (!OnBtnClick)
        return;
    // Copies go to the handler by reference. Nothing is applied unless it sets changed, and
    // OnChanged then fires even when it handed back the same values.
    TColor color = FInnerColor;
    uint8_t alpha = FInnerAlpha;
    bool changed = false;
    OnBtnClick(this, color, alpha, changed);
    if (!changed)
        return;
    SetInnerAlpha(alpha);
    SetInnerColor(color);
    if (OnChanged)
        OnChanged(this);
}

void TLumColorBox::Layout()
{
    const int a = FNewStyle ? 30 : 25;
    // resize raises resizeEvent, which calls Layout again; this guard makes that second pass stop.
    // Example: new style, width 75 gives a 30×30 button at x 45.
    if (height() != a)
        resize(width(), a);
    FButton->setGeometry(width() - a, 0, a, a);
}

void TLumColorBox::resizeEvent(QResizeEvent* Event)
{
    TCustomLumPanel::resizeEvent(Event);
    Layout();
}

void TLumColorBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Only the area left of the button is painted; the button paints itself.
    QRect r(0, 0, width() - FButton->width(), height());
    if (StyleServicesEnabled()) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = r;
        // The bevel is always drawn in its disabled state. r then shrinks to the style's contents
        // rectangle.
        option.state &= ~QStyle::State_Enabled;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
        r = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    } else {
        painter.fillRect(r, ColorToQColor(Color()));
        // A lowered bevel puts the shadow on top and the highlight below; a raised one swaps them.
        const auto top = [](TBevelCut cut) { return cut == bvLowered ? clBtnShadow : clBtnHighlight; };
        const auto bottom = [](TBevelCut cut) { return cut == bvLowered ? clBtnHighlight : clBtnShadow; };
        if (BevelOuter() != bvNone)
            Frame3D(painter, r, top(BevelOuter()), bottom(BevelOuter()), BevelWidth());
        Frame3D(painter, r, Color(), Color(), BorderWidth());
        if (BevelInner() != bvNone)
            Frame3D(painter, r, top(BevelInner()), bottom(BevelInner()), BevelWidth());
    }
    r.adjust(1, 1, -1, -1);
    // Transparent gets the checker pattern and a label, then returns, so no cross or alpha
    // percentage is drawn over it.
    if (FInnerColor == clTransparent) {
        painter.fillRect(r, QBrush(TransparentPattern()));
        QFont narrow(QStringLiteral("Arial Narrow"));
        narrow.setPointSize(ScaleToDPI(8));
        painter.setFont(narrow);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(QStringLiteral("Transparent"), Qt::ElideRight, r.width()));
        return;
    }
    // For clNone only the low 24 bits of clNone reach ColorToQColor; the cross below marks the
    // empty colour.
    painter.fillRect(r, ColorToQColor(FInnerColor == clNone ? clNone & 0xFFFFFF : FInnerColor));
    if (FInnerColor == clNone) {
        const QRect cross = r.adjusted(2, 2, -2, -2);
        painter.setPen(QPen(ColorToQColor(clBtnFace), 2, Qt::SolidLine));
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    } else if (FInnerAlpha < 255) {
        QFont text = font();
        if (text.pointSize() > 0)
            text.setPointSize(ScaleToDPI(text.pointSize()));
        painter.setFont(text);
        // Text contrasts with the fill: black on bright colours, white on dark, grey or silver
        // when disabled.
        const bool bright = ColorBrightness(FInnerColor) >= 128;
        TColor ink = bright ? clBlack : clWhite;
        if (!Enabled())
            ink = bright ? clGray : clSilver;
        painter.setPen(ColorToQColor(ink));
        // Integer percentage: alpha 128 gives 12800 / 255 = 50, shown as "50%".
        painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("%1%").arg(FInnerAlpha * 100 / 255));
    }
}

// ---- TColorBlend ------------------------------------------------------------

TColorBlend::TColorBlend(QWidget* Parent)
    : TCustomLumPanel(Parent), FColorBox1(new TLumColorBox(this)), FColorBox2(new TLumColorBox(this)),
      FComboBox(new TDataComboBox(this))
{
    resize(241, 34);
    FColorBox1->setGeometry(4, 2, 75, 30);
    FColorBox1->SetInnerColor(FColor1);
    FColorBox2->setGeometry(width() - 75 - 4, 2, 75, 30);
    FColorBox2->SetInnerColor(FColor2);
    // The box applies alpha and colour to itself only after this returns with changed set, so the
    // blend stores its own copy here and repaints the combo, whose previews use these colours.
    FColorBox1->OnBtnClick = [this](TObject* box, TColor& color, uint8_t& alpha, bool& changed) {
        BoxRequest(OnColorBox1Click, box, color, alpha, changed);
        if (changed) {
            FAlpha1 = alpha;
            FColor1 = color;
            FComboBox->update();
            Notify();
        }
    };
    FColorBox2->OnBtnClick = [this](TObject* box, TColor& color, uint8_t& alpha, bool& changed) {
        BoxRequest(OnColorBox2Click, box, color, alpha, changed);
        if (changed) {
            FAlpha2 = alpha;
            FColor2 = color;
            FComboBox->update();
            Notify();
        }
    };
    // The combo fills the gap between the boxes: with width 241 it sits at x 83 and is 241 - 150 -
    // 16 = 75 wide.
    FComboBox->setGeometry(75 + 8, 2, width() - 2 * 75 - 16, 30);
    FComboBox->SetItemHeight(24);
    // Each item carries its fill type as data, so display order can differ from the enum; Value()
    // returns that data.
    for (TBlendFillType kind : BlendFillDisplayOrder)
        FComboBox->Items().AddObject(QString::fromUtf8(BlendFillNames[kind]), kind);
    FComboBox->SetItemIndex(0);
    FComboBox->OnDrawItem = [this](TMyComboBox*, int index, const QRect& rect, TOwnerDrawState state) {
        DrawBlendItem(index, rect, state);
    };
    FComboBox->OnChange = [this](TObject*) {
        const int32_t value = FComboBox->Value();
        // Out-of-range data or an unchanged fill is ignored, so no OnChange fires for it.
        if (value >= 0 && value < BlendFillTypeCount && value != FBlendFill) {
            FBlendFill = static_cast<TBlendFillType>(value);
            Notify();
        }
    };
    // Enabled last; OnChange is assigned after SetItemIndex(0), so that call cannot notify either.
    FDoNotify = true;
}

void TColorBlend::BoxRequest(const TLCBBtnClick& Handler, TObject*, TColor& Color, uint8_t& Alpha, bool& Changed)
{
    if (Handler)
        Handler(this, Color, Alpha, Changed);
}

void TColorBlend::Notify()
{
    // FDoNotify is false during batch updates, which call Notify once when they finish.
    if (FDoNotify && OnChange)
        OnChange(this);
}

void TColorBlend::SetColor1(TColor Value)
{
    if (Value == FColor1)
        return;
    FColor1 = Value;
    FColorBox1->SetInnerColor(Value);
    FComboBox->update();
    Notify();
}

void TColorBlend::SetColor2(TColor Value)
{
    if (Value == FColor2)
        return;
    FColor2 = Value;
    FColorBox2->SetInnerColor(Value);
    FComboBox->update();
    Notify();
}

void TColorBlend::SetAlpha1(uint8_t Value)
{
    if (Value == FAlpha1)
        return;
    FAlpha1 = Value;
    FColorBox1->SetInnerAlpha(Value);
    FComboBox->update();
    Notify();
}

void TColorBlend::SetAlpha2(uint8_t Value)
{
    if (Value == FAlpha2)
        return;
    FAlpha2 = Value;
    FColorBox2->SetInnerAlpha(Value);
    FComboBox->update();
    Notify();
}

void TColorBlend::SetBlendFill(TBlendFillType Value)
{
    if (Value == FBlendFill)
        return;
    // FBlendFill is stored before SetData, so if the combo raises OnChange its handler finds the
    // same value and does not notify twice.
    FBlendFill = Value;
    FComboBox->SetData(Value);
    FComboBox->update();
    Notify();
}

void TColorBlend::SetBtnWidths(int32_t Value)
{
    if (Value == FBtnWidths)
        return;
    FBtnWidths = Value;
    FColorBox1->resize(Value, FColorBox1->height());
    FColorBox2->resize(Value, FColorBox2->height());
    Layout();
}

void TColorBlend::SetNewStyle(bool Value)
{
    FNewStyle = Value;
    for (TLumColorBox* box : {FColorBox1, FColorBox2}) {
        box->SetNewStyle(Value);
        // New style: boxes at y 2 and 30 high; old style: y 4 and 26 high. Layout then makes the
        // panel box height + 4, i.e. 34 or 30.
        box->move(box->x(), Value ? 2 : 4);
        box->resize(box->width(), Value ? 30 : 26);
    }
    Layout();
}

void TColorBlend::Layout()
{
    const int boxWidth = FColorBox1->width();
    if (height() != FColorBox1->height() + 4)
        resize(width(), FColorBox1->height() + 4);
    // The second box is right-aligned with a 4-pixel margin and the combo takes the rest with
    // 8-pixel gaps. Example: width 241, box 75 puts box 2 at x 162.
    FColorBox2->move(width() - boxWidth - 4, FColorBox2->y());
    FComboBox->setGeometry(boxWidth + 8, FComboBox->y(), width() - 2 * boxWidth - 16, FComboBox->height());
}

void TColorBlend::resizeEvent(QResizeEvent* Event)
{
    TCustomLumPanel::resizeEvent(Event);
    Layout();
}

void TColorBlend::SetEnabled(bool Value)
{
    if (Value == Enabled())
        return;
    TCustomLumPanel::SetEnabled(Value);
    FColorBox1->SetEnabled(Value);
    FColorBox2->SetEnabled(Value);
    FComboBox->setEnabled(Value);
}

void TColorBlend::GetBlendInfo(TBlendInfo& BlendInfo) const
{
    BlendInfo.SetColor1(MakeARGB(FAlpha1, FColor1));
    BlendInfo.SetColor2(MakeARGB(FAlpha2, FColor2));
    BlendInfo.SetFill(FBlendFill);
}

void TColorBlend::SetBlendInfo(const TBlendInfo& BlendInfo)
{
    // Each setter skips unchanged values, and only this closing Notify fires, even when nothing
    // changed.
    FDoNotify = false;
    SetColor1(ARGBToColor(BlendInfo.Color1()));
    // The alpha is the top byte of the ARGB value.
    SetAlpha1(static_cast<uint8_t>(BlendInfo.Color1() >> 24));
    SetColor2(ARGBToColor(BlendInfo.Color2()));
    SetAlpha2(static_cast<uint8_t>(BlendInfo.Color2() >> 24));
    SetBlendFill(BlendInfo.Fill());
    FDoNotify = true;
    Notify();
}

void TColorBlend::GetColorInfo(TColorInfo& ColorInfo) const
{
    ColorInfo.ciColor1 = FColor1;
    ColorInfo.ciAlpha1 = FAlpha1;
    ColorInfo.ciColor2 = FColor2;
    ColorInfo.ciAlpha2 = FAlpha2;
    ColorInfo.ciFill = FBlendFill;
    ColorInfo.ciUsed = Enabled();
}

void TColorBlend::SetColorInfo(const TColorInfo& ColorInfo)
{
    FDoNotify = false;
    SetColor1(ColorInfo.ciColor1);
    SetAlpha1(ColorInfo.ciAlpha1);
    SetColor2(ColorInfo.ciColor2);
    SetAlpha2(ColorInfo.ciAlpha2);
    SetBlendFill(ColorInfo.ciFill);
    // Being in use is kept as the enabled state, which GetColorInfo reports as ciUsed.
    SetEnabled(ColorInfo.ciUsed);
    FDoNotify = true;
    Notify();
}

void TColorBlend::Read(TReader& Reader)
{
    // Fields come in the order Write puts them: fill, colour 1, colour 2, alpha 1, alpha 2,
    // enabled.
    const int32_t fill = Reader.ReadInteger();
    const TColor color1 = Reader.ReadInteger();
    const TColor color2 = Reader.ReadInteger();
    const int32_t alpha1 = Reader.ReadInteger();
    const int32_t alpha2 = Reader.ReadInteger();
    const bool enabled = Reader.ReadBoolean();
    // Checked where they are read: a damaged record ends in the read error.
    if (fill < 0 || fill >= BlendFillTypeCount || alpha1 < 0 || alpha1 > 255 || alpha2 < 0 || alpha2 > 255)
        throw EReadError(QString::fromUtf8(vcl_messages::SReadError));
    // The checks above pass before any field changes, so a rejected record leaves the control as
    // it was.
    FDoNotify = false;
    SetBlendFill(static_cast<TBlendFillType>(fill));
    SetColor1(color1);
    SetColor2(color2);
    SetAlpha1(static_cast<uint8_t>(alpha1));
    SetAlpha2(static_cast<uint8_t>(alpha2));
    SetEnabled(enabled);
    FDoNotify = true;
    Notify();
}

void TColorBlend::Write(TWriter& Writer) const
{
    // Read expects exactly this order and these types.
    Writer.WriteInteger(static_cast<int32_t>(FBlendFill));
    Writer.WriteInteger(static_cast<int32_t>(FColor1));
    Writer.WriteInteger(static_cast<int32_t>(FColor2));
    Writer.WriteInteger(static_cast<int32_t>(FAlpha1));
    Writer.WriteInteger(static_cast<int32_t>(FAlpha2));
    Writer.WriteBoolean(Enabled());
}

void TColorBlend::DrawBlendItem(int Index, const QRect& Rect, TOwnerDrawState State)
{
    QPainter* canvas = FComboBox->Canvas();
    // Nothing is drawn without a combo canvas, for a negative index, or for an item whose data is
    // outside the fill types.
    if (!canvas || Index < 0)
        return;
    const int32_t value = FComboBox->Values(Index);
    if (value < 0 || value >= BlendFillTypeCount)
        return;
    const TGPRectF rect{float(Rect.x()), float(Rect.y()), float(Rect.width()), float(Rect.height())};
    {
        // The inner scope ends the graphics object before the name is written with the painter
        // directly.
        TMyGraphics graphics(canvas, false, true);
        // The checker shows through only when either colour is translucent.
        if ((FAlpha1 < 255 || FAlpha2 < 255) && GPCheckerBrush)
            graphics.FillRectangle(GPCheckerBrush.get(), rect);
        BlendFillRect(graphics, rect, MakeARGB(FAlpha1, FColor1), MakeARGB(FAlpha2, FColor2),
                      static_cast<TBlendFillType>(value), false, 0.75f, 0.75f);
    }
    QFont bold = FComboBox->font();
    bold.setBold(true);
    canvas->save();
    canvas->setFont(bold);
    canvas->setBrush(Qt::NoBrush);
    const QString name = FComboBox->Items().Get(Index);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    canvas->setPen(Qt::white);
    // White copies one pixel off in four directions form a halo, so the name stays readable over
    // any preview; the red or black text is drawn on top.
    for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        canvas->drawText(Rect.translated(d), flags, name);
    canvas->setPen((State & odFocused) ? QColor(Qt::red) : QColor(Qt::black));
    canvas->drawText(Rect, flags, name);
    canvas->restore();
}
