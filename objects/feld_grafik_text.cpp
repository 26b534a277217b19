/*
 * Implements the graphic-text object. Every value setter calls ResetTextChars, which drops the
 * cached show bitmap and the laid-out characters, so the next PaintGrafikText lays them out again
 * through LayoutChars; the font's change count also forces a new layout. Reading resolves the font
 * named in the record from the pool, else asks OnGraphicFontMissing once per name and keeps the
 * answers in a static map until ForgetGraphicFontAnswers clears it. Path editing depends on call
 * order: DrawEditTextPath sets FTextRect, EditTextPathMouseMove picks FAktCtrlPoint, and only then
 * do MouseDown and PointMove act on that point.
 */
#include "objects/feld_grafik_text.h"

#include "base/cursors.h"
#include "base/filer.h"
#include "decoration/line_info.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "document/preview_base.h"
#include "drawing/gp_pictures.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "text/graphic_font.h"
#include "text/graphic_font_layout.h"
#include "text/line_layout.h"
#include "text/text_info.h"

#include <algorithm>
#include <map>

// Empty by default; while it is unset, a font missing from the pool leaves the object's current
// font and stores no answer.
TGraphicFontMissing OnGraphicFontMissing;

namespace {

// Handles and their catch area on the page, in layout units at scale 1.
constexpr float CtrlPointSize = 50.0f;

// The answers for the missing fonts of the file being read.
std::map<QString, TGraphicFont*>& Answers()
{
    // A function-local static, so the map exists on first use. It is keyed by font name and also
    // keeps nullptr answers, so a name the user declined is not asked again.
    static std::map<QString, TGraphicFont*> answers;
    return answers;
}

// Either index out of range changes nothing. The entry is erased first and then inserted at
// ToIndex in the shortened list: {a, b, c} moved from 0 to 2 gives {b, c, a}.
template <class T>
void MoveEntry(std::vector<T>& List, int FromIndex, int ToIndex)
{
    const int n = int(List.size());
    if (FromIndex < 0 || FromIndex >= n || ToIndex < 0 || ToIndex >= n)
        return;
    const T entry = List[size_t(FromIndex)];
    List.erase(List.begin() + FromIndex);
    List.insert(List.begin() + ToIndex, entry);
}

template <class T>
void DeleteEntry(std::vector<T>& List, int Index)
{
    // An out-of-range index is ignored.
    if (Index >= 0 && Index < int(List.size()))
        List.erase(List.begin() + Index);
}

template <class T>
void InsertEntry(std::vector<T>& List, const T& Entry, int Index)
{
    // The index is clamped to 0..size: -1 inserts at the front, and any index past the end
    // appends.
    List.insert(List.begin() + std::clamp(Index, 0, int(List.size())), Entry);
}

}  // namespace

// Clears every remembered answer, so the next read asks again for each missing name.
void ForgetGraphicFontAnswers() { Answers().clear(); }

// A new object starts with the pool's first font, or no font when there is no pool, and it can be
// turned.
TFeldGrafikText::TFeldGrafikText(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY, ftGrafikText),
      FGraphicFont(GraphicsFontsPool ? GraphicsFontsPool->First() : nullptr),
      FTextInfo(std::make_unique<TTextInfo>()),
      FCharBounds(std::make_unique<TGPGraphicsPath>(FillModeAlternate))
{
    SetCanRotate(true);
}

// The base is built from Source first. The text values are taken only when Source is a graphic
// text; otherwise the member defaults stay, with no font, not the pool's first font.
TFeldGrafikText::TFeldGrafikText(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, Copy, OffsetX, OffsetY),
      FTextInfo(std::make_unique<TTextInfo>()),
      FCharBounds(std::make_unique<TGPGraphicsPath>(FillModeAlternate))
{
    if (const auto* text = dynamic_cast<const TFeldGrafikText*>(&Source))
        AssignGrafikText(*text);
}

TFeldGrafikText::~TFeldGrafikText() = default;

std::unique_ptr<TFeldBasis> TFeldGrafikText::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldGrafikText(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldGrafikText::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldGrafikText(Source, true, OffsetX, OffsetY));
}

// The font is shared by pointer and not owned. The text info is assigned field by field, and the
// laid-out characters are not copied but reset, so they are laid out again for this object.
void TFeldGrafikText::AssignGrafikText(const TFeldGrafikText& Source)
{
    FText = Source.FText;
    FGraphicFont = Source.FGraphicFont;
    FFontSize = Source.FFontSize;
    FLineSpace = Source.FLineSpace;
    FTextInfo->Assign(*Source.FTextInfo);
    FCharRotate = Source.FCharRotate;
    FCharMaxRotate = Source.FCharMaxRotate;
    FCharRotates = Source.FCharRotates;
    FCharOffset = Source.FCharOffset;
    FCharMaxOffsetX = Source.FCharMaxOffsetX;
    FCharMaxOffsetY = Source.FCharMaxOffsetY;
    FCharOffsets = Source.FCharOffsets;
    ResetTextChars();
}

void TFeldGrafikText::CopyValues(const TFeldBasis& Source)
{
    TFeldFlaeche::CopyValues(Source);
    if (const auto* text = dynamic_cast<const TFeldGrafikText*>(&Source))
        AssignGrafikText(*text);
}

// --------------------------------------------------------------- values

void TFeldGrafikText::SetText(const QString& Value)
{
    // Each setter below drops the layout, because the characters depend on the value.
    FText = Value;
    ResetTextChars();
}

void TFeldGrafikText::SetGraphicFont(TGraphicFont* Value)
{
    FGraphicFont = Value;
    ResetTextChars();
}

void TFeldGrafikText::SetFontSize(float Value)
{
    FFontSize = Value;
    ResetTextChars();
}

void TFeldGrafikText::SetLineSpace(float Value)
{
    FLineSpace = Value;
    ResetTextChars();
}

void TFeldGrafikText::SetCharRotate(bool Value)
{
    FCharRotate = Value;
    ResetTextChars();
}

void TFeldGrafikText::SetCharRotates(const std::vector<float>& Value)
{
    FCharRotates = Value;
    ResetTextChars();
}

void TFeldGrafikText::SetCharOffset(bool Value)
{
    FCharOffset = Value;
    ResetTextChars();
}

void TFeldGrafikText::SetCharOffsets(const std::vector<TGPPointF>& Value)
{
    FCharOffsets = Value;
    ResetTextChars();
}

// These list edits leave FTextChars as it is; the change shows only once ResetTextChars or one of
// the setters above runs.
void TFeldGrafikText::CharRotatesAdd(float Rotate) { FCharRotates.push_back(Rotate); }
// A negative count clears the list; growing it pads with turns of 0.
void TFeldGrafikText::CharRotatesAnzahl(int Anzahl) { FCharRotates.resize(size_t(std::max(Anzahl, 0)), 0.0f); }
void TFeldGrafikText::CharRotatesDelete(int Index) { DeleteEntry(FCharRotates, Index); }
void TFeldGrafikText::CharRotatesInsert(float Rotate, int Index) { InsertEntry(FCharRotates, Rotate, Index); }
void TFeldGrafikText::CharRotatesMove(int FromIndex, int ToIndex) { MoveEntry(FCharRotates, FromIndex, ToIndex); }
void TFeldGrafikText::CharOffsetsAdd(const TGPPointF& Offset) { FCharOffsets.push_back(Offset); }

void TFeldGrafikText::CharOffsetsAnzahl(int Anzahl)
{
    // Growing the list pads with zero offsets.
    FCharOffsets.resize(size_t(std::max(Anzahl, 0)), TGPPointF{0, 0});
}

void TFeldGrafikText::CharOffsetsDelete(int Index) { DeleteEntry(FCharOffsets, Index); }

void TFeldGrafikText::CharOffsetsInsert(const TGPPointF& Offset, int Index)
{
    InsertEntry(FCharOffsets, Offset, Index);
}

void TFeldGrafikText::CharOffsetsMove(int FromIndex, int ToIndex) { MoveEntry(FCharOffsets, FromIndex, ToIndex); }

bool TFeldGrafikText::CanEditTextPath() const { return FTextInfo->CanEditTextPath(); }

// Freeing the show bitmap makes the next paint draw the text anew, and a null FTextChars makes
// PaintGrafikText lay out again.
void TFeldGrafikText::ResetTextChars()
{
    FreeShowBitmap();
    FTextChars.reset();
}

void TFeldGrafikText::FreeMoveBitmap()
{
    TFeldFlaeche::FreeMoveBitmap();
    // After a resize the cached show bitmap no longer fits the rectangle.
    if (SizeChanged())
        FreeShowBitmap();
}

// ------------------------------------------------------------------ moves

void TFeldGrafikText::MoveLeft(bool Shift)
{
    TFeldFlaeche::MoveLeft(Shift);
    // With Shift the text alignment follows the move: left gives near, centre gives centre, right
    // gives far. The vertical moves below set the vertical alignment the same way.
    if (Shift)
        FTextInfo->SetAlignmentH(StringAlignmentNear);
}

void TFeldGrafikText::MoveHCenter(bool Shift)
{
    TFeldFlaeche::MoveHCenter(Shift);
    if (Shift)
        FTextInfo->SetAlignmentH(StringAlignmentCenter);
}

void TFeldGrafikText::MoveRight(bool Shift)
{
    TFeldFlaeche::MoveRight(Shift);
    if (Shift)
        FTextInfo->SetAlignmentH(StringAlignmentFar);
}

void TFeldGrafikText::MoveTop(bool Shift)
{
    TFeldFlaeche::MoveTop(Shift);
    if (Shift)
        FTextInfo->SetAlignmentV(StringAlignmentNear);
}

void TFeldGrafikText::MoveVCenter(bool Shift)
{
    TFeldFlaeche::MoveVCenter(Shift);
    if (Shift)
        FTextInfo->SetAlignmentV(StringAlignmentCenter);
}

void TFeldGrafikText::MoveBottom(bool Shift)
{
    TFeldFlaeche::MoveBottom(Shift);
    if (Shift)
        FTextInfo->SetAlignmentV(StringAlignmentFar);
}

// ------------------------------------------------------------------ record

void TFeldGrafikText::_Write(TWriter& Writer) const
{
    // A true flag and the kind tag come before the base record. _Read does not read them back and
    // starts at the base record.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftGrafikText));
    TFeldFlaeche::_Write(Writer);
    Writer.WriteString(FText);
    // The font is stored by its file name only, or as an empty string when there is none.
    Writer.WriteString(FGraphicFont ? FGraphicFont->Filename() : QString());
    Writer.WriteFloat(FFontSize);
    Writer.WriteFloat(FLineSpace);
    FTextInfo->Write(Writer);
    Writer.WriteBoolean(FCharRotate);
    Writer.WriteFloat(FCharMaxRotate);
    WriteSingleArray(Writer, FCharRotates);
    Writer.WriteBoolean(FCharOffset);
    Writer.WriteFloat(FCharMaxOffsetX);
    Writer.WriteFloat(FCharMaxOffsetY);
    WritePointFArray(Writer, FCharOffsets);
}

void TFeldGrafikText::_Read(TReader& Reader)
{
    // The fields come in exactly the order _Write writes them after the tag, and the two must stay
    // in step.
    TFeldFlaeche::_Read(Reader);
    FText = Reader.ReadString();
    const QString fontName = Reader.ReadString();
    FFontSize = ReadFiniteSingle(Reader);
    FLineSpace = ReadFiniteSingle(Reader);
    FTextInfo->Read(Reader);
    FCharRotate = Reader.ReadBoolean();
    FCharMaxRotate = ReadFiniteSingle(Reader);
    FCharRotates = ReadSingleArray(Reader);
    FCharOffset = Reader.ReadBoolean();
    FCharMaxOffsetX = ReadFiniteSingle(Reader);
    FCharMaxOffsetY = ReadFiniteSingle(Reader);
    ReadPointFArray(Reader, FCharOffsets);
    // The font is resolved only after all fields are read, so FText can go with the question. An
    // empty name keeps the current font.
    if (!fontName.isEmpty()) {
        TGraphicFont* font = GraphicsFontsPool ? GraphicsFontsPool->LoadFont(fontName) : nullptr;
        if (!font) {
            // The user is asked once per missing name of a file.
            const auto known = Answers().find(fontName);
            if (known != Answers().end()) {
                font = known->second;
            } else if (OnGraphicFontMissing) {
                font = OnGraphicFontMissing(fontName, FText);
                // The answer is stored even when it is nullptr, so the same name is not asked
                // again during this read.
                Answers()[fontName] = font;
            }
        }
        // A null answer, or no hook at all, keeps the font the object already had.
        if (font)
            FGraphicFont = font;
    }
    ResetTextChars();
}

// ---------------------------------------------------------------- painting

TGPRectF TFeldGrafikText::InnerTextRect(const TGPRectF& OutRect) const
{
    TGPRectF r = OutRect;
    TFeldFlaeche::AdjustInnerRect(r);
    // The spacing is applied only when it is positive.
    if (Abstand() > 0)
        r = InsetRectF(r, Abstand(), Abstand());
    return r;
}

void TFeldGrafikText::LayoutChars(TMyGraphics& Graphics, const TGPRectF& R)
{
    // The change count is taken before the layout, so PaintGrafikText can tell when the font
    // changes afterwards.
    FTextCharsCount = FGraphicFont->ChangeCount();
    // Text containing a carriage return is always set on lines, whatever the text direction,
    // including the curved one.
    if (FText.contains(QChar(u'\r'))) {
        FTextChars = FGraphicFont->CreateTextChars(R, FText, FFontSize, FTextInfo->AlignmentH(),
                                                   FTextInfo->AlignmentV(), FLineSpace);
    } else {
        // Vertical text first goes through CharsToLines and is then set like line text.
        const QString text = FTextInfo->TextRichtung() == trSenkrecht ? CharsToLines(FText) : FText;
        if (FTextInfo->TextRichtung() == trGeschwungen) {
            const std::unique_ptr<TGPGraphicsPath> path = FTextInfo->CreatePath(R, FFontSize / 2);
            // Without a path FTextChars stays null, nothing is drawn, and the next paint tries
            // again.
            if (path)
                FTextChars = FGraphicFont->CreateTextChars(&Graphics, *path, R, text, FFontSize,
                                                           FTextInfo->RotateChars(), FTextInfo->AlignmentH());
        } else {
            FTextChars = FGraphicFont->CreateTextChars(R, text, FFontSize, FTextInfo->AlignmentH(),
                                                       FTextInfo->AlignmentV(), FLineSpace);
        }
    }
    if (!FTextChars)
        return;
    // Turns and offsets are applied to the laid-out characters only while they are switched on.
    if (FCharRotate)
        ApplyCharRotates(*FTextChars, FCharRotates);
    if (FCharOffset)
        ApplyCharOffsets(*FTextChars, FCharOffsets);
    // The outlines are rebuilt from the new characters; DrawFocusRect draws them, and they stay
    // empty until the first layout.
    FCharBounds->Reset();
    for (int i = 0; i < FTextChars->Count(); ++i)
        FTextChars->Items(i)->AddChar(*FCharBounds, R);
}

void TFeldGrafikText::PaintGrafikText(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // Empty or whitespace-only text, or no font, draws nothing and lays nothing out.
    if (FText.trimmed().isEmpty() || !FGraphicFont)
        return;
    // The font stays locked for the whole layout and drawing.
    const auto lock = FGraphicFont->Lock();
    const TGPRectF r = InnerTextRect(OutRect);
    // The font's characters changed since the layout: the laid-out ones may
    // point at characters that are gone.
    if (FTextChars && FTextCharsCount != FGraphicFont->ChangeCount())
        FTextChars.reset();
    if (!FTextChars)
        LayoutChars(Graphics, r);
    if (!FTextChars)
        return;
    const GraphicsState state = Graphics.Save();
    const float angle = Angle();
    if (angle != 0)
        Graphics.RotateTransform(-angle);
    // The clip is set after the object's turn and before the text angle, so it follows the
    // object's rectangle while the characters turn further.
    Graphics.IntersectClip(r);
    const float textAngle = FTextInfo->AktAngle();
    if (textAngle != 0)
        Graphics.RotateTransform(-textAngle);
    for (int i = 0; i < FTextChars->Count(); ++i)
        FTextChars->Items(i)->DrawChar(Graphics, r);
    Graphics.Restore(state);
}

void TFeldGrafikText::Paint(TMyGraphics& Graphics)
{
    const GraphicsState state = BeginPaint(Graphics);
    try {
        PaintBackdrop(Graphics);
        // Design mode shows only the name. A selected object without a show bitmap, or any object
        // while printing, is painted directly; otherwise the cached bitmap is drawn. If painting
        // throws, the state is restored and the exception passed on.
        if (FelderEntwurf) {
            PaintEntwurfName(Graphics);
        } else if ((IsSelected() && !ShowBitmap()) || DruckAktiv) {
            PaintFlaeche(Graphics, RelRect(), Angle());
            PaintGrafikText(Graphics, RelRect());
        } else {
            PaintShowBitmap(Graphics);
        }
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TFeldGrafikText::PaintOnBitmap(TMyGraphics& Graphics)
{
    TFeldFlaeche::PaintOnBitmap(Graphics);
    PaintGrafikText(Graphics, RelRect());
}

void TFeldGrafikText::DrawFocusRect(bool Scaling)
{
    if (!IsSelected())
        return;
    TFeldFlaeche::DrawFocusRect(Scaling);
    const std::unique_ptr<TGPGraphicsPath> path = FCharBounds->Clone();
    const TGPPointF c = RectFCenter(WinRect());
    // The outlines are moved to the centre of the window rectangle and then turned by the object's
    // and the text's angles together.
    const float turn = -(Angle() + FTextInfo->AktAngle());
    TGPMatrix m;
    m.Translate(c.X, c.Y);
    if (turn != 0)
        m.RotateAt(turn, c, MatrixOrderAppend);
    path->Transform(&m);
    DrawFocusPath(*path);
}

// ------------------------------------------------------------ path editing

void TFeldGrafikText::Repaint()
{
    // Without a preview nothing is invalidated.
    if (Preview())
        Preview()->InvalidateRect(WinRect());
}

void TFeldGrafikText::DrawEditTextPath(TMyGraphics& Graphics, float Scale, bool ShowText)
{
    const GraphicsState outer = BeginPaint(Graphics);
    // FTextRect lies inside the border only, without the spacing that InnerTextRect removes. The
    // mouse methods below measure control points against it.
    FTextRect = RelRect();
    TFeldFlaeche::AdjustInnerRect(FTextRect);
    const float angle = Angle();
    if (ShowText && !FText.trimmed().isEmpty() && FGraphicFont) {
        const auto lock = FGraphicFont->Lock();
        const GraphicsState state = Graphics.Save();
        if (angle != 0)
            Graphics.RotateTransform(-angle);
        // The clip is set in the turned frame and the turn is then taken back, so here only the
        // clip follows the object's angle.
        Graphics.IntersectClip(FTextRect);
        if (angle != 0)
            Graphics.RotateTransform(angle);
        // The text always along the path, whatever the direction.
        const std::unique_ptr<TGPGraphicsPath> path = FTextInfo->CreatePath(FTextRect, FFontSize / 2);
        if (path) {
            // These characters are laid out afresh on every call and never cached, so editing does
            // not touch FTextChars.
            const auto chars = FGraphicFont->CreateTextChars(&Graphics, *path, FTextRect, FText, FFontSize,
                                                             FTextInfo->RotateChars(), FTextInfo->AlignmentH());
            if (chars) {
                if (FCharRotate)
                    ApplyCharRotates(*chars, FCharRotates);
                if (FCharOffset)
                    ApplyCharOffsets(*chars, FCharOffsets);
                if (FTextInfo->AktAngle() != 0)
                    Graphics.RotateTransform(-FTextInfo->AktAngle());
                for (int i = 0; i < chars->Count(); ++i)
                    chars->Items(i)->DrawChar(Graphics, FTextRect);
            }
        }
        Graphics.Restore(state);
    }
    if (angle != 0)
        Graphics.RotateTransform(-angle);
    if (TextRectPen)
        Graphics.DrawRectangle(TextRectPen.get(), FTextRect);
    // The handle size is divided by Scale so the handles keep their size on screen: at scale 2
    // they measure 25.
    FTextInfo->DrawPath(Graphics, FTextRect, CtrlPointSize / Scale);
    Graphics.Restore(outer);
}

int32_t TFeldGrafikText::EditTextPathMouseMove(const TGPPointF& MousePos, bool AddPoint, bool DelPoint)
{
    const TGPPointF p = UnrotatePoint(MousePos);
    // The catch size is CtrlPointSize / (PixelsPerUnit * 10): with 0.5 pixels per unit it is 50 /
    // 5 = 10; without a preview it is 50.
    const double scale = Preview() ? Preview()->PixelsPerUnit() * 10 : 1;
    FAktCtrlPoint = FTextInfo->FindCtrlPoint(p, FTextRect, float(CtrlPointSize / scale));
    // In this code -2 means that no point was hit. On a curve, a miss offers the add cursor only
    // while AddPoint is set and the curve is hit. A point above 0 offers delete only when DelPoint
    // is set and the curve has at least four points; any other index gets the vertical cursor.
    if (FTextInfo->TextPfadTyp() == tptKurve) {
        if (FAktCtrlPoint == -2)
            return AddPoint && FTextInfo->CurveIsHit(p, FTextRect) ? crAddCtrlPtr : 0;
        if (FAktCtrlPoint > 0) {
            if (!DelPoint)
                return crMoveCtrlPtr;
            return FTextInfo->CurvePts().size() < 4 ? crMoveCtrlPtr : crDelCtrlPtr;
        }
        return crVertCtrlPtr;
    }
    // The other path types never add or delete: a point above 0 moves, a miss gives no cursor, and
    // any other index gets the vertical cursor.
    if (FAktCtrlPoint > 0)
        return crMoveCtrlPtr;
    return FAktCtrlPoint == -2 ? 0 : crVertCtrlPtr;
}

bool TFeldGrafikText::EditTextPathMouseDown(const TGPPointF& MousePos, bool AddPoint, bool DelPoint)
{
    const TGPPointF p = UnrotatePoint(MousePos);
    if (AddPoint && FAktCtrlPoint == -2) {
        // The add branch relies on the miss being recorded by EditTextPathMouseMove. It returns
        // true when the path changed.
        FTextInfo->PointAdd(p, FTextRect);
        ResetTextChars();
        Repaint();
        return true;
    }
    // Only where the cursor offered it: an inner point of a curve that
    // keeps at least three.
    if (DelPoint && FAktCtrlPoint >= 1 && FTextInfo->TextPfadTyp() == tptKurve &&
        FTextInfo->CurvePts().size() >= 4) {
        FTextInfo->PointDel(FAktCtrlPoint);
        ResetTextChars();
        Repaint();
        return true;
    }
    return false;
}

void TFeldGrafikText::EditTextPathPointMove(const TGPPointF& MousePos)
{
    // Only -2 is ignored; -1, 0 and higher indices are all passed to PointMove.
    if (FAktCtrlPoint < -1)
        return;
    FTextInfo->PointMove(UnrotatePoint(MousePos), FTextRect, FAktCtrlPoint);
    ResetTextChars();
    Repaint();
}
