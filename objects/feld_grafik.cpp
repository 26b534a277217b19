/*
 * Holds one metafile's bytes in a memory stream and paints them inside the area fill of the base
 * object. The bytes come from a file named by FDatei and FPfad, from the clipboard, from the
 * layout record (embedded from version 17 on) or, through _ReadGrafik, from the data that follows.
 * SetGrafik replaces the stream everywhere and rewinds it. DrawGrafik builds a metafile from that
 * stream on each paint, and Paint chooses between the cached show bitmap and drawing directly.
 */
#include "objects/feld_grafik.h"

#include "base/basics_folders.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "document/feld_types.h"
#include "document/layout_progress.h"
#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"
#include "pictures/ext_clipboard.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "platform/win/clipboard_formats.h"

#include <QFileInfo>
#include <QtEndian>

// Stored as FDatei for a graphic pasted from the clipboard, which has no path.
const QString GrafikAusZwischenablage = QStringLiteral("(Aus Zwischenablage)");

namespace {

// Reads little-endian at a byte offset; callers check the array size first.
uint32_t U32At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

uint16_t U16At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// The folder of a file name with its trailing delimiter, and its name.
QString FolderOf(const QString& FileName)
{
    // For example, "dir" + PathDelim + "pic" gives "dir" + PathDelim. NameOf then gives "pic", or
    // the whole string when there is no delimiter, since lastIndexOf returns -1 and mid(0)
    // follows.
    const qsizetype slash = FileName.lastIndexOf(PathDelim);
    return slash < 0 ? QString() : FileName.left(slash + 1);
}

QString NameOf(const QString& FileName)
{
    const qsizetype slash = FileName.lastIndexOf(PathDelim);
    return FileName.mid(slash + 1);
}

}  // namespace

int64_t MetafileLength(const QByteArray& Bytes)
{
    // Three header layouts are recognised by fixed values at fixed offsets, each only once enough
    // bytes exist. The first reads the length at offset 48.
    if (Bytes.size() >= 52 && U32At(Bytes, 0) == 1 && U32At(Bytes, 40) == 0x464D4520)
        return U32At(Bytes, 48);
    // The length is 22 plus twice the value at offset 28; for example, 50 gives 122.
    if (Bytes.size() >= 22 + 10 && U32At(Bytes, 0) == 0x9AC6CDD7)
        return 22 + 2 * int64_t(U32At(Bytes, 22 + 6));
    // The value at offset 6 is doubled; for example, 300 gives 600.
    if (Bytes.size() >= 10 && (U16At(Bytes, 0) == 1 || U16At(Bytes, 0) == 2) && U16At(Bytes, 2) == 9)
        return 2 * int64_t(U32At(Bytes, 6));
    // No match gives 0, which both _ReadGrafik overloads reject as shorter than 18.
    return 0;
}

TFeldGrafik::TFeldGrafik(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY, ftGrafik), FGrafik(std::make_unique<TMemoryStream>())
{
    SetCanRotate(true);
}

// The file is loaded at once and the object is marked as not new; name and folder are split so
// FullName can find the file again.
TFeldGrafik::TFeldGrafik(const QString& Filename, TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX,
                         float PosY)
    : TFeldGrafik(Bereich, Preview, PosX, PosY)
{
    FGrafik->LoadFromFile(Filename);
    SetIstNeu(false);
    FDatei = NameOf(Filename);
    FPfad = FolderOf(Filename);
}

// Starts without area or preview at position 0 and takes the graphic fields from Source.
TFeldGrafik::TFeldGrafik(const TFeldGrafik& Source)
    : TFeldFlaeche(nullptr, nullptr, 0, 0, ftGrafik), FGrafik(std::make_unique<TMemoryStream>())
{
    SetCanRotate(true);
    AssignGrafik(Source);
}

// The graphic fields are copied only when Source is itself a graphic object.
TFeldGrafik::TFeldGrafik(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, Copy, OffsetX, OffsetY), FGrafik(std::make_unique<TMemoryStream>())
{
    if (const auto* grafik = dynamic_cast<const TFeldGrafik*>(&Source))
        AssignGrafik(*grafik);
}

TFeldGrafik::~TFeldGrafik() = default;

std::unique_ptr<TFeldBasis> TFeldGrafik::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldGrafik(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldGrafik::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldGrafik(Source, true, OffsetX, OffsetY));
}

void TFeldGrafik::AssignGrafik(const TFeldGrafik& Source)
{
    SetGrafik(Source.Grafik());
    FPfad = Source.FPfad;
    FDatei = Source.FDatei;
    FIntern = Source.FIntern;
    FStretch = Source.FStretch;
    SetAbstand(Source.Abstand());
}

void TFeldGrafik::CopyValues(const TFeldBasis& Source)
{
    TFeldFlaeche::CopyValues(Source);
    if (const auto* grafik = dynamic_cast<const TFeldGrafik*>(&Source))
        AssignGrafik(*grafik);
}

QString TFeldGrafik::GetFeldTypeName() const { return QStringLiteral("Grafik"); }

bool TFeldGrafik::HasGraphic() const { return !FGrafik->Bytes().isEmpty(); }

const QByteArray& TFeldGrafik::Grafik() const { return FGrafik->Bytes(); }

// Rewinds after writing so GPMetafileFromStream and later reads start at the first byte.
void TFeldGrafik::SetGrafik(const QByteArray& Bytes)
{
    FGrafik->Clear();
    FGrafik->WriteBytes(Bytes);
    FGrafik->SetPosition(0);
}

// ------------------------------------------------------------------- record

void TFeldGrafik::_Write(TWriter& Writer) const
{
    // A flag and the type tag come before the base fields, and the length comes before the raw
    // bytes.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftGrafik));
    TFeldFlaeche::_Write(Writer);
    Writer.WriteBoolean(FStretch);
    Writer.WriteString(FDatei);
    Writer.WriteString(FPfad);
    Writer.WriteFloat(Abstand());
    const QByteArray& bytes = FGrafik->Bytes();
    Writer.WriteInteger(int64_t(bytes.size()));
    Writer.Write(bytes.constData(), bytes.size());
}

void TFeldGrafik::_Read(TReader& Reader)
{
    TFeldFlaeche::_Read(Reader);
    // From version 17 on, graphics are always embedded and the flag is no longer stored. Before 13
    // the spacing is an integer.
    FIntern = LayoutVersion >= 17 ? true : Reader.ReadBoolean();
    FStretch = Reader.ReadBoolean();
    FDatei = Reader.ReadString();
    FPfad = Reader.ReadString();
    SetAbstand(LayoutVersion < 13 ? float(Reader.ReadInteger()) : ReadFiniteSingle(Reader));
    // Up to version 16 the bytes are not part of the record.
    if (LayoutVersion <= 16)
        return;
    // The length is checked against what remains before anything is sized.
    const int64_t n = Reader.ReadInt64();
    if (n < 0 || n > Reader.Remaining())
        RaiseReadError();
    SetGrafik(Reader.ReadBytes(n));
}

void TFeldGrafik::_ReadGrafik(TStream& Stream)
{
    // Reads up to 64 header bytes to learn the length, rejects lengths under 18 or beyond what
    // remains, then rewinds and reads exactly that many bytes. For example, with 1000 remaining
    // and a header length of 600, the stream ends at start+600.
    if (FIntern) {
        // The metafile's own header tells its length.
        const int64_t start = Stream.Position();
        const int64_t remaining = Stream.Remaining();
        QByteArray head(qsizetype(std::min<int64_t>(remaining, 64)), '\0');
        Stream.ReadBuffer(head.data(), head.size());
        const int64_t length = MetafileLength(head);
        if (length < 18 || length > remaining)
            RaiseReadError();
        Stream.SetPosition(start);
        QByteArray bytes(qsizetype(length), '\0');
        Stream.ReadBuffer(bytes.data(), length);
        SetGrafik(bytes);
    } else {
        LoadMetafile();
    }
    LayoutFortschritt(Stream.Position());
}

void TFeldGrafik::_ReadGrafik(TReader& Reader)
{
    if (FIntern) {
        // The whole block is read, but only its first length bytes are kept.
        ReadBinaryStream(Reader, [&](TMemoryStream& Block) {
            const QByteArray& bytes = Block.Bytes();
            const int64_t length = MetafileLength(bytes);
            if (length < 18 || length > bytes.size())
                RaiseReadError();
            SetGrafik(bytes.left(qsizetype(length)));
        });
    } else {
        LoadMetafile();
    }
    LayoutFortschritt(Reader.Position());
}

// ------------------------------------------------------------------- files

void TFeldGrafik::LoadMetafile()
{
    // Without a name or an existing file, nothing changes and the old bytes stay.
    const QString name = FullName();
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return;
    FGrafik->LoadFromFile(name);
    FGrafik->SetPosition(0);
}

void TFeldGrafik::LoadFromFile(const QString& FileName)
{
    FDatei = NameOf(FileName);
    FPfad = FolderOf(FileName);
    LoadMetafile();
}

void TFeldGrafik::LoadFromClipboard()
{
    TMemoryStream clip;
    // A clipboard metafile picture comes first. If its header does not parse, nothing changes;
    // otherwise it is embedded with header.Size bytes. Failing that, the first metafile in the
    // clipboard's file list is loaded.
    if (ExtClipboard().GetMemoryStream(CF_METAFILEPICT, clip)) {
        const QByteArray& bytes = clip.Bytes();
        MetafileHeader header;
        if (!ParseMetafileHeader(bytes, header))
            return;
        FDatei = GrafikAusZwischenablage;
        FPfad.clear();
        FIntern = true;
        SetGrafik(bytes.left(header.Size));
        return;
    }
    TStringList files;
    if (ExtClipboard().GetMetaFiles(files) && files.Count() > 0)
        LoadFromFile(files[0]);
}

// Only the folder is cleared; FDatei stays.
void TFeldGrafik::RemoveImagePathInfos()
{
    TFeldFlaeche::RemoveImagePathInfos();
    FPfad.clear();
}

// ---------------------------------------------------------------- painting

void TFeldGrafik::FreeMoveBitmap()
{
    // After a size change, the show bitmap is dropped as well.
    TFeldFlaeche::FreeMoveBitmap();
    if (SizeChanged())
        FreeShowBitmap();
}

// Does nothing without bytes. The inner rectangle is adjusted, and the rotation by -Angle is
// undone by restoring the saved state. FStretch fills the rectangle; otherwise DrawScaledImage is
// used.
void TFeldGrafik::DrawGrafik(TMyGraphics& Graphics, const TGPRectF& Rect, float Angle)
{
    if (!HasGraphic())
        return;
    const auto metafile = GPMetafileFromStream(*FGrafik);
    TGPRectF inner = Rect;
    AdjustInnerRect(inner);
    const GraphicsState state = Graphics.Save();
    if (Angle != 0)
        Graphics.RotateTransform(-Angle);
    if (FStretch)
        Graphics.DrawImage(metafile.get(), inner);
    else
        Graphics.DrawScaledImage(metafile.get(), inner);
    Graphics.Restore(state);
}

void TFeldGrafik::PaintGrafik(TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle)
{
    PaintFlaeche(Graphics, OutRect, Angle);
    DrawGrafik(Graphics, OutRect, Angle);
}

// In the sketch view only the backdrop is painted. The cached bitmap is used when the object is
// unselected or ShowBitmap is set, and never while printing. The state is restored on both the
// normal and the exception path.
void TFeldGrafik::Paint(TMyGraphics& Graphics)
{
    const GraphicsState state = BeginPaint(Graphics);
    try {
        PaintBackdrop(Graphics);
        // In the sketch view the grey box stands for the graphic.
        if (!FelderEntwurf) {
            if ((!IsSelected() || ShowBitmap()) && !DruckAktiv) {
                PaintShowBitmap(Graphics);
            } else {
                PaintFlaeche(Graphics, RelRect(), Angle());
                DrawGrafik(Graphics, RelRect(), Angle());
            }
        }
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TFeldGrafik::PaintOnBitmap(TMyGraphics& Graphics)
{
    TFeldFlaeche::PaintOnBitmap(Graphics);
    DrawGrafik(Graphics, RelRect(), Angle());
}
