/*
 * Builds, copies, stores and paints the notes object: a filled area with an optional heading along
 * its top, left or right edge and ruled lines in the rest. Each constructor calls CreateParts
 * first, so the font, lettering, text layout and path helpers exist before anything is assigned or
 * read. The heading's laid-out characters are cached in FTextChars with FTextPath and FTextBounds;
 * changing the text, copying or reading drops that cache through ResetTextChars, and the next
 * paint rebuilds it. Painting splits the inner rectangle with SplitRect and places the ruled lines
 * through LinienPositionen.
 */
#include "objects/feld_notizen.h"

#include "base/filer.h"
#include "decoration/line_info.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "text/char_paths.h"
#include "text/font_info.h"
#include "text/line_layout.h"
#include "text/schrift_info.h"
#include "text/text_info.h"

#include <cmath>

TFeldNotizen::TFeldNotizen(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY, ftNotizen), FText(QStringLiteral("Notizen:"))
{
    // The helpers must exist before anything below assigns or reads them.
    CreateParts();
    SetCanRotate(false);
    SetDoOuterFill(true);
    // New notes also get the outer fill switched on, with a single-colour line info.
    SetOuterFill(std::make_unique<TLineInfo>(bfColor1, 0xFF000000, 0xFF000000, 3.0f));
}

TFeldNotizen::TFeldNotizen(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, Copy, OffsetX, OffsetY)
{
    // Every copy gets its own fresh helpers; AssignNotizen copies the source's values into them
    // through Assign, so nothing is shared.
    CreateParts();
    SetCanRotate(false);
    if (const auto* notizen = dynamic_cast<const TFeldNotizen*>(&Source))
        AssignNotizen(*notizen);
}

TFeldNotizen::~TFeldNotizen() = default;

void TFeldNotizen::CreateParts()
{
    FFontInfo = std::make_unique<TFontInfo>();
    // The lettering helper gets a callback that paints this object's fill; the lambda captures
    // this, and FSchriftInfo is owned by this object.
    FSchriftInfo = std::make_unique<TSchriftInfo>(
        [this](TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle) { PaintFlaeche(Graphics, OutRect, Angle); });
    FTextInfo = std::make_unique<TTextInfo>();
    // Alternate fill mode, so overlapping closed figures in the heading's glyph path leave holes
    // instead of filling solid.
    FTextPath = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
}

std::unique_ptr<TFeldBasis> TFeldNotizen::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldNotizen(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldNotizen::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldNotizen(Source, true, OffsetX, OffsetY));
}

void TFeldNotizen::AssignNotizen(const TFeldNotizen& Source)
{
    FZeigeUeberschrift = Source.FZeigeUeberschrift;
    FUeberSchriftLage = Source.FUeberSchriftLage;
    FFesteGroesse = Source.FFesteGroesse;
    FFest = Source.FFest;
    FRelativ = Source.FRelativ;
    FUebHorzAbstand = Source.FUebHorzAbstand;
    FUebVertAbstand = Source.FUebVertAbstand;
    SetAbstand(Source.Abstand());
    FTLAnzeigen = Source.FTLAnzeigen;
    FTLDicke = Source.FTLDicke;
    FTLFarbe = Source.FTLFarbe;
    FFontInfo->Assign(*Source.FFontInfo);
    FUseParentFont = Source.FUseParentFont;
    FSchriftInfo->Assign(*Source.FSchriftInfo);
    FText = Source.FText;
    FTextInfo->Assign(*Source.FTextInfo);
    FLinienAnzeigen = Source.FLinienAnzeigen;
    FFesterAbstand = Source.FFesterAbstand;
    FLinienFest = Source.FLinienFest;
    FLinienAnzahl = Source.FLinienAnzahl;
    FLinienDicke = Source.FLinienDicke;
    FLinienFarbe = Source.FLinienFarbe;
    FAbstLinks = Source.FAbstLinks;
    FAbstOben = Source.FAbstOben;
    FAbstRechts = Source.FAbstRechts;
    FAbstUnten = Source.FAbstUnten;
    // The copied text and settings make any cached heading layout stale.
    ResetTextChars();
}

void TFeldNotizen::CopyValues(const TFeldBasis& Source)
{
    TFeldFlaeche::CopyValues(Source);
    if (const auto* notizen = dynamic_cast<const TFeldNotizen*>(&Source))
        AssignNotizen(*notizen);
}

void TFeldNotizen::SetText(const QString& Value)
{
    FText = Value;
    // A new text invalidates the cached layout; it is rebuilt at the next paint.
    ResetTextChars();
}

const TFontInfo& TFeldNotizen::ParentFontInfo() const
{
    // Without a Bereich, the object's own font stands in for the parent's.
    return Bereich() ? Bereich()->CurrentFontInfo() : *FFontInfo;
}

const TFontInfo& TFeldNotizen::TextFont() const { return FUseParentFont ? ParentFontInfo() : *FFontInfo; }

void TFeldNotizen::ResetTextChars() { FTextChars.reset(); }

// The lettering helper's resources are reported along with the base's.
void TFeldNotizen::UpdateUsedResources()
{
    TFeldFlaeche::UpdateUsedResources();
    FSchriftInfo->UpdateUsedResources();
}

// ------------------------------------------------------------------ record

void TFeldNotizen::_Write(TWriter& Writer) const
{
    // A true flag and the kind's tag, then the base record, then the fields in the exact order
    // _Read takes them.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftNotizen));
    TFeldFlaeche::_Write(Writer);
    Writer.WriteBoolean(FZeigeUeberschrift);
    Writer.WriteInteger(int32_t(FUeberSchriftLage));
    Writer.WriteBoolean(FFesteGroesse);
    Writer.WriteFloat(FFest);
    Writer.WriteFloat(FRelativ);
    Writer.WriteFloat(FUebHorzAbstand);
    Writer.WriteFloat(FUebVertAbstand);
    Writer.WriteFloat(Abstand());
    Writer.WriteBoolean(FTLAnzeigen);
    Writer.WriteFloat(FTLDicke);
    Writer.WriteInteger(FTLFarbe);
    FFontInfo->Write(Writer);
    Writer.WriteBoolean(FUseParentFont);
    FSchriftInfo->Write(Writer);
    Writer.WriteString(FText);
    FTextInfo->Write(Writer);
    Writer.WriteBoolean(FLinienAnzeigen);
    Writer.WriteBoolean(FFesterAbstand);
    Writer.WriteFloat(FLinienFest);
    Writer.WriteInteger(FLinienAnzahl);
    Writer.WriteFloat(FLinienDicke);
    Writer.WriteInteger(FLinienFarbe);
    Writer.WriteFloat(FAbstLinks);
    Writer.WriteFloat(FAbstOben);
    Writer.WriteFloat(FAbstRechts);
    Writer.WriteFloat(FAbstUnten);
}

void TFeldNotizen::_Read(TReader& Reader)
{
    TFeldFlaeche::_Read(Reader);
    FZeigeUeberschrift = Reader.ReadBoolean();
    // The position is bounded by ulRechts+1, covering the three heading positions.
    FUeberSchriftLage = TUberschriftLage(ReadOrdinal(Reader, ulRechts + 1));
    FFesteGroesse = Reader.ReadBoolean();
    FFest = ReadFiniteSingle(Reader);
    FRelativ = ReadFiniteSingle(Reader);
    FUebHorzAbstand = ReadFiniteSingle(Reader);
    FUebVertAbstand = ReadFiniteSingle(Reader);
    SetAbstand(ReadFiniteSingle(Reader));
    FTLAnzeigen = Reader.ReadBoolean();
    FTLDicke = ReadFiniteSingle(Reader);
    FTLFarbe = ARGB(Reader.ReadInt64());
    FFontInfo->Read(Reader);
    FUseParentFont = Reader.ReadBoolean();
    FSchriftInfo->Read(Reader);
    FText = Reader.ReadString();
    FTextInfo->Read(Reader);
    FLinienAnzeigen = Reader.ReadBoolean();
    FFesterAbstand = Reader.ReadBoolean();
    FLinienFest = ReadFiniteSingle(Reader);
    FLinienAnzahl = Reader.ReadInteger();
    FLinienDicke = ReadFiniteSingle(Reader);
    FLinienFarbe = ARGB(Reader.ReadInt64());
    FAbstLinks = ReadFiniteSingle(Reader);
    FAbstOben = ReadFiniteSingle(Reader);
    FAbstRechts = ReadFiniteSingle(Reader);
    FAbstUnten = ReadFiniteSingle(Reader);
    // Read values replace the layout inputs, so the cache is dropped.
    ResetTextChars();
}

// ---------------------------------------------------------------- geometry

void TFeldNotizen::SplitRect(const TGPRectF& R, TGPRectF& H, TGPRectF& L) const
{
    // Without a heading, the whole rectangle holds lines and H is an empty rectangle at its
    // corner.
    if (!FZeigeUeberschrift) {
        H = TGPRectF{R.X, R.Y, 0, 0};
        L = R;
        return;
    }
    const bool oben = FUeberSchriftLage == ulOben;
    // The size is either fixed, or a fraction of the height for a top heading and of the width for
    // a side heading; the spacing a separates heading and lines. Example ulOben, R=(0,0,200,300),
    // FRelativ 0.2, spacing 10: H=(0,0,200,60) and L=(0,70,200,230).
    const float s = FFesteGroesse ? FFest : FRelativ * (oben ? R.Height : R.Width);
    const float a = Abstand();
    switch (FUeberSchriftLage) {
    case ulOben:
        H = MakeRectF(R.X, R.Y, R.Width, s);
        L = MakeRectF(R.X, R.Y + s + a, R.Width, R.Height - s - a);
        break;
    case ulLinks:
        H = MakeRectF(R.X, R.Y, s, R.Height);
        L = MakeRectF(R.X + s + a, R.Y, R.Width - s - a, R.Height);
        break;
    case ulRechts:
        // A right heading sits flush at the right edge; the lines keep the left part less the
        // spacing.
        H = MakeRectF(R.X + R.Width - s, R.Y, s, R.Height);
        L = MakeRectF(R.X, R.Y, R.Width - s - a, R.Height);
        break;
    }
}

// Lines closer than one unit would only grey the area and, for a spacing of
// 0 or below, never end: none are drawn then. The loops are counted.
std::vector<float> TFeldNotizen::LinienPositionen(const TGPRectF& L) const
{
    std::vector<float> ys;
    if (!FLinienAnzeigen)
        return ys;
    // The usable height is L less the top and bottom margins, worked out in double.
    const double top = double(L.Y) + FAbstOben;
    const double h = double(L.Height) - FAbstOben - FAbstUnten;
    if (!std::isfinite(h) || h <= 0)
        return ys;
    if (FFesterAbstand) {
        // Fixed spacing puts lines at top+g, top+2g, and so on while each stays at least g/2 above
        // the bottom. Example h=100, g=30: last is 85 and n=3, but 90 > 85 breaks, leaving 30 and
        // 60.
        const double g = FLinienFest;
        if (!(g >= 1))
            return ys;
        const double last = top + h - g / 2;
        const int64_t n = int64_t(std::floor((h - g / 2) / g)) + 1;
        for (int64_t k = 1; k <= n; ++k) {
            const double y = top + double(k) * g;
            if (y > last)
                break;
            ys.push_back(float(y));
        }
    } else {
        // Counted lines split the height into n+1 equal gaps. Example h=100 and 4 lines: g=20,
        // giving lines at 20, 40, 60 and 80.
        const int64_t n = FLinienAnzahl;
        if (n <= 0)
            return ys;
        const double g = h / double(n + 1);
        if (!(g >= 1))
            return ys;
        for (int64_t k = 1; k <= n; ++k)
            ys.push_back(float(top + double(k) * g));
    }
    return ys;
}

// ---------------------------------------------------------------- painting

void TFeldNotizen::PaintUeberschrift(TMyGraphics& Graphics, const TGPRectF& R, const TGPRectF& Heading)
{
    // The divider runs along the heading's inner side: below a top heading, right of a left
    // heading, left of a right heading.
    if (FTLAnzeigen) {
        TGPPen pen(FTLFarbe, FTLDicke);
        const TGPRectF& h = Heading;
        if (FUeberSchriftLage == ulOben)
            Graphics.DrawLine(&pen, h.X, h.Y + h.Height, h.X + h.Width, h.Y + h.Height);
        else if (FUeberSchriftLage == ulLinks)
            Graphics.DrawLine(&pen, h.X + h.Width, h.Y, h.X + h.Width, h.Y + h.Height);
        else
            Graphics.DrawLine(&pen, h.X, h.Y, h.X, h.Y + h.Height);
    }
    // The text lies inside the heading, inset by the horizontal and vertical heading spacing.
    const TGPRectF h = InsetRectF(Heading, FUebHorzAbstand, FUebVertAbstand);
    QString text = FText;
    // A vertical direction without multiple lines passes the text through CharsToLines first.
    if (FTextInfo->TextRichtung() == trSenkrecht && !FTextInfo->MultiLines())
        text = CharsToLines(text);
    // A blank heading draws only the divider.
    if (text.trimmed().isEmpty())
        return;
    const TFontInfo& font = TextFont();
    // The layout is built only when the cache is empty, and the path is cleared first so no old
    // glyphs remain; if creation yields nothing, the next paint tries again.
    if (!FTextChars) {
        FTextPath->Reset();
        FTextChars = FSchriftInfo->CreateTextChars(Graphics, text, h, font, *FTextInfo, 0, *FTextPath,
                                                   RectFCenter(RelRect()), RectFCenter(h), FTextBounds);
    }
    if (FTextChars)
        FSchriftInfo->PaintTextChars(Graphics, *FTextChars, *FTextPath, FTextBounds, R, h, font, *FTextInfo, 0, 0,
                                     TGPPointF{0, 0}, 0);
}

void TFeldNotizen::PaintLinien(TMyGraphics& Graphics, const TGPRectF& L)
{
    const std::vector<float> ys = LinienPositionen(L);
    if (ys.empty())
        return;
    TGPPen pen(FLinienFarbe, FLinienDicke);
    // Each line runs from the left margin to the right margin of the lines area.
    const float x1 = L.X + FAbstLinks;
    const float x2 = x1 + (L.Width - FAbstLinks - FAbstRechts);
    for (const float y : ys)
        Graphics.DrawLine(&pen, x1, y, x2, y);
}

void TFeldNotizen::PaintNotizen(TMyGraphics& Graphics, const TGPRectF& Rect)
{
    TGPRectF r = Rect;
    // Only the base class's inner-rectangle shrink applies here; this kind's spacing is used in
    // SplitRect between heading and lines.
    TFeldFlaeche::AdjustInnerRect(r);
    TGPRectF h;
    TGPRectF l;
    SplitRect(r, h, l);
    if (FZeigeUeberschrift)
        PaintUeberschrift(Graphics, r, h);
    // Lines are painted even without a heading, filling the whole inner rectangle.
    PaintLinien(Graphics, l);
}

void TFeldNotizen::Paint(TMyGraphics& Graphics)
{
    const GraphicsState state = BeginPaint(Graphics);
    try {
        PaintBackdrop(Graphics);
        // In design mode only the backdrop is painted.
        if (!FelderEntwurf) {
            // The fill takes the angle itself, before the turn; the heading and lines are drawn
            // afterwards in turned coordinates.
            PaintFlaeche(Graphics, RelRect(), Angle());
            if (Angle() != 0)
                Graphics.RotateTransform(-Angle());
            PaintNotizen(Graphics, RelRect());
        }
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TFeldNotizen::PaintOnBitmap(TMyGraphics& Graphics)
{
    // The base paints the fill onto the bitmap; the heading and lines go on top.
    TFeldFlaeche::PaintOnBitmap(Graphics);
    PaintNotizen(Graphics, RelRect());
}
