/*
 * Holds a line's color, width, dash style and on/off flag, and edits them in a compact panel.
 * TLineStyle copies these four fields, reads and writes them in a fixed order, and turns them into
 * an extended pen for drawing paths. TLineStyleBox combines a width spinner, an owner-drawn
 * dash-style combo box and a color button. Its setters push values into these controls without
 * raising OnChanged, while user actions in the controls update the fields, repaint and then call
 * OnChanged. Widths are stored in tenths of a millimetre and shown in millimetres.
 */
#include "controls/line_style.h"

#include "base/basics_forms.h"
#include "base/filer.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/spin_controls.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/format.h"


namespace {

// The thickest line the program stores: 20 mm in tenths of a millimetre.
constexpr float MaxStoredWidth = 200;

constexpr int BoxHeight = 25;
constexpr int ButtonWidth = 25;
constexpr int SpinnerWidth = 13;
// One entry for each dash style, plus the leading entry that switches the line off.
constexpr int EntryCount = ExtDashStyleCount + 1;

}  // namespace

// ---- TLineStyle ---------------------------------------------------------------

TLineStyle::TLineStyle(ARGB Color, float Width, TExtDashStyle Style, bool Used)
    : FUsed(Used), FColor(Color), FWidth(Width), FStyle(Style)
{
}

TLineStyle::TLineStyle(TReader& Reader)
{
    Read(Reader);
}

// Copying goes through Assign, so copy construction and assignment set the same four fields.
TLineStyle::TLineStyle(const TLineStyle& Source) : TObject()
{
    Assign(Source);
}

TLineStyle& TLineStyle::operator=(const TLineStyle& Source)
{
    Assign(Source);
    return *this;
}

void TLineStyle::Assign(const TLineStyle& Source)
{
    FUsed = Source.FUsed;
    FColor = Source.FColor;
    FWidth = Source.FWidth;
    FStyle = Source.FStyle;
}

// Builds a new pen owned by the caller. SetPen instead updates an existing pen.
std::unique_ptr<TGPExtPen> TLineStyle::CreatePen() const
{
    auto pen = std::make_unique<TGPExtPen>(FColor, FWidth);
    pen->SetExtDashStyle(FStyle);
    return pen;
}

void TLineStyle::SetPen(TGPExtPen& Pen) const
{
    Pen.SetColor(FColor);
    Pen.SetWidth(FWidth);
    Pen.SetExtDashStyle(FStyle);
}

void TLineStyle::Draw(TMyGraphics& Graphics, const TGPGraphicsPath& Path) const
{
    const std::unique_ptr<TGPExtPen> pen = CreatePen();
    Graphics.DrawPath(pen.get(), &Path);
}

void TLineStyle::Read(TReader& Reader)
{
    // Fields are read in the same order Write stores them: used flag, color, width, style.
    FUsed = Reader.ReadBoolean();
    FColor = static_cast<ARGB>(Reader.ReadInt64());
    // Width is read with bounds 0 and MaxStoredWidth.
    FWidth = ReadSingleIn(Reader, 0, MaxStoredWidth);
    // Only the low byte of the stored integer is taken as the dash style.
    FStyle = DashStyleOf(Reader.ReadInteger() & 0xFF);
}

void TLineStyle::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(FUsed);
    Writer.WriteInteger(static_cast<uint32_t>(FColor));
    Writer.WriteFloat(FWidth);
    Writer.WriteInteger(static_cast<int32_t>(FStyle));
}

// ---- TLineStyleBox ------------------------------------------------------------

TLineStyleBox::TLineStyleBox(QWidget* Parent)
    : TCustomLumPanel(Parent),
      FUpDownFloat(new TUpDownFloat(this)),
      FComboBox(new TDataComboBox(this)),
      FColorBtn(new TImgSpeedBtn(this))
{
    SetBevelOuter(bvNone);
    resize(width(), ScaleToDPI(BoxHeight));

    FUpDownFloat->setGeometry(0, 0, SpinnerWidth, BoxHeight);
    // The spinner works in millimetres, from 0.1 to 5 in steps of 0.1, which matches stored widths
    // 1 to 50. SetInfos and SetLineWidth divide by 10, and SpinnerChanged multiplies by 10.
    FUpDownFloat->SetMin(0.1);
    FUpDownFloat->SetMax(5);
    FUpDownFloat->SetIncrement(0.1);
    FUpDownFloat->SetPosition(1);
    FUpDownFloat->OnChangeValue = [this](TObject*) { SpinnerChanged(); };

    FComboBox->SetStyle(csOwnerDrawFixed);
    FComboBox->setGeometry(SpinnerWidth, 1, FComboBox->width(), BoxHeight);
    FComboBox->SetItemHeight(18);
    FComboBox->OnChange = [this](TObject*) { ComboBoxClick(); };
    FComboBox->OnDrawItem = [this](TMyComboBox* Control, int Index, const QRect& Rect, TOwnerDrawState State) {
        DrawItem(Control, Index, Rect, State);
    };
    // Entry 0 switches the line off, entry k carries dash style k - 1.
    for (int i = 0; i < EntryCount; ++i)
        FComboBox->Items().AddObject(QStringLiteral("X"), i - 1);
    FComboBox->SetItemIndex(0);

    // Sits at the left at first. resizeEvent moves it to the right edge.
    FColorBtn->setGeometry(0, 0, ButtonWidth, BoxHeight);
    FColorBtn->SetDefaultImages(true);
    FColorBtn->SetEnabledIndex(18);
    FColorBtn->OnClick = [this](TObject*) { ColorBtnClick(); };
}

void TLineStyleBox::SetInfos(const TLineStyle& LineStyle)
{
    FUsed = LineStyle.Used();
    SetInfos(LineStyle.Color(), LineStyle.Width(), LineStyle.Style());
}

void TLineStyleBox::SetInfos(ARGB Color, float Width, TExtDashStyle Style)
{
    FColor = Color;
    FStyle = Style;
    FWidth = Width;
    // Example: a stored width of 15 shows as 1.5 in the spinner.
    FUpDownFloat->SetPosition(Width / 10.0);
    UpdateControls();
    Repaint();
}

void TLineStyleBox::GetInfos(TLineStyle& LineStyle) const
{
    LineStyle.SetColor(FColor);
    LineStyle.SetStyle(FStyle);
    LineStyle.SetUsed(FUsed);
    LineStyle.SetWidth(FWidth);
}

void TLineStyleBox::SetLineWidth(float Value)
{
    if (Value == FWidth)
        return;
    FUpDownFloat->SetPosition(Value / 10.0);
    FWidth = Value;
    UpdateControls();
    Repaint();
}

void TLineStyleBox::SetLineColor(ARGB Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    UpdateControls();
    Repaint();
}

// Unlike the width and color setters, this one and SetLineUsed do not repaint.
void TLineStyleBox::SetLineStyle(TExtDashStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    UpdateControls();
}

void TLineStyleBox::SetLineUsed(bool Value)
{
    if (Value == FUsed)
        return;
    FUsed = Value;
    UpdateControls();
}

void TLineStyleBox::UpdateControls()
{
    // When the line is used, the combo box is set through the style value stored as each entry's
    // object. Otherwise it shows the off entry.
    if (FUsed)
        FComboBox->SetValue(static_cast<int32_t>(FStyle));
    else
        FComboBox->SetItemIndex(0);
    FUpDownFloat->setEnabled(FUsed);
    FColorBtn->setEnabled(FUsed);
}

void TLineStyleBox::SpinnerChanged()
{
    // Example: a spinner position of 2.3 gives a width of 23.
    const float width = static_cast<float>(FUpDownFloat->Position() * 10.0);
    if (width == FWidth)
        return;
    FWidth = width;
    Changed();
}

void TLineStyleBox::ComboBoxClick()
{
    // Index 0 turns the line off and keeps the last dash style. Any other entry turns it on and
    // takes that entry's style.
    FUsed = FComboBox->ItemIndex() > 0;
    FUpDownFloat->setEnabled(FUsed);
    FColorBtn->setEnabled(FUsed);
    if (FUsed)
        FStyle = DashStyleOf(FComboBox->Value());
    Changed();
}

void TLineStyleBox::ColorBtnClick()
{
    if (!OnBtnClick)
        return;
    // The handler gets the color and alpha separately. FColor is rebuilt from them only if the
    // handler sets changed.
    TColor color = ARGBToColor(FColor);
    uint8_t alpha = static_cast<uint8_t>(FColor >> 24);
    bool changed = false;
    OnBtnClick(this, color, alpha, changed);
    if (!changed)
        return;
    FColor = MakeARGB(alpha, color);
    Changed();
}

// Called only from user actions in the child controls, never from the setters.
void TLineStyleBox::Changed()
{
    Repaint();
    if (OnChanged)
        OnChanged(this);
}

void TLineStyleBox::Repaint()
{
    update();
    FComboBox->update();
}

void TLineStyleBox::DrawItem(TMyComboBox* Control, int Index, const QRect& Rect, TOwnerDrawState State)
{
    if (Index < 0)
        return;
    TMyGraphics graphics(Control->Canvas(), false, true);
    const TGPRectF r = MakeRectF(static_cast<float>(Rect.left()), static_cast<float>(Rect.top()),
                                 static_cast<float>(Rect.width()), static_cast<float>(Rect.height()));
    // Vertical middle of the item. QRect's bottom is top + height - 1, so top 0 and height 18 give
    // 9.
    const int y = (Rect.top() + Rect.bottom() + 1) / 2;
    const int textSize = ScaleToDPI(10);
    // Entry 0 is the off entry and shows a text label instead of a line.
    if (Index == 0) {
        graphics.FillRectangle(GPWhiteBrush.get(), r);
        graphics.DrawText(QStringLiteral("(Keine)"), r, 0xFF000000, textSize);
        return;
    }
    const TExtDashStyle style = DashStyleOf(Control->Items().GetObject(Index));
    const TGPBrush* brush;
    // Dropdown entries use black or the highlight colors, with a thinner pen when selected. The
    // edit part draws in the line's own color.
    if (!(State & odComboBoxEdit)) {
        if (State & odSelected) {
            // The shared brush and pen are set again before every use.
            GPSharedBrush->SetColor(ColorToARGB(clHighlight));
            SetSharedExtPen(ColorToARGB(clHighlightText), 2, style);
        } else {
            GPSharedBrush->SetColor(0xFFFFFFFF);
            SetSharedExtPen(0xFF000000, 3, style);
        }
        brush = GPSharedBrush.get();
    } else {
        // Light lines show on black.
        brush = ARGBBrightness(FColor) > 192 ? GPBlackBrush.get() : GPWhiteBrush.get();
        SetSharedExtPen(FColor, 3, style);
    }
    graphics.FillRectangle(brush, r);
    // The line starts and ends 2 pixels inside the item. Rect.right() + 1 is the exclusive right
    // edge.
    graphics.DrawLine(GPSharedExtPen.get(), static_cast<float>(Rect.left() + 2), static_cast<float>(y),
                      static_cast<float>(Rect.right() + 1 - 2), static_cast<float>(y));
    if (State & odComboBoxEdit)
        graphics.DrawText(Format(QStringLiteral("%.1f mm"), {FWidth / 10.0}), r, 0xFF808080, textSize);
}

void TLineStyleBox::resizeEvent(QResizeEvent* Event)
{
    TCustomLumPanel::resizeEvent(Event);
    // Whenever the height differs from the DPI-scaled BoxHeight, it is forced back to it.
    if (height() != ScaleToDPI(BoxHeight))
        resize(width(), ScaleToDPI(BoxHeight));
    // The combo box fills the space from its left edge up to the color button, which sits flush at
    // the right.
    FComboBox->resize(width() - ScaleToDPI(ButtonWidth) - FComboBox->x(), FComboBox->height());
    FColorBtn->move(width() - ScaleToDPI(ButtonWidth), FColorBtn->y());
}
