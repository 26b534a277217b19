/*
 * Tests the whole fill editor dialog: which pattern and tile pages it opens on, that only the page
 * active at confirmation is stored, the picture and help context of each page, when the
 * pattern-fill tab shows, the preview, and adding structure files. SetUp points the global
 * StructurePath to a fresh folder and loads the global structure list from it. TearDown restores
 * the path, empties the list and frees the shared dialog. Record compares a whole fill by its
 * serialized bytes, and Preview paints the dialog's preview into a 120 × 80 image.
 */
#include "dialogs/editors/fill/dlg_fuellung.h"

#include "controls/my_img_list.h"

#include "editors_test_util.h"

#include "base/environment.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "decoration/fill_info.h"
#include "decoration/pattern_tile_board.h"
#include "decoration/pattern_tile_hex.h"
#include "decoration/pattern_tiles.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/gp_hatch_info.h"
#include "drawing/structure_patterns.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QTableWidget>

#include <functional>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

QByteArray Record(const TFillInfo& Fill)
{
    // Equal bytes before and after a run show that the fill came back unchanged in every field.
    return Written([&](TWriter& w) { Fill.Write(w); });
}

// Writes a 16 × 16 PNG of vertical stripes, each two pixels wide, alternating opaque black and
// fully transparent white.
void WriteStripes(const QString& Name)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, x % 4 < 2 ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 0));
    ASSERT_TRUE(image.save(Name, "PNG"));
}

QImage Preview(TDlgFuellung& Dialog)
{
    QImage image(120, 80, QImage::Format_ARGB32);
    // A transparent start keeps only the colours that PaintPreview itself paints.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Dialog.PaintPreview(painter, image.rect());
    return image;
}

// The colours inside the edge, where the preview covers whole pixels.
QSet<QRgb> Colours(const QImage& Image)
{
    QSet<QRgb> colours;
    // Skips the one-pixel border, where the preview may cover a pixel only in part.
    for (int y = 1; y < Image.height() - 1; ++y)
        for (int x = 1; x < Image.width() - 1; ++x)
            colours.insert(Image.pixel(x, y));
    return colours;
}

class DlgFuellungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = zk::testing::MakeTestDir("dlg-fuellung");
        // StructurePath is a global, so it is saved here and restored in TearDown.
        SavedStructurePath = StructurePath;
        StructurePath = Dir + "/Strukturen/";
        ASSERT_TRUE(QDir().mkpath(StructurePath));
        GPStrukturen->Load(StructurePath, {"png"});
    }
    void TearDown() override
    {
        StructurePath = SavedStructurePath;
        // Reloads the list from a folder that the tests never fill, so no test structure stays in
        // the global list.
        GPStrukturen->Load(Dir + "/leer/", {"png"});
        TDlgFuellung::FreeInstance();
    }
    // Runs the editor on Fill; Act works on the shown form, then the
    // user confirms or discards it.
    bool Run(TFillInfo& Fill, const std::function<void(TDlgFuellung&)>& Act, bool Confirm)
    {
        WhenModal<TDlgFuellung>([Act, Confirm](TDlgFuellung& Dialog) {
            Act(Dialog);
            (Confirm ? Dialog.BtnOK : Dialog.BtnCancel)->Click();
        });
        return TDlgFuellung::Execute(Fill, nullptr);
    }

    QString Dir;
    QString SavedStructurePath;
};

TEST_F(DlgFuellungTest, OpensOnTheFillsPageAndAnUntouchedConfirmKeepsTheRecord)
{
    // A hatch fill with a blended foreground and a parquet-tile pattern.
    TFillInfo fill(HatchStyle(5), 0xFF102030, 0xFFFFFFFF, true, frtReadFirst);
    fill.ChangePFTo(TFillBlending(0xFF00FF00));
    const TPatternTiles tiles{TPatternTileParkett()};
    fill.SetPattern(&tiles);
    const QByteArray before = Record(fill);

    ASSERT_TRUE(Run(
        fill,
        [](TDlgFuellung& Dialog) {
            EXPECT_EQ(Dialog.PCMuster->ActivePage(), Dialog.PatternPage(ptTiles));
            EXPECT_EQ(Dialog.PCKacheln->ActivePage(), Dialog.TilePage(pttParkett));
            EXPECT_EQ(Dialog.FTileType, pttParkett);
            // The other tiles start from their defaults.
            EXPECT_EQ(Written([&](TWriter& w) { Dialog.WorkingTile(pttAchteck)->Write(w); }),
                      Written([](TWriter& w) { TPatternTileAchteck().Write(w); }));
            EXPECT_EQ(Dialog.CurrentHelpContext(), 1008);
        },
        true));
    EXPECT_EQ(Record(fill), before);

    // A fill without a pattern opens on the empty pattern page, with rectangle as the tile type.
    TFillInfo plain(true, frtReadFirst);
    ASSERT_FALSE(Run(
        plain,
        [](TDlgFuellung& Dialog) {
            EXPECT_EQ(Dialog.PCMuster->ActivePage(), Dialog.PatternPage(ptNone));
            EXPECT_EQ(Dialog.FTileType, pttRechteck);
        },
        false));
}

TEST_F(DlgFuellungTest, OnlyThePageActiveAtConfirmationIsStored)
{
    TFillInfo fill(true, frtReadFirst);
    const QByteArray before = Record(fill);
    // Cancelling after a page change leaves the record exactly as it was.
    EXPECT_FALSE(Run(
        fill, [](TDlgFuellung& Dialog) { Dialog.PCMuster->SetActivePage(Dialog.PatternPage(ptStar)); }, false));
    EXPECT_EQ(Record(fill), before);

    // Of two pages visited, only the one still active at OK is stored.
    ASSERT_TRUE(Run(
        fill,
        [](TDlgFuellung& Dialog) {
            Dialog.PCMuster->SetActivePage(Dialog.PatternPage(ptFlower));
            Dialog.PCMuster->SetActivePage(Dialog.PatternPage(ptStar));
        },
        true));
    EXPECT_EQ(fill.Pattern()->PatternType(), ptStar);

    ASSERT_TRUE(Run(
        fill,
        [](TDlgFuellung& Dialog) {
            Dialog.PCMuster->SetActivePage(Dialog.PatternPage(ptTiles));
            Dialog.PCKacheln->SetActivePage(Dialog.TilePage(pttAchteck));
        },
        true));
    ASSERT_EQ(fill.Pattern()->PatternType(), ptTiles);
    EXPECT_EQ(static_cast<TPatternTiles*>(fill.Pattern())->Tile().TileType(), pttAchteck);
}

// Every pattern tab shows its own kind's picture: the kind's default drawn
// over the checkerboard that the tab without pattern shows bare.
TEST_F(DlgFuellungTest, EachPatternTabShowsAPictureOfItsKind)
{
    TDlgFuellung& dialog = TDlgFuellung::Instance();
    const TCustomImageList& bilder = *dialog.ILFuellungen;
    ASSERT_EQ(bilder.Count(), PatternTypeCount);
    for (int kind = 0; kind < PatternTypeCount; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(dialog.PatternPage(TPatternType(kind))->ImageIndex(), kind);
        // A bitmap pattern without a texture draws nothing.
        if (kind != ptNone && kind != ptTexturen) {
            EXPECT_NE(bilder.Image(kind), bilder.Image(ptNone));
        }
    }
}

TEST_F(DlgFuellungTest, PatternFillPageAndHelpFollowThePatternPage)
{
    TDlgFuellung& dialog = TDlgFuellung::Instance();
    // Tags whose pages show the pattern-fill tab. The helps table gives the help context for each
    // tag, with the tiles tag checked separately below.
    const QSet<int> withPatternFill{1, 2, 3, 4, 7, 12, 14};
    const int helps[] = {1000, 1003, 1013, 1012, 1014, 1015, 1004, 0, 1017, 1016, 207, 209, 211, 214, 216, 202};
    dialog.PCMuster->SetActivePage(dialog.PatternPage(ptTexturen));
    for (int tag = 0; tag < PatternTypeCount; ++tag) {
        SCOPED_TRACE(tag);
        dialog.PCMuster->SetActivePage(dialog.PatternPage(TPatternType(tag)));
        EXPECT_EQ(dialog.PatternPageTag(dialog.PCMuster->ActivePage()), tag);
        EXPECT_EQ(dialog.FPatternType, tag);
        EXPECT_EQ(dialog.TSMusterFuellung->TabVisible(), withPatternFill.contains(tag));
        if (tag != ptTiles) {
            EXPECT_EQ(dialog.CurrentHelpContext(), helps[tag]);
        }
    }
    // The tiles page takes its help context from the tile page that is shown.
    dialog.PCMuster->SetActivePage(dialog.PatternPage(ptTiles));
    dialog.PCKacheln->SetActivePage(dialog.TilePage(pttSechseck));
    EXPECT_EQ(dialog.CurrentHelpContext(), 1011);

    // The pattern-fill tab is active when the confetti page is chosen, and the fill pages end up
    // on the background tab.
    dialog.PCMuster->SetActivePage(dialog.PatternPage(ptFlower));
    dialog.PCFuellung->SetActivePage(dialog.TSMusterFuellung);
    dialog.PCMuster->SetActivePage(dialog.PatternPage(ptKonfetti));
    EXPECT_EQ(dialog.PCFuellung->ActivePage(), dialog.TSBGFuellung);
}

TEST_F(DlgFuellungTest, PreviewShowsTheFillOverTheCheckerboardAndTheStructureOnTop)
{
    WriteStripes(StructurePath + "Holz.png");
    GPStrukturen->Load(StructurePath, {"png"});

    TFillInfo fill(true, frtReadFirst);
    fill.SetDrawStructure(false);
    QImage plain;
    ASSERT_FALSE(Run(fill, [&](TDlgFuellung& Dialog) { plain = Preview(Dialog); }, false));
    // With no structure and the default fill, the preview shows only the two greys of the
    // checkerboard.
    EXPECT_EQ(Colours(plain), (QSet<QRgb>{0xFFA9A9A9, 0xFFC0C0C0}));

    // A half-white background blends with both greys: (169 + 255) / 2 = 212 and (192 + 255) / 2 =
    // 223.5, about 224.
    fill.ChangeBGTo(TFillBlending(ARGB(0x80FFFFFF)));
    QImage veiled;
    ASSERT_FALSE(Run(fill, [&](TDlgFuellung& Dialog) { veiled = Preview(Dialog); }, false));
    const QSet<QRgb> colours = Colours(veiled);
    ASSERT_EQ(colours.size(), 2);
    QList<int> greys;
    for (const QRgb c : colours)
        greys.append(qRed(c));
    std::sort(greys.begin(), greys.end());
    EXPECT_NEAR(greys[0], 212, 1);
    EXPECT_NEAR(greys[1], 224, 1);

    const TStruktur probe(StructurePath + "Holz.png");
    // The probe only serves to find the list's own entry for the same file, which the fill then
    // refers to.
    TStruktur* holz = GPStrukturen->GetItem(&probe);
    fill.SetStructure(holz);
    fill.SetDrawStructure(true);
    ASSERT_TRUE(Run(
        fill,
        [&](TDlgFuellung& Dialog) {
            EXPECT_EQ(Dialog.FStructure->Name(), "Holz.png");
            EXPECT_NE(Preview(Dialog), veiled);
            // Unchecking the structure box makes the preview the same as the one without a
            // structure. OK stores that flag and keeps the structure.
            Dialog.CPStruktur->CheckBox()->click();
            EXPECT_FALSE(Dialog.FDrawStructure);
            EXPECT_EQ(Preview(Dialog), veiled);
        },
        true));
    EXPECT_FALSE(fill.DrawStructure());
    EXPECT_EQ(fill.Structure()->Name(), "Holz.png");
}

TEST_F(DlgFuellungTest, StructuresAreAddedUnderAFreeNameOrRefusedWithAMessage)
{
    TFillInfo fill(true, frtReadFirst);
    ASSERT_FALSE(Run(
        fill,
        [](TDlgFuellung& Dialog) {
            EXPECT_TRUE(Dialog.TxtKeineStrukturen->isVisibleTo(&Dialog));
            // With an empty list the dialog shows its "no structures" text and works on
            // GPNoStruktur.
            EXPECT_EQ(Dialog.FStructure, GPNoStruktur.get());
        },
        false));

    WriteStripes(StructurePath + "Holz.png");
    ASSERT_TRUE(QDir().mkpath(Dir + "/anderswo"));
    WriteStripes(Dir + "/anderswo/Holz.png");
    ASSERT_TRUE(zk::testing::WriteFileBytes(Dir + "/anderswo/Kaputt.png", "kein Bild"));
    GPStrukturen->Load(StructurePath, {"png"});
    ASSERT_FALSE(Run(
        fill,
        [&](TDlgFuellung& Dialog) {
            EXPECT_FALSE(Dialog.TxtKeineStrukturen->isVisibleTo(&Dialog));
            // The name Holz.png is already in the list, so the copy is stored as Holz1.png and
            // becomes the chosen structure.
            EXPECT_TRUE(Dialog.AddStructureFile(Dir + "/anderswo/Holz.png"));
            EXPECT_TRUE(QFile::exists(StructurePath + "Holz1.png"));
            EXPECT_EQ(Dialog.FStructure->Name(), "Holz1.png");
            EXPECT_EQ(Dialog.SGStruktur->columnCount(), 2);

            auto shown = AnswerMessage(1);
            // A file that is not an image is refused with a message naming it, and the list keeps
            // its two entries.
            EXPECT_FALSE(Dialog.AddStructureFile(Dir + "/anderswo/Kaputt.png"));
            EXPECT_TRUE(shown->Text.contains("Kaputt.png"));
            EXPECT_EQ(GPStrukturen->Count(), 2);
        },
        false));

    // A structures folder that cannot take the copy.
    ASSERT_TRUE(QDir(StructurePath).removeRecursively());
    // A plain file now takes the folder's name, so the copy fails with a message. The list still
    // holds the two entries loaded earlier.
    ASSERT_TRUE(zk::testing::WriteFileBytes(Dir + "/Strukturen", "eine Datei"));
    ASSERT_FALSE(Run(
        fill,
        [&](TDlgFuellung& Dialog) {
            auto shown = AnswerMessage(1);
            EXPECT_FALSE(Dialog.AddStructureFile(Dir + "/anderswo/Holz.png"));
            EXPECT_TRUE(shown->Text.contains("Holz.png"));
            EXPECT_EQ(GPStrukturen->Count(), 2);
        },
        false));
}

}  // namespace
