/*
 * Checks program-wide services: the status text and its painting, contrast colours, splitting
 * dropped files into pictures and graphics, the exception handler and printer fallback, the shared
 * data folders, object cursors, program start-up and shutdown, and the error box drawing. Messages
 * are captured through TMessageShow callbacks that store the shown texts in a TShown instead of
 * opening dialogs. Printer behaviour is injected with SetPrinterServices, which each such test
 * resets with an empty set at its end. InitProgramEnvironment and InitGPShared are each paired
 * with their Done call.
 */
#include "base/cursors.h"
#include "base/environment.h"
#include "base/program_environment.h"
#include "controls/app_help.h"
#include "controls/dlg_colors.h"
#include "drawing/error_box.h"
#include "drawing/gp_font_info.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"
#include "platform/win/clipboard_formats.h"
#include "platform/vcl/string_list.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

// Second text expected when an exception ends the program because resources are exhausted.
const QString ResourcesText = QStringLiteral(
    "\nDie System-Ressourcen sind erschöpft!\nVermutlich sind zu viele Programme aktiv.\n\n"
    "Das Programm wird automatisch beendet!");
// Second text shown for exceptions that do not end the program.
const QString Recommend = QStringLiteral("Es wird empfohlen, das Programm zu beenden!");

TEST(StatusText, LineBreaksBecomeBlanksAndTheStatusPanelRepaints)
{
    QWidget panel;
    // StatusPanel is global; it points at the local widget only during the test and is reset
    // before the widget is destroyed.
    StatusPanel = &panel;
    SetStatusText(QStringLiteral("a\rb"));
    EXPECT_EQ(StatusText, QStringLiteral("a b"));
    StatusPanel = nullptr;
}

// Dark pixels of the status panel painted with Text.
int Ink(const QString& Text)
{
    QWidget panel;
    panel.resize(300, 24);
    // A fixed font and a black-on-white palette make the count depend only on the text.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    panel.setFont(font);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel.setPalette(palette);
    QImage image(300, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    SetStatusText(Text);
    {
        QPainter painter(&image);
        PaintStatusPanel(panel, painter);
    }
    // Counts every pixel whose grey value is below 128.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

TEST(StatusText, TildesMarkBoldPiecesAndAreNotShown)
{
    // A bold piece inks more than the same piece in normal weight, and the
    // tildes themselves leave no mark.
    EXPECT_GT(Ink(QStringLiteral("~fett~")), Ink(QStringLiteral("fett")));
    EXPECT_GT(Ink(QStringLiteral("x ~fett~ y")), Ink(QStringLiteral("x fett y")));
    // Two tildes at the start enclose an empty bold piece, so the text inks exactly like plain
    // "fett".
    EXPECT_EQ(Ink(QStringLiteral("~~fett")), Ink(QStringLiteral("fett")));
    EXPECT_EQ(Ink(QString()), 0);
    // Clears the global status text that Ink left set.
    SetStatusText(QString());
}

TEST(Environment, ContrastColoursAndPictureFileSplit)
{
    // Black gets white and white gets mid grey; yellow's weighted brightness also gets grey, while
    // pure blue stays dark enough to get white.
    EXPECT_EQ(ContrastGPColor(0xFF000000), 0xFFFFFFFFu);
    EXPECT_EQ(ContrastGPColor(0xFFFFFFFF), 0xFF808080u);
    EXPECT_EQ(ContrastGPColor(0xFFFFFF00), 0xFF808080u);  // 0.3·255 + 0.6·255 = 229.5
    EXPECT_EQ(ContrastGPColor(0xFF0000FF), 0xFFFFFFFFu);  // blue counts a tenth

    // JPG and TIFF names, case ignored, count as pictures and EMF as a graphic; the text file and
    // the name without an extension go into neither list. True means at least one file was sorted.
    TStringList files, pictures, graphics;
    for (const char* name : {"a.JPG", "b.txt", "c.emf", "d.tiff", "e"})
        files.Add(QString::fromLatin1(name));
    EXPECT_TRUE(SplitPictureFiles(files, pictures, graphics));
    ASSERT_EQ(pictures.Count(), 2);
    EXPECT_EQ(pictures[0], QStringLiteral("d.tiff"));  // last first
    EXPECT_EQ(pictures[1], QStringLiteral("a.JPG"));
    ASSERT_EQ(graphics.Count(), 1);
    EXPECT_EQ(graphics[0], QStringLiteral("c.emf"));

    TStringList texts;
    for (const char* name : {"x.txt", "y.p", "z.jp", "w.mf", "v.tif.txt"})
        texts.Add(QString::fromLatin1(name));
    // Both output lists still held entries from the first call, so a total of 0 shows they are
    // cleared before filling; near misses such as .jp, .mf or .tif.txt are not matched.
    EXPECT_FALSE(SplitPictureFiles(texts, pictures, graphics));
    EXPECT_EQ(pictures.Count() + graphics.Count(), 0);
}

// Collects the texts passed to a TMessageShow; the callback captures this, so the TShown must
// outlive every call of it.
struct TShown {
    QStringList texts;
    TMessageShow Show()
    {
        return [this](const QStringList& Texts) { texts = Texts; };
    }
};

// Each case passes one exception kind to HandleAppException and compares both the texts shown and
// whether it asks the program to end. Only the EOSError with code 87 does so, with ResourcesText.
// EPrinter shows the current printer's name first, then the message and an empty third text.
TEST(AppException, ShowsTheMessageByKindAndEndsOnlyForExhaustedResources)
{
    struct TCase {
        std::function<bool(const TMessageShow&)> raise;
        QStringList expected;
        bool terminates;
    };
    const QString invalid = QStringLiteral("Ausgewählter Drucker ist ungültig");
    SetPrinterServices({[] { return QStringLiteral("Laser"); }, nullptr, nullptr});
    const std::vector<TCase> cases = {
        {[](const TMessageShow& s) { return HandleAppException(s, EOSError(QStringLiteral("E87"), 87)); },
         {QStringLiteral("E87"), ResourcesText},
         true},
        {[](const TMessageShow& s) { return HandleAppException(s, EOSError(QStringLiteral("E5"), 5)); },
         {QStringLiteral("E5"), Recommend},
         false},
        {[](const TMessageShow& s) { return HandleAppException(s, EOutOfMemory(QStringLiteral("M"))); },
         {QStringLiteral("M\nGrund: Kein Arbeitsspeicher mehr verfügbar."), Recommend},
         false},
        {[](const TMessageShow& s) { return HandleAppException(s, EOutOfResources(QStringLiteral("R"))); },
         {QStringLiteral("R\nGrund: Die in Windows verfügbaren Ressourcen sind erschöpft."),
          QStringLiteral("Beenden Sie ggf. andere Programme,\n"
                         "damit verwendete Ressourcen wieder freigegeben werden!")},
         false},
        {[](const TMessageShow& s) { return HandleAppException(s, EPrinter(QStringLiteral("Papierstau"))); },
         {QStringLiteral("Laser"), QStringLiteral("Papierstau"), QString()},
         false},
        {[](const TMessageShow& s) { return HandleAppException(s, EConvertError(QStringLiteral("C"))); },
         {QStringLiteral("C"), Recommend},
         false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        TShown shown;
        EXPECT_EQ(cases[i].raise(shown.Show()), cases[i].terminates) << i;
        EXPECT_EQ(shown.texts, cases[i].expected) << i;
    }

    TShown shown;
    // For the invalid-printer message, the third text carries advice instead of being empty.
    HandleAppException(shown.Show(), EPrinter(invalid));
    ASSERT_EQ(shown.texts.size(), 3);
    EXPECT_EQ(shown.texts[1], invalid);
    EXPECT_TRUE(shown.texts[2].startsWith(QStringLiteral(
        "\n\nVermutlich ist der ausgewählte Drucker ein Netzwerk-Drucker\n"
        "und derzeit wegen Netzproblemen nicht verfügbar!\n")));
    EXPECT_TRUE(shown.texts[2].contains(QStringLiteral("dass über \"Systemsteuerung/Drucker\" ein anderer")));
    SetPrinterServices({});
}

TEST(AppException, PrinterFallbackNamesTheNewPrinterOrAdvises)
{
    QStringList printers = {QStringLiteral("Fax Büro"), QStringLiteral("Laser")};
    int current = 0;
    bool laserUsable = true;
    // The three services give the current printer's name, say whether it is usable, and search for
    // the first usable printer; if none is found, the search leaves the last one current and
    // returns false.
    SetPrinterServices({[&] { return printers[current]; },
                        [&] { return current == 1 && laserUsable; },
                        [&] {
                            for (current = 0; current < printers.size(); ++current)
                                if (current == 1 && laserUsable)
                                    return true;
                            current = int(printers.size()) - 1;
                            return false;
                        }});
    TShown shown;
    // "Fax Büro" is current and unusable, so the search selects "Laser" and the second text names
    // it.
    ShowPrinterFallback(shown.Show(), true);
    EXPECT_EQ(shown.texts, QStringList({QStringLiteral("Fax Büro"),
                                        QStringLiteral("Es wurde automatisch der Drucker \"Laser\" ausgewählt.")}));

    shown.texts.clear();
    ShowPrinterFallback(shown.Show(), true);  // Laser is usable now: nothing to say
    EXPECT_TRUE(shown.texts.isEmpty());

    current = 0;
    laserUsable = false;
    // With no usable printer the advice depends on the second argument: true says the setup dialog
    // cannot be shown, false recommends picking another printer.
    ShowPrinterFallback(shown.Show(), true);
    EXPECT_EQ(shown.texts.value(1),
              QStringLiteral("Aus diesem Grund kann das Dialog-Fenster \"Drucker einrichten\" nicht angezeigt werden!"));
    ShowPrinterFallback(shown.Show(), false);
    EXPECT_TRUE(shown.texts.value(1).startsWith(
        QStringLiteral("Es wird empfohlen einen anderen, verfügbaren Drucker auszuwählen!\n")));

    SetPrinterServices({});
    ShowPrinterFallback(shown.Show(), true);  // no printer service: none usable
    EXPECT_EQ(shown.texts, QStringList({QString(), QStringLiteral("Aus diesem Grund kann das Dialog-Fenster "
                                                                  "\"Drucker einrichten\" nicht angezeigt werden!")}));
}

// Creates any missing parent folders first; a failed ASSERT here returns only from this helper,
// and the calling test goes on.
void WriteFile(const QString& Name, const QByteArray& Bytes)
{
    QDir().mkpath(QFileInfo(Name).path());
    QFile file(Name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
}

// The shared folder is created in the user folder, and the pattern, structure and symbol folders
// are copied from the install folder's "Füllmuster", "Strukturen" and "R-Symbole".
TEST(SharedData, FirstRunCopiesTheInstalledFoldersOnce)
{
    const QString install = zk::testing::MakeTestDir(QStringLiteral("install")) + QStringLiteral("/");
    const QString user = zk::testing::MakeTestDir(QStringLiteral("user")) + QStringLiteral("/");
    WriteFile(install + QStringLiteral("Füllmuster/Holz.jpg"), "holz");
    WriteFile(install + QStringLiteral("Strukturen/Netz.png"), "netz");
    WriteFile(install + QStringLiteral("R-Symbole/Stern.wmf"), "stern");
    SetupSharedDataFolders(install, user);
    EXPECT_EQ(SharedDataPath, user + QStringLiteral("Gemeinsame Dateien/"));
    EXPECT_EQ(PatternTexturePath, PatternPath + QStringLiteral("Texturen/"));
    EXPECT_TRUE(QFile::exists(PatternPath + QStringLiteral("Holz.jpg")));
    EXPECT_TRUE(QFile::exists(StructurePath + QStringLiteral("Netz.png")));
    EXPECT_TRUE(QFile::exists(SymbolPath + QStringLiteral("Stern.wmf")));

    // The pattern folder exists: nothing is copied, not even the missing structures.
    QDir(StructurePath).removeRecursively();
    WriteFile(install + QStringLiteral("Füllmuster/Neu.jpg"), "neu");
    SetupSharedDataFolders(install, user);
    EXPECT_FALSE(QFile::exists(PatternPath + QStringLiteral("Neu.jpg")));
    EXPECT_FALSE(QFileInfo(StructurePath).exists());
}

TEST(SharedData, MoveFolderMovesEveryFileAndRemovesTheSource)
{
    // Hidden files move too, missing parents of the target are created, and the emptied source is
    // removed; a source with a subfolder makes the call fail.
    const QString root = zk::testing::MakeTestDir(QStringLiteral("move")) + QStringLiteral("/");
    WriteFile(root + QStringLiteral("from/a.txt"), "a");
    WriteFile(root + QStringLiteral("from/.hidden"), "h");
    EXPECT_TRUE(MoveFolder(root + QStringLiteral("from"), root + QStringLiteral("to/deep")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("to/deep/a.txt")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("to/deep/.hidden")));
    EXPECT_FALSE(QFileInfo(root + QStringLiteral("from")).exists());

    WriteFile(root + QStringLiteral("keep/sub/x.txt"), "x");  // a folder is not moved
    EXPECT_FALSE(MoveFolder(root + QStringLiteral("keep"), root + QStringLiteral("to2")));
}

TEST(Environment, ObjectCursorsAreRegistered)
{
    // Every number from crObjText to crObjPassepartout gets a bitmap cursor, while 325 gives the
    // arrow.
    RegisterObjectCursors();
    for (int32_t n = crObjText; n <= crObjPassepartout; ++n)
        EXPECT_EQ(ScreenCursor(n).shape(), Qt::BitmapCursor) << n;
    EXPECT_EQ(ScreenCursor(325).shape(), Qt::ArrowCursor);
}

TEST(Environment, StartUpSetsTheSharedValuesAndShutdownClearsThem)
{
    // Start-up sets the help file, clipboard format names, help contexts, shared folder paths and
    // cursors; shutdown empties PatternPath again.
    InitProgramEnvironment();
    EXPECT_TRUE(HelpFile().endsWith(QStringLiteral(".wvd")));
    EXPECT_EQ(ClipboardFormatMimeType(ClipFormatField), QStringLiteral("QMR: RKT-Field"));
    EXPECT_EQ(HelpContextErweitert, 12);
    EXPECT_EQ(HelpContextFarbkreis, 206);
    EXPECT_EQ(HelpContextStandard, 17);
    EXPECT_TRUE(SymbolPath.endsWith(QStringLiteral("Gemeinsame Dateien/R-Symbole/")));
    EXPECT_TRUE(QFileInfo(PatternPath).isDir());
    EXPECT_EQ(ScreenCursor(crObjPassepartout).shape(), Qt::BitmapCursor);
    DoneProgramEnvironment();
    EXPECT_TRUE(PatternPath.isEmpty());
}

TEST(Environment, ErrorBoxIsARedCrossedFrameAroundTheObject)
{
    // The inner block destroys the bitmap and graphics before DoneGPShared runs.
    InitGPShared();
    {
        TGPBitmap bitmap(200, 200);
        TMyGraphics graphics(&bitmap);
        DrawErrorBox(graphics, TGPFontInfo(QStringLiteral("Arial"), 8, 0xFF000000), TGPRectF(50, 50, 100, 100),
                     QStringLiteral("X"));
        // Reads one pixel as ARGB; a pixel the drawing never touched stays 0.
        const auto at = [&](int x, int y) {
            ARGB c = 0;
            bitmap.GetPixel(x, y, c);
            return c;
        };
        EXPECT_EQ(at(40, 120), 0xFFFF0000u);  // left edge of the frame grown by 10
        EXPECT_EQ(at(120, 160), 0xFFFF0000u); // bottom edge
        EXPECT_EQ(at(60, 60), 0xFFFF0000u);   // a diagonal
        EXPECT_EQ(at(60, 140), 0xFFFF0000u);  // the other one
        EXPECT_EQ(at(20, 20), 0u);             // outside: untouched
        EXPECT_EQ(at(100, 80), 0u);            // inside, off the lines
    }
    DoneGPShared();
}

}  // namespace
