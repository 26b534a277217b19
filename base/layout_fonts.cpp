/*
 * Holds the unit's shared state: family pictures drawn by InitLayoutFonts and freed by
 * DoneLayoutFonts, and a symbol-font list built on first use. Fonts are collected into UsedFonts
 * as full names resolved through TGdiFont; export and print-file writing map each name back to its
 * file and skip no-embed fonts. Reading a print file installs the embedded fonts and refills
 * UsedFonts with those installed. The style helpers store each style number as a list item's
 * object and select items by it.
 */
#include "base/layout_fonts.h"

#include "base/basics_folders.h"
#include "base/filer.h"
#include "base/font_lists.h"
#include "controls/data_combo_box.h"
#include "controls/progress.h"
#include "drawing/gp_font_info.h"
#include "platform/gdi/gdi_fonts.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/streams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Entries larger than this are read past, never installed.
constexpr int64_t MaxEmbeddedFontSize = int64_t(64) << 20;

// The family classes with their pictures: decorative, modern, roman,
// script, swiss, symbol and no class.
struct TFamilyPicture {
    uint8_t Family;
    QChar Letter;
    QRgb Color;
    bool Italic;
};
constexpr int FamilyPictureCount = 7;
// The order matters: FontFamilyPicture searches only the first five by family, takes index 5 for
// the symbol character set and the last as fallback, so FF_DONTCARE fonts get the "?" picture.
const TFamilyPicture FamilyPictures[FamilyPictureCount] = {
    {FF_DECORATIVE, u'D', qRgb(0xB0, 0x30, 0x90), false},
    {FF_MODERN, u'M', qRgb(0x20, 0x70, 0x20), false},
    {FF_ROMAN, u'R', qRgb(0x80, 0x20, 0x20), false},
    {FF_SCRIPT, u'S', qRgb(0x20, 0x40, 0xA0), true},
    {FF_SWISS, u'W', qRgb(0x20, 0x20, 0x20), false},
    {FF_DONTCARE, QChar(0x03A9), qRgb(0xC0, 0x60, 0x00), false},
    {FF_DONTCARE, u'?', qRgb(0x70, 0x70, 0x70), false},
};
std::array<std::unique_ptr<TGPBitmap>, FamilyPictureCount> FamilyBitmaps;
// Null until the first SymbolFonts call; DoneLayoutFonts resets it, so a later call builds it
// anew.
std::unique_ptr<TStringList> FoundSymbolFonts;

std::unique_ptr<TGPBitmap> DrawFamilyPicture(const TFamilyPicture& Picture)
{
    auto bitmap = std::make_unique<TGPBitmap>(16, 16);
    bitmap->NativeImage().fill(Qt::transparent);
    QPainter painter(&bitmap->NativeImage());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(Picture.Color));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font(Picture.Family == FF_ROMAN ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    font.setItalic(Picture.Italic);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(Picture.Letter));
    return bitmap;
}

QString BaseName(const QString& FileName)
{
    // Both separators count; without one lastIndexOf gives -1 and the whole name is kept, while
    // "C:\F/a.ttf" gives "a.ttf".
    const qsizetype slash = std::max(FileName.lastIndexOf(u'/'), FileName.lastIndexOf(u'\\'));
    return FileName.mid(slash + 1);
}

bool IsFontFileName(const QString& Name)
{
    if (Name.isEmpty() || Name == QLatin1String(".") || Name == QLatin1String(".."))
        return false;
    const QString suffix = QFileInfo(Name).suffix().toLower();
    return suffix == QLatin1String("ttf") || suffix == QLatin1String("otf") || suffix == QLatin1String("ttc");
}

void ReadPast(TReader& Reader, int64_t Count)
{
    // An entry larger than what is left raises before anything is read; the 1 MiB chunks keep the
    // skip from holding the whole entry in memory at once.
    Reader.CheckAvailable(Count);
    while (Count > 0) {
        const int64_t chunk = std::min<int64_t>(Count, int64_t(1) << 20);
        Reader.ReadBytes(chunk);
        Count -= chunk;
    }
}

// Registers the bytes with Qt and writes them into a new file; bytes Qt
// refuses are never written, and an existing file is never replaced.
bool InstallFontFile(const QString& Target, const QByteArray& Bytes)
{
    const int id = QFontDatabase::addApplicationFontFromData(Bytes);
    if (id < 0)
        return false;
    QFile file(Target);
    // NewOnly fails when the file appeared after the existence check in ReadPrintFileFonts, so no
    // file is overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        QFontDatabase::removeApplicationFont(id);
        return false;
    }
    if (file.write(Bytes) != Bytes.size() || !file.flush()) {
        file.close();
        file.remove();
        QFontDatabase::removeApplicationFont(id);
        return false;
    }
    file.close();
    TGPFontFamily::ForgetResolvedNames();
    return true;
}

}  // namespace

void InitLayoutFonts()
{
    for (int i = 0; i < FamilyPictureCount; ++i)
        FamilyBitmaps[i] = DrawFamilyPicture(FamilyPictures[i]);
}

void DoneLayoutFonts()
{
    for (auto& bitmap : FamilyBitmaps)
        bitmap.reset();
    FoundSymbolFonts.reset();
}

const TStringList& SymbolFonts()
{
    if (FoundSymbolFonts)
        return *FoundSymbolFonts;
    FoundSymbolFonts = std::make_unique<TStringList>();
    TStringList& fonts = *FoundSymbolFonts;
    fonts.SetCaseSensitive(false);
    fonts.SetSorted(true);
    fonts.SetDuplicates(TDuplicates::dupIgnore);
    for (const TEnumFontEntry& entry : EnumFontFamilies(QString(), SYMBOL_CHARSET)) {
        if (!entry.TrueType)
            continue;
        // The list is sorted, so its last item is the greatest name; a face equal to it is skipped
        // at once, and any other repeat is dropped by dupIgnore.
        if (fonts.Count() > 0 && fonts[fonts.Count() - 1].compare(entry.FaceName, Qt::CaseInsensitive) == 0)
            continue;
        fonts.Add(entry.FaceName);
    }
    return fonts;
}

QString FontsFolder()
{
    return GetShellFolder(CSIDL_FONTS);
}

QString UsedFontFile(const QString& FullName)
{
    return FontFileOfFullName(FullName);
}

void AddUsedFontInfo(const TGPFontInfo& FontInfo)
{
    TGPLogFont logFont;
    logFont.lfFaceName = FontInfo.Name();
    // The size is rounded and negated as a height: 10.6 gives -11.
    logFont.lfHeight = -int32_t(Round(FontInfo.Size()));
    logFont.lfWeight = FontInfo.Bold() ? 700 : 400;
    logFont.lfItalic = FontInfo.Italic() ? 1 : 0;
    const TGdiFont font(logFont);
    if (font.IsValid())
        UsedFonts.Add(font.FullName());
}

void AddUsedFont(const QFont& Font)
{
    TGPLogFont logFont;
    logFont.lfFaceName = Font.family();
    logFont.lfHeight = -std::max(1, Font.pointSize());
    logFont.lfWeight = Font.bold() ? 700 : 400;
    logFont.lfItalic = Font.italic() ? 1 : 0;
    const TGdiFont font(logFont);
    if (font.IsValid())
        UsedFonts.Add(font.FullName());
}

void ExportUsedFonts(const QString& Folder)
{
    if (ProgressLine)
        ProgressLine->InitLine(UsedFonts.Count(), true, true);
    // The progress line steps once for every used font, also for those without a file, so it ends
    // at the count it was given.
    for (int i = 0; i < UsedFonts.Count(); ++i) {
        const QString file = UsedFontFile(UsedFonts[i]);
        const QString name = QFileInfo(file).fileName();
        if (!file.isEmpty() && !IsNoEmbedFont(name)) {
            // The old copy is removed first because QFile::copy does not overwrite an existing
            // file.
            QFile::remove(Folder + name);
            QFile::copy(file, Folder + name);
        }
        if (ProgressLine)
            ProgressLine->OneStep();
    }
}

void WritePrintFileFonts(TWriter& Writer)
{
    for (int i = 0; i < UsedFonts.Count(); ++i) {
        const QString file = UsedFontFile(UsedFonts[i]);
        const QString name = QFileInfo(file).fileName();
        if (file.isEmpty() || IsNoEmbedFont(name))
            continue;
        TMemoryStream stream;
        stream.LoadFromFile(file);
        Writer.WriteBoolean(true);
        Writer.WriteString(UsedFonts[i]);
        Writer.WriteString(name);
        Writer.WriteInteger(int64_t(stream.Bytes().size()));
        Writer.Write(stream.Bytes().constData(), stream.Bytes().size());
    }
    Writer.WriteBoolean(false);
}

void ReadPrintFileFonts(TReader& Reader)
{
    // Cleared first, so afterwards UsedFonts names only the fonts this call installed.
    UsedFonts.Clear();
    const QString folder = FontsFolder();
    while (Reader.ReadBoolean()) {
        const QString fontName = Reader.ReadString();
        // Folders in the stored name are dropped, so the file always lands directly in the fonts
        // folder.
        const QString fileName = BaseName(Reader.ReadString());
        const int64_t size = Reader.ReadInt64();
        // Entries of size below 1 carry no bytes, so there is nothing to read past.
        if (size < 1)
            continue;
        Reader.CheckAvailable(size);
        // Rejected entries are read past, so the reader stays at the start of the next entry's
        // flag.
        if (!IsFontFileName(fileName) || size > MaxEmbeddedFontSize || folder.isEmpty()) {
            ReadPast(Reader, size);
            continue;
        }
        const QByteArray bytes = Reader.ReadBytes(size);
        const QString target = folder + fileName;
        // An entry whose file already exists or whose font is already known by full name is
        // skipped; its bytes have been consumed already.
        if (QFileInfo::exists(target) || !FontFileOfFullName(fontName).isEmpty())
            continue;
        QDir().mkpath(folder);
        if (InstallFontFile(target, bytes))
            UsedFonts.Add(fontName);
    }
    if (ProgressLine)
        ProgressLine->PaintLine(int32_t(std::min<int64_t>(Reader.Position(), INT32_MAX)));
}

void FillFontStyles(const QString& FamilyName, TStringList& Strings)
{
    Strings.Clear();
    const TGPFontFamily family(FamilyName);
    if (family.IsAvailable())
        for (int style = 0; style <= 3; ++style)
            if (family.IsStyleAvailable(style))
                Strings.AddObject(FontStyleName(style), reinterpret_cast<TObject*>(intptr_t(style)));
    // A family with no available style still gets one item, FontStyleName(0), with object 0.
    if (Strings.Count() == 0)
        Strings.AddObject(FontStyleName(0), nullptr);
}

int32_t ComboFontStyle(const TMyComboBox& ComboBox)
{
    const int index = ComboBox.ItemIndex();
    if (index < 0)
        return 0;
    // The object holds the style number cast to a pointer; & 3 keeps the bold and italic bits.
    return int32_t(ComboBox.Items().GetObject(index)) & 3;
}

int32_t DataComboFontStyle(const TDataComboBox& Box)
{
    if (Box.ItemIndex() < 0)
        return 0;
    return Box.Value() & 3;
}

namespace {

template <class TBox, class TStyleOf>
int32_t SelectFontStyle(TBox& Box, int32_t Style, TStyleOf StyleOf)
{
    // IndexOfObject gives -1 when the list lacks the item, and that index is set too. Example:
    // Style 3 in a list of styles 0, 1, 2, 3 selects bold at index 1, then bold italic at 3; in a
    // list of 0 and 2 neither is found and the first item is taken.
    Box.SetItemIndex(Box.Items().IndexOfObject(Style & 1));
    const int whole = Box.Items().IndexOfObject(Style & 3);
    if (whole > 0)
        Box.SetItemIndex(whole);
    if (Box.ItemIndex() < 0 && Box.Items().Count() > 0)
        Box.SetItemIndex(0);
    return StyleOf(Box);
}

}  // namespace

int32_t SelectComboFontStyle(TMyComboBox& ComboBox, int32_t Style)
{
    return SelectFontStyle(ComboBox, Style, [](const TMyComboBox& box) { return ComboFontStyle(box); });
}

int32_t SelectDataComboFontStyle(TDataComboBox& Box, int32_t Style)
{
    return SelectFontStyle(Box, Style, [](const TDataComboBox& box) { return DataComboFontStyle(box); });
}

TGPBitmap* FontFamilyPicture(uint8_t PitchAndFamily, uint8_t CharSet)
{
    constexpr int symbol = 5;
    if (CharSet == SYMBOL_CHARSET)
        return FamilyBitmaps[symbol].get();
    // 0x22 masks to 0x20, FF_SWISS, giving the "W" picture; FF_DONTCARE matches none of the first
    // five and falls through to the last.
    const uint8_t family = PitchAndFamily & 0xF0;
    for (int i = 0; i < symbol; ++i)
        if (FamilyPictures[i].Family == family)
            return FamilyBitmaps[i].get();
    return FamilyBitmaps[FamilyPictureCount - 1].get();
}
