/*
 * Holds the settings for the non-content parts of a calendar grid, and copies, reads, writes and
 * paints them: cell fills, header rows and columns, separator lines, week rows and columns, grid
 * lines and entry separators. It also keeps a list of painted day cells with their dates, so the
 * date under the mouse can be found. Each Read consumes fields in the same order the matching
 * Write emits them; reads from older files branch on DateiVersion. Copy construction is deleted,
 * so Assign copies field by field into the owned objects that already exist. Separator drawing
 * shares GPSharedPen: it sets the grid line's look first, then applies the separator's own
 * overrides.
 */
#include "calendar/zell_infos.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "decoration/hand_line.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/math_utils.h"

using Farbschema::ftFeiertag;
using Farbschema::ftSamstag;
using Farbschema::ftSonntag;

namespace {

// Upper bound passed to ReadSingleIn for the thickness of separator and grid lines.
constexpr float MaxDicke = 200;
// Sizes in page units and percentages: finite and not negative.
constexpr float MaxGroesse = 100000;

// Keeps the low 32 bits of the integer read as the ARGB value, which matches Write storing the
// colour as a uint32_t.
ARGB LiesFarbe(TReader& Reader) { return ARGB(uint32_t(Reader.ReadInt64())); }

float LiesGroesse(TReader& Reader) { return ReadSingleIn(Reader, 0, MaxGroesse); }

// Reads sizes from header records older than file version 13, which stored them as integers.
// Negative values and values above MaxGroesse raise a read error instead of being clamped.
float LiesGanzeGroesse(TReader& Reader)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < 0 || wert > MaxGroesse)
        RaiseReadError();
    return float(wert);
}

// A null fill paints nothing. This happens when the fill follows the day cell and the caller
// passes no day-cell fill.
void Fuelle(TFillInfo* Fill, TMyGraphics& Graphics, const TGPRectF& FillRect)
{
    if (Fill)
        Fill->Fill(Graphics, FillRect, false);
}

}  // namespace

// ------------------------------------------------------------ painted cells

void TZellInfos::Add(TDateTime Datum, const TGPRectF& ZellRect)
{
    // Each value is rounded on its own before Bounds, so the size comes from the rounded width and
    // height. For example, X 10.4 and width 20.6 become 10 and 21, not 10 and 20.
    FItems.push_back({Bounds(int32_t(Round(ZellRect.X)), int32_t(Round(ZellRect.Y)), int32_t(Round(ZellRect.Width)),
                             int32_t(Round(ZellRect.Height))),
                      Datum});
}

TDateTime TZellInfos::FindZelle(const TPoint& MousePos) const
{
    // Left and top edges are inclusive, right and bottom edges exclusive, so a point on an edge
    // shared by two cells matches only one of them. The first match in painting order wins.
    for (const TZelle& z : FItems)
        if (MousePos.X >= z.Rect.Left && MousePos.X < z.Rect.Right && MousePos.Y >= z.Rect.Top
            && MousePos.Y < z.Rect.Bottom)
            return z.Datum;
    // 0 stands for "no cell here", so callers must treat a zero date as a miss.
    return 0;
}

// -------------------------------------------------------------- cell fill

TZellFuellung::TZellFuellung()
    : FFuellung(std::make_unique<TFillInfo>(ARGB(0xFFC0C0C0), true, frtNone)),
      FFuellungNo(std::make_unique<TFillInfo>(ARGB(0xFFC0C0C0), true, frtReadFirst)),
      FFuellungSa(std::make_unique<TFillInfo>(ARGB(0xFFF0E68C), true, frtReadFirst)),
      FFuellungSo(std::make_unique<TFillInfo>(ARGB(0xFFFFDAB9), true, frtReadFirst)),
      FFuellungFe(std::make_unique<TFillInfo>(ARGB(0xFFFFDAB9), true, frtReadFirst))
{
}

// Defaulted here rather than in the header because unique_ptr needs TFillInfo to be a complete
// type where it is destroyed.
TZellFuellung::~TZellFuellung() = default;

// Copies into the fill objects already owned instead of replacing them, so references handed out
// by Fuellung() and its siblings stay valid.
void TZellFuellung::Assign(const TZellFuellung& Source)
{
    FFuellArt = Source.FFuellArt;
    FFuellung->Copy(Source.FFuellung.get());
    FFuellungNo->Copy(Source.FFuellungNo.get());
    FFuellungSa->Copy(Source.FFuellungSa.get());
    FFuellungSo->Copy(Source.FFuellungSo.get());
    FFuellungFe->Copy(Source.FFuellungFe.get());
}

// The kind decides first. Like-the-day-cell returns the caller's pointer, which may be null.
// Always returns the one fill. As-given falls through to the day-type checks below.
TFillInfo* TZellFuellung::Gewaehlt(Farbschema::TFillType FillType, TFillInfo* TagFeldFuellung) const
{
    switch (FFuellArt) {
    case zfaWieTagesfeld:
        return TagFeldFuellung;
    case zfaImmer:
        return FFuellung.get();
    case zfaWieAngegeben:
        break;
    }
    // A day-specific fill is used only if its DoFill() is true; otherwise the normal day's fill is
    // used. For example, ftSamstag with a Saturday fill that does not fill yields FFuellungNo.
    if (FillType == ftFeiertag && FFuellungFe->DoFill())
        return FFuellungFe.get();
    if (FillType == ftSamstag && FFuellungSa->DoFill())
        return FFuellungSa.get();
    if (FillType == ftSonntag && FFuellungSo->DoFill())
        return FFuellungSo.get();
    return FFuellungNo.get();
}

void TZellFuellung::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, TFillInfo* TagFeldFuellung) const
{
    // With ftNormal none of the day-type checks match, so the as-given kind always paints
    // FFuellungNo.
    Fuelle(Gewaehlt(Farbschema::ftNormal, TagFeldFuellung), Graphics, FillRect);
}

void TZellFuellung::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, Farbschema::TFillType FillType,
                         TFillInfo* TagFeldFuellung) const
{
    Fuelle(Gewaehlt(FillType, TagFeldFuellung), Graphics, FillRect);
}

void TZellFuellung::UpdateUsedResources()
{
    // Marks only the fills the current kind can choose. The like-the-day-cell kind marks none,
    // because that fill belongs to the caller.
    if (FFuellArt == zfaImmer)
        FFuellung->UpdateUsedStruktur();
    else if (FFuellArt == zfaWieAngegeben)
        for (TFillInfo* f : {FFuellungNo.get(), FFuellungSa.get(), FFuellungSo.get(), FFuellungFe.get()})
            f->UpdateUsedStruktur();
}

void TZellFuellung::Read(TReader& Reader)
{
    // ReadOrdinal bounds the kind by ZellenFuellArtCount. All five fills follow in the same fixed
    // order that Write uses, whatever the kind is.
    FFuellArt = TZellenFuellArt(ReadOrdinal(Reader, ZellenFuellArtCount));
    for (TFillInfo* f : {FFuellung.get(), FFuellungNo.get(), FFuellungSa.get(), FFuellungSo.get(), FFuellungFe.get()})
        f->Read(Reader);
}

void TZellFuellung::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FFuellArt));
    for (const TFillInfo* f :
         {FFuellung.get(), FFuellungNo.get(), FFuellungSa.get(), FFuellungSo.get(), FFuellungFe.get()})
        f->Write(Writer);
}

// -------------------------------------------------------------- separator

void TTrennlinie::Assign(const TTrennlinie& Source)
{
    FAnzeigen = Source.FAnzeigen;
    FVerwDicke = Source.FVerwDicke;
    FDicke = Source.FDicke;
    FVerwFarbe = Source.FVerwFarbe;
    FFarbe = Source.FFarbe;
}

void TTrennlinie::Eigene(TGPPen& Pen) const
{
    // Each override applies only when its flag is set; otherwise the pen keeps whatever width or
    // colour the caller gave it.
    if (FVerwDicke)
        Pen.SetWidth(FDicke);
    if (FVerwFarbe)
        Pen.SetColor(FFarbe);
}

void TTrennlinie::DrawHorzTrennLinie(TMyGraphics& Graphics, TGPPen& Pen, float X1, float X2, float Y) const
{
    Eigene(Pen);
    Graphics.DrawLine(&Pen, X1, Y, X2, Y);
}

void TTrennlinie::DrawVertTrennLinie(TMyGraphics& Graphics, TGPPen& Pen, float X, float Y1, float Y2) const
{
    Eigene(Pen);
    Graphics.DrawLine(&Pen, X, Y1, X, Y2);
}

void TTrennlinie::DrawHorzTrennLinie(TMyGraphics& Graphics, const TLinienInfo& HGitter, float X1, float X2,
                                     float Y) const
{
    if (!FAnzeigen)
        return;
    // The shared pen is reconfigured on every call and not restored afterwards. The grid's colour
    // and thickness are set first so that Eigene can then override them.
    GPSharedPen->SetColor(HGitter.Farbe());
    GPSharedPen->SetWidth(HGitter.Dicke());
    DrawHorzTrennLinie(Graphics, *GPSharedPen, X1, X2, Y);
}

void TTrennlinie::DrawVertTrennLinie(TMyGraphics& Graphics, const TLinienInfo& VGitter, float X, float Y1,
                                     float Y2) const
{
    if (!FAnzeigen)
        return;
    GPSharedPen->SetColor(VGitter.Farbe());
    GPSharedPen->SetWidth(VGitter.Dicke());
    DrawVertTrennLinie(Graphics, *GPSharedPen, X, Y1, Y2);
}

void TTrennlinie::Read(TReader& Reader)
{
    // Field order must match Write below; a change to either breaks files written by the other.
    FAnzeigen = Reader.ReadBoolean();
    FVerwDicke = Reader.ReadBoolean();
    // Thickness is read within 0 to MaxDicke.
    FDicke = ReadSingleIn(Reader, 0, MaxDicke);
    FVerwFarbe = Reader.ReadBoolean();
    FFarbe = LiesFarbe(Reader);
}

void TTrennlinie::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(FAnzeigen);
    Writer.WriteBoolean(FVerwDicke);
    Writer.WriteFloat(FDicke);
    Writer.WriteBoolean(FVerwFarbe);
    Writer.WriteInteger(uint32_t(FFarbe));
}

// ------------------------------------------------------------------ header

TKopfZeile::TKopfZeile(float Fest) : FFest(Fest), FTrennlinie(std::make_unique<TTrennlinie>())
{
    // The header's separator starts black instead of the separator's grey default.
    FTrennlinie->SetFarbe(0xFF000000);
}

TKopfZeile::~TKopfZeile() = default;

void TKopfZeile::Assign(const TKopfZeile& Source)
{
    FGroesse = Source.FGroesse;
    FRelativ = Source.FRelativ;
    FFest = Source.FFest;
    FTrennlinie->Assign(*Source.FTrennlinie);
    FTLKurz = Source.FTLKurz;
}

void TKopfZeile::Read(TReader& Reader)
{
    // The size mode is bounded by KopfGroesseCount; the percentage and the fixed size follow as
    // floats.
    FGroesse = TKopfGroesse(ReadOrdinal(Reader, KopfGroesseCount));
    FRelativ = LiesGroesse(Reader);
    FFest = LiesGroesse(Reader);
    FTrennlinie->Read(Reader);
    FTLKurz = Reader.ReadBoolean();
}

void TKopfZeile::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FGroesse));
    Writer.WriteFloat(FRelativ);
    Writer.WriteFloat(FFest);
    FTrennlinie->Write(Writer);
    Writer.WriteBoolean(FTLKurz);
}

TKopfInfo::TKopfInfo(float Fest) : TKopfZeile(Fest), FFuellung(std::make_unique<TZellFuellung>()) {}

TKopfInfo::~TKopfInfo() = default;

void TKopfInfo::Assign(const TKopfInfo& Source)
{
    TKopfZeile::Assign(Source);
    FGitter = Source.FGitter;
    FFuellen = Source.FFuellen;
    FFuellung->Assign(*Source.FFuellung);
}

void TKopfInfo::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, TFillInfo* TagFeldFuellung) const
{
    FFuellung->Fill(Graphics, FillRect, TagFeldFuellung);
}

void TKopfInfo::UpdateUsedResources()
{
    if (FFuellen)
        FFuellung->UpdateUsedResources();
}

void TKopfInfo::Read(TReader& Reader)
{
    // From version 13 the full header record is read, including a complete separator and the fill.
    if (DateiVersion >= 13) {
        TKopfZeile::Read(Reader);
        FGitter = Reader.ReadBoolean();
        FFuellen = Reader.ReadBoolean();
        FFuellung->Read(Reader);
        return;
    }
    // Files older than version 13 hold integer sizes and only the separator's shown flag. The
    // separator's other values, FFuellen and the fill keep their current contents.
    FGroesse = TKopfGroesse(ReadOrdinal(Reader, KopfGroesseCount));
    FRelativ = LiesGanzeGroesse(Reader);
    FFest = LiesGanzeGroesse(Reader);
    FGitter = Reader.ReadBoolean();
    FTrennlinie->SetAnzeigen(Reader.ReadBoolean());
    FTLKurz = Reader.ReadBoolean();
}

void TKopfInfo::Write(TWriter& Writer) const
{
    // Always writes the version 13 layout, even for objects loaded from older files.
    TKopfZeile::Write(Writer);
    Writer.WriteBoolean(FGitter);
    Writer.WriteBoolean(FFuellen);
    FFuellung->Write(Writer);
}

// -------------------------------------------------- week rows and columns

TSpaZeiInfo::TSpaZeiInfo(float Fest) : FFest(Fest), FFuellung(std::make_unique<TZellFuellung>())
{
    // The row or column's own separator starts black instead of the grey default.
    SetFarbe(0xFF000000);
}

TSpaZeiInfo::~TSpaZeiInfo() = default;

void TSpaZeiInfo::Assign(const TSpaZeiInfo& Source)
{
    TTrennlinie::Assign(Source);
    FFesteGroesse = Source.FFesteGroesse;
    FFest = Source.FFest;
    FRelativ = Source.FRelativ;
    FGitter = Source.FGitter;
    FFuellen = Source.FFuellen;
    FFuellung->Assign(*Source.FFuellung);
}

void TSpaZeiInfo::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, TFillInfo* TagFeldFuellung) const
{
    FFuellung->Fill(Graphics, FillRect, TagFeldFuellung);
}

void TSpaZeiInfo::UpdateUsedResources()
{
    if (FFuellen)
        FFuellung->UpdateUsedResources();
}

void TSpaZeiInfo::UpdateAktGroesse(bool Zeige, float Groesse)
{
    // When not shown the size is 0. A fixed size uses FFest; otherwise it is a percentage of
    // Groesse. For example, Groesse 800 with FRelativ 5 gives 40.
    FAktGroesse = !Zeige ? 0 : FFesteGroesse ? FFest : Groesse * FRelativ / 100;
}

void TSpaZeiInfo::UpdateAktGroesse(bool Zeige, float Einheit, int32_t Anzahl)
{
    // A multiple of a unit size. For example, Einheit 12.5 with Anzahl 3 gives 37.5, and 0 when
    // not shown.
    FAktGroesse = Zeige ? Einheit * float(Anzahl) : 0;
}

void TSpaZeiInfo::Read(TReader& Reader)
{
    // The separator fields come first, then this class's own fields, in the same order as Write.
    TTrennlinie::Read(Reader);
    FFesteGroesse = Reader.ReadBoolean();
    FFest = LiesGroesse(Reader);
    FRelativ = LiesGroesse(Reader);
    FGitter = Reader.ReadBoolean();
    FFuellen = Reader.ReadBoolean();
    FFuellung->Read(Reader);
}

void TSpaZeiInfo::Write(TWriter& Writer) const
{
    TTrennlinie::Write(Writer);
    Writer.WriteBoolean(FFesteGroesse);
    Writer.WriteFloat(FFest);
    Writer.WriteFloat(FRelativ);
    Writer.WriteBoolean(FGitter);
    Writer.WriteBoolean(FFuellen);
    FFuellung->Write(Writer);
}

// -------------------------------------------------------------- grid line

TLinienInfo::TLinienInfo(bool Anzeigen) : FAnzeigen(Anzeigen), FHandLinie(std::make_unique<THandLine>(10.0f, 10)) {}

TLinienInfo::~TLinienInfo() = default;

void TLinienInfo::Assign(const TLinienInfo& Source)
{
    FAnzeigen = Source.FAnzeigen;
    FDicke = Source.FDicke;
    FFarbe = Source.FFarbe;
    FAlsHandLinie = Source.FAlsHandLinie;
    FHandLinie->Assign(*Source.FHandLinie);
}

void TLinienInfo::DrawHorzLine(TMyGraphics& Graphics, const TGPPen& Pen, float Xs, float Xe, float Y) const
{
    // The hand-drawn line takes a start point and a length, here Xe - Xs, instead of an end point.
    if (FAlsHandLinie)
        FHandLinie->DrawHLine(Graphics, &Pen, TGPPointF(Xs, Y), Xe - Xs);
    else
        Graphics.DrawLine(&Pen, Xs, Y, Xe, Y);
}

void TLinienInfo::DrawVertLine(TMyGraphics& Graphics, const TGPPen& Pen, float X, float Ys, float Ye) const
{
    if (FAlsHandLinie)
        FHandLinie->DrawVLine(Graphics, &Pen, TGPPointF(X, Ys), Ye - Ys);
    else
        Graphics.DrawLine(&Pen, X, Ys, X, Ye);
}

void TLinienInfo::Read(TReader& Reader)
{
    FAnzeigen = Reader.ReadBoolean();
    FDicke = ReadSingleIn(Reader, 0, MaxDicke);
    FFarbe = LiesFarbe(Reader);
    // Reset before the version check, so files older than 18 load as straight lines while
    // FHandLinie keeps its current settings.
    FAlsHandLinie = false;
    if (DateiVersion >= 18) {
        FAlsHandLinie = Reader.ReadBoolean();
        FHandLinie->Read(Reader);
    }
}

void TLinienInfo::Write(TWriter& Writer) const
{
    // Always writes the version 18 layout, including the hand-line fields.
    Writer.WriteBoolean(FAnzeigen);
    Writer.WriteFloat(FDicke);
    Writer.WriteInteger(uint32_t(FFarbe));
    Writer.WriteBoolean(FAlsHandLinie);
    FHandLinie->Write(Writer);
}

// ------------------------------------------------------------ separators

void TInfoTrenner::Assign(const TInfoTrenner& Source)
{
    FFeiertageTrenner = Source.FFeiertageTrenner;
    FSondertageTrenner = Source.FSondertageTrenner;
    FFesttageTrenner = Source.FFesttageTrenner;
    FETermineTrenner = Source.FETermineTrenner;
    FWTermineTrenner = Source.FWTermineTrenner;
}

void TInfoTrenner::Read(TReader& Reader)
{
    FFeiertageTrenner = Reader.ReadString();
    FSondertageTrenner = Reader.ReadString();
    FFesttageTrenner = Reader.ReadString();
    // Older files leave this string at its current value. The recurring string is read before the
    // single one, and Write keeps that same order.
    if (DateiVersion >= 6)
        FWTermineTrenner = Reader.ReadString();
    if (DateiVersion >= 10)
        FETermineTrenner = Reader.ReadString();
}

void TInfoTrenner::Write(TWriter& Writer) const
{
    Writer.WriteString(FFeiertageTrenner);
    Writer.WriteString(FSondertageTrenner);
    Writer.WriteString(FFesttageTrenner);
    Writer.WriteString(FWTermineTrenner);
    Writer.WriteString(FETermineTrenner);
}
