// The guide lines of a page: the list, its record, the active line and its
// drags, and snapping a moving object to the lines.

#include "document/fuehrungslinien.h"

#include "base/cursors.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "document/document_state.h"
#include "document/gitter.h"
#include "document/layers.h"
#include "document/layout_lengths.h"
#include "document/layout_window.h"
#include "document/painter.h"
#include "document/undo_redo.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_pen.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QString NoSelectionText =
    QStringLiteral("Keine Objekte ausgewählt. Klicken oder Ziehen um Objekte auszuwählen.");

// A colour of the record: 64-bit integers holding an ARGB value.
ARGB ReadColor(TReader& Reader)
{
    // A value is accepted from INT32_MIN to UINT32_MAX, so a colour stored as a negative signed
    // 32-bit number still loads: -1 becomes 0xFFFFFFFF after the conversion to uint32_t. Anything
    // outside that range stops the read.
    const int64_t value = Reader.ReadInt64();
    if (value < INT32_MIN || value > int64_t(UINT32_MAX))
        RaiseReadError();
    return ARGB(uint32_t(value));
}

}  // namespace

// FAktZoom starts at 0, so the UpdateZoom(100) call below always passes its same-zoom test and
// sets the pen widths for 100 percent.
TFuehrungslinien::TFuehrungslinien(TLayoutWindow* Preview)
    : FWhitePen(std::make_unique<TGPPen>(0xFFFFFFFF, 5.0f)),
      FLinePen(std::make_unique<TGPPen>(FFarbe, 3.0f)),
      FALinePen(std::make_unique<TGPPen>(FAktFarbe, 3.0f)),
      FTLinePen(std::make_unique<TGPPen>(FBerFarbe, 3.0f)),
      FPreview(Preview)
{
    UpdateZoom(100);
}

// The pens are copied first because Assign's colour setters return early on equal colours and
// would otherwise leave pens of another colour. This object has no active line yet, so Assign
// gives the copy none.
TFuehrungslinien::TFuehrungslinien(const TFuehrungslinien& Source)
    : FWhitePen(std::make_unique<TGPPen>(*Source.FWhitePen)),
      FLinePen(std::make_unique<TGPPen>(*Source.FLinePen)),
      FALinePen(std::make_unique<TGPPen>(*Source.FALinePen)),
      FTLinePen(std::make_unique<TGPPen>(*Source.FTLinePen)),
      FPreview(Source.FPreview),
      FOutRect(Source.FOutRect),
      FAktZoom(Source.FAktZoom)
{
    Assign(Source);
}

TFuehrungslinien::~TFuehrungslinien() = default;

std::unique_ptr<TFuehrungslinien> TFuehrungslinien::Clone() const
{
    return std::make_unique<TFuehrungslinien>(*this);
}

void TFuehrungslinien::Clear()
{
    FAktLinie = nullptr;
    FTouchedDLine = FTouchedHLine = FTouchedVLine = nullptr;
    FLinien.clear();
    SetFarbe(0xFF0000FF);
    SetAktFarbe(0xFFFF0000);
    SetBerFarbe(0xFFFFA500);
    FFangDelta = 20;
    FEinfangen = true;
    FSichtbar = false;
    UpdateZoom(100);
}

void TFuehrungslinien::Assign(const TFuehrungslinien& Source)
{
    // The active line is remembered by ID, not by pointer, because its object is destroyed with
    // the list. After the copy, the line with the same ID, if any, becomes active again.
    const int32_t aktID = FAktLinie ? FAktLinie->ID() : 0;
    FAktLinie = nullptr;
    FTouchedDLine = FTouchedHLine = FTouchedVLine = nullptr;
    FLinien.clear();
    for (const auto& linie : Source.FLinien) {
        auto copy = linie->Clone();
        copy->SetOwner(this);
        FLinien.push_back(std::move(copy));
    }
    if (aktID > 0)
        FAktLinie = FindLine(aktID);
    FSichtbar = Source.FSichtbar;
    SetFarbe(Source.FFarbe);
    SetAktFarbe(Source.FAktFarbe);
    SetBerFarbe(Source.FBerFarbe);
    FFangDelta = Source.FFangDelta;
    FEinfangen = Source.FEinfangen;
    FObjRastPunkt = Source.FObjRastPunkt;
}

// -------------------------------------------------------------------- record

void TFuehrungslinien::Read(TReader& Reader)
{
    // The field order here must match Write exactly.
    FSichtbar = Reader.ReadBoolean();
    SetFarbe(ReadColor(Reader));
    SetAktFarbe(ReadColor(Reader));
    // Older records carry no touched colour, so the current one is kept for them.
    if (LayoutVersion >= 32)
        SetBerFarbe(ReadColor(Reader));
    FFangDelta = ReadSingleIn(Reader, 0, MaxLayoutLength);
    FEinfangen = Reader.ReadBoolean();
    FObjRastPunkt = Reader.ReadBoolean();
    // Each line is preceded by a true Boolean, and a false one ends the list. For example, three
    // readable lines loaded into an empty list get IDs 1, 2 and 3.
    while (Reader.ReadBoolean()) {
        // Read lines are numbered anew; a line that cannot be placed is
        // left out and the record goes on.
        auto linie = std::make_unique<TFuehrungslinie>(this, 0.0f, 0.0f, 0.0f);
        if (linie->Read(Reader))
            AddLinie(std::move(linie), true);
    }
}

void TFuehrungslinien::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(FSichtbar);
    Writer.WriteInteger(uint32_t(FFarbe));
    Writer.WriteInteger(uint32_t(FAktFarbe));
    // The touched colour is always written, so a record written here has the layout that version
    // 32 and later read.
    Writer.WriteInteger(uint32_t(FBerFarbe));
    Writer.WriteFloat(FFangDelta);
    Writer.WriteBoolean(FEinfangen);
    Writer.WriteBoolean(FObjRastPunkt);
    // Each line writes its own leading true, and the false after the loop ends the list.
    for (const auto& linie : FLinien)
        linie->Write(Writer);
    Writer.WriteBoolean(false);
}

// --------------------------------------------------------------------- lines

int32_t TFuehrungslinien::NextID() const { return FLinien.empty() ? 1 : FLinien.back()->ID() + 1; }

// This is a binary search, so it depends on FLinien staying sorted by ascending ID, which AddLinie
// keeps. It returns nullptr when no line has exactly this ID.
TFuehrungslinie* TFuehrungslinien::FindLine(int32_t ID) const
{
    const auto it = std::lower_bound(FLinien.begin(), FLinien.end(), ID,
                                     [](const std::unique_ptr<TFuehrungslinie>& l, int32_t id) { return l->ID() < id; });
    return it != FLinien.end() && (*it)->ID() == ID ? it->get() : nullptr;
}

// A null line is ignored. The insertion uses upper_bound, so the list stays sorted and a line with
// a duplicate ID goes after the existing ones. For example, with IDs 1, 3 and 5, ID 4 lands
// between 3 and 5. NextID relies on the last line having the highest ID.
void TFuehrungslinien::AddLinie(std::unique_ptr<TFuehrungslinie> Linie, bool NewID)
{
    if (!Linie)
        return;
    if (NewID)
        Linie->SetID(NextID());
    Linie->SetOwner(this);
    const int32_t id = Linie->ID();
    const auto it = std::upper_bound(FLinien.begin(), FLinien.end(), id,
                                     [](int32_t i, const std::unique_ptr<TFuehrungslinie>& l) { return i < l->ID(); });
    FLinien.insert(it, std::move(Linie));
}

void TFuehrungslinien::AddActiveLine(std::unique_ptr<TFuehrungslinie> Linie, bool NewID)
{
    if (!Linie)
        return;
    // The raw pointer is taken before the move, because afterwards Linie is empty.
    TFuehrungslinie* linie = Linie.get();
    AddLinie(std::move(Linie), NewID);
    FAktLinie = linie;
    linie->ShowHint();
}

void TFuehrungslinien::DelLinie(TFuehrungslinie* Linie)
{
    const auto it = std::find_if(FLinien.begin(), FLinien.end(),
                                 [Linie](const std::unique_ptr<TFuehrungslinie>& l) { return l.get() == Linie; });
    if (it == FLinien.end())
        return;
    // No reference may outlive the line.
    if (FAktLinie == Linie)
        FAktLinie = nullptr;
    for (TFuehrungslinie** touched : {&FTouchedDLine, &FTouchedHLine, &FTouchedVLine})
        if (*touched == Linie)
            *touched = nullptr;
    FLinien.erase(it);
}

// An unknown ID yields nullptr, which matches no stored line, so nothing happens.
void TFuehrungslinien::DelLinie(int32_t ID) { DelLinie(FindLine(ID)); }

std::vector<std::pair<QString, TFuehrungslinie*>> TFuehrungslinien::FillStrings() const
{
    std::vector<std::pair<QString, TFuehrungslinie*>> strings;
    for (const auto& linie : FLinien)
        strings.emplace_back(linie->Name(), linie.get());
    return strings;
}

void TFuehrungslinien::ClearAktLinie()
{
    FAktLinie = nullptr;
    Repaint();
}

// On a miss the active line is cleared, and the status tells the user that nothing is selected.
TFuehrungslinie* TFuehrungslinien::ActivateLine(int32_t ID)
{
    FAktLinie = FindLine(ID);
    if (FAktLinie)
        FAktLinie->ShowHint();
    else
        SetStatus(NoSelectionText);
    return FAktLinie;
}

TFuehrungslinie* TFuehrungslinien::CreateNewLine(int32_t SeitenID, float X, float Y, float Drehung)
{
    auto linie = std::make_unique<TFuehrungslinie>(this, X, Y, Drehung);
    TFuehrungslinie* neu = linie.get();
    FAktLinie = neu;
    // The line keeps the ID it was built with; it is not renumbered. It is positioned on the page
    // before the undo step copies it, so undo sees its final start and end.
    AddLinie(std::move(linie), false);
    neu->UpdatePosition(FOutRect);
    neu->ShowHint();
    if (UndoRedo)
        UndoRedo->AddUndoGuidelineNew(SeitenID, neu->ID(), *neu, true);
    Repaint();
    LayoutGeaendert = true;
    return neu;
}

bool TFuehrungslinien::DeleteAktLinie(int32_t SeitenID)
{
    if (!FAktLinie)
        return false;
    // The undo step must copy the line before DelLinie destroys it.
    if (UndoRedo)
        UndoRedo->AddUndoGuidelineDeleted(SeitenID, FAktLinie->ID(), *FAktLinie, true);
    DelLinie(FAktLinie);
    FAktLinie = nullptr;
    Repaint();
    SetStatus(NoSelectionText);
    LayoutGeaendert = true;
    return true;
}

// ------------------------------------------------------------------- drawing

void TFuehrungslinien::DrawLines(TMyGraphics& Graphics, int32_t Zoom)
{
    if (!FSichtbar)
        return;
    // The pens are rescaled before drawing so that lines keep the same width on screen. For
    // example, at zoom 200 the normal pens get width 3*100/200 = 1.5.
    UpdateZoom(Zoom);
    for (const auto& linie : FLinien)
        linie->DrawLine(Graphics, linie.get() == FAktLinie);
}

// These are the lines an object is currently snapped to, drawn with the touched pen.
void TFuehrungslinien::DrawTouched(TMyGraphics& Graphics)
{
    for (TFuehrungslinie* linie : {FTouchedHLine, FTouchedVLine, FTouchedDLine})
        if (linie)
            linie->DrawTouchedLine(Graphics);
}

TGPBitmap* TFuehrungslinien::DrehPunkt()
{
    if (!FDrehPunkt) {
        // The side shrinks as the zoom grows: zoom 100 gives 21, zoom 300 gives ceil(7.0) = 7.
        // max(1, …) avoids a division by zero before any zoom is set.
        const int32_t side = int32_t(std::ceil(21.0 * 100 / std::max(1, FAktZoom)));
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(0, 0, side, side));
        painter.setBrush(QColor::fromRgba(FAktFarbe));
        // The coloured disc is inset by one pixel, so a white ring one pixel wide stays around it.
        painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
        painter.end();
        // The picture is cached until UpdateZoom or SetAktFarbe resets it.
        FDrehPunkt = std::make_unique<TGPBitmap>(image);
    }
    return FDrehPunkt.get();
}

void TFuehrungslinien::UpdateZoom(int32_t Zoom)
{
    // A zero or negative zoom is ignored. An unchanged zoom keeps the regions and the cached
    // picture.
    if (Zoom == FAktZoom || Zoom <= 0)
        return;
    FAktZoom = Zoom;
    // The white pen is wider than the line pens; at zoom 50 it is 10 while they are 6.
    FWhitePen->SetWidth(5.0f * 100 / float(Zoom));
    FLinePen->SetWidth(3.0f * 100 / float(Zoom));
    FALinePen->SetWidth(3.0f * 100 / float(Zoom));
    // The hit regions are sized for the zoom; setting the rotation point
    // again drops its circle.
    for (const auto& linie : FLinien) {
        linie->ClearRegions();
        linie->SetDrehPos(linie->DrehPos());
    }
    FDrehPunkt.reset();
}

void TFuehrungslinien::UpdatePosition(const TGPRectF& OutRect)
{
    FOutRect = OutRect;
    for (const auto& linie : FLinien)
        linie->UpdatePosition(FOutRect);
    // The catch bands are built in a second pass, after every line has its start and end for the
    // new rectangle.
    for (const auto& linie : FLinien)
        linie->CreateRgnCatch(FOutRect, FFangDelta);
}

// ---------------------------------------------------------------- properties

void TFuehrungslinien::SetFarbe(ARGB Value)
{
    if (Value == FFarbe)
        return;
    FFarbe = Value;
    FLinePen->SetColor(Value);
}

void TFuehrungslinien::SetAktFarbe(ARGB Value)
{
    if (Value == FAktFarbe)
        return;
    FAktFarbe = Value;
    FALinePen->SetColor(Value);
    // The rotation point picture is filled with this colour, so it must be redrawn.
    FDrehPunkt.reset();
}

void TFuehrungslinien::SetBerFarbe(ARGB Value)
{
    if (Value == FBerFarbe)
        return;
    FBerFarbe = Value;
    FTLinePen->SetColor(Value);
}

void TFuehrungslinien::SetSichtbar(bool Value)
{
    // Hiding the lines while one is active resets the cursor, which may still show a line cursor.
    if (!Value && FSichtbar && FAktLinie)
        SetScreenCursorNumber(crDefault);
    FSichtbar = Value;
}

void TFuehrungslinien::SetFangDelta(float Value)
{
    // NaN, infinity and negative values are ignored, and the old distance is kept.
    if (std::isfinite(Value) && Value >= 0)
        FFangDelta = Value;
}

void TFuehrungslinien::Repaint() const
{
    if (FPreview)
        FPreview->LayoutUpdate();
}

void TFuehrungslinien::SetStatus(const QString& Text) const
{
    if (OnStatusText)
        OnStatusText(Text);
}

// ------------------------------------------------------------------- the mouse

bool TFuehrungslinien::IsHitLinie(float X, float Y)
{
    if (!FSichtbar)
        return false;
    // The first hit in ascending ID order wins. The hit position and its offset from the rotation
    // point are kept for a drag that may start next.
    for (const auto& linie : FLinien) {
        if (!linie->IsHitLinie(X, Y))
            continue;
        linie->ShowHint();
        if (FAktLinie != linie.get()) {
            FAktLinie = linie.get();
            Repaint();
        }
        FLastPosX = X;
        FLastPosY = Y;
        FDeltaX = X - FAktLinie->DrehPosX();
        FDeltaY = Y - FAktLinie->DrehPosY();
        return true;
    }
    // A click beside every line deselects the active one.
    if (FAktLinie) {
        FAktLinie = nullptr;
        Repaint();
    }
    return false;
}

bool TFuehrungslinien::Touched(int32_t SeitenID, float X, float Y, TShiftState Shift)
{
    if (!FSichtbar || !FAktLinie) {
        SetScreenCursorNumber(crDefault);
        FIsTouched = false;
        return false;
    }
    TFuehrungslinie& linie = *FAktLinie;
    // This slides the rotation point along the line so it follows the mouse. For flat slopes X
    // follows the mouse and Y comes from the tangent; for steep ones it is the other way round.
    // For example, at angle 45 (t = 1) with the point at (0,0) and the mouse at X=10, the point
    // goes to (10,10).
    const auto slidePoint = [&linie, X, Y] {
        const double a = linie.Drehung();
        const double t = std::tan(a * std::numbers::pi / 180.0);
        if (linie.IstHorizontal()) {
            linie.SetDrehPosX(X);
        } else if (linie.IstVertikal()) {
            linie.SetDrehPosY(Y);
        } else if (a >= -45 && a <= 45) {
            linie.SetDrehPosY(float(linie.DrehPosY() + (X - linie.DrehPosX()) * t));
            linie.SetDrehPosX(X);
        } else {
            linie.SetDrehPosX(float(linie.DrehPosX() + (Y - linie.DrehPosY()) / t));
            linie.SetDrehPosY(Y);
        }
    };
    if (FRotating) {
        // The angle is the direction from the rotation point to the mouse, in degrees. A mouse 10
        // right and 10 below gives 45, and SetDrehung brings it into its range.
        linie.SetDrehung(float(std::atan2(double(Y) - linie.DrehPosY(), double(X) - linie.DrehPosX()) * 180.0 /
                               std::numbers::pi));
    } else if (FPointMoving) {
        slidePoint();
    } else if (FLineMoving) {
        // With the move cursor the point follows the mouse at the grab offset. A horizontal line
        // only moves in Y and a vertical one only in X. A slanted line is moved by the step since
        // the last call, so the last position is updated.
        if (ScreenCursorNumber() == crMove) {
            linie.SetDrehPos({X - FDeltaX, Y - FDeltaY});
        } else if (linie.IstHorizontal()) {
            linie.SetDrehPosY(Y - FDeltaY);
        } else if (linie.IstVertikal()) {
            linie.SetDrehPosX(X - FDeltaX);
        } else {
            linie.MoveLine(X - FLastPosX, Y - FLastPosY);
            FLastPosX = X;
            FLastPosY = Y;
        }
    } else {
        // No drag is running. The line sets the cursor, and a left-button hit starts a drag whose
        // kind is chosen by the cursor or Ctrl. The undo step is recorded once, at the start of
        // the drag.
        const bool hit = linie.Touched(X, Y, Shift);
        if (hit && (Shift & ssLeft)) {
            if (ScreenCursorNumber() == crLineRotate) {
                FRotating = true;
                FAktion = QStringLiteral("Rotieren");
            } else if (Shift & ssCtrl) {
                FPointMoving = true;
                FAktion = QStringLiteral("Drehpunkt verschieben");
            } else {
                FLineMoving = true;
                FAktion = linie.IstHorizontal()  ? QStringLiteral("Vertikal verschieben")
                          : linie.IstVertikal() ? QStringLiteral("Horizontal verschieben")
                                                : QStringLiteral("Linie verschieben");
            }
            if (UndoRedo)
                UndoRedo->AddUndoGuidelineChanged(FAktion, SeitenID, linie, true);
            if (LayoutPainter)
                LayoutPainter->StartLineMoving(true);
        }
        FIsTouched = hit;
        // Only a point drag takes effect on its first call; a turn or a line drag applies from the
        // next mouse move. Without a drag, nothing is repainted.
        if (!FPointMoving)
            return hit;
        slidePoint();
    }
    linie.UpdatePosition(FOutRect);
    // The status reads like "~Rotieren~: " followed by the line's description.
    SetStatus(QStringLiteral("~") + FAktion + QStringLiteral("~: ") + linie.GetBezeichnung());
    Repaint();
    FIsTouched = true;
    return true;
}

bool TFuehrungslinien::ShiftKeyDown()
{
    const bool active = FSichtbar && FAktLinie;
    // While Shift is down on a touched line the cursor offers rotation, and releasing Shift
    // restores the move cursor for the line's direction. The move cursor itself is never replaced.
    if (active && FIsTouched && ScreenCursorNumber() != crMove)
        SetScreenCursorNumber(crLineRotate);
    return active;
}

bool TFuehrungslinien::ShiftKeyUp()
{
    const bool active = FSichtbar && FAktLinie;
    if (active && FIsTouched && ScreenCursorNumber() != crMove)
        SetScreenCursorNumber(FAktLinie->IstHorizontal()  ? crLineVMove
                              : FAktLinie->IstVertikal() ? crLineHMove
                                                         : crLineMove);
    return active;
}

bool TFuehrungslinien::EndMoving()
{
    // The result is false when no drag is running, so the caller can tell whether the mouse-up
    // belonged to a guide line.
    if (!FAktLinie || !(FLineMoving || FPointMoving || FRotating))
        return false;
    FLineMoving = FPointMoving = FRotating = false;
    if (LayoutPainter)
        LayoutPainter->EndLineMoving();
    FAktLinie->ShowHint();
    return true;
}

// --------------------------------------------------------- moving objects

void TFuehrungslinien::StartObjMoving()
{
    // The catch bands exist only while an object is being moved, and only if snapping is on. The
    // diagonal lock from the last move is released.
    if (FSichtbar && FEinfangen)
        for (const auto& linie : FLinien)
            linie->CreateRgnCatch(FOutRect, FFangDelta);
    FTouchPos = tpNone;
    FTouchedDLine = nullptr;
}

void TFuehrungslinien::EndObjMoving()
{
    if (FSichtbar && FEinfangen)
        for (const auto& linie : FLinien)
            linie->ClearRgnCatch();
}

// A slanted line, once caught, locks the object: later calls only keep it on that line until Shift
// is pressed or a new move starts. Shift releases the lock and skips slanted lines, but horizontal
// and vertical snapping still apply. The result is true whenever snapping is active, even if
// nothing was caught.
bool TFuehrungslinien::FeldEinfangen(TFeldBasis& Feld, float& dx, float& dy, bool ShiftKey)
{
    FTouchedHLine = nullptr;
    FTouchedVLine = nullptr;
    if (!FSichtbar || !FEinfangen || FLinien.empty())
        return false;
    if (ShiftKey) {
        FTouchedDLine = nullptr;
        FTouchPos = tpNone;
    } else if (FTouchedDLine) {
        FTouchedDLine->MoveOnLine(Feld, FTouchPosX, FTouchPosY, dx, dy);
        return true;
    } else {
        for (const auto& linie : FLinien) {
            if (linie->LineType() != ltDiagonal)
                continue;
            TTouchPos pos = tpNone;
            if (linie->FeldEinfangen(Feld, FObjRastPunkt, dx, dy, pos)) {
                FTouchedDLine = linie.get();
                FTouchPos = pos;
                return true;
            }
        }
    }
    TTouchPos tv = tpNone;
    TTouchPos th = tpNone;
    // Only the first vertical line and the first horizontal line that catch the object count, in
    // ID order. Each may change dx or dy.
    for (const auto& linie : FLinien)
        if (linie->LineType() == ltVertikal && linie->FeldEinfangen(Feld, FObjRastPunkt, dx, dy, tv)) {
            FTouchedVLine = linie.get();
            break;
        }
    for (const auto& linie : FLinien)
        if (linie->LineType() == ltHorizontal && linie->FeldEinfangen(Feld, FObjRastPunkt, dx, dy, th)) {
            FTouchedHLine = linie.get();
            break;
        }
    if (FTouchedVLine && FTouchedHLine) {
        // The vertical line gives the column and the horizontal line the row of a 3x3 position,
        // stored as tpTopLeft + row*3 + column. For example, column 2 with row 1 gives tpTopLeft +
        // 5. If either side is not in its list, FTouchPos is left as it was.
        const auto column = [](TTouchPos p) { return p == tpTopLeft ? 0 : p == tpTopCenter ? 1 : p == tpTopRight ? 2 : -1; };
        const auto row = [](TTouchPos p) {
            return p == tpTopLeft ? 0 : p == tpMiddleLeft ? 1 : p == tpBottomLeft ? 2 : -1;
        };
        if (column(tv) >= 0 && row(th) >= 0)
            FTouchPos = TTouchPos(tpTopLeft + row(th) * 3 + column(tv));
    } else if (FTouchedVLine) {
        FTouchPos = tv;
    } else if (FTouchedHLine) {
        FTouchPos = th;
    } else {
        FTouchPos = tpNone;
    }
    // An axis without a guide line takes the object's own snap offset and then goes to the grid,
    // if there is one.
    if (!FTouchedVLine) {
        dx = dx + Feld.MovePosX() - Feld.GetSnapPosX();
        if (AktGitter)
            AktGitter->FeldEinfangenHorz(Feld, dx);
    }
    if (!FTouchedHLine) {
        dy = dy + Feld.MovePosY() - Feld.GetSnapPosY();
        if (AktGitter)
            AktGitter->FeldEinfangenVert(Feld, dy);
    }
    return true;
}
