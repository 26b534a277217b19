/*
 * Implements the frame object: it builds the sub-objects of all five kinds at once, copies every
 * setting between frames, paints the chosen kind and reads and writes its record. Paint chooses
 * between the design-view name, the full frame and the cached bitmap. PaintRahmen shrinks the
 * rectangle by the spacing, may fit it to the picture, rotates, and hands it to one kind's
 * painter, which leaves the area inside the border in FInnerRect. After the base record, _Write
 * stores the shared settings and then only the chosen kind's part. _Read picks one of three record
 * layouts by LayoutVersion and ends in ReadKindPart, so the field order of _Write and of the
 * current branch of _Read must stay the same.
 */
#include "objects/feld_rahmen.h"

#include "base/filer.h"
#include "base/layout_fonts.h"
#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "decoration/rahmen_form.h"
#include "decoration/rahmen_linien.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "document/layout_lengths.h"
#include "drawing/band_fills.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_hatch_info.h"
#include "drawing/my_graphics.h"
#include "drawing/texture_library.h"
#include "objects/rahmen_muster.h"
#include "objects/shape_info.h"
#include "pictures/image_infos.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/gdiplus/gp_path.h"

#include <QPainter>

namespace {

// Layout versions of the frame record: the current form above 35, the
// older one from 13, the oldest below; symbol and pattern parts from 9;
// colour records of five values from 10.
constexpr int32_t CurrentRecordVersion = 36;
// Records from version 13 up to 35 go through ReadV35, and older ones go through ReadV12.
constexpr int32_t V35RecordVersion = 13;
// Below this version an old record has no symbol or pattern part, so ReadKindPart reads nothing
// for those kinds.
constexpr int32_t OldSymbolVersion = 9;
// Below this version colours are read with ReadColorInfoV3 and no hatch record follows.
constexpr int32_t ColorInfoV10Version = 10;
// From this file version the oldest record stores the picture settings.
constexpr int32_t BildSettingsFileVersion = 8;
// The largest size step of a symbol run the editor offers, in per cent.
constexpr int32_t MaxSymbolPercent = 1000;

// Moves each edge inwards by D, so the size shrinks by 2 * D. For example, R (0, 0, 100, 60) with
// D 5 gives (5, 5, 90, 50).
TGPRectF Shrunk(const TGPRectF& R, float D) { return TGPRectF(R.X + D, R.Y + D, R.Width - 2 * D, R.Height - 2 * D); }

// Fills the four-point polygon with Brush; the bevel and side painting of the picture frame all go
// through here.
void FillQuad(TMyGraphics& Graphics, const TGPBrush& Brush, const std::array<TGPPointF, 4>& Quad)
{
    Graphics.FillPolygon(&Brush, Quad.data(), 4);
}

}  // namespace

// A new frame starts as a line frame with three lines. The picture frame, symbol and pattern
// settings keep their field defaults.
TFeldRahmen::TFeldRahmen(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY)
{
    SetFeldType(ftDynRahmen);
    // Must run before SetDefaults, which adds its lines to the FRahmenInfos made here.
    CreateSubObjects();
    SetDefaults();
    SetCanRotate(true);
}

// Builds fresh sub-objects, then copies the settings only when Source is a frame. SetDefaults is
// not called, so a non-frame source leaves the line stack empty.
TFeldRahmen::TFeldRahmen(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldBasis(Source, Copy, OffsetX, OffsetY)
{
    CreateSubObjects();
    if (const auto* rahmen = dynamic_cast<const TFeldRahmen*>(&Source))
        CopyFrom(*rahmen);
}

TFeldRahmen::~TFeldRahmen() = default;

// Differs from CreateCopy only in passing Copy false and no offset to the base constructor.
std::unique_ptr<TFeldBasis> TFeldRahmen::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldRahmen(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldRahmen::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldRahmen(Source, true, OffsetX, OffsetY));
}

void TFeldRahmen::CreateSubObjects()
{
    // The line stack starts with the rectangle form.
    FRahmenInfos = std::make_unique<TRahmenInfos>(ftRechteck);
    FRMusterInfos = std::make_unique<TRMusterInfos>();
    FInnerFill = std::make_unique<TFillInfo>(bfVert, 0xFFFFFF00, 0xFF008000, false, frtReadFirst);
    FInnerBild = std::make_unique<TImageInfos>();
    FRSFontCharH = std::make_unique<TRSFontChar>();
    FRSFontCharV = std::make_unique<TRSFontChar>();
    FRSShapeInfoH = std::make_unique<TShapeInfo>();
    FRSShapeInfoV = std::make_unique<TShapeInfo>();
}

void TFeldRahmen::SetDefaults()
{
    FRahmenInfos->Add(rletEckig, 0xFF0000FF, 2, 5, 20);
    FRahmenInfos->Add(rletEckig, 0xFFFF0000, 4, 5, 20);
    FRahmenInfos->Add(rletEckig, 0xFF0000FF, 2, 5, 20);
}

// Sub-objects are copied into this frame's own instances through Copy and Assign. Only the texture
// picture is shared by pointer.
void TFeldRahmen::CopyFrom(const TFeldRahmen& Source)
{
    FRahmenType = Source.FRahmenType;
    FFuellInnen = Source.FFuellInnen;
    FInnerFill->Copy(Source.FInnerFill.get());
    FInnerBild->Assign(*Source.FInnerBild);
    FZeigeBild = Source.FZeigeBild;
    FRahmenAnBild = Source.FRahmenAnBild;
    FHBildAusr = Source.FHBildAusr;
    FVBildAusr = Source.FVBildAusr;
    FRahmenInfos->Copy(*Source.FRahmenInfos);
    FRMusterInfos->Copy(*Source.FRMusterInfos);
    FRBRahmenType = Source.FRBRahmenType;
    FRahmenBreite = Source.FRahmenBreite;
    FRFuellung = Source.FRFuellung;
    FRFarbe = Source.FRFarbe;
    FRMusterName = Source.FRMusterName;
    FRMusterImage = Source.FRMusterImage;
    FRSymbolArt = Source.FRSymbolArt;
    FRSFontVert = Source.FRSFontVert;
    FRSShapeVert = Source.FRSShapeVert;
    FSymbole = Source.FSymbole;
    FRSFontCharH->Assign(*Source.FRSFontCharH);
    FRSFontCharV->Assign(*Source.FRSFontCharV);
    FRSShapeInfoH->Assign(*Source.FRSShapeInfoH);
    FRSShapeInfoV->Assign(*Source.FRSShapeInfoV);
    // Each metafile symbol is rebuilt as a new object, and a null source leaves null here.
    FRSMetaInfoH = Source.FRSMetaInfoH ? std::make_unique<TRSMetaInfo>(*Source.FRSMetaInfoH) : nullptr;
    FRSMetaInfoV = Source.FRSMetaInfoV ? std::make_unique<TRSMetaInfo>(*Source.FRSMetaInfoV) : nullptr;
}

// The base settings are always copied, and the frame settings only from another frame.
void TFeldRahmen::CopyValues(const TFeldBasis& Source)
{
    TFeldBasis::CopyValues(Source);
    if (const auto* rahmen = dynamic_cast<const TFeldRahmen*>(&Source))
        CopyFrom(*rahmen);
}

// rtLinien and any value the switch does not list fall through to the line-frame name.
QString TFeldRahmen::GetFeldTypeName() const
{
    switch (FRahmenType) {
    case rtBild:
        return QStringLiteral("Bilder-Rahmen");
    case rtSymbol:
        return QStringLiteral("Symbol-Rahmen");
    case rtMuster:
        return QStringLiteral("Muster-Rahmen");
    case rtSchmuck:
        return QStringLiteral("Schmuck-Rahmen");
    case rtLinien:
        break;
    }
    return QStringLiteral("Linien-Rahmen");
}

// The same name returns at once, so the texture is not looked up again.
void TFeldRahmen::SetBilderRahmenName(const QString& Value)
{
    if (Value == FRMusterName)
        return;
    FRMusterName = Value;
    // An empty name drops the picture, so the picture frame paints its sides unfilled when it uses
    // the texture fill.
    if (Value.isEmpty()) {
        FRMusterImage.reset();
        return;
    }
    FRMusterImage = GetTextureImage(Value);
    // A name the library does not know ends with both the picture and the name empty.
    if (!FRMusterImage)
        FRMusterName.clear();
}

// Replaces any metafile symbol held before.
void TFeldRahmen::CreateMetaInfoH(const TGPMetafile& Graphic, int32_t Width, int32_t Height)
{
    FRSMetaInfoH = std::make_unique<TRSMetaInfo>(Graphic, Width, Height);
}

void TFeldRahmen::CreateMetaInfoV(const TGPMetafile& Graphic, int32_t Width, int32_t Height)
{
    FRSMetaInfoV = std::make_unique<TRSMetaInfo>(Graphic, Width, Height);
}

void TFeldRahmen::FreeMetaInfoV() { FRSMetaInfoV.reset(); }

// Registers the horizontal symbol font, and the vertical one only when its family differs. The
// Canvas keeps the last family set.
void TFeldRahmen::GetUsedFonts(QPainter& Canvas)
{
    QFont font = Canvas.font();
    font.setFamily(FRSFontCharH->FontName());
    Canvas.setFont(font);
    AddUsedFont(font);
    if (FRSFontCharV->FontName() != FRSFontCharH->FontName()) {
        font.setFamily(FRSFontCharV->FontName());
        Canvas.setFont(font);
        AddUsedFont(font);
    }
}

bool TFeldRahmen::HasFilling() const { return FInnerFill->DoFill(); }

// The new background picture is also switched on, so HasFilling reports true afterwards.
void TFeldRahmen::NewFilling(const QString& Filename)
{
    FInnerFill->ChangeBGToImage(Filename);
    FInnerFill->SetDoFill(true);
}

// Only the line stack holds paths to void; the other kinds keep none.
void TFeldRahmen::ResetPaths() { FRahmenInfos->VoidPaths(); }

void TFeldRahmen::UpdateUsedResources() { FInnerFill->UpdateUsedStruktur(); }

// ----------------------------------------------------------------- painting

void TFeldRahmen::Paint(TMyGraphics& Graphics)
{
    // The state from BeginPaint is restored on both the normal and the exception path, which also
    // undoes the rotation that PaintRahmen applies.
    const GraphicsState state = BeginPaint(Graphics);
    try {
        PaintBackdrop(Graphics);
        // Design view shows only the object's name, and only when its font, brush and format all
        // exist.
        if (FelderEntwurf) {
            if (EntwurfFont && EntwurfTextBrush && EntwurfFormat)
                Graphics.DrawString(FeldName(), -1, EntwurfFont.get(), RelRect(), EntwurfFormat.get(),
                                    EntwurfTextBrush.get());
        } else if ((IsSelected() && !ShowBitmap()) || DruckAktiv) {
            // The full frame is painted while the object is selected without bitmap display, or
            // while printing; otherwise the cached bitmap is shown.
            PaintRahmen(Graphics, RelRect());
        } else {
            PaintShowBitmap(Graphics);
        }
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

// The base paints first, then the frame in the object's relative rectangle on top.
void TFeldRahmen::PaintOnBitmap(TMyGraphics& Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    PaintRahmen(Graphics, RelRect());
}

// Symbol and ornament frames report 0, so a picture is fitted to them without a border allowance.
float TFeldRahmen::BorderWidth() const
{
    switch (FRahmenType) {
    case rtLinien:
        return FRahmenInfos->Breite();
    case rtBild:
        return float(FRahmenBreite);
    case rtMuster:
        return FRMusterInfos->Breite();
    case rtSymbol:
    case rtSchmuck:
        break;
    }
    return 0;
}

void TFeldRahmen::PaintRahmen(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // The spacing is taken off every edge before any kind paints.
    TGPRectF r = Shrunk(OutRect, Abstand());
    // Fitting to the picture applies only when the picture is shown and the frame is fitted to it,
    // and never for symbol frames. The border width is passed only when the fill lies inside the
    // border.
    if (FZeigeBild && FRahmenAnBild && FRahmenType != rtSymbol)
        FInnerBild->AlignOutRect(r, FFuellInnen ? BorderWidth() : 0.0f, FHBildAusr, FVBildAusr);
    // The rotation stays in force for the kind painter below, and the caller restores it.
    if (Angle() != 0)
        Graphics.RotateTransform(-Angle());
    switch (FRahmenType) {
    case rtLinien:
        PaintLinienRahmen(Graphics, r);
        break;
    case rtBild:
        PaintBilderRahmen(Graphics, r);
        break;
    case rtSymbol:
        PaintSymbolRahmen(Graphics, r);
        break;
    case rtMuster:
        PaintMusterRahmen(Graphics, r);
        break;
    case rtSchmuck:
        // The ornament kind draws nothing here and only records r as its inner area.
        FInnerRect = r;
        break;
    }
}

// The fill is painted first so that the picture lies over it.
void TFeldRahmen::PaintInner(TMyGraphics& Graphics, const TGPRectF& Rect)
{
    FInnerFill->Fill(Graphics, Rect, false);
    if (FZeigeBild)
        FInnerBild->Paint(Graphics, Rect, false);
}

void TFeldRahmen::PaintLinienRahmen(TMyGraphics& Graphics, const TGPRectF& R)
{
    // True when there is a fill or a picture to paint inside.
    const bool inner = FZeigeBild || FInnerFill->DoFill();
    // With the fill under the frame, the inner part is clipped to the first line's deflated path
    // but laid over the whole of R, so the later lines cover its edge.
    if (!FFuellInnen && inner) {
        if (const TRLinienInfo* first = FRahmenInfos->First()) {
            // Saving before the clip lets Restore drop the clip again.
            const GraphicsState state = Graphics.Save();
            TGPGraphicsPath clip;
            first->CreateClippingPath(clip, first->DeflateRect(R));
            Graphics.SetClip(&clip, CombineModeIntersect);
            PaintInner(Graphics, R);
            Graphics.Restore(state);
        } else {
            // Without lines the fill lies under the whole frame.
            PaintInner(Graphics, R);
        }
    }
    // With the fill inside the border, the rectangle shrinks by the sum of all line widths. Widths
    // 2, 4 and 2 on R (0, 0, 100, 60) give (8, 8, 84, 44), which the last line then inflates and
    // clips to.
    if (FFuellInnen && inner && FRahmenInfos->Count() > 0) {
        float sum = 0;
        for (int i = 0; i < FRahmenInfos->Count(); ++i)
            sum += FRahmenInfos->Linie(i)->Breite();
        TGPRectF r = Shrunk(R, sum);
        const TRLinienInfo* last = FRahmenInfos->Last();
        last->InflateRect(r);
        TGPGraphicsPath clip;
        last->CreateClippingPath(clip, r);
        const GraphicsState state = Graphics.Save();
        Graphics.SetClip(&clip, CombineModeIntersect);
        PaintInner(Graphics, r);
        Graphics.Restore(state);
    }
    // The lines are drawn after any fill so they lie on top of it.
    FRahmenInfos->Draw(Graphics, R, FInnerRect, false, true);
}

// Each side is a trapezoid mitred at the corners. With R (0, 0, 200, 100) and width 20, left is
// (0,0), (20,20), (20,80), (0,100) and the inner rectangle is (20, 20, 160, 60).
void TFeldRahmen::PaintBilderRahmen(TMyGraphics& Graphics, const TGPRectF& R)
{
    const float b = float(FRahmenBreite), x = R.X, y = R.Y, w = R.Width, h = R.Height;
    FInnerRect = Shrunk(R, b);
    const std::array<TGPPointF, 4> left = {{{x, y}, {x + b, y + b}, {x + b, y + h - b}, {x, y + h}}};
    const std::array<TGPPointF, 4> top = {{{x, y}, {x + w, y}, {x + w - b, y + b}, {x + b, y + b}}};
    const std::array<TGPPointF, 4> right = {{{x + w - b, y + b}, {x + w, y}, {x + w, y + h}, {x + w - b, y + h - b}}};
    const std::array<TGPPointF, 4> bottom = {{{x + b, y + h - b}, {x + w - b, y + h - b}, {x + w, y + h}, {x, y + h}}};
    // fueVerlauf fills all four sides with the one solid colour FRFarbe. Other fills, and the
    // pattern fill without a picture, leave the sides unfilled.
    if (FRFuellung == fueVerlauf) {
        const TGPSolidBrush brush(ColorToARGB(FRFarbe));
        for (const auto* quad : {&left, &top, &right, &bottom})
            FillQuad(Graphics, brush, *quad);
    } else if (FRFuellung == fueMuster && FRMusterImage) {
        // A brush of this paint's own: the zoom thread paints clones that
        // share the picture.
        TGPTextureBrush brush(FRMusterImage.get(), WrapModeTile);
        FillQuad(Graphics, brush, top);
        FillQuad(Graphics, brush, bottom);
        // The brush is turned by 90 degrees before the left and right sides, so the texture runs
        // along them.
        brush.RotateTransform(90, MatrixOrderPrepend);
        FillQuad(Graphics, brush, left);
        FillQuad(Graphics, brush, right);
    }
    // The bevel lays translucent shades over the sides. A raised frame lights left and top and
    // darkens right and bottom, and a sunk frame swaps them. Top and bottom take the stronger
    // shade of each pair.
    if (FRBRahmenType != brtFlach) {
        const ARGB light48 = 0x30FFFFFF, light64 = 0x40FFFFFF, dark48 = 0x30000000, dark64 = 0x40000000;
        const bool raised = FRBRahmenType == brtErhoben;
        TGPSolidBrush brush(raised ? light48 : dark48);
        FillQuad(Graphics, brush, left);
        brush.SetColor(raised ? light64 : dark64);
        FillQuad(Graphics, brush, top);
        brush.SetColor(raised ? dark48 : light48);
        FillQuad(Graphics, brush, right);
        brush.SetColor(raised ? dark64 : light64);
        FillQuad(Graphics, brush, bottom);
    }
    // The fill and picture go into the hole only after the sides are painted.
    PaintInner(Graphics, FInnerRect);
}

// Without the inside fill, the fill and picture lie under the whole rectangle before the symbols.
// With it, they fill only the area the symbol painter returns.
void TFeldRahmen::PaintSymbolRahmen(TMyGraphics& Graphics, const TGPRectF& R)
{
    if (!FFuellInnen)
        PaintInner(Graphics, R);
    // Shape symbols get their vertical info only when FRSShapeVert is set. Metafile symbols need a
    // horizontal info, and every other case, including a metafile kind without one, paints font
    // symbols.
    if (FRSymbolArt == rsaShape)
        FInnerRect = PaintShapeSymbols(Graphics, R, *FRSShapeInfoH, FRSShapeVert ? FRSShapeInfoV.get() : nullptr,
                                       FSymbole);
    else if (FRSymbolArt == rsaEMFImage && FRSMetaInfoH)
        FInnerRect = PaintMetaSymbols(Graphics, R, *FRSMetaInfoH, FRSMetaInfoV.get(), FSymbole);
    else
        FInnerRect = PaintFontSymbols(Graphics, R, *FRSFontCharH, *FRSFontCharV, FRSFontVert, FSymbole);
    if (FFuellInnen)
        PaintInner(Graphics, FInnerRect);
}

// The fill is ordered the same way as for symbol frames, with the pattern painter returning the
// inner area.
void TFeldRahmen::PaintMusterRahmen(TMyGraphics& Graphics, const TGPRectF& R)
{
    if (!FFuellInnen)
        PaintInner(Graphics, R);
    const TGPRectF inner = FRMusterInfos->Paint(Graphics, R);
    if (FFuellInnen)
        PaintInner(Graphics, inner);
}

// ------------------------------------------------------------------- record

std::unique_ptr<TRSMetaInfo> TFeldRahmen::ReadMetaInfo(TReader& Reader)
{
    // A false flag stands for a missing metafile symbol; otherwise the info reads itself from
    // Reader.
    if (!Reader.ReadBoolean())
        return nullptr;
    return std::make_unique<TRSMetaInfo>(Reader);
}

// ReadMetaInfo reads a flag first, so a null info writes false in its place.
void TFeldRahmen::WriteMetaInfo(TWriter& Writer, const TRSMetaInfo* Info)
{
    if (Info)
        Info->Write(Writer);
    else
        Writer.WriteBoolean(false);
}

void TFeldRahmen::_Write(TWriter& Writer) const
{
    // The leading true and the type tag come before the base record.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftDynRahmen));
    TFeldBasis::_Write(Writer);
    Writer.WriteInteger(int32_t(FRahmenType));
    FInnerFill->Write(Writer);
    FInnerBild->Write(Writer);
    Writer.WriteBoolean(FZeigeBild);
    Writer.WriteBoolean(FRahmenAnBild);
    Writer.WriteInteger(int32_t(FHBildAusr));
    Writer.WriteInteger(int32_t(FVBildAusr));
    Writer.WriteBoolean(FFuellInnen);
    // Only the chosen kind's settings are stored, so the other kinds' settings are not written.
    switch (FRahmenType) {
    case rtLinien:
        FRahmenInfos->Write(Writer);
        break;
    case rtBild:
        Writer.WriteInteger(int32_t(FRBRahmenType));
        Writer.WriteInteger(FRahmenBreite);
        Writer.WriteInteger(int32_t(FRFuellung));
        Writer.WriteInteger(int32_t(FRFarbe));
        // Only the texture name is stored. Reading looks the picture up again through
        // SetBilderRahmenName.
        Writer.WriteString(FRMusterName);
        break;
    case rtSymbol:
        Writer.WriteInteger(int32_t(FRSymbolArt));
        Writer.WriteBoolean(FRSFontVert);
        FRSFontCharH->Write(Writer);
        FRSFontCharV->Write(Writer);
        WriteMetaInfo(Writer, FRSMetaInfoH.get());
        WriteMetaInfo(Writer, FRSMetaInfoV.get());
        Writer.WriteBoolean(FRSShapeVert);
        FRSShapeInfoH->Write(Writer);
        FRSShapeInfoV->Write(Writer);
        Writer.WriteBoolean(FSymbole.Spiegeln);
        Writer.WriteInteger(FSymbole.MinAbstand);
        Writer.WriteBoolean(FSymbole.FixAbstand);
        Writer.WriteInteger(int32_t(FSymbole.VarGroesse));
        Writer.WriteInteger(FSymbole.MinGroesse);
        break;
    case rtMuster:
        FRMusterInfos->Write(Writer);
        break;
    case rtSchmuck:
        break;
    }
}

void TFeldRahmen::_Read(TReader& Reader)
{
    TFeldBasis::_Read(Reader);
    // The metafile symbols are dropped first, so a record whose kind does not read them ends with
    // none.
    FRSMetaInfoH.reset();
    FRSMetaInfoV.reset();
    if (LayoutVersion >= CurrentRecordVersion) {
        FRahmenType = TRahmenType(ReadOrdinal(Reader, RahmenTypeCount));
        FInnerFill->Read(Reader);
        FInnerBild->Read(Reader, LayoutVersion, true, true, true);
        FZeigeBild = Reader.ReadBoolean();
        FRahmenAnBild = Reader.ReadBoolean();
        FHBildAusr = THAlignment(ReadOrdinal(Reader, halRight + 1));
        FVBildAusr = TVAlignment(ReadOrdinal(Reader, valBottom + 1));
        FFuellInnen = Reader.ReadBoolean();
        // The current layout reads the new symbol part and always includes symbols and strips.
        ReadKindPart(Reader, true, true);
        return;
    }
    if (LayoutVersion >= V35RecordVersion)
        ReadV35(Reader);
    else
        ReadV12(Reader);
    // Every record older than the current layout sets SetAlt6EckForm on the line stack's form.
    FRahmenInfos->Form().SetAlt6EckForm(true);
}

// Differs from the current layout in using ReadBis35 for the picture and the older symbol part.
void TFeldRahmen::ReadV35(TReader& Reader)
{
    FRahmenType = TRahmenType(ReadOrdinal(Reader, RahmenTypeCount));
    FInnerFill->Read(Reader);
    FInnerBild->ReadBis35(Reader, LayoutVersion, true, true, true);
    FZeigeBild = Reader.ReadBoolean();
    FRahmenAnBild = Reader.ReadBoolean();
    FHBildAusr = THAlignment(ReadOrdinal(Reader, halRight + 1));
    FVBildAusr = TVAlignment(ReadOrdinal(Reader, valBottom + 1));
    FFuellInnen = Reader.ReadBoolean();
    ReadKindPart(Reader, false, true);
}

// Old records store one fill kind with colours, texture name and hatch. These are turned into a
// background for FInnerFill here.
void TFeldRahmen::ReadV12(TReader& Reader)
{
    FRahmenType = TRahmenType(ReadOrdinal(Reader, RahmenTypeCount));
    const TFillType kind = ConvertOldFillType(Reader.ReadInteger());
    TColorInfo colours;
    if (LayoutVersion < ColorInfoV10Version)
        ReadColorInfoV3(Reader, colours);
    else
        ReadColorInfoV10(Reader, colours);
    const QString musterName = Reader.ReadString();
    THatchInfo hatch;
    // Hatch records exist only from version 10; before that a hatched fill gets the default hatch.
    const bool hasHatch = LayoutVersion >= ColorInfoV10Version;
    if (hasHatch)
        ReadHatchInfo(Reader, hatch);
    switch (kind) {
    case ftBlending:
        FInnerFill->SetFillBG(MakeFill<TFillBlending>(colours));
        break;
    case ftTexture:
        FInnerFill->SetFillBG(MakeFill<TFillTexture>(musterName));
        break;
    case ftHatched:
        FInnerFill->SetFillBG(hasHatch ? MakeFill<TFillHatch>(hatch) : MakeFill<TFillHatch>());
        break;
    // The none and image kinds give no background, and the fill stays off for them.
    case ftNone:
    case ftImage:
        FInnerFill->SetFillBG(nullptr);
        break;
    }
    FInnerFill->SetDoFill(kind == ftBlending || kind == ftTexture || kind == ftHatched);
    FInnerBild->Read(Reader, LayoutVersion, true, true, true);
    // From file version 8 the picture settings are stored. Before that the picture is shown only
    // when the old fill kind was the image.
    if (DateiVersion >= BildSettingsFileVersion) {
        FZeigeBild = Reader.ReadBoolean();
        FRahmenAnBild = Reader.ReadBoolean();
        FHBildAusr = THAlignment(ReadOrdinal(Reader, halRight + 1));
        FVBildAusr = TVAlignment(ReadOrdinal(Reader, valBottom + 1));
    } else {
        FZeigeBild = kind == ftImage;
    }
    FFuellInnen = Reader.ReadBoolean();
    // Symbol and pattern parts exist only from version 9.
    ReadKindPart(Reader, false, LayoutVersion >= OldSymbolVersion);
}

// Current selects the symbol layout. WithSymbolsAndStrips false skips the symbol and pattern
// parts, which leaves their sub-objects as they were. Line and picture frame parts are always
// read.
void TFeldRahmen::ReadKindPart(TReader& Reader, bool Current, bool WithSymbolsAndStrips)
{
    switch (FRahmenType) {
    case rtLinien:
        FRahmenInfos->Read(Reader);
        break;
    case rtBild:
        ReadBilderRahmen(Reader);
        break;
    case rtSymbol:
        if (Current)
            ReadSymbolRahmen(Reader);
        else if (WithSymbolsAndStrips)
            ReadSymbolRahmenV35(Reader);
        break;
    case rtMuster:
        if (WithSymbolsAndStrips)
            FRMusterInfos->Read(Reader);
        break;
    case rtSchmuck:
        break;
    }
}

void TFeldRahmen::ReadBilderRahmen(TReader& Reader)
{
    FRBRahmenType = TRBRahmenType(ReadOrdinal(Reader, RBRahmenTypeCount));
    const int32_t breite = Reader.ReadInteger();
    // A width outside 0 to MaxLayoutLength aborts the read through RaiseReadError.
    if (breite < 0 || breite > MaxLayoutLength)
        RaiseReadError();
    FRahmenBreite = breite;
    // Only fill values up to fueSchraffur are accepted.
    FRFuellung = TFuellung(ReadOrdinal(Reader, fueSchraffur + 1));
    FRFarbe = TColor(Reader.ReadInteger());
    // An unknown texture leaves the name empty after reading.
    SetBilderRahmenName(Reader.ReadString());
}

void TFeldRahmen::ReadSymbolSettings(TReader& Reader)
{
    FSymbole.Spiegeln = Reader.ReadBoolean();
    // The distance may be negative, down to -MaxLayoutLength. The size is limited to 0 to
    // MaxSymbolPercent, and any value outside aborts the read.
    const int32_t abstand = Reader.ReadInteger();
    if (abstand < -MaxLayoutLength || abstand > MaxLayoutLength)
        RaiseReadError();
    FSymbole.MinAbstand = abstand;
    FSymbole.FixAbstand = Reader.ReadBoolean();
    FSymbole.VarGroesse = TRSVarGroesse(ReadOrdinal(Reader, RSVarGroesseCount));
    const int32_t groesse = Reader.ReadInteger();
    if (groesse < 0 || groesse > MaxSymbolPercent)
        RaiseReadError();
    FSymbole.MinGroesse = groesse;
}

// Reads in the exact order that _Write writes the symbol part.
void TFeldRahmen::ReadSymbolRahmen(TReader& Reader)
{
    FRSymbolArt = TRSymbolArt(ReadOrdinal(Reader, RSymbolArtCount));
    FRSFontVert = Reader.ReadBoolean();
    FRSFontCharH->Read(Reader);
    FRSFontCharV->Read(Reader);
    FRSMetaInfoH = ReadMetaInfo(Reader);
    FRSMetaInfoV = ReadMetaInfo(Reader);
    FRSShapeVert = Reader.ReadBoolean();
    FRSShapeInfoH->Read(Reader);
    FRSShapeInfoV->Read(Reader);
    ReadSymbolSettings(Reader);
}

// Older symbol records hold only the horizontal font symbol and no vertical flags or shapes, so
// those keep their previous state.
void TFeldRahmen::ReadSymbolRahmenV35(TReader& Reader)
{
    FRSymbolArt = TRSymbolArt(ReadOrdinal(Reader, RSymbolArtCount));
    FRSFontCharH->Read(Reader);
    FRSMetaInfoH = ReadMetaInfo(Reader);
    FRSMetaInfoV = ReadMetaInfo(Reader);
    ReadSymbolSettings(Reader);
}
