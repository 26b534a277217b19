/*
 * Holds one area of a layout page: its size, offset, margins, bleed sides, fill and font, and the
 * rectangles built from them. SetValues, ChangeSize, SetDefault and the offset setters all end in
 * SetRects, which sets FBereichRect and FPaintRect to the same rectangle. MoveToOffset and
 * MoveBack then move only FPaintRect. The outer, grid and inner rectangles start from a copy of
 * one of these and let the owning page FSeite adjust it for the bleed sides; the inner ones then
 * subtract the margins. Sheet width, print height, bleed widths and the parent font are all read
 * through FSeite.
 */
#include "document/layout_basis.h"

#include "base/resource_icons.h"
#include "decoration/fill_info.h"
#include "drawing/gp_rects.h"
#include "text/font_info.h"

TLayoutBereich::TLayoutBereich(TBereichTyp BereichTyp, TLayoutBasisSeite* Seite, int32_t ImageIdx,
                               const QString& IconName, const QString& Name)
    : FBereichTyp(BereichTyp),
      FSeite(Seite),
      FName(Name),
      FFuellung(std::make_unique<TFillInfo>(false, frtReadFirst)),
      FFontInfo(std::make_unique<TFontInfo>()),
      FImageIdx(ImageIdx)
{
    // Clone passes an empty name, so a clone loads no icon.
    if (!IconName.isEmpty())
        LoadIcon(IconName);
    // Sets the fill, font and margin defaults; Clone's Assign call overwrites most of them
    // afterwards.
    SetDefaultValues();
}

TLayoutBereich::~TLayoutBereich() = default;

float TLayoutBereich::GetBlattBreite() const { return FSeite->Breite(); }

float TLayoutBereich::GetBlattHoehe() const { return FSeite->DruckHoehe(); }

const QIcon& TLayoutBereich::GetDlgIcon() const { return FDlgIcon; }

int32_t TLayoutBereich::GetImageIdx() const { return FImageIdx; }

float TLayoutBereich::AktRandOben() const { return FRndOben; }

float TLayoutBereich::AktRandUnten() const { return FRndUnten; }

// Copies into the existing fill and font objects. Size, offsets, rectangles, name and the flip,
// turned and back-side flags are left as they were.
void TLayoutBereich::Assign(const TLayoutBereich& Source)
{
    FKeineFuellung = Source.FKeineFuellung;
    FRndLinks = Source.FRndLinks;
    FRndRechts = Source.FRndRechts;
    FRndOben = Source.FRndOben;
    FRndUnten = Source.FRndUnten;
    FAnschnSeiten = Source.FAnschnSeiten;
    FFuellung->Copy(Source.FFuellung.get());
    FFontInfo->Assign(*Source.FFontInfo);
    FUseParentFont = Source.FUseParentFont;
}

std::unique_ptr<TLayoutBereich> TLayoutBereich::Clone() const
{
    // The constructor supplies type, page, image index and name, and Assign supplies the rest;
    // neither carries over size, offsets or flip flags.
    auto clone = std::make_unique<TLayoutBereich>(FBereichTyp, FSeite, FImageIdx, QString(), FName);
    clone->Assign(*this);
    return clone;
}

// Pushes WinRect right or down so it starts no earlier than the outer rectangle: outer.X 50 and
// WinRect.X 20 give 20 + 30 = 50. Width and height stay as they are.
void TLayoutBereich::CorrectFieldPos(TGPRectF& WinRect) const
{
    const TGPRectF outer = GetOuterRect();
    if (outer.X > WinRect.X)
        WinRect.X += outer.X - WinRect.X;
    if (outer.Y > WinRect.Y)
        WinRect.Y += outer.Y - WinRect.Y;
}

TFontInfo& TLayoutBereich::GetCurrentFontInfo() const
{
    // With no page, the area's own font is returned even when FUseParentFont is set.
    if (FUseParentFont && FSeite)
        return FSeite->CurrentFontInfo();
    return *FFontInfo;
}

TFontInfo& TLayoutBereich::GetParentFontInfo() const { return FSeite->CurrentFontInfo(); }

bool TLayoutBereich::InBereich(const TLayoutBereich* Bereich) const { return Bereich != nullptr && Bereich == this; }

void TLayoutBereich::UpdateUsedResources() { FFuellung->UpdateUsedStruktur(); }

// Defaults: fill off but a bfHorz two-colour background kept ready, font size 10, parent font in
// use, and margins of 100 on every side.
void TLayoutBereich::SetDefaultValues()
{
    FFuellung->SetDoFill(false);
    FFuellung->ChangeBGTo(bfHorz, 0xFF00FFFF, 0xFF0000FF);
    FFontInfo->SetName(QStringLiteral("Arial"));
    FFontInfo->SetColor(0xFF000000);
    FFontInfo->SetSize(10);
    FUseParentFont = true;
    FRndLinks = 100.0f;
    FRndRechts = 100.0f;
    FRndOben = 100.0f;
    FRndUnten = 100.0f;
}

void TLayoutBereich::SetRects(const TGPRectF& Rect)
{
    FBereichRect = Rect;
    FPaintRect = Rect;
}

// Example: (2100, 2970, 50, 0) places both rectangles at X 50, Y 0 with width 2100 and height
// 2970.
void TLayoutBereich::SetValues(float Breite, float Hoehe, float OffsetX, float OffsetY)
{
    FBreite = Breite;
    FHoehe = Hoehe;
    FOffsetX = OffsetX;
    FOffsetY = OffsetY;
    SetRects(MakeRectF(OffsetX, OffsetY, Breite, Hoehe));
}

void TLayoutBereich::ChangeSize(float Breite, float Hoehe, float OffsetX, float OffsetY)
{
    SetValues(Breite, Hoehe, OffsetX, OffsetY);
}

// Puts the rectangles at the origin but keeps FOffsetX and FOffsetY, so a later MoveToOffset still
// shifts by them.
void TLayoutBereich::ChangeSize(float Breite, float Hoehe)
{
    FBreite = Breite;
    FHoehe = Hoehe;
    SetRects(MakeRectF(0, 0, Breite, Hoehe));
}

void TLayoutBereich::ChangeSize(float Breite, float Hoehe, bool Gekippt)
{
    // Tilting swaps the sides: 2100 by 2970 becomes 2970 by 2100.
    if (Gekippt)
        ChangeSize(Hoehe, Breite);
    else
        ChangeSize(Breite, Hoehe);
}

TGPSizeF TLayoutBereich::SetDefault(float Breite, float Hoehe, float HorzRaender, float VertRaender)
{
    // Fill, font and parent-font choice also return to their defaults; the offsets are not
    // touched.
    SetDefaultValues();
    FBreite = Breite;
    FHoehe = Hoehe;
    FRndLinks = HorzRaender;
    FRndRechts = HorzRaender;
    FRndOben = VertRaender;
    FRndUnten = VertRaender;
    SetRects(MakeRectF(0, 0, Breite, Hoehe));
    return TGPSizeF{Breite, Hoehe};
}

TGPSizeF TLayoutBereich::SetDefault(float Breite, float Hoehe, float OffsetX, float OffsetY, float HorzRaender,
                                    float VertRaender)
{
    const TGPSizeF size = SetDefault(Breite, Hoehe, HorzRaender, VertRaender);
    FOffsetX = OffsetX;
    FOffsetY = OffsetY;
    SetRects(MakeRectF(OffsetX, OffsetY, Breite, Hoehe));
    return size;
}

TGPSizeF TLayoutBereich::SetDefault(float Breite, float Hoehe, float HorzRaender, float VertRaender, bool Gekippt)
{
    // Swaps both the size and the margin pairs: 2100 by 2970 with margins 50 and 80 becomes 2970
    // by 2100 with 80 horizontal and 50 vertical.
    if (Gekippt)
        return SetDefault(Hoehe, Breite, VertRaender, HorzRaender);
    return SetDefault(Breite, Hoehe, HorzRaender, VertRaender);
}

TGPSizeF TLayoutBereich::SetDefault(const QString& Name, float Breite, float Hoehe, float, float, bool FlipShow,
                                    bool FlipPrint, bool Rueckseite, TAnschnSeiten AnschnSeiten)
{
    // The two unnamed floats are ignored, and the margins are fixed at 100.
    const TGPSizeF size = SetDefault(Breite, Hoehe, 100.0f, 100.0f);
    FName = Name;
    FFlipShow = FlipShow;
    FFlipPrint = FlipPrint;
    FRueckseite = Rueckseite;
    FAnschnSeiten = AnschnSeiten;
    return size;
}

void TLayoutBereich::MoveToOffset()
{
    // Each call starts again from FBereichRect, so repeated calls don't add up; MoveBack undoes
    // the shift.
    FPaintRect = FBereichRect;
    OffsetRectF(FPaintRect, FOffsetX, FOffsetY);
}

void TLayoutBereich::MoveBack() { FPaintRect = FBereichRect; }

void TLayoutBereich::UpdateMousePos(float& X, float& Y) const
{
    X += FOffsetX;
    Y += FOffsetY;
}

bool TLayoutBereich::PtIsInBereichRect(const TGPPointF& Point) const { return PtInRectF(FPaintRect, Point); }

// Without a page, the paint rectangle comes back unchanged.
TGPRectF TLayoutBereich::GetOuterRect() const
{
    TGPRectF rect = FPaintRect;
    if (FSeite)
        FSeite->AdjustOuterRect(rect, FAnschnSeiten);
    return rect;
}

TGPRectF TLayoutBereich::GetGitterRect() const
{
    // Passes FFlipShow to the page, and takes no margins off.
    TGPRectF rect = FPaintRect;
    if (FSeite)
        FSeite->SubAnschnitte(rect, FAnschnSeiten, FFlipShow);
    return rect;
}

// With nothing removed for bleed, X 0, width 2100 and margins of 100 each give X 100 and width
// 1900.
TGPRectF TLayoutBereich::GetInnerRect() const
{
    TGPRectF rect = FPaintRect;
    if (FSeite)
        FSeite->SubAnschnitte(rect, FAnschnSeiten, false);
    rect.X += FRndLinks;
    rect.Y += AktRandOben();
    rect.Width -= FRndLinks + FRndRechts;
    rect.Height -= AktRandOben() + AktRandUnten();
    return rect;
}

// Starts from FBereichRect, so any MoveToOffset shift is left out.
TGPRectF TLayoutBereich::GetOrgInnerRect() const
{
    TGPRectF rect = FBereichRect;
    if (FSeite)
        FSeite->SubAnschnitte(rect, FAnschnSeiten, false);
    rect.X += FRndLinks;
    rect.Y += FRndOben;
    rect.Width -= FRndLinks + FRndRechts;
    rect.Height -= FRndOben + FRndUnten;
    return rect;
}

// Each side gets the page's bleed only if that side is in FAnschnSeiten; otherwise it gets 0.
int32_t TLayoutBereich::BeschnittL() const { return FAnschnSeiten.Contains(asLinks) ? FSeite->BeschnittL() : 0; }
int32_t TLayoutBereich::BeschnittO() const { return FAnschnSeiten.Contains(asOben) ? FSeite->BeschnittO() : 0; }
int32_t TLayoutBereich::BeschnittR() const { return FAnschnSeiten.Contains(asRechts) ? FSeite->BeschnittR() : 0; }
int32_t TLayoutBereich::BeschnittU() const { return FAnschnSeiten.Contains(asUnten) ? FSeite->BeschnittU() : 0; }

void TLayoutBereich::LoadIcon(const QString& IconName) { LoadIconFromResource(FDlgIcon, IconName); }

void TLayoutBereich::RemoveImagePathInfos() { FFuellung->RemoveImagePathInfos(); }

void TLayoutBereich::SetOffsetX(float Value)
{
    FOffsetX = Value;
    SetRects(MakeRectF(FOffsetX, FOffsetY, FBreite, FHoehe));
}

void TLayoutBereich::SetOffsetY(float Value)
{
    FOffsetY = Value;
    SetRects(MakeRectF(FOffsetX, FOffsetY, FBreite, FHoehe));
}

void TLayoutBereich::SetFuellung(std::unique_ptr<TFillInfo> Value)
{
    // A null value is ignored and the current fill is kept; otherwise the area takes ownership.
    if (Value)
        FFuellung = std::move(Value);
}

void TLayoutBereich::SetFontInfo(const TFontInfo& Value)
{
    FFontInfo->Assign(Value);
    // From now on GetCurrentFontInfo returns this copy, until FUseParentFont is set again.
    FUseParentFont = false;
}
