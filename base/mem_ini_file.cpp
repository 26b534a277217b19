/*
 * Keeps an ini file in memory as ordered sections of lines, parsed once by SetText and written
 * back whole by UpdateFile in the encoding the file was read in. Keys and section names match
 * case-insensitively, and lines without "=" are kept so that they survive a rewrite. TMyMemIniFile
 * builds typed settings on the string calls: binary data as upper-case hex, integer lists and
 * list-view columns as hex of a counted stream, fonts and window geometry as several keys. Control
 * states go into the section named after the control's owning window or marked frame, under the
 * control's object name.
 */
#include "base/mem_ini_file.h"

#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/convert.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/format.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <algorithm>

namespace {

// Set to true by MarkAsFrame; OwnerName stops at widgets carrying it as well as at windows.
const char* const FrameProperty = "zkFrame";

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// WriteBom puts the byte order mark in front, which lets the constructor recognise the encoding
// when the file is read again.
QByteArray Utf16Bytes(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

}  // namespace

// Two upper-case digits per byte: bytes 0x0A and 0xFF give "0AFF".
QString BytesToHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// Digits of either case are accepted: "1f" gives high 1 and low 15, the byte 31. Odd lengths and
// other characters fail, and bytes is assigned only on success, so it keeps its old contents
// otherwise; empty text succeeds with no bytes.
bool HexToBytes(const QString& text, QByteArray& bytes)
{
    if (text.size() % 2 != 0)
        return false;
    QByteArray result;
    result.reserve(text.size() / 2);
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const auto nibble = [](QChar c) {
            const char16_t u = c.unicode();
            if (u >= u'0' && u <= u'9')
                return u - u'0';
            if (u >= u'A' && u <= u'F')
                return u - u'A' + 10;
            if (u >= u'a' && u <= u'f')
                return u - u'a' + 10;
            return -1;
        };
        const int high = nibble(text[i]);
        const int low = nibble(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        result.append(static_cast<char>(high * 16 + low));
    }
    bytes = result;
    return true;
}

// ---------------------------------------------------------------------------
// TMemIniFile

TMemIniFile::TMemIniFile(const QString& fileName)
    : FFileName(fileName)
{
    // An empty name or a file that cannot be opened leaves the ini empty; nothing is raised.
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // The byte order mark is checked and cut off before decoding; without one the bytes go through
    // AnsiToString.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        FEncoding = TTextEncoding::Utf8;
        SetText(QString::fromUtf8(bytes.mid(3)));
    } else if (bytes.startsWith("\xFF\xFE")) {
        FEncoding = TTextEncoding::Utf16LE;
        SetText(QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2)));
    } else if (bytes.startsWith("\xFE\xFF")) {
        FEncoding = TTextEncoding::Utf16BE;
        SetText(QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2)));
    } else {
        SetText(AnsiToString(bytes));
    }
}

// Builds the ini from the given text without touching the file; UpdateFile later writes it in
// encoding.
TMemIniFile::TMemIniFile(const QString& fileName, const QString& text, TTextEncoding encoding)
    : FFileName(fileName)
    , FEncoding(encoding)
{
    SetText(text);
}

void TMemIniFile::SetText(const QString& text)
{
    // Replaces everything; comments starting with ";" and blank lines are dropped, so a rewrite
    // does not keep them.
    FSections.clear();
    TSection* current = nullptr;
    for (const QString& raw : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const QString s = raw.trimmed();
        if (s.isEmpty() || s.startsWith(u';'))
            continue;
        if (s.startsWith(u'[') && s.endsWith(u']')) {
            const QString name = s.mid(1, s.size() - 2).trimmed();
            // A repeated header, in any case, continues the section already there, so its lines
            // are merged into one.
            current = FindSection(name);
            if (!current) {
                FSections.push_back({name, {}});
                current = &FSections.back();
            }
            continue;
        }
        // Lines before the first header belong to no section and are dropped.
        if (!current)
            continue;
        // Split at the first "=": "a = b=c" gives key "a" and value "b=c"; a line without "=" is
        // kept with HasValue false, ignored by reads but written back.
        const qsizetype eq = s.indexOf(u'=');
        if (eq >= 0)
            current->Lines.push_back({s.left(eq).trimmed(), s.mid(eq + 1).trimmed(), true});
        else
            current->Lines.push_back({s, QString(), false});
    }
}

// Every line ends in CR LF and every section is followed by a blank line, so the layout can differ
// from the file the text came from.
QString TMemIniFile::Text() const
{
    QString text;
    for (const TSection& section : FSections) {
        text += u'[' + section.Name + QStringLiteral("]\r\n");
        for (const TLine& line : section.Lines)
            text += (line.HasValue ? line.Key + u'=' + line.Value : line.Key) + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n");
    }
    return text;
}

const TMemIniFile::TSection* TMemIniFile::FindSection(const QString& name) const
{
    for (const TSection& section : FSections)
        if (SameName(section.Name, name))
            return &section;
    return nullptr;
}

TMemIniFile::TSection* TMemIniFile::FindSection(const QString& name)
{
    return const_cast<TSection*>(std::as_const(*this).FindSection(name));
}

// Only lines with a value count; the first matching key wins, so a later duplicate is never read.
const TMemIniFile::TLine* TMemIniFile::FindLine(const QString& section, const QString& ident) const
{
    const TSection* s = FindSection(section);
    if (!s)
        return nullptr;
    for (const TLine& line : s->Lines)
        if (line.HasValue && SameName(line.Key, ident))
            return &line;
    return nullptr;
}

QString TMemIniFile::ReadString(const QString& section, const QString& ident,
                                const QString& defaultValue) const
{
    const TLine* line = FindLine(section, ident);
    return line ? line->Value : defaultValue;
}

void TMemIniFile::WriteString(const QString& section, const QString& ident, const QString& rawValue)
{
    // A line break inside a value would end the line in the file and let
    // the rest be read as further keys or sections.
    QString value = rawValue;
    // "a\r\nb" is stored as "a  b", one space per break character.
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    TSection* s = FindSection(section);
    // A new section goes to the end; an existing key keeps its place and gets the new value, and a
    // new key is appended.
    if (!s) {
        FSections.push_back({section, {}});
        s = &FSections.back();
    }
    for (TLine& line : s->Lines) {
        if (line.HasValue && SameName(line.Key, ident)) {
            line.Value = value;
            return;
        }
    }
    s->Lines.push_back({ident, value, true});
}

int32_t TMemIniFile::ReadInteger(const QString& section, const QString& ident,
                                 int32_t defaultValue) const
{
    // A missing key reads as empty text, which is handed to StrToIntDef together with the default.
    return StrToIntDef(ReadString(section, ident, QString()), defaultValue);
}

void TMemIniFile::WriteInteger(const QString& section, const QString& ident, int32_t value)
{
    WriteString(section, ident, QString::number(value));
}

bool TMemIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const
{
    // Any non-zero number is true; the default is passed in as 1 or 0.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

double TMemIniFile::ReadFloat(const QString& section, const QString& ident, double defaultValue) const
{
    double value = 0;
    return TryStrToFloat(ReadString(section, ident, QString()), value) ? value : defaultValue;
}

void TMemIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    WriteString(section, ident, FloatToStr(value));
}

TDateTime TMemIniFile::ReadDate(const QString& section, const QString& ident,
                                TDateTime defaultValue) const
{
    // Stored in the short date format that WriteDate also uses, so a written date reads back; an
    // unparsable or invalid date gives the default.
    const QDate date = QDate::fromString(ReadString(section, ident, QString()).trimmed(),
                                         ShortDateFormat());
    TDateTime value = 0;
    if (!date.isValid() || !TryEncodeDate(date.year(), date.month(), date.day(), value))
        return defaultValue;
    return value;
}

void TMemIniFile::WriteDate(const QString& section, const QString& ident, TDateTime value)
{
    uint16_t year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    WriteString(section, ident, QDate(year, month, day).toString(ShortDateFormat()));
}

int32_t TMemIniFile::ReadBinaryStream(const QString& section, const QString& ident,
                                      TStream& value) const
{
    QByteArray bytes;
    // Missing, malformed and empty values all return 0 and leave the stream unchanged.
    if (!HexToBytes(ReadString(section, ident, QString()), bytes) || bytes.isEmpty())
        return 0;
    // The bytes are written at the stream's position and the position is put back, so the caller
    // reads them from where it was.
    const int64_t position = value.Position();
    value.WriteBytes(bytes);
    value.SetPosition(position);
    return static_cast<int32_t>(bytes.size());
}

void TMemIniFile::WriteBinaryStream(const QString& section, const QString& ident, TStream& value)
{
    // Only the bytes from the stream's current position on are stored.
    WriteString(section, ident, BytesToHex(value.ReadBytes(value.Remaining())));
}

void TMemIniFile::ReadSectionValues(const QString& section, TStringList& strings) const
{
    strings.Clear();
    // Keyless lines come out as their bare text, valued ones as key=value.
    if (const TSection* s = FindSection(section))
        for (const TLine& line : s->Lines)
            strings.Add(line.HasValue ? line.Key + u'=' + line.Value : line.Key);
}

void TMemIniFile::ReadSection(const QString& section, TStringList& strings) const
{
    strings.Clear();
    if (const TSection* s = FindSection(section))
        for (const TLine& line : s->Lines)
            if (line.HasValue)
                strings.Add(line.Key);
}

void TMemIniFile::ReadSections(TStringList& strings) const
{
    strings.Clear();
    for (const TSection& section : FSections)
        strings.Add(section.Name);
}

bool TMemIniFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

bool TMemIniFile::ValueExists(const QString& section, const QString& ident) const
{
    return FindLine(section, ident) != nullptr;
}

void TMemIniFile::EraseSection(const QString& section)
{
    std::erase_if(FSections, [&](const TSection& s) { return SameName(s.Name, section); });
}

void TMemIniFile::DeleteKey(const QString& section, const QString& ident)
{
    // All lines with that key go, including duplicates that FindLine would never reach.
    if (TSection* s = FindSection(section))
        std::erase_if(s->Lines, [&](const TLine& l) { return l.HasValue && SameName(l.Key, ident); });
}

void TMemIniFile::UpdateFile()
{
    // Without a file name the ini lives only in memory and nothing is written.
    if (FFileName.isEmpty())
        return;
    const QString text = Text();
    // Text that Windows-1252 cannot hold would be lost as "?"; such a file
    // is written as UTF-16 instead, which every reader of it recognises.
    if (FEncoding == TTextEncoding::Ansi && !IsAnsiText(text))
        FEncoding = TTextEncoding::Utf16LE;
    QByteArray bytes;
    switch (FEncoding) {
    case TTextEncoding::Ansi: bytes = StringToAnsi(text); break;
    case TTextEncoding::Utf8: bytes = "\xEF\xBB\xBF" + text.toUtf8(); break;
    case TTextEncoding::Utf16LE: bytes = Utf16Bytes(text, QStringConverter::Utf16LE); break;
    case TTextEncoding::Utf16BE: bytes = Utf16Bytes(text, QStringConverter::Utf16BE); break;
    }
    // QSaveFile writes a temporary file and only commit puts it in place, so a failed write leaves
    // the old file as it was.
    QSaveFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EFCreateError(QString::fromUtf8(vcl_messages::SFCreateError).arg(FFileName));
}

// ---------------------------------------------------------------------------
// TMyMemIniFile

std::unique_ptr<TMyMemIniFile> TMyMemIniFile::CreateFromWideStringFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QString::fromUtf8(vcl_messages::SFOpenError).arg(fileName));
    // The first two bytes are dropped without being checked, an odd last byte is cut, and the text
    // ends at the first NUL character.
    QByteArray bytes = file.readAll().mid(2);
    QString text = QStringDecoder(QStringConverter::Utf16LE).decode(bytes.left(bytes.size() & ~qsizetype(1)));
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    // Updates write the file back as UTF-16 LE with a byte order mark.
    return std::unique_ptr<TMyMemIniFile>(new TMyMemIniFile(fileName, text, TTextEncoding::Utf16LE));
}

bool TMyMemIniFile::ReadBoolean(const QString& section, const QString& ident, bool defaultValue) const
{
    return ReadBool(section, ident, defaultValue);
}

void TMyMemIniFile::WriteBoolean(const QString& section, const QString& ident, bool value)
{
    WriteBool(section, ident, value);
}

int32_t TMyMemIniFile::GetDataSize(const QString& section, const QString& ident) const
{
    // Stored bytes are two hex digits each; an odd length rounds down, and the text is not checked
    // for being hex.
    return static_cast<int32_t>(ReadString(section, ident, QString()).size() / 2);
}

bool TMyMemIniFile::ReadData(const QString& section, const QString& ident, void* buffer,
                             int32_t bufSize) const
{
    QByteArray bytes;
    // The stored size must match bufSize exactly, so a 9-byte buffer needs 18 hex digits; on false
    // the buffer is untouched.
    if (bufSize <= 0 || GetDataSize(section, ident) != bufSize
        || !HexToBytes(ReadString(section, ident, QString()), bytes))
        return false;
    std::copy(bytes.cbegin(), bytes.cend(), static_cast<char*>(buffer));
    return true;
}

void TMyMemIniFile::WriteData(const QString& section, const QString& ident, const void* buffer,
                              int32_t bufSize)
{
    WriteString(section, ident,
                BytesToHex(QByteArray(static_cast<const char*>(buffer), std::max(bufSize, 0))));
}

void TMyMemIniFile::ReadListAsIntegers(const QString& section, const QString& ident,
                                       std::vector<int32_t>& list) const
{
    list.clear();
    QByteArray bytes;
    // A value shorter than the 4-byte count leaves the list empty.
    if (!HexToBytes(ReadString(section, ident, QString()), bytes) || bytes.size() < 4)
        return;
    TMemoryStream stream;
    stream.WriteBytes(bytes);
    stream.SetPosition(0);
    const int32_t count = stream.ReadNumber<int32_t>();
    // A count larger than the stored values is cut to what is there: count 5 with 12 bytes after
    // it gives 3 values; a negative count gives none.
    const int64_t available = (bytes.size() - 4) / 4;
    for (int64_t i = 0; i < std::min<int64_t>(count, available); ++i)
        list.push_back(stream.ReadNumber<int32_t>());
}

void TMyMemIniFile::WriteListAsIntegers(const QString& section, const QString& ident,
                                        const std::vector<int32_t>& list)
{
    TMemoryStream stream;
    // The count goes first, then each value, in the number form of TMemoryStream that
    // ReadListAsIntegers reads back.
    stream.WriteNumber<int32_t>(static_cast<int32_t>(list.size()));
    for (const int32_t value : list)
        stream.WriteNumber<int32_t>(value);
    WriteString(section, ident, BytesToHex(stream.Bytes()));
}

void TMyMemIniFile::ReadFont(const QString& section, QFont& font, TColor& color,
                             int32_t defaultSize) const
{
    font.setFamily(ReadString(section, QStringLiteral("Name"), QStringLiteral("Arial")));
    const int32_t size = ReadInteger(section, QStringLiteral("Size"), defaultSize);
    // A stored or default size of zero or below leaves the font's size as it was.
    if (size > 0)
        font.setPointSize(size);
    const int32_t style = ReadInteger(section, QStringLiteral("Style"), 0);
    // Style bits: 1 bold, 2 italic, 4 underline, 8 strike-out, the same bits WriteFont builds.
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
    color = ReadInteger(section, QStringLiteral("Color"), 0);
}

void TMyMemIniFile::WriteFont(const QString& section, const QFont& font, TColor color)
{
    WriteString(section, QStringLiteral("Name"), font.family());
    // A font sized in pixels has point size -1, which is stored as -1 and then ignored by
    // ReadFont.
    WriteInteger(section, QStringLiteral("Size"), static_cast<int32_t>(Round(font.pointSizeF())));
    const int32_t style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0)
        | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
    WriteInteger(section, QStringLiteral("Style"), style);
    WriteInteger(section, QStringLiteral("Color"), color);
}

void TMyMemIniFile::ReadFormState(QWidget& form) const
{
    const QString section = form.objectName();
    const int32_t state = ReadInteger(section, QStringLiteral("WinState"), 0);
    const int32_t left = ReadInteger(section, QStringLiteral("WinLeft"), -1);
    const int32_t top = ReadInteger(section, QStringLiteral("WinTop"), -1);
    const int32_t height = ReadInteger(section, QStringLiteral("WinHeight"), form.height());
    const int32_t width = ReadInteger(section, QStringLiteral("WinWidth"), form.width());
    // WinLeft and WinTop default to -1, so a form with no stored position, or one stored left of
    // or above the screen origin, is only centred on its screen at its current size; the stored
    // state and size are not applied.
    if (left < 0 || top < 0) {
        const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect desktop = screen->availableGeometry();
            form.move(desktop.left() + (desktop.width() - form.width()) / 2,
                      desktop.top() + (desktop.height() - form.height()) / 2);
        }
        return;
    }
    // Minimised and maximised are cleared first so that the geometry sets the normal rectangle;
    // only state 2 is maximised again, and a stored minimised state comes back as normal.
    form.setWindowState(form.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    form.setGeometry(left, top, width, height);
    if (state == 2)
        form.setWindowState(form.windowState() | Qt::WindowMaximized);
}

void TMyMemIniFile::WriteFormState(const QWidget& form)
{
    const QString section = form.objectName();
    const int32_t state = form.isMinimized() ? 1 : (form.isMaximized() ? 2 : 0);
    // The normal rectangle is stored for a maximised or minimised window, so it restores to that
    // size; the current geometry is used when Qt has no normal one.
    const QRect normal = form.normalGeometry().isValid() && !form.normalGeometry().isEmpty()
        ? form.normalGeometry() : form.geometry();
    WriteInteger(section, QStringLiteral("WinState"), state);
    WriteInteger(section, QStringLiteral("WinLeft"), normal.left());
    WriteInteger(section, QStringLiteral("WinTop"), normal.top());
    WriteInteger(section, QStringLiteral("WinHeight"), normal.height());
    WriteInteger(section, QStringLiteral("WinWidth"), normal.width());
}

QString TMyMemIniFile::OwnerName(const QObject& control)
{
    const QWidget* widget = qobject_cast<const QWidget*>(&control);
    // A non-widget takes its parent as owner; a widget takes the nearest ancestor that is a window
    // or a marked frame, never itself. Without an owner the section name is empty.
    const QObject* owner = widget ? nullptr : control.parent();
    for (const QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->isWindow() || w->property(FrameProperty).toBool()) {
            owner = w;
            break;
        }
    }
    return owner ? owner->objectName() : QString();
}

void MarkAsFrame(QWidget& frame)
{
    frame.setProperty(FrameProperty, true);
}

// Each control setting below is stored in its owner's section under the control's object name.
void TMyMemIniFile::ReadCheckBox(QCheckBox& box, bool defaultValue) const
{
    box.setChecked(ReadBoolean(OwnerName(box), box.objectName(), defaultValue));
}

void TMyMemIniFile::WriteCheckBox(const QCheckBox& box)
{
    WriteBoolean(OwnerName(box), box.objectName(), box.isChecked());
}

void TMyMemIniFile::ReadRadioButton(QRadioButton& button, bool defaultValue) const
{
    button.setChecked(ReadBoolean(OwnerName(button), button.objectName(), defaultValue));
}

void TMyMemIniFile::WriteRadioButton(const QRadioButton& button)
{
    WriteBoolean(OwnerName(button), button.objectName(), button.isChecked());
}

void TMyMemIniFile::ReadTabControl(QTabBar& tabs, int32_t defaultValue) const
{
    tabs.setCurrentIndex(ReadInteger(OwnerName(tabs), tabs.objectName(), defaultValue));
}

void TMyMemIniFile::WriteTabControl(const QTabBar& tabs)
{
    WriteInteger(OwnerName(tabs), tabs.objectName(), tabs.currentIndex());
}

void TMyMemIniFile::ReadTrackBar(QSlider& slider, int32_t defaultValue) const
{
    slider.setValue(ReadInteger(OwnerName(slider), slider.objectName(), defaultValue));
}

void TMyMemIniFile::WriteTrackBar(const QSlider& slider)
{
    WriteInteger(OwnerName(slider), slider.objectName(), slider.value());
}

void TMyMemIniFile::ReadPageControl(QTabWidget& pages, int32_t defaultValue) const
{
    const int32_t index = ReadInteger(OwnerName(pages), pages.objectName(), defaultValue);
    // A stored index outside the pages falls back to the default.
    pages.setCurrentIndex(index >= 0 && index < pages.count() ? index : defaultValue);
}

void TMyMemIniFile::WritePageControl(const QTabWidget& pages)
{
    WriteInteger(OwnerName(pages), pages.objectName(), pages.currentIndex());
}

void TMyMemIniFile::ReadComboBox(QComboBox& box, const QString& defaultValue) const
{
    const QString text = ReadString(OwnerName(box), box.objectName(), defaultValue);
    // Editable boxes get the text; others select the exact, case-sensitive match, and findText's
    // -1 clears the selection when there is none.
    if (box.isEditable())
        box.setEditText(text);
    else
        box.setCurrentIndex(box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void TMyMemIniFile::WriteComboBox(const QComboBox& box)
{
    WriteString(OwnerName(box), box.objectName(), box.currentText());
}

namespace {

// The sibling that a splitter docked to align sizes: the first shown and
// enabled control of the parent that holds the point just outside the
// splitter on its docked side.
QWidget* SplitControl(const QWidget& splitter, TAlign align)
{
    const QWidget* parent = splitter.parentWidget();
    if (!parent)
        return nullptr;
    const QRect r = splitter.geometry();
    QPoint p;
    switch (align) {
    // The probe lies one pixel beyond the splitter on its docked side: an alTop splitter at y 100
    // probes y 99, an alBottom one at y 100 of height 5 probes y 105.
    case TAlign::alTop: p = QPoint(r.left(), r.top() - 1); break;
    case TAlign::alBottom: p = QPoint(r.left(), r.top() + r.height()); break;
    case TAlign::alLeft: p = QPoint(r.left() - 1, r.top()); break;
    case TAlign::alRight: p = QPoint(r.left() + r.width(), r.top()); break;
    default: return nullptr;
    }
    const bool before = align == TAlign::alTop || align == TAlign::alLeft;
    for (QObject* child : parent->children()) {
        QWidget* control = qobject_cast<QWidget*>(child);
        if (!control || control == &splitter || control->isHidden() || !control->isEnabled())
            continue;
        QRect bounds = control->geometry();
        // A collapsed control has an empty rectangle that contains nothing; it is widened by one
        // pixel toward the splitter, so a zero-width control at x 50 beside an alLeft splitter at
        // x 50 covers the probe at 49.
        if (bounds.width() == 0)
            bounds = before ? bounds.adjusted(-1, 0, 0, 0) : bounds.adjusted(0, 0, 1, 0);
        if (bounds.height() == 0)
            bounds = before ? bounds.adjusted(0, -1, 0, 0) : bounds.adjusted(0, 0, 0, 1);
        if (bounds.contains(p))
            return control;
    }
    return nullptr;
}

bool Vertical(TAlign align)
{
    return align == TAlign::alTop || align == TAlign::alBottom;
}

QHeaderView* HeaderOf(const QAbstractItemView& view)
{
    // Only tree and table views have a header here; any other view reads and writes nothing.
    if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        return tree->header();
    if (const auto* table = qobject_cast<const QTableView*>(&view))
        return table->horizontalHeader();
    return nullptr;
}

// The width a hidden column comes back with when it is shown again.
int HiddenSectionWidth(QHeaderView& header, int logical)
{
    // Signals are blocked so that showing and hiding the section for a moment does not reach the
    // header's listeners.
    const QSignalBlocker blocker(header);
    header.showSection(logical);
    const int width = header.sectionSize(logical);
    header.hideSection(logical);
    return width;
}

}  // namespace

void TMyMemIniFile::ReadSplitter(QWidget& splitter, TAlign align, int32_t defaultValue) const
{
    QWidget* control = SplitControl(splitter, align);
    if (!control)
        return;
    const int32_t percent = ReadInteger(OwnerName(splitter), splitter.objectName(), defaultValue);
    const QWidget* parent = splitter.parentWidget();
    // The stored value is a percentage of the parent's height or width: 25 with a parent 800 high
    // gives 200; only that one dimension of the control changes.
    if (Vertical(align))
        control->resize(control->width(), static_cast<int>(Round(percent * parent->height() / 100.0)));
    else
        control->resize(static_cast<int>(Round(percent * parent->width() / 100.0)), control->height());
}

void TMyMemIniFile::WriteSplitter(const QWidget& splitter, TAlign align)
{
    const QWidget* control = SplitControl(splitter, align);
    if (!control)
        return;
    const QWidget* parent = splitter.parentWidget();
    const int whole = Vertical(align) ? parent->height() : parent->width();
    if (whole <= 0)
        return;  // no meaningful percentage of an empty parent
    const int size = Vertical(align) ? control->height() : control->width();
    // A control 200 high in a parent 800 high stores 25.
    WriteInteger(OwnerName(splitter), splitter.objectName(),
                 static_cast<int32_t>(Round(size * 100.0 / whole)));
}

// The value holds a column count, then one width per visual column, negative for hidden ones, then
// optionally the sort column and its direction; sortCol stays -1 when no sort pair is stored.
void TMyMemIniFile::ReadListView(QAbstractItemView& view, int32_t& sortCol, bool& sortInv) const
{
    sortCol = -1;
    sortInv = false;
    QHeaderView* header = HeaderOf(view);
    QByteArray bytes;
    if (!header || !HexToBytes(ReadString(OwnerName(view), view.objectName(), QString()), bytes)
        || bytes.size() < 4)
        return;
    TMemoryStream stream;
    stream.WriteBytes(bytes);
    stream.SetPosition(0);
    const int32_t n = stream.ReadNumber<int32_t>();
    // A count the remaining bytes cannot hold rejects the whole value before any column changes.
    if (n < 0 || stream.Remaining() < int64_t(n) * 4)
        return;
    const int columns = header->count();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t width = stream.ReadNumber<int32_t>();
        if (i >= columns)
            continue;
        const int logical = header->logicalIndex(i);
        // A hidden column's width is set while it is briefly shown, so showing it later brings
        // that width back.
        if (width < 0) {
            header->showSection(logical);
            header->resizeSection(logical, -width);
            header->hideSection(logical);
        } else {
            header->showSection(logical);
            header->resizeSection(logical, width);
        }
    }
    if (stream.Remaining() >= 8) {
        const int32_t col = stream.ReadNumber<int32_t>();
        // A stored sort column outside the header becomes column 0.
        sortCol = (col >= columns || col < 0) ? 0 : col;
        sortInv = stream.ReadNumber<int32_t>() != 0;
    }
}

void TMyMemIniFile::ReadListView(QAbstractItemView& view) const
{
    int32_t sortCol = -1;
    bool sortInv = false;
    ReadListView(view, sortCol, sortInv);
}

void TMyMemIniFile::WriteListView(const QAbstractItemView& view, int32_t sortCol, bool sortInv)
{
    QHeaderView* header = HeaderOf(view);
    if (!header)
        return;
    TMemoryStream stream;
    stream.WriteNumber<int32_t>(header->count());
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        // Hidden columns store the negative of the width they would come back with, as
        // ReadListView expects.
        stream.WriteNumber<int32_t>(header->isSectionHidden(logical)
                                        ? -HiddenSectionWidth(*header, logical)
                                        : header->sectionSize(logical));
    }
    // A negative sortCol writes no sort pair, so ReadListView later reports -1.
    if (sortCol >= 0) {
        stream.WriteNumber<int32_t>(sortCol);
        stream.WriteNumber<int32_t>(sortInv ? 1 : 0);
    }
    WriteString(OwnerName(view), view.objectName(), BytesToHex(stream.Bytes()));
}

void TMyMemIniFile::ReadCheckBoxes(const QObject& component, std::array<uint8_t, 9>& buffer,
                                   const QString& ident) const
{
    // An empty ident makes the component's own name the key; a stored value of any size but 9
    // bytes leaves the buffer unchanged.
    ReadData(OwnerName(component), ident.isEmpty() ? component.objectName() : ident,
             buffer.data(), static_cast<int32_t>(buffer.size()));
}

void TMyMemIniFile::WriteCheckBoxes(const QObject& component, const std::array<uint8_t, 9>& buffer,
                                    const QString& ident)
{
    WriteData(OwnerName(component), ident.isEmpty() ? component.objectName() : ident,
              buffer.data(), static_cast<int32_t>(buffer.size()));
}
