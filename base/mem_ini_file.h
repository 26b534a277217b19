#pragma once

#include "platform/vcl/colors.h"
#include "platform/vcl/date_time.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QFont;
class QObject;
class QRadioButton;
class QSlider;
class QTabBar;
class QTabWidget;
class QWidget;
class TStream;
class TStringList;
enum class TAlign;

// An ini text held completely in memory: read once when created, written
// back only by UpdateFile. Section and key names are compared without
// regard to case; lines before the first section and lines starting with
// ";" are ignored. A file is written back in the encoding it was read in
// (UTF-8 or UTF-16 by its byte-order mark, else Windows-1252); a new file
// is written in Windows-1252.
class TMemIniFile {
public:
    enum class TTextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

    explicit TMemIniFile(const QString& fileName);
    virtual ~TMemIniFile() = default;
    TMemIniFile(const TMemIniFile&) = delete;
    TMemIniFile& operator=(const TMemIniFile&) = delete;

    const QString& FileName() const { return FFileName; }
    TTextEncoding Encoding() const { return FEncoding; }

    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
    // Line breaks in the value become blanks.
    void WriteString(const QString& section, const QString& ident, const QString& value);
    // Decimal, or hexadecimal after "0x" or "$".
    int32_t ReadInteger(const QString& section, const QString& ident, int32_t defaultValue) const;
    void WriteInteger(const QString& section, const QString& ident, int32_t value);
    // "1" and "0"; any integer other than 0 reads as true.
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;
    void WriteBool(const QString& section, const QString& ident, bool value);
    // In the user's locale.
    double ReadFloat(const QString& section, const QString& ident, double defaultValue) const;
    void WriteFloat(const QString& section, const QString& ident, double value);
    TDateTime ReadDate(const QString& section, const QString& ident, TDateTime defaultValue) const;
    void WriteDate(const QString& section, const QString& ident, TDateTime value);
    // Bytes as two upper-case hexadecimal digits each. Reading puts them into
    // the stream at its position, leaves the position there and returns the
    // count; writing takes the stream from its position to its end.
    int32_t ReadBinaryStream(const QString& section, const QString& ident, TStream& value) const;
    void WriteBinaryStream(const QString& section, const QString& ident, TStream& value);

    // The section's lines (key=value), the list cleared first.
    void ReadSectionValues(const QString& section, TStringList& strings) const;
    // The section's keys, and the names of all sections.
    void ReadSection(const QString& section, TStringList& strings) const;
    void ReadSections(TStringList& strings) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);

    // Writes the text to the file (atomically); raises EFCreateError when it cannot.
    void UpdateFile();

protected:
    // Takes the lines of text without reading the file.
    TMemIniFile(const QString& fileName, const QString& text, TTextEncoding encoding);

private:
    struct TLine {
        QString Key;
        QString Value;
        bool HasValue = true;  // a line without "=" is kept as Key
    };
    struct TSection {
        QString Name;
        std::vector<TLine> Lines;
    };

    void SetText(const QString& text);
    QString Text() const;
    const TSection* FindSection(const QString& name) const;
    TSection* FindSection(const QString& name);
    const TLine* FindLine(const QString& section, const QString& ident) const;

    QString FFileName;
    TTextEncoding FEncoding = TTextEncoding::Ansi;
    std::vector<TSection> FSections;
};

// The options file's ini: typed values for Booleans, raw bytes, fonts, the
// state of a form and the state of common controls. Controls are stored in
// the section named after their owner (the form, or a frame marked with
// MarkAsFrame) with their object name as key.
class TMyMemIniFile : public TMemIniFile {
public:
    using TMemIniFile::TMemIniFile;

    // An ini from a UTF-16LE text file: the first two bytes are skipped
    // unread and the text ends at the first zero character. UpdateFile
    // writes it back as UTF-16 with byte-order mark. Raises EFOpenError when
    // the file cannot be opened.
    static std::unique_ptr<TMyMemIniFile> CreateFromWideStringFile(const QString& fileName);

    bool ReadBoolean(const QString& section, const QString& ident, bool defaultValue) const;
    void WriteBoolean(const QString& section, const QString& ident, bool value);

    // Bytes of the byte value under the key; 0 when missing or empty.
    int32_t GetDataSize(const QString& section, const QString& ident) const;
    // Fills buffer only when the stored value has exactly bufSize bytes.
    bool ReadData(const QString& section, const QString& ident, void* buffer, int32_t bufSize) const;
    void WriteData(const QString& section, const QString& ident, const void* buffer, int32_t bufSize);
    // A 32-bit count and the values, little-endian, as one byte value.
    void ReadListAsIntegers(const QString& section, const QString& ident, std::vector<int32_t>& list) const;
    void WriteListAsIntegers(const QString& section, const QString& ident, const std::vector<int32_t>& list);

    // Keys "Name", "Size", "Style" (bit 0 bold, 1 italic, 2 underline,
    // 3 strike-out) and "Color".
    void ReadFont(const QString& section, QFont& font, TColor& color, int32_t defaultSize) const;
    void WriteFont(const QString& section, const QFont& font, TColor color);

    // "WinState", "WinLeft", "WinTop", "WinHeight", "WinWidth" in the form's section.
    void ReadFormState(QWidget& form) const;
    void WriteFormState(const QWidget& form);

    void ReadCheckBox(QCheckBox& box, bool defaultValue) const;
    void WriteCheckBox(const QCheckBox& box);
    void ReadRadioButton(QRadioButton& button, bool defaultValue) const;
    void WriteRadioButton(const QRadioButton& button);
    void ReadTabControl(QTabBar& tabs, int32_t defaultValue) const;
    void WriteTabControl(const QTabBar& tabs);
    void ReadTrackBar(QSlider& slider, int32_t defaultValue) const;
    void WriteTrackBar(const QSlider& slider);
    void ReadPageControl(QTabWidget& pages, int32_t defaultValue) const;
    void WritePageControl(const QTabWidget& pages);
    void ReadComboBox(QComboBox& box, const QString& defaultValue) const;
    void WriteComboBox(const QComboBox& box);
    // The size of the sibling that a splitter docked to align sizes, in
    // percent of the parent's height or width.
    void ReadSplitter(QWidget& splitter, TAlign align, int32_t defaultValue) const;
    void WriteSplitter(const QWidget& splitter, TAlign align);
    // Column widths in display order (a hidden column as its width negated)
    // and, when sortCol >= 0, the sort column and direction.
    void ReadListView(QAbstractItemView& view, int32_t& sortCol, bool& sortInv) const;
    void ReadListView(QAbstractItemView& view) const;
    void WriteListView(const QAbstractItemView& view, int32_t sortCol, bool sortInv);
    // Nine bytes of tick states; the key is ident, or the component's name.
    void ReadCheckBoxes(const QObject& component, std::array<uint8_t, 9>& buffer, const QString& ident) const;
    void WriteCheckBoxes(const QObject& component, const std::array<uint8_t, 9>& buffer, const QString& ident);

    // Controls with a Collapsed state or an ItemIndex (category panels,
    // radio groups) of the program's own widget classes.
    template <typename TPanel>
    void ReadCategoryPanel(TPanel& panel, bool defaultValue) const
    {
        panel.SetCollapsed(ReadBoolean(OwnerName(panel), panel.objectName(), defaultValue));
    }
    template <typename TPanel>
    void WriteCategoryPanel(const TPanel& panel)
    {
        WriteBoolean(OwnerName(panel), panel.objectName(), panel.Collapsed());
    }
    template <typename TGroup>
    void ReadRadioGroup(TGroup& group, int32_t defaultValue) const
    {
        group.SetItemIndex(ReadInteger(OwnerName(group), group.objectName(), defaultValue));
    }
    template <typename TGroup>
    void WriteRadioGroup(const TGroup& group)
    {
        WriteInteger(OwnerName(group), group.objectName(), group.ItemIndex());
    }

    // The name of the form or marked frame that owns a control.
    static QString OwnerName(const QObject& control);
};

// Marks a widget as a frame: the controls inside it belong to it, not to its form.
void MarkAsFrame(QWidget& frame);

// Bytes as upper-case hexadecimal text, and back (false for a text that is
// not whole hexadecimal pairs).
QString BytesToHex(const QByteArray& bytes);
bool HexToBytes(const QString& text, QByteArray& bytes);
