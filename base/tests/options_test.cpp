/*
 * Tests the options layer: the lookup3 hash and the hex keys made from file names, file entries
 * that split paths and classify files by suffix, thumbnail making, and TZKWOptionen reading and
 * writing an INI-style options file. The OptionsFile fixture gives each test a fresh directory and
 * file name, resets the layout suffix and the open layout name, and in TearDown calls
 * DoneZKWOptionen and DoneProgramEnvironment. Many checks read globals such as RootPath,
 * Bundesland or FeierStaat, which reading the options sets and ending them puts back.
 */
#include "base/environment.h"
#include "base/lookup3.h"
#include "base/mem_ini_file.h"
#include "base/options.h"
#include "base/program_environment.h"
#include "base/program_identity.h"
#include "base/zkw_options.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/ortslage.h"
#include "calendar_data/staaten.h"
#include "calendar_data/sternzeichen.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>

namespace {

// Creates the parent folders and an empty file, returning the name so a call can be used inline.
QString Touch(const QString& Name)
{
    QDir().mkpath(QFileInfo(Name).path());
    QFile file(Name);
    file.open(QIODevice::WriteOnly);
    return Name;
}

// Replaces the file's contents; a failed ASSERT ends only this helper, not the calling test.
void WriteText(const QString& Name, const QByteArray& Text)
{
    QFile file(Name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Text);
}

TEST(OptionsHash, Lookup3AndFileNameKeys)
{
    // Known-answer checks; the same text with seeds 0 and 1 must give different values.
    EXPECT_EQ(hashlittle("", 0, 0), 0xDEADBEEFu);
    EXPECT_EQ(hashlittle("Four score and seven years ago", 30, 0), 0x17770551u);
    EXPECT_EQ(hashlittle("Four score and seven years ago", 30, 1), 0xCD628161u);
    // HashKey writes the hash as eight upper-case hex digits, the form used as keys in the options
    // file.
    EXPECT_EQ(HashKey(FileNameHash(QStringLiteral("/kalender/Jahr.zkl"))), QStringLiteral("5D519C23"));
    EXPECT_EQ(HashKey(FileNameHash(QStringLiteral("/kalender/Monat.zkl"))), QStringLiteral("D4101EF3"));
}

TEST(OptionsEntries, NamesSplitAndTypesBySuffix)
{
    // Layout files are recognised by this global suffix, so it is set before any classifying.
    LayoutExt = QStringLiteral(".zkl");
    const THashFileInfo entry(nullptr, QStringLiteral("/bilder/X.JPG"));
    // The path keeps its trailing slash, and Filename drops the suffix.
    EXPECT_EQ(entry.FilePath(), QStringLiteral("/bilder/"));
    EXPECT_EQ(entry.Filename(), QStringLiteral("X"));
    // The full name keeps the suffix's case: it must find the file.
    EXPECT_EQ(entry.Fullname(), QStringLiteral("/bilder/X.JPG"));
    EXPECT_EQ(entry.HashValue(), FileNameHash(QStringLiteral("/bilder/X.JPG")));
    const TImageFileInfo picture(nullptr, QStringLiteral("/bilder/X.JPG"));
    EXPECT_EQ(picture.FileType(), bfftImage);
    EXPECT_EQ(picture.FileSize(), 0);

    struct {
        const char* name;
        TBFIFileType type;
    } cases[] = {{"a.zkl", bfftLayout}, {"a.ZKL", bfftLayout}, {"a.TIFF", bfftImage}, {"a.emf", bfftGraphic},
                 {"a.jpeg", bfftImage},  {"a.Bmp", bfftImage},   {"a.txt", bfftUnknown}, {"a", bfftUnknown},
                 // Only whole suffixes count, not pieces of the known ones.
                 {"a.pn", bfftUnknown},  {"a.ti", bfftUnknown},  {"a.jepg", bfftUnknown}, {"a.", bfftUnknown},
                 {"a.e", bfftUnknown},   {"a.gif", bfftUnknown}};
    // Suffixes match regardless of case; emf counts as graphic, gif as unknown.
    for (const auto& c : cases)
        EXPECT_EQ(TImageFileInfo(nullptr, QString::fromLatin1(c.name)).FileType(), c.type) << c.name;

    // A stored hash is kept; an unreadable or zero one is the name's.
    EXPECT_EQ(THashFileInfo(nullptr, QStringLiteral("0000ABCD"), QStringLiteral("/a.zkl")).HashValue(), 0xABCD);
    for (const char* text : {"xyz", "0", ""})
        EXPECT_EQ(THashFileInfo(nullptr, QString::fromLatin1(text), QStringLiteral("/a.zkl")).HashValue(),
                  FileNameHash(QStringLiteral("/a.zkl")));
    // An "=" in a file name is part of the name.
    EXPECT_EQ(THashFileInfo(nullptr, QStringLiteral("/x/a=b.zkl")).Filename(), QStringLiteral("a=b"));
}

TEST(OptionsEntries, ThumbnailsOfPicturesAndTheirFailures)
{
    const QString dir = zk::testing::MakeTestDir(QStringLiteral("thumbs")) + QStringLiteral("/");
    QImage picture(300, 150, QImage::Format_ARGB32);
    picture.fill(QColor(200, 0, 0));
    // An upper-case suffix: the entry must still reach the file.
    ASSERT_TRUE(picture.save(dir + QStringLiteral("rot.PNG"), "PNG"));
    WriteText(dir + QStringLiteral("kaputt.png"), "kein Bild");

    // A 300 by 150 picture gives a thumbnail 150 wide.
    const auto thumb = MakeThumbnail(dir + QStringLiteral("rot.PNG"), bfftImage);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->GetWidth(), 150u);
    TImageFileInfo entry(nullptr, dir + QStringLiteral("rot.PNG"));
    entry.CreateImage();
    EXPECT_EQ(entry.ImageState(), bfisCreated);
    ASSERT_TRUE(entry.Image());

    struct {
        const char* name;
        TBFIFileType type;
    } failing[] = {{"kaputt.png", bfftImage}, {"fehlt.png", bfftImage}, {"rot.PNG", bfftTexture},
                   {"rot.PNG", bfftUnknown}};
    // Broken contents, a missing file, and texture or unknown types all give no thumbnail.
    for (const auto& c : failing)
        EXPECT_FALSE(MakeThumbnail(dir + QString::fromLatin1(c.name), c.type)) << c.name;
    TImageFileInfo broken(nullptr, dir + QStringLiteral("kaputt.png"));
    broken.CreateImage();
    // A failed load ends in bfisNoImage.
    EXPECT_EQ(broken.ImageState(), bfisNoImage);
    // A layout without a registered reader has no thumbnail.
    EXPECT_FALSE(MakeThumbnail(dir + QStringLiteral("a.zkl"), bfftLayout));
}

class OptionsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own folder, so files written by one test do not reach another.
        FDir = zk::testing::MakeTestDir(QStringLiteral("options")) + QStringLiteral("/");
        FName = FDir + QStringLiteral("ZKW.opt");
        LayoutExt = QStringLiteral(".zkl");
        // The open layout name is global and changes what HistoryFillMenu shows.
        AktLayoutName.clear();
    }
    // What a test read from its file goes again, as at the program's end.
    void TearDown() override
    {
        DoneZKWOptionen();
        DoneProgramEnvironment();
    }
    std::unique_ptr<TZKWOptionen> Open()
    {
        auto options = std::make_unique<TZKWOptionen>();
        // The file need not exist; a missing one gives an options object with defaults.
        options->ReadOptions(FName);
        return options;
    }
    QString FDir;
    QString FName;
};

TEST_F(OptionsFile, FavouritesAreWrittenInHashOrderAndKeepStoredHashes)
{
    {
        auto options = Open();
        options->FavLayouts().AddFile(QStringLiteral("/kalender/Jahr.zkl"));
        options->FavLayouts().AddFile(QStringLiteral("/kalender/Monat.zkl"));
        options->FavLayouts().AddFile(QStringLiteral("/kalender/Jahr.zkl"));
        // A file added twice is stored once.
        EXPECT_EQ(options->FavLayouts().Count(), 2);
        options->WriteOptions();
    }
    QFile file(FName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    const int monat = text.indexOf(QStringLiteral("D4101EF3=/kalender/Monat.zkl"));
    const int jahr = text.indexOf(QStringLiteral("5D519C23=/kalender/Jahr.zkl"));
    EXPECT_GT(monat, text.indexOf(QStringLiteral("[Favorites]")));
    // Monat's line comes before Jahr's although Jahr was added first, so lines follow the hash,
    // not insertion.
    EXPECT_GT(jahr, monat);
    file.close();

    WriteText(FName, "[Bitmaps]\n00000007=/b/x.png\n");
    auto options = Open();
    ASSERT_EQ(options->FavImages().Count(), 1);
    // The stored hash 7 is kept rather than computed from the name.
    EXPECT_EQ(options->FavImages().GetItem(0)->HashValue(), 7);
    EXPECT_TRUE(options->FavImages().HasFile(7));
    // Only reading has happened, so nothing counts as changed.
    EXPECT_FALSE(options->FavImages().Changed());
}

TEST_F(OptionsFile, HistoryMovesToTheFrontDropsTheOldestAndMissingFiles)
{
    const QString a = Touch(FDir + QStringLiteral("a.zkl"));
    const QString b = Touch(FDir + QStringLiteral("b.zkl"));
    {
        auto options = Open();
        options->HistoryAdd(a);
        options->HistoryAdd(b);
        // Adding a file already in the history moves it to the front without growing the list.
        options->HistoryAdd(a);
        EXPECT_EQ(options->History().Count(), 2);
        EXPECT_EQ(options->HistoryLastFile(), a);
        EXPECT_EQ(options->HistoryFileName(1), b);
        // An index past the end gives an empty string.
        EXPECT_EQ(options->HistoryFileName(2), QString());
        for (int i = 0; i < THistoryInfos::MaxEntries - 1; ++i)
            options->HistoryAdd(FDir + QStringLiteral("n%1.zkl").arg(i));
        EXPECT_EQ(options->History().Count(), THistoryInfos::MaxEntries);
        // a, b and MaxEntries-1 new names are one too many, so the oldest, b, is dropped.
        EXPECT_FALSE(options->History().HasFile(b));  // the 101st pushed out the oldest
        EXPECT_TRUE(options->History().HasFile(a));
    }
    // On reading, only the two files that exist are left, in order of use.
    auto options = Open();
    // b was already pushed out and the n files were never created, so a alone remains.
    ASSERT_EQ(options->History().Count(), 1);
    EXPECT_EQ(options->HistoryLastFile(), a);
}

TEST_F(OptionsFile, HistoryMenuSkipsTheOpenLayoutAndShowsAtMostTen)
{
    auto options = Open();
    for (int i = 0; i < 12; ++i)
        options->HistoryAdd(FDir + QStringLiteral("f%1.zkl").arg(i));
    QMenu menu;
    int clicked = -1;
    const auto click = [&](QAction* Action) { clicked = Action->data().toInt(); };
    // The open layout matches by name without suffix, so f11 is left out of the menu.
    AktLayoutName = QStringLiteral("f11");
    ASSERT_TRUE(options->HistoryFillMenu(menu, click));
    ASSERT_EQ(menu.actions().size(), 10);
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("f10"));
    // Each action's data is its history index: f10 is 1.
    EXPECT_EQ(menu.actions()[0]->data().toInt(), 1);
    EXPECT_EQ(menu.actions()[0]->statusTip(), FDir + QStringLiteral("f10.zkl"));
    menu.actions()[2]->trigger();
    // The third action is f8, index 3, and the click callback receives that action.
    EXPECT_EQ(clicked, 3);
    AktLayoutName.clear();
    ASSERT_TRUE(options->HistoryFillMenu(menu, click));
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("f11"));

    auto empty = std::make_unique<TZKWOptionen>();
    empty->ReadOptions(FDir + QStringLiteral("none.opt"));
    empty->HistoryAdd(FDir + QStringLiteral("only.zkl"));
    AktLayoutName = QStringLiteral("only");
    // When the only entry is the open layout, the fill reports false and leaves the menu empty.
    EXPECT_FALSE(empty->HistoryFillMenu(menu, click));
    EXPECT_TRUE(menu.actions().isEmpty());
    AktLayoutName.clear();
}

TEST_F(OptionsFile, OlderHistoryFormIsTakenOverFromTheLayoutFolder)
{
    const QString layouts = FDir + QStringLiteral("Layouts/");
    Touch(layouts + QStringLiteral("a.zkl"));
    Touch(layouts + QStringLiteral("b.ZKL"));
    // The older form lists names separated by "|" in the Status section, found relative to
    // OldLayoutPath.
    WriteText(FName, ("[Status]\nHistory=a|b.ZKL|c\n[Main]\nOldLayoutPath=" + layouts + "\n").toUtf8());
    {
        auto options = Open();
        // c does not exist on disk and is dropped.
        ASSERT_EQ(options->History().Count(), 2);
        // The name of the file on disk, suffix case and all.
        EXPECT_EQ(options->HistoryFileName(0), layouts + QStringLiteral("b.ZKL"));
        EXPECT_EQ(options->HistoryFileName(1), layouts + QStringLiteral("a.zkl"));
        options.reset();
    }
    TMemIniFile written(FName);
    // After the options object is gone, the file holds a History section.
    EXPECT_TRUE(written.SectionExists(QStringLiteral("History")));
}

TEST_F(OptionsFile, ProgramSettingsDefaultsFallbacksAndLinks)
{
    WriteText(FName, "[]\nRootPath=/wurzel/\n[Status]\nDlgAutoUpdate=0\nMoveSizeStep=nan\n[Update]\nIntervall=9\n");
    bool lineal = false;
    // Links the Lineal setting to a getter and setter, so reading sets lineal and writing takes
    // its value.
    LinkBoolSetting(QStringLiteral("Lineal"), {[&] { return lineal; }, [&](bool v) { lineal = v; }});
    auto options = Open();
    options->ReadOptUpdate();
    EXPECT_TRUE(options->BackupFile());
    EXPECT_TRUE(options->WarnKeinDru());
    EXPECT_TRUE(DlgAutoUpdate);
    // The file has no Lineal entry, so the setter got the default, true.
    EXPECT_TRUE(lineal);
    EXPECT_EQ(RootPath, QStringLiteral("/wurzel/"));
    // OldLayoutPath is derived as RootPath plus "Layouts/".
    EXPECT_EQ(OldLayoutPath, QStringLiteral("/wurzel/Layouts/"));
    // An interval of 9 is read as uiUnbekannt.
    EXPECT_EQ(options->UpdIntervall(), uiUnbekannt);
    lineal = false;
    options->WriteOptions();
    EXPECT_FALSE(options->OptFile()->ReadBoolean(QStringLiteral("Status"), QStringLiteral("Lineal"), true));
    // No owner: the value read goes back unchanged.
    EXPECT_FALSE(options->OptFile()->ReadBoolean(QStringLiteral("Status"), QStringLiteral("Entwurf"), true));
    EXPECT_FLOAT_EQ(float(options->OptFile()->ReadFloat(QStringLiteral("Status"), QStringLiteral("MoveSizeStep"), 0)),
                    10.0f);
    // Unlinks, so the lambdas that capture the local lineal are not called after the test.
    LinkBoolSetting(QStringLiteral("Lineal"), {});

    EXPECT_TRUE(options->TextureNotMarked(QStringLiteral("Holz")));
    options->TextureMark(QStringLiteral("Holz"));
    EXPECT_FALSE(options->TextureNotMarked(QStringLiteral("Holz")));
    EXPECT_EQ(options->ReadTerminGruppe(), -1);
    options->WriteTerminGruppe(3);
    // Without a stored group, -1 is returned.
    EXPECT_EQ(options->ReadTerminGruppe(), 3);
}

TEST_F(OptionsFile, CalendarDefaultsAndThePlaceWrittenOnlyOnRequest)
{
    WriteText(FName, "[Status]\nBackupFile=0\n");
    SetzeStandardOrtslage();
    auto options = Open();
    EXPECT_FALSE(options->BackupFile());
    EXPECT_EQ(Bundesland, 9);
    EXPECT_EQ(FeierStaat, 4);
    EXPECT_EQ(FeierOEinh, 16);
    EXPECT_TRUE(MarkDruBereich && MarkTrenner && MarkAnschnitte && MarkHeftung);
    for (const QString* name : {&FesttageDatei, &SZeichenDatei, &ETermineDatei, &WTermineDatei})
        EXPECT_EQ(*name, QStringLiteral("Standard"));
    EXPECT_EQ(OrtName, QStringLiteral("Kassel"));

    options->WriteOptions();
    // WriteOptions leaves out the place; only WriteOrtslage writes the Lage section.
    EXPECT_FALSE(options->OptFile()->SectionExists(QStringLiteral("Lage")));
    options->WriteOrtslage();
    EXPECT_EQ(options->OptFile()->ReadString(QStringLiteral("Lage"), QStringLiteral("Ort"), QString()),
              QStringLiteral("Kassel"));

    WriteText(FName, "[Status\\]\nBundesland=265\nFeierStaat=200\nFeierOEinh=3\n[Lage]\nBreite=123\nOrt=Bonn\n");
    auto other = Open();
    // 265 is not accepted and the default 9 stays.
    EXPECT_EQ(Bundesland, 9);
    EXPECT_EQ(FeierStaat, 4);  // no such country
    EXPECT_EQ(FeierOEinh, 3);
    EXPECT_EQ(OrtName, QStringLiteral("Bonn"));
    // The latitude 123 is not taken; Breite reads 51.317.
    EXPECT_DOUBLE_EQ(Breite, 51.317);  // beyond 90 degrees: kept
    // Puts back the default place for the tests that follow.
    SetzeStandardOrtslage();
}

TEST_F(OptionsFile, EndingTheOptionsPutsBackTheSettingsTheyRead)
{
    WriteText(FName, "[Status]\nProgramm-Start=2\n[Status\\]\nBundesland=3\nFeierStaat=16\nFeierOEinh=3\n"
                     "SZeichenDatei=Eigene\n");
    InitZKWOptionen();
    ASSERT_TRUE(Optionen()->ReadOptions(FName));
    // Reading FeierStaat=16 gives st_AT.
    ASSERT_EQ(FeierStaat, st_AT);
    DoneZKWOptionen();
    EXPECT_EQ(ProgStart, 0);
    EXPECT_FALSE(DlgAutoUpdate);
    EXPECT_EQ(Bundesland, 9);
    EXPECT_EQ(FeierStaat, st_DE);
    EXPECT_EQ(FeierOEinh, OE_XY);
    // Ending the options sets these globals to the values asserted here, which differ from the
    // defaults a read applies: the marks go off.
    EXPECT_FALSE(MarkDruBereich || MarkTrenner || MarkAnschnitte || MarkHeftung);
    EXPECT_EQ(SZeichenDatei, QStringLiteral("Standard"));
}

TEST_F(OptionsFile, DestroyingTheOptionsSavesTheFile)
{
    InitZKWOptionen();
    Optionen()->ReadOptions(FName);
    // Reading a missing file does not create it.
    EXPECT_FALSE(QFile::exists(FName));
    Optionen()->WriteNewFunc(5);
    DoneZKWOptionen();
    // Ending the global options wrote the file, with NewFunc stored in Main.
    EXPECT_EQ(TMemIniFile(FName).ReadInteger(QStringLiteral("Main"), QStringLiteral("NewFunc"), 0), 5);
}

}  // namespace
