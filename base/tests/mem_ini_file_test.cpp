/*
 * Tests TMyMemIniFile, an ini file held in memory. Lookups of sections and keys ignore case, and
 * typed values are stored as text. Nothing reaches the disk until UpdateFile, which writes the
 * file back in the encoding it was read in. A new file is written in a single-byte encoding unless
 * its text needs UTF-16. Further tests cover binary and data values as hex, lists of integers, and
 * fonts. They also cover how widgets save and restore their state. A widget's section is the name
 * of its owning form or marked frame, and its key is the widget's own name.
 */
#include "base/mem_ini_file.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

QString TestFile(const QString& name)
{
    // Each name is placed in the test directory "ini" that the test environment provides.
    return zk::testing::MakeTestDir(QStringLiteral("ini")) + u'/' + name;
}

void WriteBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Utf16LE(const char16_t* text)
{
    const QString s = QString::fromUtf16(text);
    // The code units' bytes are copied as they lie in memory, two per unit, without a byte order
    // mark.
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

}  // namespace

TEST(MemIniFileTest, ParsesSectionsAndKeysWithoutRegardToCase)
{
    const QString name = TestFile(QStringLiteral("a.ini"));
    // The line before the first section belongs to no section and is dropped. The second
    // [allgemein] has a different case, so its key joins the first section.
    WriteBytes(name, "vorher=ignoriert\r\n[Allgemein]\r\n  Pfad = /home/x  \r\n; Kommentar=1\r\n"
                     "Zahl=0x1F\r\nDollar=$10\r\nFalsch=12a\r\nBool=7\r\n\r\n[Leer]\n[allgemein]\nNoch=1\n");
    TMyMemIniFile ini(name);
    // Section and key match regardless of case, and the spaces around the key and the value are
    // trimmed.
    EXPECT_EQ(ini.ReadString(QStringLiteral("ALLGEMEIN"), QStringLiteral("pfad"), QString()),
              QStringLiteral("/home/x"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Allgemein"), QStringLiteral("vorher"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Allgemein"), QStringLiteral("; Kommentar")));
    // Integers accept 0x and $ hex prefixes: 0x1F gives 31 and $10 gives 16. "12a" is not a
    // number, so the default -5 comes back.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Allgemein"), QStringLiteral("Zahl"), 0), 31);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Allgemein"), QStringLiteral("Dollar"), 0), 16);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Allgemein"), QStringLiteral("Falsch"), -5), -5);
    // Any non-zero integer reads as true. Text that is not an integer gives the default.
    EXPECT_TRUE(ini.ReadBoolean(QStringLiteral("Allgemein"), QStringLiteral("Bool"), false));
    EXPECT_FALSE(ini.ReadBoolean(QStringLiteral("Allgemein"), QStringLiteral("Falsch"), false));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Allgemein"), QStringLiteral("Noch"), QString()),
              QStringLiteral("1"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("leer")));

    TStringList sections;
    ini.ReadSections(sections);
    // There are two sections, since the duplicate was merged into the first.
    EXPECT_EQ(sections.Count(), 2);
    TStringList values;
    values.Add(QStringLiteral("alt"));
    // The list is cleared first, so "alt" is gone. It receives the six key=value pairs of the
    // merged section, trimmed.
    ini.ReadSectionValues(QStringLiteral("Allgemein"), values);
    ASSERT_EQ(values.Count(), 6);
    EXPECT_EQ(values[0], QStringLiteral("Pfad=/home/x"));

    ini.DeleteKey(QStringLiteral("Allgemein"), QStringLiteral("PFAD"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Allgemein"), QStringLiteral("Pfad")));
    ini.EraseSection(QStringLiteral("LEER"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Leer")));
}

TEST(MemIniFileTest, TypedValuesRoundTrip)
{
    TMyMemIniFile ini{QString()};
    ini.WriteBoolean(QStringLiteral("S"), QStringLiteral("B"), true);
    // Booleans are stored as "1".
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("B"), QString()), QStringLiteral("1"));
    ini.WriteFloat(QStringLiteral("S"), QStringLiteral("F"), 2.5);
    // Floats are written with a comma as the decimal separator, and a dot is not accepted on
    // reading. "1.5" therefore gives the default -1, while the "1" of the boolean reads as 1.0.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("F"), QString()), QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("F"), 0), 2.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("B"), 0), 1.0);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("fehlt"), 7.5), 7.5);
    ini.WriteString(QStringLiteral("S"), QStringLiteral("X"), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("X"), -1), -1);

    const TDateTime date = EncodeDate(2024, 2, 29);
    ini.WriteDate(QStringLiteral("S"), QStringLiteral("D"), date + 0.75);
    // Only the date is stored as day.month.year, so the 0.75 of a day is lost and reading gives
    // the plain date.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("D"), QString()), QStringLiteral("29.02.2024"));
    EXPECT_DOUBLE_EQ(ini.ReadDate(QStringLiteral("S"), QStringLiteral("D"), 0), date);
    EXPECT_DOUBLE_EQ(ini.ReadDate(QStringLiteral("S"), QStringLiteral("X"), 3), 3);

    TMemoryStream out;
    out.WriteBytes(QByteArray("\x00\xAB\x10", 3));
    // Writing starts at the stream's current position, so only the two bytes after the first are
    // stored, as "AB10".
    out.SetPosition(1);
    ini.WriteBinaryStream(QStringLiteral("S"), QStringLiteral("Bin"), out);
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Bin"), QString()), QStringLiteral("AB10"));
    TMemoryStream in;
    in.WriteBytes("xy");
    // The two bytes are written at the stream's position, after "xy". The position is then set
    // back to 2, where the writing began.
    EXPECT_EQ(ini.ReadBinaryStream(QStringLiteral("S"), QStringLiteral("Bin"), in), 2);
    EXPECT_EQ(in.Position(), 2);
    EXPECT_EQ(in.Bytes(), QByteArray("xy\xAB\x10"));
}

TEST(MemIniFileTest, DataValuesNeedTheExactSize)
{
    TMyMemIniFile ini{QString()};
    const uint8_t data[4] = {0x01, 0xAB, 0xFF, 0x00};
    ini.WriteData(QStringLiteral("S"), QStringLiteral("D"), data, 4);
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("D"), QString()), QStringLiteral("01ABFF00"));
    // The data size is half the length of the hex text: 8 digits give 4 bytes. A missing key gives
    // 0.
    EXPECT_EQ(ini.GetDataSize(QStringLiteral("S"), QStringLiteral("D")), 4);
    EXPECT_EQ(ini.GetDataSize(QStringLiteral("S"), QStringLiteral("fehlt")), 0);

    uint8_t buffer[5] = {9, 9, 9, 9, 9};
    // Reading data needs exactly the stored size. Sizes 5 and 3 fail, as does a missing key, and
    // the buffer is never touched.
    EXPECT_FALSE(ini.ReadData(QStringLiteral("S"), QStringLiteral("D"), buffer, 5));
    EXPECT_FALSE(ini.ReadData(QStringLiteral("S"), QStringLiteral("D"), buffer, 3));
    EXPECT_FALSE(ini.ReadData(QStringLiteral("S"), QStringLiteral("fehlt"), buffer, 4));
    for (uint8_t b : buffer)
        EXPECT_EQ(b, 9);
    ini.WriteString(QStringLiteral("S"), QStringLiteral("Kaputt"), QStringLiteral("0G11"));
    // "0G" is no hex pair, so the read fails before any byte is written.
    EXPECT_FALSE(ini.ReadData(QStringLiteral("S"), QStringLiteral("Kaputt"), buffer, 2));
    EXPECT_EQ(buffer[0], 9);
    EXPECT_TRUE(ini.ReadData(QStringLiteral("S"), QStringLiteral("D"), buffer, 4));
    EXPECT_EQ(buffer[1], 0xAB);
    // A successful read fills only the four stored bytes, and the fifth keeps its 9.
    EXPECT_EQ(buffer[4], 9);

    std::array<uint8_t, 9> ticks{};
    QCheckBox box;
    box.setObjectName(QStringLiteral("CBFeiertage"));
    ini.ReadCheckBoxes(box, ticks, QString());
    // Nothing is stored yet, so the ticks stay all zero.
    EXPECT_EQ(ticks, (std::array<uint8_t, 9>{}));
    ticks[8] = 0x80;
    ini.WriteCheckBoxes(box, ticks, QStringLiteral("Auswahl"));
    std::array<uint8_t, 9> back{};
    ini.ReadCheckBoxes(box, back, QStringLiteral("Auswahl"));
    EXPECT_EQ(back[8], 0x80);
}

TEST(MemIniFileTest, IntegerLists)
{
    TMyMemIniFile ini{QString()};
    // The list is stored as hex bytes. First comes the count 3, then each value, each as four
    // bytes with the low byte first. -1 is FFFFFFFF and 256 is 00010000.
    ini.WriteListAsIntegers(QStringLiteral("S"), QStringLiteral("L"), {1, -1, 256});
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("L"), QString()),
              QStringLiteral("0300000001000000FFFFFFFF00010000"));
    std::vector<int32_t> list{7};
    // The list is replaced, not appended to, so the 7 disappears.
    ini.ReadListAsIntegers(QStringLiteral("S"), QStringLiteral("L"), list);
    EXPECT_EQ(list, (std::vector<int32_t>{1, -1, 256}));

    // A count larger than the stored values adds only what is there.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("L"), QStringLiteral("FFFFFF7F02000000"));
    ini.ReadListAsIntegers(QStringLiteral("S"), QStringLiteral("L"), list);
    EXPECT_EQ(list, (std::vector<int32_t>{2}));
    ini.ReadListAsIntegers(QStringLiteral("S"), QStringLiteral("fehlt"), list);
    // A missing key leaves the list empty.
    EXPECT_TRUE(list.empty());
}

TEST(MemIniFileTest, FilesAreWrittenBackInTheirEncoding)
{
    const struct {
        const char* Label;
        QByteArray Prefix;
        bool Utf16;
    } cases[] = {
        {"ANSI", QByteArray(), false},
        {"UTF-16", QByteArray("\xFF\xFE"), true},
    };
    for (const auto& c : cases) {
        const QString name = TestFile(QStringLiteral("opt.ini"));
        const QByteArray body = c.Utf16 ? Utf16LE(u"[Fenster]\r\nGröße=äöü\r\n")
                                        : QByteArray("[Fenster]\r\nGr\xF6\xDF" "e=\xE4\xF6\xFC\r\n");
        WriteBytes(name, c.Prefix + body);
        {
            TMyMemIniFile ini(name);
            // "GRÖSSE" does not match the key "Größe": ß is not treated as SS when case is
            // ignored.
            EXPECT_EQ(ini.ReadString(QStringLiteral("Fenster"), QStringLiteral("GRÖSSE"), QString()), QString())
                << c.Label;
            EXPECT_EQ(ini.ReadString(QStringLiteral("fenster"), QStringLiteral("Größe"), QString()),
                      QStringLiteral("äöü")) << c.Label;
            ini.WriteInteger(QStringLiteral("Fenster"), QStringLiteral("Neu"), 5);
            // The new key is added to the end of its section. In the single-byte case the file is
            // written back in that same form, and each section is followed by a blank line.
            ini.UpdateFile();
        }
        const QByteArray written = ReadBytes(name);
        if (c.Utf16) {
            EXPECT_TRUE(written.startsWith("\xFF\xFE")) << c.Label;
            EXPECT_TRUE(written.contains(Utf16LE(u"Größe=äöü\r\nNeu=5\r\n"))) << c.Label;
        } else {
            EXPECT_EQ(written, QByteArray("[Fenster]\r\nGr\xF6\xDF" "e=\xE4\xF6\xFC\r\nNeu=5\r\n\r\n")) << c.Label;
        }
        TMyMemIniFile again(name);
        EXPECT_EQ(again.ReadString(QStringLiteral("Fenster"), QStringLiteral("Größe"), QString()),
                  QStringLiteral("äöü")) << c.Label;
    }
}

TEST(MemIniFileTest, NewFilesAreAnsiUnlessTheTextDoesNotFit)
{
    const QString name = TestFile(QStringLiteral("neu.ini"));
    {
        TMyMemIniFile ini(name);
        ini.WriteString(QStringLiteral("Pfade"), QStringLiteral("Bilder"), QStringLiteral("/home/jürgen"));
        ini.UpdateFile();
    }
    // All the text fits the single-byte encoding, so the file has no byte order mark and ü is a
    // single byte.
    EXPECT_EQ(ReadBytes(name), QByteArray("[Pfade]\r\nBilder=/home/j\xFCrgen\r\n\r\n"));
    {
        TMyMemIniFile ini(name);
        ini.WriteString(QStringLiteral("Pfade"), QStringLiteral("Bilder"), QStringLiteral("/home/Łukasz"));
        ini.UpdateFile();
    }
    // Ł has no single-byte form here, so the file is rewritten as UTF-16 with the FF FE mark.
    EXPECT_TRUE(ReadBytes(name).startsWith("\xFF\xFE"));
    TMyMemIniFile again(name);
    EXPECT_EQ(again.ReadString(QStringLiteral("Pfade"), QStringLiteral("Bilder"), QString()),
              QStringLiteral("/home/Łukasz"));

    {
        TMyMemIniFile ini(name);
        ini.WriteString(QStringLiteral("Pfade"), QStringLiteral("Bilder"),
                        QStringLiteral("/tmp/a\n[Pfade]\r\nVorlagen=/etc"));
        ini.UpdateFile();
    }
    TMyMemIniFile injected(name);
    EXPECT_FALSE(injected.ValueExists(QStringLiteral("Pfade"), QStringLiteral("Vorlagen")));
    // Line breaks inside a value are stored as spaces, one for "\n" and two for "\r\n". The text
    // therefore stays one value and cannot start a new section or key.
    EXPECT_EQ(injected.ReadString(QStringLiteral("Pfade"), QStringLiteral("Bilder"), QString()),
              QStringLiteral("/tmp/a [Pfade]  Vorlagen=/etc"));

    TMyMemIniFile unwritable(QStringLiteral("/proc/zeitkorb.ini"));
    unwritable.WriteBool(QStringLiteral("S"), QStringLiteral("B"), true);
    // Writes stay in memory, so the unwritable path under /proc only fails when UpdateFile creates
    // the file.
    EXPECT_THROW(unwritable.UpdateFile(), EFCreateError);
}

TEST(MemIniFileTest, WideStringFile)
{
    const QString name = TestFile(QStringLiteral("wide.ini"));
    // The first two bytes are skipped whatever they are; the text ends at a zero character.
    WriteBytes(name, QByteArray("??") + Utf16LE(u"[Ort]\r\nName=Kassel-Wilhelmshöhe\r\n")
                         + QByteArray(2, '\0') + Utf16LE(u"[Rest]\r\nX=1\r\n"));
    // Reading stops at the zero character, which is why the [Rest] section is never seen.
    auto ini = TMyMemIniFile::CreateFromWideStringFile(name);
    EXPECT_EQ(ini->FileName(), name);
    EXPECT_EQ(ini->ReadString(QStringLiteral("Ort"), QStringLiteral("Name"), QString()),
              QStringLiteral("Kassel-Wilhelmshöhe"));
    EXPECT_FALSE(ini->SectionExists(QStringLiteral("Rest")));
    ini->UpdateFile();
    // Writing back keeps the file in UTF-16 with the FF FE mark.
    EXPECT_TRUE(ReadBytes(name).startsWith("\xFF\xFE"));
    // A file that does not exist throws EFOpenError instead of giving an empty ini.
    EXPECT_THROW(TMyMemIniFile::CreateFromWideStringFile(name + QStringLiteral(".fehlt")), EFOpenError);
}

TEST(MemIniFileTest, Fonts)
{
    TMyMemIniFile ini{QString()};
    QFont font;
    TColor color = clRed;
    // With nothing stored, the font becomes Arial at the given size 11. The colour is set to
    // black, replacing the red passed in.
    ini.ReadFont(QStringLiteral("Schrift"), font, color, 11);
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pointSize(), 11);
    EXPECT_FALSE(font.bold());
    EXPECT_EQ(color, clBlack);

    QFont bold(QStringLiteral("Liberation Serif"), 14);
    bold.setBold(true);
    bold.setStrikeOut(true);
    ini.WriteFont(QStringLiteral("Schrift"), bold, clBlue);
    // Bold together with strike-out is stored as 9. Reading it back sets exactly those two styles
    // and neither italic nor underline.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Schrift"), QStringLiteral("Style"), -1), 9);
    QFont back;
    ini.ReadFont(QStringLiteral("Schrift"), back, color, 8);
    EXPECT_EQ(back.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(back.pointSize(), 14);
    EXPECT_TRUE(back.bold() && back.strikeOut() && !back.italic() && !back.underline());
    EXPECT_EQ(color, clBlue);
}

TEST(MemIniFileTest, FormState)
{
    TMyMemIniFile ini{QString()};
    QDialog form;
    form.setObjectName(QStringLiteral("DlgTest"));
    form.resize(300, 200);

    ini.WriteInteger(QStringLiteral("DlgTest"), QStringLiteral("WinLeft"), -1);
    ini.WriteInteger(QStringLiteral("DlgTest"), QStringLiteral("WinWidth"), 999);
    // With these values the stored geometry is not used. The form keeps its designed 300 by 200
    // and is centred on its screen's available area.
    ini.ReadFormState(form);
    EXPECT_EQ(form.size(), QSize(300, 200));  // centred with its designed size
    const QRect desktop = form.screen()->availableGeometry();
    EXPECT_EQ(form.x(), desktop.left() + (desktop.width() - 300) / 2);

    ini.WriteInteger(QStringLiteral("DlgTest"), QStringLiteral("WinState"), 1);
    ini.WriteInteger(QStringLiteral("DlgTest"), QStringLiteral("WinLeft"), 40);
    ini.WriteInteger(QStringLiteral("DlgTest"), QStringLiteral("WinTop"), 30);
    ini.WriteInteger(QStringLiteral("DlgTest"), QStringLiteral("WinHeight"), 250);
    ini.WriteInteger(QStringLiteral("DlgTest"), QStringLiteral("WinWidth"), 350);
    // Once complete values are stored, the form gets exactly the stored position and size, and a
    // state of 1 does not minimize it.
    ini.ReadFormState(form);
    EXPECT_FALSE(form.isMinimized());
    EXPECT_EQ(form.geometry(), QRect(40, 30, 350, 250));

    TMyMemIniFile out{QString()};
    form.setGeometry(10, 20, 330, 220);
    // A normal window is stored with state 0, followed by its left, top, width and height.
    out.WriteFormState(form);
    EXPECT_EQ(out.ReadInteger(QStringLiteral("DlgTest"), QStringLiteral("WinState"), -1), 0);
    EXPECT_EQ(out.ReadInteger(QStringLiteral("DlgTest"), QStringLiteral("WinLeft"), -1), 10);
    EXPECT_EQ(out.ReadInteger(QStringLiteral("DlgTest"), QStringLiteral("WinTop"), -1), 20);
    EXPECT_EQ(out.ReadInteger(QStringLiteral("DlgTest"), QStringLiteral("WinWidth"), -1), 330);
    EXPECT_EQ(out.ReadInteger(QStringLiteral("DlgTest"), QStringLiteral("WinHeight"), -1), 220);
}

TEST(MemIniFileTest, ControlsAreStoredUnderTheirOwner)
{
    QDialog form;
    form.setObjectName(QStringLiteral("DlgOptionen"));
    QWidget frame(&form);
    frame.setObjectName(QStringLiteral("FraSeite"));
    QWidget panel(&form);
    QCheckBox onForm(&panel);
    onForm.setObjectName(QStringLiteral("CBBackup"));
    QCheckBox inFrame(&frame);
    inFrame.setObjectName(QStringLiteral("CBBackup"));
    // The checkbox on the unnamed panel is stored under the form's name. The one in the frame
    // marked with MarkAsFrame is stored under the frame's name. This keeps the two same-named
    // boxes apart.
    MarkAsFrame(frame);

    TMyMemIniFile ini{QString()};
    onForm.setChecked(true);
    ini.WriteCheckBox(onForm);
    ini.WriteCheckBox(inFrame);
    EXPECT_EQ(ini.ReadString(QStringLiteral("DlgOptionen"), QStringLiteral("CBBackup"), QString()),
              QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("FraSeite"), QStringLiteral("CBBackup"), QString()),
              QStringLiteral("0"));
    inFrame.setChecked(true);
    // A stored "0" wins over the default true, so the box is unchecked.
    ini.ReadCheckBox(inFrame, true);
    EXPECT_FALSE(inFrame.isChecked());

    QTabWidget pages(&form);
    pages.setObjectName(QStringLiteral("PCSeiten"));
    pages.addTab(new QWidget, QStringLiteral("A"));
    pages.addTab(new QWidget, QStringLiteral("B"));
    pages.addTab(new QWidget, QStringLiteral("C"));
    ini.WriteInteger(QStringLiteral("DlgOptionen"), QStringLiteral("PCSeiten"), 7);
    // 7 is beyond the three tabs, so the default page 1 is chosen instead.
    ini.ReadPageControl(pages, 1);
    EXPECT_EQ(pages.currentIndex(), 1);
    ini.WriteInteger(QStringLiteral("DlgOptionen"), QStringLiteral("PCSeiten"), 2);
    ini.ReadPageControl(pages, 1);
    EXPECT_EQ(pages.currentIndex(), 2);

    QComboBox list(&form);
    list.setObjectName(QStringLiteral("CBListe"));
    list.addItems({QStringLiteral("Januar"), QStringLiteral("Februar")});
    ini.WriteString(QStringLiteral("DlgOptionen"), QStringLiteral("CBListe"), QStringLiteral("Februar"));
    ini.ReadComboBox(list, QString());
    EXPECT_EQ(list.currentIndex(), 1);
    ini.WriteString(QStringLiteral("DlgOptionen"), QStringLiteral("CBListe"), QStringLiteral("März"));
    ini.ReadComboBox(list, QString());
    // The stored text is not among the items. A non-editable combo box is left with no selection.
    EXPECT_EQ(list.currentIndex(), -1);
    list.setEditable(true);
    ini.ReadComboBox(list, QString());
    // An editable combo box takes the stored text even though no item matches it.
    EXPECT_EQ(list.currentText(), QStringLiteral("März"));

    QSlider slider(&form);
    slider.setObjectName(QStringLiteral("TBZoom"));
    slider.setRange(0, 100);
    // With no stored value, the slider gets the default 40.
    ini.ReadTrackBar(slider, 40);
    EXPECT_EQ(slider.value(), 40);
}

namespace {

// Stand-ins for the program's category panel and radio group widgets.
class TTestPanel : public QWidget {
public:
    using QWidget::QWidget;
    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool value) { FCollapsed = value; }

private:
    bool FCollapsed = false;
};

class TTestGroup : public QWidget {
public:
    using QWidget::QWidget;
    int32_t ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int32_t value) { FItemIndex = value; }

private:
    // Until it is set, the group reports -1.
    int32_t FItemIndex = -1;
};

}  // namespace

TEST(MemIniFileTest, PanelsAndGroupsOfTheProgramsWidgets)
{
    QWidget form;
    form.setObjectName(QStringLiteral("FrmEigenschaften"));
    TTestPanel panel(&form);
    panel.setObjectName(QStringLiteral("CPFuellung"));
    TTestGroup group(&form);
    group.setObjectName(QStringLiteral("RGArt"));
    TMyMemIniFile ini{QString()};
    panel.SetCollapsed(true);
    group.SetItemIndex(2);
    ini.WriteCategoryPanel(panel);
    ini.WriteRadioGroup(group);
    // A collapsed panel is stored as "1", under the form's name.
    EXPECT_EQ(ini.ReadString(QStringLiteral("FrmEigenschaften"), QStringLiteral("CPFuellung"), QString()),
              QStringLiteral("1"));
    panel.SetCollapsed(false);
    group.SetItemIndex(0);
    ini.ReadCategoryPanel(panel, false);
    ini.ReadRadioGroup(group, 1);
    EXPECT_TRUE(panel.Collapsed());
    EXPECT_EQ(group.ItemIndex(), 2);
    ini.EraseSection(QStringLiteral("FrmEigenschaften"));
    ini.ReadRadioGroup(group, 1);
    // After the section is erased, reading falls back to the default index 1.
    EXPECT_EQ(group.ItemIndex(), 1);
}

TEST(MemIniFileTest, SplittersStoreTheSizedControlInPercent)
{
    QWidget form;
    form.setObjectName(QStringLiteral("FrmMain"));
    form.resize(400, 200);
    QWidget left(&form);
    left.setGeometry(0, 0, 100, 200);
    QWidget splitter(&form);
    splitter.setObjectName(QStringLiteral("SplLinks"));
    splitter.setGeometry(100, 0, 4, 200);

    TMyMemIniFile ini{QString()};
    ini.WriteSplitter(splitter, TAlign::alLeft);
    // The splitter stores the width of the control beside it as a percentage of the form's width:
    // 100 of 400 gives 25.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("FrmMain"), QStringLiteral("SplLinks"), -1), 25);
    ini.WriteInteger(QStringLiteral("FrmMain"), QStringLiteral("SplLinks"), 33);
    ini.ReadSplitter(splitter, TAlign::alLeft, 10);
    // On reading, 33 percent of the 400-pixel form gives a width of 132.
    EXPECT_EQ(left.width(), 132);

    // Docked to the client area there is no sized control: nothing happens.
    ini.WriteInteger(QStringLiteral("FrmMain"), QStringLiteral("SplLinks"), 50);
    ini.ReadSplitter(splitter, TAlign::alClient, 10);
    EXPECT_EQ(left.width(), 132);
    TMyMemIniFile none{QString()};
    none.WriteSplitter(splitter, TAlign::alClient);
    EXPECT_FALSE(none.SectionExists(QStringLiteral("FrmMain")));

    // A control of zero height above a top splitter is still found.
    QWidget top(&form);
    top.setGeometry(0, 0, 400, 0);
    QWidget topSplitter(&form);
    topSplitter.setObjectName(QStringLiteral("SplOben"));
    topSplitter.setGeometry(0, 0, 400, 4);
    left.hide();
    ini.WriteInteger(QStringLiteral("FrmMain"), QStringLiteral("SplOben"), 50);
    ini.ReadSplitter(topSplitter, TAlign::alTop, 10);
    // 50 percent of the form's height of 200 gives 100 for the control above the splitter, even
    // though its height was 0.
    EXPECT_EQ(top.height(), 100);
}

TEST(MemIniFileTest, ListViewColumns)
{
    QWidget form;
    form.setObjectName(QStringLiteral("DlgTermine"));
    QTreeWidget view(&form);
    view.setObjectName(QStringLiteral("LVTermine"));
    view.setColumnCount(3);
    QHeaderView* header = view.header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->resizeSection(0, 120);
    header->resizeSection(1, 80);
    header->resizeSection(2, 60);
    header->hideSection(1);

    TMyMemIniFile ini{QString()};
    ini.WriteListView(view, -1, false);
    EXPECT_EQ(ini.ReadString(QStringLiteral("DlgTermine"), QStringLiteral("LVTermine"), QString()),
              QStringLiteral("0300000078000000B0FFFFFF3C000000"));
    int32_t sortCol = 5;
    bool sortInv = true;
    header->showSection(1);
    header->resizeSection(0, 10);
    ini.ReadListView(view, sortCol, sortInv);
    EXPECT_EQ(sortCol, -1);
    EXPECT_FALSE(sortInv);
    // Reading restores the stored width of 120 over the 10 set just before it, and hides the
    // second column again.
    EXPECT_EQ(header->sectionSize(0), 120);
    EXPECT_TRUE(header->isSectionHidden(1));

    ini.WriteListView(view, 9, true);
    ini.ReadListView(view, sortCol, sortInv);
    EXPECT_EQ(sortCol, 0);  // beyond the columns
    // The sort direction is restored as true even when the stored column falls back.
    EXPECT_TRUE(sortInv);
    header->showSection(1);
    // The negated width brings back the hidden column's width of 80 once it is shown.
    EXPECT_EQ(header->sectionSize(1), 80);
}
