/*
 * Implements the base layout page: it owns a fill, its own font and a list of areas (Bereiche),
 * and hands questions of size, print size and bleed on to its layout. Reading and writing both go
 * fill, font, parent-font flag, then each area in list order, so the two must keep the same order.
 * AddBereich inserts areas by type. Copying, defaults, image paths and used resources are passed
 * on from the page to each area in list order.
 */
#include "document/layout_basis.h"

#include "base/filer.h"
#include "decoration/fill_info.h"
#include "drawing/gp_rects.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <algorithm>

// The page creates its own fill and font. It keeps Layout and Blatt as given and does not free
// them.
TLayoutBasisSeite::TLayoutBasisSeite(TLayoutBasis* Layout, TLayoutBlatt* Blatt, int32_t Index, const QString& Name)
    : FLayout(Layout),
      FBlatt(Blatt),
      FIndex(Index),
      FName(Name),
      FFuellung(std::make_unique<TFillInfo>(false, frtReadFirst)),
      FFontInfo(std::make_unique<TFontInfo>())
{
}

TLayoutBasisSeite::~TLayoutBasisSeite() = default;

float TLayoutBasisSeite::GetBreite() const { return FLayout->Breite(); }

// While FUseParentFont is set, the layout's font is used. The page's own font is still read,
// written and copied either way.
TFontInfo& TLayoutBasisSeite::GetCurrentFontInfo() const
{
    return FUseParentFont ? FLayout->FontInfo() : *FFontInfo;
}

float TLayoutBasisSeite::GetHoehe() const { return FLayout->Hoehe(); }

TFontInfo& TLayoutBasisSeite::GetParentFontInfo() const { return FLayout->FontInfo(); }

// Areas are read into the existing list, not created, so the list must already hold the same areas
// in the same order as when the record was written.
void TLayoutBasisSeite::_Read(TReader& Reader)
{
    FFuellung->Read(Reader);
    FFontInfo->Read(Reader);
    FUseParentFont = Reader.ReadBoolean();
    for (const auto& bereich : FBereiche)
        bereich->_Read(Reader);
}

void TLayoutBasisSeite::_Write(TWriter& Writer) const
{
    FFuellung->Write(Writer);
    FFontInfo->Write(Writer);
    Writer.WriteBoolean(FUseParentFont);
    for (const auto& bereich : FBereiche)
        bereich->_Write(Writer);
}

// The base page has no layers; the editor page overrides this.
int32_t TLayoutBasisSeite::AnzLayer() const { return 0; }

bool TLayoutBasisSeite::GitterSichtbar() const { return false; }

// Copies fill, font, flag and both rectangles only. Areas, name, index, sheet and bleed values
// stay as they are.
void TLayoutBasisSeite::Assign(const TLayoutBasisSeite& Source)
{
    FFuellung->Copy(Source.FFuellung.get());
    FFontInfo->Assign(*Source.FFontInfo);
    FUseParentFont = Source.FUseParentFont;
    FFullRect = Source.FFullRect;
    FFillRect = Source.FFillRect;
}

// Only the fill rectangle follows the new size, anchored at 0,0; FFullRect keeps its value.
void TLayoutBasisSeite::ChangeSize(float Breite, float Hoehe) { FFillRect = MakeRectF(0, 0, Breite, Hoehe); }

// The list only points at the areas; they stay owned by this page.
void TLayoutBasisSeite::FillBereiche(TStringList& Strings)
{
    Strings.Clear();
    for (const auto& bereich : FBereiche)
        Strings.AddObject(bereich->Name(), bereich.get());
}

void TLayoutBasisSeite::PaintObjekt(TMyGraphics&, bool, TGPRectF&) {}

// A page follows the layout's font by default. Its own font is still set to Arial 10 in black, so
// it has defined values once the flag is cleared.
void TLayoutBasisSeite::SetDefaultValues()
{
    FFuellung->SetDoFill(false);
    FFuellung->ChangeBGTo(bfVertM, 0xFF00FFFF, 0xFF0000FF);
    FUseParentFont = true;
    FFontInfo->SetName(QStringLiteral("Arial"));
    FFontInfo->SetColor(0xFF000000);
    FFontInfo->SetSize(10);
    FFontInfo->SetStyle(TFontStyles());
    for (const auto& bereich : FBereiche)
        bereich->SetDefaultValues();
}

void TLayoutBasisSeite::AddBereich(std::unique_ptr<TLayoutBereich> Bereich)
{
    if (!Bereich)
        return;
    // Inserts before the first area whose type is at least the new one. With types [1,3,3], a new
    // type 3 goes to index 1, ahead of the older type-3 areas.
    const TBereichTyp typ = Bereich->BereichTyp();
    const auto at =
        std::find_if(FBereiche.begin(), FBereiche.end(), [typ](const auto& b) { return b->BereichTyp() >= typ; });
    FBereiche.insert(at, std::move(Bereich));
}

void TLayoutBasisSeite::DelBereich(int32_t Index)
{
    // An out-of-range index is ignored; a removed area is freed with the list entry.
    if (Index >= 0 && Index < AnzahlBereiche())
        FBereiche.erase(FBereiche.begin() + Index);
}

TLayoutBereich* TLayoutBasisSeite::Bereiche(int32_t T) const
{
    if (T < 0 || T >= AnzahlBereiche())
        return nullptr;
    return FBereiche[size_t(T)].get();
}

// Returns the replaced area to the caller. When T is out of range, the given area comes back
// unchanged, so nothing is lost. No re-sorting by type takes place.
std::unique_ptr<TLayoutBereich> TLayoutBasisSeite::SetBereiche(int32_t T, std::unique_ptr<TLayoutBereich> Bereich)
{
    if (T < 0 || T >= AnzahlBereiche())
        return Bereich;
    std::swap(FBereiche[size_t(T)], Bereich);
    return Bereich;
}

TLayoutBereich* TLayoutBasisSeite::GetBereich(float X, float Y) const
{
    // The first area in list order whose rectangle holds the point wins; with no hit, the first
    // area is returned, or null when there is none.
    for (const auto& bereich : FBereiche)
        if (bereich->PtIsInBereichRect(TGPPointF{X, Y}))
            return bereich.get();
    return Bereiche(0);
}

float TLayoutBasisSeite::DruckBreite() const { return FLayout->DruckBreite(); }

float TLayoutBasisSeite::DruckHoehe() const { return FLayout->DruckHoehe(); }

void TLayoutBasisSeite::SubAnschnitte(TGPRectF& Rect, TAnschnSeiten Sides, bool Gedreht) const
{
    FLayout->SubAnschnitte(Rect, Sides, Gedreht);
}

void TLayoutBasisSeite::AdjustOuterRect(TGPRectF& Rect, TAnschnSeiten Sides) const
{
    FLayout->AdjustOuterRect(Rect, Sides);
}

void TLayoutBasisSeite::RemoveImagePathInfos()
{
    FFuellung->RemoveImagePathInfos();
    for (const auto& bereich : FBereiche)
        bereich->RemoveImagePathInfos();
}

void TLayoutBasisSeite::UpdateUsedResources()
{
    FFuellung->UpdateUsedStruktur();
    for (const auto& bereich : FBereiche)
        bereich->UpdateUsedResources();
}

// Without a sheet the kind is 0.
TBlattArt TLayoutBasisSeite::BlattArt() const { return FBlatt ? FBlatt->BlattArt() : 0; }

void TLayoutBasisSeite::SetFuellung(std::unique_ptr<TFillInfo> Value)
{
    // A null value is ignored, so the current fill stays.
    if (Value)
        FFuellung = std::move(Value);
}

void TLayoutBasisSeite::SetFontInfo(const TFontInfo& Value) { FFontInfo->Assign(Value); }

void TLayoutBasisSeite::SetBeschnitt(int32_t L, int32_t O, int32_t R, int32_t U)
{
    FBeschnittL = L;
    FBeschnittO = O;
    FBeschnittR = R;
    FBeschnittU = U;
}
