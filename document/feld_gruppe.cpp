/*
 * Combines objects of one layer and area into a single object. The group keeps plain pointers to
 * its members, which stay in the object list from GetFelder, and passes painting, resets, moving
 * and sizing on to them. Create takes the chosen objects out of their layer, pins them to absolute
 * anchoring and fits the group rectangle around them; MoveObjects hands members back to a layer.
 * While a size drag is under way, the group keeps its size from before the drag so that
 * EndChanging and PaintOnBitmap can scale the members in proportion. From version 28 records hold
 * member IDs, which UpdateGruppenFelder resolves once all objects exist; older records carry the
 * members inline.
 */
#include "document/feld_gruppe.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_kinds_registry.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "document/layout_progress.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/math_utils.h"

#include <algorithm>

namespace {

// The most members an old record may carry inline: more than any page holds.
constexpr int32_t MaxOldMembers = 100000;

// The member kinds whose old records carry a data block inline.
void ReadInlineBlock(TFeldBasis& Feld, TReader& Reader)
{
    // Graphics carry an inline block only up to version 16, ftObjekt always. The reader comes from
    // the kind registry, and with no entry or no reader nothing is read.
    const bool grafik = Feld.FeldType() == ftGrafik && LayoutVersion <= 16;
    if (!grafik && Feld.FeldType() != ftObjekt)
        return;
    const TFeldKindEntry* entry = FindFeldKind(Feld.FeldType());
    if (entry && entry->ReadInline)
        entry->ReadInline(Feld, Reader);
}

}  // namespace

TFeldGruppe::TFeldGruppe(TPreviewBase* Preview) : TFeldBasis(nullptr, Preview, 0, 0) { SetFeldType(ftGruppe); }

TFeldGruppe::TFeldGruppe(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldBasis(Source, Copy, OffsetX, OffsetY)
{
}

TFeldGruppe::~TFeldGruppe() = default;

// Returns null on an empty list, a null first entry or no object list. The first object sets the
// layer, the area, the place of insertion and the starting bounds. The undo record is made before
// any member is moved. Without a layer no member is taken and the group spans only the first
// object.
TFeldGruppe* TFeldGruppe::Create(const std::vector<TFeldBasis*>& Gruppe)
{
    if (Gruppe.empty() || !Gruppe.front() || !GetFelder())
        return nullptr;
    TFeldBasis* before = Gruppe.front();
    TLayer* layer = before->Layer();
    TLayoutBereich* bereich = before->Bereich();
    auto made = std::unique_ptr<TFeldGruppe>(new TFeldGruppe(before->Preview()));
    made->TFeldBasis::SetBereich(bereich);
    made->SetIstNeu(false);
    double left = before->AbsPosX();
    double right = left + before->Width();
    double top = before->AbsPosY();
    double bottom = top + before->Height();
    // Kept as a raw pointer because ownership passes to the layer or list in the next step.
    TFeldGruppe* group = made.get();
    if (layer)
        layer->AddFeld(std::move(made), before);
    else
        GetFelder()->Add(std::move(made));
    if (TEditUndo* undo = GetEditUndo())
        undo->AddUndoGrouped(*group, Gruppe, true);
    const TGPRectF paint = bereich ? bereich->PaintRect() : TGPRectF{};
    if (layer) {
        const std::vector<TFeldBasis*> felder = layer->Felder();
        // Members are taken in layer order. Only objects that are both in Gruppe and in the same
        // area count, and the first object is among them.
        for (TFeldBasis* feld : felder) {
            if (feld == group || feld->Bereich() != bereich ||
                std::find(Gruppe.begin(), Gruppe.end(), feld) == Gruppe.end())
                continue;
            group->FFelder.push_back(feld);
            const double x = feld->AbsPosX();
            const double y = feld->AbsPosY();
            left = std::min(left, x);
            right = std::max(right, x + feld->Width());
            top = std::min(top, y);
            bottom = std::max(bottom, y + feld->Height());
            // Absolute anchoring: the place stays, only its description changes.
            feld->SetRelXPos(rxpAbsolut);
            feld->SetRelYPos(rypAbsolut);
            // The base setter is called so that a nested group's own SetPosX does not shift its
            // members. The offset is measured from the paint rectangle, which the absolute anchor
            // uses.
            feld->TFeldBasis::SetPosX(float(x - paint.X));
            feld->TFeldBasis::SetPosY(float(y - paint.Y));
            feld->SetAutoWidth(false);
            feld->SetAutoHeight(false);
            // The object leaves the layer but stays in the object list; from now on it is reached
            // through the group.
            feld->SetInspektorNode(nullptr);
            layer->DelFeld(feld);
            feld->SetGruppe(group);
        }
    }
    // The group rectangle is the union of its members. Members spanning 10..50 and 30..80 with
    // paint X 5 give PosX 5 and width 70.
    group->TFeldBasis::SetPosX(float(left - paint.X));
    group->TFeldBasis::SetPosY(float(top - paint.Y));
    group->TFeldBasis::SetWidth(float(right - left));
    group->TFeldBasis::SetHeight(float(bottom - top));
    group->UpdateRects();
    if (AktLayers)
        AktLayers->FillInspektorTree();
    group->SetChanging(false);
    return group;
}

// A clone does not touch the members. CreateCopy copies each member with the same offsets, adds it
// to the object list and links it to the new group.
std::unique_ptr<TFeldBasis> TFeldGruppe::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldGruppe(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldGruppe::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    auto copy = std::unique_ptr<TFeldGruppe>(new TFeldGruppe(Source, true, OffsetX, OffsetY));
    const auto* source = dynamic_cast<const TFeldGruppe*>(&Source);
    // If Source is not a group, or there is no list, the copy has no members.
    if (source && GetFelder()) {
        for (const TFeldBasis* member : source->FFelder) {
            TFeldBasis* made = GetFelder()->Add(GetFelder()->CopyFeld(member, OffsetX, OffsetY));
            if (!made)
                continue;
            made->SetGruppe(copy.get());
            copy->FFelder.push_back(made);
        }
    }
    return copy;
}

// ---------------------------------------------------------------- members

void TFeldGruppe::AddFeld(TFeldBasis* Feld)
{
    if (Feld)
        FFelder.push_back(Feld);
}

void TFeldGruppe::ClearFelder() { FFelder.clear(); }

// Members go into the active layer, or else the group's layer, starting at the group's own index
// and keeping their order. A missing index counts as 0. Each member is also added to the selection
// buffer. Returns the first member, or null for an empty group; the group itself stays.
TFeldBasis* TFeldGruppe::MoveObjects()
{
    TLayer* target = GetAktLayer() ? GetAktLayer() : Layer();
    const int32_t place = Layer() ? std::max(Layer()->IndexOfFeld(this), 0) : 0;
    TFeldBasis* first = FFelder.empty() ? nullptr : FFelder.front();
    for (size_t i = 0; i < FFelder.size(); ++i) {
        FFelder[i]->SetGruppe(nullptr);
        if (target)
            target->InsertFeld(FFelder[i], place + int32_t(i));
        if (EditHelper)
            EditHelper->AddSelBuffer(FFelder[i], false);
    }
    FFelder.clear();
    return first;
}

// Members of the kind are appended at the end of the layer. The others keep their order in the
// group. Returns the first member that left, or null.
TFeldBasis* TFeldGruppe::MoveObjects(TFeldType FeldType)
{
    TLayer* target = GetAktLayer() ? GetAktLayer() : Layer();
    TFeldBasis* first = nullptr;
    // Only the members of the kind leave; the others stay members.
    std::vector<TFeldBasis*> bleiben;
    for (TFeldBasis* feld : FFelder) {
        if (feld->FeldType() != FeldType) {
            bleiben.push_back(feld);
            continue;
        }
        feld->SetGruppe(nullptr);
        if (target)
            target->AddFeld(feld, nullptr);
        if (EditHelper)
            EditHelper->AddSelBuffer(feld, false);
        if (!first)
            first = feld;
    }
    FFelder.swap(bleiben);
    return first;
}

// The ID list is emptied first, so a second call adds nothing. Unknown IDs and the group's own ID
// are skipped.
void TFeldGruppe::UpdateGruppenFelder()
{
    std::vector<int32_t> ids;
    ids.swap(FFelderIDs);
    for (const int32_t id : ids) {
        TFeldBasis* feld = GetFelder() ? GetFelder()->Find(id) : nullptr;
        if (!feld || feld == this)
            continue;
        feld->SetGruppe(this);
        FFelder.push_back(feld);
    }
}

// ------------------------------------------------------------ properties

QString TFeldGruppe::GetFeldTypeName() const { return QStringLiteral("Gruppe (%1 Objekte)").arg(Count()); }
QString TFeldGruppe::GetText(int32_t, bool) const { return GetFeldTypeName(); }

// Members are moved to the area before the group itself.
void TFeldGruppe::SetBereich(TLayoutBereich* Value)
{
    if (Value == Bereich())
        return;
    for (TFeldBasis* feld : FFelder)
        feld->SetBereich(Value);
    TFeldBasis::SetBereich(Value);
}

// The group takes the layer first, then each member.
void TFeldGruppe::SetLayer(TLayer* Value)
{
    if (Value == Layer())
        return;
    TFeldBasis::SetLayer(Value);
    for (TFeldBasis* feld : FFelder)
        feld->SetLayer(Value);
}

// The delta is taken from PosX before the base setter changes it, so the base call must come last.
// Group 10 → 25 moves a member from 30 to 45.
void TFeldGruppe::SetPosX(float Value)
{
    if (Value == PosX())
        return;
    for (TFeldBasis* feld : FFelder)
        feld->SetPosX(feld->PosX() + (Value - PosX()));
    TFeldBasis::SetPosX(Value);
}

void TFeldGruppe::SetPosY(float Value)
{
    if (Value == PosY())
        return;
    for (TFeldBasis* feld : FFelder)
        feld->SetPosY(feld->PosY() + (Value - PosY()));
    TFeldBasis::SetPosY(Value);
}

// Members are scaled about the group's left edge in both position and width. A zero width skips
// the scaling. Group PosX 0 and width 100 → 200 take a member at 20, width 30 to 40, width 60.
void TFeldGruppe::SetWidth(float Value)
{
    if (Value == Width())
        return;
    if (Width() != 0) {
        const double scale = double(Value) / Width();
        for (TFeldBasis* feld : FFelder) {
            feld->SetPosX(float(PosX() + (double(feld->PosX()) - PosX()) * scale));
            feld->SetWidth(float(feld->Width() * scale));
        }
    }
    TFeldBasis::SetWidth(Value);
}

void TFeldGruppe::SetHeight(float Value)
{
    if (Value == Height())
        return;
    if (Height() != 0) {
        const double scale = double(Value) / Height();
        for (TFeldBasis* feld : FFelder) {
            feld->SetPosY(float(PosY() + (double(feld->PosY()) - PosY()) * scale));
            feld->SetHeight(float(feld->Height() * scale));
        }
    }
    TFeldBasis::SetHeight(Value);
}

// With SubFelder each member counts its own leaves, so an empty group counts 0.
int32_t TFeldGruppe::AnzFelder(bool SubFelder) const
{
    if (!SubFelder)
        return Count();
    int32_t n = 0;
    for (const TFeldBasis* feld : FFelder)
        n += feld->AnzFelder(true);
    return n;
}

// The member list is emptied first, so the group no longer reaches the members. The members are
// deleted from the object list unless the whole list is being cleared or there is no list.
void TFeldGruppe::BeforeDelete()
{
    std::vector<TFeldBasis*> felder;
    felder.swap(FFelder);
    if (ClearingFelder || !GetFelder())
        return;
    for (TFeldBasis* feld : felder)
        GetFelder()->Delete(feld);
}

bool TFeldGruppe::IsSpecial() const
{
    // An empty group answers false, as do UseDatenquelle and UseOLEObjects.
    return std::any_of(FFelder.begin(), FFelder.end(), [](const TFeldBasis* f) { return f->IsSpecial(); });
}

bool TFeldGruppe::UseDatenquelle() const
{
    return std::any_of(FFelder.begin(), FFelder.end(), [](const TFeldBasis* f) { return f->UseDatenquelle(); });
}

bool TFeldGruppe::UseOLEObjects() const
{
    return std::any_of(FFelder.begin(), FFelder.end(), [](const TFeldBasis* f) { return f->UseOLEObjects(); });
}

// ------------------------------------------------------ passed to members

void TFeldGruppe::CreateMoveBitmap(TMyGraphics& Graphics, bool LineMoving)
{
    for (TFeldBasis* feld : FFelder)
        feld->CreateMoveBitmap(Graphics, LineMoving);
}

void TFeldGruppe::FreeMoveBitmap()
{
    for (TFeldBasis* feld : FFelder)
        feld->FreeMoveBitmap();
}

// The group frees its own bitmap first, then each member's.
void TFeldGruppe::FreeShowBitmap()
{
    TFeldBasis::FreeShowBitmap();
    for (TFeldBasis* feld : FFelder)
        feld->FreeShowBitmap();
}

void TFeldGruppe::PaintMoveBitmap(TMyGraphics& Graphics, int32_t Zoom)
{
    for (TFeldBasis* feld : FFelder)
        feld->PaintMoveBitmap(Graphics, Zoom);
}

void TFeldGruppe::ResetPaths()
{
    for (TFeldBasis* feld : FFelder)
        feld->ResetPaths();
}

void TFeldGruppe::ResetTextChars()
{
    for (TFeldBasis* feld : FFelder)
        feld->ResetTextChars();
}

void TFeldGruppe::UpdateSDInfos()
{
    for (TFeldBasis* feld : FFelder)
        feld->UpdateSDInfos();
}

void TFeldGruppe::GetUsedFonts(QPainter& Canvas)
{
    for (TFeldBasis* feld : FFelder)
        feld->GetUsedFonts(Canvas);
}

void TFeldGruppe::GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                                float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE,
                                float& BottomS, float& BottomE) const
{
    for (const TFeldBasis* feld : FFelder)
        feld->GetAlignLines(AktLeft, AktTop, AktRight, AktBottom, LeftS, LeftE, TopS, TopE, RightS, RightE, BottomS,
                            BottomE);
}

void TFeldGruppe::DrawFocusRect(bool Scaling)
{
    TFeldBasis::DrawFocusRect(Scaling);
    for (TFeldBasis* feld : FFelder)
        feld->DrawFocusRect(Scaling);
}

// ----------------------------------------------------- moving and sizing

void TFeldGruppe::MoveMembersBy(float DeltaX, float DeltaY)
{
    // Shifts the stored PosX and PosY by a page delta. This matches the page move because Create
    // pinned the members to absolute anchoring.
    for (TFeldBasis* feld : FFelder) {
        if (DeltaX != 0)
            feld->SetPosX(feld->PosX() + DeltaX);
        if (DeltaY != 0)
            feld->SetPosY(feld->PosY() + DeltaY);
    }
}

// Each member gets the same delta and sets its own changing flag, so each has its own EndChanging
// to settle.
void TFeldGruppe::ChangePos(float DeltaX, float DeltaY, bool CanFlip)
{
    if (DeltaX == 0 && DeltaY == 0)
        return;
    TFeldBasis::ChangePos(DeltaX, DeltaY, CanFlip);
    for (TFeldBasis* feld : FFelder)
        feld->ChangePos(DeltaX, DeltaY, CanFlip);
}

// The first call of a drag, while Changing is still false, records the position and size from
// before the drag. Each member's rectangle is mapped from the group rectangle before this step to
// the one after. Before X 0, W 100 and after X 0, W 200 take a member at 20, width 30 to 40, width
// 60.
void TFeldGruppe::ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip)
{
    if (dx == 0 && dy == 0)
        return;
    if (!Changing()) {
        FOldPosX = PosX();
        FOldPosY = PosY();
        FOldWidth = Width();
        FOldHeight = Height();
    }
    const TGPRectF before = WinRect();
    TFeldBasis::ChangeSize(dx, dy, SizeTypeSet, CanFlip);
    const TGPRectF after = WinRect();
    for (TFeldBasis* feld : FFelder) {
        TGPRectF r = feld->WinRect();
        if (before.Width > 0) {
            r.X = after.X + (r.X - before.X) / before.Width * after.Width;
            r.Width = after.Width / before.Width * r.Width;
        }
        if (before.Height > 0) {
            r.Y = after.Y + (r.Y - before.Y) / before.Height * after.Height;
            r.Height = after.Height / before.Height * r.Height;
        }
        feld->ChangeWinRect(r.X, r.Y, r.Width, r.Height);
    }
}

// Maps a member from the recorded size to the current one, rounding each value. A zero recorded
// width or height leaves that axis unchanged. Old PosX 0, W 100 and now PosX 10, W 150 take a
// member at 20, width 30 to X 40, W 45.
void TFeldGruppe::ScaledMember(const TFeldBasis& Feld, float& X, float& Y, float& W, float& H) const
{
    X = Feld.PosX();
    Y = Feld.PosY();
    W = Feld.Width();
    H = Feld.Height();
    if (FOldWidth > 0) {
        W = float(Round(double(Feld.Width()) / FOldWidth * Width()));
        X = PosX() + float(Round((double(Feld.PosX()) - FOldPosX) / FOldWidth * Width()));
    }
    if (FOldHeight > 0) {
        H = float(Round(double(Feld.Height()) / FOldHeight * Height()));
        Y = PosY() + float(Round((double(Feld.PosY()) - FOldPosY) / FOldHeight * Height()));
    }
}

void TFeldGruppe::EndChanging() { EndChanging(false); }

void TFeldGruppe::EndChanging(bool DoOffset)
{
    // SizeChanged is read before the base call clears it.
    const bool sized = SizeChanged();
    TFeldBasis::EndChanging(DoOffset);
    if (sized) {
        for (TFeldBasis* feld : FFelder) {
            float x = 0;
            float y = 0;
            float w = 0;
            float h = 0;
            ScaledMember(*feld, x, y, w, h);
            // Width is set before position. A nested group therefore scales about its old left
            // edge and is then shifted.
            feld->SetWidth(w);
            feld->SetPosX(x);
            feld->SetHeight(h);
            feld->SetPosY(y);
        }
    }
    // Clearing the recorded sizes stops PaintOnBitmap from scaling members.
    FOldWidth = 0;
    FOldHeight = 0;
}

// The base call moves only the group rectangle. The members follow by the change in the absolute
// position.
void TFeldGruppe::MoveLeft(bool Shift)
{
    const float old = AbsPosX();
    TFeldBasis::MoveLeft(Shift);
    MoveMembersBy(AbsPosX() - old, 0);
}

void TFeldGruppe::MoveHCenter(bool Shift)
{
    const float old = AbsPosX();
    TFeldBasis::MoveHCenter(Shift);
    MoveMembersBy(AbsPosX() - old, 0);
}

void TFeldGruppe::MoveRight(bool Shift)
{
    const float old = AbsPosX();
    TFeldBasis::MoveRight(Shift);
    MoveMembersBy(AbsPosX() - old, 0);
}

void TFeldGruppe::MoveTop(bool Shift)
{
    const float old = AbsPosY();
    TFeldBasis::MoveTop(Shift);
    MoveMembersBy(0, AbsPosY() - old);
}

void TFeldGruppe::MoveVCenter(bool Shift)
{
    const float old = AbsPosY();
    TFeldBasis::MoveVCenter(Shift);
    MoveMembersBy(0, AbsPosY() - old);
}

void TFeldGruppe::MoveBottom(bool Shift)
{
    const float old = AbsPosY();
    TFeldBasis::MoveBottom(Shift);
    MoveMembersBy(0, AbsPosY() - old);
}

// -------------------------------------------------------------- painting

void TFeldGruppe::Paint(TMyGraphics& Graphics)
{
    for (TFeldBasis* feld : FFelder)
        feld->Paint(Graphics);
    // Rebuilds the group's own rectangles after the members have painted.
    UpdateRects();
}

void TFeldGruppe::PaintOnBitmap(TMyGraphics& Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    // Moves the origin from the group's middle to the top left of its bounds; each member is then
    // placed at its own centre.
    Graphics.TranslateTransform(-RotBounds().Width / 2, -RotBounds().Height / 2);
    const bool pending = FOldWidth > 0 && FOldHeight > 0;
    for (TFeldBasis* feld : FFelder) {
        const GraphicsState state = Graphics.Save();
        const float x = feld->PosX();
        const float y = feld->PosY();
        const float w = feld->Width();
        const float h = feld->Height();
        // While a drag is pending, the member takes its scaled geometry only for this paint and
        // gets its stored values back afterwards.
        if (pending) {
            float nx = 0;
            float ny = 0;
            float nw = 0;
            float nh = 0;
            ScaledMember(*feld, nx, ny, nw, nh);
            feld->SetWidth(nw);
            feld->SetHeight(nh);
            feld->SetPosX(nx);
            feld->SetPosY(ny);
        }
        UpdateRelRect();
        feld->UpdateRelRect();
        const TGPRectF& m = feld->RotBounds();
        Graphics.TranslateTransform(m.X - RotBounds().X + m.Width / 2, m.Y - RotBounds().Y + m.Height / 2);
        feld->PaintOnBitmap(Graphics);
        if (pending) {
            feld->SetWidth(w);
            feld->SetHeight(h);
            feld->SetPosX(x);
            feld->SetPosY(y);
        }
        Graphics.Restore(state);
    }
}

// ---------------------------------------------------------------- records

void TFeldGruppe::_Write(TWriter& Writer) const
{
    // Writes a flag, the kind tag and the base record, then each member ID led by true, ending
    // with false. _Read takes the ID list in that form.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftGruppe));
    TFeldBasis::_Write(Writer);
    for (const TFeldBasis* feld : FFelder) {
        Writer.WriteBoolean(true);
        Writer.WriteInteger(feld->ID());
    }
    Writer.WriteBoolean(false);
}

// The print stream carries the count and each member's full record inline, not by ID.
// LayoutSchritt advances the progress.
void TFeldGruppe::_WritePrint(TWriter& Writer) const
{
    Writer.WriteInteger(FeldTypeTag(ftGruppe));
    _Write(Writer);
    Writer.WriteInteger(Count());
    for (const TFeldBasis* feld : FFelder)
        feld->_Write(Writer);
    LayoutSchritt();
}

void TFeldGruppe::_Read(TReader& Reader)
{
    TFeldBasis::_Read(Reader);
    FFelder.clear();
    FFelderIDs.clear();
    // From version 28 only IDs are read, and UpdateGruppenFelder resolves them later.
    if (LayoutVersion >= 28) {
        while (Reader.ReadBoolean())
            FFelderIDs.push_back(Reader.ReadInteger());
        return;
    }
    ReadOldMembers(Reader);
}

void TFeldGruppe::ReadOldMembers(TReader& Reader)
{
    TFelder* felder = GetFelder();
    const int32_t n = Reader.ReadInteger();
    // A negative count, one above MaxOldMembers, or a missing list raises a read error.
    if (n < 0 || n > MaxOldMembers || !felder)
        RaiseReadError();
    for (int32_t i = 0; i < n; ++i) {
        // Each member is created from its kind tag, read, given its inline block and, below
        // version 20, texts are converted. The member is then linked to the group and added to the
        // list.
        std::unique_ptr<TFeldBasis> feld = felder->CreateFeld(Reader.ReadInteger());
        feld->_Read(Reader);
        ReadInlineBlock(*feld, Reader);
        if (LayoutVersion < 20 && feld->FeldType() == ftText)
            felder->ConvertOldText(feld);
        feld->SetGruppe(this);
        FFelder.push_back(felder->Add(std::move(feld)));
    }
}
