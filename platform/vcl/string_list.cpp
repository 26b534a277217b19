/*
 * Implements a list of string items kept in a vector, each with an object pointer and a number,
 * and an optional sorted mode in which adds go through binary search and Put and Insert are
 * refused. CompareStrings is the single comparison behind sorting, searching and name lookup, so
 * the case flag governs all of them; switching that flag, or turning sorting on, re-sorts the
 * items. Index arguments are checked by CheckIndex, which throws EStringListError. Text, delimited
 * text and files are read by splitting into Add calls and written by joining the items.
 */
#include "platform/vcl/string_list.h"

#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/text_compare.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>

const QString& TStringList::Get(int index) const
{
    // The result is a reference into the vector, so a later insert or delete may invalidate it.
    CheckIndex(index, Count());
    return FItems[index].FString;
}

void TStringList::Put(int index, const QString& s)
{
    // Replacing a string could break the sort order, so a sorted list refuses this before the
    // index is even checked.
    if (FSorted)
        throw EStringListError(QString::fromUtf8(vcl_messages::SSortedListError));
    CheckIndex(index, Count());
    FItems[index].FString = s;
}

TObject* TStringList::Objects(int index) const
{
    CheckIndex(index, Count());
    return FItems[index].FObject;
}

void TStringList::SetObject(int index, TObject* object)
{
    CheckIndex(index, Count());
    FItems[index].FObject = object;
}

int32_t TStringList::Numbers(int index) const
{
    CheckIndex(index, Count());
    return FItems[index].FNumber;
}

void TStringList::SetNumber(int index, int32_t number)
{
    CheckIndex(index, Count());
    FItems[index].FNumber = number;
}

int TStringList::AddObject(const QString& s, TObject* object)
{
    return AddItem(TStringItem{s, object});
}

int TStringList::AddItem(const TStringItem& item)
{
    const QString& s = item.FString;
    // Unsorted lists append at Count(); a sorted list takes its index from Find, either the match
    // or the insertion place.
    int index = Count();
    if (FSorted) {
        if (Find(s, index)) {
            // dupIgnore returns the existing item's index and adds nothing, so that item's object
            // and number are not replaced.
            if (FDuplicates == TDuplicates::dupIgnore)
                return index;
            if (FDuplicates == TDuplicates::dupError)
                throw EStringListError(QString::fromUtf8(vcl_messages::SDuplicateString));
            // Equal items keep the order in which they were added.
            while (index < Count() && CompareStrings(FItems[index].FString, s) == 0)
                ++index;
        }
    }
    // With dupAccept, Find points at the first equal item and the loop moves past the last one,
    // e.g. adding b to [a, b, b, c] inserts at 3.
    FItems.insert(FItems.begin() + index, item);
    return index;
}

void TStringList::InsertObject(int index, const QString& s, TObject* object)
{
    InsertItem(index, TStringItem{s, object});
}

void TStringList::InsertNumber(int index, const QString& s, int32_t number)
{
    InsertItem(index, TStringItem{s, nullptr, number});
}

void TStringList::InsertItem(int index, const TStringItem& item)
{
    if (FSorted)
        throw EStringListError(QString::fromUtf8(vcl_messages::SSortedListError));
    // A limit of Count() + 1 lets an item be inserted at the very end.
    CheckIndex(index, Count() + 1);
    FItems.insert(FItems.begin() + index, item);
}

void TStringList::Delete(int index)
{
    CheckIndex(index, Count());
    FItems.erase(FItems.begin() + index);
}

void TStringList::Exchange(int index1, int index2)
{
    CheckIndex(index1, Count());
    CheckIndex(index2, Count());
    std::swap(FItems[index1], FItems[index2]);
}

void TStringList::Move(int curIndex, int newIndex)
{
    // Equal indexes return before any check, so even an out-of-range pair does nothing.
    if (curIndex == newIndex)
        return;
    CheckIndex(curIndex, Count());
    CheckIndex(newIndex, Count());
    // The item is copied before the erase destroys it; newIndex counts in the shortened list, e.g.
    // moving 0 to 2 in [a, b, c] gives [b, c, a].
    TStringItem item = FItems[curIndex];
    FItems.erase(FItems.begin() + curIndex);
    FItems.insert(FItems.begin() + newIndex, item);
}

void TStringList::Assign(const TStringList& source)
{
    if (&source == this)
        return;
    // Items come with their object pointers, which are not owned; Sorted, CaseSensitive and
    // Duplicates remain this list's own, so a sorted target is re-sorted by its own rules.
    FItems = source.FItems;
    FNameValueSeparator = source.FNameValueSeparator;
    if (FSorted)
        Sort();
}

void TStringList::AddStrings(const TStringList& source)
{
    // Each item goes through AddItem, so this list's sorting and duplicate rules apply, and
    // objects and numbers are carried along.
    for (const TStringItem& item : source.FItems)
        AddItem(item);
}

bool TStringList::Find(const QString& s, int& index) const
{
    int low = 0;
    int high = Count() - 1;
    bool found = false;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = CompareStrings(FItems[mid].FString, s);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            // With dupIgnore or dupError, setting low to mid ends the loop at once because high is
            // now mid - 1, so index is this match; with dupAccept the search keeps moving left to
            // the first equal item.
            if (c == 0) {
                found = true;
                if (FDuplicates != TDuplicates::dupAccept)
                    low = mid;
            }
        }
    }
    // Without a match, low is where s would go, e.g. bb in [a, b, c] ends at 2.
    index = low;
    return found;
}

int TStringList::IndexOf(const QString& s) const
{
    // Sorted lists use binary search and others a linear scan, both through CompareStrings.
    if (FSorted) {
        int index = 0;
        return Find(s, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(FItems[i].FString, s) == 0)
            return i;
    return -1;
}

int TStringList::IndexOfObject(const TObject* object) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[i].FObject == object)
            return i;
    return -1;
}

int TStringList::IndexOfName(const QString& name) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString& s = FItems[i].FString;
        // The name is the text before the first separator; lines with no separator never match.
        const qsizetype p = s.indexOf(FNameValueSeparator);
        if (p >= 0 && CompareStrings(s.left(p), name) == 0)
            return i;
    }
    return -1;
}

void TStringList::SetSorted(bool value)
{
    // Sorting happens before the flag is set; turning sorting off keeps the current order.
    if (value && !FSorted)
        Sort();
    FSorted = value;
}

void TStringList::Sort()
{
    // A stable sort keeps equal strings in their relative order, which matches the after-last
    // insertion in AddItem.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const TStringItem& a, const TStringItem& b) {
                         return CompareStrings(a.FString, b.FString) < 0;
                     });
}

void TStringList::SetCaseSensitive(bool value)
{
    if (value == FCaseSensitive)
        return;
    FCaseSensitive = value;
    // The order depends on the comparison, so a sorted list must be re-sorted.
    if (FSorted)
        Sort();
}

QString TStringList::Names(int index) const
{
    const QString& s = Get(index);
    // The split is at the first separator: "a=b=c" gives name "a" and value "b=c"; with no
    // separator both come back empty.
    const qsizetype p = s.indexOf(FNameValueSeparator);
    return p >= 0 ? s.left(p) : QString();
}

QString TStringList::ValueFromIndex(int index) const
{
    const QString& s = Get(index);
    const qsizetype p = s.indexOf(FNameValueSeparator);
    return p >= 0 ? s.mid(p + 1) : QString();
}

QString TStringList::Values(const QString& name) const
{
    const int index = IndexOfName(name);
    return index >= 0 ? ValueFromIndex(index) : QString();
}

void TStringList::SetValues(const QString& name, const QString& value)
{
    const int index = IndexOfName(name);
    // An empty value removes the line; if the name is missing as well, nothing happens.
    if (value.isEmpty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    const QString line = name + FNameValueSeparator + value;
    if (index < 0) {
        Add(line);
    } else if (FSorted) {
        Delete(index);
        Add(line);
    } else {
        FItems[index].FString = line;
    }
}

QString TStringList::Text() const
{
    QString text;
    // Every item, the last one included, ends with CR LF; an empty list gives empty text.
    for (const TStringItem& item : FItems) {
        text += item.FString;
        text += QStringLiteral("\r\n");
    }
    return text;
}

void TStringList::SetText(const QString& text)
{
    Clear();
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        // In a sorted list, Add places each line by order and applies the duplicate rule.
        Add(text.mid(start, end - start));
        // CR LF, a lone CR or a lone LF each count as one break, while LF CR counts as two:
        // "a\n\rb" gives a, empty, b. A final break adds no empty item.
        if (end < n && text[end] == u'\r')
            ++end;
        if (end < n && text[end] == u'\n')
            ++end;
        start = end;
    }
}

QString TStringList::CommaText() const
{
    return DelimitedText(u',');
}

void TStringList::SetCommaText(const QString& text)
{
    SetDelimitedText(text, u',');
}

QString TStringList::DelimitedText(QChar delimiter, QChar quote) const
{
    // A single empty item becomes two quote characters, so it reads back as one item rather than
    // none.
    if (Count() == 1 && FItems[0].FString.isEmpty())
        return QString(2, quote);
    QString result;
    for (int i = 0; i < Count(); ++i) {
        const QString& s = FItems[i].FString;
        // Quoting is needed for any character at or below space, the delimiter or the quote; an
        // empty string in a longer list is not quoted, e.g. ["", "x"] gives ",x".
        const bool needsQuote = std::any_of(s.begin(), s.end(), [&](QChar c) {
            return c.unicode() <= u' ' || c == delimiter || c == quote;
        });
        if (i > 0)
            result += delimiter;
        if (needsQuote) {
            QString doubled = s;
            // Quotes inside are doubled, so a b"c becomes "a b""c".
            doubled.replace(quote, QString(2, quote));
            result += quote + doubled + quote;
        } else {
            result += s;
        }
    }
    return result;
}

void TStringList::SetDelimitedText(const QString& text, QChar delimiter, QChar quote)
{
    Clear();
    // The text ends at its first NUL character, as the class library's does.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    const qsizetype n = nul < 0 ? text.size() : nul;
    qsizetype p = 0;
    // The delimiter itself is never skipped, even when it is a blank such as a tab.
    auto skipBlanks = [&] {
        while (p < n && text[p].unicode() <= u' ' && text[p] != delimiter)
            ++p;
    };
    skipBlanks();
    while (p < n) {
        QString item;
        // Inside quotes, a doubled quote gives one quote character; a missing closing quote runs
        // the item to the end of the text.
        if (text[p] == quote) {
            ++p;
            while (p < n) {
                if (text[p] == quote) {
                    if (p + 1 < n && text[p + 1] == quote) {
                        item += quote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            // Unquoted items stop at a blank as well as at the delimiter, so "a b" gives two
            // items.
            const qsizetype start = p;
            while (p < n && text[p].unicode() > u' ' && text[p] != delimiter)
                ++p;
            item = text.mid(start, p - start);
        }
        Add(item);
        skipBlanks();
        // A trailing delimiter followed only by blanks adds a final empty item: "a," gives a and
        // an empty item.
        if (p < n && text[p] == delimiter) {
            ++p;
            skipBlanks();
            if (p >= n)
                Add(QString());
        }
    }
}

void TStringList::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QString::fromUtf8(vcl_messages::SFOpenError).arg(fileName));
    // Read one byte past the limit, so that files whose size the system
    // does not tell are refused alike.
    const QByteArray bytes = file.read(MaxTextFileSize + 1);
    if (bytes.size() > MaxTextFileSize)
        throw EReadError(QString::fromUtf8(vcl_messages::SReadError));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        SetText(QString::fromUtf8(bytes.mid(3)));
    else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // An odd trailing byte is dropped: a 7-byte file gives (7 - 2) / 2 = 2 code units.
        const qsizetype n = (bytes.size() - 2) / 2;
        QString text(n, Qt::Uninitialized);
        // The first BOM byte picks the byte order.
        if (bytes[0] == '\xFF')
            qFromLittleEndian<char16_t>(bytes.constData() + 2, n, text.data());
        else
            qFromBigEndian<char16_t>(bytes.constData() + 2, n, text.data());
        SetText(text);
    } else
        SetText(AnsiToString(bytes));
}

void TStringList::SaveToFile(const QString& fileName) const
{
    // Written beside the file and renamed over it when whole, so that a
    // failed write leaves the old file as it was. Unbuffered, the failure
    // shows in the write itself rather than at a flush the commit does not
    // check.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EFCreateError(QString::fromUtf8(vcl_messages::SFCreateError).arg(fileName));
    const QString text = Text();
    // Texts that Windows-1252 cannot hold are kept whole as UTF-8 with a BOM.
    const QByteArray bytes =
        IsAnsiText(text) ? StringToAnsi(text) : QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    // A short write or a failed commit raises EWriteError; a QSaveFile that is not committed is
    // discarded, so the old file stays.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EWriteError(QString::fromUtf8(vcl_messages::SWriteError));
}

QStringList TStringList::ToQStringList() const
{
    QStringList list;
    list.reserve(Count());
    for (const TStringItem& item : FItems)
        list.append(item.FString);
    return list;
}

int TStringList::CompareStrings(const QString& a, const QString& b) const
{
    // This one comparison drives Sort, Find, IndexOf and IndexOfName.
    return FCaseSensitive ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

void TStringList::CheckIndex(int index, int limit) const
{
    // The limit is exclusive.
    if (index < 0 || index >= limit)
        throw EStringListError(QString::fromUtf8(vcl_messages::SListIndexError).arg(index));
}
