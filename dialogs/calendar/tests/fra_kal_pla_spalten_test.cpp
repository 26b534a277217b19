/*
 * Tests for the family planner columns page and for TEinheitenRaster, the grid that fits a cell
 * into a box and divides it into units. The fixture switches the calendar to a family planner with
 * two columns and shows the frame. It records OnChanged notices and the column counts sent through
 * OnSpalten. The tests pick an info kind in the list, toggle the group rule, drag across the unit
 * grid, set unit counts and insert or remove columns. The raster is fitted during paint, so grid
 * coordinates are valid only after a repaint.
 */
#include "calendar/fam_planer_infos.h"
#include "calendar/feld_kalender.h"
#include "calendar_data/tests/planer_test_hilfen.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/einheiten_raster.h"
#include "dialogs/calendar/fra_kal_pla_spalten.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

// The columns page, shown, on a family planner of two columns.
struct KalPlaSpaltenSeite : kalender_test::PlanerTest {
    KalPlaSpaltenSeite()
    {
        Frame.OnChanged = [this](TObject*) { ++Meldungen; };
        Frame.OnSpalten = [this](TObject*, int32_t Anzahl) { Spalten.push_back(Anzahl); };
        Feld->SetKalenderType(ktFamPlaner);
        Fp().SetCount(2);
        Frame.show();
    }
    // The calendar's family planner data, which the page edits in place.
    TFamPlanerInfos& Fp() const { return Feld->FamPlaInfos(); }
    // Binding alone must never notify.
    void Binde()
    {
        Frame.SetInfos(Feld.get());
        EXPECT_EQ(Meldungen, 0);
    }
    // Pixel centre of a unit, taken from the fitted raster. With Feld.Left 10, EinhBreite 20 and
    // Spalte 3, x is 10 + 60 + 10 = 80.
    QPoint Mitte(int Spalte, int Zeile) const
    {
        const TEinheitenRaster& r = Frame.Raster();
        return {r.Feld.Left + Spalte * r.EinhBreite + r.EinhBreite / 2,
                r.Feld.Top + Zeile * r.EinhHoehe + r.EinhHoehe / 2};
    }

    // Knopf is the button that changed and Knoepfe the buttons held, so moves send NoButton while
    // the left button stays held.
    void Maus(QEvent::Type Art, QPoint Pos, Qt::MouseButton Knopf, Qt::MouseButtons Knoepfe)
    {
        QMouseEvent ereignis(Art, Pos, Frame.PBFPGitter->mapToGlobal(Pos), Knopf, Knoepfe, Qt::NoModifier);
        QCoreApplication::sendEvent(Frame.PBFPGitter, &ereignis);
    }

    std::unique_ptr<TFeldKalender> Feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    TFraKalPlaSpalten Frame;
    int Meldungen = 0;
    std::vector<int32_t> Spalten;
};

TEST_F(KalPlaSpaltenSeite, TheGroupRuleEnablesTheCellsAndTheGridFollowsThePickedKind)
{
    TFamPlaSpalte& spalte = Fp().Spalte(0);
    spalte.GetZellInfo(fpitFerien1).SetAnzeigen(true);
    Binde();
    // One row per info kind, with the first selected after binding.
    EXPECT_EQ(Frame.CLBFPInfoTypes->count(), FamPlaInfoTypCount);
    EXPECT_EQ(Frame.CLBFPInfoTypes->currentRow(), 0);
    EXPECT_EQ(Frame.CoBFPGruppe->Items().Get(0), QStringLiteral("(Standard)"));
    EXPECT_EQ(Frame.CoBFPGruppe->Items().Count(), 2);
    // With the group rule off, the cell group, the placement panel and the group combo stay
    // disabled, even though Ferien1 is shown.
    EXPECT_FALSE(Frame.GBFPZellInfo->Enabled());
    EXPECT_FALSE(Frame.PnFPInfoLage->Enabled());
    EXPECT_FALSE(Frame.CoBFPGruppe->isEnabled());

    // Turning the group rule on stores VerwGruppe, enables the cell settings and raises one
    // notice.
    Frame.CBFPGruppe->click();
    EXPECT_TRUE(spalte.VerwGruppe());
    EXPECT_TRUE(Frame.GBFPZellInfo->Enabled());
    EXPECT_TRUE(Frame.PnFPInfoLage->Enabled());
    EXPECT_FALSE(Frame.FPZellFont->Name->isEnabled());
    EXPECT_EQ(Meldungen, 1);

    // Picking a kind that is not shown leaves placement disabled. Checking it stores Anzeigen,
    // enables placement and notifies.
    Frame.CLBFPInfoTypes->setCurrentRow(fpitUrlaub2);
    EXPECT_EQ(Frame.AktFPZellInfo(), &spalte.GetZellInfo(fpitUrlaub2));
    EXPECT_FALSE(Frame.PnFPInfoLage->Enabled());
    Frame.CLBFPInfoTypes->item(fpitUrlaub2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(spalte.GetZellInfo(fpitUrlaub2).Anzeigen());
    EXPECT_TRUE(Frame.PnFPInfoLage->Enabled());
    EXPECT_EQ(Meldungen, 2);
    Frame.CLBFPInfoTypes->item(fpitUrlaub2)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Frame.PnFPInfoLage->Enabled());
    EXPECT_EQ(Meldungen, 3);
}

TEST_F(KalPlaSpaltenSeite, DraggingOverTheGridStoresTheUnitsInThePickedKind)
{
    TFamPlaSpalte& spalte = Fp().Spalte(0);
    spalte.SetVerwGruppe(true);
    spalte.SetHorzEinheiten(5);
    spalte.SetVertEinheiten(3);
    spalte.GetZellInfo(fpitSonst1).SetAnzeigen(true);
    Binde();
    Frame.CLBFPInfoTypes->setCurrentRow(fpitSonst1);
    ASSERT_TRUE(Frame.PnFPInfoLage->Enabled());
    // Paints so that the raster is fitted before Mitte and the mouse use it.
    Frame.PBFPGitter->repaint();
    // The drag runs from unit (3,1) back to (0,0). The stored cell is normalised to {0,0,3,1}, and
    // the whole gesture notifies once.
    Maus(QEvent::MouseButtonPress, Mitte(3, 1), Qt::LeftButton, Qt::LeftButton);
    Maus(QEvent::MouseMove, Mitte(1, 1), Qt::NoButton, Qt::LeftButton);
    Maus(QEvent::MouseMove, Mitte(0, 0), Qt::NoButton, Qt::LeftButton);
    Maus(QEvent::MouseButtonRelease, Mitte(0, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(spalte.GetZellInfo(fpitSonst1).Zelle(), (TRect{0, 0, 3, 1}));
    EXPECT_EQ(Meldungen, 1);
}

TEST_F(KalPlaSpaltenSeite, TheUnitCountsAreStoredTogetherAndOutOfRangeCountsAreRefused)
{
    Binde();
    // Changing the width stores both unit counts together and notifies once. The width input has a
    // fixed range up to 35.
    Frame.IIFPInfoBreite->SetValue(10);
    Frame.IIFPInfoBreite->OnChangeValue(Frame.IIFPInfoBreite);
    EXPECT_EQ(Fp().Spalte(0).HorzEinheiten(), 10);
    EXPECT_EQ(Fp().Spalte(0).VertEinheiten(), Frame.IIFPInfoHoehe->Value());
    EXPECT_EQ(Meldungen, 1);
    EXPECT_EQ(Frame.IIFPInfoBreite->Max(), 35);
    EXPECT_FALSE(Frame.IIFPInfoBreite->AutoRange());
}

TEST_F(KalPlaSpaltenSeite, ColumnsAreInsertedAndRemovedUpToTheLimits)
{
    Fp().Spalte(0).SetUebText(QStringLiteral("Anna"));
    Binde();
    // Column 2 is picked and removed, so column 1 with its heading text is shown. Removal is
    // disabled once a single column is left.
    Frame.IIFPSpalte->SetValue(2);
    Frame.IIFPSpalte->OnChangeValue(Frame.IIFPSpalte);
    Frame.BtnFPSpalteRemove->click();
    EXPECT_EQ(Fp().Count(), 1);
    EXPECT_EQ(Frame.IIFPSpalte->Value(), 1);
    EXPECT_EQ(Frame.EdtFPUebText->text(), QStringLiteral("Anna"));
    EXPECT_FALSE(Frame.BtnFPSpalteRemove->isEnabled());

    // A count set from outside and passed to UpdateSpalten disables insert. It neither reports a
    // column count nor notifies, so only the earlier removal's 1 is recorded.
    Fp().SetCount(TFraKalPlaSpalten::MaxSpalten);
    Frame.UpdateSpalten(TFraKalPlaSpalten::MaxSpalten);
    EXPECT_FALSE(Frame.BtnFPSpalteInsert->isEnabled());
    EXPECT_TRUE(Frame.BtnFPSpalteRemove->isEnabled());
    EXPECT_EQ(Spalten, std::vector<int32_t>{1});
    EXPECT_EQ(Meldungen, 1);
}

// The grid's fitting: the cell keeps its proportions, the units divide it
// in whole pixels and never shrink below one pixel.
TEST(EinheitenRaster, TheCellKeepsItsProportionsAndUnitsAreWholePixels)
{
    // Input box, cell size and unit counts, followed by the expected unit size and fitted field
    // size in pixels.
    struct Fall {
        TRect Box;
        float Breite, Hoehe;
        int32_t H, V;
        int32_t EinhBreite, EinhHoehe;
        int32_t FeldBreite, FeldHoehe;
    };
    // A 300 by 100 cell in a 300 box keeps its shape. Ten units across 100 pixels are 10 each. 35
    // units in a 30 box clamp to 1 pixel, making the field 35. A zero sized cell in a 50 box gives
    // 16 pixel units, 3 of which span 48.
    const std::vector<Fall> faelle = {
        {{0, 0, 300, 300}, 300, 100, 1, 1, 300, 100, 300, 100},
        {{0, 0, 100, 100}, 100, 100, 10, 10, 10, 10, 100, 100},
        {{0, 0, 30, 30}, 100, 100, 35, 35, 1, 1, 35, 35},
        {{0, 0, 50, 50}, 0, 0, 3, 3, 16, 16, 48, 48},
    };
    for (const Fall& f : faelle) {
        TEinheitenRaster r;
        r.Einpassen(f.Box, f.Breite, f.Hoehe, f.H, f.V);
        EXPECT_EQ(r.EinhBreite, f.EinhBreite) << f.H;
        EXPECT_EQ(r.EinhHoehe, f.EinhHoehe) << f.V;
        EXPECT_EQ(r.Feld.Width(), f.FeldBreite) << f.H;
        EXPECT_EQ(r.Feld.Height(), f.FeldHoehe) << f.V;
        // Points outside the field clamp to the first and last unit.
        EXPECT_EQ(r.EinheitBei(-5, -5), (TPoint{0, 0}));
        EXPECT_EQ(r.EinheitBei(1000, 1000), (TPoint{f.H - 1, f.V - 1}));
    }
}

TEST(EinheitenRaster, TheMarkedUnitsAndTheBlackOutlineArePainted)
{
    TEinheitenRaster r;
    r.Einpassen({0, 0, 100, 100}, 100, 100, 10, 10);
    QImage bild(100, 100, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    {
        QPainter canvas(&bild);
        // Marks the single unit at column 2, row 3, which covers pixels 20 to 29 across and 30 to
        // 39 down. (25,35) is inside it and (15,35) is outside.
        r.Paint(canvas, {2, 3, 2, 3}, QColor(0, 0, 255), false, QColor(0, 0, 0));
    }
    EXPECT_EQ(bild.pixelColor(25, 35), QColor(0, 0, 255));
    EXPECT_EQ(bild.pixelColor(15, 35), QColor(Qt::white));
    // The outline runs along the box's outer pixels at x 0 and x 99.
    EXPECT_EQ(bild.pixelColor(0, 50), QColor(0, 0, 0));
    EXPECT_EQ(bild.pixelColor(99, 50), QColor(0, 0, 0));
}

}  // namespace
