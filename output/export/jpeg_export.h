#pragma once

// Every page of the program's calendar as a JPEG file, in the calendar's
// order and with fixed name suffixes: Base-TS.jpg for the title (side),
// Base-01.jpg, Base-02.jpg, … for the calendar pages and Base-SS.jpg for
// the special page. One page picture at a time, of the pixel size the
// caller gives; the page fills the picture's width, and that resolution
// goes into the file. The caller sets the printing flag, computes the
// appointments, and afterwards restores the current week, month and year
// and the page rectangles, also after a failure; a picture that cannot be
// made or saved raises an exception, and the files written so far stay.

#include "platform/gdiplus/gp_types.h"

#include <QString>

class TGPBitmap;
class TKalenderSeite;

// Paints the page into the bitmap in tenths of a millimetre at the
// bitmap's resolution: cleared to opaque white first when ClearWhite,
// turned by 180 degrees about the centre of OutRect when Rotate180, moved
// by (DX, DY). Only the pixels inside PixelClip (when given) change.
void RenderPageToBitmap(TGPBitmap& Bitmap, TKalenderSeite* Page, float DX, float DY, const TGPRectF& OutRect,
                        bool Rotate180, bool ClearWhite, const TGPRect* PixelClip = nullptr);

// The picture of one page at Size, resolution and all, as a new bitmap.
std::unique_ptr<TGPBitmap> NewPageBitmap(const TGPSize& Size);

// One page into Base + "-" + Suffix + ".jpg", with its status text.
void ExportPageJpeg(TKalenderSeite* Page, const TGPSize& Size, const QString& Caption, const QString& Base,
                    const QString& Suffix);
// The title side into Base + "-TS.jpg": the upper half the title page
// turned by 180 degrees, the lower half the title page's lower half.
void ExportTitleSideJpeg(const TGPSize& Size, const QString& Base);

// By the calendar's kind, in the order booklet, book, month-based pages,
// week-based pages.
void ExportHeftJpeg(const QString& Base, const TGPSize& Size);
// A book gives no JPEG files.
void ExportBuchJpeg(const QString& Base);
void ExportMonthPagesJpeg(const QString& Base, const TGPSize& Size);
void ExportWeekPagesJpeg(const QString& Base, const TGPSize& Size);
