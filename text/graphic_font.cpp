/*
 * Loads, saves and pools bitmap fonts whose glyphs are stored pictures. A TGraphicFont holds one
 * optional TGFCharInfo per slot of GraphicFontChars, read from and written to .ubf files framed by
 * a magic string, a version and an end mark. TGraphicsFontsPool keeps the fonts of the installed
 * and the user folders sorted by name, and a user file replaces an installed one of the same name.
 * TGFCharPool is a most-recently-used cache of decoded glyph pictures shared by all fonts.
 * InitGraphicFonts and DoneGraphicFonts create and destroy the two global pools.
 */
#include "text/graphic_font.h"

#include "base/basics_folders.h"
#include "base/filer.h"
#include "base/safe_file.h"
#include "drawing/gp_pictures.h"
#include "platform/gdiplus/gp_image.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/string_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <cmath>

namespace {

// Opening and closing marks of a font file; ReadFromFiler answers false when either does not
// match.
const QString kMagic = QStringLiteral("@@UBF@@");
const QString kEndMark = QStringLiteral("@@EOF@@");
const QString kExtension = QStringLiteral(".ubf");
const QString kFolderName = QStringLiteral("Grafik-Schriften");
constexpr int32_t kVersion = 1;
constexpr int kFilerBuffer = 1024;
// Distance in GraphicFontChars from a capital to its small letter: 'A' sits in slot 0 and 'a' in
// slot 42, 'Ä' in 26 and 'ä' in 68.
constexpr int kCaseDistance = 42;

std::array<QChar, GraphicFontCharCount> MakeGraphicFontChars()
{
    // The order of this string fixes the slot of each character in font files, so changing it
    // changes which glyph a stored slot means.
    const QString Chars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ@0123456789()"
                                         "abcdefghijklmnopqrstuvwxyzäöüß!\"#$%&*+,-./:;<=>?");
    std::array<QChar, GraphicFontCharCount> Table{};
    for (int I = 0; I < GraphicFontCharCount; ++I)
        Table[size_t(I)] = Chars.at(I);
    return Table;
}

bool IsSmallLetter(QChar Ch)
{
    // ß is not counted, so it gets no capital fallback in GetIdxOfChar.
    return (Ch >= u'a' && Ch <= u'z') || Ch == u'ä' || Ch == u'ö' || Ch == u'ü';
}

bool IsCapitalLetter(QChar Ch)
{
    return (Ch >= u'A' && Ch <= u'Z') || Ch == u'Ä' || Ch == u'Ö' || Ch == u'Ü';
}

float ReadFiniteFloat(TReader& Reader)
{
    const double Value = Reader.ReadFloat();
    // Rejects NaN, infinities and magnitudes that would not fit a float.
    if (!std::isfinite(Value) || std::fabs(Value) > 3.4e38)
        RaiseReadError();
    return float(Value);
}

// The shipped fonts go into the user's folder when that is made, as the
// other shipped data do: the copies are the user's to change.
void CopyInstalledFonts()
{
    const QString UserPath = GetUserDataFolder() + kFolderName + PathDelim;
    // Copies only when the user folder does not exist yet, so files there are never overwritten;
    // an existing but empty folder also stops the copy.
    if (QFileInfo::exists(UserPath))
        return;
    QDir().mkpath(UserPath);
    const QDir Installed(InstalledGraphicFontsPath());
    for (const QString& Name : Installed.entryList({QStringLiteral("*") + kExtension}, QDir::Files, QDir::Name)) {
        const QString Target = UserPath + Name;
        if (QFile::copy(Installed.filePath(Name), Target))
            QFile::setPermissions(Target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

std::shared_ptr<TGPImage> Decode(TMemoryStream& Stream)
{
    // Decoding starts from the beginning whatever position an earlier load or write left; the
    // shared_ptr takes ownership of the image GPImageFromStream returns.
    Stream.SetPosition(0);
    return std::shared_ptr<TGPImage>(GPImageFromStream(Stream));
}

}  // namespace

// Built once during static initialization.
const std::array<QChar, GraphicFontCharCount> GraphicFontChars = MakeGraphicFontChars();

std::unique_ptr<TGraphicsFontsPool> GraphicsFontsPool;
std::unique_ptr<TGFCharPool> GFCharPool;

QString InstalledGraphicFontsPath()
{
    return GetCommonDataFolder() + kFolderName + PathDelim;
}

QString GraphicFontsPath()
{
    const QString Path = GetUserDataFolder() + kFolderName + PathDelim;
    // The folder is created on every call if it is missing.
    QDir().mkpath(Path);
    return Path;
}

// --- TGFCharInfo

TGFCharInfo::TGFCharInfo() : FStream(std::make_unique<TMemoryStream>()) {}

TGFCharInfo::TGFCharInfo(const TGFCharInfo& Source)
    : TObject(), FStream(std::make_unique<TMemoryStream>()), FFilename(Source.FFilename),
      FBaseLine(Source.FBaseLine), FLOffset(Source.FLOffset), FROffset(Source.FROffset)
{
    // Copies the encoded picture bytes, the file name and the metrics; the decoded picture is not
    // shared, so the copy decodes its own when needed.
    FStream->WriteBytes(Source.FStream->Bytes());
    FStream->SetPosition(0);
}

TGFCharInfo::TGFCharInfo(TStream& ImageStream) : TGFCharInfo()
{
    FStream->LoadFromStream(ImageStream);
}

TGFCharInfo::TGFCharInfo(TReader& Reader) : TGFCharInfo()
{
    Read(Reader);
}

TGFCharInfo::~TGFCharInfo()
{
    // Leaving the picture cache stops it from holding a pointer to a freed glyph; once
    // DoneGraphicFonts has reset GFCharPool this step is skipped.
    if (GFCharPool)
        GFCharPool->Remove(this);
}

void TGFCharInfo::Read(TReader& Reader)
{
    FFilename = Reader.ReadString();
    FBaseLine = ReadFiniteFloat(Reader);
    FLOffset = ReadFiniteFloat(Reader);
    FROffset = ReadFiniteFloat(Reader);
    // The byte count precedes the raw picture bytes, mirroring Write, and the stream is rewound so
    // decoding starts at the front.
    const int64_t Size = Reader.ReadInt64();
    const QByteArray Bytes = Reader.ReadBytes(Size);
    FStream->Clear();
    FStream->WriteBytes(Bytes);
    FStream->SetPosition(0);
}

void TGFCharInfo::Write(TWriter& Writer) const
{
    Writer.WriteString(FFilename);
    Writer.WriteFloat(FBaseLine);
    Writer.WriteFloat(FLOffset);
    Writer.WriteFloat(FROffset);
    const QByteArray& Bytes = FStream->Bytes();
    Writer.WriteInteger(int64_t(Bytes.size()));
    // The buffered fields must reach the stream before the raw bytes are written around the
    // buffer, or they would land after the picture.
    Writer.FlushBuffer();
    Writer.Write(Bytes.constData(), Bytes.size());
}

void TGFCharInfo::SetFilename(const QString& Value)
{
    FFilename = Value;
    // Loads the file only if no picture bytes are held yet, so setting a name later keeps the
    // existing bytes.
    if (FStream->Size() == 0 && QFileInfo(Value).isFile()) {
        FStream->LoadFromFile(Value);
        FStream->SetPosition(0);
    }
}

void TGFCharInfo::RememberSize(const TGPImage& Image)
{
    FImgWidth = float(Image.GetWidth());
    FImgHeight = float(Image.GetHeight());
}

std::shared_ptr<TGPImage> TGFCharInfo::CharImage()
{
    // With the cache the picture is decoded once and shared; without it every call decodes anew.
    if (GFCharPool)
        return GFCharPool->GetImage(this);
    std::shared_ptr<TGPImage> Image = Decode(*FStream);
    RememberSize(*Image);
    return Image;
}

float TGFCharInfo::GetImgWidth()
{
    // Zero means the picture has not been measured yet; CharImage is called only for its side
    // effect of recording the size.
    if (FImgWidth == 0)
        CharImage();
    return FImgWidth;
}

float TGFCharInfo::GetImgHeight()
{
    if (FImgHeight == 0)
        CharImage();
    return FImgHeight;
}

float TGFCharInfo::GetCharHeight()
{
    const float Height = GetImgHeight();
    // FBaseLine is a percentage of the picture height cut off below the base line: a height of 200
    // with a base line of 25 gives 150, and zero or less keeps the full height.
    return FBaseLine > 0 ? Height - Height * FBaseLine / 100 : Height;
}

bool TGFCharInfo::Usable()
{
    // A base line of 100 or more leaves no height above it, so such glyphs count as unusable.
    return GetImgWidth() > 0 && GetImgHeight() > 0 && FBaseLine < 100;
}

// --- TGraphicFont

TGraphicFont::TGraphicFont() = default;

TGraphicFont::TGraphicFont(const QString& Fontname)
{
    FSpaceSize = 0;
    FCharSpace = 0;
    LoadFromFile(Fontname);
}

TGraphicFont::~TGraphicFont() = default;

bool TGraphicFont::LoadFromFile(const QString& Filename)
{
    // The user folder wins over the installed folder; the name is stored even if neither file
    // exists.
    QString Path = GraphicFontsPath() + Filename + kExtension;
    if (!QFileInfo(Path).isFile())
        Path = InstalledGraphicFontsPath() + Filename + kExtension;
    FFilename = Filename;
    return LoadFromPath(Path);
}

bool TGraphicFont::LoadFromPath(const QString& Path)
{
    // Cleared first so that a failed or throwing read leaves the font marked as not loaded.
    FLoaded = false;
    bool Result = false;
    {
        TFileStream Stream(Path, fmOpenRead);
        TReader Reader(Stream, kFilerBuffer);
        try {
            Result = ReadFromFiler(Reader);
        } catch (...) {
            // The missing-glyph slot is recomputed on the error path too, because the glyph table
            // may already be partly replaced; the error then propagates.
            SetNoCharIdx();
            throw;
        }
    }
    SetNoCharIdx();
    FLoaded = Result;
    return Result;
}

bool TGraphicFont::SaveToFile()
{
    if (!FLoaded)
        return false;
    // Metrics are recomputed from the glyphs just before writing, so the file carries current
    // values.
    CalcMetrics();
    // The saved values (spacing, metrics) change every text set in the font.
    ++FChangeCount;
    TMemoryStream Stream;
    {
        TWriter Writer(Stream, kFilerBuffer);
        WriteToFiler(Writer);
    }
    // Always writes to the user folder, even when the font was read from the installed one.
    SpeichereDateiSicher(GraphicFontsPath() + FFilename + kExtension, Stream.Bytes());
    return true;
}

bool TGraphicFont::ReadFromFiler(TReader& Reader)
{
    // Glyphs are dropped before the header is checked, so a rejected file leaves an empty glyph
    // table.
    ++FChangeCount;
    for (auto& Char : FCharInfos)
        Char.reset();
    if (Reader.ReadString() != kMagic)
        return false;
    // Version 2 and above are rejected; version 1 and lower read on.
    if (Reader.ReadInteger() >= 2)
        return false;
    FAvgWidth = ReadFiniteFloat(Reader);
    FMaxHeight = ReadFiniteFloat(Reader);
    FSpaceSize = ReadFiniteFloat(Reader);
    FCharSpace = ReadFiniteFloat(Reader);
    // One presence flag per slot in table order, followed by the glyph record when it is true.
    for (auto& Char : FCharInfos)
        if (Reader.ReadBoolean())
            Char = std::make_unique<TGFCharInfo>(Reader);
    // A missing end mark answers false although the glyphs are already in place.
    return Reader.ReadString() == kEndMark;
}

void TGraphicFont::WriteToFiler(TWriter& Writer) const
{
    Writer.WriteString(kMagic);
    Writer.WriteInteger(kVersion);
    Writer.WriteFloat(FAvgWidth);
    Writer.WriteFloat(FMaxHeight);
    Writer.WriteFloat(FSpaceSize);
    Writer.WriteFloat(FCharSpace);
    for (const auto& Char : FCharInfos) {
        Writer.WriteBoolean(Char != nullptr);
        if (Char)
            Char->Write(Writer);
    }
    Writer.WriteString(kEndMark);
}

void TGraphicFont::CalcMetrics()
{
    float Sum = 0;
    float MaxHeight = 0;
    int Count = 0;
    for (const auto& Char : FCharInfos) {
        if (!Char)
            continue;
        Sum += Char->GetImgWidth();
        MaxHeight = std::max(MaxHeight, Char->GetCharHeight());
        ++Count;
    }
    // Widths 10 and 20 give an average of 15; a font without glyphs gets 0.
    FAvgWidth = Count > 0 ? Sum / float(Count) : 0;
    FMaxHeight = MaxHeight;
}

int TGraphicFont::GetIdxOfChar(QChar Ch) const
{
    // Tries the exact slot, then the other case of a letter, then the missing-glyph slot, which is
    // -1 when empty; a character outside the table gives -1 at once. For example, 'a' without a
    // glyph in slot 42 falls back to 'A' in slot 0.
    const auto It = std::find(GraphicFontChars.begin(), GraphicFontChars.end(), Ch);
    if (It == GraphicFontChars.end())
        return -1;
    const int Slot = int(It - GraphicFontChars.begin());
    if (FCharInfos[size_t(Slot)])
        return Slot;
    // Small letters sit in the second half of the table, so subtracting the distance stays in
    // range; capitals add it.
    if (IsSmallLetter(Ch) && FCharInfos[size_t(Slot - kCaseDistance)])
        return Slot - kCaseDistance;
    if (IsCapitalLetter(Ch) && FCharInfos[size_t(Slot + kCaseDistance)])
        return Slot + kCaseDistance;
    return FNoCharIdx;
}

TGFCharInfo* TGraphicFont::GetFirstChar() const
{
    for (const auto& Char : FCharInfos)
        if (Char)
            return Char.get();
    return nullptr;
}

void TGraphicFont::SetCharInfo(int Slot, std::unique_ptr<TGFCharInfo> Char)
{
    // Glyph replacement holds the font's lock, and at() throws for a slot outside the table.
    const auto Guard = Lock();
    FCharInfos.at(size_t(Slot)) = std::move(Char);
    ++FChangeCount;
    SetNoCharIdx();
}

void TGraphicFont::SetNoCharIdx()
{
    // The missing-glyph fallback exists only while GraphicFontNoCharSlot holds a glyph.
    FNoCharIdx = FCharInfos[GraphicFontNoCharSlot] ? GraphicFontNoCharSlot : -1;
}

// --- TGraphicsFontsPool

TGraphicsFontsPool::TGraphicsFontsPool()
{
    ScanFolder();
}

TGraphicsFontsPool::~TGraphicsFontsPool()
{
    ClearFonts();
}

void TGraphicsFontsPool::ClearFonts()
{
    FFonts.clear();
    FRetired.clear();
}

void TGraphicsFontsPool::ScanFolder()
{
    // Runs before GraphicFontsPath, which creates the user folder and would otherwise stop the
    // copy.
    CopyInstalledFonts();
    // Installed folder first, user folder second, so through Put a user file replaces the
    // installed font of the same name.
    for (const QString& Folder : {InstalledGraphicFontsPath(), GraphicFontsPath()}) {
        const QFileInfoList Files =
            QDir(Folder).entryInfoList({QStringLiteral("*") + kExtension}, QDir::Files, QDir::Name);
        for (const QFileInfo& File : Files) {
            const QString Name = File.completeBaseName();
            auto Font = std::make_unique<TGraphicFont>();
            Font->FFilename = Name;
            try {
                // A font whose file fails to load is still listed, with its loaded flag false;
                // only std::exception errors are caught and logged.
                Font->LoadFromPath(File.filePath());
            } catch (const std::exception& E) {
                qWarning().noquote() << "Grafik-Schrift" << File.filePath() << ":" << E.what();
            }
            Put(Name, std::move(Font));
        }
    }
}

bool TGraphicsFontsPool::Find(const QString& Name, size_t& Index) const
{
    // FFonts is kept sorted case-insensitively, so lower_bound yields either the match or the
    // insertion point returned in Index.
    const auto It = std::lower_bound(FFonts.begin(), FFonts.end(), Name, [](const TEntry& Entry, const QString& Key) {
        return QString::compare(Entry.Name, Key, Qt::CaseInsensitive) < 0;
    });
    Index = size_t(It - FFonts.begin());
    return It != FFonts.end() && QString::compare(It->Name, Name, Qt::CaseInsensitive) == 0;
}

void TGraphicsFontsPool::Put(const QString& Name, std::unique_ptr<TGraphicFont> Font)
{
    size_t Index = 0;
    if (Find(Name, Index)) {
        FFonts[Index].Name = Name;
        // The replaced font is moved to FRetired instead of being destroyed, so pointers to it
        // stay valid until ClearFonts.
        std::swap(FFonts[Index].Font, Font);
        if (Font)
            FRetired.push_back(std::move(Font));
    } else {
        // Inserting at the lower_bound position keeps the order Find relies on.
        FFonts.insert(FFonts.begin() + std::ptrdiff_t(Index), TEntry{Name, std::move(Font)});
    }
}

void TGraphicsFontsPool::AddNewFont(std::unique_ptr<TGraphicFont> GraphicFont)
{
    const QString Name = GraphicFont->Filename();
    Put(Name, std::move(GraphicFont));
}

void TGraphicsFontsPool::FillStrings(TStringList& Strings) const
{
    Strings.Clear();
    for (const TEntry& Entry : FFonts)
        Strings.AddObject(Entry.Name, Entry.Font.get());
}

TGraphicFont* TGraphicsFontsPool::FindFont(const QString& Fontname) const
{
    size_t Index = 0;
    return Find(Fontname, Index) ? FFonts[Index].Font.get() : nullptr;
}

TGraphicFont* TGraphicsFontsPool::First() const
{
    return FFonts.empty() ? nullptr : FFonts.front().Font.get();
}

TGraphicFont* TGraphicsFontsPool::LoadFont(const QString& Fontname)
{
    size_t Index = 0;
    if (!Find(Fontname, Index))
        return nullptr;
    TEntry& Entry = FFonts[Index];
    // An entry without a font is loaded on first request, under its stored name rather than the
    // one the caller passed.
    if (!Entry.Font) {
        Entry.Font = std::make_unique<TGraphicFont>();
        Entry.Font->LoadFromFile(Entry.Name);
    }
    return Entry.Font.get();
}

// --- the picture cache

TGFCharPoolInfo::TGFCharPoolInfo(TGFCharInfo* CharInfo) : FCharInfo(CharInfo)
{
    // The glyph is decoded when it enters the cache; the picture is held in the glyph's FImage and
    // its size is recorded.
    CharInfo->FImage = Decode(*CharInfo->FStream);
    CharInfo->RememberSize(*CharInfo->FImage);
}

TGFCharPoolInfo::~TGFCharPoolInfo()
{
    // Leaving the cache drops the glyph's reference; callers still holding the shared_ptr keep the
    // picture alive.
    FCharInfo->FImage.reset();
}

TGFCharPool::TGFCharPool() : FImagePool(true, false) {}

TGFCharPool::~TGFCharPool()
{
    std::lock_guard Guard(FMutex);
    FImagePool.Clear();
}

std::shared_ptr<TGPImage> TGFCharPool::GetImage(TGFCharInfo* CharInfo)
{
    std::lock_guard Guard(FMutex);
    const int Index = IndexOfChar(CharInfo);
    // Index 0 is the most recently used entry; a hit further back moves to the front.
    if (Index > 0)
        FImagePool.Move(Index, 0);
    if (Index < 0) {
        // A miss decodes the glyph at the front, then trims the least recently used entries beyond
        // GFCharPoolMaxCount.
        FImagePool.Insert(0, std::make_unique<TGFCharPoolInfo>(CharInfo));
        while (FImagePool.Count() > GFCharPoolMaxCount)
            FImagePool.Delete(FImagePool.Count() - 1);
    }
    return CharInfo->FImage;
}

void TGFCharPool::Remove(TGFCharInfo* CharInfo)
{
    std::lock_guard Guard(FMutex);
    const int Index = IndexOfChar(CharInfo);
    if (Index >= 0)
        FImagePool.Delete(Index);
}

int TGFCharPool::IndexOfChar(const TGFCharInfo* CharInfo) const
{
    std::lock_guard Guard(FMutex);
    for (int I = 0; I < FImagePool.Count(); ++I)
        if (FImagePool[I]->CharInfo() == CharInfo)
            return I;
    return -1;
}

int TGFCharPool::Count() const
{
    std::lock_guard Guard(FMutex);
    return FImagePool.Count();
}

// --- start-up

void InitGraphicFonts()
{
    GraphicsFontsPool = std::make_unique<TGraphicsFontsPool>();
    GFCharPool = std::make_unique<TGFCharPool>();
}

void DoneGraphicFonts()
{
    // The cache goes first, so the glyphs destroyed with the font pool find GFCharPool null and
    // skip Remove.
    GFCharPool.reset();
    GraphicsFontsPool.reset();
}
