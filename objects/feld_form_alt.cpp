// The shape object's reader: the current record and the four record
// forms that older program versions wrote.

#include "objects/feld_form.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "decoration/line_info.h"
#include "decoration/rahmen_linien.h"
#include "document/layout_lengths.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_shared.h"
#include "text/font_info.h"
#include "text/schrift_info.h"
#include "text/text_info.h"

namespace {

// Layout versions at which the record layout changed; _Read and the record readers compare
// LayoutVersion against them to choose the record form and the optional fields.
constexpr int32_t CurrentRecordVersion = 33;
constexpr int32_t TextRecordVersion = 23;
constexpr int32_t RecordBVersion = 13;
constexpr int32_t RecordCVersion = 3;
constexpr int32_t AbrundungVersion = 29;
constexpr int32_t RundungenBVersion = 16;
constexpr int32_t PenStyleVersion = 10;
// The most corners a polygon or star is given in the editors.
constexpr int32_t MaxEcken = 1000;
// The widest stripe, in percent of the shorter side.
constexpr int32_t MaxDStrHoehe = 100;
// GDI+ dash styles, solid to custom; the old pen styles add the inside
// frame, which draws solid.
constexpr int32_t DashStyleCount = DashStyleCustom + 1;
// Old pen styles are read as ordinals 0 to 6. ReadRecordC takes 0 to 5 directly as dash styles and
// maps 6, the inside frame, to solid.
constexpr int32_t OldPenStyleCount = 7;
constexpr int32_t PsInsideFrame = 6;

// Lengths are never negative and at most MaxLayoutLength; that range is handed to
// ReadFloatInRange.
float ReadLength(TReader& Reader) { return float(ReadFloatInRange(Reader, 0, MaxLayoutLength)); }

// The integer lengths of the older records. A value below 0 or above MaxLayoutLength raises a read
// error before it is converted to float.
float ReadIntLength(TReader& Reader)
{
    const int32_t value = Reader.ReadInteger();
    if (value < 0 || value > MaxLayoutLength)
        RaiseReadError();
    return float(value);
}

// Colours are stored as 64-bit integers and must fit 32 unsigned bits. For example, 0xFFFF0000
// passes, while -1 or 0x100000000 raise a read error.
uint32_t ReadARGB(TReader& Reader)
{
    const int64_t value = Reader.ReadInt64();
    if (value < 0 || value > int64_t(UINT32_MAX))
        RaiseReadError();
    return uint32_t(value);
}

// The spacing may be negative. The integer form is widened to double before the range check, so
// both forms are held to ±MaxLayoutLength.
float ReadSpacing(TReader& Reader, bool AsFloat)
{
    const double value = AsFloat ? ReadFloatInRange(Reader, -MaxLayoutLength, MaxLayoutLength)
                                 : double(Reader.ReadInteger());
    if (value < -MaxLayoutLength || value > MaxLayoutLength)
        RaiseReadError();
    return float(value);
}

}  // namespace

// Chooses the record form by LayoutVersion. From 23 on, the text base comes first, then record A
// (23 to 32) or the current layout (33 on). Below 23, only the plain base is read and the text
// arrives inside records B (13 to 22), C (3 to 12) or D (below 3). For example, version 20 takes B
// and version 2 takes D.
void TFeldForm::_Read(TReader& Reader)
{
    if (LayoutVersion >= TextRecordVersion) {
        TFeldTextBasis::_Read(Reader);
        if (LayoutVersion < CurrentRecordVersion) {
            ReadRecordA(Reader);
            return;
        }
        // The current record's order: outline infos, Gleichseitig, border with a float width (plus
        // the stripe when the kind just read is the diagonal stripe), then the board lines.
        FFormInfos->Read(Reader);
        SetGleichseitig(Reader.ReadBoolean());
        ReadOldRahmen(Reader, true);
        FTafelLinien = Reader.ReadBoolean();
        FTLDicke = ReadLength(Reader);
        FTLColor = ReadARGB(Reader);
        FTLDashStyle = DashStyle(ReadOrdinal(Reader, DashStyleCount));
        FFormInfos->VoidPaths();
        return;
    }
    TFeldBasis::_Read(Reader);
    if (LayoutVersion >= RecordBVersion)
        ReadRecordB(Reader);
    else if (LayoutVersion >= RecordCVersion)
        ReadRecordC(Reader);
    else
        ReadRecordD(Reader);
    // Every pre-23 record gets the old hexagon form. A line height of 0 is replaced by the font's
    // old line height before the text characters are reset.
    FFormInfos->Form().SetAlt6EckForm(true);
    if (TextInfo().Zeilenhoehe() == 0)
        TextInfo().SetZeilenhoehe(DefinedFontInfo().GetOldLineHeight());
    ResetTextChars();
    FFormInfos->VoidPaths();
}

void TFeldForm::ReadOldOutline(TReader& Reader, bool WithRelativ)
{
    TRahmenForm& form = FFormInfos->Form();
    // The kind is read first, because ReadStripe, called later through ReadOldRahmen, looks at
    // FormTyp to decide whether stripe fields follow. The corner count is held to 0..MaxEcken.
    form.SetForm(TFormTyp(ReadOrdinal(Reader, StoredFormTypRange)));
    SetGleichseitig(Reader.ReadBoolean());
    form.Rundungen().SetRundungA(float(Reader.ReadInteger()));
    const int32_t ecken = Reader.ReadInteger();
    if (ecken < 0 || ecken > MaxEcken)
        RaiseReadError();
    form.FormInfos().SetEcken(ecken);
    form.FormInfos().SetDrehung(float(Reader.ReadInteger()));
    form.FormInfos().SetSchaerfe(float(Reader.ReadInteger()));
    if (!WithRelativ)
        return;
    form.FormInfos().SetRelativ(Reader.ReadBoolean());
    form.FormInfos().SetRelValue(Reader.ReadInteger());
}

void TFeldForm::ReadStripe(TReader& Reader)
{
    // The stripe fields are present only for the diagonal stripe kind. The height is a percentage,
    // 0 to 100; the angle is taken unchecked.
    if (FormTyp() != ftDiagStreifen)
        return;
    FDStrPosition = TFormDStrPos(ReadOrdinal(Reader, FormDStrPosCount));
    const int32_t hoehe = Reader.ReadInteger();
    if (hoehe < 0 || hoehe > MaxDStrHoehe)
        RaiseReadError();
    FDStrHoehe = hoehe;
    FDStrWinkel = Reader.ReadInteger();
}

// The border width is a float or an integer depending on the record. The light and dark colours
// are stored as plain integers.
void TFeldForm::ReadOldRahmen(TReader& Reader, bool FloatBreite)
{
    FRahmenBreite = FloatBreite ? ReadLength(Reader) : ReadIntLength(Reader);
    FRahmenAuto = Reader.ReadBoolean();
    FRahmenHell = Reader.ReadInteger();
    FRahmenDunkel = Reader.ReadInteger();
    ReadStripe(Reader);
}

void TFeldForm::ReadOldTafelLinien(TReader& Reader)
{
    FTafelLinien = Reader.ReadBoolean();
    FTLDicke = ReadLength(Reader);
    FTLColor = ReadARGB(Reader);
    FTLDashStyle = DashStyle(ReadOrdinal(Reader, DashStyleCount));
}

void TFeldForm::ReadOldRundungen(TReader& Reader)
{
    TRundungenInfos& r = FFormInfos->Form().Rundungen();
    r.SetRundungG(Reader.ReadBoolean());
    r.SetRundungH(float(Reader.ReadInteger()));
    r.SetRundungV(float(Reader.ReadInteger()));
    r.SetEckeOL(Reader.ReadBoolean());
    r.SetEckeOR(Reader.ReadBoolean());
    r.SetEckeUL(Reader.ReadBoolean());
    r.SetEckeUR(Reader.ReadBoolean());
}

// For kinds other than the boards, the outer line is switched on only if board lines were on;
// board kinds keep their DoOuterFill. Width and colour then come from the board lines, and the
// dash style only when WithDashStyle is set.
void TFeldForm::BorderFromTafelLinien(bool WithDashStyle)
{
    if (!IsTafelKind())
        SetDoOuterFill(FTafelLinien);
    TLineInfo& line = OuterFill();
    line.SetLineWidth(FTLDicke);
    line.FillLine().FillBlending().BlendInfo().SetColor1(FTLColor);
    if (WithDashStyle)
        line.SetDashStyle(PenStyleToExtDashStyle(int32_t(FTLDashStyle)));
    line.FillLine().SetDoFill(true);
}

// Versions 23 to 32. The text was already read by the text base, and the rounding (Abrundung) is
// stored only from version 29 on.
void TFeldForm::ReadRecordA(TReader& Reader)
{
    ReadOldOutline(Reader, true);
    ReadOldRahmen(Reader, true);
    ReadOldTafelLinien(Reader);
    ReadOldRundungen(Reader);
    FFormInfos->Form().SetAlt6EckForm(true);
    if (LayoutVersion >= AbrundungVersion)
        FFormInfos->Form().FormInfos().SetAbrundung(float(ReadFiniteSingle(Reader)));
    FFormInfos->VoidPaths();
}

// Versions 13 to 22. The font, text, spacing and fills are stored inline, and the corner roundings
// only from version 16 on.
void TFeldForm::ReadRecordB(TReader& Reader)
{
    ReadOldOutline(Reader, true);
    ReadOldRahmen(Reader, true);
    DefinedFontInfo().Read(Reader);
    SetUseParentFont(Reader.ReadBoolean());
    SchriftInfo().Read(Reader);
    SetText(Reader.ReadString());
    SetAbstand(ReadSpacing(Reader, true));
    TextInfo().Read(Reader);
    ReadOldTafelLinien(Reader);
    SetDoOuterFill(Reader.ReadBoolean());
    OuterFill().Read(Reader);
    InnerFill().SetDoFill(Reader.ReadBoolean());
    InnerFill().Read(Reader);
    if (LayoutVersion >= RundungenBVersion)
        ReadOldRundungen(Reader);
}

// Versions 3 to 12. Widths are integers and colours are TColor values converted to ARGB. Before
// version 10 no pen style is stored and FTLDashStyle keeps its current value.
void TFeldForm::ReadRecordC(TReader& Reader)
{
    ReadOldOutline(Reader, true);
    ReadOldRahmen(Reader, false);
    DefinedFontInfo().ReadAsFont(Reader);
    SetUseParentFont(Reader.ReadBoolean());
    SchriftInfo().Read(Reader);
    SetText(Reader.ReadString());
    SetAbstand(ReadSpacing(Reader, false));
    TextInfo().Read(Reader);
    FTafelLinien = Reader.ReadBoolean();
    FTLDicke = ReadIntLength(Reader);
    FTLColor = ColorToARGB(TColor(Reader.ReadInteger()));
    if (LayoutVersion >= PenStyleVersion) {
        const int32_t style = ReadOrdinal(Reader, OldPenStyleCount);
        FTLDashStyle = DashStyle(style == PsInsideFrame ? int32_t(DashStyleSolid) : style);
    }
    BorderFromTafelLinien(true);
    InnerFill().ReadV12(Reader);
    // The inner fill counts as on only when its background is not EmptyFill.
    InnerFill().SetDoFill(InnerFill().FillBG() != EmptyFill);
}

// Versions below 3. There is no relative polygon setting, border, stripe or SchriftInfo, and the
// spacing is stored in tenths: 50 reads as 5. The border line is made without a dash style.
void TFeldForm::ReadRecordD(TReader& Reader)
{
    ReadOldOutline(Reader, false);
    DefinedFontInfo().ReadAsFont(Reader);
    SetUseParentFont(Reader.ReadBoolean());
    SetText(Reader.ReadString());
    SetAbstand(ReadSpacing(Reader, false) / 10);
    TextInfo().SetWordBreak(Reader.ReadBoolean());
    TextInfo().SetTxtAngle(float(Reader.ReadInteger()));
    FTafelLinien = Reader.ReadBoolean();
    FTLDicke = ReadIntLength(Reader);
    FTLColor = ColorToARGB(TColor(Reader.ReadInteger()));
    BorderFromTafelLinien(false);
    InnerFill().SetDoFill(Reader.ReadBoolean());
    InnerFill().ReadV2(Reader);
}
