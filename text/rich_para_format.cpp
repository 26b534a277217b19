/*
 * Paints the tab ruler into an off-screen image as wide as the edit's text plus FIndent pixels on
 * each side, then copies to the screen the panel-sized part that starts at FOffset. Each paint
 * rebuilds the scale, the tick raster that Snap uses, the hit regions of the indent markers and
 * the tab markers. Outside a drag the marker positions come fresh from the edit's paragraph
 * format; during a drag they come from the fields the mouse handlers keep. Twips and pixels
 * convert through the edit's screen resolution, or through the panel's own when no edit is
 * attached.
 */
#include "text/rich_para_format.h"

#include "platform/vcl/math_utils.h"
#include "text/my_rich_edit.h"

#include <QPainter>
#include <QPolygon>
#include <QResizeEvent>

#include <algorithm>
#include <array>

namespace {

// Height in pixels of the panel and of the buffer at construction.
constexpr int kBufferHeight = 30;
// Height of the scale band, which is centred vertically in the inner rect.
constexpr int kScaleHeight = 16;

// Builds a stem in columns 3-4 over a two-row foot. The foot points right for left stops and left
// for right stops, and spans the full width otherwise. Decimal stops also get a dot at the upper
// right.
QImage MakeTabPicture(TTabJustify Justify)
{
    QImage Picture(8, 6, QImage::Format_RGB32);
    Picture.fill(Qt::white);
    const auto Black = [&](int X0, int X1, int Y0, int Y1) {
        for (int Y = Y0; Y <= Y1; ++Y)
            for (int X = X0; X <= X1; ++X)
                Picture.setPixel(X, Y, qRgb(0, 0, 0));
    };
    Black(3, 4, 0, 5);
    switch (Justify) {
    case tjLeft: Black(3, 7, 4, 5); break;
    case tjRight: Black(0, 4, 4, 5); break;
    // Decimal stops add their dot, then take the full-width foot in the same way as the default
    // case.
    case tjDecimal: Black(6, 7, 1, 2); [[fallthrough]];
    default: Black(0, 7, 4, 5); break;
    }
    return Picture;
}

QColor Sys(TColor Color)
{
    return ColorToQColor(Color);
}

// Fills the polygon with the button face and draws its edges: the first
// LightEdges in the light colour, the rest dark (all grey when greyed).
void DrawMarker(QPainter& Canvas, const QPolygon& Points, int LightEdges, bool Greyed)
{
    Canvas.setPen(Qt::NoPen);
    Canvas.setBrush(Sys(clBtnFace));
    Canvas.drawPolygon(Points);
    Canvas.setBrush(Qt::NoBrush);
    for (int I = 0; I < Points.size(); ++I) {
        const QColor Edge = Greyed ? Sys(clGrayText) : I < LightEdges ? Sys(clBtnHighlight) : Sys(clBtnShadow);
        Canvas.setPen(QPen(Edge, 1));
        Canvas.drawLine(Points[I], Points[(I + 1) % Points.size()]);
    }
}

}  // namespace

const QImage& TabPicture(TTabJustify Justify)
{
    // Built once on first use; kinds past decimal (such as bar stops) show the decimal picture.
    static const std::array<QImage, 4> Pictures{MakeTabPicture(tjLeft), MakeTabPicture(tjCenter),
                                                MakeTabPicture(tjRight), MakeTabPicture(tjDecimal)};
    return Pictures[size_t(std::min<int>(Justify, tjDecimal))];
}

TRichParaFormat::TRichParaFormat(QWidget* Parent) : TCustomLumPanel(Parent)
{
    SetBevelOuter(bvNone);
    resize(width(), kBufferHeight);
    // At least one pixel wide, so the buffer is never a null image.
    FBuffer = QImage(std::max(width(), 1), kBufferHeight, QImage::Format_RGB32);
}

TRichParaFormat::~TRichParaFormat()
{
    // Detaching clears the edit's back link and deletes the guide line, so the edit keeps no
    // pointer to a destroyed ruler.
    SetAssociate(nullptr);
}

void TRichParaFormat::SetAssociate(TMyRichEdit* Value)
{
    if (FRichEdit == Value)
        return;
    if (FRichEdit) {
        FRichEdit->SetRichParaFormat(nullptr);
        // The guide line lives in the old edit's viewport. The QPointer then reads null, so
        // StartGuideLine makes a new one for the next edit.
        delete FGuide.data();
    }
    FRichEdit = Value;
    if (Value) {
        // An edit has one ruler: a ruler already attached to it is detached first.
        if (TRichParaFormat* Other = Value->RichParaFormat(); Other && Other != this)
            Other->SetAssociate(nullptr);
        Value->SetRichParaFormat(this);
        // The buffer width is the edit's text width plus FIndent on both sides, e.g. 600 + 2 * 6 =
        // 612.
        FBuffer = QImage(std::max(Value->ClientWidth() + 2 * FIndent, 1), FBuffer.height(), QImage::Format_RGB32);
    }
    update();
}

void TRichParaFormat::SetTextWidth(int32_t Value)
{
    if (Value == FBuffer.width())
        return;
    FBuffer = QImage(std::max(Value + 2 * FIndent, 1), FBuffer.height(), QImage::Format_RGB32);
    update();
}

void TRichParaFormat::SetOffset(int32_t Value)
{
    // The offset ranges from 0 to the amount the buffer exceeds the panel. With buffer 612 and
    // panel 500, a request of 150 becomes 112. When the buffer fits the panel, the offset is left
    // unchanged.
    const int32_t Max = FBuffer.width() - width();
    if (Max <= 0)
        return;
    const int32_t Clamped = std::clamp(Value, 0, Max);
    if (Clamped == FOffset)
        return;
    FOffset = Clamped;
    update();
}

double TRichParaFormat::PixelsPerInch() const
{
    return FRichEdit ? FRichEdit->ScreenLogPixels() : ScreenLogPixels();
}

int32_t TRichParaFormat::ToTwips(int32_t Pixels) const
{
    // The conversion uses 1440 twips per inch. At 96 pixels per inch, 48 pixels give 720 twips,
    // and ToPixels maps 720 back to 48.
    return int32_t(Round(Pixels / PixelsPerInch() * 1440));
}

int32_t TRichParaFormat::ToPixels(int32_t Twips) const
{
    return int32_t(Round(Twips / 1440.0 * PixelsPerInch()));
}

void TRichParaFormat::resizeEvent(QResizeEvent* Event)
{
    TCustomLumPanel::resizeEvent(Event);
    // Only the height follows the panel; the width stays the text width.
    if (FBuffer.height() != height())
        FBuffer = QImage(FBuffer.width(), std::max(height(), 1), QImage::Format_RGB32);
}

void TRichParaFormat::paintEvent(QPaintEvent* Event)
{
    TCustomLumPanel::paintEvent(Event);
    // The whole buffer is redrawn on every paint, before the visible window is copied out of it.
    PaintRuler();
    QPainter Canvas(this);
    Canvas.drawImage(QPoint(0, 0), FBuffer, QRect(FOffset, 0, width(), height()));
}

void TRichParaFormat::PaintRuler()
{
    // Regions are cleared first, so a detached or disabled ruler offers nothing to grab.
    FRgnFirst = FRgnNext = FRgnLeft = FRgnRight = QRegion();
    QPainter Canvas(&FBuffer);
    Canvas.fillRect(FBuffer.rect(), Sys(Color()));
    const TRect Inner = GetInnerRect();
    const int32_t Top = Inner.Top + (Inner.Height() - kScaleHeight) / 2;
    // Without an edit, the scale spans the inner width less the two indents.
    const int32_t Width = FRichEdit ? FRichEdit->ClientWidth() : Inner.Width() - 2 * FIndent;
    FRulerRect = TRect{Inner.Left + FIndent, Top, Inner.Left + FIndent + Width, Top + kScaleHeight};
    // Without an edit, or while disabled, only a grey scale is drawn: no tab strip, markers or
    // default ticks.
    if (!FRichEdit || !Enabled()) {
        FTabRect = TRect{};
        FTabInfos.clear();
        FDefaultTicks.clear();
        PaintScale(Canvas, clGrayText);
        return;
    }
    // The tab strip is the band from just below the scale to the inner bottom. Presses there add
    // or grab stops.
    FTabRect = TRect{FRulerRect.Left, FRulerRect.Bottom + 1, FRulerRect.Right, Inner.Bottom};
    PaintScale(Canvas, clWhite);
    // During a drag the handler-set positions are drawn as they are. A stop dragged off the strip
    // (Pos -1) is left out.
    if (FDownObj != doNone) {
        for (const TTabMarker& Marker : FTabInfos)
            if (Marker.Pos != -1)
                DrawTabMarker(Canvas, Marker);
    } else {
        FParaFormat = FRichEdit->GetParaFormat();
        // The first-line marker sits at the start indent and the following-lines marker is offset
        // from it. The right marker is measured back from the ruler's right end.
        FPosFirst = FRulerRect.Left + ToPixels(FParaFormat.dxStartIndent);
        FPosLeft = FPosFirst + ToPixels(FParaFormat.dxOffset);
        FPosRight = FRulerRect.Right - ToPixels(FParaFormat.dxRightIndent);
        // A field missing from the mask draws its marker grey.
        FGreyFirst = !(FParaFormat.dwMask & PFM_STARTINDENT);
        FGreyLeft = !(FParaFormat.dwMask & PFM_OFFSET);
        FGreyRight = !(FParaFormat.dwMask & PFM_RIGHTINDENT);
        ReadTabMarkers(Canvas);
    }
    PaintMarkers(Canvas);
}

void TRichParaFormat::PaintScale(QPainter& Canvas, TColor Background)
{
    const TRect& R = FRulerRect;
    Canvas.fillRect(QRect(R.Left, R.Top, R.Width(), R.Height()), Sys(Background));
    QFont Font(QStringLiteral("Arial"));
    Font.setPointSize(8);
    Canvas.setFont(Font);
    Canvas.setPen(QPen(Qt::black, 1));
    // A tick every 2.5 mm, a number every centimetre.
    const double Step = PixelsPerInch() / 10.16;
    // The raster starts at the ruler's left end and collects every tick, in ascending order, for
    // Snap.
    FRaster.assign(1, R.Left);
    for (int I = 1;; ++I) {
        const int32_t X = int32_t(Round(R.Left + I * Step));
        if (X >= R.Right)
            break;
        switch ((I - 1) % 4) {
        case 1: Canvas.drawLine(X, R.Top + 5, X, R.Bottom - 6); break;
        case 3:
            Canvas.drawText(QRect(X - 10, R.Top, 20, R.Height()), Qt::AlignCenter, QString::number(I / 4));
            break;
        default: Canvas.drawLine(X, R.Top + 7, X, R.Bottom - 8); break;
        }
        FRaster.push_back(X);
    }
}

TTabMarker TRichParaFormat::MakeMarker(int32_t X, TTabJustify Justify, TTabFiller Filler) const
{
    TTabMarker Marker{0, Justify, Filler, {}};
    MoveMarker(Marker, X);
    return Marker;
}

void TRichParaFormat::MoveMarker(TTabMarker& Marker, int32_t X) const
{
    Marker.Pos = X;
    // Rect serves both as the hit area for presses and as the picture's drawing origin.
    Marker.Rect = TRect{X - 3, FTabRect.Top, X + 4, FTabRect.Top + 6};
}

void TRichParaFormat::DrawTabMarker(QPainter& Canvas, const TTabMarker& Marker)
{
    // ANDing the black-on-white picture leaves the ruler unchanged under the white pixels and
    // draws only the black ones.
    Canvas.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    Canvas.drawImage(QPoint(Marker.Rect.Left, Marker.Rect.Top), TabPicture(Marker.Justify));
    Canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TRichParaFormat::ReadTabMarkers(QPainter& Canvas)
{
    FTabInfos.clear();
    FDefaultTicks.clear();
    int32_t LastTwips = -1;
    // The count is clamped so rgxTabs is never indexed past MaxTabStops.
    const int Count = std::clamp<int>(FParaFormat.cTabCount, 0, MaxTabStops);
    for (int I = 0; I < Count; ++I) {
        const uint32_t Entry = FParaFormat.rgxTabs[size_t(I)];
        // Bar entries get no marker, so marker indices can differ from entry indices;
        // TabsPopupClick counts entries the same way.
        if (TabJustify(Entry) == tjLine)
            continue;
        FTabInfos.push_back(MakeMarker(ToPixels(TabTwips(Entry)) + FTabRect.Left, TabJustify(Entry), TabFiller(Entry)));
        DrawTabMarker(Canvas, FTabInfos.back());
        LastTwips = TabTwips(Entry);
    }
    // The default stops every half inch after the last set one.
    Canvas.setPen(QPen(Sys(clBtnShadow), 1));
    // Default ticks fall every 720 twips after the last set stop. A last stop at 1000 twips gives
    // (1000 / 720 + 1) * 720 = 1440; with no stops they start at 720.
    for (int32_t Twips = LastTwips < 0 ? 720 : (LastTwips / 720 + 1) * 720;; Twips += 720) {
        const int32_t X = FTabRect.Left + ToPixels(Twips);
        // Ticks end at the right indent and skip any at or left of the first-line marker.
        if (X >= FPosRight)
            break;
        if (X <= FPosFirst)
            continue;
        Canvas.drawLine(X, FTabRect.Top, X, FTabRect.Top + 2);
        FDefaultTicks.push_back(X);
    }
}

void TRichParaFormat::PaintMarkers(QPainter& Canvas)
{
    const int32_t T = FRulerRect.Top, B = FRulerRect.Bottom, M = (T + B) / 2;
    // A pentagon whose tip rises to just below the scale's middle from a base on the scale's
    // bottom edge.
    const auto Pentagon = [&](int32_t A) {
        return QPolygon({QPoint(A, M - 1), QPoint(A - 4, B - 4), QPoint(A - 4, B), QPoint(A + 4, B),
                         QPoint(A + 4, B - 4)});
    };
    // First line: hangs from above the scale; light from the lower left
    // corner up and across the top.
    const int32_t F = FPosFirst;
    const QPolygon First({QPoint(F - 4, T), QPoint(F - 4, T - 4), QPoint(F + 4, T - 4), QPoint(F + 4, T),
                          QPoint(F, M - 3)});
    DrawMarker(Canvas, First, 2, FGreyFirst);
    // The regions recorded here are what mousePressEvent hit-tests against.
    FRgnFirst = QRegion(First);
    // Following lines and right indent: from the tip down the left side
    // and along the bottom light.
    const QPolygon Next = Pentagon(FPosLeft);
    DrawMarker(Canvas, Next, 2, FGreyLeft);
    FRgnNext = QRegion(Next);
    const QPolygon Right = Pentagon(FPosRight);
    DrawMarker(Canvas, Right, 2, FGreyRight);
    FRgnRight = QRegion(Right);
    // The left indent box below the scale.
    const int32_t L = FPosLeft;
    const QPolygon Box({QPoint(L - 4, B + 5), QPoint(L - 4, B + 1), QPoint(L + 4, B + 1), QPoint(L + 4, B + 5)});
    DrawMarker(Canvas, Box, 2, FGreyLeft);
    // The hit area is the box's 8 x 4 interior below the scale.
    FRgnLeft = QRegion(QRect(L - 4, B + 1, 8, 4));
}
