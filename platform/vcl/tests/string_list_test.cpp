/*
 * Checks TStringList. Sorted lists find entries ignoring case and report where a missing entry
 * would go, and duplicates are dropped, kept or refused. Name=value lines and comma text are both
 * parsed and built. Files are saved in a single-byte code page when every character fits, loaded
 * from it or from UTF-16 with a byte order mark, refused above MaxTextFileSize, and left intact
 * when a save fails. Each line may also carry an integer that travels with it.
 */
#include "platform/vcl/exceptions.h"
#include "platform/vcl/string_list.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <csignal>

#include <sys/resource.h>

namespace {

TStringList Sorted(TDuplicates duplicates, std::initializer_list<const char*> items)
{
    TStringList list;
    // Both settings are made before any Add, so every entry is placed and checked under them.
    list.SetSorted(true);
    list.SetDuplicates(duplicates);
    for (const char* item : items)
        list.Add(QString::fromUtf8(item));
    return list;
}

}  // namespace

TEST(StringListTest, SortedFindIgnoresCaseAndGivesTheInsertionPlace)
{
    TStringList list = Sorted(TDuplicates::dupIgnore, {"Zwiebel", "apfel", "Birne", "Äpfelchen"});
    // Comparison ignores case and places 'Ä' with 'A', so "Äpfelchen" sorts after "apfel" and
    // before "Birne".
    EXPECT_EQ(list.ToQStringList(),
              QStringList({"apfel", "Äpfelchen", "Birne", "Zwiebel"}));
    int index = -1;
    EXPECT_TRUE(list.Find(QStringLiteral("BIRNE"), index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(list.Find(QStringLiteral("Kirsche"), index));
    // A failed Find still sets index to where the text would be inserted: "Kirsche" goes before
    // "Zwiebel" at 3, and "aaa" goes before everything at 0.
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(list.Find(QStringLiteral("aaa"), index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(list.IndexOf(QStringLiteral("zwiebel")), 3);
    EXPECT_EQ(list.IndexOf(QStringLiteral("Zwieback")), -1);
    TStringList empty;
    empty.SetSorted(true);
    EXPECT_FALSE(empty.Find(QStringLiteral("x"), index));
    // An empty sorted list reports insertion place 0.
    EXPECT_EQ(index, 0);
}

TEST(StringListTest, DuplicatesAreIgnoredAcceptedOrRefused)
{
    TStringList ignore = Sorted(TDuplicates::dupIgnore, {"b", "a", "B"});
    // "B" equals "b" ignoring case, so dupIgnore drops it.
    EXPECT_EQ(ignore.Count(), 2);

    TObject first, second;
    TStringList accept;
    accept.SetSorted(true);
    accept.SetDuplicates(TDuplicates::dupAccept);
    accept.AddObject(QStringLiteral("x"), &first);
    accept.Add(QStringLiteral("a"));
    // With dupAccept the new "X" is placed after the equal "x", at index 2 behind "a" and "x".
    EXPECT_EQ(accept.AddObject(QStringLiteral("X"), &second), 2);
    int index = -1;
    EXPECT_TRUE(accept.Find(QStringLiteral("x"), index));
    // Find returns the first of the equal entries.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(accept.Objects(1), &first);
    EXPECT_EQ(accept.Objects(2), &second);

    TStringList error = Sorted(TDuplicates::dupError, {"a"});
    try {
        error.Add(QStringLiteral("A"));
        FAIL() << "no exception";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Stringliste erlaubt keine Duplikate"));
    }
    // The refused Add leaves the list as before.
    EXPECT_EQ(error.Count(), 1);
}

TEST(StringListTest, IndexErrorsAndSortedRestrictions)
{
    TStringList list;
    list.Add(QStringLiteral("a"));
    EXPECT_THROW(list.Get(1), EListError);
    EXPECT_THROW(list.Delete(-1), EListError);
    EXPECT_THROW(list.Insert(3, QStringLiteral("x")), EListError);
    // Index 1 is the count, so this Insert appends; index 3 lay beyond it.
    list.Insert(1, QStringLiteral("b"));
    list.Move(0, 1);
    EXPECT_EQ(list.ToQStringList(), QStringList({"b", "a"}));
    list.SetSorted(true);
    // Turning sorting on reorders the existing entries.
    EXPECT_EQ(list.ToQStringList(), QStringList({"a", "b"}));
    // Insert and Put at a chosen position could break the order of a sorted list, so both raise
    // EStringListError.
    EXPECT_THROW(list.Insert(0, QStringLiteral("c")), EStringListError);
    EXPECT_THROW(list.Put(0, QStringLiteral("c")), EStringListError);
}

TEST(StringListTest, NamesAndValues)
{
    TStringList list;
    // Lines split at CR LF, LF and CR alike.
    list.SetText(QStringLiteral("Breite=210\r\nHöhe=297\nohne Wert\rName=a=b"));
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Names(0), QStringLiteral("Breite"));
    EXPECT_EQ(list.Values(QStringLiteral("HÖHE")), QStringLiteral("297"));
    // A line without '=' has an empty name.
    EXPECT_EQ(list.Names(2), QString());
    // The name ends at the first '=', so the value keeps any later one.
    EXPECT_EQ(list.Values(QStringLiteral("Name")), QStringLiteral("a=b"));
    // SetValues replaces the value of an existing name, matched ignoring case. It appends a new
    // name at the end, and an empty value deletes the line.
    list.SetValues(QStringLiteral("Höhe"), QStringLiteral("420"));
    EXPECT_EQ(list[1], QStringLiteral("Höhe=420"));
    list.SetValues(QStringLiteral("Neu"), QStringLiteral("1"));
    EXPECT_EQ(list[4], QStringLiteral("Neu=1"));
    list.SetValues(QStringLiteral("Breite"), QString());
    EXPECT_EQ(list.IndexOfName(QStringLiteral("Breite")), -1);
    // Text puts CR LF after every line, the last one included.
    EXPECT_EQ(list.Text(), QStringLiteral("Höhe=420\r\nohne Wert\r\nName=a=b\r\nNeu=1\r\n"));
}

TEST(StringListTest, CommaTextQuotesWhereNeeded)
{
    TStringList list;
    list.Add(QStringLiteral("eins"));
    list.Add(QStringLiteral("zwei drei"));
    list.Add(QStringLiteral("a,b"));
    list.Add(QStringLiteral("sagt \"hallo\""));
    list.Add(QString());
    const QString text = list.CommaText();
    // Items holding a space, comma or quote are quoted, with inner quotes doubled. An empty item
    // leaves nothing after its comma.
    EXPECT_EQ(text, QStringLiteral("eins,\"zwei drei\",\"a,b\",\"sagt \"\"hallo\"\"\","));
    TStringList back;
    back.SetCommaText(text);
    EXPECT_EQ(back.ToQStringList(), list.ToQStringList());
    back.SetCommaText(QStringLiteral("  a , b  c"));
    // Unquoted spaces separate items as commas do, and spaces around separators are dropped.
    EXPECT_EQ(back.ToQStringList(), QStringList({"a", "b", "c"}));
}

TEST(StringListTest, DelimitedTextEndsAtTheFirstNul)
{
    const QChar nul(u'\0');
    const struct {
        QString Text;
        QStringList Items;
    } cases[] = {
        {QStringLiteral("a,b") + nul + QStringLiteral("c,d"), {"a", "b"}},
        {nul + QStringLiteral("a"), {}},
        {QStringLiteral("a,") + nul, {"a", ""}},
        {QStringLiteral("x \"in") + nul + QStringLiteral("nen\",y"), {"x", "in"}},
        {QStringLiteral("a ") + nul + nul, {"a"}},
    };
    for (const auto& c : cases) {
        TStringList list;
        list.SetCommaText(c.Text);
        EXPECT_EQ(list.ToQStringList(), c.Items) << c.Text.size();
        list.SetDelimitedText(c.Text, u';');
        EXPECT_LE(list.Count(), 2) << c.Text.size();
    }
}

TEST(StringListTest, FilesKeepGermanTextInTheAnsiCodePage)
{
    const QString dir = zk::testing::MakeTestDir(QStringLiteral("stringlist"));
    TStringList list;
    list.Add(QStringLiteral("Größe=äöü€"));
    list.SaveToFile(dir + QStringLiteral("/ansi.txt"));
    QFile file(dir + QStringLiteral("/ansi.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each character of the line, the euro sign included, takes a single byte, followed by CR LF.
    EXPECT_EQ(file.readAll(), QByteArray("Gr\xF6\xDF" "e=\xE4\xF6\xFC\x80\r\n"));
    TStringList back;
    back.LoadFromFile(dir + QStringLiteral("/ansi.txt"));
    EXPECT_EQ(back.ToQStringList(), list.ToQStringList());

    // "Ω" cannot be written in that code page, so this file is saved in another encoding and must
    // still read back unchanged.
    list.Add(QStringLiteral("Ω"));
    list.SaveToFile(dir + QStringLiteral("/utf8.txt"));
    back.LoadFromFile(dir + QStringLiteral("/utf8.txt"));
    EXPECT_EQ(back.ToQStringList(), list.ToQStringList());
}

TEST(StringListTest, FilesWithAByteOrderMarkOrTooLargeToRead)
{
    const QString dir = zk::testing::MakeTestDir(QStringLiteral("stringlist-bom"));
    struct TFall {
        const char* Was;
        QByteArray Bytes;
    };
    // "Ωa", CR LF, "b" in both orders of UTF-16.
    const TFall faelle[] = {
        {"UTF-16 LE", QByteArray("\xFF\xFE\xA9\x03" "a\0\r\0\n\0b\0", 12)},
        {"UTF-16 BE", QByteArray("\xFE\xFF\x03\xA9\0a\0\r\0\n\0b", 12)},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Was);
        ASSERT_TRUE(zk::testing::WriteFileBytes(dir + QStringLiteral("/text.txt"), f.Bytes));
        TStringList list;
        list.LoadFromFile(dir + QStringLiteral("/text.txt"));
        // Loading honours the byte order mark in either order, and the mark does not become part
        // of the first line.
        EXPECT_EQ(list.ToQStringList(), QStringList({QStringLiteral("Ωa"), QStringLiteral("b")}));
    }

    // One byte above 64 MiB is refused before it is read; the list stays.
    QFile gross(dir + QStringLiteral("/gross.txt"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // resize sets the length without writing any content, so the test needs no 64 MiB of data.
    ASSERT_TRUE(gross.resize(MaxTextFileSize + 1));
    gross.close();
    TStringList list;
    list.Add(QStringLiteral("bleibt"));
    EXPECT_THROW(list.LoadFromFile(dir + QStringLiteral("/gross.txt")), EReadError);
    // The list keeps its old entry after the refused load.
    EXPECT_EQ(list.ToQStringList(), QStringList({QStringLiteral("bleibt")}));
}

TEST(StringListTest, AFailedSaveKeepsTheOldFile)
{
    const QString dir = zk::testing::MakeTestDir(QStringLiteral("stringlist-save"));
    const QString name = dir + QStringLiteral("/liste.txt");
    ASSERT_TRUE(zk::testing::WriteFileBytes(name, "alt\r\n"));
    TStringList list;
    for (int i = 0; i < 100; ++i)
        list.Add(QStringLiteral("Zeile %1").arg(i));

    // Files may grow to 64 bytes only, so the write fails part way.
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    rlimit klein = vorher;
    // Lowers this process's soft file size limit to 64 bytes, which 100 lines exceed.
    klein.rlim_cur = 64;
    // Exceeding the limit sends SIGXFSZ, which by default ends the process; ignoring it makes the
    // write fail with an error instead.
    const auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    bool fehler = false;
    try {
        list.SaveToFile(name);
    } catch (const EStreamError&) {
        fehler = true;
    }
    // The limit and handler are restored before the checks and before the second save, which needs
    // the normal limit.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, alterHandler);

    EXPECT_TRUE(fehler);
    // The failed save leaves the old content in place.
    EXPECT_EQ(zk::testing::ReadFileBytes(name), "alt\r\n");
    // No other file, hidden or not, remains in the directory.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("liste.txt")}));
    list.SaveToFile(name);
    TStringList back;
    back.LoadFromFile(name);
    EXPECT_EQ(back.ToQStringList(), list.ToQStringList());
}

TEST(StringListTest, LineNumbersTravelWithTheirLines)
{
    TStringList list;
    list.Add(QStringLiteral("ohne"));
    // InsertNumber stores an integer with the line, while lines added plainly carry 0.
    list.InsertNumber(0, QStringLiteral("b"), 45000);
    list.InsertNumber(0, QStringLiteral("a"), -3);
    EXPECT_EQ(list.Numbers(0), -3);
    EXPECT_EQ(list.Numbers(1), 45000);
    EXPECT_EQ(list.Numbers(2), 0);
    // The number is not stored as the line's object.
    EXPECT_EQ(list.Objects(1), nullptr);
    list.Exchange(0, 2);
    list.Move(1, 0);
    // From {a, b, ohne}: Exchange(0, 2) gives {ohne, b, a}, then Move(1, 0) gives {b, ohne, a},
    // and each number moves with its line.
    EXPECT_EQ(list.ToQStringList(), QStringList({"b", "ohne", "a"}));
    EXPECT_EQ(list.Numbers(0), 45000);
    EXPECT_EQ(list.Numbers(2), -3);
    list.SetNumber(1, 7);

    TStringList copy;
    copy.Add(QStringLiteral("vorher"));
    copy.AddStrings(list);
    // AddStrings appends after "vorher" and brings the numbers along, so the source's index 1
    // shows up at index 2.
    EXPECT_EQ(copy.Numbers(0), 0);
    EXPECT_EQ(copy.Numbers(2), 7);
    EXPECT_EQ(copy.Numbers(3), -3);
    TStringList assigned;
    assigned.Assign(list);
    EXPECT_EQ(assigned.Numbers(0), 45000);

    // Index 3 on three lines, and an insertion at 5, raise EStringListError.
    EXPECT_THROW(list.Numbers(3), EStringListError);
    EXPECT_THROW(list.InsertNumber(5, QStringLiteral("x"), 1), EStringListError);
    list.SetSorted(true);
    // A sorted list refuses InsertNumber at a chosen position, just as it refuses Insert.
    EXPECT_THROW(list.InsertNumber(0, QStringLiteral("x"), 1), EStringListError);
}
