/*
 * Makes, saves and prepares the pictures that exports draw pages into. The size is checked against
 * the byte limit before anything is allocated, and the new bitmap's status is checked afterwards.
 * The drawing context is then switched to tenths of a millimetre.
 */
#include "output/export/export_bild.h"

#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"

#include <QDir>

std::unique_ptr<TGPBitmap> NeuesExportBild(int32_t Width, int32_t Height, bool Deckend)
{
    const auto fehler = [&] {
        return Exception(QStringLiteral("Ein Bild mit %1 x %2 Bildpunkten kann nicht angelegt werden.")
                             .arg(Width)
                             .arg(Height));
    };
    // The size is computed in 64 bits, so large sizes cannot overflow. Example: 20000 × 15000
    // pixels is 1 200 000 000 bytes, which is above 1 073 741 824, so it throws before allocating.
    if (Width <= 0 || Height <= 0 || ExportBildBytes(Width, Height) > MaxExportBildBytes)
        throw fehler();
    auto bitmap = std::make_unique<TGPBitmap>(Width, Height, Deckend ? PixelFormat32bppRGB : PixelFormat32bppARGB);
    // A failed allocation may show as a bad status or as a width other than the one asked for;
    // both raise the same message.
    if (bitmap->GetLastStatus() != Ok || bitmap->GetWidth() != uint32_t(Width))
        throw fehler();
    return bitmap;
}

void SaveExportBitmap(TGPBitmap& Bitmap, const QString& FileName)
{
    if (SaveGPImageToFile(FileName, Bitmap) != Ok)
        throw Exception(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.")
                            .arg(QDir::toNativeSeparators(FileName)));
}

void RichteExportGraphicsEin(TMyGraphics& Graphics)
{
    // Faktor and page scale of 0.1 with millimetre units make one world unit a tenth of a
    // millimetre. A pixel clip has to be set before this call.
    Graphics.SetFaktor(0.1f);
    Graphics.SetPageUnit(UnitMillimeter);
    Graphics.SetPageScale(0.1f);
    Graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
    Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
}
