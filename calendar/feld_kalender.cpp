/*
 * Builds, copies and configures the calendar object, and routes its colours and fills through the
 * document's colour scheme. Every constructor first creates all owned sub-objects in
 * CreateUnterobjekte. A new object then applies its start values, while a copy takes all settings
 * from a calendar source through AssignKalender, which assigns into those sub-objects and so must
 * run after them. Each scheme hook resolves the scheme through Schema() and falls back to doing
 * nothing, no fill, false or the colour it was given. Painting enters through PaintKalender, which
 * hands off to PaintKalenderType.
 */
#include "calendar/feld_kalender.h"

#include "base/layout_fonts.h"
#include "base/program_identity.h"
#include "calendar/fam_planer_infos.h"
#include "calendar/kal_planer_infos.h"
#include "calendar/layout_kalender.h"
#include "calendar/tag_gitter.h"
#include "calendar/tag_notizen.h"
#include "calendar/zell_infos.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "calendar_data/urlaub.h"
#include "decoration/fill_info.h"
#include "decoration/hand_line.h"
#include "document/feld_resources.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/math_utils.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <algorithm>

namespace {

// Start and end colour of one two-colour gradient, passed to TFillInfo in that order.
struct TFarbPaar {
    ARGB Farbe1;
    ARGB Farbe2;
};

// The gradients of the 5 x 5 design's free fields A to M.
constexpr std::array<TFarbPaar, DK5x5Felder> DK5x5Farben = {{
    {0xFFF5F5F5, 0xFFD3D3D3},
    {0xFFF0FFF0, 0xFFE6E6FA},
    {0xFFF5F5F5, 0xFFD3D3D3},
    {0xFFDEB887, 0xFFBDB76B},
    {0xFFFFC0CB, 0xFFEE82EE},
    {0xFFFFFACD, 0xFFEEE8AA},
    {0xFFF5F5F5, 0xFFD3D3D3},
    {0xFFFFFACD, 0xFFEEE8AA},
    {0xFFF0E68C, 0xFFF4A460},
    {0xFFFAEBD7, 0xFFF5DEB3},
    {0xFFF5F5F5, 0xFFD3D3D3},
    {0xFFF0FFF0, 0xFFE6E6FA},
    {0xFFF5F5F5, 0xFFD3D3D3},
}};

// Start backgrounds of the four year digits of the design calendar, one per FDKJahrHintergr entry
// in the same index order.
constexpr std::array<ARGB, 4> DKJahrHintergrundFarben = {0xFF808000, 0xFFDAA520, 0xFFDC143C, 0xFF8A2BE2};

}  // namespace

// ------------------------------------------------------------ construction

TFeldKalender::TFeldKalender(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldKalBasis(Bereich, Preview, PosX, PosY, ftKalender)
{
    // The sub-objects must exist before the start values are written into the object.
    CreateUnterobjekte();
    Startwerte();
}

TFeldKalender::TFeldKalender(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldKalBasis(Source, Copy, OffsetX, OffsetY)
{
    CreateUnterobjekte();
    // A source of another kind keeps only what the base copied plus these fresh sub-objects;
    // Startwerte is not run on this path, so the member defaults stand.
    if (const auto* kalender = dynamic_cast<const TFeldKalender*>(&Source))
        AssignKalender(*kalender);
}

TFeldKalender::~TFeldKalender() = default;

std::unique_ptr<TFeldBasis> TFeldKalender::CreateClone(const TFeldBasis& Source)
{
    // Clone and copy differ only in the Copy flag and the offsets handed to the base constructor.
    return std::unique_ptr<TFeldBasis>(new TFeldKalender(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldKalender::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldKalender(Source, true, OffsetX, OffsetY));
}

void TFeldKalender::CreateUnterobjekte()
{
    FSpKopfInfo = std::make_unique<TKopfInfo>(100);
    FZeKopfInfo = std::make_unique<TKopfInfo>(300);
    FRaHandLinie = std::make_unique<THandLine>(10, 10);
    FTagGitterLinien = std::make_unique<TTagGitterLinien>();
    FTagInhaltInfos = std::make_unique<TTagInhaltInfos>();
    FTagFerienInfos = std::make_unique<TTagFerienInfos>();
    FTagSchulFerien = std::make_unique<TTagFerienInfo>();
    FTagPersonenInfos = std::make_unique<TTagPersonenInfos>();
    FTagResInfos = std::make_unique<TTagResInfos>();
    FNotizen = std::make_unique<TNotizen>();
    FBilder = std::make_unique<TTagBilder>();
    FLZFuellung = std::make_unique<TZellFuellung>();
    // The part fonts start as copies of the object font, which the base constructor has already
    // created.
    FMonatFontInfo = std::make_unique<TFontInfo>(*FFontInfo);
    FMonatTextInfo = std::make_unique<TTextInfo>();
    FKWFontInfo = std::make_unique<TFontInfo>(*FFontInfo);
    FKWTextInfo = std::make_unique<TTextInfo>();
    FTagDaFontInfo = std::make_unique<TFontInfo>(*FFontInfo);
    FTagDaTextInfo = std::make_unique<TTextInfo>();
    FWoTagFontInfo = std::make_unique<TFontInfo>(*FFontInfo);
    FWoTagTextInfo = std::make_unique<TTextInfo>();
    FMB1KWKopfZeile = std::make_unique<TKopfZeile>(100);
    FMB1KWKopfZeile->Trennlinie().SetDicke(1.0f);
    FFamPlaInfos = std::make_unique<TFamPlanerInfos>();
    FKalPlaInfos = std::make_unique<TKalPlanerInfos>();
    // All four year-digit text fills start white, and each background takes the
    // DKJahrHintergrundFarben entry at its index; both arrays hold 4 entries.
    for (auto& fill : FDKJahrTextFill)
        fill = std::make_unique<TFillInfo>(ARGB(0xFFFFFFFF), true, frtReadFirst);
    for (size_t i = 0; i < FDKJahrHintergr.size(); ++i)
        FDKJahrHintergr[i] = std::make_unique<TFillInfo>(DKJahrHintergrundFarben[i], true, frtReadFirst);
    // Each of the DK5x5Felder free fields gets the gradient at its index in DK5x5Farben; both
    // arrays share that size.
    for (size_t i = 0; i < FDK5x5EmptyFill.size(); ++i)
        FDK5x5EmptyFill[i] =
            std::make_unique<TFillInfo>(bfToOuter, DK5x5Farben[i].Farbe1, DK5x5Farben[i].Farbe2, true, frtReadFirst);
    FDK5x5JahrFont = std::make_unique<TFontInfo>(QStringLiteral("Times New Roman"), 30.0f, ARGB(0xFF000000));
    FDK6u6JahrFill = std::make_unique<TFillInfo>(bfDiagTL, ARGB(0xFFF5F5DC), ARGB(0xFFFFA500), true, frtReadFirst);
}

void TFeldKalender::Startwerte()
{
    // A calendar object cannot rotate and starts without outer and inner fill; StandardWerte then
    // applies the arrangement's defaults.
    SetCanRotate(false);
    FUseParentFont = true;
    SetDoOuterFill(false);
    InnerFill().SetDoFill(false);
    StandardWerte();
}

// ----------------------------------------------------------------- copying

void TFeldKalender::AssignKalender(const TFeldKalender& Source)
{
    if (&Source == this)
        return;
    AssignKalBasis(Source);
    FKalenderType = Source.FKalenderType;
    FMonatOffset = Source.FMonatOffset;
    FAnzMonate = Source.FAnzMonate;
    FFarbSchema = Source.FFarbSchema;

    FSpKopf = Source.FSpKopf;
    // Owned sub-objects are assigned into and never replaced, so references handed out earlier by
    // accessors such as SpKopfInfo() stay valid.
    FSpKopfInfo->Assign(*Source.FSpKopfInfo);
    FZeKopf = Source.FZeKopf;
    FZeKopfInfo->Assign(*Source.FZeKopfInfo);
    FRaZeigen = Source.FRaZeigen;
    FRaKomplett = Source.FRaKomplett;
    FRaFarbe = Source.FRaFarbe;
    FRaDicke = Source.FRaDicke;
    FRaAlsHandLinie = Source.FRaAlsHandLinie;
    FRaHandLinie->Assign(*Source.FRaHandLinie);
    FTagGitterLinien->Assign(*Source.FTagGitterLinien);
    FRaRight = Source.FRaRight;
    FRaBottom = Source.FRaBottom;

    FHorzEinheiten = Source.FHorzEinheiten;
    FVertEinheiten = Source.FVertEinheiten;
    FTagInhaltInfos->Assign(*Source.FTagInhaltInfos);
    FTagFerienInfos->Assign(*Source.FTagFerienInfos);
    FTagSchulFerien->Assign(*Source.FTagSchulFerien);
    FTagPersonenInfos->Assign(*Source.FTagPersonenInfos);
    FTagResInfos->Assign(*Source.FTagResInfos);
    FNotizen->Assign(*Source.FNotizen);
    FBilder->Assign(*Source.FBilder);
    FNTArten = Source.FNTArten;
    FNTReihenfolge = Source.FNTReihenfolge;
    FNTAlphabetisch = Source.FNTAlphabetisch;
    FNTDieErsten = Source.FNTDieErsten;

    FLZFuellen = Source.FLZFuellen;
    FLZFuellung->Assign(*Source.FLZFuellung);
    FLZFuelleKopf = Source.FLZFuelleKopf;

    FMonatName = Source.FMonatName;
    FMonatFormat = Source.FMonatFormat;
    FMonatGrossBst = Source.FMonatGrossBst;
    FMonatFontInfo->Assign(*Source.FMonatFontInfo);
    FMonatTextInfo->Assign(*Source.FMonatTextInfo);
    FKWPraefix = Source.FKWPraefix;
    FKWFontInfo->Assign(*Source.FKWFontInfo);
    FKWTextInfo->Assign(*Source.FKWTextInfo);
    FWoTagName = Source.FWoTagName;
    FWoTagGrossBst = Source.FWoTagGrossBst;
    FWoTagFontInfo->Assign(*Source.FWoTagFontInfo);
    FWoTagTextInfo->Assign(*Source.FWoTagTextInfo);
    FWoTagSaColor = Source.FWoTagSaColor;
    FWoTagSoColor = Source.FWoTagSoColor;
    FWoTagSaColorUse = Source.FWoTagSaColorUse;
    FWoTagSoColorUse = Source.FWoTagSoColorUse;
    FWoTagSaStyle = Source.FWoTagSaStyle;
    FWoTagSoStyle = Source.FWoTagSoStyle;
    FWoTagSaStyleUse = Source.FWoTagSaStyleUse;
    FWoTagSoStyleUse = Source.FWoTagSoStyleUse;
    FTagDaFormat = Source.FTagDaFormat;
    FTagDaFontInfo->Assign(*Source.FTagDaFontInfo);
    FTagDaTextInfo->Assign(*Source.FTagDaTextInfo);

    FZeilen = Source.FZeilen;
    FTageDoppelt = Source.FTageDoppelt;
    FDynZeilenHoehe = Source.FDynZeilenHoehe;
    FMB2Spalten = Source.FMB2Spalten;
    FNurMonat = Source.FNurMonat;
    FFremdFarbe = Source.FFremdFarbe;
    FImmer31 = Source.FImmer31;
    FDynGroesse = Source.FDynGroesse;
    FM2SUmbruch = Source.FM2SUmbruch;
    FM2SKastenFest = Source.FM2SKastenFest;
    FM2SZeilenFest = Source.FM2SZeilenFest;
    FM2ZAusr = Source.FM2ZAusr;
    FMH2Immer37 = Source.FMH2Immer37;
    FMV2Immer37 = Source.FMV2Immer37;
    FMB1AnzSpalten = Source.FMB1AnzSpalten;
    FMB1SpaBreiten = Source.FMB1SpaBreiten;
    FMB1KWText = Source.FMB1KWText;
    FMB1KWAbstOben = Source.FMB1KWAbstOben;
    FMB1KWAbstUnten = Source.FMB1KWAbstUnten;
    FMB1KWKopfZeile->Assign(*Source.FMB1KWKopfZeile);
    FHMVertikal = Source.FHMVertikal;
    FHMDrehen = Source.FHMDrehen;
    FHMHaelfte2 = Source.FHMHaelfte2;
    FHM1Feb14 = Source.FHM1Feb14;
    FHM1Bis16 = Source.FHM1Bis16;
    FHM2Feb15 = Source.FHM2Feb15;
    FHM2Ab17 = Source.FHM2Ab17;
    FHM2Immer16 = Source.FHM2Immer16;
    FFamPlaInfos->Assign(*Source.FFamPlaInfos);
    FKalPlaInfos->Assign(*Source.FKalPlaInfos);

    FDesignart = Source.FDesignart;
    FDK4x4JahrPos = Source.FDK4x4JahrPos;
    FDK5x5JahrPos = Source.FDK5x5JahrPos;
    FDKAussenAbstRel = Source.FDKAussenAbstRel;
    FDKAussenAbstFest = Source.FDKAussenAbstFest;
    FDKAussenAbstProz = Source.FDKAussenAbstProz;
    FDKMonBlkAbstRel = Source.FDKMonBlkAbstRel;
    FDKMonBlkAbstFest = Source.FDKMonBlkAbstFest;
    FDKMonBlkAbstProz = Source.FDKMonBlkAbstProz;
    FDKFillRund = Source.FDKFillRund;
    FDKInnenAbstRel = Source.FDKInnenAbstRel;
    FDKInnenAbstFest = Source.FDKInnenAbstFest;
    FDKInnenAbstProz = Source.FDKInnenAbstProz;
    FDKJahrFontName = Source.FDKJahrFontName;
    FDKJahrFontStyle = Source.FDKJahrFontStyle;
    FDKJahrSizeRel = Source.FDKJahrSizeRel;
    FDKJahrSizeFest = Source.FDKJahrSizeFest;
    FDKJahrSizeProz = Source.FDKJahrSizeProz;
    // The text and background arrays are walked together, digit by digit; Copy takes the source
    // fill by pointer.
    for (size_t i = 0; i < FDKJahrTextFill.size(); ++i) {
        FDKJahrTextFill[i]->Copy(Source.FDKJahrTextFill[i].get());
        FDKJahrHintergr[i]->Copy(Source.FDKJahrHintergr[i].get());
    }
    FDKJahrInUhr = Source.FDKJahrInUhr;
    FDK5x5FillEmpty = Source.FDK5x5FillEmpty;
    for (size_t i = 0; i < FDK5x5EmptyFill.size(); ++i)
        FDK5x5EmptyFill[i]->Copy(Source.FDK5x5EmptyFill[i].get());
    FDK5x5EmptyRund = Source.FDK5x5EmptyRund;
    FDK5x5JahrFont->Assign(*Source.FDK5x5JahrFont);
    FDK6u6Vertikal = Source.FDK6u6Vertikal;
    FDK6u6InZeilen = Source.FDK6u6InZeilen;
    FDK6u6JahrFont = Source.FDK6u6JahrFont;
    FDK6u6JahrStyle = Source.FDK6u6JahrStyle;
    FDK6u6JahrFill->Copy(Source.FDK6u6JahrFill.get());
    // The flag is copied directly, without the invalidation that SetDK5x5EmptyNames performs.
    FDK5x5EmptyNames = Source.FDK5x5EmptyNames;
}

void TFeldKalender::CopyValues(const TFeldBasis& Source)
{
    // The filled object's values come first; calendar settings follow only when Source is a
    // calendar.
    TFeldFlaeche::CopyValues(Source);
    if (const auto* kalender = dynamic_cast<const TFeldKalender*>(&Source))
        AssignKalender(*kalender);
}

// -------------------------------------------------------------- properties

QString TFeldKalender::GetFeldTypeName() const { return QStringLiteral("Kalenderfeld"); }

QString TFeldKalender::GetText(int32_t, bool) const { return QStringLiteral("Kalender"); }

void TFeldKalender::AdjustInnerRect(TGPRectF& Rect) const
{
    TFeldFlaeche::AdjustInnerRect(Rect);
    // Only a frame around the whole calendar reserves space. For example, thickness 2 turns a 100
    // x 80 rectangle at (0, 0) into 96 x 76 at (2, 2).
    if (FRaZeigen && FRaKomplett) {
        Rect.X += FRaDicke;
        Rect.Y += FRaDicke;
        Rect.Width -= 2 * FRaDicke;
        Rect.Height -= 2 * FRaDicke;
    }
}

bool TFeldKalender::BitmapMitFlaeche() const
{
    // The inherited fill is skipped only for the 6-and-6 stripe design when its year fill is
    // switched off; every other case paints it.
    return !(FKalenderType == ktDesign && FDesignart == daStreifen6u6 && !FDK6u6JahrFill->DoFill());
}

// Every arrangement except the family planner can have cells without a day.
bool TFeldKalender::HatLeereZellen() const { return FKalenderType != ktFamPlaner; }

// This test depends on the enum order: the single-row month and every type from ktHalberMonat on
// have no SpKopf header.
bool TFeldKalender::HatSpKopf() const { return FKalenderType != ktMonatZeile1 && FKalenderType < ktHalberMonat; }

bool TFeldKalender::HatZeKopf() const
{
    // This also depends on the enum order: the types from ktMonatSpalte1 through ktMonatZeile3,
    // and those from ktHalberMonat on, have no ZeKopf header.
    return (FKalenderType < ktMonatSpalte1 || FKalenderType > ktMonatZeile3) && FKalenderType < ktHalberMonat;
}

void TFeldKalender::SetKomplett(int32_t Width, int32_t Height)
{
    // The complete-cell content spans units 0 to Width - 1 by 0 to Height - 1; for example, 7 x 7
    // units give {0, 0, 6, 6}.
    FTagInhaltInfos->Items(tiKomplett).SetZelle({0, 0, Width - 1, Height - 1});
}

// The year overview's week row has no flag of its own; it reads and writes the shown flag of the
// week-number content.
bool TFeldKalender::MB1KWZeigen() const { return FTagInhaltInfos->Items(tiKalWoche).Anzeigen(); }

void TFeldKalender::SetMB1KWZeigen(bool Value) { FTagInhaltInfos->Items(tiKalWoche).SetAnzeigen(Value); }

void TFeldKalender::SetDK5x5EmptyNames(bool Value)
{
    // An unchanged value returns without invalidating, so setting the same value again does not
    // repaint the view.
    if (Value == FDK5x5EmptyNames)
        return;
    FDK5x5EmptyNames = Value;
    Invalidate();
}

void TFeldKalender::SetInhalt(TTagInhalt Index, bool Anzeigen, const TZellBereich& Zelle)
{
    FTagInhaltInfos->Items(Index).SetLage(Anzeigen, Zelle);
}

void TFeldKalender::SetInhaltAusr(TTagInhalt Index, bool Anzeigen, const TZellBereich& Zelle,
                                  StringAlignment AlignH, StringAlignment AlignV, int32_t Linien)
{
    FTagInhaltInfos->Items(Index).SetLage(Anzeigen, Zelle, AlignH, AlignV, Linien);
}

void TFeldKalender::BerechneAktMonat()
{
    // Floor division keeps any stored offset inside 1..12, also one far
    // below -12.
    const int32_t monate = int32_t(::AktJahr) * 12 + (int32_t(::AktMonat) - 1) + FMonatOffset;
    // Example: year 2024, month 3 and offset -30 give monate = 24288 + 2 - 30 = 24260, so jahr =
    // 2021 and the month is 24260 - 24252 + 1 = 9. For monate = -1 the negative branch gives jahr
    // = -1 and month 12.
    const int32_t jahr = monate >= 0 ? monate / 12 : -((-monate + 11) / 12);
    FAktJahr = jahr;
    FAktMonat = monate - jahr * 12 + 1;
    // The holiday computation takes a uint16_t year; the clamp keeps a far-shifted year within 1
    // to 9999.
    AktFeiertageBerechnen(uint16_t(std::clamp(FAktJahr, 1, 9999)), false);
}

TDateTime TFeldKalender::GetCellDate(const TPoint& MousePos) const
{
    // The mouse position is made relative to the object's centre and then tested against FTageRect
    // in those coordinates.
    const TGPPointF c = RectFCenter(OrgRect());
    const TPoint p{MousePos.X - int32_t(Round(c.X)), MousePos.Y - int32_t(Round(c.Y))};
    const int32_t x = int32_t(Round(FTageRect.X));
    const int32_t y = int32_t(Round(FTageRect.Y));
    const int32_t w = int32_t(Round(FTageRect.Width));
    const int32_t h = int32_t(Round(FTageRect.Height));
    // The test is half-open, so a point exactly on the right or bottom edge counts as outside; 0
    // means no date.
    if (p.X < x || p.X >= x + w || p.Y < y || p.Y >= y + h)
        return 0;
    return FZellInfos->FindZelle(p);
}

// ---------------------------------------------------------- colour scheme

Farbschema::TColorScheme* TFeldKalender::Schema() const
{
    // The scheme is looked up only when the object uses it. A missing layout calendar also gives
    // null, and every hook below handles null.
    TLayoutKalender* kalender = FFarbSchema ? GetLayoutKalender() : nullptr;
    return kalender ? &kalender->FarbSchema() : nullptr;
}

void TFeldKalender::SchemaFillKomplett(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat) const
{
    if (const auto* schema = Schema())
        schema->FillKomplett(Graphics, Rect, Monat);
}

TFillInfo* TFeldKalender::SchemaFillTagesZelle(TDateTime Datum, int32_t NormWoTag, uint16_t Tag, uint16_t Monat,
                                               uint16_t Jahr) const
{
    const auto* schema = Schema();
    return schema ? schema->FillTagesZelle(Datum, NormWoTag, Tag, Monat, Jahr) : nullptr;
}

void TFeldKalender::SchemaFillLeereZellen(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat) const
{
    if (const auto* schema = Schema())
        schema->FillLeereZellen(Graphics, Rect, Monat);
}

void TFeldKalender::SchemaFillKopfZellen(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat) const
{
    if (const auto* schema = Schema())
        schema->FillKopfZellen(Graphics, Rect, Monat);
}

void TFeldKalender::SchemaFillMonatsName(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat) const
{
    if (const auto* schema = Schema())
        schema->FillMonatsName(Graphics, Rect, Monat);
}

bool TFeldKalender::SchemaMustFillLeereZellen(int32_t Monat) const
{
    const auto* schema = Schema();
    return schema && schema->MustFillLeereZellen(Monat);
}

ARGB TFeldKalender::SchemaTextTagesZelle(ARGB Color, int32_t Monat, int32_t NormWoTag, bool Feiertag) const
{
    const auto* schema = Schema();
    // A 0 from the scheme means it has no colour of its own, so the passed Color is returned.
    const ARGB farbe = schema ? schema->TextTagesZelle(Monat, NormWoTag, Feiertag) : 0;
    return farbe != 0 ? farbe : Color;
}

ARGB TFeldKalender::SchemaTextKopfZellen(ARGB Color, int32_t Monat) const
{
    const auto* schema = Schema();
    const ARGB farbe = schema ? schema->TextKopfZellen(Monat) : 0;
    return farbe != 0 ? farbe : Color;
}

ARGB TFeldKalender::MonatsNameFarbe(int32_t Monat) const
{
    // The month font's own colour wins; without it the scheme's colour is used, and 0 when there
    // is no scheme.
    if (FMonatFontInfo->UseColor())
        return FMonatFontInfo->Color();
    const auto* schema = Schema();
    return schema ? schema->TextMonatsName(Monat) : 0;
}

// -------------------------------------------------------- fonts, resources

void TFeldKalender::GetUsedFonts(QPainter&)
{
    // These are the same steps as the base's AddUsedTextFonts and AddUsedInhaltFonts, spelled out
    // with one heap font reused throughout; the canvas argument is not used.
    const TFontInfo& text = TextFontInfo();
    auto f = std::make_unique<TFontInfo>(text);
    AddUsedFontInfo(*f);
    for (const TFontInfo* teil : {FMonatFontInfo.get(), FWoTagFontInfo.get(), FTagDaFontInfo.get()}) {
        f->Assign(text);
        teil->UpdateFontInfo(*f);
        AddUsedFontInfo(*f);
    }
    // Only shown contents from tiDatum to tiETermin contribute; the loop counts through the enum
    // values between them.
    for (int32_t i = tiDatum; i <= tiETermin; ++i) {
        const TTagInhaltInfo& info = FTagInhaltInfos->Items(TTagInhalt(i));
        if (!info.Anzeigen())
            continue;
        // The font is reset for each content, so one content's face never carries into the next;
        // within a content the face stays for all weekday styles.
        f->Assign(text);
        if (info.SArtEigen())
            f->SetName(info.SArt());
        if (info.SStyleEigen(Farbschema::ftNormal))
            f->SetStyle(info.SStyle(Farbschema::ftNormal));
        AddUsedFontInfo(*f);
        for (const auto art : {Farbschema::ftFeiertag, Farbschema::ftSamstag, Farbschema::ftSonntag}) {
            if (info.SStyleEigen(art)) {
                f->SetStyle(info.SStyle(art));
                AddUsedFontInfo(*f);
            }
        }
    }
}

void TFeldKalender::UpdateUsedResources()
{
    TFeldFlaeche::UpdateUsedResources();
    // The header and empty-cell fills register their resources only while in use, whereas the
    // planner, content, note and design fills always register.
    if (FSpKopf)
        FSpKopfInfo->UpdateUsedResources();
    if (FZeKopf)
        FZeKopfInfo->UpdateUsedResources();
    FFamPlaInfos->UpdateUsedResources();
    FKalPlaInfos->UpdateUsedResources();
    if (FLZFuellen)
        FLZFuellung->UpdateUsedResources();
    // Every content and every fill type is walked, whether the content is shown or not.
    for (int32_t i = 0; i < TagInhaltCount; ++i)
        for (int32_t art = 0; art < Farbschema::FillTypeCount; ++art)
            FTagInhaltInfos->Items(TTagInhalt(i)).Fuellung(Farbschema::TFillType(art)).Fuellung().UpdateUsedStruktur();
    for (int32_t i = 0; i < FNotizen->Count(); ++i)
        FNotizen->Items(i).Fuellung().UpdateUsedStruktur();
    for (size_t i = 0; i < FDKJahrTextFill.size(); ++i) {
        FDKJahrTextFill[i]->UpdateUsedStruktur();
        FDKJahrHintergr[i]->UpdateUsedStruktur();
    }
    for (const auto& fill : FDK5x5EmptyFill)
        fill->UpdateUsedStruktur();
    FDK6u6JahrFill->UpdateUsedStruktur();
}

// ----------------------------------------------------------------- painting

void TFeldKalender::PaintKalender(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // The base's Paint and PaintOnBitmap reach the arrangement painters through this call.
    PaintKalenderType(Graphics, OutRect);
}

