/*
 * Implements a modal colour-picker dialog with three tab pages: a fixed 13×11 colour table, an HSV
 * colour-space picture with a brightness strip and a screen eyedropper, and a colour wheel with
 * H/S/V/R/G/B sliders and number inputs. The current colour lives in FAktColor plus the split
 * fields FColorA, FColorH/S/V and FColorR/G/B. SetCurrentColor, HSVChanged, RGBChanged and
 * TakeColorSpacePoint each resync these fields from one side, then call UpdateControls and
 * UpdateErweitert to push the result to every widget. The extra-options notebook, the used-colour
 * swatches and the value and preview panels are moved between pages by PageChanged. The static
 * Execute overloads create the dialog, call Setup, record FOldColor, show it modally and turn mrOk
 * or mrNo into the caller's colour.
 */
#include "controls/dlg_colors.h"

#include "base/basics_forms.h"
#include "base/color_names.h"
#include "base/cursors.h"
#include "controls/app_help.h"
#include "controls/color_controls.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_img_list.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/used_colors.h"
#include "controls/zoom_track_bar.h"
#include "drawing/blend_info.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/math_utils.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStackedWidget>

#include <algorithm>

// Shared 256×256 hue/saturation/value picture used by every dialog instance; filled by
// BuildColorSpaceBitmap and released by DoneDlgColors.
QImage ColorSpaceBitmap;
// Help topics for the three pages; if any of them is zero, CreateControls hides the help button
// and re-centres the other buttons.
int32_t HelpContextStandard = 0;
int32_t HelpContextErweitert = 0;
int32_t HelpContextFarbkreis = 0;

// Table of 11 rows by 13 columns of RGB values with no alpha byte, indexed [row][column]; the
// Standard page draws it, and FindStandardColor, GridMouseDown and SelectCell index it.
const std::array<std::array<uint32_t, 13>, 11> StandardColors = {{
    {0x800000, 0x8B0000, 0xFF0000, 0xFF4500, 0xB22222, 0xDC143C, 0xFF6347, 0xFF7F50, 0xCD5C5C, 0xFA8072, 0xE9967A,
     0xFFA07A, 0xF08080},
    {0xBC8F8F, 0xFFE4E1, 0xFFF0F5, 0x8B4513, 0xA0522D, 0xA52A2A, 0xD2691E, 0xB8860B, 0xCD853F, 0xDAA520, 0xD2B48C,
     0xFFDEAD, 0xF5DEB3},
    {0xFFE4B5, 0xFFE4C4, 0xFFEBCD, 0xFAEBD7, 0xF5F5DC, 0xFAF0E6, 0xFF8000, 0xFF8C00, 0xFFA500, 0xF4A460, 0xFFD700,
     0xF0E68C, 0xFFFF00},
    {0xEEE8AA, 0xFFFACD, 0xFAFAD2, 0xFFEFD5, 0xFFDAB9, 0xFFF8DC, 0xFFFFE0, 0xFFF5EE, 0xFDF5E6, 0xDED887, 0xBDB76B,
     0xBFBF00, 0x808000},
    {0x006400, 0x6B8E23, 0x556B2F, 0x008000, 0x228B22, 0x2E8B57, 0x3CB371, 0x32CD32, 0x9ACD32, 0x90EE90, 0x00FA9A,
     0x98FB98, 0x7CFC00},
    {0x00FF00, 0xADFF2F, 0x7FFF00, 0x00FF7F, 0x7FFF7F, 0x8FBC8B, 0xF0FFF0, 0xE6E6FA, 0xF5FFFA, 0xF0F8FF, 0x008080,
     0x008B8B, 0x5F9EA0},
    {0x20B2AA, 0x66CDAA, 0x48D1CC, 0x40E0D0, 0x00CED1, 0x87CEFA, 0x87CEEB, 0x7FFFD4, 0x00F0F0, 0x00FFFF, 0xAFEEEE,
     0xE0FFFF, 0xF0FFFF},
    {0x191970, 0x000080, 0x00008B, 0x483D8B, 0x0000CD, 0x6A5ACD, 0x4682B4, 0x0000FF, 0x4169E1, 0x7B68EE, 0x6495ED,
     0xADD8E6, 0x1E90FF},
    {0x00BFFF, 0xB0C4DE, 0xB0E0E6, 0x9370DB, 0x8A2BE2, 0x4B0082, 0x800080, 0x8B008B, 0x9932CC, 0x9400D3, 0xBA55D3,
     0xFF00FF, 0xDA70D6},
    {0xEE82EE, 0xDDA0DD, 0xD8BFD8, 0xFFB6C1, 0xFFC0CB, 0xFF69B4, 0xDB7093, 0xFF1493, 0xC71585, 0xDCDCDC, 0xFFFAF0,
     0xF8F8FF, 0xFFFFF0},
    {0x000000, 0x2F4F4F, 0x555555, 0x808080, 0x708090, 0x778899, 0xA9A9A9, 0xC0C0C0, 0xD3D3D3, 0xEEEEEE, 0xF5F5F5,
     0xFFFAFA, 0xFFFFFF},
}};

namespace {

constexpr int GridCols = 27;
constexpr int GridRows = 23;
constexpr int TableCols = 13;
constexpr int TableRows = 11;
// Marker colour that Setup and Execute treat as "transparent" rather than as a real colour.
constexpr TColor TransparentColor = 0x10FFFFFF;

// Function-local static, so a reader installed by SetScreenPixelReader persists across calls and
// dialogs; ReadScreenPixel prefers it over the platform fallbacks.
TScreenPixelReader& PixelReader()
{
    static TScreenPixelReader reader;
    return reader;
}

// Passes a layout size through ScaleToDPI; every widget geometry in the dialog goes through it.
int S(int Value)
{
    return ScaleToDPI(Value);
}

int32_t R(double Value)
{
    return static_cast<int32_t>(Round(Value));
}

// Rounds, then clamps to 0..255 before narrowing, so e.g. 300.4 gives 255 and -1.2 gives 0 instead
// of wrapping.
uint8_t R8(double Value)
{
    return static_cast<uint8_t>(std::clamp<int64_t>(Round(Value), 0, 255));
}

// The width of a grid column (or the height of a row).
int LineSize(int Index)
{
    // Scaled sizes: header and even (cell) lines are 20, odd (gap) lines are 4.
    if (Index == 0)
        return S(20);
    return Index % 2 ? S(4) : S(20);
}

int LineStart(int Index)
{
    int start = 0;
    for (int i = 0; i < Index; ++i)
        start += LineSize(i);
    return start;
}

int LineAt(int Pos, int Count)
{
    if (Pos < 0)
        return -1;
    for (int i = 0; i < Count; ++i) {
        if (Pos < LineSize(i))
            return i;
        Pos -= LineSize(i);
    }
    return -1;
}

// Forces alpha to 255 and keeps only the low 24 RGB bits of the table value.
ARGB Opaque(uint32_t RGB)
{
    return 0xFF000000u | (RGB & 0xFFFFFF);
}

// The program's own pictures of the dialog's buttons: eyedropper, no colour, help.
QImage ButtonPicture(int Index)
{
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The index order matches MyImageList1: BtnPipette uses image 0, BtnKeineFarbe image 1 and
    // BtnHelp image 2.
    switch (Index) {
    case 0: {
        painter.setPen(QPen(QColor(40, 40, 40), 2));
        painter.drawLine(QPointF(5, 17), QPointF(14, 8));
        painter.setBrush(QColor(40, 40, 40));
        painter.drawEllipse(QPointF(16, 6), 3, 3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 110, 220));
        painter.drawEllipse(QPointF(4.5, 17.5), 2, 2);
        break;
    }
    case 1:
        painter.setPen(QPen(QColor(200, 0, 0), 2.5));
        painter.drawRect(QRectF(4, 4, 14, 14));
        painter.drawLine(QPointF(4, 18), QPointF(18, 4));
        break;
    default:
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 90, 200));
        painter.drawEllipse(QRectF(2, 2, 18, 18));
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(14);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(2, 2, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    return image;
}

TLumPanel* MakePanel(QWidget* Parent, const QRect& Geometry)
{
    auto* panel = new TLumPanel(Parent);
    panel->setGeometry(Geometry);
    panel->SetBevelInner(bvRaised);
    panel->SetBevelOuter(bvLowered);
    return panel;
}

// Lays the swatches left to right, wrapping at the panel's width.
void FlowSwatches(TLumPanel* Panel)
{
    // Only TLumPanel children are placed, in child order, starting at the top-left of the contents
    // area with a 2-pixel margin.
    const QRect area = Panel->contentsRect();
    int x = area.left();
    int y = area.top();
    int rowHeight = 0;
    for (QObject* object : Panel->children()) {
        auto* swatch = qobject_cast<TLumPanel*>(object);
        if (!swatch)
            continue;
        const QSize size = swatch->size();
        const int margin = 2;
        // A new row starts only when the row already holds a swatch, so a swatch wider than the
        // panel still goes on its own row instead of wrapping forever.
        if (x > area.left() && x + size.width() + margin > area.right() + 1) {
            x = area.left();
            y += rowHeight + margin;
            rowHeight = 0;
        }
        swatch->move(x + margin, y + margin);
        x += size.width() + margin;
        // The row advance uses the tallest swatch of the finished row.
        rowHeight = std::max(rowHeight, size.height());
    }
}

}  // namespace

// x is the hue (0..255). In the upper half, saturation rises from 0 to 254 at full value; in the
// lower half, value falls from 255 to 1 at full saturation. TakeColorSpacePoint and
// PaintColorSpace use the same mapping.
void BuildColorSpaceBitmap()
{
    ColorSpaceBitmap = QImage(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            uint8_t r;
            uint8_t g;
            uint8_t b;
            if (y <= 127)
                HSVToRGB(x, 2 * y, 255, r, g, b);
            else
                HSVToRGB(x, 255, 255 - 2 * (y - 128), r, g, b);
            ColorSpaceBitmap.setPixel(x, y, qRgb(r, g, b));
        }
}

void InitDlgColors()
{
    // Must run before any dialog paints the colour space; the constructor rebuilds the picture
    // anyway if it is still null.
    BuildColorSpaceBitmap();
    LoadUsedColors();
}

void DoneDlgColors()
{
    // Saves before clearing, so the list written is the one collected during the session.
    SaveUsedColors();
    UsedColors.clear();
    ColorSpaceBitmap = QImage();
}

// Returns true and sets RGB (alpha bits removed) only when a pixel could be read; otherwise RGB is
// left untouched. With no reader installed, only X11 and Wayland sessions are tried.
bool ReadScreenPixel(QPoint Global, uint32_t& RGB)
{
    if (PixelReader())
        return PixelReader()(Global, RGB);
    const QString platform = QGuiApplication::platformName();
    if (platform == QStringLiteral("xcb")) {
        // X11 hands out the pixels of every window.
        QScreen* screen = QGuiApplication::screenAt(Global);
        if (!screen)
            return false;
        // The grab takes coordinates relative to the screen found under the point, so its origin
        // is subtracted from the global position.
        const QPoint local = Global - screen->geometry().topLeft();
        const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
        if (pixel.isNull())
            return false;
        RGB = pixel.pixel(0, 0) & 0xFFFFFF;
        return true;
    }
    if (platform.startsWith(QStringLiteral("wayland"))) {
        // Only the program's own windows can be read.
        QWidget* widget = QApplication::widgetAt(Global);
        if (!widget)
            return false;
        const QPoint local = widget->mapFromGlobal(Global);
        const QImage pixel = widget->grab(QRect(local, QSize(1, 1))).toImage();
        if (pixel.isNull())
            return false;
        RGB = pixel.pixel(0, 0) & 0xFFFFFF;
        return true;
    }
    return false;
}

void SetScreenPixelReader(TScreenPixelReader Reader)
{
    // Installing a reader that tests false makes ReadScreenPixel fall back to the platform paths
    // again.
    PixelReader() = std::move(Reader);
}

// ---- TDlgPaintBox -----------------------------------------------------------------------

void TDlgPaintBox::paintEvent(QPaintEvent* Event)
{
    (void)Event;
    // Each event is forwarded only when its callback is set; without OnPaint not even a painter is
    // opened.
    if (!OnPaint)
        return;
    QPainter painter(this);
    OnPaint(painter);
}

void TDlgPaintBox::mousePressEvent(QMouseEvent* Event)
{
    if (OnMouseDown)
        OnMouseDown(Event);
}

void TDlgPaintBox::mouseMoveEvent(QMouseEvent* Event)
{
    if (OnMouseMove)
        OnMouseMove(Event);
}

void TDlgPaintBox::mouseReleaseEvent(QMouseEvent* Event)
{
    if (OnMouseUp)
        OnMouseUp(Event);
}

void TDlgPaintBox::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (OnDblClick)
        OnDblClick(Event);
}

// ---- TColorSwatch ----------------------------------------------------------------------

TColorSwatch::TColorSwatch(QWidget* Parent, ARGB Color) : TLumPanel(Parent), FColor(Color)
{
    // Swatches draw no outer bevel; PaintBackground fills an inset rectangle instead.
    SetBevelOuter(bvNone);
}

void TColorSwatch::PaintBackground(QPainter& Canvas)
{
    TLumPanel::PaintBackground(Canvas);
    TMyGraphics graphics(&Canvas, false, true);
    // The colour is painted 4 pixels inside each edge so the panel border stays visible.
    const QRect r = rect().adjusted(4, 4, -4, -4);
    const TGPRectF rect{float(r.left()), float(r.top()), float(r.width()), float(r.height())};
    // A checker pattern goes under any colour that is not fully opaque, so its alpha shows.
    if ((FColor >> 24) != 255)
        graphics.FillRectangle(GPCheckerBrush.get(), rect);
    GPSharedBrush->SetColor(FColor);
    graphics.FillRectangle(GPSharedBrush.get(), rect);
}

void TColorSwatch::mousePressEvent(QMouseEvent* Event)
{
    // Remembers whether the press was a left press; mouseReleaseEvent needs it to recognise a
    // click.
    FPressed = Event->button() == Qt::LeftButton;
}

void TColorSwatch::mouseReleaseEvent(QMouseEvent* Event)
{
    // A click needs a left press and a left release, with the release still inside the swatch;
    // dragging out cancels it.
    const bool click = FPressed && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
    FPressed = false;
    if (click && OnClick)
        OnClick(this);
}

// ---- TDlgColors ----------------------------------------------------------------------------

TDlgColors::TDlgColors(QWidget* Parent) : TForm(Parent), MyImageList1(std::make_unique<TMyImageList>())
{
    setWindowTitle(QStringLiteral("Farben"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(S(670), S(470));
    // Added in the order eyedropper, no colour, help, which the buttons' image indices depend on.
    for (int i = 0; i < 3; ++i)
        MyImageList1->AddImage(ButtonPicture(i));
    // Covers dialogs opened without InitDlgColors or after DoneDlgColors cleared the picture.
    if (ColorSpaceBitmap.isNull())
        BuildColorSpaceBitmap();
    FColorSpace = DPIScaling ? ColorSpaceBitmap.scaled(S(256), S(256)) : ColorSpaceBitmap;

    // The strip stays at an unscaled 25×260; PaintSlider stretches it to the paint box when DPI
    // scaling is on.
    FBmpSlider = QImage(25, 260, QImage::Format_RGB32);
    // Background for the transparency previews: checker, black and white blocks of 40 scaled
    // pixels each, then a hue gradient on the remaining 105; PaintTransPreview lays the colour
    // over it.
    FBmpTransBG = QImage(S(225), S(28), QImage::Format_ARGB32);
    {
        QPainter painter(&FBmpTransBG);
        TMyGraphics graphics(&painter, false, true);
        graphics.FillRectangle(GPCheckerBrush.get(), 0.0f, 0.0f, float(S(40)), float(S(28)));
        graphics.FillRectangle(GPBlackBrush.get(), float(S(40)), 0.0f, float(S(40)), float(S(28)));
        graphics.FillRectangle(GPWhiteBrush.get(), float(S(80)), 0.0f, float(S(40)), float(S(28)));
        FillHueGradient(graphics, TGPRectF{float(S(120)), 0.0f, float(S(105)), float(S(28))});
    }
    // CreateControls must run before DrawBrightnessStrip and before any Setup, since
    // SetCurrentColor touches TBDeckung, CBTransparent and the inputs.
    CreateControls();
    DrawBrightnessStrip();
    // The filter is application-wide so keys aimed at child controls reach FormKeyDown first; the
    // destructor removes it again.
    QApplication::instance()->installEventFilter(this);
}

TDlgColors::~TDlgColors()
{
    QApplication::instance()->removeEventFilter(this);
}

void TDlgColors::CreateControls()
{
    PageControl1 = new TMyPageControl(this);
    PageControl1->setGeometry(0, S(-2), S(666), S(422));
    TSStandard = new TMyTabSheet;
    TSStandard->SetCaption(QStringLiteral("Standard"));
    TSStandard->SetPageControl(PageControl1);
    TSErweitert = new TMyTabSheet;
    TSErweitert->SetCaption(QStringLiteral("Erweitert"));
    TSErweitert->SetPageControl(PageControl1);
    TSFarbkreis = new TMyTabSheet;
    TSFarbkreis->SetCaption(QStringLiteral("Farbkreis"));
    TSFarbkreis->SetPageControl(PageControl1);

    // CreateSharedControls runs after the pages because it parents its widgets to TSStandard;
    // PageChanged later moves them.
    CreateStandardPage();
    CreateErweitertPage();
    CreateFarbkreisPage();
    CreateSharedControls();

    BtnOK = new TImgButton(this);
    BtnOK->SetKind(bkOK);
    BtnOK->setGeometry(S(76), S(432), S(125), S(30));
    // OkClick adds the current colour to the used-colour list.
    BtnOK->OnClick = [this](TObject*) { OkClick(); };
    BtnKeineFarbe = new TImgButton(this);
    BtnKeineFarbe->SetCaption(QStringLiteral("Keine Farbe"));
    BtnKeineFarbe->setGeometry(S(207), S(432), S(125), S(30));
    // mrNo is the result every Execute overload turns into "no colour".
    BtnKeineFarbe->SetModalResult(mrNo);
    BtnKeineFarbe->SetEnabledImages(MyImageList1.get());
    BtnKeineFarbe->SetEnabledIndex(1);
    BtnKeineFarbe->setToolTip(
        QStringLiteral("\"Keine Farbe\" auswählen bzw.\nFarbe entfernen und Dialog verlassen."));
    // Clears the colour so UpdateColorName would show the empty caption.
    BtnKeineFarbe->OnClick = [this](TObject*) { FAktColor = 0; };
    BtnCancel = new TImgButton(this);
    BtnCancel->SetKind(bkCancel);
    BtnCancel->setGeometry(S(338), S(432), S(125), S(30));
    BtnHelp = new TImgButton(this);
    BtnHelp->SetCaption(QStringLiteral("Hilfe"));
    BtnHelp->setGeometry(S(469), S(432), S(125), S(30));
    BtnHelp->SetDefaultImages(true);
    BtnHelp->SetEnabledIndex(2);
    BtnHelp->OnClick = [this](TObject*) { HelpClick(); };

    SetWidgetHelpContext(TSStandard, HelpContextStandard);
    SetWidgetHelpContext(TSErweitert, HelpContextErweitert);
    SetWidgetHelpContext(TSFarbkreis, HelpContextFarbkreis);
    // Without all three help topics, the help button is hidden and the other three buttons move 65
    // scaled pixels right so the row stays centred.
    if (HelpContextStandard == 0 || HelpContextErweitert == 0 || HelpContextFarbkreis == 0) {
        BtnHelp->hide();
        BtnOK->move(S(141), BtnOK->y());
        BtnKeineFarbe->move(S(272), BtnKeineFarbe->y());
        BtnCancel->move(S(403), BtnCancel->y());
    }
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
}

void TDlgColors::CreateStandardPage()
{
    DGColors = new TDlgPaintBox(TSStandard);
    // The box is larger than the grid, which spans 20 + 13 × 24 = 332 by 20 + 11 × 24 = 284 pixels
    // unscaled.
    DGColors->setGeometry(S(5), S(3), S(342), S(296));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    DGColors->setFont(arial);
    // Strong focus lets the grid take keyboard input for FormKeyDown's arrows, letters and digits.
    DGColors->setFocusPolicy(Qt::StrongFocus);
    DGColors->OnPaint = [this](QPainter& Canvas) { PaintGrid(Canvas); };
    DGColors->OnMouseDown = [this](QMouseEvent* Event) { GridMouseDown(Event); };
    // Relies on FColClicked and FRowClicked from the press that precedes the double click; only a
    // colour cell confirms the dialog.
    DGColors->OnDblClick = [this](QMouseEvent*) {
        if (FColClicked >= 2 && FColClicked % 2 == 0 && FRowClicked >= 2 && FRowClicked % 2 == 0)
            BtnOK->Click();
    };
    LbFarbe = new QLabel(QStringLiteral("Ausgewählt:"), TSStandard);
    LbFarbe->move(S(5), S(308));
    // Shows the current colour as background and its name as caption; UpdateControls sets the text
    // colour for contrast.
    PnFarbe = new TLumPanel(TSStandard);
    PnFarbe->setGeometry(S(88), S(304), S(259), S(24));
    PnFarbe->SetBevelOuter(bvNone);
    PnFarbe->SetBorderStyle(bsSingle);
    PnFarbe->setFont(QFont(QStringLiteral("Arial")));
}

void TDlgColors::CreateErweitertPage()
{
    PnFarbraum = new TLumPanel(TSErweitert);
    PnFarbraum->setGeometry(S(4), S(4), S(272), S(272));
    PnFarbraum->SetBevelOuter(bvNone);
    PnFarbraum->SetBorderStyle(bsSingle);
    PBFarbraum = new TDlgPaintBox(PnFarbraum);
    PBFarbraum->setGeometry(S(6), S(6), S(256), S(256));
    PBFarbraum->OnPaint = [this](QPainter& Canvas) { PaintColorSpace(Canvas); };
    PBFarbraum->OnMouseDown = [this](QMouseEvent* Event) {
        // While FMouseDown is set, PaintColorSpace draws the crosshair in grey.
        FMouseDown = true;
        TakeColorSpacePoint(Event->position().toPoint().x(), Event->position().toPoint().y());
    };
    PBFarbraum->OnMouseMove = [this](QMouseEvent* Event) {
        if (Event->buttons() & Qt::LeftButton)
            TakeColorSpacePoint(Event->position().toPoint().x(), Event->position().toPoint().y());
    };
    PBFarbraum->OnMouseUp = [this](QMouseEvent*) {
        FMouseDown = false;
        PBFarbraum->update();
    };
    PBSlider = new TDlgPaintBox(TSErweitert);
    PBSlider->setGeometry(S(285), S(10), S(25), S(260));
    PBSlider->OnPaint = [this](QPainter& Canvas) { PaintSlider(Canvas); };
    // The hue keeps its column; only the height picks.
    const auto stripPick = [this](QMouseEvent* Event) {
        int y = Event->position().toPoint().y();
        // Converts the strip's y position to 96-DPI units, then scales both values back up because
        // TakeColorSpacePoint divides them again. Example at ScreenDPI 144, hue 180 and y 300: y
        // becomes 200 and x 128, they are passed as 192 and 300, and TakeColorSpacePoint gets 128
        // and 200 back.
        if (DPIScaling)
            y = y * 96 / ScreenDPI;
        const int x = R(FColorH / 360.0 * 255);
        TakeColorSpacePoint(DPIScaling ? x * ScreenDPI / 96 : x, DPIScaling ? y * ScreenDPI / 96 : y);
    };
    PBSlider->OnMouseDown = [this, stripPick](QMouseEvent* Event) {
        FMouseDown = true;
        stripPick(Event);
    };
    PBSlider->OnMouseMove = [stripPick](QMouseEvent* Event) {
        if (Event->buttons() & Qt::LeftButton)
            stripPick(Event);
    };
    PBSlider->OnMouseUp = [this](QMouseEvent*) {
        FMouseDown = false;
        PBFarbraum->update();
    };
    BtnPipette = new TImgButton(TSErweitert);
    BtnPipette->SetCaption(QStringLiteral("Farbe aufnehmen"));
    BtnPipette->setGeometry(S(4), S(282), S(158), S(30));
    BtnPipette->SetEnabledImages(MyImageList1.get());
    BtnPipette->SetEnabledIndex(0);
    BtnPipette->OnClick = [this](TObject*) { StartPipette(); };
    PBPipette = new TDlgPaintBox(TSErweitert);
    PBPipette->setGeometry(S(171), S(282), S(105), S(30));
    // Stays empty until the eyedropper has read a pixel.
    PBPipette->OnPaint = [this](QPainter& Canvas) {
        if (FPipetteClr != clNone)
            Canvas.fillRect(PBPipette->rect(), ColorToQColor(FPipetteClr));
    };
}

void TDlgColors::CreateFarbkreisPage()
{
    ColorCircle1 = new TColorCircle(TSFarbkreis);
    ColorCircle1->setGeometry(S(4), S(4), S(300), S(300));
    ColorCircle1->SetBevelInner(bvRaised);
    ColorCircle1->SetBevelOuter(bvLowered);
    ColorCircle1->OnColorChanged = [this](TColorControl*) { CircleChanged(); };

    PnFarbwerte = MakePanel(TSFarbkreis, QRect(S(315), S(3), S(342), S(173)));
    // One row per colour channel: caption, slider type, the member fields that receive the created
    // slider and input, the input's maximum, and the tooltip.
    struct Row {
        const char* Label;
        TColorSliderType Type;
        TColorSlider** Slider;
        TIntInput** Input;
        int Max;
        const char* Hint;
    };
    const Row rows[] = {
        {"H:", cstHue, &CSHue, &IIHue, 360, "Farbton (Hue)"},
        {"S:", cstSaturation, &CSSat, &IISat, 100, "Sättigung (Saturation)"},
        {"V:", cstValue, &CSVal, &IIVal, 100, "Intensität (Value)"},
        {"R:", cstRed, &CSRed, &IIRed, 255, "Rotanteil"},
        {"G:", cstGreen, &CSGreen, &IIGreen, 255, "Grünanteil"},
        {"B:", cstBlue, &CSBlue, &IIBlue, 255, "Blauanteil"},
    };
    // Unscaled top edges of the six rows; the gap before R separates the HSV block from the RGB
    // block.
    const int ys[] = {8, 34, 60, 89, 115, 141};
    for (int i = 0; i < 6; ++i) {
        const Row& row = rows[i];
        const QString hint = QString::fromUtf8(row.Hint);
        auto* label = new QLabel(QString::fromUtf8(row.Label), PnFarbwerte);
        label->move(S(8), S(ys[i]) + S(4));
        label->setToolTip(hint);
        auto* slider = new TColorSlider(PnFarbwerte);
        slider->SetSliderType(row.Type);
        slider->setGeometry(S(24), S(ys[i]), S(248), S(24));
        slider->setToolTip(hint);
        // The slider is captured so SliderChanged can tell which channel moved.
        slider->OnColorChanged = [this, slider](TColorControl*) { SliderChanged(slider); };
        *row.Slider = slider;
        auto* input = new TIntInput(PnFarbwerte);
        input->setGeometry(S(275), S(ys[i]), S(58), S(24));
        input->SetMin(0);
        input->SetMax(row.Max);
        // Fixed 0..Max range without wrapping; InputChanged still clamps the value it reads.
        input->SetAutoRange(false);
        input->SetWrap(false);
        input->SetShowScrollbar(false);
        input->SetSoundOnError(sndNone);
        input->SetAcceptReturn(false);
        input->setToolTip(hint);
        // The input is captured so InputChanged knows which channel to replace.
        input->OnChangeValue = [this, input](TObject*) { InputChanged(input); };
        *row.Input = input;
    }

    PnVorschau = MakePanel(TSFarbkreis, QRect(S(315), S(236), S(342), S(68)));
    (new QLabel(QStringLiteral("Aktuell:"), PnVorschau))->move(S(8), S(10));
    (new QLabel(QStringLiteral("Vorher:"), PnVorschau))->move(S(8), S(40));
    PBAktuell = new TDlgPaintBox(PnVorschau);
    PBAktuell->setGeometry(S(60), S(4), S(50), S(28));
    PBAktuell->OnPaint = [this](QPainter& Canvas) {
        // Current colour drawn opaque from the RGB fields.
        Canvas.fillRect(PBAktuell->rect(), QColor(FColorR, FColorG, FColorB));
    };
    PBVorher = new TDlgPaintBox(PnVorschau);
    PBVorher->setGeometry(S(60), S(34), S(50), S(28));
    PBVorher->OnPaint = [this](QPainter& Canvas) {
        // The old colour with its alpha forced to 255; PBVorTrans shows it with its own alpha.
        Canvas.fillRect(PBVorher->rect(), QColor::fromRgb(FOldColor | 0xFF000000u));
    };
    PBAktTrans = new TDlgPaintBox(PnVorschau);
    PBAktTrans->setGeometry(S(110), S(4), S(225), S(28));
    PBAktTrans->OnPaint = [this](QPainter& Canvas) {
        // Current RGB combined with the separate alpha field FColorA, which the slider and input
        // paths do not touch.
        PaintTransPreview(Canvas, (uint32_t(FColorA) << 24) | (FAktColor & 0xFFFFFF));
    };
    PBVorTrans = new TDlgPaintBox(PnVorschau);
    PBVorTrans->setGeometry(S(110), S(34), S(225), S(28));
    PBVorTrans->OnPaint = [this](QPainter& Canvas) { PaintTransPreview(Canvas, FOldColor); };
}

void TDlgColors::CreateSharedControls()
{
    NBZusatz = new QStackedWidget(TSStandard);
    NBZusatz->resize(S(342), S(55));
    // Pages are added in the order empty, transparent check box, opacity bar, because
    // SetNotebookPage uses the page value directly as the stack index.
    NBZusatz->addWidget(new QWidget);
    auto* transparentPage = new QWidget;
    CBTransparent = new TMultilineCheckBox(transparentPage);
    CBTransparent->setText(QStringLiteral("Transparent, d.h. der Hintergrund scheint durch"));
    CBTransparent->setGeometry(0, S(6), S(338), S(40));
    CBTransparent->OnClick = [this](TObject*) { ApplyTransparent(); };
    NBZusatz->addWidget(transparentPage);
    auto* opacityPage = new QWidget;
    Label9 = new QLabel(QStringLiteral("Deckungskraft\nder Farbe in %:"), opacityPage);
    Label9->setGeometry(0, S(12), S(110), S(31));
    TBDeckung = new TZoomTrackBar(opacityPage);
    TBDeckung->setGeometry(S(102), S(5), S(232), S(41));
    TBDeckung->SetBevelOuter(bvNone);
    TBDeckung->SetMax(100);
    TBDeckung->SetFrequency(20);
    TBDeckung->SetLineSize(5);
    TBDeckung->SetPageSize(10);
    // Calls OpacityScrolled, which ignores positions set by SetCurrentColor.
    TBDeckung->OnScroll = [this](TObject*, TScrollCode, int32_t& Pos) { OpacityScrolled(Pos); };
    NBZusatz->addWidget(opacityPage);

    // Unscaled start geometry; PageChanged sets the final, scaled geometry.
    FPUsedColors = MakePanel(TSStandard, QRect(356, 3, 301, 382));
}

void TDlgColors::SetNotebookPage(TNotebookPage Page)
{
    NBZusatz->setCurrentIndex(Page);
}

void TDlgColors::AddUsedColorSwatches()
{
    // One swatch per entry of UsedColors, in list order, each keeping the colour's alpha.
    const QSize size = DPIScaling ? QSize(S(53), S(24)) : QSize(53, 24);
    for (const ARGB color : UsedColors) {
        auto* swatch = new TColorSwatch(FPUsedColors, color);
        swatch->resize(size);
        swatch->SetBorderWidth(S(3));
        // A click takes the colour including alpha, looks up its table cell and repaints the grid
        // so the marker follows.
        swatch->OnClick = [this, color](TObject*) {
            SetCurrentColor(color);
            FindStandardColor();
            DGColors->update();
        };
        swatch->show();
    }
    FlowSwatches(FPUsedColors);
}

// ---- Execute ------------------------------------------------------------------------------------

bool TDlgColors::Execute(TColor& Color, bool Transparent)
{
    // The dialog is parented to the active window and destroyed when the unique pointer leaves
    // scope, after its fields have been read.
    auto dialog = std::make_unique<TDlgColors>(QApplication::activeWindow());
    dialog->SetNotebookPage(Transparent ? nbTransparent : nbNichts);
    dialog->Setup(Color, 255);
    // Must follow Setup, because SetCurrentColor unticks the box; the box is ticked only when
    // transparency is allowed and the marker colour was passed in.
    dialog->CBTransparent->SetChecked(Transparent && Color == TransparentColor);
    // Hides or shows the other tabs and sets the caption to match the box.
    dialog->ApplyTransparent();
    // Taken after Setup, so it holds the parsed starting colour for the "Vorher" previews.
    dialog->FOldColor = dialog->FAktColor;
    const TModalResult result = dialog->ShowModal();
    if (result == mrOk) {
        // The TColor result carries no alpha; with transparency allowed and the box ticked the
        // marker is returned instead.
        Color = Transparent && dialog->CBTransparent->Checked()
                    ? TransparentColor
                    : RGBToColor(dialog->FColorR, dialog->FColorG, dialog->FColorB);
        return true;
    }
    if (result == mrNo) {
        Color = clNone;
        return true;
    }
    // Any other result, such as cancel or closing the window, leaves Color unchanged.
    return false;
}

bool TDlgColors::Execute(TColor& Color, uint8_t& Deckung)
{
    auto dialog = std::make_unique<TDlgColors>(QApplication::activeWindow());
    dialog->SetNotebookPage(nbDeckung);
    dialog->Setup(Color, Deckung);
    // The old colour is rebuilt from Setup's parsed channels, so the "Vorher" preview includes the
    // starting opacity.
    dialog->FOldColor = (uint32_t(dialog->FColorA) << 24) | (uint32_t(dialog->FColorR) << 16)
                        | (uint32_t(dialog->FColorG) << 8) | dialog->FColorB;
    const TModalResult result = dialog->ShowModal();
    if (result == mrOk) {
        Color = RGBToColor(dialog->FColorR, dialog->FColorG, dialog->FColorB);
        Deckung = dialog->FColorA;
        return true;
    }
    if (result == mrNo) {
        Color = clNone;
        Deckung = 0;
        return true;
    }
    return false;
}

bool TDlgColors::Execute(ARGB& Color)
{
    auto dialog = std::make_unique<TDlgColors>(QApplication::activeWindow());
    dialog->SetNotebookPage(nbDeckung);
    // The alpha byte of the ARGB value becomes the starting opacity.
    dialog->Setup(ARGBToColor(Color), static_cast<uint8_t>(Color >> 24));
    dialog->FOldColor = Color;
    const TModalResult result = dialog->ShowModal();
    if (result == mrOk) {
        Color = (uint32_t(dialog->FColorA) << 24) | (uint32_t(dialog->FColorR) << 16)
                | (uint32_t(dialog->FColorG) << 8) | dialog->FColorB;
        return true;
    }
    if (result == mrNo) {
        // "Keine Farbe" yields a value of all zero bits, alpha included.
        Color = 0;
        return true;
    }
    return false;
}

void TDlgColors::Setup(TColor Color, uint8_t Alpha)
{
    // Takes only the font family of the calling window, keeping the dialog's own size.
    if (QWidget* main = QApplication::activeWindow(); main && main != this) {
        QFont font = this->font();
        font.setFamily(main->font().family());
        setFont(font);
    }
    // The marker and clNone map to fixed ARGB values; Alpha is applied only to ordinary colours.
    if (Color == TransparentColor)
        FAktColor = 0xFFFFFFFF;
    else if (Color == clNone)
        FAktColor = 0xFF000000;
    else
        FAktColor = (uint32_t(Alpha) << 24) | (ColorToARGB(Color) & 0xFFFFFF);
    SetCurrentColor(FAktColor);
    FindStandardColor();
    // Opens the table page when the colour is in the table, otherwise the colour-space page.
    PageControl1->setCurrentWidget(FIdxX < 0 ? TSErweitert : TSStandard);
    // Called directly because Qt emits currentChanged only when the page actually changes.
    PageChanged();
    FPipetteClr = clNone;
    // Appends swatches each time Setup runs, using the list as it is at that moment.
    AddUsedColorSwatches();
}

void TDlgColors::SetCurrentColor(ARGB Color)
{
    // Central entry for a new colour: every other field is derived from Color here.
    FAktColor = Color;
    FColorA = static_cast<uint8_t>(Color >> 24);
    // The bar shows the opacity; the alpha itself stays as it is.
    FSettingBar = true;
    // Without the guard, OpacityScrolled would write the rounded percentage back: alpha 129 → bar
    // 51 → 51 × 2.55 = 130.05 → alpha 130.
    TBDeckung->SetPosition(R(FColorA / 255.0 * 100));
    FSettingBar = false;
    GPColorToHSV(Color, FColorH, FColorS, FColorV);
    FColorR = static_cast<uint8_t>(Color >> 16);
    FColorG = static_cast<uint8_t>(Color >> 8);
    FColorB = static_cast<uint8_t>(Color);
    // Any new colour unticks the transparent box; callers that need it ticked set it afterwards.
    CBTransparent->SetChecked(false);
    UpdateControls();
    UpdateErweitert();
}

void TDlgColors::OpacityScrolled(int32_t Position)
{
    if (FSettingBar)
        return;
    // Percent to alpha, e.g. 40 → 102; only the trans preview repaints, because the other controls
    // show opaque colours.
    FColorA = R8(Position * 255.0 / 100);
    PBAktTrans->update();
}

void TDlgColors::HSVChanged()
{
    // FAktColor's alpha byte comes from the HSV conversion while the chosen opacity stays in
    // FColorA; the outputs combine FColorA with FAktColor's RGB.
    FAktColor = HSVToGPColor(FColorH, FColorS, FColorV);
    FColorR = static_cast<uint8_t>(FAktColor >> 16);
    FColorG = static_cast<uint8_t>(FAktColor >> 8);
    FColorB = static_cast<uint8_t>(FAktColor);
    UpdateControls();
    UpdateErweitert();
}

void TDlgColors::RGBChanged()
{
    // The alpha byte of FAktColor is forced to 255 here; opacity stays in FColorA.
    FAktColor = 0xFF000000u | (uint32_t(FColorR) << 16) | (uint32_t(FColorG) << 8) | FColorB;
    GPColorToHSV(FAktColor, FColorH, FColorS, FColorV);
    UpdateControls();
    UpdateErweitert();
}

void TDlgColors::UpdateControls()
{
    // Every control receives the same FAktColor, so the view that triggered the change is
    // overwritten with the rounded result too.
    ColorCircle1->SetGPColor(FAktColor);
    for (TColorSlider* slider : {CSHue, CSSat, CSVal, CSRed, CSGreen, CSBlue})
        slider->SetGPColor(FAktColor);
    IIHue->SetValue(FColorH);
    IISat->SetValue(FColorS);
    IIVal->SetValue(FColorV);
    IIRed->SetValue(FColorR);
    IIGreen->SetValue(FColorG);
    IIBlue->SetValue(FColorB);
    const TColor color = ARGBToColor(FAktColor);
    PnFarbe->SetColor(color);
    QPalette palette = PnFarbe->palette();
    // Dark colours (brightness up to 128) get white caption text, lighter ones black.
    palette.setColor(QPalette::WindowText, ColorBrightness(color) <= 128 ? Qt::white : Qt::black);
    PnFarbe->setPalette(palette);
    PBAktuell->update();
    PBAktTrans->update();
}

void TDlgColors::UpdateErweitert()
{
    // The strip depends on the hue, so it is redrawn before the paint boxes repaint.
    DrawBrightnessStrip();
    PBFarbraum->update();
    PBSlider->update();
    UpdateColorName();
}

void TDlgColors::UpdateColorName()
{
    // A colour value of 0, as after "Keine Farbe", shows the empty caption instead of a name.
    PnFarbe->SetCaption(FAktColor == 0 ? QStringLiteral("(keine / ohne Farbe)")
                                       : ColorToText(ARGBToColor(FAktColor), false));
}

void TDlgColors::ApplyTransparent()
{
    const bool ticked = CBTransparent->Checked();
    // While transparent is ticked, only the Standard tab stays visible.
    PageControl1->setTabVisible(PageControl1->indexOf(TSErweitert), !ticked);
    PageControl1->setTabVisible(PageControl1->indexOf(TSFarbkreis), !ticked);
    if (ticked)
        PnFarbe->SetCaption(QStringLiteral("Transparent"));
    else
        UpdateColorName();
    // The grid hides its selection marker while the box is ticked.
    DGColors->update();
}

bool TDlgColors::CellMarked() const
{
    return FIdxX >= 0 && FIdxY >= 0 && !CBTransparent->Checked();
}

void TDlgColors::FindStandardColor()
{
    // Compares RGB only, ignoring alpha. The scan runs column by column, so a value listed twice
    // resolves to the lower column index; no match sets both indices to -1.
    const uint32_t rgb = FAktColor & 0xFFFFFF;
    for (int x = 0; x < TableCols; ++x)
        for (int y = 0; y < TableRows; ++y)
            if (StandardColors[y][x] == rgb) {
                FIdxX = x;
                FIdxY = y;
                return;
            }
    FIdxX = -1;
    FIdxY = -1;
}

void TDlgColors::PageChanged()
{
    QWidget* page = PageControl1->currentWidget();
    if (!page)
        return;
    // On the table page the notebook sits below the grid and the used colours fill the right side.
    if (page == TSStandard) {
        NBZusatz->setParent(TSStandard);
        NBZusatz->move(S(5), S(335));
        FindStandardColor();
        FPUsedColors->setParent(TSStandard);
        FPUsedColors->setGeometry(DPIScaling ? QRect(S(356), S(3), S(301), S(382)) : QRect(356, 3, 301, 382));
    } else {
        // On the other pages the value and preview panels move to the page shown, with the
        // notebook between them and the used colours as a strip along the bottom.
        PnFarbwerte->setParent(page);
        PnFarbwerte->move(S(315), S(3));
        PnVorschau->setParent(page);
        PnVorschau->move(S(315), S(236));
        // Reparented widgets start hidden in Qt, so each one is shown again.
        PnFarbwerte->show();
        PnVorschau->show();
        NBZusatz->setParent(page);
        NBZusatz->move(S(317), S(176));
        FPUsedColors->setParent(page);
        FPUsedColors->setGeometry(DPIScaling ? QRect(S(3), S(321), S(654), S(61)) : QRect(3, 321, 654, 65));
    }
    NBZusatz->show();
    FPUsedColors->show();
    // The swatch panel changed width, so the swatches are flowed again.
    FlowSwatches(FPUsedColors);
}

// ---- page "Standard" ------------------------------------------------------------------------

QRect TDlgColors::CellRect(int Col, int Row) const
{
    // Grid coordinates, gaps and header lines included, in scaled pixels.
    return QRect(LineStart(Col), LineStart(Row), LineSize(Col), LineSize(Row));
}

void TDlgColors::PaintGrid(QPainter& Canvas)
{
    const QColor face = ColorToQColor(clBtnFace);
    Canvas.fillRect(DGColors->rect(), face);
    Canvas.setFont(DGColors->font());
    Canvas.setPen(ColorToQColor(clBtnText));
    for (int col = 0; col < GridCols; ++col)
        for (int row = 0; row < GridRows; ++row) {
            const QRect r = CellRect(col, row);
            // Gap lines stay in the face colour.
            if (col % 2 || row % 2)
                continue;
            if (row == 0 && col > 0) {
                // Column headers A..M and row headers 0..9 then "-", which are the same keys
                // FormKeyDown accepts.
                Canvas.drawText(r, Qt::AlignCenter, QString(QChar(u'A' + col / 2 - 1)));
                continue;
            }
            if (col == 0 && row > 0) {
                const int tableRow = row / 2 - 1;
                Canvas.drawText(r, Qt::AlignCenter,
                                tableRow < 10 ? QString::number(tableRow) : QStringLiteral("-"));
                continue;
            }
            if (col == 0 || row == 0)
                continue;
            const int x = col / 2 - 1;
            const int y = row / 2 - 1;
            Canvas.fillRect(r, QColor::fromRgb(Opaque(StandardColors[y][x])));
            // A black outer frame and a white inner frame keep the marker visible on both dark and
            // light cells.
            if (x == FIdxX && y == FIdxY && !CBTransparent->Checked()) {
                Canvas.save();
                Canvas.setBrush(Qt::NoBrush);
                Canvas.setPen(Qt::black);
                Canvas.drawRect(r.adjusted(0, 0, -1, -1));
                Canvas.setPen(Qt::white);
                Canvas.drawRect(r.adjusted(1, 1, -2, -2));
                Canvas.restore();
            }
        }
}

void TDlgColors::GridMouseDown(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    // Both indices are kept for the double-click handler; a click on a header, gap or outside the
    // grid changes nothing else.
    FColClicked = LineAt(p.x(), GridCols);
    FRowClicked = LineAt(p.y(), GridRows);
    if (FColClicked >= 2 && FColClicked % 2 == 0 && FRowClicked >= 2 && FRowClicked % 2 == 0) {
        FIdxX = FColClicked / 2 - 1;
        FIdxY = FRowClicked / 2 - 1;
        SetCurrentColor(Opaque(StandardColors[FIdxY][FIdxX]));
        // SetCurrentColor unticked the transparent box, so the hidden tabs are shown again and the
        // caption is restored.
        ApplyTransparent();
        DGColors->update();
    }
}

void TDlgColors::SelectCell(int X, int Y)
{
    FIdxX = X;
    FIdxY = Y;
    SetCurrentColor(Opaque(StandardColors[Y][X]));
    DGColors->update();
}

bool TDlgColors::FormKeyDown(int Key, const QString& Text)
{
    // Keys outside the table page go on to the focused control.
    if (PageControl1->currentWidget() != TSStandard)
        return false;
    // With no cell selected, missing coordinates count as 0; e.g. every arrow key then selects the
    // top-left cell.
    const int x = std::max(FIdxX, 0);
    const int y = std::max(FIdxY, 0);
    const bool none = FIdxX < 0 || FIdxY < 0;
    switch (Key) {
    case Qt::Key_Left:
        if (none || FIdxX > 0)
            SelectCell(none ? x : FIdxX - 1, y);
        // Arrow keys at the table edge are still consumed, so they do not move focus.
        return true;
    case Qt::Key_Up:
        if (none || FIdxY > 0)
            SelectCell(x, none ? y : FIdxY - 1);
        return true;
    case Qt::Key_Right:
        if (none)
            SelectCell(0, 0);
        else if (FIdxX < TableCols - 1)
            SelectCell(FIdxX + 1, y);
        return true;
    case Qt::Key_Down:
        if (none)
            SelectCell(0, 0);
        else if (FIdxY < TableRows - 1)
            SelectCell(x, FIdxY + 1);
        return true;
    default:
        break;
    }
    if (Text.size() != 1)
        return false;
    const QChar c = Text.at(0).toUpper();
    // A letter picks the column and keeps the row; a digit picks rows 0..9, "-" picks the last
    // row.
    if (c >= u'A' && c <= u'M') {
        SelectCell(c.unicode() - u'A', y);
        return true;
    }
    if (c >= u'0' && c <= u'9') {
        SelectCell(x, c.unicode() - u'0');
        return true;
    }
    if (c == u'-') {
        SelectCell(x, TableRows - 1);
        return true;
    }
    return false;
}

bool TDlgColors::eventFilter(QObject* Watched, QEvent* Event)
{
    // The form sees the keys of its controls first.
    if (Event->type() == QEvent::KeyPress && isVisible()) {
        auto* widget = qobject_cast<QWidget*>(Watched);
        if (widget && (widget == this || isAncestorOf(widget))) {
            auto* key = static_cast<QKeyEvent*>(Event);
            // Keys with Ctrl or Alt are passed through so shortcuts keep working.
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::ShiftModifier
                || key->modifiers() == Qt::KeypadModifier) {
                if (FormKeyDown(key->key(), key->text()))
                    return true;
            }
        }
    }
    return TForm::eventFilter(Watched, Event);
}

// ---- page "Erweitert" ------------------------------------------------------------------------

void TDlgColors::DrawBrightnessStrip()
{
    // Paints 256 rows at y 2..257 and x 4..14 for the current hue, with the same
    // saturation-then-value ramp as one column of the colour-space picture.
    FBmpSlider.fill(Qt::white);
    const int h = R(FColorH / 360.0 * 255);
    for (int i = 0; i < 256; ++i) {
        const int s = i < 128 ? 2 * i : 255;
        const int v = i < 128 ? 255 : 255 - (2 * i - 256);
        const QRgb rgb = ColorToQColor(HSVToColor(h, s, v)).rgb();
        for (int x = 4; x < 15; ++x)
            FBmpSlider.setPixel(x, i + 2, rgb);
    }
}

void TDlgColors::PaintColorSpace(QPainter& Canvas)
{
    Canvas.drawImage(0, 0, FColorSpace);
    // Inverse of TakeColorSpacePoint. Full value maps into the upper half, e.g. S 40 → 102 / 2 =
    // 51. Otherwise the lower half, e.g. V 60 → 153 → (255 - 153) / 2 + 128 = 179.
    const int x = S(R(FColorH / 360.0 * 255));
    const int y = FColorV == 100 ? S(R(FColorS / 100.0 * 255) / 2) : S((255 - R(FColorV / 100.0 * 255)) / 2 + 128);
    // Grey while dragging; otherwise black on the bright upper half and white on the darker lower
    // half.
    const QColor color = FMouseDown ? QColor(0xC0, 0xC0, 0xC0) : FColorV == 100 ? Qt::black : Qt::white;
    Canvas.setPen(QPen(color, 3, Qt::SolidLine, Qt::FlatCap));
    // Four arms leave a 3-pixel gap around the exact point.
    Canvas.drawLine(x, y - 3, x, y - 8);
    Canvas.drawLine(x, y + 3, x, y + 8);
    Canvas.drawLine(x - 3, y, x - 8, y);
    Canvas.drawLine(x + 3, y, x + 8, y);
}

void TDlgColors::PaintSlider(QPainter& Canvas)
{
    if (DPIScaling)
        Canvas.drawImage(PBSlider->rect(), FBmpSlider);
    else
        Canvas.drawImage(0, 0, FBmpSlider);
    // Same y as the crosshair, shifted by 2 because the strip's rows start at y 2.
    const int y = FColorV == 100 ? S(R(FColorS / 100.0 * 255) / 2 + 2) : S((255 - R(FColorV / 100.0 * 255)) / 2 + 130);
    Canvas.setPen(ColorToQColor(clBtnHighlight));
    Canvas.drawLine(1, y - 1, 19, y - 1);
    Canvas.drawLine(1, y - 1, 1, y + 1);
    Canvas.setPen(ColorToQColor(clBtnShadow));
    Canvas.drawLine(1, y + 1, 20, y + 1);
    Canvas.drawLine(20, y - 1, 20, y + 1);
}

void TDlgColors::TakeColorSpacePoint(int X, int Y)
{
    if (DPIScaling) {
        // Mouse positions arrive in scaled pixels, but the picture's mapping works in 0..255
        // units.
        X = X * 96 / ScreenDPI;
        Y = Y * 96 / ScreenDPI;
    }
    // Clamping lets a drag outside the box pin to the edge. Example: X 128 → 128 / 255 × 360 =
    // 180.7 → hue 181.
    FColorH = R(std::clamp(X, 0, 255) / 255.0 * 360);
    // Upper half, e.g. Y 64 → saturation 50 at value 100. Lower half, e.g. Y 200 → 2 × 200 - 256 =
    // 144 → (255 - 144) / 255 × 100 = 43.5 → value 44 at saturation 100.
    if (Y < 128) {
        FColorS = R8(std::clamp(2 * Y, 0, 255) / 255.0 * 100);
        FColorV = 100;
    } else {
        FColorS = 100;
        FColorV = R8((255 - std::clamp(2 * Y - 256, 0, 255)) / 255.0 * 100);
    }
    // FColorA is not changed, so the chosen opacity survives picking in the colour space.
    FAktColor = HSVToGPColor(FColorH, FColorS, FColorV);
    FColorR = static_cast<uint8_t>(FAktColor >> 16);
    FColorG = static_cast<uint8_t>(FAktColor >> 8);
    FColorB = static_cast<uint8_t>(FAktColor);
    UpdateErweitert();
    UpdateControls();
}

void TDlgColors::StartPipette()
{
    FPipetteMode = true;
    // Moves without a button held count too.
    setMouseTracking(true);
    grabMouse(ScreenCursor(crPipette));
}

void TDlgColors::mouseMoveEvent(QMouseEvent* Event)
{
    if (!FPipetteMode) {
        TForm::mouseMoveEvent(Event);
        return;
    }
    uint32_t rgb = 0;
    // A failed read keeps the last colour shown in the preview box.
    if (ReadScreenPixel(Event->globalPosition().toPoint(), rgb)) {
        FPipetteClr = RGBToColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        PBPipette->update();
    }
}

void TDlgColors::mouseReleaseEvent(QMouseEvent* Event)
{
    // A release before any pixel has been read is passed on, and the grab and eyedropper mode
    // continue.
    if (!FPipetteMode || FPipetteClr == clNone) {
        TForm::mouseReleaseEvent(Event);
        return;
    }
    FPipetteMode = false;
    setMouseTracking(false);
    releaseMouse();
    // The picked colour replaces the current one; the preview box empties again.
    SetCurrentColor(ColorToARGB(FPipetteClr));
    FPipetteClr = clNone;
    PBPipette->update();
}

// ---- page "Farbkreis" -------------------------------------------------------------------------

void TDlgColors::CircleChanged()
{
    SetCurrentColor(ColorCircle1->GPColor());
}

void TDlgColors::SliderChanged(TColorSlider* Slider)
{
    // Only the moved channel is taken from the slider; the others keep their stored values before
    // the colour is rebuilt.
    if (Slider == CSHue || Slider == CSSat || Slider == CSVal) {
        FColorH = Slider == CSHue ? Slider->Hue() : FColorH;
        FColorS = Slider == CSSat ? Slider->Saturation() : FColorS;
        FColorV = Slider == CSVal ? Slider->Value() : FColorV;
        HSVChanged();
    } else {
        FColorR = Slider == CSRed ? Slider->Red() : FColorR;
        FColorG = Slider == CSGreen ? Slider->Green() : FColorG;
        FColorB = Slider == CSBlue ? Slider->Blue() : FColorB;
        RGBChanged();
    }
}

void TDlgColors::InputChanged(TIntInput* Input)
{
    const int32_t value = Input->Value();
    if (Input == IIHue || Input == IISat || Input == IIVal) {
        // Values are clamped to the channel's range before narrowing, so out-of-range input cannot
        // wrap.
        if (Input == IIHue)
            FColorH = std::clamp(value, 0, 360);
        else if (Input == IISat)
            FColorS = static_cast<uint8_t>(std::clamp(value, 0, 100));
        else
            FColorV = static_cast<uint8_t>(std::clamp(value, 0, 100));
        HSVChanged();
    } else {
        const auto channel = static_cast<uint8_t>(std::clamp(value, 0, 255));
        if (Input == IIRed)
            FColorR = channel;
        else if (Input == IIGreen)
            FColorG = channel;
        else
            FColorB = channel;
        RGBChanged();
    }
}

void TDlgColors::PaintTransPreview(QPainter& Canvas, ARGB Color)
{
    // Works on a copy so the stored background stays clean; the colour is laid over the whole
    // copy, so its alpha shows against checker, black, white and hue.
    QImage buffer = FBmpTransBG;
    {
        QPainter painter(&buffer);
        TMyGraphics graphics(&painter, false, true);
        GPSharedBrush->SetColor(Color);
        graphics.FillRectangle(GPSharedBrush.get(), 0.0f, 0.0f, float(buffer.width()), float(buffer.height()));
    }
    Canvas.drawImage(0, 0, buffer);
}

// ---- buttons -------------------------------------------------------------------------------------

void TDlgColors::OkClick()
{
    // Records the colour with the chosen opacity; the list is saved by DoneDlgColors.
    AddUsedColor((uint32_t(FColorA) << 24) | (FAktColor & 0xFFFFFF));
}

void TDlgColors::HelpClick()
{
    QWidget* page = PageControl1->currentWidget();
    // Any page other than the first two falls back to the Farbkreis topic.
    HelpContext(page == TSStandard ? HelpContextStandard
                : page == TSErweitert ? HelpContextErweitert
                                      : HelpContextFarbkreis);
}
