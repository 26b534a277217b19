/*
 * Implements the legacy object field. _Read takes the filer record and ends with the LoadObject
 * flag, and _ReadObject must follow it because that flag decides whether a header and data block
 * are consumed. WriteLayoutRecord ends with HasObject, and WriteObject writes bytes only when the
 * object is not empty, so a later read finds bytes exactly when the flag says so. Clipboard and
 * print writes add nothing. Painting draws the fill and border from the base class, then either
 * the field name in design mode or an error box with the notice.
 */
#include "objects/feld_objekt.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "document/layout_progress.h"
#include "drawing/error_box.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/streams.h"
#include "text/font_info.h"

#include <QtEndian>

#include <cstring>

namespace {

const QString Hinweis = QStringLiteral("Objekt-Feld:\n\rWird ab Version 5\n\rnicht mehr unterstützt!");

// The data size the header names.
int64_t DataSize(const char* Header)
{
    // memcpy avoids an unaligned Int32 read. The result is signed, so a size with the high bit set
    // comes back negative; callers reject that. Example: bytes 10 00 00 00 at offsets 8 to 11 give
    // 16.
    int32_t size = 0;
    std::memcpy(&size, Header + 8, 4);
    return qFromLittleEndian(size);
}

}  // namespace

TFeldObjekt::TFeldObjekt(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY, ftObjekt)
{
    SetCanEdit(false);
    SetCanRotate(true);
}

TFeldObjekt::TFeldObjekt(const TFeldObjekt& Source) : TFeldFlaeche(nullptr, nullptr, 0, 0, ftObjekt)
{
    SetCanEdit(false);
    SetCanRotate(true);
    AssignObjekt(Source);
}

TFeldObjekt::TFeldObjekt(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, Copy, OffsetX, OffsetY)
{
    SetCanEdit(false);
    // A source of another field type leaves the embedded bytes, Stretch and Abstand at their
    // defaults.
    if (const auto* objekt = dynamic_cast<const TFeldObjekt*>(&Source))
        AssignObjekt(*objekt);
}

TFeldObjekt::~TFeldObjekt() = default;

std::unique_ptr<TFeldBasis> TFeldObjekt::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldObjekt(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldObjekt::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldObjekt(Source, true, OffsetX, OffsetY));
}

void TFeldObjekt::CopyOleContainer(const QByteArray& Source, QByteArray& Target)
{
    if (Source.isEmpty())
        Target.clear();
    else
        Target = Source;
}

void TFeldObjekt::AssignObjekt(const TFeldObjekt& Source)
{
    // FLoadObject is not copied; it only describes the record that was read.
    CopyOleContainer(Source.FOLEObject, FOLEObject);
    FStretch = Source.FStretch;
    SetAbstand(Source.Abstand());
}

void TFeldObjekt::CopyValues(const TFeldBasis& Source)
{
    TFeldFlaeche::CopyValues(Source);
    if (const auto* objekt = dynamic_cast<const TFeldObjekt*>(&Source))
        AssignObjekt(*objekt);
}

bool TFeldObjekt::UseOLEObjects() const { return true; }

// ------------------------------------------------------------------ record

void TFeldObjekt::_Read(TReader& Reader)
{
    TFeldFlaeche::_Read(Reader);
    FStretch = Reader.ReadBoolean();
    // Layouts before version 13 stored Abstand as an integer, later ones as a finite single.
    SetAbstand(LayoutVersion < 13 ? float(Reader.ReadInteger()) : ReadFiniteSingle(Reader));
    // Must be the last value read here, matching the HasObject flag that WriteLayoutRecord writes
    // last.
    FLoadObject = Reader.ReadBoolean();
}

void TFeldObjekt::_Write(TWriter&) const {}

void TFeldObjekt::_WritePrint(TWriter& Writer) const
{
    _Write(Writer);
    // Nothing is written, but the progress step is still taken, so print progress counts this
    // field.
    LayoutSchritt();
}

void TFeldObjekt::WriteLayoutRecord(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftObjekt));
    // The base record in full, though the object cannot be edited.
    WriteBasis(Writer);
    WriteFuellung(Writer);
    Writer.WriteBoolean(FStretch);
    Writer.WriteFloat(Abstand());
    // A reader stores this as FLoadObject. Because WriteObject writes nothing for an empty object,
    // the flag and the trailing bytes always agree.
    Writer.WriteBoolean(HasObject());
}

void TFeldObjekt::WriteObject(TStream& Stream) const
{
    // The kept array already starts with the 12-byte header, so the output has the same shape
    // _ReadObject expects.
    if (HasObject())
        Stream.WriteBuffer(FOLEObject.constData(), FOLEObject.size());
}

void TFeldObjekt::_ReadObject(TStream& Stream)
{
    if (FLoadObject) {
        // The size is checked against what the stream holds before the
        // data is sized.
        char header[OleHeaderSize];
        Stream.ReadBuffer(header, OleHeaderSize);
        const int64_t size = DataSize(header);
        // Remaining is measured after the header was read. Example: size 100 with 100 bytes left
        // passes and builds a 112-byte array; 101 raises the error.
        if (size < 0 || size > Stream.Remaining())
            RaiseReadError();
        QByteArray bytes(qsizetype(OleHeaderSize + size), '\0');
        std::memcpy(bytes.data(), header, OleHeaderSize);
        Stream.ReadBuffer(bytes.data() + OleHeaderSize, size);
        FOLEObject = bytes;
    }
    // Progress is reported even when no object was loaded.
    LayoutFortschritt(Stream.Position());
}

void TFeldObjekt::_ReadObject(TReader& Reader)
{
    if (FLoadObject) {
        ReadBinaryStream(Reader, [&](TMemoryStream& Block) {
            const QByteArray& bytes = Block.Bytes();
            if (bytes.size() < OleHeaderSize)
                RaiseReadError();
            const int64_t size = DataSize(bytes.constData());
            if (size < 0 || size > bytes.size() - OleHeaderSize)
                RaiseReadError();
            // left drops anything in the block beyond the declared size. Example: a 120-byte block
            // naming size 100 keeps 112 bytes.
            FOLEObject = bytes.left(qsizetype(OleHeaderSize + size));
        });
    }
    LayoutFortschritt(Reader.Position());
}

// ---------------------------------------------------------------- painting

void TFeldObjekt::PaintHinweis(TMyGraphics& Graphics, const TGPRectF& Rect)
{
    // Design mode shows only the field name, and only when all three design resources exist; it
    // returns either way, so no notice is drawn.
    if (FelderEntwurf) {
        if (EntwurfFont && EntwurfTextBrush && EntwurfFormat)
            Graphics.DrawString(FeldName(), -1, EntwurfFont.get(), Rect, EntwurfFormat.get(), EntwurfTextBrush.get());
        return;
    }
    if (Bereich()) {
        DrawErrorBox(Graphics, Bereich()->CurrentFontInfo(), Rect, Hinweis);
    } else {
        // Without an area, a default-constructed font is used for the error box.
        const TFontInfo font;
        DrawErrorBox(Graphics, font, Rect, Hinweis);
    }
}

void TFeldObjekt::PaintObjekt(TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle)
{
    // No graphics state is saved here; the caller handles transforms. Angle reaches only the fill.
    PaintFlaeche(Graphics, OutRect, Angle);
    PaintHinweis(Graphics, OutRect);
}

void TFeldObjekt::Paint(TMyGraphics& Graphics)
{
    TFeldFlaeche::Paint(Graphics);
    const GraphicsState state = BeginPaint(Graphics);
    try {
        // Paint draws nothing extra in design mode, so the design branch of PaintHinweis is
        // reached only through PaintObjekt and PaintOnBitmap.
        if (!FelderEntwurf)
            PaintHinweis(Graphics, RelRect());
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TFeldObjekt::PaintOnBitmap(TMyGraphics& Graphics)
{
    TFeldFlaeche::PaintOnBitmap(Graphics);
    PaintHinweis(Graphics, RelRect());
}
