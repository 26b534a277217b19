/*
 * Tests how fonts embedded in a print file's block are read, installed and written. Block builds
 * such a block with a TWriter, and ReadBlock feeds it to ReadPrintFileFonts. That call installs
 * acceptable entries into FontsFolder() and records their names in UsedFonts. Written captures
 * what WritePrintFileFonts produces from UsedFonts and NoEmbedFonts. The fixture empties the fonts
 * folder before and after each test, so every install starts from nothing. A last test covers the
 * style lists and the style selection in combo boxes.
 */
#include "base/filer.h"
#include "base/font_lists.h"
#include "base/layout_fonts.h"
#include "base/program_identity.h"
#include "controls/data_combo_box.h"
#include "drawing/gp_font_info.h"
#include "platform/gdi/gdi_fonts.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>

namespace {

QByteArray DejaVuSans()
{
    // This reads the bytes of an installed font file found by its full name. It gives an empty
    // array when the file is missing, which SetUp turns into a failure.
    QFile file(FontFileOfFullName(QStringLiteral("DejaVu Sans")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct TEntry {
    QString fontName;
    QString fileName;
    int64_t size;
    QByteArray bytes;
};

// Each entry is written as a true mark, the font name, the file name, the stated size and then the
// raw bytes. A false mark closes the block. Passing Closed as false leaves that mark out, so the
// block looks like a cut stream.
QByteArray Block(const std::vector<TEntry>& Entries, bool Closed = true)
{
    TMemoryStream stream;
    {
        TWriter writer(stream);
        for (const TEntry& e : Entries) {
            writer.WriteBoolean(true);
            writer.WriteString(e.fontName);
            writer.WriteString(e.fileName);
            writer.WriteInteger(e.size);
            writer.Write(e.bytes.constData(), e.bytes.size());
        }
        if (Closed)
            writer.WriteBoolean(false);
    }
    return stream.Bytes();
}

void ReadBlock(const QByteArray& Bytes)
{
    TMemoryStream stream;
    stream.WriteBytes(Bytes);
    // The stream is rewound after writing, so the reader starts at the first mark.
    stream.SetPosition(0);
    TReader reader(stream);
    ReadPrintFileFonts(reader);
}

QByteArray Written()
{
    TMemoryStream stream;
    {
        TWriter writer(stream);
        WritePrintFileFonts(writer);
    }
    return stream.Bytes();
}

class LayoutFontsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitProgramIdentity();
        // Removing the fonts folder here and again in TearDown keeps installs from one test out of
        // the next.
        QDir(FontsFolder()).removeRecursively();
        FFont = DejaVuSans();
        ASSERT_FALSE(FFont.isEmpty());
    }
    void TearDown() override
    {
        QDir(FontsFolder()).removeRecursively();
        DoneProgramIdentity();
    }
    QByteArray FFont;
};

TEST_F(LayoutFontsTest, EmbeddedFontIsInstalledOnce)
{
    const QByteArray block =
        Block({{QStringLiteral("Zeitkorb Testschrift"), QStringLiteral("../x/ZkTest.ttf"), FFont.size(), FFont}});
    // The first byte is what WriteBoolean(true) writes and the last is what WriteBoolean(false)
    // writes. A block with no entries is therefore just the last of these.
    ASSERT_EQ(block.front(), '\x09');
    ASSERT_EQ(block.back(), '\x08');
    ReadBlock(block);
    // Only the file-name part of the stored name is used. "../x/ZkTest.ttf" lands as ZkTest.ttf
    // inside the fonts folder, and nothing is written beside it.
    const QString installed = FontsFolder() + "ZkTest.ttf";
    ASSERT_TRUE(QFile::exists(installed));
    EXPECT_FALSE(QFile::exists(FontsFolder() + "../x/ZkTest.ttf"));
    const int id = QFontDatabase::addApplicationFont(installed);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("DejaVu Sans")));
    ASSERT_EQ(UsedFonts.Count(), 1);
    EXPECT_EQ(UsedFonts[0], QStringLiteral("Zeitkorb Testschrift"));

    // On the second read the count drops from one to zero. So the read empties UsedFonts and this
    // time lists nothing, since the file is already there, and no second copy is written.
    ReadBlock(block);
    EXPECT_EQ(UsedFonts.Count(), 0);
    EXPECT_EQ(QDir(FontsFolder()).entryList(QDir::Files).size(), 1);
}

TEST_F(LayoutFontsTest, RefusedEntriesAreReadPast)
{
    // An entry with program bytes, an empty one and one whose bytes are no font are refused. The
    // fourth entry is still installed, so each refused entry's bytes are skipped by its stated
    // size.
    ReadBlock(Block({
        {QStringLiteral("Programm"), QStringLiteral("a.exe"), 4, QByteArray("MZ\0\0", 4)},
        {QStringLiteral("Leer"), QStringLiteral("Leer.ttf"), 0, QByteArray()},
        {QStringLiteral("Kein Font"), QStringLiteral("Kaputt.ttf"), 4, QByteArray("abcd")},
        {QStringLiteral("Zeitkorb Zwei"), QStringLiteral("Zwei.otf"), FFont.size(), FFont},
    }));
    // The file keeps its stored name with the .otf ending, even though it holds the same bytes as
    // the other entries.
    EXPECT_EQ(QDir(FontsFolder()).entryList(QDir::Files), QStringList{QStringLiteral("Zwei.otf")});
    ASSERT_EQ(UsedFonts.Count(), 1);
    EXPECT_EQ(UsedFonts[0], QStringLiteral("Zeitkorb Zwei"));

    // A font fontconfig already knows by its full name is left alone.
    ReadBlock(Block({{QStringLiteral("DejaVu Sans"), QStringLiteral("Drei.ttf"), FFont.size(), FFont}}));
    EXPECT_FALSE(QFile::exists(FontsFolder() + "Drei.ttf"));

    // The entry claims 1000 bytes but carries 10 and has no closing mark. The reader runs out and
    // throws EReadError, and no partial Kurz.ttf is left behind.
    QByteArray cut = Block({{QStringLiteral("Zu kurz"), QStringLiteral("Kurz.ttf"), 1000, QByteArray(10, 'x')}},
                           false);
    EXPECT_THROW(ReadBlock(cut), EReadError);
    EXPECT_FALSE(QFile::exists(FontsFolder() + "Kurz.ttf"));
}

TEST_F(LayoutFontsTest, OversizedEntriesAndTakenNamesLeaveTheFilesAlone)
{
    // A file of that name stands already: its bytes stay.
    QDir().mkpath(FontsFolder());
    {
        QFile taken(FontsFolder() + "Belegt.ttf");
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.write("alt");
    }
    const QString home = QDir::homePath();
    // This collects every file under the home directory outside the fonts folder and outside
    // fontconfig paths, sorted. A file written anywhere else during the read would change the
    // list.
    const auto dateienAusserhalb = [&] {
        QStringList liste;
        QDirIterator it(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            if (!datei.startsWith(QDir(FontsFolder()).absolutePath()) && !datei.contains(QLatin1String("fontconfig")))
                liste.append(datei);
        }
        liste.sort();
        return liste;
    };
    const QStringList vorher = dateienAusserhalb();

    // This is 64 MiB plus one byte, (1 << 26) + 1 = 67,108,865. The entry is refused, yet the
    // entries after it are still read.
    const int64_t gross = (int64_t(64) << 20) + 1;
    ReadBlock(Block({
        {QStringLiteral("Riesig"), QStringLiteral("Riesig.ttf"), gross, QByteArray(gross, '\0')},
        {QStringLiteral("Belegt"), QStringLiteral("Belegt.ttf"), FFont.size(), FFont},
        {QStringLiteral("Danach"), QStringLiteral("../../Danach.ttf"), FFont.size(), FFont},
    }));
    EXPECT_FALSE(QFile::exists(FontsFolder() + "Riesig.ttf"));
    QFile belegt(FontsFolder() + "Belegt.ttf");
    ASSERT_TRUE(belegt.open(QIODevice::ReadOnly));
    EXPECT_EQ(belegt.readAll(), QByteArray("alt"));
    // "../../Danach.ttf" is reduced to its file name as well, so it lands inside the fonts folder.
    EXPECT_TRUE(QFile::exists(FontsFolder() + "Danach.ttf"));
    ASSERT_EQ(UsedFonts.Count(), 1);
    EXPECT_EQ(UsedFonts[0], QStringLiteral("Danach"));
    EXPECT_EQ(dateienAusserhalb(), vorher);
}

TEST_F(LayoutFontsTest, WritesOnlyFontsThatArePassedOn)
{
    // Arial is recorded as used, yet the written block is only the closing mark, so no entry goes
    // out for it.
    AddUsedFontInfo(TGPFontInfo(QStringLiteral("Arial"), 12, 0xFF000000));
    ASSERT_EQ(UsedFonts.Count(), 1);
    EXPECT_EQ(Written(), QByteArray("\x08", 1));

    // With the list of files never passed on empty, the stand-in's file travels.
    UsedFonts.Clear();
    NoEmbedFonts.Clear();
    UsedFonts.Add(QStringLiteral("DejaVu Sans"));
    UsedFonts.Add(QStringLiteral("Keine Schrift dieses Namens"));
    const QByteArray expected =
        Block({{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVuSans.ttf"), FFont.size(), FFont}});
    // The name with no font file gives no entry. The one entry carries the file's own name and all
    // its bytes.
    EXPECT_EQ(Written(), expected);
}

TEST_F(LayoutFontsTest, NeverEmbeddedFilesIgnoreCase)
{
    for (const char* name : {"arial.ttf", "ARIAL.TTF", "Wingdng3.ttf", "liberationsans-regular.ttf", "DejaVuSans.ttf"})
        EXPECT_TRUE(IsNoEmbedFont(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(IsNoEmbedFont(QStringLiteral("ZkTest.ttf")));
    // The first never-embed name equals its upper-case form, so the list is held in upper case.
    EXPECT_EQ(NoEmbedFonts[0], NoEmbedFonts[0].toUpper());
}

TEST(FontStyles, ChoiceOfStyles)
{
    TStringList styles;
    FillFontStyles(QStringLiteral("Liberation Sans"), styles);
    ASSERT_EQ(styles.Count(), 4);
    // Each listed style name matches FontStyleName for its index.
    EXPECT_EQ(styles[3], FontStyleName(3));
    // An unknown family falls back to one "Standard" entry, with no object attached.
    FillFontStyles(QStringLiteral("Keine Familie"), styles);
    ASSERT_EQ(styles.Count(), 1);
    EXPECT_EQ(styles[0], QStringLiteral("Standard"));
    EXPECT_EQ(styles.Objects(0), nullptr);

    TDataComboBox box;
    // With an empty box, both reading the style and selecting one give 0.
    EXPECT_EQ(ComboFontStyle(box), 0);
    EXPECT_EQ(SelectComboFontStyle(box, 3), 0);
    box.Items().AddObject(FontStyleName(0), 0);
    box.Items().AddObject(FontStyleName(1), 1);
    // Style 3 is not among the items. The plain selection then picks index 1 and returns its style
    // 1, while the data variant asked for a missing style 2 returns 0.
    EXPECT_EQ(SelectComboFontStyle(box, 3), 1);
    EXPECT_EQ(box.ItemIndex(), 1);
    EXPECT_EQ(SelectDataComboFontStyle(box, 2), 0);
    box.Items().AddObject(FontStyleName(3), 3);
    EXPECT_EQ(SelectDataComboFontStyle(box, 3), 3);
    EXPECT_EQ(DataComboFontStyle(box), 3);
}

}  // namespace
