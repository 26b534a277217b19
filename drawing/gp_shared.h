#pragma once

// The drawing objects the whole program borrows instead of making its
// own for every stroke, and the encoders for saving pictures. InitGPShared
// creates them at start-up and registers the TIFF picture class with the
// class library's pictures; DoneGPShared frees them and unregisters it.
// Users never free them. They belong to the UI thread: only the program's
// controls set colour, width and style, just before each use; painting that
// the zoom thread also runs makes drawing objects of its own and only reads
// the ones nobody changes after start-up.

#include "drawing/gp_ext_pen.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_codecs.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_image_attributes.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QPainter;

// Major, minor, release and build of the GDI+ the program draws with.
extern std::array<int32_t, 4> GdiPlusVersion;

extern std::unique_ptr<TGPPen> GPSharedPen;
extern std::unique_ptr<TGPExtPen> GPSharedExtPen;
extern std::unique_ptr<TGPSolidBrush> GPSharedBrush;
extern std::unique_ptr<TGPSolidBrush> GPBlackBrush;
extern std::unique_ptr<TGPSolidBrush> GPWhiteBrush;
// Editor marks (opaque black unless a user sets its colour first).
extern std::unique_ptr<TGPSolidBrush> GPMarkBrush;
extern std::unique_ptr<TGPSolidBrush> GPGrayBrush;
extern std::unique_ptr<TGPHatchBrush> GPCheckerBrush;
// Text in a rectangle, trimmed at a word.
extern std::unique_ptr<TGPStringFormat> GPFormatWordTrim;
// Text centred both ways in a rectangle.
extern std::unique_ptr<TGPStringFormat> GPFormatCentered;
// A copy of the generic typographic format for single strings (UI thread
// only: users set its alignments before each use).
extern std::unique_ptr<TGPStringFormat> GPFormatTypographic;
// Texts drawn in a fixed family.
extern std::unique_ptr<TGPFontFamily> GPFamilyArial;
// Receives a font's family when the drawing context asks a font for it.
extern std::unique_ptr<TGPFontFamily> GPFamilyScratch;
// Draws pictures grey (the disabled state); alpha stays as it is.
extern std::unique_ptr<TGPImageAttributes> GPGrayAttributes;
// The grey colour matrix of GPGrayAttributes, for attributes of one's own.
ColorMatrix GPGrayMatrix();

// The encoders by MIME type; all zeros when none is installed.
extern TGUID BmpEncoderClsid;
extern TGUID JpegEncoderClsid;
extern TGUID GifEncoderClsid;
extern TGUID TiffEncoderClsid;
extern TGUID PngEncoderClsid;
extern TGUID IconEncoderClsid;
// One quality parameter for every JPEG save; a save points its Value at
// its own quality first.
extern EncoderParameters JpegEncoderParams;

void InitGPShared();
void DoneGPShared();

// Colour, width and dash style of the shared pen, with a flat dash cap.
void SetSharedPen(ARGB Color, float Width, DashStyle Style);
void SetSharedPenRGB(TColor Color, float Width, DashStyle Style);
// Colour, width and extended dash style of the shared extended pen, with a
// flat dash cap.
void SetSharedExtPen(ARGB Color, float Width, TExtDashStyle ExtDashStyle);

// The index of the first installed encoder of that MIME type (case
// ignored) with its class identifier; -1 and Clsid unchanged when none.
int GetEncoderClsid(const QString& MimeType, TGUID& Clsid);

// The class library's brush style (0 solid, 1 clear, 2..7 the hatches) as a
// GDI+ hatch style: solid is the 90 percent hatch, clear HatchStyleTotal.
HatchStyle BrushStyleToHatchStyle(int32_t Style);
// The class library's pen style as a dash style: dash, dot, dash-dot and
// dash-dot-dot; solid for anything else.
TExtDashStyle PenStyleToExtDashStyle(int32_t Style);

// The class library's text alignments as the format's alignment and line
// alignment.
void SetAlignments(TGPStringFormat& Format, TAlignment Alignment, TTextLayout TextLayout);

// One item of a dash-style list: Rect filled with the painter's brush and a
// line of width 3 in the dash style across its middle, black when selected.
void DrawDashStyleSample(QPainter& Canvas, DashStyle Style, const TRect& Rect, bool Selected);
