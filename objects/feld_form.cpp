/*
 * Draws a shape object: an outline of one kind from the kind table, built by TRahmenForm inside
 * FFormInfos, with an inner fill, an optional outer line, a shadow and text laid in the inner
 * path. A paint runs under FLock: it sets the text margin, then paints a bevelled board
 * (PaintTafel), a path shape (PaintPathShape), or nothing for the 3D star, and lays the text last.
 * The diagonal band builds its own polygon and a turned text rectangle. The focus frame either
 * rebuilds the paths around the origin or reuses the outer path the last build left, then moves it
 * to the frame's centre and turns it there.
 */
#include "objects/feld_form.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/feld_schatten.h"
#include "decoration/fill_info.h"
#include "decoration/line_info.h"
#include "decoration/rahmen_linien.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "document/layout_lengths.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"
#include "text/schrift_info.h"
#include "text/text_info.h"

#include <algorithm>
#include <array>

namespace {

struct TFormTypRow {
    const char16_t* ListText;  // null: not offered
    int ListPos;
    const char16_t* Name;
};

// By kind: the chooser's text and place, and the object's name.
constexpr std::array<TFormTypRow, FormTypCount> FormTypTable = {{
    {u"Rechteck", 1, u"Rechteck"},
    {u"Abgerundetes Rechteck", 2, u"Abgr. Rechteck"},
    {u"Abgeflachtes Rechteck (Achteck)", 3, u"Achteck"},
    {u"Oval", 6, u"Oval"},
    {u"Ellipse", 7, u"Ellipse"},
    {u"Raute", 8, u"Raute"},
    {u"Sechseck, liegend", 9, u"Lieg. Sechseck"},
    {u"Sechseck, stehend", 10, u"Steh. Sechseck"},
    {u"Polygon", 11, u"Polygon"},
    {u"Stern", 12, u"Stern"},
    {u"Polygon als Stern", 13, u"Stern-Polygon"},
    {u"Kreuz (eckig)", 17, u"Kreuz (eckig)"},
    {u"Kreuz (konkav)", 18, u"Kreuz (konkav)"},
    {u"Kreuz (abgerundet)", 19, u"Kreuz (abgerundet)"},
    {u"Parallelogramm", 20, u"Parallelogramm"},
    {u"Trapez", 21, u"Trapez"},
    {u"Tafel, erhöht", 22, u"Erhöhte Tafel"},
    {u"Tafel, vertieft", 23, u"Vertiefte Tafel"},
    {u"Diagonaler Streifen", 24, u"Diag. Streifen"},
    {u"Abgerundeter Stern", 14, u"Abger. Stern"},
    {u"Konkaver Stern", 15, u"Konkaver Stern"},
    {nullptr, 0, u"3D-Stern"},
    {u"Weihnachtsstern", 16, u"Weihnachststern"},
    {u"Kissen (Seiten mit Aus-/Einbuchtungen)", 4, u"Kissen"},
    {u"Zylinder (2D)", 5, u"Zylinder (2D)"},
}};

// Restores the drawing state when a block ends, also by an exception.
class TSavedState {
public:
    // Saves on construction and restores in the destructor, so every exit from a block restores
    // once; copying is deleted so no second restore can happen.
    explicit TSavedState(TMyGraphics& Graphics) : FGraphics(Graphics), FState(Graphics.Save()) {}
    ~TSavedState() { FGraphics.Restore(FState); }
    TSavedState(const TSavedState&) = delete;
    TSavedState& operator=(const TSavedState&) = delete;

private:
    TMyGraphics& FGraphics;
    GraphicsState FState;
};

// A fresh path holding only R, owned by the caller.
std::unique_ptr<TGPGraphicsPath> RectPath(const TGPRectF& R)
{
    auto path = std::make_unique<TGPGraphicsPath>();
    path->AddRectangle(R);
    return path;
}

// The four bevel sides of a board of bevel width B on R: left, top, right,
// bottom.
std::array<std::array<TGPPointF, 4>, 4> TafelSides(const TGPRectF& R, float B)
{
    // Each side is a four-cornered piece between R's edge and the edge inset by B. Example: R at
    // 0,0 of 100 by 60 with B 10 gives the left side (0,0), (10,10), (10,50), (0,60).
    const float x = R.X, y = R.Y, x2 = R.X + R.Width, y2 = R.Y + R.Height;
    return {{{{{x, y}, {x + B, y + B}, {x + B, y2 - B}, {x, y2}}},
             {{{x, y}, {x2, y}, {x2 - B, y + B}, {x + B, y + B}}},
             {{{x2, y}, {x2, y2}, {x2 - B, y2 - B}, {x2 - B, y + B}}},
             {{{x2, y2}, {x, y2}, {x + B, y2 - B}, {x2 - B, y2 - B}}}}};
}

bool IsTafel(TFormTyp Kind) { return Kind == ftErhTafel || Kind == ftVertTafel; }

}  // namespace

TFeldForm::TFeldForm(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldTextBasis(Bereich, Preview, PosX, PosY, ftForm),
      FFormInfos(std::make_unique<TRahmenInfos>(ftRechteck)),
      FLock(std::make_unique<std::mutex>())
{
    // A new shape starts as a rectangle, not equal-sided, with the outer line on at width 3 and a
    // vertical two-colour inner fill.
    SetGleichseitig(false);
    SetDoOuterFill(true);
    SetOuterFill(std::make_unique<TLineInfo>(bfColor1, 0xFFFF0000, 0xFFFFFF00, 3.0f));
    InnerFill().Reset(bfVert, 0xFF00FF00, 0xFF008000, true);
}

TFeldForm::TFeldForm(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldTextBasis(Source, Copy, OffsetX, OffsetY),
      FFormInfos(std::make_unique<TRahmenInfos>(ftRechteck)),
      FLock(std::make_unique<std::mutex>())
{
    // Each object gets its own FLock, never Source's; outline and board settings are copied only
    // from shape sources.
    if (const auto* form = dynamic_cast<const TFeldForm*>(&Source))
        AssignForm(*form);
}

TFeldForm::~TFeldForm()
{
    // A paint on the zoom thread finishes before the outline goes.
    const std::lock_guard<std::mutex> lock(*FLock);
    FFormInfos.reset();
}

std::unique_ptr<TFeldBasis> TFeldForm::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldForm(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldForm::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldForm(Source, true, OffsetX, OffsetY));
}

void TFeldForm::AssignForm(const TFeldForm& Source)
{
    // Copies the outline data and every board, band and board-line setting; text and base values
    // come from TFeldTextBasis::CopyValues or the base constructor.
    FFormInfos->Copy(*Source.FFormInfos);
    SetGleichseitig(Source.Gleichseitig());
    FRahmenBreite = Source.FRahmenBreite;
    FRahmenAuto = Source.FRahmenAuto;
    FRahmenHell = Source.FRahmenHell;
    FRahmenDunkel = Source.FRahmenDunkel;
    FDStrPosition = Source.FDStrPosition;
    FDStrHoehe = Source.FDStrHoehe;
    FDStrWinkel = Source.FDStrWinkel;
    FTafelLinien = Source.FTafelLinien;
    FTLDicke = Source.FTLDicke;
    FTLColor = Source.FTLColor;
    FTLDashStyle = Source.FTLDashStyle;
}

void TFeldForm::CopyValues(const TFeldBasis& Source)
{
    TFeldTextBasis::CopyValues(Source);
    if (const auto* form = dynamic_cast<const TFeldForm*>(&Source))
        AssignForm(*form);
}

void TFeldForm::FillFormTypList(TFormTypList& Items)
{
    // Builds the chooser in ListPos order: for each place from 1 below FormTypCount, every kind
    // with that place and a text is added. Kinds without text, such as the 3D star, never appear,
    // and a kind listed at place 0 would not appear either.
    Items.clear();
    for (int pos = 1; pos < FormTypCount; ++pos)
        for (int kind = 0; kind < FormTypCount; ++kind)
            if (FormTypTable[size_t(kind)].ListText && FormTypTable[size_t(kind)].ListPos == pos)
                Items.emplace_back(QString::fromUtf16(FormTypTable[size_t(kind)].ListText), TFormTyp(kind));
}

QString TFeldForm::FormTypName(TFormTyp Kind)
{
    // Kinds outside the table give an empty name instead of reading past it.
    if (int(Kind) < 0 || int(Kind) >= FormTypCount)
        return QString();
    return QString::fromUtf16(FormTypTable[size_t(Kind)].Name);
}

QString TFeldForm::GetFeldTypeName() const { return FormTypName(FormTyp()); }
TFormTyp TFeldForm::FormTyp() const { return FFormInfos->Form().Form(); }
TRahmenForm& TFeldForm::RahmenForm() const { return FFormInfos->Form(); }
void TFeldForm::ResetPaths() { FFormInfos->VoidPaths(); }

void TFeldForm::PaintSchatten(TMyGraphics& Graphics)
{
    // The shadow follows the outer path as the last build left it, turned by the object's angle.
    if (Schatten().Art() != saKeine)
        Schatten().Paint(Graphics, *FFormInfos->OuterPath(), Angle());
}

// ------------------------------------------------------------------- paths

bool TFeldForm::BuildForm(const TGPRectF& OutRect, const TGPRectF& PathRect)
{
    TRahmenForm& f = FFormInfos->Form();
    // o is the outer line width, 0 without outer line, and i the text margin; the plain rectangle
    // gets 0 for o. Boards, the 3D star and unknown kinds return false and leave the paths as they
    // were; the three crosses share one builder.
    const float o = DoOuterFill() ? OuterFill().LineWidth() : 0;
    const float i = TextAbstand();
    switch (FormTyp()) {
    case ftRechteck: f.CreateRechteck(OutRect, PathRect, 0, i); break;
    case ftRoundRect: f.CreateRoundRect(OutRect, PathRect, o, i); break;
    case ftAchteck: f.CreateAchteck(OutRect, PathRect, o, i); break;
    case ftOval: f.CreateOval(OutRect, PathRect, o, i); break;
    case ftEllipse: f.CreateEllipse(OutRect, PathRect, o, i); break;
    case ftRaute: f.CreateRaute(OutRect, PathRect, o, i); break;
    case ftSechseckH: f.CreateSechseckH(OutRect, PathRect, o, i); break;
    case ftSechseckV: f.CreateSechseckV(OutRect, PathRect, o, i); break;
    case ftPolygon: f.CreatePolygon(OutRect, PathRect, o, i); break;
    case ftStern: f.CreateStern(OutRect, PathRect, o, i); break;
    case ftSternPoly: f.CreateSternPoly(OutRect, PathRect, o, i); break;
    case ftKreuz1:
    case ftKreuz2:
    case ftKreuz3: f.CreateKreuz(OutRect, PathRect, o, i); break;
    case ftParallel: f.CreateParallel(OutRect, PathRect, o, i); break;
    case ftTrapez: f.CreateTrapez(OutRect, PathRect, o, i); break;
    case ftDiagStreifen: BuildDiagStreifen(OutRect, PathRect); break;
    case ftSternAbger: f.CreateSternAbger(OutRect, PathRect, o, i); break;
    case ftSternKonkav: f.CreateSternKonkav(OutRect, PathRect, o, i); break;
    case ftSternWeihn: f.CreateSternWeihn(OutRect, PathRect, o, i); break;
    case ftKissen: f.CreateKissen(OutRect, PathRect, o, i); break;
    case ftZylinder: f.CreateZylinder(OutRect, PathRect, o, i); break;
    case ftErhTafel:
    case ftVertTafel:
    case ftStern3D:
    default: return false;
    }
    return true;
}

void TFeldForm::BuildDiagStreifen(const TGPRectF&, const TGPRectF& PathRect)
{
    FFormInfos->VoidPaths();
    // s is the shorter side, a the band's width as FDStrHoehe percent of s, and d the corner's
    // distance to the band's inner edge. Example: PathRect 200 by 100 and FDStrHoehe 30 give s
    // 100, a 30, d 70, and top left gets (x+70,y), (x+100,y), (x,y+100), (x,y+70).
    const float s = PathRect.Height < PathRect.Width ? PathRect.Height : PathRect.Width;
    const float a = s * float(FDStrHoehe) / 100;
    const float d = s - a;
    const float x = PathRect.X, y = PathRect.Y, r = PathRect.X + PathRect.Width, b = PathRect.Y + PathRect.Height;
    std::array<TGPPointF, 4> p;
    // Each corner gets its polygon and a text turn of 45 or -45 degrees along the band; an unknown
    // position is treated as bottom right.
    switch (FDStrPosition) {
    case fdspObenLinks:
        p = {{{x + d, y}, {x + s, y}, {x, y + s}, {x, y + d}}};
        FTxtRotate = 45;
        break;
    case fdspObenRechts:
        p = {{{r - s, y}, {r - d, y}, {r, y + d}, {r, y + s}}};
        FTxtRotate = -45;
        break;
    case fdspUntenLinks:
        p = {{{x, b - s}, {x + s, b}, {x + d, b}, {x, b - d}}};
        FTxtRotate = -45;
        break;
    case fdspUntenRechts:
    default:
        p = {{{r, b - s}, {r, b - d}, {r - d, b}, {r - s, b}}};
        FTxtRotate = 45;
        break;
    }
    FFormInfos->GetFormPath()->AddPolygon(p.data(), int(p.size()));
    // The inner path is inset by the text margin, the outer path by the outer line width, or 0
    // without one.
    FFormInfos->SetInnerPath(TextAbstand(), false);
    FFormInfos->SetOuterPath(DoOuterFill() ? OuterFill().LineWidth() : 0, true);

    // The text runs along the band: the inner path turned upright gives
    // its length and height.
    const std::unique_ptr<TGPGraphicsPath> turned = FFormInfos->GetInnerPath()->Clone();
    TGPRectF bounds;
    turned->GetBounds(bounds);
    TGPMatrix m;
    m.RotateAt(FTxtRotate, RectFCenter(bounds));
    turned->Transform(&m);
    turned->GetBounds(bounds);
    // Taking twice the height off the upright width leaves out the band's slanted ends; the box is
    // centred on the midpoint between the inner edge's and the outer edge's midpoints, the band's
    // centre.
    const float w = bounds.Width - 2 * bounds.Height, h = bounds.Height;
    const TGPPointF m03{(p[0].X + p[3].X) / 2, (p[0].Y + p[3].Y) / 2};
    const TGPPointF m12{(p[1].X + p[2].X) / 2, (p[1].Y + p[2].Y) / 2};
    const TGPPointF mid{(m03.X + m12.X) / 2, (m03.Y + m12.Y) / 2};
    SetTextRect(MakeRectF(mid.X - w / 2, mid.Y - h / 2, w, h));
    SetTxtRotCenter(RectFCenter(TextRect()));
}

void TFeldForm::BuildTafel(const TGPRectF& OutRect, const TGPRectF& PathRect)
{
    // The four bevel sides make the form path; the outer path is all of OutRect.
    for (const auto& side : TafelSides(PathRect, FRahmenBreite))
        FFormInfos->GetFormPath()->AddPolygon(side.data(), int(side.size()));
    FFormInfos->GetOuterPath()->AddRectangle(OutRect);
}

void TFeldForm::BuildShapePaths(const TGPRectF& OutRect, const TGPRectF& PathRect)
{
    // Resets the text turn and all paths, then builds the paths for the kind as painting would,
    // without drawing anything.
    FTxtRotate = 0;
    FFormInfos->VoidPaths();
    const TFormTyp kind = FormTyp();
    if (IsTafel(kind))
        BuildTafel(OutRect, PathRect);
    else if (kind == ftStern3D)
        FFormInfos->Form().CreateStern3D(OutRect, PathRect, DoOuterFill() ? OuterFill().LineWidth() : 0,
                                         TextAbstand());
    else
        BuildForm(OutRect, PathRect);
}

// ----------------------------------------------------------------- painting

void TFeldForm::PrepareText(TMyGraphics& Graphics)
{
    // Text characters are made once; while TextChars exists this returns at once.
    if (TextChars())
        return;
    TGPGraphicsPath* inner = FFormInfos->GetInnerPath();
    if (FormTyp() == ftDiagStreifen) {
        // The band lays its characters turned by FTxtRotate; other kinds take the inner path's
        // bounds as text rectangle.
        CreateTextCharsRot(Graphics, inner, FTxtRotate);
        return;
    }
    TGPRectF bounds;
    inner->GetBounds(bounds);
    SetTextRect(bounds);
    CreateTextChars(Graphics, inner);
}

void TFeldForm::FillMasked(TMyGraphics& Graphics, const TGPRectF& FillRect, const TGPGraphicsPath& Clip,
                           const TGPGraphicsPath& Margin)
{
    PrepareText(Graphics);
    const TSavedState saved(Graphics);
    // Unless the text direction is trFormFuellung the fill is held to the inner path; the text
    // path is cut out in the turned frame, and the opposite turn puts the transform back.
    if (TextInfo().TextRichtung() != trFormFuellung)
        Graphics.SetClip(FFormInfos->GetInnerPath(), CombineModeIntersect);
    if (Angle() != 0)
        Graphics.RotateTransform(Angle());
    Graphics.SetClip(&TextPath(), CombineModeExclude);
    if (Angle() != 0)
        Graphics.RotateTransform(-Angle());
    {
        const TSavedState fill(Graphics);
        Graphics.SetClip(&Clip, CombineModeIntersect);
        // The inner save keeps the Clip intersection from reaching the margin step below.
        InnerFill().Fill(Graphics, FillRect, false);
    }
    if (Abstand() > 0) {
        // The margin between outline and inner path stays filled where the
        // text reaches into it.
        Graphics.ResetClip();
        // After the reset the clip is only the ring of Margin outside the inner path, with no text
        // cut out of it.
        Graphics.SetClip(&Margin);
        Graphics.SetClip(FFormInfos->GetInnerPath(), CombineModeExclude);
        InnerFill().Fill(Graphics, FillRect, false);
    }
}

void TFeldForm::PaintPathShape(TMyGraphics& Graphics, const TGPRectF& Rect)
{
    // The form path is built twice: on the fill rectangle for the fill, then on the line rectangle
    // for the outer line, or on Rect without one; that last build is what the paths hold for text
    // and focus.
    FFormInfos->VoidPaths();
    if (InnerFill().DoFill()) {
        const TGPRectF fillRect = DoOuterFill() ? OuterFill().GetFillRect(Rect) : Rect;
        BuildForm(Rect, fillRect);
        if (SchriftInfo().TextFuellung() != tfMaske) {
            const TSavedState saved(Graphics);
            Graphics.SetClip(FFormInfos->GetFormPath(), CombineModeIntersect);
            InnerFill().Fill(Graphics, fillRect, false);
        } else {
            // With mask text filling, a clone of the form path serves as both Clip and Margin.
            const std::unique_ptr<TGPGraphicsPath> form = FFormInfos->GetFormPath()->Clone();
            FillMasked(Graphics, fillRect, *form, *form);
        }
        FFormInfos->VoidPaths();
    }
    if (DoOuterFill()) {
        BuildForm(Rect, OuterFill().GetLineRect(Rect));
        OuterFill().DrawPath(Graphics, *FFormInfos->GetFormPath());
    } else {
        BuildForm(Rect, Rect);
    }
}

void TFeldForm::PaintTafel(TMyGraphics& Graphics, const TGPRectF& Rect, const TGPRectF& FillRect)
{
    const bool raised = FormTyp() == ftErhTafel;
    ARGB light = 0, dark = 0;
    // With FRahmenAuto the sides are white and black at alpha 48; a raised board puts the light
    // colour on left and top, a sunken one the dark.
    if (FRahmenAuto) {
        light = MakeARGB(48, clWhite);
        dark = MakeARGB(48, clBlack);
    } else {
        light = ColorToARGB(FRahmenHell);
        dark = ColorToARGB(FRahmenDunkel);
    }
    const ARGB c1 = raised ? light : dark;
    const ARGB c2 = raised ? dark : light;

    float t = Abstand() + FRahmenBreite;
    TGPRectF r = FillRect;
    TGPPen pen(FTLColor, FTLDicke);
    if (FTafelLinien) {
        pen.SetDashStyle(FTLDashStyle);
        pen.SetLineJoin(LineJoinMiterClipped);
        r = InsetRectF(r, FTLDicke / 2, FTLDicke / 2);
        t += FTLDicke / 2;
    }
    SetTextRect(InsetRectF(r, t, t));
    FFormInfos->GetInnerPath()->AddRectangle(TextRect());
    FFormInfos->GetOuterPath()->AddRectangle(Rect);

    if (InnerFill().DoFill()) {
        if (SchriftInfo().TextFuellung() != tfMaske) {
            const TSavedState saved(Graphics);
            Graphics.IntersectClip(r);
            InnerFill().Fill(Graphics, r, false);
        } else {
            const auto area = RectPath(r);
            FillMasked(Graphics, r, *area, *area);
        }
    }

    TGPGraphicsPath* form = FFormInfos->GetFormPath();
    // The form path is refilled with the sides as they are painted, so the board line traces
    // exactly those sides.
    form->Reset();
    const auto sides = TafelSides(r, FRahmenBreite);
    for (size_t k = 0; k < sides.size(); ++k) {
        const TGPSolidBrush brush(k < 2 ? c1 : c2);
        Graphics.FillPolygon(&brush, sides[k].data(), int(sides[k].size()));
        form->AddPolygon(sides[k].data(), int(sides[k].size()));
    }
    if (FTafelLinien) {
        const TSavedState saved(Graphics);
        // The clip reaches half a line beyond r, so the outer half of the stroke on the outer
        // edges is kept.
        Graphics.SetClip(InsetRectF(r, -FTLDicke / 2, -FTLDicke / 2));
        Graphics.DrawPath(&pen, form);
    }
    if (DoOuterFill())
        OuterFill().DrawPath(Graphics, *RectPath(OuterFill().GetLineRect(Rect)));
}

void TFeldForm::PaintShape(TMyGraphics& Graphics, const TGPRectF& Rect)
{
    // Holding FLock makes the destructor wait until the paint is done before it frees the outline.
    const std::lock_guard<std::mutex> lock(*FLock);
    const float w = DoOuterFill() ? OuterFill().LineWidth() : 0;
    // The text margin is the outer line width, 0 without one, plus Abstand.
    SetTextAbstand(w + Abstand());
    const TSavedState saved(Graphics);
    if (Angle() != 0)
        Graphics.RotateTransform(-Angle());
    FTxtRotate = 0;
    SetTxtRotCenter(RectFCenter(Rect));
    const TFormTyp kind = FormTyp();
    if (IsTafel(kind)) {
        FFormInfos->VoidPaths();
        TGPRectF fillRect = Rect;
        if (DoOuterFill())
            OuterFill().UpdateFillRect(fillRect);
        PaintTafel(Graphics, Rect, fillRect);
    } else if (kind == ftStern3D || int(kind) >= FormTypCount) {
        FFormInfos->VoidPaths();
        return;
    } else {
        PaintPathShape(Graphics, Rect);
    }
    PrepareText(Graphics);
    TGPTextCharPaths* chars = TextChars();
    if (!chars)
        return;
    // Text is clipped to the inner path and drawn with the object's turn put back.
    Graphics.SetClip(FFormInfos->GetInnerPath(), CombineModeIntersect);
    if (Angle() != 0)
        Graphics.RotateTransform(Angle());
    SchriftInfo().PaintTextChars(Graphics, *chars, TextPath(), TextBounds(), Rect, TextRect(), TextFont(), TextInfo(),
                                 Angle(), FTxtRotate, TxtRotCenter(), 0);
}

void TFeldForm::Paint(TMyGraphics& Graphics)
{
    // The saved state is restored on the early design-mode return as well.
    const TSavedState saved(Graphics);
    BeginPaint(Graphics);
    if (FelderEntwurf) {
        PaintBackdrop(Graphics);
        PaintEntwurfName(Graphics);
        return;
    }
    // The shape is drawn live when selected without show bitmap, while printing, or whenever there
    // is text; otherwise the cached bitmap is used. The backdrop comes after the shape, in design
    // mode alone with the name.
    if ((IsSelected() && !ShowBitmap()) || DruckAktiv || !Text().isEmpty())
        PaintShape(Graphics, RelRect());
    else
        PaintShowBitmap(Graphics);
    PaintBackdrop(Graphics);
}

void TFeldForm::PaintOnBitmap(TMyGraphics& Graphics) { PaintShape(Graphics, RelRect()); }

void TFeldForm::DrawFocusRect(bool Scaling)
{
    if (!IsSelected())
        return;
    TFeldTextBasis::DrawFocusRect(Scaling);
    TGPRectF r = WinRect();
    if (Bereich()) {
        r.X += float(Bereich()->BeschnittL());
        r.Y += float(Bereich()->BeschnittO());
    }
    if (Scaling) {
        // Scaling rebuilds the paths on a rectangle centred on the origin, the fill rectangle when
        // there is an outer line, so the move to the frame's centre and the turn about it place
        // them.
        TGPRectF p = DoOuterFill() ? OuterFill().GetFillRect(r) : r;
        p.X = -p.Width / 2;
        p.Y = -p.Height / 2;
        BuildShapePaths(p, p);
    }
    const std::unique_ptr<TGPGraphicsPath> path = FFormInfos->GetOuterPath()->Clone();
    const TGPPointF c = RectFCenter(r);
    TGPMatrix m;
    m.Translate(c.X, c.Y);
    m.RotateAt(-Angle(), c, MatrixOrderAppend);
    path->Transform(&m);
    DrawFocusPath(*path);
}

// ------------------------------------------------------------------- record

void TFeldForm::_Write(TWriter& Writer) const
{
    // The three band fields are written only for the diagonal band, between the board colours and
    // the board-line settings, so a reader must know the kind before it reaches them.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftForm));
    TFeldTextBasis::_Write(Writer);
    FFormInfos->Write(Writer);
    Writer.WriteBoolean(Gleichseitig());
    Writer.WriteFloat(FRahmenBreite);
    Writer.WriteBoolean(FRahmenAuto);
    Writer.WriteInteger(FRahmenHell);
    Writer.WriteInteger(FRahmenDunkel);
    if (FormTyp() == ftDiagStreifen) {
        Writer.WriteInteger(int32_t(FDStrPosition));
        Writer.WriteInteger(FDStrHoehe);
        Writer.WriteInteger(FDStrWinkel);
    }
    Writer.WriteBoolean(FTafelLinien);
    Writer.WriteFloat(FTLDicke);
    Writer.WriteInteger(int64_t(FTLColor));
    Writer.WriteInteger(int32_t(FTLDashStyle));
}
