// The edit helper's commands that place and size the selection: aligning
// to the current object, centring and spacing, the margin marks of the
// area, the sheet's width and height, moving into another area, and the
// keyboard steps. Each records one undo step before it changes anything.

#include "document/edit_helper.h"

#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/fuehrungslinien.h"
#include "document/gitter.h"
#include "document/layout_basis.h"
#include "document/painter.h"
#include "platform/vcl/math_utils.h"

#include <algorithm>

namespace {

// Records one undo step for the given objects under the given text. It is skipped when there is no
// undo object or the list is empty, so callers can call it before every change without checking.
void RecordChanged(const QString& Text, const std::vector<TFeldBasis*>& Felder)
{
    if (TEditUndo* undo = GetEditUndo(); undo && !Felder.empty())
        undo->AddUndoChanged(Text, Felder, true);
}

// Switches off the catching of the page's grid and guide lines while it
// lives; the previous settings come back also when an exception passes.
class TCatchingOff {
public:
    // Reads AktGitter and AktFLinien once, on construction. The destructor restores exactly those
    // two objects, so a change of the current grid while this lives does not redirect the restore.
    // A null pointer is skipped on both sides.
    TCatchingOff() : FGitter(AktGitter), FLinien(AktFLinien)
    {
        if (FGitter) {
            FGitterWas = FGitter->Einfangen();
            FGitter->SetEinfangen(false);
        }
        if (FLinien) {
            FLinienWas = FLinien->Einfangen();
            FLinien->SetEinfangen(false);
        }
    }
    ~TCatchingOff()
    {
        if (FGitter)
            FGitter->SetEinfangen(FGitterWas);
        if (FLinien)
            FLinien->SetEinfangen(FLinienWas);
    }
    // Copying is deleted so that the saved settings are restored only once.
    TCatchingOff(const TCatchingOff&) = delete;
    TCatchingOff& operator=(const TCatchingOff&) = delete;

private:
    TGitter* FGitter;
    TFuehrungslinien* FLinien;
    // These are read only when the matching pointer is non-null, which is also the case in which
    // the constructor stored them.
    bool FGitterWas = false;
    bool FLinienWas = false;
};

// Maps a direction to -1, 0 or 1, so the size of a step comes only from MoveSizeStep. For example,
// DirX = -3 gives -MoveSizeStep.
float Sign(int32_t Dir) { return Dir < 0 ? -1.0f : Dir > 0 ? 1.0f : 0.0f; }

}  // namespace

// ------------------------------------------------ aligning to the current

void TEditHelper::AlignTo(const QString& Text, float (TFeldBasis::*Get)() const, void (TFeldBasis::*Set)(float))
{
    // Without a current object or a selection, no undo step is recorded and nothing changes.
    if (!AktFeld || FSelBuffer.empty())
        return;
    RecordChanged(Text, FSelBuffer);
    // The value is read from the current object once. That object is skipped in the loop, so it
    // stays the reference every other selected object copies.
    const float v = (AktFeld->*Get)();
    // The current object need not be the first selected one.
    for (TFeldBasis* feld : FSelBuffer)
        if (feld != AktFeld)
            (feld->*Set)(v);
    LayoutGeaendert = true;
}

void TEditHelper::GruppeHLeft()
{
    // Each alignment command passes its undo text and a getter/setter pair for the same edge,
    // centre or size. Left alignment, for example, gives every other selected object the current
    // object's left edge.
    AlignTo(QStringLiteral("Linksbündig ausrichten"), &TFeldBasis::GetAlignLeft, &TFeldBasis::SetAlignLeft);
}

void TEditHelper::GruppeHCenter()
{
    AlignTo(QStringLiteral("Horz. zentrieren"), &TFeldBasis::GetAlignCenterH, &TFeldBasis::SetAlignCenterH);
}

void TEditHelper::GruppeHRight()
{
    AlignTo(QStringLiteral("Rechtsbündig ausrichten"), &TFeldBasis::GetAlignRight, &TFeldBasis::SetAlignRight);
}

void TEditHelper::GruppeVTop()
{
    AlignTo(QStringLiteral("Nach oben ausrichten"), &TFeldBasis::GetAlignTop, &TFeldBasis::SetAlignTop);
}

void TEditHelper::GruppeVCenter()
{
    AlignTo(QStringLiteral("Vert. zentrieren"), &TFeldBasis::GetAlignCenterV, &TFeldBasis::SetAlignCenterV);
}

void TEditHelper::GruppeVBottom()
{
    AlignTo(QStringLiteral("Nach unten ausrichten"), &TFeldBasis::GetAlignBottom, &TFeldBasis::SetAlignBottom);
}

// The width and height variants copy a size, not a position, so the objects keep their places.
void TEditHelper::GruppeBreite()
{
    AlignTo(QStringLiteral("Gleiche Breite"), &TFeldBasis::GetAlignWidth, &TFeldBasis::SetAlignWidth);
}

void TEditHelper::GruppeHoehe()
{
    AlignTo(QStringLiteral("Gleiche Höhe"), &TFeldBasis::GetAlignHeight, &TFeldBasis::SetAlignHeight);
}

// ------------------------------------------------- centring and spacing

void TEditHelper::CenterInArea(const QString& Text, bool Horizontal)
{
    if (!AktFeld || FSelBuffer.empty())
        return;
    RecordChanged(Text, FSelBuffer);
    const auto lowEdge = [Horizontal](const TFeldBasis* f) { return Horizontal ? f->GetAlignLeft() : f->GetAlignTop(); };
    const auto highEdge = [Horizontal](const TFeldBasis* f) {
        return Horizontal ? f->GetAlignRight() : f->GetAlignBottom();
    };
    // The span starts from the current object and widens over the selection along one axis, giving
    // the lowest low edge and the highest high edge.
    float low = lowEdge(AktFeld);
    float high = highEdge(AktFeld);
    for (const TFeldBasis* feld : FSelBuffer) {
        low = std::min(low, lowEdge(feld));
        high = std::max(high, highEdge(feld));
    }
    // The inner rectangle of the current object's area is the target. When there is no area, no
    // object moves, though the undo step is already recorded and the layout is flagged.
    if (TLayoutBereich* bereich = AktFeld->Bereich()) {
        const TGPRectF inner = bereich->GetInnerRect();
        const double start = Horizontal ? inner.X : inner.Y;
        const double size = Horizontal ? inner.Width : inner.Height;
        // d moves the span's midpoint onto the inner rectangle's midpoint. For example, inner X =
        // 10 and Width = 100 give a centre of 60. A span from 20 to 40 has its midpoint at 30, so
        // d = 30.
        const float d = float(start + size / 2 - (double(low) + double(high)) / 2);
        // Every selected object shifts by the same d, so their positions relative to each other
        // are kept.
        for (TFeldBasis* feld : FSelBuffer) {
            if (Horizontal)
                feld->SetAlignLeft(feld->GetAlignLeft() + d);
            else
                feld->SetAlignTop(feld->GetAlignTop() + d);
        }
    }
    LayoutGeaendert = true;
}

void TEditHelper::GruppeHCentered() { CenterInArea(QStringLiteral("Horz. im Bereich zentrieren"), true); }

void TEditHelper::GruppeVCentered() { CenterInArea(QStringLiteral("Vert. im Bereich zentrieren"), false); }

void TEditHelper::SameGaps(const QString& Text, bool Horizontal)
{
    // The gap divides by the number of objects - 1.
    if (!AktFeld || SelCount() < 2)
        return;
    RecordChanged(Text, FSelBuffer);
    // Only the ordering uses the rounded absolute position. Placement uses the align edges and
    // sizes.
    const auto key = [Horizontal](const TFeldBasis* f) { return Round(Horizontal ? f->AbsPosX() : f->AbsPosY()); };
    const auto low = [Horizontal](const TFeldBasis* f) { return Horizontal ? f->GetAlignLeft() : f->GetAlignTop(); };
    const auto high = [Horizontal](const TFeldBasis* f) {
        return Horizontal ? f->GetAlignRight() : f->GetAlignBottom();
    };
    const auto size = [Horizontal](const TFeldBasis* f) {
        return Horizontal ? f->GetAlignWidth() : f->GetAlignHeight();
    };
    // Sorted by the rounded position; an object whose key is already there
    // goes before those that have it.
    std::vector<TFeldBasis*> sorted;
    // Inserts before the first object whose key is greater than or equal to the new one, which
    // keeps the list sorted in ascending order.
    const auto add = [&](TFeldBasis* feld) {
        const auto at = std::find_if(sorted.begin(), sorted.end(),
                                     [&](const TFeldBasis* f) { return key(f) >= key(feld); });
        sorted.insert(at, feld);
    };
    // The current object is added and measured first, and is then skipped in the loop, so it is
    // counted once.
    add(AktFeld);
    float l = low(AktFeld);
    float r = high(AktFeld);
    float t = size(AktFeld);
    for (TFeldBasis* feld : FSelBuffer) {
        if (feld == AktFeld)
            continue;
        add(feld);
        l = std::min(l, low(feld));
        r = std::max(r, high(feld));
        // t sums the sizes, so r - l - t is the free space in the span.
        t = t + size(feld);
    }
    // For example, l = 0, r = 100 and three sizes of 20 give t = 60 and gap = (100 - 60) / 2 = 20.
    // When the sizes exceed the span, the gap is negative and the objects overlap.
    const float gap = (r - l - t) / float(SelCount() - 1);
    float x = l;
    // In sorted order, the first object starts at l and each next one starts after the previous
    // one's size plus the gap. In the example above this gives 0, 40 and 80.
    for (TFeldBasis* feld : sorted) {
        if (Horizontal)
            feld->SetAlignLeft(x);
        else
            feld->SetAlignTop(x);
        x = x + size(feld) + gap;
    }
    LayoutGeaendert = true;
}

void TEditHelper::GruppeHSame() { SameGaps(QStringLiteral("Gleicher horz. Abstand"), true); }

void TEditHelper::GruppeVSame() { SameGaps(QStringLiteral("Gleicher vert. Abstand"), false); }

// ------------------------------------------------------ area and sheet

void TEditHelper::ForArea(const QString& One, const QString& Several, bool AllTakePart,
                          const std::function<void(TFeldBasis&)>& Proc)
{
    if (!AktFeld || FSelBuffer.empty())
        return;
    // With one object selected, only the current object is recorded, under the singular text, and
    // handled.
    if (SelCount() == 1) {
        RecordChanged(One, {AktFeld});
        Proc(*AktFeld);
    } else {
        // With several selected, part holds the objects in the current object's area, or all of
        // them when AllTakePart is set. They are recorded as one group change under the plural
        // text.
        std::vector<TFeldBasis*> part;
        for (TFeldBasis* feld : FSelBuffer)
            if (AllTakePart || feld->Bereich() == AktFeld->Bereich())
                part.push_back(feld);
        if (TEditUndo* undo = GetEditUndo(); undo && !part.empty())
            undo->AddUndoSelGroupChanged(Several, part, true);
        for (TFeldBasis* feld : part)
            Proc(*feld);
    }
    LayoutGeaendert = true;
}

namespace {

// These undo texts are shared by the position and size commands, in singular and plural forms.
const QString PositionOne = QStringLiteral("- Position verändert");
const QString PositionSeveral = QStringLiteral("- Positionen verändert");
const QString SizeOne = QStringLiteral("- Größe verändert");
const QString SizeSeveral = QStringLiteral("- Größen verändert");

}  // namespace

void TEditHelper::PosBereichLeft(bool Shift)
{
    // The position commands pass false, so with several objects selected only those in the current
    // object's area move. Shift is passed on to each move unchanged.
    ForArea(PositionOne, PositionSeveral, false, [Shift](TFeldBasis& f) { f.MoveLeft(Shift); });
}

void TEditHelper::PosBereichHCenter(bool Shift)
{
    ForArea(PositionOne, PositionSeveral, false, [Shift](TFeldBasis& f) { f.MoveHCenter(Shift); });
}

void TEditHelper::PosBereichRight(bool Shift)
{
    ForArea(PositionOne, PositionSeveral, false, [Shift](TFeldBasis& f) { f.MoveRight(Shift); });
}

void TEditHelper::PosBereichTop(bool Shift)
{
    ForArea(PositionOne, PositionSeveral, false, [Shift](TFeldBasis& f) { f.MoveTop(Shift); });
}

void TEditHelper::PosBereichVCenter(bool Shift)
{
    ForArea(PositionOne, PositionSeveral, false, [Shift](TFeldBasis& f) { f.MoveVCenter(Shift); });
}

void TEditHelper::PosBereichBottom(bool Shift)
{
    ForArea(PositionOne, PositionSeveral, false, [Shift](TFeldBasis& f) { f.MoveBottom(Shift); });
}

// The automatic sizing commands are also limited to the current object's area.
void TEditHelper::PosBereichHAuto() { ForArea(SizeOne, SizeSeveral, false, [](TFeldBasis& f) { f.SizeHAuto(); }); }

void TEditHelper::PosBereichVAuto() { ForArea(SizeOne, SizeSeveral, false, [](TFeldBasis& f) { f.SizeVAuto(); }); }

void TEditHelper::BreiteWieSeite()
{
    // Without a layout, nothing happens and no undo step is recorded. The sheet's width is read
    // once, before any object changes.
    const TLayoutBasis* layout = GetLayout();
    if (!layout)
        return;
    const float breite = layout->Breite();
    // AllTakePart is true here, so every selected object is sized, whatever its area.
    ForArea(QStringLiteral("- Breite verändert"), QStringLiteral("- Breiten verändert"), true,
            [breite](TFeldBasis& f) { f.SizePageWidth(breite); });
}

void TEditHelper::HoeheWieSeite()
{
    const TLayoutBasis* layout = GetLayout();
    if (!layout)
        return;
    const float hoehe = layout->Hoehe();
    ForArea(QStringLiteral("- Höhe verändert"), QStringLiteral("- Höhen verändert"), true,
            [hoehe](TFeldBasis& f) { f.SizePageHeight(hoehe); });
}

void TEditHelper::PosNachBereich(TLayoutBereich* NachBereich, const QString& Msg)
{
    if (!NachBereich)
        return;
    // The same text serves one object and several.
    const QString text = QStringLiteral("- ") + Msg;
    ForArea(text, text, false, [NachBereich](TFeldBasis& f) {
        // Each object changes its area first, and EndChanging(false) follows the change.
        f.SetBereich(NachBereich);
        f.EndChanging(false);
    });
}

// --------------------------------------------------------- keyboard steps

void TEditHelper::KeyStep(int32_t DirX, int32_t DirY, bool Sizing)
{
    TFeldBasis* feld = AktFeld;
    if (!feld)
        return;
    // Moving or sizing is started on the guide lines, the painter and the object before the step
    // is computed and applied.
    if (AktFLinien)
        AktFLinien->StartObjMoving();
    if (LayoutPainter) {
        if (Sizing)
            LayoutPainter->StartSizing(false);
        else
            LayoutPainter->StartMoving(false);
    }
    feld->StartMoving();
    float dx = 0;
    float dy = 0;
    // Stepping to grid lines happens only when the grid is both visible and snapping. Otherwise a
    // fixed step of MoveSizeStep in each nonzero direction is used.
    if (AktGitter && AktGitter->Sichtbar() && AktGitter->Einrasten()) {
        // A move measures from the snap point, a resize from the far edges.
        const bool snap = !Sizing;
        // A zero direction leaves that axis at 0. Otherwise the distance to the next grid line in
        // that direction becomes the step.
        if (DirX < 0)
            dx = AktGitter->GetNextLeftRaster(*feld, snap);
        else if (DirX > 0)
            dx = AktGitter->GetNextRightRaster(*feld, snap);
        if (DirY < 0)
            dy = AktGitter->GetNextTopRaster(*feld, snap);
        else if (DirY > 0)
            dy = AktGitter->GetNextBottomRaster(*feld, snap);
    } else {
        dx = Sign(DirX) * MoveSizeStep;
        dy = Sign(DirY) * MoveSizeStep;
    }
    // Catching stays off for the ChangeSize or ChangePos call below, so the computed step is not
    // caught again by the grid or the guide lines. The previous settings return when this function
    // exits.
    const TCatchingOff catchingOff;
    // These calls take the float steps and extra flags. The two-argument int versions below are
    // the keyboard entry points.
    if (Sizing)
        ChangeSize(dx, dy, true);
    else
        ChangePos(dx, dy, false, true, false);
}

// Only the signs of the directions count. ChangePos(1, 0), for example, moves right by
// MoveSizeStep, or to the next grid line when the grid snaps.
void TEditHelper::ChangePos(int32_t DirX, int32_t DirY) { KeyStep(DirX, DirY, false); }

void TEditHelper::ChangeSize(int32_t DirX, int32_t DirY) { KeyStep(DirX, DirY, true); }
