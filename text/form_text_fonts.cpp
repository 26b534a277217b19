/*
 * Builds fonts whose metrics come from the font engine in tenths of a millimetre, and appends
 * kerned glyph outlines to text paths. A sorted cache hands out one font per name, size, bold and
 * italic. Lookups binary-search the vector, either with the shared key FKey or with the plain
 * values, and a miss inserts at the position found. The order therefore holds, and returned
 * pointers stay valid, since the vector moves only the owning pointers.
 */
#include "text/form_text_fonts.h"

#include <algorithm>

std::unique_ptr<TMyFormTextFonts> FormTextFonts;
std::unique_ptr<TGPMatrix> FormTextMatrix;

TMyFormTextFont::TMyFormTextFont() : FFontInfo(std::make_unique<TGPFontInfo>()) {}

TMyFormTextFont::TMyFormTextFont(const TGPFontInfo& FontInfo) : FFontInfo(std::make_unique<TGPFontInfo>(FontInfo))
{
    LoadMetrics();
}

void TMyFormTextFont::LoadMetrics()
{
    // The description's em height is in tenths of a millimetre, so the
    // font's logical units are too.
    SetFont(FFontInfo->GetLogFont(), true);
    // Without an engine every metric stays 0.
    if (!Engine())
        return;
    const TTextMetric tm = FontMetrics();
    FAscent = tm.tmAscent;
    FDescent = tm.tmDescent;
    FIntLeading = tm.tmInternalLeading;
    FExtLeading = tm.tmExternalLeading;
    // With ascent 30, descent 8 and external leading 2, the leading is 10 and the line height 40;
    // the underline sits at 4 with width 2.
    FLeading = FDescent + FExtLeading;
    FLineHeight = FAscent + FLeading;
    // The x-height in the font's own units keeps small capitals the same
    // on every screen.
    FXHeight = FAscent - tm.xHeight;
    FSpaceWidth = GlyphWidth(QChar(), QLatin1Char(' '));
    FHyphenWidth = GlyphWidth(QChar(), QLatin1Char('-'));
    FUnderlinePos = FDescent / 2;
    FUnderlineWidth = FDescent / 4;
}

const TGlyphData* TMyFormTextFont::GetGlyphData(QChar Ch)
{
    if (const TGlyphData* data = GlyphCache().Find(Ch))
        return data;
    return LoadGlyph(Ch);
}

float TMyFormTextFont::GlyphWidth(QChar LastCh, QChar Ch)
{
    float w = GetGlyphData(Ch)->CellInc().X;
    if (!LastCh.isNull())
        w += float(KerningPairs().GetAmount(LastCh, Ch));
    return w;
}

// RelPosX is the caller's pen position. Kerning moves it here, but the caller must add the
// returned advance, and glyphs with empty outlines add nothing to the path.
float TMyFormTextFont::AddGlyph(QChar LastCh, QChar Ch, float& RelPosX, TGPGraphicsPath* TextPath)
{
    if (!LastCh.isNull())
        RelPosX += float(KerningPairs().GetAmount(LastCh, Ch));
    const TGlyphData* glyph = GetGlyphData(Ch);
    if (TextPath && glyph->Path()->GetPointCount() > 0) {
        TGPGraphicsPath copy(*glyph->Path());
        // The shared matrix is reset so that only this shift applies to the copy.
        FormTextMatrix->Reset();
        FormTextMatrix->Translate(RelPosX, 0);
        copy.Transform(FormTextMatrix.get());
        TextPath->AddPath(copy, false);
    }
    return glyph->CellInc().X;
}

bool TMyFormTextFont::HasGlyph(QChar Ch) const
{
    return Engine() && Engine()->HasGlyph(Ch);
}

namespace {

int CompareValues(const QString& NameA, float SizeA, bool BoldA, bool ItalicA, const QString& NameB, float SizeB,
                  bool BoldB, bool ItalicB)
{
    // Returns -1, 0 or 1, ordering by case-insensitive name, then exact float size, then regular
    // before bold, then upright before italic.
    const int byName = QString::compare(NameA, NameB, Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0 ? -1 : 1;
    if (SizeA != SizeB)
        return SizeA < SizeB ? -1 : 1;
    if (BoldA != BoldB)
        return BoldA ? 1 : -1;
    if (ItalicA != ItalicB)
        return ItalicA ? 1 : -1;
    return 0;
}

}  // namespace

int CompareFormTextFonts(const TMyFormTextFont* A, const TMyFormTextFont* B)
{
    return CompareValues(A->Fontname(), A->FontSize(), A->Bold(), A->Italic(), B->Fontname(), B->FontSize(),
                         B->Bold(), B->Italic());
}

TMyFormTextFonts::TMyFormTextFonts() : FKey(std::make_unique<TMyFormTextFont>()) {}

TMyFormTextFonts::~TMyFormTextFonts() = default;

TMyFormTextFont* TMyFormTextFonts::FindOrAdd()
{
    // A miss inserts at the lower bound a new font built from a copy of the key's description, so
    // the key can be reused.
    const auto at = std::lower_bound(FFonts.begin(), FFonts.end(), FKey.get(),
                                     [](const std::unique_ptr<TMyFormTextFont>& f, const TMyFormTextFont* key) {
                                         return CompareFormTextFonts(f.get(), key) < 0;
                                     });
    if (at != FFonts.end() && CompareFormTextFonts(at->get(), FKey.get()) == 0)
        return at->get();
    return FFonts.insert(at, std::make_unique<TMyFormTextFont>(FKey->FontInfo()))->get();
}

TMyFormTextFont* TMyFormTextFonts::GetFont(const TGPFontInfo& FontInfo)
{
    FKey->FontInfo().Assign(FontInfo);
    return FindOrAdd();
}

TMyFormTextFont* TMyFormTextFonts::GetFont(const QString& FontName, float FontSize, bool Bold, bool Italic)
{
    // Looked up by the values themselves; the key's description (whose
    // setters look the family up again) is only set for a new font.
    const auto at = std::lower_bound(FFonts.begin(), FFonts.end(), 0,
                                     [&](const std::unique_ptr<TMyFormTextFont>& f, int) {
                                         // The searched value is a dummy 0 that the comparison
                                         // ignores; each font is compared with the arguments.
                                         return CompareValues(f->Fontname(), f->FontSize(), f->Bold(), f->Italic(),
                                                              FontName, FontSize, Bold, Italic) < 0;
                                     });
    if (at != FFonts.end() &&
        CompareValues((*at)->Fontname(), (*at)->FontSize(), (*at)->Bold(), (*at)->Italic(), FontName, FontSize, Bold,
                      Italic) == 0)
        return at->get();
    TGPFontInfo& key = FKey->FontInfo();
    key.SetName(FontName);
    key.SetSize(FontSize);
    key.SetBold(Bold);
    key.SetItalic(Italic);
    return FFonts.insert(at, std::make_unique<TMyFormTextFont>(key))->get();
}

TMyFormTextFont* TMyFormTextFonts::GetSmallFont(const TMyFormTextFont* TextFont)
{
    // Converts tenths of a millimetre back to points, the inverse of PointsToMM10: x-height 20 and
    // leading 8 give 28 * 72 / 254 ≈ 7.94 points.
    return GetFont(TextFont->Fontname(), (TextFont->XHeight() + TextFont->Leading()) * 72.0f / 254.0f,
                   TextFont->Bold(), TextFont->Italic());
}
