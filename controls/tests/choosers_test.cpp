/*
 * Tests the chooser controls: the hatch and brush style boxes with their values, colours and drawn
 * samples, the pattern box with its texture list, selection, change reports, layout and file
 * adding, and the separator's layout and painting. RenderItem paints one combo item through the
 * box's own view delegate, so samples are checked pixel by pixel without showing the box.
 * PatternBoxTest writes three small PNGs into a test folder and loads the textures from one of
 * them before each test, then empties the shared texture library again afterwards.
 */
#include "base/basics_forms.h"
#include "controls/cb_spezial.h"
#include "controls/data_combo_box.h"
#include "controls/gp_controls.h"
#include "controls/gp_muster_box.h"
#include "controls/image_buttons.h"
#include "controls/separator.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_hatch_info.h"
#include "drawing/texture_library.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

// One item of a combo box as its list draws it, on magenta.
QImage RenderItem(QComboBox& Box, int Index, QSize Size)
{
    QImage image(Size, QImage::Format_ARGB32);
    // Magenta marks pixels the delegate leaves unpainted, apart from the black, white and pattern
    // colours checked.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), Size);
    option.state = QStyle::State_Enabled;
    // The item is painted with the delegate the drop-down list uses, as an enabled item of the
    // given size.
    Box.view()->itemDelegate()->paint(&painter, option, Box.model()->index(Index, 0));
    return image;
}

QColor Rgb(ARGB Color)
{
    // The alpha byte is masked off, so the colour compares as opaque like the rendered pixels.
    return QColor::fromRgb(Color & 0xFFFFFF);
}

// Every pixel of the hatch sample (3..56, 3..12 of a 60 × 16 item) takes
// the fore colour where the pattern says so and the back colour elsewhere.
void ExpectHatchSample(const QImage& Image, HatchStyle Style, const QColor& Fore, const QColor& Back)
{
    // The sample covers x 3..56 and y 3..12 of the 60 x 16 item; the first wrong pixel ends the
    // scan and reports its coordinates.
    for (int y = 3; y <= 12; ++y)
        for (int x = 3; x <= 56; ++x)
            ASSERT_EQ(Image.pixelColor(x, y), HatchIsForePixel(Style, x, y) ? Fore : Back) << x << "," << y;
}

void WritePng(const QString& Name, QRgb Color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Color);
    ASSERT_TRUE(image.save(Name, "PNG"));
}

TEST(HatchStyleBox, ValuesAndSamples)
{
    TGPHatchStyleBox box;
    // The last of the 54 items, index 53, is the solid one used below.
    ASSERT_EQ(box.Items().Count(), 54);
    EXPECT_EQ(box.Value(), HatchStyleTotal);
    box.SetValue(HatchStyleDiagonalCross);
    EXPECT_EQ(box.ItemIndex(), 5);
    ExpectHatchSample(RenderItem(box, box.ItemIndex(), {60, 16}), HatchStyleDiagonalCross, Qt::black, Qt::white);

    // The solid item fills in the fore colour.
    box.SetForeground(0xFF00FF00);
    const QImage solid = RenderItem(box, 53, {60, 16});
    EXPECT_EQ(solid.pixelColor(30, 8), QColor(Qt::green));
    // x 2 lies just outside the sample, which starts at x 3, so it shows the white ring.
    EXPECT_EQ(solid.pixelColor(2, 8), QColor(Qt::white));  // the white ring around the sample

    box.SetHatchInfo(TGPHatchInfo(HatchStyleCross, 0xFF0000FF, 0xFFFFFF00));
    EXPECT_EQ(box.Value(), HatchStyleCross);
    // The ARGB values are split into colour and alpha with red and blue exchanged: 0xFF0000FF
    // (blue) becomes TColor 0xFF0000 and 0xFFFFFF00 (yellow) becomes 0x00FFFF.
    EXPECT_EQ(box.ForeColor(), TColor(0xFF0000));
    EXPECT_EQ(box.BackColor(), TColor(0x00FFFF));
}

TEST(HatchStyleBox, ColourAndAlphaChangeApart)
{
    TGPHatchStyleBox box;
    EXPECT_EQ(box.GetForeground(), 0xFF000000u);
    EXPECT_EQ(box.GetBackground(), 0xFFFFFFFFu);
    box.SetForeground(0xFF123456);
    box.SetForeAlpha(128);
    // An alpha of 128 replaces only the top byte, giving 0x80 over the old colour 0x123456.
    EXPECT_EQ(box.GetForeground(), 0x80123456u);
    box.SetForeColor(clRed);
    // Setting a colour keeps the alpha, so clRed yields 0x80FF0000.
    EXPECT_EQ(box.GetForeground(), 0x80FF0000u);
    EXPECT_EQ(box.ForeAlpha(), 128);
    box.SetBackAlpha(0);
    box.SetBackColor(clBlue);
    EXPECT_EQ(box.GetBackground(), 0x000000FFu);
    box.SetBackground(200, clLime);
    // 200 is 0xC8, set together with lime's colour in one call.
    EXPECT_EQ(box.GetBackground(), 0xC800FF00u);
}

TEST(HatchStyleBox, DisabledSamplesTurnGreyOnlyWithShowEnabled)
{
    TGPHatchStyleBox box;
    box.SetForeground(0xFFFF0000);
    box.SetBackground(0xFFFFFF00);
    box.setEnabled(false);
    // While disabled with ShowEnabled at its default, the fore colour is drawn as clGrayText and
    // the back colour as white; turned off, the sample keeps red on yellow although the box stays
    // disabled.
    ExpectHatchSample(RenderItem(box, HatchStyleHorizontal, {60, 16}), HatchStyleHorizontal,
                      Rgb(ColorToARGB(clGrayText)), Qt::white);
    box.SetShowEnabled(false);
    ExpectHatchSample(RenderItem(box, HatchStyleHorizontal, {60, 16}), HatchStyleHorizontal, Qt::red, Qt::yellow);
}

TEST(BrushStyleBox, ItemsNamesAndSamples)
{
    const char* const names[] = {"Einfarbig", "ohne",     "Horizontal", "Vertikal",
                                 "Diagonal",  "Diagonal", "Gekreuzt",   "Diag. Gekreuzt"};
    // Each style from bsSolid up has a name; the two diagonal styles share one.
    for (int style = bsSolid; style < BrushStyleCount; ++style)
        EXPECT_EQ(BrushStyleName(TBrushStyle(style)), QString::fromUtf8(names[style]));

    TCBBrushStyles box;
    EXPECT_EQ(box.Items().Count(), 8);
    EXPECT_EQ(box.Value(), bsClear);
    box.SetValue(bsCross);
    EXPECT_EQ(box.ItemIndex(), 6);
    // Hiding bsClear rebuilds the list with 7 items, keeps bsCross as value and moves bsHorizontal
    // from index 2 to 1.
    box.SetShowStyles(AllBrushStyles & ~BrushStyleBit(bsClear));
    ASSERT_EQ(box.Items().Count(), 7);
    EXPECT_EQ(box.Value(), bsCross);  // kept through the rebuild
    EXPECT_EQ(box.Items().GetObject(1), bsHorizontal);
    box.SetValue(bsClear);
    // A value without an item leaves no item selected, yet Value still reports it.
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.Value(), bsClear);

    // Without names the sample takes the item inset by 2 and 1: solid is
    // black inside, a hatch mixes black with the item's background.
    box.SetShowNames(false);
    // In a 40 x 16 item the solid sample spans x 2..37 and y 1..14; the points (1, 1), (38, 8) and
    // (20, 15) lie just outside it.
    const QImage solid = RenderItem(box, 0, {40, 16});
    EXPECT_EQ(solid.pixelColor(20, 8), QColor(Qt::black));
    EXPECT_EQ(solid.pixelColor(2, 1), QColor(Qt::black));
    EXPECT_EQ(solid.pixelColor(37, 14), QColor(Qt::black));
    EXPECT_NE(solid.pixelColor(1, 1), QColor(Qt::black));
    EXPECT_NE(solid.pixelColor(38, 8), QColor(Qt::black));
    EXPECT_NE(solid.pixelColor(20, 15), QColor(Qt::black));
    const QImage cross = RenderItem(box, box.Items().IndexOfObject(bsDiagCross), {40, 16});
    int black = 0;
    // Of the 31 pixels x 4..34 in row 8 a hatch must blacken some but not all.
    for (int x = 4; x < 35; ++x)
        black += cross.pixelColor(x, 8) == QColor(Qt::black);
    EXPECT_GT(black, 0);
    EXPECT_LT(black, 31);

    // With names the sample ends at a fifth of the width (at least 25).
    box.SetShowNames(true);
    // 200 / 5 = 40, so the sample still covers x 30 but has ended by x 39.
    const QImage named = RenderItem(box, 0, {200, 16});
    EXPECT_EQ(named.pixelColor(30, 8), QColor(Qt::black));
    EXPECT_NE(named.pixelColor(39, 8), QColor(Qt::black));
}

class PatternBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDir = zk::testing::MakeTestDir("pattern-box");
        // Muster holds B and Ahorn; anders holds another B of a different colour, used for copying
        // in.
        FPath = FDir + "/Muster/";
        ASSERT_TRUE(QDir().mkpath(FPath));
        ASSERT_TRUE(QDir().mkpath(FDir + "/anders"));
        WritePng(FPath + "B.png", qRgb(0, 0, 255));
        WritePng(FPath + "Ahorn.png", qRgb(255, 0, 0));
        WritePng(FDir + "/anders/B.png", qRgb(0, 255, 0));
        LoadTextures(FPath, {"png"});
        // Waiting for the loader makes the textures present when the test starts.
        GPTextures->WaitForLoader();
    }
    void TearDown() override
    {
        // This folder is never created, so loading from it leaves the shared texture library
        // without the test's textures for later tests.
        LoadTextures(FDir + "/leer/", {"png"});
        GPTextures->WaitForLoader();
    }
    QString FDir;
    QString FPath;
};

TEST_F(PatternBoxTest, LayoutKeepsTheBoxAtLeastMinimalAndOfFixedHeight)
{
    TGPMusterBox box;
    // The height is DPI-scaled while the initial width of 241 is not.
    EXPECT_EQ(box.height(), ScaleToDPI(34));
    EXPECT_EQ(box.width(), 241);
    // The button is as wide as designed, or as its caption needs.
    const int knopf = std::max(75, box.Button()->sizeHint().width());
    // With a 75 pixel button, it sits at x 162, 4 from the right, and the combo box gets 241 - 75
    // - 12 = 154 pixels.
    EXPECT_EQ(box.Button()->geometry(), QRect(241 - knopf - 4, 4, knopf, 25));
    EXPECT_EQ(box.ComboBox()->width(), 241 - knopf - 12);
    EXPECT_EQ(box.Button()->text(), QStringLiteral("Hinzufügen ..."));
    // Qt delivers size changes of a widget once it is shown.
    box.show();
    // A smaller size is widened to the minimal width, and the height stays fixed whatever is
    // asked.
    box.resize(100, 60);
    EXPECT_EQ(box.width(), ScaleToDPI(162));
    EXPECT_EQ(box.height(), ScaleToDPI(34));
    box.resize(300, 20);
    box.SetBtnWidth(100);
    // A 100 pixel button in a 300 wide box sits at x 196 and leaves 188 for the combo box.
    EXPECT_EQ(box.Button()->x(), 300 - 100 - 4);
    EXPECT_EQ(box.ComboBox()->width(), 300 - 100 - 12);
}

TEST_F(PatternBoxTest, SelectionByIndexTextAndTextureRaisesNoChange)
{
    TGPMusterBox box;
    int changes = 0;
    box.OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(box.Texture(), GPNoTexture.get());
    EXPECT_EQ(box.Text(), QString());
    box.Reload();
    ASSERT_EQ(box.ComboBox()->Items().Count(), 2);
    // After Reload the two textures are listed and Text already gives the first name while no item
    // is selected.
    EXPECT_EQ(box.Text(), QStringLiteral("Ahorn"));
    EXPECT_EQ(box.ItemIndex(), -1);
    // "b" finds item "B" at index 1, so names are matched regardless of case.
    box.SetText(QStringLiteral("b"));
    EXPECT_EQ(box.ItemIndex(), 1);
    EXPECT_EQ(box.Texture(), GPTextures->FindTexture("B"));
    box.SetTexture(GPTextures->FindTexture("Ahorn"));
    EXPECT_EQ(box.ItemIndex(), 0);
    box.SetItemIndex(-1);
    box.SetText(QStringLiteral("Fehlt"));
    // An unknown name with no item selected selects item 0; none of these set calls reports a
    // change.
    EXPECT_EQ(box.ItemIndex(), 0);
    EXPECT_EQ(changes, 0);

    // A choice in the list is reported once.
    box.ComboBox()->SetItemIndex(1);
    emit box.ComboBox()->activated(1);
    // Activating the same item again is not reported, so the count rises only once.
    emit box.ComboBox()->activated(1);
    EXPECT_EQ(box.ItemIndex(), 1);
    EXPECT_EQ(changes, 1);

    // Cleared, choosing the item chosen before is reported again.
    box.ClearSelection();
    EXPECT_EQ(box.Text(), QString());
    EXPECT_EQ(box.Texture(), GPNoTexture.get());
    EXPECT_EQ(changes, 1);
    box.ComboBox()->SetItemIndex(1);
    emit box.ComboBox()->activated(1);
    EXPECT_EQ(changes, 2);
}

TEST_F(PatternBoxTest, AddingAFileCopiesItOnlyFromElsewhere)
{
    TGPMusterBox box;
    box.SetPath(FPath);
    box.Reload();
    int changes = 0;
    box.OnChange = [&](TObject*) { ++changes; };

    // A file from another folder whose name exists already is copied in as B1.png and appended as
    // item 2, reported once.
    box.AddPictureFile(FDir + "/anders/B.png");
    EXPECT_TRUE(QFile::exists(FPath + "B1.png"));
    EXPECT_EQ(box.Text(), QStringLiteral("B1"));
    EXPECT_EQ(box.ItemIndex(), 2);
    EXPECT_EQ(box.ComboBox()->Items().Count(), 3);
    EXPECT_EQ(changes, 1);

    WritePng(FPath + "Zeder.png", qRgb(0, 0, 0));
    // A file already in the pattern folder is not copied: the folder holds B, Ahorn, B1 and Zeder,
    // four files.
    box.AddPictureFile(FPath + "Zeder.png");
    EXPECT_EQ(QDir(FPath).entryList(QDir::Files).size(), 4);
    EXPECT_EQ(box.Text(), QStringLiteral("Zeder"));
    EXPECT_EQ(box.ItemIndex(), 3);
    EXPECT_EQ(changes, 2);
}

TEST_F(PatternBoxTest, ItemShowsTheTextureBesideItsName)
{
    TGPMusterBox box;
    box.Reload();
    // The red texture fills x 2..56 and y 2..18 of the 150 x 19 item; x 58 lies in the gap before
    // the name.
    const QImage item = RenderItem(*box.ComboBox(), 0, {150, 19});
    EXPECT_EQ(item.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(item.pixelColor(56, 18), QColor(Qt::red));
    EXPECT_NE(item.pixelColor(58, 9), QColor(Qt::red));
}

TEST_F(PatternBoxTest, FileDialogAsksForPictures)
{
    const auto dialog = TGPMusterBox::CreateAddFileDialog(nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Musterdatei hinzufügen:"));
    // Six filters, the first combining all extensions the others offer.
    EXPECT_EQ(dialog->nameFilters().size(), 6);
    EXPECT_EQ(dialog->nameFilters().first(),
              QStringLiteral("Alle Dateien (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff)"));
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QStringLiteral("&Hinzufügen"));
    EXPECT_EQ(dialog->labelText(QFileDialog::Reject), QStringLiteral("&Abbrechen"));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
}

TEST(Separator, GapAndLineRows)
{
    struct Case {
        TSize text;
        TAlignment alignment;
        TRect gap;
        int32_t lineY;
    } const cases[] = {
        {{60, 16}, taLeftJustify, Rect(8, 3, 72, 19), 12},
        {{60, 16}, taRightJustify, Rect(128, 3, 192, 19), 12},
        {{60, 16}, taCenter, Rect(68, 3, 132, 19), 12},
        {{0, 0}, taLeftJustify, Rect(8, 11, 12, 11), 10},
    };
    for (const Case& c : cases) {
        // Left, a 60 x 16 text leaves a 64 wide gap at 8..72; right, it is mirrored to 128..192;
        // centred, it lies at 68..132 around x 100; an empty text leaves a 4 pixel gap of no
        // height.
        const TSeparatorLayout layout = CalcSeparatorLayout(Rect(0, 0, 200, 20), c.text, c.alignment, 10);
        EXPECT_EQ(layout.Gap, c.gap) << c.alignment;
        EXPECT_EQ(layout.LineY, c.lineY) << c.alignment;
    }
}

TEST(Separator, PaintsAnEtchedLineAroundTheCaption)
{
    TSeparator separator;
    EXPECT_EQ(separator.size(), QSize(120, 20));
    EXPECT_EQ(separator.Alignment(), taCenter);
    separator.resize(200, 20);
    separator.SetAlignment(taLeftJustify);
    separator.SetCaption(QStringLiteral("Abschnitt"));
    const int w = QFontMetrics(separator.font()).horizontalAdvance(separator.Caption());
    const TSeparatorLayout layout = separator.CurrentLayout();
    EXPECT_EQ(layout.Gap.Left, 8);
    // As in the left case, the gap's right edge is 8 + 4 + w.
    EXPECT_EQ(layout.Gap.Right, 12 + w);
    const int y = layout.LineY;
    const QColor shadow = ColorToQColor(clBtnShadow);
    const QColor highlight = ColorToQColor(clBtnHighlight);
    QImage image = separator.grab().toImage();
    // The shadow row lies over the highlight row outside the gap, including x 7 just before it and
    // x 12 + w at its right edge.
    for (int x : {0, 7, 12 + w, 199}) {
        EXPECT_EQ(image.pixelColor(x, y), shadow) << x;
        EXPECT_EQ(image.pixelColor(x, y + 1), highlight) << x;
    }
    for (int x : {8, 11 + w}) {
        EXPECT_NE(image.pixelColor(x, y), shadow) << x;
        EXPECT_NE(image.pixelColor(x, y + 1), highlight) << x;
    }

    // Disabled, the caption is etched in the two edge colours instead of
    // the text colour.
    const auto inked = [&](const QImage& Image, int MaxLightness) {
        // Counts the pixels in the caption's columns at or below the given lightness.
        int n = 0;
        for (int yy = 0; yy < 20; ++yy)
            for (int x = 10; x < 10 + w; ++x)
                n += Image.pixelColor(x, yy).lightness() <= MaxLightness;
        return n;
    };
    // x 9, y 2 lies in the gap left of the text and gives the background's lightness.
    const int background = image.pixelColor(9, 2).lightness();
    EXPECT_GT(inked(image, 40), 5);
    separator.setEnabled(false);
    image = separator.grab().toImage();
    // Disabled, no caption pixel is darker than 40, yet some are at least 30 below the background.
    EXPECT_EQ(inked(image, 40), 0);
    EXPECT_GT(inked(image, background - 30), 5);

    separator.SetCaption(QString());
    image = separator.grab().toImage();
    const int emptyY = separator.CurrentLayout().LineY;
    // Without a caption the 4 pixel gap at x 8..11 still interrupts the line.
    EXPECT_EQ(image.pixelColor(7, emptyY), shadow);
    EXPECT_NE(image.pixelColor(8, emptyY), shadow);
    EXPECT_NE(image.pixelColor(11, emptyY), shadow);
    EXPECT_EQ(image.pixelColor(12, emptyY), shadow);
}

}  // namespace
