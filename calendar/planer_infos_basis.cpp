/*
 * Reads, writes, copies and draws the settings shared by the planners, checking stored lengths,
 * thicknesses and the month count against ranges as they are read. Each read method takes the
 * fields in the same order as its write counterpart, so changing one of the pair means changing
 * the other. UpdateTrennlinien derives the separators' working thicknesses from the stored
 * settings, so it must run again after they change.
 */
#include "calendar/planer_infos_basis.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "drawing/my_graphics.h"
#include "text/font_info.h"

#include <algorithm>

namespace {

// Lengths in page units and percentages: finite and not negative.
constexpr float MaxLaenge = 100000;
constexpr float MaxDicke = 200;
constexpr int32_t MaxMonate = 12;

}  // namespace

StringAlignment ReadPlanerAusrichtung(TReader& Reader, bool Horizontal)
{
    const int32_t code = ReadOrdinal(Reader, 3);
    // Before version 22 only the horizontal code differs from StringAlignment's near, centre, far
    // order. An old horizontal 1 (far) becomes StringAlignmentFar, and 2 (centre) becomes
    // StringAlignmentCenter. Vertical codes and 0 pass through unchanged.
    if (LayoutVersion >= 22 || !Horizontal || code == 0)
        return StringAlignment(code);
    return code == 1 ? StringAlignmentFar : StringAlignmentCenter;
}

TSpZeGroesse ReadSpZeGroesse(TReader& Reader) { return TSpZeGroesse(ReadOrdinal(Reader, SpZeGroesseCount)); }
float ReadPlanerLaenge(TReader& Reader) { return ReadSingleIn(Reader, 0, MaxLaenge); }
float ReadPlanerDicke(TReader& Reader) { return ReadSingleIn(Reader, 0, MaxDicke); }

int32_t ReadPlanerMonate(TReader& Reader)
{
    const int32_t monate = Reader.ReadInteger();
    // A count such as 0 or 13 raises a read error instead of being clamped.
    if (monate < 1 || monate > MaxMonate)
        RaiseReadError();
    return monate;
}

void DrawPlanerText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text, const TGPRectF& Rect,
                    StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle, float Dx, float Dy)
{
    // The insets come off both sides. For example, a width of 300 with Dx 3 gives X + 3 and a
    // width of 294.
    const TGPRectF r{Rect.X + Dx, Rect.Y + Dy, Rect.Width - 2 * Dx, Rect.Height - 2 * Dy};
    const auto font = FontInfo.CreateFont(Graphics);
    // The angle is passed negated, so the turn runs opposite to the sense of DrawRotateTextRect's
    // own angle.
    Graphics.DrawRotateTextRect(font.get(), FontInfo.Color(), Text, r, AlignmentH, AlignmentV, -Angle);
}

TPlanerInfosBasis::TPlanerInfosBasis(float MonRelativ, float MonFest, float DatRelativ, float DatFest)
    : FMonRelativ(MonRelativ),
      FMonFest(MonFest),
      FMonFuellung(std::make_unique<TFillInfo>(ARGB(0xFF90EE90), false, frtReadFirst)),
      FDatRelativ(DatRelativ),
      FDatFest(DatFest)
{
}

TPlanerInfosBasis::~TPlanerInfosBasis() = default;

void TPlanerInfosBasis::DrawInfoText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text,
                                     const TGPRectF& Rect, StringAlignment AlignmentH, StringAlignment AlignmentV,
                                     float Angle) const
{
    // The margin is a hundredth of the size with a floor of 2. For example, a 500-wide rect gets
    // 5, and a 150-wide one gets 2.
    DrawPlanerText(Graphics, FontInfo, Text, Rect, AlignmentH, AlignmentV, Angle, std::max(Rect.Width / 100, 2.0f),
                   std::max(Rect.Height / 100, 2.0f));
}

void TPlanerInfosBasis::AssignBasis(const TPlanerInfosBasis& Source)
{
    FMonate = Source.FMonate;
    FMonGroesse = Source.FMonGroesse;
    FMonRelativ = Source.FMonRelativ;
    FMonFest = Source.FMonFest;
    // The fill is copied into the existing object, so references obtained from MonFuellung() keep
    // pointing at it.
    FMonFuellung->Copy(Source.FMonFuellung.get());
    FDatGroesse = Source.FDatGroesse;
    FDatRelativ = Source.FDatRelativ;
    FDatFest = Source.FDatFest;
    FHTLVwDicke = Source.FHTLVwDicke;
    FHTLDicke = Source.FHTLDicke;
    FHTLVwFarbe = Source.FHTLVwFarbe;
    FHTLFarbe = Source.FHTLFarbe;
    FVTLVwDicke = Source.FVTLVwDicke;
    FVTLDicke = Source.FVTLDicke;
    FVTLVwFarbe = Source.FVTLVwFarbe;
    FVTLFarbe = Source.FVTLFarbe;
}

void TPlanerInfosBasis::ReadGroessen(TReader& Reader)
{
    FMonGroesse = ReadSpZeGroesse(Reader);
    FMonRelativ = ReadPlanerLaenge(Reader);
    FMonFest = ReadPlanerLaenge(Reader);
    FMonFuellung->Read(Reader);
    FDatGroesse = ReadSpZeGroesse(Reader);
    FDatRelativ = ReadPlanerLaenge(Reader);
    FDatFest = ReadPlanerLaenge(Reader);
}

void TPlanerInfosBasis::WriteGroessen(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FMonGroesse));
    Writer.WriteFloat(FMonRelativ);
    Writer.WriteFloat(FMonFest);
    FMonFuellung->Write(Writer);
    Writer.WriteInteger(int32_t(FDatGroesse));
    Writer.WriteFloat(FDatRelativ);
    Writer.WriteFloat(FDatFest);
}

void TPlanerInfosBasis::ReadTrennlinien(TReader& Reader)
{
    FHTLVwDicke = Reader.ReadBoolean();
    FHTLDicke = ReadPlanerDicke(Reader);
    FHTLVwFarbe = Reader.ReadBoolean();
    // The colour is read as a 64-bit integer and cut to the 32 bits of an ARGB.
    FHTLFarbe = ARGB(uint32_t(Reader.ReadInt64()));
    FVTLVwDicke = Reader.ReadBoolean();
    FVTLDicke = ReadPlanerDicke(Reader);
    FVTLVwFarbe = Reader.ReadBoolean();
    FVTLFarbe = ARGB(uint32_t(Reader.ReadInt64()));
}

void TPlanerInfosBasis::WriteTrennlinien(TWriter& Writer) const
{
    Writer.WriteBoolean(FHTLVwDicke);
    Writer.WriteFloat(FHTLDicke);
    Writer.WriteBoolean(FHTLVwFarbe);
    Writer.WriteInteger(uint32_t(FHTLFarbe));
    Writer.WriteBoolean(FVTLVwDicke);
    Writer.WriteFloat(FVTLDicke);
    Writer.WriteBoolean(FVTLVwFarbe);
    Writer.WriteInteger(uint32_t(FVTLFarbe));
}

void TPlanerInfosBasis::UpdateTrennlinien()
{
    // An unused separator takes no room. For example, with HTLVwDicke false the size is 0 whatever
    // HTLDicke holds; with it true and a thickness of 6, the size is 6.
    FAktHTLSize = FHTLVwDicke ? FHTLDicke : 0;
    FAktVTLSize = FVTLVwDicke ? FVTLDicke : 0;
}
