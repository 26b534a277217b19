/*
 * Builds the catalogue of passepartout forms and turns a form into a graphics path fitted to a
 * rectangle. A TPassepartoutForm draws the first 17 ordinals with dedicated helpers fed by a
 * TPassepartoutInfo's parameters, and every later ordinal from a shape polygon made on first use,
 * or from the info's own reshaped copy of it. TPassepartoutFormen holds one entry per ordinal and
 * a shared preview info, which each entry uses to draw its 67 × 80 preview when first asked.
 * TPassepartoutInfo links a passepartout to a catalogue entry and owns its parameter objects,
 * whose change callbacks drop its cached path. InitPassepartoutFormen must run before an info is
 * made from an ordinal or read, since the catalogue lookup throws without it.
 */
#include "objects/passepartout_formen.h"

#include "base/filer.h"
#include "controls/lum_grids.h"
#include "decoration/shape_formen.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "drawing/shape_params.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "shapes/alter_values.h"
#include "shapes/ext_polygon.h"

#include <array>
#include <vector>

// Null until InitPassepartoutFormen runs and again after DonePassepartoutFormen; CatalogueForm
// throws while it is null.
std::unique_ptr<TPassepartoutFormen> PassepartoutFormen;

namespace {

// The previews' outline (a class-library colour), its width and their fill.
constexpr TColor PreviewPenColor = 0x228B22;
constexpr float PreviewPenWidth = 2;
constexpr ARGB PreviewBrushColor = 0xFFDCDCDC;

// The first form taken from the shape catalogue; below it the forms are
// built from parameters.
constexpr int32_t FirstShapeForm = pptRectHKoncav;

// The shape forms of ordinals 17 to 233, in ordinal order.
constexpr std::array<TGPExtShapeForm, PassepartoutTypCount - FirstShapeForm> ShapeForms = {{
    esfRectHKoncav, esfRectVKoncav, esfRectKoncav, esfRectHKonvex, esfRectVKonvex, esfRectKonvex, esfRectRundO,
    esfRectRundR, esfRectRundU, esfRectRundL, esfRectBogenO, esfRectBogenR, esfRectBogenU, esfRectBogenL, esfEi1Oben,
    esfEi1Rechts, esfEi1Unten, esfEi1Links, esfEi2Oben, esfEi2Rechts, esfEi2Unten, esfEi2Links, esfEi3Oben,
    esfEi3Rechts, esfEi3Unten, esfEi3Links, esfFahne1, esfFahne2, esfFahne3, esfFahne4, esfForm1, esfForm2,
    esfTrapezO, esfTrapezU, esfTrapezR, esfTrapezL, esfParalleloR, esfParalleloL, esfParalleloO, esfParalleloU,
    esfVerjuengendRO, esfVerjuengendLO, esfVerjuengendRU, esfVerjuengendLU, esfDoppelpfeilO, esfDoppelpfeilR,
    esfDoppelpfeilU, esfDoppelpfeilL, esfZickZack1, esfZickZack2, esfZickZack3, esfZickZack4, esfZickZack5,
    esfZickZack6, esfZickZack7, esfZickZack8, esfForm3, esfForm4, esfForm5, esfForm6, esfForm7, esfForm8, esfForm9,
    esfForm10, esfHaus1O, esfHaus1R, esfHaus1U, esfHaus1L, esfHaus2O, esfHaus2R, esfHaus2U, esfHaus2L, esfGekruemmt1,
    esfGekruemmt2, esfGekruemmt3, esfGekruemmt4, esfZylinderO, esfZylinderU, esfZylinderR, esfZylinderL, esfWelle1,
    esfWelle2, esfWelle3, esfWelle4, esfForm11, esfForm18, esfForm19, esfForm20, esfForm22, esfForm23, esfForm24,
    esfForm25, esfKreuzRund, esfEisernesKreuz, esfMalteserKreuz, esfKreuz2, esfKreuzX, esfKreuz03, esfKreuz04,
    esfKreuz05, esfStern03, esfStern04, esfStern05, esfStern06, esfStern07, esfStern08, esfStern10, esfStern12,
    esfStern20, esfStern30, esfStern40, esfStern50, esfStern60, esfStern106, esfStern107, esfStern108, esfStern109,
    esfStern110, esfStern114, esfStern115, esfZahnrad8, esfZahnrad10, esfZahnrad12, esfZahnrad15, esfZahnrad20,
    esfZahnrad25, esfZahnrad30, esfSaegeblatt10, esfSaegeblatt15, esfSaegeblatt20, esfSaegeblatt25, esfSaegeblatt30,
    esfSaegeblatt35, esfSaegeblatt40, esfPfeilO, esfPfeilR, esfPfeilU, esfPfeilL, esfPfeil01O, esfPfeil01R,
    esfPfeil01U, esfPfeil01L, esfGedellterPfeilO, esfGedellterPfeilR, esfGedellterPfeilU, esfGedellterPfeilL,
    esfKarteKreuz1, esfKartePik1, esfKarteHerz1, esfKarteKaro1, esfKarteKreuz2, esfKartePik2, esfKarteHerz2,
    esfKarteKaro2, esfKaro, esfHerz01, esfHerz02L, esfHerz02R, esfHerz, esfGeschwKlammerL, esfGeschwKlammerR,
    esfBlume01, esfBlume02, esfBlume04, esfBlume07, esfBlume09, esfTropfen, esfTropfen2, esfKissen, esfRahmen01,
    esfAbzeichen01, esfAbzeichen02, esfAbzeichen03, esfAbzeichen04, esfAbzeichen05, esfAbzeichen06, esfAbzeichen07,
    esfSchild34, esfBanner01, esfBanner02, esfBanner03, esfSchild01, esfSchild02, esfSchild05, esfSchild06,
    esfSchild07, esfSchild08, esfSchild09, esfSchild10, esfSchild11, esfSchild12, esfSchild13, esfSchild14,
    esfSchild15, esfSchild16, esfSchild17, esfSchild18, esfSchild19, esfSchild20, esfSchild21, esfSchild22,
    esfSchild23, esfSchild24, esfSchild25, esfSchild26, esfSchild27, esfSchild28, esfSchild29, esfSchild30,
    esfSchild31, esfSchild32, esfSchild33, esfSchild35, esfGluehbirne, esfSonne3, esfSonne4, esfSonne5
}};

}  // namespace

// ------------------------------------------------------------------- form

TPassepartoutForm::TPassepartoutForm(TPassepartoutTyp PPTyp, const TPassepartoutInfo* Preview)
    : FPPTyp(PPTyp), FPreview(Preview)
{
}

// Made lazily in a const method through the mutable member. The index is the ordinal minus
// FirstShapeForm; for example pptRectVKoncav (ordinal 18) gives ShapeForms[1], esfRectVKoncav.
const TGPExtPolygon* TPassepartoutForm::Polygon() const
{
    // Built forms (ordinals below 17) never get a polygon, so they return null on every call.
    if (!FPolygon && FPPTyp >= FirstShapeForm)
        FPolygon = std::make_unique<TGPExtPolygon>(ShapeForms[size_t(FPPTyp - FirstShapeForm)]);
    return FPolygon.get();
}

TPassepartoutForm::~TPassepartoutForm() = default;

std::unique_ptr<TGPGraphicsPath> TPassepartoutForm::CreateFormPath(const TGPRectF& PathRect,
                                                                  const TPassepartoutInfo& Info) const
{
    // Alternate (even-odd) filling, so areas where figures of the path overlap are left unfilled
    // rather than added together.
    auto path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    TGPGraphicsPath& p = *path;
    switch (FPPTyp) {
    case pptRechteck:
        p.AddRectangle(PathRect);
        break;
    case pptRoundRect:
        AddRoundRectForm(p, PathRect, Info.Rundungen());
        break;
    case pptAchteck:
        AddAchteckForm(p, PathRect, Info.Rundungen());
        break;
    case pptOval:
        AddOvalForm(p, PathRect);
        break;
    case pptEllipse:
        p.AddEllipse(PathRect);
        break;
    case pptRaute:
        AddRauteForm(p, PathRect);
        break;
    case pptSechseckH:
        AddOutlineSechseckH(p, PathRect);
        break;
    case pptSechseckV:
        AddOutlineSechseckV(p, PathRect);
        break;
    case pptPolygon:
        AddPolygonForm(p, PathRect, Info.FormInfos());
        break;
    case pptSternPoly:
        AddSternPolyForm(p, PathRect, Info.FormInfos());
        break;
    case pptSternKonkav:
        AddSternKonkavForm(p, PathRect, Info.FormInfos());
        break;
    case pptSternWeihn:
        AddSternWeihnForm(p, PathRect, Info.FormInfos());
        break;
    case pptKreuz1:
        // The three crosses take the polygon parameters plus only the first rounding value.
        AddKreuz1Form(p, PathRect, Info.FormInfos(), Info.Rundungen().RundungA());
        break;
    case pptKreuz2:
        AddKreuz2Form(p, PathRect, Info.FormInfos(), Info.Rundungen().RundungA());
        break;
    case pptKreuz3:
        AddKreuz3Form(p, PathRect, Info.FormInfos(), Info.Rundungen().RundungA());
        break;
    case pptKissen:
        AddKissenForm(p, PathRect, Info.Buchtungen());
        break;
    case pptZylinder:
        AddZylinderForm(p, PathRect, Info.Buchtungen());
        break;
    // Shape ordinals. The preview info refers to the catalogue's rectangle key, never to an entry,
    // so previews always use the entry's untouched polygon; a passepartout's info that uses this
    // form draws its own outline instead.
    default: {
        // The info's own outline when it uses this form, else the entry's.
        const TGPExtPolygon* outline = Info.PPForm() == this && Info.Outline() ? Info.Outline() : Polygon();
        // Without an outline the path stays empty.
        if (outline) {
            outline->AddPath(p, PathRect);
            // Closes the figure so the stroke also joins the last point back to the first.
            p.CloseFigure();
        }
        break;
    }
    }
    return path;
}

// Replaces any existing preview; after this Bitmap returns this picture and no longer draws one
// from the preview info.
void TPassepartoutForm::CreateBitmap(const TPassepartoutInfo& Info)
{
    FBitmap = DrawPreview(Info);
}

TGPBitmap* TPassepartoutForm::Bitmap() const
{
    // Drawn only once; a form made without a preview info returns null until CreateBitmap is
    // called.
    if (!FBitmap && FPreview)
        FBitmap = DrawPreview(*FPreview);
    return FBitmap.get();
}

std::unique_ptr<TGPBitmap> TPassepartoutForm::DrawPreview(const TPassepartoutInfo& Info) const
{
    auto bitmap = std::make_unique<TGPBitmap>(67, 80, PixelFormat24bppRGB);
    // The rectangle leaves a 2-pixel margin on every side: 2 + 63 = 65 of 67 across and 2 + 76 =
    // 78 of 80 down. The 2-wide pen, centred on the outline, therefore stays inside the bitmap.
    const std::unique_ptr<TGPGraphicsPath> path = CreateFormPath(TGPRectF(2, 2, 63, 76), Info);
    // The catalogue's pen and brush of its own: a preview drawn long after
    // start-up looks as one drawn then, whatever the shared ones show now.
    const TGPPen pen(ColorToARGB(PreviewPenColor), PreviewPenWidth);
    const TGPSolidBrush brush(PreviewBrushColor);
    TMyGraphics graphics(bitmap.get());
    // White background first, then fill, then outline, so the stroke is drawn over the fill.
    graphics.Clear(0xFFFFFFFF);
    graphics.FillPath(&brush, path.get());
    graphics.DrawPath(&pen, path.get());
    return bitmap;
}

// Only the six concave and convex rectangle shapes have adjustable values; every other form
// returns 0.
int TPassepartoutForm::GetAlterValues() const
{
    switch (FPPTyp) {
    case pptRectHKoncav:
    case pptRectHKonvex:
        return 2;
    case pptRectVKoncav:
    case pptRectVKonvex:
        return 3;
    case pptRectKoncav:
    case pptRectKonvex:
        return 6;
    default:
        return 0;
    }
}

// -------------------------------------------------------------- catalogue

TPassepartoutFormen::TPassepartoutFormen()
    : FKey(std::make_unique<TPassepartoutForm>(pptRechteck)),
      FPreviewInfo(std::make_unique<TPassepartoutInfo>(FKey.get())),
      FItems(true, false)
{
    // Parameters shared by every preview: sharpness and relative value 25 for polygons and stars,
    // first rounding 10 for rounded forms and crosses, top and bottom bulges 15 for cushion and
    // cylinder. FKey and FPreviewInfo are declared before FItems, so the entries are destroyed
    // before the info they point to.
    FPreviewInfo->FormInfos().SetSchaerfe(25);
    FPreviewInfo->FormInfos().SetRelativ(true);
    FPreviewInfo->FormInfos().SetRelValue(25);
    FPreviewInfo->Rundungen().SetRundungA(10);
    FPreviewInfo->Buchtungen().SetBuchtungO(15);
    FPreviewInfo->Buchtungen().SetBuchtungU(15);
    // One entry per ordinal in order, so an entry's index equals its ordinal; GetForm relies on
    // this.
    for (int32_t i = 0; i < PassepartoutTypCount; ++i)
        FItems.Add(std::make_unique<TPassepartoutForm>(TPassepartoutTyp(i), FPreviewInfo.get()));
    // The shared pen and brush are left as the previews use them.
    SetSharedPenRGB(PreviewPenColor, PreviewPenWidth, DashStyleSolid);
    // The shared brush is set only if it already exists.
    if (GPSharedBrush)
        GPSharedBrush->SetColor(PreviewBrushColor);
}

TPassepartoutFormen::~TPassepartoutFormen() = default;

TPassepartoutForm* TPassepartoutFormen::GetForm(int32_t Value) const
{
    // Index and ordinal coincide; -1 or PassepartoutTypCount give null.
    return Value >= 0 && Value < Count() ? FItems.Items(Value) : nullptr;
}

void TPassepartoutFormen::FillBitmapGrid(TBitmapGrid& Grid) const
{
    std::vector<int32_t> formen;
    formen.reserve(size_t(Count()));
    // Each entry's ordinal, so a grid value passed to GetForm returns that entry.
    for (int i = 0; i < Count(); ++i)
        formen.push_back(int32_t(GetItem(i)->PPTyp()));
    Grid.Fill(formen);
}

void InitPassepartoutFormen() { PassepartoutFormen = std::make_unique<TPassepartoutFormen>(); }

void DonePassepartoutFormen() { PassepartoutFormen.reset(); }

// ------------------------------------------------------------------- info

namespace {

// Never returns null: it throws when the catalogue has not been made or the ordinal is outside it.
TPassepartoutForm* CatalogueForm(int32_t Typ)
{
    TPassepartoutForm* form = PassepartoutFormen ? PassepartoutFormen->GetForm(Typ) : nullptr;
    if (!form)
        throw EListError(QStringLiteral("Passepartout-Formen sind nicht verfügbar"));
    return form;
}

}  // namespace

TPassepartoutInfo::TPassepartoutInfo(TPassepartoutTyp PPTyp) : TPassepartoutInfo(CatalogueForm(PPTyp)) {}

TPassepartoutInfo::TPassepartoutInfo(TPassepartoutForm* PPForm) : FPPForm(PPForm)
{
    // The sub-objects must exist first, because UpdateOutline attaches the shape infos to the new
    // outline.
    CreateSubObjects();
    UpdateOutline();
}

TPassepartoutInfo::TPassepartoutInfo(TReader& Reader)
{
    CreateSubObjects();
    Read(Reader);
}

TPassepartoutInfo::TPassepartoutInfo(const TPassepartoutInfo& Source) : TObject()
{
    // Sub-objects are made empty and then filled by Assign.
    CreateSubObjects();
    Assign(Source);
}

TPassepartoutInfo::~TPassepartoutInfo() = default;

// The three parameter objects report changes to Invalidate, so editing any of them drops the
// cached path. The shape infos get no such callback.
void TPassepartoutInfo::CreateSubObjects()
{
    const TNotifyEvent changed = [this](TObject*) { Invalidate(); };
    FFormInfos = std::make_unique<TPolygonInfos>(changed);
    FRundungen = std::make_unique<TRundungenInfos>(changed);
    FBuchtungen = std::make_unique<TBuchtungenInfos>(changed);
    FShapeInfos = std::make_unique<TGPExtPolygonInfos>();
}

void TPassepartoutInfo::UpdateOutline()
{
    // Detaches the shape infos before the old outline is freed, so they never refer to a destroyed
    // polygon.
    FShapeInfos->SetParent(nullptr);
    FOutline.reset();
    if (!FPPForm || !FPPForm->Polygon())
        return;
    // A copy of the entry's clip form, so reshaping it leaves the catalogue polygon unchanged;
    // built forms keep no outline and leave the shape infos detached.
    FOutline = std::make_unique<TGPExtPolygon>(FPPForm->Polygon()->ClipForm());
    FShapeInfos->SetParent(FOutline.get());
    FShapeInfos->UpdatePolygon();
}

// The outline is not copied but rebuilt. The shape infos are assigned first so that the new
// outline gets the source's alter values.
void TPassepartoutInfo::Assign(const TPassepartoutInfo& Source)
{
    FPPForm = Source.FPPForm;
    FDellung = Source.FDellung;
    FFormInfos->Assign(*Source.FFormInfos);
    FRundungen->Assign(*Source.FRundungen);
    FBuchtungen->Assign(*Source.FBuchtungen);
    FShapeInfos->Assign(*Source.FShapeInfos);
    UpdateOutline();
    Invalidate();
}

// An info with no form reports the rectangle.
TPassepartoutTyp TPassepartoutInfo::PPTyp() const { return FPPForm ? FPPForm->PPTyp() : pptRechteck; }

void TPassepartoutInfo::SetPPForm(TPassepartoutForm* Value)
{
    // Setting the same form keeps both the outline and the cached path.
    if (Value == FPPForm)
        return;
    FPPForm = Value;
    UpdateOutline();
    Invalidate();
}

void TPassepartoutInfo::SetPPTyp(TPassepartoutTyp Value)
{
    if (FPPForm && Value == FPPForm->PPTyp())
        return;
    // Throws for an ordinal outside the catalogue, leaving the info unchanged.
    SetPPForm(CatalogueForm(Value));
}

std::unique_ptr<TGPGraphicsPath> TPassepartoutInfo::CreatePath(const TGPRectF& PathRect) const
{
    // Without a form the result is an empty path.
    if (!FPPForm)
        return std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    return FPPForm->CreateFormPath(PathRect, *this);
}

const TGPGraphicsPath* TPassepartoutInfo::GetFormPath(const TGPRectF& PathRect)
{
    // Exact comparison of all four values; any change to the rectangle rebuilds the path. The
    // returned pointer is valid only until the next rebuild or Invalidate.
    if (!FFormPath || PathRect.X != FFormRect.X || PathRect.Y != FFormRect.Y || PathRect.Width != FFormRect.Width
        || PathRect.Height != FFormRect.Height) {
        FFormPath = CreatePath(PathRect);
        FFormRect = PathRect;
    }
    return FFormPath.get();
}

void TPassepartoutInfo::Invalidate() { FFormPath.reset(); }

void TPassepartoutInfo::Read(TReader& Reader)
{
    // Fields are read in the same order Write stores them. For example a stored 300 selects the
    // rectangle.
    const int32_t typ = Reader.ReadInteger();
    // An ordinal the catalogue does not hold reads as the rectangle.
    FPPForm = CatalogueForm(typ >= 0 && typ < PassepartoutTypCount ? typ : int32_t(pptRechteck));
    FFormInfos->Read(Reader);
    FRundungen->Read(Reader);
    FBuchtungen->Read(Reader);
    FShapeInfos->Read(Reader);
    FDellung = ReadFiniteSingle(Reader);
    // Done after the shape infos are read, so the outline takes the stored alter values.
    UpdateOutline();
}

void TPassepartoutInfo::Write(TWriter& Writer) const
{
    // The ordinal goes first; Read depends on this order.
    Writer.WriteInteger(int32_t(PPTyp()));
    FFormInfos->Write(Writer);
    FRundungen->Write(Writer);
    FBuchtungen->Write(Writer);
    FShapeInfos->Write(Writer);
    Writer.WriteFloat(FDellung);
}
