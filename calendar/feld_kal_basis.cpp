/*
 * Implements the shared calendar base. Both constructors create the font, the joining strings,
 * both grid-line sets and the cell map, and a new object then takes over the area's current font.
 * Font lookups go through TextFontInfo, which picks the area's font or the object's own according
 * to FUseParentFont. The used-font helpers start from that font and lay each part's own settings
 * over it. Paint saves the graphics state, draws the backdrop, then either the draft name or the
 * fill and the upright calendar, and restores the state on every exit.
 */
#include "calendar/feld_kal_basis.h"

#include "base/layout_fonts.h"
#include "calendar/tag_inhalte.h"
#include "calendar/zell_infos.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_string_format.h"
#include "text/font_info.h"

TFeldKalBasis::TFeldKalBasis(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY,
                             TFeldType Kind)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY, Kind)
{
    // FFontInfo is null until the sub-objects exist, so they must be created before the area's
    // font is assigned.
    CreateBasisObjekte();
    if (Bereich)
        FFontInfo->Assign(Bereich->GetCurrentFontInfo());
}

TFeldKalBasis::TFeldKalBasis(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, Copy, OffsetX, OffsetY)
{
    // Without this the member pointers stay null and every accessor that dereferences them would
    // fail.
    CreateBasisObjekte();
}

TFeldKalBasis::~TFeldKalBasis() = default;

void TFeldKalBasis::CreateBasisObjekte()
{
    FFontInfo = std::make_unique<TFontInfo>();
    FInfoTrenner = std::make_unique<TInfoTrenner>();
    FHGitter = std::make_unique<TLinienInfo>(true);
    FVGitter = std::make_unique<TLinienInfo>(true);
    FZellInfos = std::make_unique<TZellInfos>();
}

// The cell map and the working sizes of the last paint are left as they are.
void TFeldKalBasis::AssignKalBasis(const TFeldKalBasis& Source)
{
    FFontInfo->Assign(*Source.FFontInfo);
    FUseParentFont = Source.FUseParentFont;
    FHGitter->Assign(*Source.FHGitter);
    FVGitter->Assign(*Source.FVGitter);
    FInfoTrenner->Assign(*Source.FInfoTrenner);
    FSpAbstand = Source.FSpAbstand;
    FZeAbstand = Source.FZeAbstand;
}

void TFeldKalBasis::AddUsedTextFonts(std::initializer_list<const TFontInfo*> Teile) const
{
    const TFontInfo& text = TextFontInfo();
    // The working copy is reset to the object font before each part, so one part's overrides never
    // carry over into the next.
    TFontInfo f(text);
    AddUsedFontInfo(f);
    for (const TFontInfo* teil : Teile) {
        f.Assign(text);
        teil->UpdateFontInfo(f);
        AddUsedFontInfo(f);
    }
}

// The face set here stays for all three weekday styles, and each SetStyle replaces the one before,
// so each entry is the face plus one style.
void TFeldKalBasis::AddUsedInhaltFonts(const TTagInhaltInfo& Info) const
{
    TFontInfo f(TextFontInfo());
    if (Info.SArtEigen())
        f.SetName(Info.SArt());
    if (Info.SStyleEigen(Farbschema::ftNormal))
        f.SetStyle(Info.SStyle(Farbschema::ftNormal));
    AddUsedFontInfo(f);
    for (const auto art : {Farbschema::ftFeiertag, Farbschema::ftSamstag, Farbschema::ftSonntag}) {
        if (Info.SStyleEigen(art)) {
            f.SetStyle(Info.SStyle(art));
            AddUsedFontInfo(f);
        }
    }
}

TFontInfo& TFeldKalBasis::TextFontInfo() const
{
    return FUseParentFont ? ParentFontInfo() : *FFontInfo;
}

void TFeldKalBasis::SetTextFontInfo(const TFontInfo& Value) { FFontInfo->Assign(Value); }

TFontInfo& TFeldKalBasis::ParentFontInfo() const
{
    return Bereich() ? Bereich()->GetCurrentFontInfo() : *FFontInfo;
}

void TFeldKalBasis::Paint(TMyGraphics& Graphics)
{
    const GraphicsState state = BeginPaint(Graphics);
    try {
        PaintBackdrop(Graphics);
        // In draft mode only the name is drawn, and only when all three draft resources exist;
        // otherwise just the backdrop shows.
        if (FelderEntwurf) {
            if (EntwurfFont && EntwurfTextBrush && EntwurfFormat)
                Graphics.DrawString(GetFeldName(), -1, EntwurfFont.get(), RelRect(), EntwurfFormat.get(),
                                    EntwurfTextBrush.get());
        } else {
            PaintFlaeche(Graphics, RelRect(), Angle());
            // The fill is painted at the object's angle, then the rotation is undone so the
            // calendar is laid out upright in RelRect.
            if (Angle() != 0)
                Graphics.RotateTransform(-Angle());
            PaintKalender(Graphics, RelRect());
        }
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TFeldKalBasis::PaintOnBitmap(TMyGraphics& Graphics)
{
    // The bitmap path has no draft mode and no rotation handling: base fill, then the calendar.
    TFeldFlaeche::PaintOnBitmap(Graphics);
    PaintKalender(Graphics, RelRect());
}
