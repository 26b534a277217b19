#pragma once

#include "platform/vcl/vcl_object.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

enum class TDuplicates { dupIgnore, dupAccept, dupError };

// The largest text file LoadFromFile reads: 64 MiB.
constexpr int64_t MaxTextFileSize = int64_t(64) << 20;

// A list of strings, each with an optional object pointer that the list does
// not own and a number (0 unless set) that callers use to tag lines. Sorted lists keep their order by case-insensitive comparison
// unless CaseSensitive is set.
class TStringList : public TObject {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    const QString& operator[](int index) const { return Get(index); }
    const QString& Get(int index) const;
    void Put(int index, const QString& s);
    TObject* Objects(int index) const;
    void SetObject(int index, TObject* object);
    int32_t Numbers(int index) const;
    void SetNumber(int index, int32_t number);

    int Add(const QString& s) { return AddObject(s, nullptr); }
    int AddObject(const QString& s, TObject* object);
    void Insert(int index, const QString& s) { InsertObject(index, s, nullptr); }
    void InsertObject(int index, const QString& s, TObject* object);
    void InsertNumber(int index, const QString& s, int32_t number);
    void Delete(int index);
    void Clear() { FItems.clear(); }
    void Exchange(int index1, int index2);
    void Move(int curIndex, int newIndex);
    void Assign(const TStringList& source);
    void AddStrings(const TStringList& source);

    // Binary search of a sorted list: true when found; index is the match
    // or the insertion place. With dupAccept the first of equal items.
    bool Find(const QString& s, int& index) const;
    int IndexOf(const QString& s) const;
    int IndexOfObject(const TObject* object) const;
    int IndexOfName(const QString& name) const;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    void Sort();
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates value) { FDuplicates = value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool value);

    // name=value lines.
    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    QString Values(const QString& name) const;
    // An empty value removes the line.
    void SetValues(const QString& name, const QString& value);
    QChar NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(QChar c) { FNameValueSeparator = c; }

    // Lines joined with CR LF (each line ends with it); setting splits at CR LF, LF or CR.
    QString Text() const;
    void SetText(const QString& text);
    // Items separated by commas, quoted with '"' where they contain blanks,
    // commas or quotes.
    QString CommaText() const;
    void SetCommaText(const QString& text);
    QString DelimitedText(QChar delimiter, QChar quote = u'"') const;
    void SetDelimitedText(const QString& text, QChar delimiter, QChar quote = u'"');

    // Text files of more than MaxTextFileSize bytes are a read error. A
    // UTF-8 or UTF-16 (either byte order) byte-order mark chooses the
    // encoding, else the text is ANSI.
    void LoadFromFile(const QString& fileName);
    // Replaces the file only when the whole text was written.
    void SaveToFile(const QString& fileName) const;

    QStringList ToQStringList() const;

private:
    struct TStringItem {
        QString FString;
        TObject* FObject = nullptr;
        int32_t FNumber = 0;
    };

    int AddItem(const TStringItem& item);
    void InsertItem(int index, const TStringItem& item);
    int CompareStrings(const QString& a, const QString& b) const;
    void CheckIndex(int index, int limit) const;

    std::vector<TStringItem> FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
    QChar FNameValueSeparator = u'=';
};
