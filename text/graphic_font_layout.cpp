/*
 * Turns a text into placed character pictures and draws them, for graphic fonts. Each line goes
 * through PrepareLine, which finds each character's slot, treats unusable pictures as gaps and
 * stores the sizes for the text size on the characters and the font. LineStart then sets where the
 * line begins, and AddTextChar or DrawCharAt advances X by each character's cut width plus the
 * spacing. Because those values live on the shared font, layout and line drawing hold the font's
 * recursive lock. The path form first lays the text out as one line, then lets LayoutAlongPath
 * move, rotate or drop each picture.
 */
#include "text/graphic_font_layout.h"

#include "drawing/gp_colors.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_string_format.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_image.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/string_list.h"
#include "text/path_walk.h"

namespace {

// Width of the strips beside the text rectangle that act as obstacles at the path's ends.
constexpr float kStripWidth = 5;
constexpr float kPreviewCell = 40;
// A 40-pixel cell plus 4 pixels of gap.
constexpr float kPreviewStep = 44;
constexpr float kPreviewStart = 4;
// Room a next cell needs from the current X: one step plus one cell (44 + 40).
constexpr float kPreviewRoom = 84;
constexpr float kListFontPixels = 18;

// A picture that cannot be decoded has size 0; callers skip drawing it.
bool HasPixels(const TGPImage& Image)
{
    return Image.GetWidth() > 0 && Image.GetHeight() > 0;
}

}  // namespace

// --- TGraphicTextChar

TGraphicTextChar::TGraphicTextChar(TGFCharInfo* CharInfo, float CenterX, float CenterY)
    : FCharInfo(CharInfo), FCenterX(CenterX), FCenterY(CenterY),
      FOutRect{-CharInfo->OutWidth() / 2, -CharInfo->OutHeight() / 2, CharInfo->OutWidth(), CharInfo->OutHeight()}
{
}

// Adds the picture's box to Path in the coordinates of OutRect, turned by the same angle DrawChar
// uses.
void TGraphicTextChar::AddChar(TGPGraphicsPath& Path, const TGPRectF& OutRect) const
{
    // FOutRect is centred on the origin, so the box is turned first and then moved to the
    // picture's centre.
    if (FRotate != 0) {
        TGPGraphicsPath Box;
        Box.AddRectangle(FOutRect);
        TGPMatrix Matrix;
        Matrix.Translate(OutRect.X + FCenterX, OutRect.Y + FCenterY);
        Matrix.Rotate(-FRotate);
        Box.Transform(&Matrix);
        Path.AddPath(Box, false);
    } else {
        Path.AddRectangle(TGPRectF{OutRect.X + FCenterX - FOutRect.Width / 2, OutRect.Y + FCenterY - FOutRect.Height / 2,
                                   FOutRect.Width, FOutRect.Height});
    }
}

// Draws the picture centred on its stored centre, offset by OutRect's corner.
void TGraphicTextChar::DrawChar(TGPGraphics& Graphics, const TGPRectF& OutRect) const
{
    const std::shared_ptr<TGPImage> Image = FCharInfo->CharImage();
    if (!HasPixels(*Image))
        return;
    // Saving and restoring keeps this character's move and turn out of the next drawing.
    const GraphicsState State = Graphics.Save();
    Graphics.TranslateTransform(OutRect.X + FCenterX, OutRect.Y + FCenterY);
    if (FRotate != 0)
        Graphics.RotateTransform(-FRotate);
    Graphics.DrawImage(Image.get(), FOutRect);
    Graphics.Restore(State);
}

// CharPos is in drawing coordinates; the centre is kept relative to OutRect's corner. The angle
// replaces any earlier one.
void TGraphicTextChar::MoveAndRotate(const TGPRectF& OutRect, const TGPPointF& CharPos, float Angle)
{
    FCenterX = CharPos.X - OutRect.X;
    FCenterY = CharPos.Y - OutRect.Y;
    FRotate = Angle;
}

// Offsets repeat in turn: with two offsets, characters 0, 2, 4 get the first and 1, 3 the second.
// An empty array changes nothing.
void ApplyCharOffsets(TObjPool<TGraphicTextChar>& Chars, const TPointFDynArray& Offsets)
{
    if (Offsets.empty())
        return;
    for (int I = 0; I < Chars.Count(); ++I) {
        const TGPPointF& Offset = Offsets[size_t(I) % Offsets.size()];
        Chars[I]->FCenterX += Offset.X;
        Chars[I]->FCenterY += Offset.Y;
    }
}

// Adds to the present angles, repeating the array in turn like the offsets.
void ApplyCharRotates(TObjPool<TGraphicTextChar>& Chars, const TSingleDynArray& Rotates)
{
    if (Rotates.empty())
        return;
    for (int I = 0; I < Chars.Count(); ++I)
        Chars[I]->FRotate += Rotates[size_t(I) % Rotates.size()];
}

// --- TGraphicFont, layout side

void TGraphicFont::CalcCharSize(TGFCharInfo& CharInfo, float Size)
{
    // Size is the height above the base line, and BaseLine is the percent of the picture below it.
    // Example: Size 20, BaseLine 20 gives OutHeight 20 / 80 * 100 = 25; a 50 x 100 picture gives
    // OutWidth 12.5; LOffset 10 and ROffset 20 give CharLeft 1.25, CharRight 10 and CharWidth
    // 8.75.
    const float W = CharInfo.GetImgWidth();
    const float H = CharInfo.GetImgHeight();
    CharInfo.FCharHeight = Size;
    CharInfo.FOutHeight = Size / (100 - CharInfo.FBaseLine) * 100;
    CharInfo.FOutWidth = CharInfo.FOutHeight * W / H;
    CharInfo.FCharLeft = CharInfo.FOutWidth * CharInfo.FLOffset / 100;
    CharInfo.FCharRight = CharInfo.FOutWidth - CharInfo.FOutWidth * CharInfo.FROffset / 100;
    CharInfo.FCharWidth = CharInfo.FCharRight - CharInfo.FCharLeft;
    // Only the first usable character of a line sets the space and spacing, scaling AvgWidth by
    // that picture's factor K. Example: AvgWidth 40, CharSpace 10, K 0.25 gives spacing 1.
    if (FSpaceWidth == 0) {
        const float K = CharInfo.FOutHeight / H;
        FSpaceWidth = FAvgWidth * FSpaceSize / 100 * K;
        FSpacing = FAvgWidth * FCharSpace / 100 * K;
    }
}

std::vector<TGFCharInfo*> TGraphicFont::PrepareLine(const QString& Text, float Size)
{
    // Reset, so the line's first usable character sets them. A line without one leaves both 0, so
    // its gaps take no room.
    FSpaceWidth = 0;
    FSpacing = 0;
    std::vector<TGFCharInfo*> Line;
    Line.reserve(size_t(Text.size()));
    for (QChar Ch : Text) {
        const int Slot = GetIdxOfChar(Ch);
        TGFCharInfo* Char = Slot >= 0 ? FCharInfos[size_t(Slot)].get() : nullptr;
        // Unusable characters become gaps, laid out like spaces.
        if (Char && !Char->Usable())
            Char = nullptr;
        if (Char)
            CalcCharSize(*Char, Size);
        Line.push_back(Char);
    }
    return Line;
}

// S sums the first picture up to its right cut, each middle character's cut width, and the last
// from its left cut to its edge, with FSpacing between neighbours. Example: CharRight 10, spacing
// 1, a last picture of OutWidth 12 with CharLeft 2 gives S 21; centred in 100 that gives X 39.5,
// plus the first character's left cut.
float TGraphicFont::LineStart(const std::vector<TGFCharInfo*>& Line, float Width, StringAlignment HAlignment) const
{
    if (Line.empty())
        return 0;
    const TGFCharInfo* First = Line.front();
    float S = First ? First->FCharRight : FSpaceWidth;
    const float Left = First ? First->FCharLeft : 0;
    if (Line.size() > 1) {
        S += FSpacing;
        for (size_t I = 1; I + 1 < Line.size(); ++I)
            S += (Line[I] ? Line[I]->FCharWidth : FSpaceWidth) + FSpacing;
        const TGFCharInfo* Last = Line.back();
        S += Last ? Last->FOutWidth - Last->FCharLeft : FSpaceWidth;
    }
    float X = 0;
    if (HAlignment == StringAlignmentCenter)
        X = (Width - S) / 2;
    else if (HAlignment == StringAlignmentFar)
        X = Width - S;
    return X + Left;
}

// X is the picture's left edge, and the character stores its centre. Returning the cut width lets
// the next picture start at the right cut.
float TGraphicFont::AddTextChar(TObjPool<TGraphicTextChar>& Chars, float X, float Y, TGFCharInfo& CharInfo)
{
    Chars.Add(std::make_unique<TGraphicTextChar>(&CharInfo, X + CharInfo.FOutWidth / 2, Y + CharInfo.FOutHeight / 2));
    return CharInfo.FCharWidth;
}

void TGraphicFont::LayoutLine(TObjPool<TGraphicTextChar>& Chars, const TGPRectF& TextRect, float Y,
                              const QString& Text, float Size, StringAlignment HAlignment)
{
    // The lock is recursive, so callers that already hold it can call this.
    const auto Guard = Lock();
    const std::vector<TGFCharInfo*> Line = PrepareLine(Text, Size);
    float X = LineStart(Line, TextRect.Width, HAlignment);
    for (TGFCharInfo* Char : Line)
        X += (Char ? AddTextChar(Chars, X, Y, *Char) : FSpaceWidth) + FSpacing;
}

// Y runs from TextRect's top, with no rectangle offset added.
std::unique_ptr<TObjPool<TGraphicTextChar>> TGraphicFont::CreateTextChars(const TGPRectF& TextRect,
                                                                           const QString& Text, float Size,
                                                                           StringAlignment HAlignment,
                                                                           StringAlignment VAlignment,
                                                                           float LineSpace)
{
    const auto Guard = Lock();
    auto Result = std::make_unique<TObjPool<TGraphicTextChar>>(true, false);
    TStringList Lines;
    Lines.SetText(Text);
    const float Gap = Size * LineSpace / 100;
    const float Pitch = Size + Gap;
    // Example: 3 lines, Size 20, LineSpace 50 gives Gap 10, Pitch 30 and Block 80; centred in a
    // height of 100, Y starts at 10.
    const float Block = Size * float(Lines.Count()) + Gap * float(Lines.Count() - 1);
    float Y = 0;
    if (VAlignment == StringAlignmentCenter)
        Y = (TextRect.Height - Block) / 2;
    else if (VAlignment == StringAlignmentFar)
        Y = TextRect.Height - Block;
    for (int I = 0; I < Lines.Count(); ++I) {
        LayoutLine(*Result, TextRect, Y, Lines[I], Size, HAlignment);
        Y += Pitch;
    }
    return Result;
}

std::unique_ptr<TObjPool<TGraphicTextChar>> TGraphicFont::CreateTextChars(TMyGraphics*, const TGPGraphicsPath& Path,
                                                                           const TGPRectF& TextRect,
                                                                           const QString& Text, float Size,
                                                                           bool RotateChars,
                                                                           StringAlignment AlignmentH)
{
    const auto Guard = Lock();
    auto Result = std::make_unique<TObjPool<TGraphicTextChar>>(true, false);
    // One line at y 0, near-aligned, so each picture's x centre is its distance along the text.
    LayoutLine(*Result, TextRect, 0, Text, Size, StringAlignmentNear);
    const int N = Result->Count();
    if (N == 0)
        return Result;

    TAlongPathText Along;
    for (int K = 0; K < N; ++K) {
        const TGraphicTextChar& Char = *(*Result)[K];
        Along.CenterX.push_back(Char.CenterX());
        Along.HalfWidth.push_back(Char.HalfWidth());
        Along.BackHalf.push_back(Char.HalfWidth());
    }
    const TGraphicTextChar& First = *Result->Items(0);
    const TGraphicTextChar& Last = *Result->Items(N - 1);
    Along.TextLeft = First.LeftSide();
    Along.TextWidth = Last.RightSide() - First.LeftSide();
    Along.StartT = First.CenterX();
    Along.EndDistance = Last.HalfWidth();
    // Pictures near the path's ends keep clear of the text rectangle's
    // sides.
    const TGPRegion LeftStrip(TGPRectF{TextRect.X - kStripWidth, TextRect.Y, kStripWidth, TextRect.Height});
    const TGPRegion RightStrip(TGPRectF{TextRect.X + TextRect.Width, TextRect.Y, kStripWidth, TextRect.Height});
    Along.StartObstacle = &LeftStrip;
    Along.EndObstacle = &RightStrip;
    // The region a picture would cover, centred at P and turned by Angle, for the overlap test.
    Along.Candidate = [&](int K, const TGPPointF& P, float Angle) {
        TGPGraphicsPath Box;
        Box.AddRectangle((*Result)[K]->OutRect());
        TGPMatrix Matrix;
        Matrix.Translate(P.X, P.Y);
        Matrix.Rotate(-Angle);
        Box.Transform(&Matrix);
        return std::make_unique<TGPRegion>(&Box);
    };
    Along.Overlaps = [](const TGPRegion& Occupied, const TGPRegion& Candidate) {
        return RegionsIntersect(Occupied, Candidate);
    };
    Along.Place = [&](int K, const TGPPointF& P, float Angle) { (*Result)[K]->MoveAndRotate(TextRect, P, Angle); };
    // Near maps to Start, Far to End, and anything else to Centered.
    const TAlongPathLayout Layout = AlignmentH == StringAlignmentNear   ? TAlongPathLayout::Start
                                    : AlignmentH == StringAlignmentFar ? TAlongPathLayout::End
                                                                       : TAlongPathLayout::Centered;
    const std::vector<bool> Placed = LayoutAlongPath(Path, 0.1f, Layout, RotateChars, Along);
    // Deleting from the end keeps the indices of the entries not yet checked valid.
    for (int K = N - 1; K >= 0; --K)
        if (!Placed[size_t(K)])
            Result->Delete(K);
    return Result;
}

// X, Y is the picture's top-left corner; returns the cut width, as AddTextChar does.
float TGraphicFont::DrawCharAt(TGPGraphics& Graphics, float X, float Y, TGFCharInfo& CharInfo)
{
    const std::shared_ptr<TGPImage> Image = CharInfo.CharImage();
    if (HasPixels(*Image))
        Graphics.DrawImage(Image.get(), TGPRectF{X, Y, CharInfo.FOutWidth, CharInfo.FOutHeight});
    return CharInfo.FCharWidth;
}

void TGraphicFont::DrawCharLine(TGPGraphics& Graphics, const TGPRectF& TextRect, float Y, const QString& Text,
                                float Size, StringAlignment HAlignment)
{
    const auto Guard = Lock();
    const std::vector<TGFCharInfo*> Line = PrepareLine(Text, Size);
    // Drawing uses drawing coordinates, so TextRect.X is added here; Y already includes
    // TextRect.Y.
    float X = TextRect.X + LineStart(Line, TextRect.Width, HAlignment);
    for (TGFCharInfo* Char : Line)
        X += (Char ? DrawCharAt(Graphics, X, Y, *Char) : FSpaceWidth) + FSpacing;
}

void TGraphicFont::DrawText(TGPGraphics& Graphics, const TGPRectF& TextRect, const QString& Text, float Size,
                            StringAlignment HAlignment, StringAlignment VAlignment, float LineSpace)
{
    const auto Guard = Lock();
    TStringList Lines;
    Lines.SetText(Text);
    const float Pitch = Size + Size * LineSpace / 100;
    // Counts a full pitch for each line, gap included. Example: 3 lines, Size 20, LineSpace 50
    // gives 90.
    const float Block = Pitch * float(Lines.Count());
    float Y = TextRect.Y;
    if (VAlignment == StringAlignmentCenter)
        Y += (TextRect.Height - Block) / 2;
    else if (VAlignment == StringAlignmentFar)
        Y += TextRect.Height - Block;
    const GraphicsState State = Graphics.Save();
    // Clips to TextRect until Restore.
    Graphics.SetClip(TextRect, CombineModeReplace);
    for (int I = 0; I < Lines.Count(); ++I) {
        DrawCharLine(Graphics, TextRect, Y, Lines[I], Size, HAlignment);
        Y += Pitch;
    }
    Graphics.Restore(State);
}

// Empty slots take no cell; a present character whose picture cannot be decoded still takes one.
void TGraphicFont::DrawChars(TMyGraphics& Graphics, const TRect& OutRect)
{
    float X = kPreviewStart;
    float Y = kPreviewStart;
    for (const auto& Char : FCharInfos) {
        if (!Char)
            continue;
        const std::shared_ptr<TGPImage> Image = Char->CharImage();
        if (HasPixels(*Image)) {
            const TGPRectF Source{0, 0, float(Image->GetWidth()), float(Image->GetHeight())};
            Graphics.DrawImage(Image.get(), FitRectFAspect(Source, TGPRectF{X, Y, kPreviewCell, kPreviewCell}));
        }
        // Wraps when the next cell would pass the right edge. Example: from X 4 it needs Right of
        // at least 88. It stops once a next row would pass the bottom.
        if (float(OutRect.Right) < X + kPreviewRoom) {
            if (float(OutRect.Bottom) < Y + kPreviewRoom)
                break;
            X = kPreviewStart;
            Y += kPreviewStep;
        } else {
            X += kPreviewStep;
        }
    }
}

void TGraphicFont::DrawListItem(QPainter& Canvas, const TRect& OutRect, TOwnerDrawState State)
{
    const bool Selected = (State & odSelected) != 0;
    TMyGraphics Graphics(&Canvas, false, true);
    const TGPRectF Item = MakeRectF(OutRect);
    // A square the height of the item, inset by 2, holds the first character. The name starts 2
    // pixels to its right.
    const TGPRectF PictureBox = InsetRectF(TGPRectF{Item.X, Item.Y, Item.Height, Item.Height}, 2, 2);
    TGPRectF TextBox = Item;
    SetRectFLeft(TextBox, PictureBox.X + PictureBox.Width + 2);
    TextBox = InsetRectF(TextBox, 2, 2);

    const TGPSolidBrush Background(ColorToARGB(Selected ? clHighlight : clWindow));
    Graphics.FillRectangle(&Background, Item);
    if (TGFCharInfo* Char = GetFirstChar()) {
        const std::shared_ptr<TGPImage> Image = Char->CharImage();
        if (HasPixels(*Image))
            Graphics.DrawImage(Image.get(), PictureBox);
    }
    const TGPFont Font(QStringLiteral("Arial"), kListFontPixels, FontStyleRegular, UnitPixel);
    TGPStringFormat Format(*TGPStringFormat::GenericTypographic());
    Format.SetAlignment(StringAlignmentNear);
    Format.SetLineAlignment(StringAlignmentCenter);
    const TGPSolidBrush TextBrush(ColorToARGB(Selected ? clHighlightText : clWindowText));
    Graphics.DrawString(FFilename, -1, &Font, TextBox, &Format, &TextBrush);
}
