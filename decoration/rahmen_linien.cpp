/*
 * Keeps stacks of frame lines and draws them. Each TRLinienInfo holds one line's colour, width,
 * gap to the next line, corner kind and corner size, plus a pen made from them. TRahmenInfos owns
 * an ordered list of these lines and a TRahmenForm outline. Drawing walks the lines outermost
 * first, moving inwards by each line's width and gap, and leaves the rectangle inside them for the
 * caller. The stack caches its form, outer and inner paths; a line setter that changes geometry
 * calls its parent's VoidPaths, and the filer read maps older layout versions onto the current
 * fields.
 */
#include "decoration/rahmen_linien.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"

namespace {

// The smallest filer value is two bytes: a count of records is checked
// against the bytes left before any is made.
constexpr int64_t MinValueSize = 2;
// Every line record holds at least three values (colour, width and gap in the oldest layout), so
// one record takes no fewer than 6 bytes.
constexpr int64_t MinLineRecordSize = 3 * MinValueSize;

// Line widths, gaps and corner sizes beyond a metre are damaged data.
constexpr float MaxLineLength = 10000;

}  // namespace

// ---- TRLinienInfo

TRLinienInfo::TRLinienInfo(TRahmenInfos* Parent, uint32_t Farbe, float Dicke, float Abstand)
    : FParent(Parent), FFarbe(Farbe), FDicke(Dicke), FAbstand(Abstand)
{
    // The pen is made last because it takes the colour and width just stored.
    CreateLinePen();
}

TRLinienInfo::TRLinienInfo(TRahmenInfos* Parent, TRLEckenTyp Typ, uint32_t Farbe, float Dicke, float Abstand,
                           float Delta)
    : FParent(Parent), FFarbe(Farbe), FDicke(Dicke), FAbstand(Abstand), FTyp(Typ), FDelta(Delta)
{
    CreateLinePen();
}

// Copy takes the five values but no pen, so a new pen is built from the copied colour and width.
TRLinienInfo::TRLinienInfo(const TRLinienInfo& Source) : TObject(), FParent(Source.FParent)
{
    Copy(Source);
    CreateLinePen();
}

TRLinienInfo::TRLinienInfo(TRahmenInfos* Parent, TReader& Reader) : FParent(Parent)
{
    ReadLinie(Reader);
    CreateLinePen();
}

void TRLinienInfo::CreateLinePen()
{
    // Inset alignment keeps the stroke on the inner side of the path, so a line of width Dicke
    // drawn along a rectangle stays within it; DeflateRect and the offset walk in DrawPath match
    // that.
    FLinePen = std::make_unique<TGPPen>(FFarbe, FDicke);
    FLinePen->SetAlignment(PenAlignmentInset);
}

void TRLinienInfo::ReadLinie(TReader& Reader)
{
    // From version 33 the colour is a 64-bit value cut to 32 bits that already carries alpha, and
    // the lengths are floats read with their allowed ranges: width 0..MaxLineLength, gap and
    // corner size within plus or minus MaxLineLength.
    if (LayoutVersion >= 33) {
        FFarbe = uint32_t(Reader.ReadInt64());
        FDicke = ReadSingleIn(Reader, 0, MaxLineLength);
        FAbstand = ReadSingleIn(Reader, -MaxLineLength, MaxLineLength);
        FTyp = static_cast<TRLEckenTyp>(ReadOrdinal(Reader, RLEckenTypCount));
        FDelta = ReadSingleIn(Reader, -MaxLineLength, MaxLineLength);
        return;
    }
    // Older layouts store lengths as integers; any value below Low or above 10000 raises a read
    // error.
    const auto Length = [&Reader](int32_t Low) {
        const int32_t Value = Reader.ReadInteger();
        if (Value < Low || Value > int32_t(MaxLineLength))
            RaiseReadError();
        return float(Value);
    };
    const TColor Color = TColor(Reader.ReadInteger());
    FDicke = Length(0);
    FAbstand = Length(-int32_t(MaxLineLength));
    // Records before version 9 carry no corner data: a version 8 record gives square corners,
    // corner size 20 and, lacking alpha, an opaque colour.
    FTyp = rletEckig;
    FDelta = 20;
    if (LayoutVersion >= 9) {
        FTyp = static_cast<TRLEckenTyp>(ReadOrdinal(Reader, RLEckenTypCount));
        FDelta = Length(-int32_t(MaxLineLength));
    }
    int32_t Alpha = 255;
    // Version 10 added an alpha value, which must lie in 0..255; it is merged with the stored
    // colour into one ARGB value.
    if (LayoutVersion >= 10) {
        Alpha = Reader.ReadInteger();
        if (Alpha < 0 || Alpha > 255)
            RaiseReadError();
    }
    FFarbe = MakeARGB(uint8_t(Alpha), Color);
}

// Neither parent nor pen is copied; the copy constructor builds the pen right after.
void TRLinienInfo::Copy(const TRLinienInfo& Source)
{
    FFarbe = Source.FFarbe;
    FDicke = Source.FDicke;
    FAbstand = Source.FAbstand;
    FTyp = Source.FTyp;
    FDelta = Source.FDelta;
}

// Always the version-33 order that ReadLinie expects: colour, width, gap, corner kind, corner
// size.
void TRLinienInfo::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FFarbe);
    Writer.WriteFloat(FDicke);
    Writer.WriteFloat(FAbstand);
    Writer.WriteInteger(int32_t(FTyp));
    Writer.WriteFloat(FDelta);
}

// A line without a parent changes without telling anyone; with one, the parent's cached paths are
// dropped so the next draw rebuilds them.
void TRLinienInfo::VoidParent()
{
    if (FParent)
        FParent->VoidPaths();
}

// The colour changes no geometry, so only the pen is updated and the parent's paths are kept.
void TRLinienInfo::SetFarbe(uint32_t Value)
{
    FLinePen->SetColor(Value);
    FFarbe = Value;
}

void TRLinienInfo::SetDicke(float Value)
{
    // An unchanged width returns early and so keeps the parent's cached paths.
    if (Value == FDicke)
        return;
    FLinePen->SetWidth(Value);
    FDicke = Value;
    VoidParent();
}

void TRLinienInfo::SetTyp(TRLEckenTyp Value)
{
    if (Value == FTyp)
        return;
    FTyp = Value;
    VoidParent();
}

void TRLinienInfo::SetDelta(float Value)
{
    if (Value == FDelta)
        return;
    FDelta = Value;
    VoidParent();
}

// Half the width on each side: with Dicke 4 the rectangle shrinks by 2 per side, which puts its
// edge on the middle of the inset stroke.
TGPRectF TRLinienInfo::DeflateRect(const TGPRectF& Rect) const { return InsetRectF(Rect, FDicke / 2, FDicke / 2); }

void TRLinienInfo::InflateRect(TGPRectF& Rect) const { InflateRectF(Rect, FDicke / 2, FDicke / 2); }

void TRLinienInfo::CreateFramePath(TGPGraphicsPath& Path, const TGPRectF& OutRect, float Delta) const
{
    ::CreateFramePath(Path, FTyp, OutRect, Delta);
}

void TRLinienInfo::CreateClippingPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const
{
    ::CreateClippingPath(Path, FTyp, FDicke, FDelta, OutRect);
}

// A fresh path is built on each call from the line's corner kind and size; nothing is cached here.
void TRLinienInfo::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) const
{
    TGPGraphicsPath Path;
    CreateFramePath(Path, OutRect, FDelta);
    Graphics.DrawPath(FLinePen.get(), &Path);
}

void TRLinienInfo::DrawPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path) const
{
    Graphics.DrawPath(FLinePen.get(), &Path);
}

void TRLinienInfo::DrawPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path, float& Offset) const
{
    // The shared path is cloned so that shrinking it leaves the cached form path unchanged for the
    // next line.
    const auto Shrunk = Path.Clone();
    InflatePath(*Shrunk, -Offset);
    Graphics.DrawPath(FLinePen.get(), Shrunk.get());
    // Example: a line of width 2 and gap 3, then one of width 1 and gap 4: the first is drawn at
    // offset 0, the second at 5, and Offset ends at 10.
    Offset += FDicke + FAbstand;
}

// ---- TRahmenInfos

TRahmenInfos::TRahmenInfos(TFormTyp Form) : FForm(std::make_unique<TRahmenForm>(this, Form)) {}

TRahmenInfos::TRahmenInfos(TFormTyp Form, uint32_t Farbe, float Dicke) : TRahmenInfos(Form)
{
    Add(Farbe, Dicke, 0);
}

TRahmenInfos::TRahmenInfos(uint32_t Farbe, float Dicke, float Abstand) : TRahmenInfos(ftRechteck)
{
    Add(Farbe, Dicke, Abstand);
}

TRahmenInfos::TRahmenInfos(TFormTyp Form, uint32_t Farbe, float Dicke, float Abstand, float Oben, float Rechts,
                           float Unten, float Links)
    : TRahmenInfos(Form)
{
    Add(Farbe, Dicke, Abstand);
    TBuchtungenInfos& Bulges = FForm->Buchtungen();
    Bulges.SetBuchtungO(Oben);
    Bulges.SetBuchtungR(Rechts);
    Bulges.SetBuchtungU(Unten);
    Bulges.SetBuchtungL(Links);
}

TRahmenInfos::TRahmenInfos(TRLEckenTyp Typ, uint32_t Farbe, float Dicke, float Abstand, float Delta)
    : TRahmenInfos(ftRechteck)
{
    Add(Typ, Farbe, Dicke, Abstand, Delta);
}

// FForm is still empty here, so Copy makes a new outline from the source's.
TRahmenInfos::TRahmenInfos(const TRahmenInfos& Source) : TFormBasis() { Copy(Source); }

TRahmenInfos::~TRahmenInfos()
{
    FLinien.Clear();
    FForm.reset();
}

void TRahmenInfos::Read(TReader& Reader)
{
    // Version 33 stores the outline and line visibility here; older records leave the outline as
    // it is, switch on the old hexagon forms and always show lines.
    if (LayoutVersion >= 33) {
        FForm->Read(Reader);
        FLinienAnz = Reader.ReadBoolean();
    } else {
        FForm->SetAlt6EckForm(true);
        FLinienAnz = true;
    }
    // A negative count is rejected, and the bytes for N minimal records must be present before any
    // line is made; the product is taken in 64 bits, so N = 1000 asks for 6000 bytes without
    // overflow.
    const int32_t N = Reader.ReadInteger();
    if (N < 0)
        RaiseReadError();
    Reader.CheckAvailable(MinLineRecordSize * N);
    FLinien.Clear();
    for (int32_t i = 0; i < N; ++i)
        FLinien.Add(std::make_unique<TRLinienInfo>(this, Reader));
    // The new lines change every path, so the cached ones are dropped.
    VoidPaths();
}

void TRahmenInfos::Write(TWriter& Writer) const
{
    FForm->Write(Writer);
    Writer.WriteBoolean(FLinienAnz);
    Writer.WriteInteger(int32_t(FLinien.Count()));
    for (int i = 0; i < FLinien.Count(); ++i)
        FLinien.Items(i)->Write(Writer);
}

void TRahmenInfos::Copy(const TRahmenInfos& Source)
{
    // An existing outline is overwritten in place; only the copy constructor, where FForm is
    // empty, makes a new one.
    if (FForm)
        FForm->Copy(*Source.FForm);
    else
        FForm = std::make_unique<TRahmenForm>(this, *Source.FForm);
    FLinienAnz = Source.FLinienAnz;
    FLinien.Clear();
    for (int i = 0; i < Source.FLinien.Count(); ++i) {
        // The line copy constructor keeps the source's parent, so each copy is re-pointed here;
        // otherwise its setters would void the source stack's paths.
        auto Linie = std::make_unique<TRLinienInfo>(*Source.FLinien.Items(i));
        Linie->SetParent(this);
        FLinien.Add(std::move(Linie));
    }
}

int TRahmenInfos::Add(TRLinienInfo* Linie) { return FLinien.Add(Linie); }

int TRahmenInfos::Add(uint32_t Farbe, float Dicke, float Abstand)
{
    return FLinien.Add(std::make_unique<TRLinienInfo>(this, Farbe, Dicke, Abstand));
}

int TRahmenInfos::Add(TRLEckenTyp Typ, uint32_t Farbe, float Dicke, float Abstand, float Delta)
{
    return FLinien.Add(std::make_unique<TRLinienInfo>(this, Typ, Farbe, Dicke, Abstand, Delta));
}

void TRahmenInfos::Insert(int Idx, TRLinienInfo* Linie) { FLinien.Insert(Idx, Linie); }

void TRahmenInfos::MoveLinie(int FromIdx, int ToIdx) { FLinien.Move(FromIdx, ToIdx); }

void TRahmenInfos::Delete(int& Idx)
{
    FLinien.Delete(Idx);
    // Example: with three lines, deleting index 2 leaves two and Idx becomes 2; deleting index 0
    // leaves Idx at 0.
    if (Idx >= FLinien.Count())
        Idx = FLinien.Count();
}

float TRahmenInfos::Breite() const
{
    if (!FLinienAnz)
        return 0;
    // Each line's gap counts, the innermost one included: lines (2, 3) and (1, 4) give 10.
    float Sum = 0;
    for (int i = 0; i < FLinien.Count(); ++i)
        Sum += FLinien.Items(i)->Breite();
    return Sum;
}

void TRahmenInfos::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, bool GetFillRect, bool Clear)
{
    DrawStack(Graphics, OutRect, GetFillRect, Clear);
    // Only non-rectangular outlines apply their own deflation on top of the lines.
    if (FForm->Form() != ftRechteck)
        FInnerRect = FForm->DeflateRect(FInnerRect);
}

void TRahmenInfos::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TGPRectF& InnerRect, bool GetFillRect,
                        bool Clear)
{
    Draw(Graphics, OutRect, GetFillRect, Clear);
    InnerRect = FInnerRect;
}

// Unlike the other overloads, the outline's deflation here is handed InnerFrame and goes only to
// InnerRect; FInnerRect keeps the rectangle inside the lines.
void TRahmenInfos::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, const TRahmenInfos* InnerFrame,
                        TGPRectF& InnerRect, bool GetFillRect, bool Clear)
{
    DrawStack(Graphics, OutRect, GetFillRect, Clear);
    InnerRect = FInnerRect;
    if (FForm->Form() != ftRechteck)
        InnerRect = FForm->DeflateRect(InnerRect, InnerFrame);
}

void TRahmenInfos::Draw(TMyGraphics& Graphics, const TGPGraphicsPath* Path) const
{
    // A pen of its own: the zoom thread paints stacks beside the UI thread.
    if (!Path || FLinien.Count() == 0)
        return;
    // Only the first line is used, and FLinienAnz is not consulted.
    const TGPPen Pen(First()->Farbe(), First()->Dicke());
    Graphics.DrawPath(&Pen, Path);
}

void TRahmenInfos::Clip(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // The form path is built once and reused until it is empty or DrawStack is asked to clear it;
    // the new clip is the intersection with the one set before.
    if (!FFormPath || FFormPath->GetPointCount() == 0)
        BuildFormPath(OutRect);
    Graphics.SetClip(FFormPath.get(), CombineModeIntersect);
}

void TRahmenInfos::BuildFormPath(const TGPRectF& OutRect)
{
    TraceOffsets();
    FFormPath = std::make_unique<TGPGraphicsPath>();
    const TRLinienInfo* Linie = First();
    // Three cases. No lines gives the bare outline in OutRect. A rectangle with lines gives a
    // frame through the middle of the first line, with that line's corner kind and size. Other
    // outlines get the form path between OutRect and the first line's middle.
    if (!Linie) {
        if (FForm->Form() == ftRechteck)
            FFormPath->AddRectangle(OutRect);
        else
            FForm->CreateFormPath(*FFormPath, OutRect, OutRect);
    } else if (FForm->Form() == ftRechteck) {
        Linie->CreateFramePath(*FFormPath, Linie->DeflateRect(OutRect), Linie->Delta());
    } else {
        FForm->CreateFormPath(*FFormPath, OutRect, Linie->DeflateRect(OutRect));
    }
    // The outer path is reset to a copy of the same shape, so GetOuterPath returns it until it is
    // cleared.
    FOuterPath = FFormPath->Clone();
}

void TRahmenInfos::DrawStack(TMyGraphics& Graphics, const TGPRectF& OutRect, bool GetFillRect, bool Clear)
{
    // Clear drops the cached form path so that it is rebuilt from this OutRect.
    if (Clear)
        FFormPath.reset();
    FOuterRect = OutRect;
    if (!FFormPath || FFormPath->GetPointCount() == 0)
        BuildFormPath(OutRect);
    // Hidden or absent lines draw nothing and leave the whole OutRect as the inside.
    if (!HasLines()) {
        FInnerRect = OutRect;
        return;
    }
    // Rectangles draw each line with its own corners instead of shrinking one shared path.
    if (FForm->Form() == ftRechteck) {
        FInnerRect = DrawRectLines(Graphics, OutRect);
        return;
    }
    float Offset = 0;
    for (int i = 0; i < FLinien.Count(); ++i)
        FLinien.Items(i)->DrawPath(Graphics, *FFormPath, Offset);
    // Example: lines (2, 3) and (1, 4) end with Offset 10; with GetFillRect this becomes 10 - (4 -
    // 0.5) = 6.5, the same inset GetInnerRect computes.
    if (GetFillRect)
        Offset -= Last()->Abstand() - Last()->Dicke() / 2;
    FInnerRect = InsetRectF(OutRect, Offset, Offset);
}

TGPRectF TRahmenInfos::DrawRectLines(TMyGraphics& Graphics, const TGPRectF& OutRect) const
{
    // R starts at OutRect and moves in by each line's width and gap, so the returned rectangle
    // lies inside the whole stack.
    TGPRectF R = OutRect;
    for (int i = 0; i < FLinien.Count(); ++i) {
        const TRLinienInfo& Linie = *FLinien.Items(i);
        const float D = Linie.Delta();
        // With D = 10 and R 100 wide, the straight sides lie 5 in and run from 10 to 90. Four
        // D-by-D ellipses sit at the corners, with negative sizes pointing them inwards from the
        // right and bottom edges.
        if (Linie.Typ() == rletKonvexKreis1) {
            const TGPRectF R1 = InsetRectF(R, D / 2, D / 2);
            const TGPRectF R0 = InsetRectF(R, D, D);
            const TGPPen* Pen = Linie.LinePen();
            Graphics.DrawLine(Pen, R0.X, R1.Y, R0.GetRight(), R1.Y);
            Graphics.DrawLine(Pen, R1.GetRight(), R0.Y, R1.GetRight(), R0.GetBottom());
            Graphics.DrawLine(Pen, R0.GetRight(), R1.GetBottom(), R0.X, R1.GetBottom());
            Graphics.DrawLine(Pen, R1.X, R0.GetBottom(), R1.X, R0.Y);
            Graphics.DrawEllipse(Pen, MakeRectF(R.X, R.Y, D, D));
            Graphics.DrawEllipse(Pen, MakeRectF(R.GetRight(), R.Y, -D, D));
            Graphics.DrawEllipse(Pen, MakeRectF(R.X, R.GetBottom(), D, -D));
            Graphics.DrawEllipse(Pen, MakeRectF(R.GetRight(), R.GetBottom(), -D, -D));
        } else {
            Linie.Draw(Graphics, R);
        }
        // Both concave kinds get filled marks in the corners on top of the drawn line.
        if (Linie.Typ() == rletKonkavEcke3 || Linie.Typ() == rletKonkavRund4)
            DrawCornerMarks(Graphics, Linie, R);
        R = InsetRectF(R, Linie.Breite(), Linie.Breite());
    }
    return R;
}

void TRahmenInfos::DrawCornerMarks(TMyGraphics& Graphics, const TRLinienInfo& Linie, const TGPRectF& R)
{
    // A brush of its own: the zoom thread paints stacks beside the UI thread.
    const TGPSolidBrush Brush(Linie.Farbe());
    // S is two thirds of the corner size: Delta 15 gives 9.9.
    const float S = Linie.Delta() * 0.66f;
    const float L = R.X, T = R.Y, Ri = R.GetRight(), B = R.GetBottom();
    // The rounded kind fills the quarter disc of radius S, centred on each corner, that lies
    // inside R; the other kind fills an S-by-S square inside each corner.
    if (Linie.Typ() == rletKonkavRund4) {
        Graphics.FillPie(&Brush, L - S, T - S, 2 * S, 2 * S, 0, 90);
        Graphics.FillPie(&Brush, Ri - S, T - S, 2 * S, 2 * S, 90, 90);
        Graphics.FillPie(&Brush, Ri - S, B - S, 2 * S, 2 * S, 180, 90);
        Graphics.FillPie(&Brush, L - S, B - S, 2 * S, 2 * S, 270, 90);
    } else {
        Graphics.FillRectangle(&Brush, L, T, S, S);
        Graphics.FillRectangle(&Brush, Ri - S, T, S, S);
        Graphics.FillRectangle(&Brush, Ri - S, B - S, S, S);
        Graphics.FillRectangle(&Brush, L, B - S, S, S);
    }
}

TGPGraphicsPath* TRahmenInfos::GetOuterPath(const TGPRectF& OutRect, bool Clear)
{
    TraceOffsets();
    // Clear drops the cache; otherwise a non-empty path from an earlier call, or from
    // BuildFormPath, is returned as it is.
    if (Clear)
        FOuterPath.reset();
    if (FOuterPath && FOuterPath->GetPointCount() > 0)
        return FOuterPath.get();
    FOuterPath = std::make_unique<TGPGraphicsPath>();
    const TRLinienInfo* Linie = First();
    // For rectangles the first line's width, corner kind and corner size shape the clipping path;
    // FLinienAnz is not consulted here.
    if (FForm->Form() == ftRechteck) {
        if (Linie)
            Linie->CreateClippingPath(*FOuterPath, OutRect);
        else
            FOuterPath->AddRectangle(OutRect);
    } else {
        FForm->CreateFormPath(*FOuterPath, OutRect, Linie ? Linie->DeflateRect(OutRect) : OutRect);
    }
    return FOuterPath.get();
}

TGPGraphicsPath* TRahmenInfos::GetOuterPath(const TGPRectF& OutRect, TGPRectF& OuterRect, bool Clear)
{
    const float Sum = Breite();
    // Example: with a stack width of 10 the rectangle is set 10 in on each side; with lines hidden
    // OutRect is returned unchanged.
    OuterRect = FLinienAnz ? InsetRectF(OutRect, Sum, Sum) : OutRect;
    return GetOuterPath(OutRect, Clear);
}

TGPRectF TRahmenInfos::GetOuterRect(const TGPRectF& OutRect) const
{
    // Otherwise the rectangle through the middle of the first line is returned.
    if (!HasLines())
        return OutRect;
    return First()->DeflateRect(OutRect);
}

TGPRectF TRahmenInfos::BuildInnerPath(const TGPRectF& OutRect, bool Clear)
{
    TraceOffsets();
    TGPRectF Result = OutRect;
    // With lines hidden or at most one line, the inner path is a copy of the outer path and
    // OutRect comes back unchanged.
    if (!FLinienAnz || FLinien.Count() <= 1) {
        FInnerPath = GetOuterPath(OutRect, Clear)->Clone();
        return Result;
    }
    // All lines but the last are summed, placing Result at the innermost line's outer edge; the
    // returned rectangle also lies inside that line. Example: widths 5, 5 and 4 put Result 10 in
    // and the return value 14 in.
    float Sum = 0;
    for (int i = 0; i + 1 < FLinien.Count(); ++i)
        Sum += FLinien.Items(i)->Breite();
    Result = InsetRectF(OutRect, Sum, Sum);
    const TRLinienInfo& Linie = *Last();
    FInnerPath = std::make_unique<TGPGraphicsPath>();
    if (FForm->Form() == ftRechteck)
        Linie.CreateClippingPath(*FInnerPath, Result);
    else
        FForm->CreateFormPath(*FInnerPath, Result, Linie.DeflateRect(Result));
    return InsetRectF(Result, Linie.Breite(), Linie.Breite());
}

TGPGraphicsPath* TRahmenInfos::GetInnerPath(const TGPRectF& OutRect, bool Clear)
{
    TGPRectF Unused;
    return GetInnerPath(OutRect, Unused, Clear);
}

TGPGraphicsPath* TRahmenInfos::GetInnerPath(const TGPRectF& OutRect, TGPRectF& InnerRect, bool Clear)
{
    TraceOffsets();
    if (Clear)
        FInnerPath.reset();
    // InnerRect is written only when the path is rebuilt; on a cached path it keeps whatever the
    // caller passed.
    if (!FInnerPath || FInnerPath->GetPointCount() == 0)
        InnerRect = BuildInnerPath(OutRect, Clear);
    return FInnerPath.get();
}

TGPRectF TRahmenInfos::GetInnerRect(const TGPRectF& OutRect, bool WithLines) const
{
    float A = 0;
    // The last line's gap is taken back and half its width added: lines (2, 3) and (1, 4) give 10
    // - 4 + 0.5 = 6.5, matching DrawStack with GetFillRect.
    if (WithLines && HasLines())
        A = Breite() - (Last()->Abstand() - Last()->Dicke() / 2);
    const TGPRectF R = InsetRectF(OutRect, A, A);
    return FForm->Form() == ftRechteck ? R : FForm->DeflateRect(R);
}

TGPRectF TRahmenInfos::GetInnerRect(const TGPRectF& OutRect, const TRahmenInfos* InnerFrame, bool WithLines) const
{
    float A = 0;
    if (WithLines && HasLines())
        A = Breite() - (Last()->Abstand() - Last()->Dicke() / 2);
    const TGPRectF R = InsetRectF(OutRect, A, A);
    // Same inset as above, but the outline's deflation is also handed InnerFrame.
    return FForm->Form() == ftRechteck ? R : FForm->DeflateRect(R, InnerFrame);
}

void TRahmenInfos::AdjustWidth(TGPRectF& InnerRect) const
{
    // Other outlines leave the rectangle untouched.
    if (FForm->Form() != ftRoundRect && FForm->Form() != ftAchteck)
        return;
    const TRundungenInfos& R = FForm->Rundungen();
    // The corner size is RundungA when RundungG is set, else RundungH; a quarter of it comes off
    // each side whose corner flag is set, so a size of 20 cuts 5.
    const float Size = R.RundungG() ? R.RundungA() : R.RundungH();
    if (R.EckeUL())
        CutRectFLeft(InnerRect, Size / 4);
    if (R.EckeUR())
        CutRectFRight(InnerRect, Size / 4);
}

float TRahmenInfos::Ausbuchtung(float Bulge) const
{
    const TFormTyp Kind = FForm->Form();
    // Only ftKissen and ftZylinder outlines report a bulge; any other outline, and any zero or
    // negative bulge, give 0.
    return (Kind == ftKissen || Kind == ftZylinder) && Bulge > 0 ? Bulge : 0;
}

float TRahmenInfos::AusbuchtungO() const { return Ausbuchtung(FForm->Buchtungen().BuchtungO()); }
float TRahmenInfos::AusbuchtungR() const { return Ausbuchtung(FForm->Buchtungen().BuchtungR()); }
float TRahmenInfos::AusbuchtungU() const { return Ausbuchtung(FForm->Buchtungen().BuchtungU()); }
float TRahmenInfos::AusbuchtungL() const { return Ausbuchtung(FForm->Buchtungen().BuchtungL()); }
