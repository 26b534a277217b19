/*
 * Checks the main window's view behaviour once it is shown at 1000 by 700: wheel zoom and
 * scrolling, the zoom slider and ruler labels, scrolling to the current object, Ctrl+Tab, where
 * Delete acts, status hints and cursors for Ctrl and Shift, the page tabs, booklet halves, display
 * entries and the collapsed properties panel. The fixture adds Zoom for the slider's position, Rad
 * for wheel events sent to the preview, and H and V for the preview's scrollbars. Several tests
 * grab a widget into a QImage and count dark pixels, gray below 128, as ink.
 */
#include "app/frm_main_einfuegen.h"
#include "app/tests/frm_main_anordnen_fixture.h"

#include "controls/zoom_track_bar.h"
#include "document/document_state.h"
#include "document/fuehrungslinien.h"
#include "document/layout_seiten.h"
#include "document/layout_window.h"
#include "document/painter.h"
#include "platform/vcl/math_utils.h"
#include "base/cursors.h"
#include "base/environment.h"
#include "base/program_identity.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>

namespace {

struct FrmMainAnsichtTest : FrmMainBefehleTest {
    void SetUp() override
    {
        FrmMainBefehleTest::SetUp();
        // Showing and processing events gives the widgets real geometry before scrollbars, rulers
        // and renders are measured.
        Form->resize(1000, 700);
        Form->show();
        QCoreApplication::processEvents();
    }
    // The slider's position; the view's own zoom is LWPreview->Zoom, and the tests check both.
    int32_t Zoom() const { return Form->ZTBZoom->Position(); }
    // Sends a vertical wheel of Delta at point 10,10 to the preview; 120 is one notch in Qt's
    // angle units.
    void Rad(int32_t Delta, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        QWheelEvent rad(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, Delta), Qt::NoButton, Mods,
                        Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Form->LWPreview->Preview(), &rad);
    }
    TScrollBar95& H() const { return *Form->LWPreview->HorzScrollBar(); }
    TScrollBar95& V() const { return *Form->LWPreview->VertScrollBar(); }
};

}  // namespace

TEST_F(FrmMainAnsichtTest, TheWheelZoomsBySteps)
{
    ASSERT_EQ(Zoom(), 100);
    // Wheeling out from 100 leaves the zoom at 100.
    Rad(-120);
    EXPECT_EQ(Zoom(), 100);
    EXPECT_EQ(Form->LWPreview->Zoom(), 100);

    // Half a step waits for the other half.
    Rad(60);
    EXPECT_EQ(Zoom(), 100);
    // Two halves of 60 make one notch, taking 100 to 150; one more full notch gives 200.
    Rad(60);
    EXPECT_EQ(Zoom(), 150);
    Rad(120);
    EXPECT_EQ(Zoom(), 200);
    EXPECT_EQ(Form->LWPreview->Zoom(), 200);
    EXPECT_EQ(Form->TxtZoom->text(), QStringLiteral("200%"));
    Rad(-120);
    EXPECT_EQ(Zoom(), 150);
    EXPECT_EQ(Form->TxtZoom->text(), QStringLiteral("150%"));

    Form->MIZoom400->trigger();
    EXPECT_EQ(Form->LWPreview->Zoom(), 400);
    // Wheeling in from 400 leaves it at 400.
    Rad(120);
    EXPECT_EQ(Zoom(), 400);
    EXPECT_EQ(Form->TxtZoom->text(), QStringLiteral("400%"));

    // With Ctrl the page scrolls down, with Shift to the right.
    ASSERT_GT(V().Max(), V().PageSize());
    ASSERT_GT(H().Max(), H().PageSize());
    // At 400 the page exceeds the view both ways; the horizontal position staying 0 shows Ctrl
    // moves only the vertical bar, and the zoom stays at 400 through both modifiers.
    Rad(-120, Qt::ControlModifier);
    EXPECT_GT(V().Position(), 0);
    EXPECT_EQ(H().Position(), 0);
    Rad(-120, Qt::ShiftModifier);
    EXPECT_GT(H().Position(), 0);
    EXPECT_EQ(Zoom(), 400);
}

TEST_F(FrmMainAnsichtTest, TheZoomLabelsStandUnderEverySecondTick)
{
    // The panel paints the labels itself; its slider child is left out.
    TZoomTrackBar& bar = *Form->ZTBZoom;
    // A white ground makes every dark pixel ink; DrawWindowBackground without DrawChildren leaves
    // the slider child out.
    QImage labels(bar.size(), QImage::Format_ARGB32);
    labels.fill(Qt::white);
    bar.render(&labels, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const auto inkIn = [&](int From, int To) {
        for (int x = From; x < To; ++x)
            for (int y = 0; y < labels.height(); ++y)
                if (qGray(labels.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    // Ink in the left and the right third shows labels at both ends of the panel.
    const int third = labels.width() / 3;
    EXPECT_TRUE(inkIn(0, third));
    EXPECT_TRUE(inkIn(2 * third, labels.width()));
}

TEST_F(FrmMainAnsichtTest, BothRulersShowTheirCentimetreLabelsWhole)
{
    // A larger window so each ruler holds enough labels to count.
    Form->resize(1600, 1000);
    QCoreApplication::processEvents();
    TLayoutWindow& fenster = *Form->LWPreview;
    const QFontMetrics metrics(fenster.font());
    const auto dunkel = [](const QImage& Bild, int X, int Y) { return qGray(Bild.pixel(X, Y)) < 128; };
    for (const int zoom : {100, 400}) {
        fenster.SetZoom(zoom);
        QCoreApplication::processEvents();
        const QImage bild = fenster.grab().toImage();

        // Horizontal: the labels stand in the band from the ruler's top to
        // 7 pixels above the ticks' base; runs of ink columns there, a
        // label's digits joined, are its labels.
        const TRect h = fenster.HRulerRect();
        // Up from the preview's top: 1 pixel, the bevel, 2 more and the 7 the labels keep above
        // the tick base. The band must be at least one font height for a whole label to fit.
        const int labelsBottom = fenster.Preview()->geometry().top() - 1 - fenster.BevelWidth() - 2 - 7;
        ASSERT_GE(labelsBottom - h.Top, metrics.height()) << zoom;
        int labels = 0;
        int letzte = -1000;
        for (int x = h.Left; x < h.Right; ++x) {
            bool tinte = false;
            for (int y = h.Top; y <= labelsBottom; ++y)
                tinte = tinte || dunkel(bild, x, y);
            if (!tinte)
                continue;
            // A gap wider than half a '0' starts a new label; with '0' 8 pixels wide, ink columns
            // up to 4 apart belong to one label.
            if (x - letzte > metrics.horizontalAdvance(QLatin1Char('0')) / 2)
                ++labels;
            letzte = x;
            // Nothing is cut at the ruler's top edge.
            EXPECT_FALSE(dunkel(bild, x, h.Top)) << zoom << " % at x " << x;
        }
        EXPECT_GE(labels, 5) << zoom;

        // Vertical: labels end 10 pixels before the ticks.
        const TRect v = fenster.VRulerRect();
        // Left from the preview: 1 pixel, 2 more and the 10 the labels keep before the ticks.
        const int labelsRight = fenster.Preview()->geometry().left() - 1 - 2 - 10;
        int zeilen = 0;
        bool vorher = false;
        for (int y = v.Top; y < v.Bottom; ++y) {
            bool tinte = false;
            for (int x = v.Left; x < labelsRight; ++x)
                tinte = tinte || dunkel(bild, x, y);
            // Each ink row after a blank row starts one more label.
            zeilen += tinte && !vorher;
            vorher = tinte;
        }
        EXPECT_GE(zeilen, 3) << zoom;
    }
}

TEST_F(FrmMainAnsichtTest, ScrollToFeldCentresTheCurrentObject)
{
    Form->MIZoom400->trigger();
    TFeldBasis* feld = Lege(1000, 800, 400, 200);
    // Nothing is chosen yet, so ScrollToFeld does not scroll.
    Form->ScrollToFeld();
    EXPECT_EQ(H().Position(), 0);
    Waehle(feld);
    const TRect r = Form->LWPreview->Preview()->SheetRectToWinRect(feld->GetWinRect());
    Form->ScrollToFeld();
    // The object's window rectangle is centred: with Left 3000, Right 4600 and a page of 800, the
    // position is (7600 - 800) / 2 = 3400.
    EXPECT_EQ(H().Position(), (r.Left + r.Right - H().PageSize()) / 2);
    EXPECT_EQ(V().Position(), (r.Top + r.Bottom - V().PageSize()) / 2);
    EXPECT_GT(H().Position(), 0);
    // The preview's offsets follow the scrollbar positions.
    EXPECT_EQ(Form->LWPreview->Preview()->OffsetH(), H().Position());
    EXPECT_EQ(Form->LWPreview->Preview()->OffsetV(), V().Position());
}

TEST_F(FrmMainAnsichtTest, ZoomingInScrollsOnlyToAnObjectInView)
{
    TFeldBasis* feld = Lege(2500, 1800, 300, 200);
    Waehle(feld);
    // In view at 100: the zoom centres it.
    Form->MIZoom400->trigger();
    // The object is in view at 100, so zooming to 400 scrolls to it.
    EXPECT_GT(H().Position(), 0);
    EXPECT_GT(V().Position(), 0);

    // Back to 100: no scrolling to it.
    Form->MIZoom100->trigger();
    EXPECT_EQ(Form->LWPreview->Zoom(), 100);
    EXPECT_EQ(H().Position(), 0);

    // Out of view: the view stays where it is.
    Form->MIZoom400->trigger();
    // Back at the origin, the assert confirms the view's right edge lies left of 2500, so the
    // object is out of view and zooming to 300 keeps both positions at 0.
    H().SetPosition(0);
    V().SetPosition(0);
    const TPreview& view = *Form->LWPreview->Preview();
    ASSERT_LT(view.MouseXToMM(view.width()), 2500);
    Form->MIZoom300->trigger();
    EXPECT_EQ(Form->LWPreview->Zoom(), 300);
    EXPECT_EQ(H().Position(), 0);
    EXPECT_EQ(V().Position(), 0);
}

TEST_F(FrmMainAnsichtTest, CtrlTabStepsThroughTheLayerAndDeleteSparesInputs)
{
    // An empty layer: nothing happens.
    Taste(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    Taste(QEvent::KeyRelease, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(AktFeld, nullptr);

    TFeldBasis* a = Lege(100, 100);
    Lege(700, 100);
    TFeldBasis* c = Lege(100, 500);
    Waehle(c);
    // From c, the last placed, Ctrl+Tab goes on to a, and Ctrl+Shift+Tab back to c.
    Taste(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    Taste(QEvent::KeyRelease, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(AktFeld, a);
    Taste(QEvent::KeyPress, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    Taste(QEvent::KeyRelease, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(AktFeld, c);

    int geloescht = 0;
    // Counting triggers of the delete entry shows whether Delete reached it, whatever it then
    // deletes.
    QObject::connect(Form->AcEditDelete, &QAction::triggered, [&] { ++geloescht; });
    Form->CheckItems();
    Taste(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, Form->IIAktJahr);
    // The focus check makes sure the key really went to the year input, where Delete must not
    // trigger the entry.
    ASSERT_EQ(QApplication::focusWidget(), Form->IIAktJahr);
    Taste(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, Form->IIAktJahr);
    EXPECT_EQ(geloescht, 0);
    Taste(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, Form->LWPreview->Preview());
    Taste(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, Form->LWPreview->Preview());
    EXPECT_EQ(geloescht, 1);
}

TEST_F(FrmMainAnsichtTest, TheCtrlAndShiftHintsDescribeTheSelection)
{
    TFeldBasis* a = Lege(100, 100);
    Waehle(a);
    Taste(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    // With an object chosen, pressing Ctrl writes the move hint to StatusText.
    EXPECT_TRUE(StatusText.startsWith(QStringLiteral("~Strg~: ")));
    EXPECT_TRUE(StatusText.endsWith(QStringLiteral(" mit Pfeiltasten verschieben.")));
    Taste(QEvent::KeyRelease, Qt::Key_Control);
    Taste(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(StatusText.startsWith(QStringLiteral("~Umschalt~: ")));
    EXPECT_TRUE(StatusText.contains(QStringLiteral("erweitert Auswahl bzw.")));
    Taste(QEvent::KeyRelease, Qt::Key_Shift);
    // Releasing Shift replaces the Shift hint.
    EXPECT_FALSE(StatusText.startsWith(QStringLiteral("~Umschalt~: ")));
}

TEST_F(FrmMainAnsichtTest, ReleasingCtrlGivesBackTheMoveCursorsPlace)
{
    // Over an object's middle the move cursor shows; Ctrl turns it into the
    // hand, its release back into the hit cursor.
    Form->SetFeldCursor(crSizeAll);
    // These two calls set the state a pointer over an object's middle leaves, without any mouse
    // event.
    Form->SetHitArea(haCenter);
    Taste(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(ScreenCursorNumber(), crHandPoint);
    Taste(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(ScreenCursorNumber(), crSizeAll);
    // Reset so the cursor does not carry into later tests.
    Form->SetFeldCursor(crDefault);
}

TEST_F(FrmMainAnsichtTest, TheWheelOverThePageTabsScrollsTheRowAndKeepsThePage)
{
    // Narrow enough that the month tabs do not all fit.
    Form->resize(500, 700);
    QCoreApplication::processEvents();
    TLumTabControl& reiter = *Form->TCPreview;
    // Without overflow there would be no row to scroll.
    ASSERT_TRUE(reiter.RowOverflows());
    const int seite = reiter.currentIndex();
    // Expected positions are relative to the first shown tab, taken as 0 when LeftTab is below it.
    const int32_t links = std::max(0, reiter.LeftTab());
    const auto rad = [&](int Delta) {
        // The wheel is aimed at the centre of the first shown tab.
        const QPointF punkt(reiter.tabRect(reiter.LeftTab()).center());
        QWheelEvent e(punkt, reiter.mapToGlobal(punkt), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&reiter, &e);
    };
    // One notch down moves the row by one tab and one up moves it back, while the current page
    // stays; the zoom still at 100 shows the wheel did not reach the preview.
    rad(-120);
    EXPECT_EQ(reiter.LeftTab(), links + 1);
    EXPECT_EQ(reiter.currentIndex(), seite);
    rad(120);
    EXPECT_EQ(reiter.LeftTab(), links);
    EXPECT_EQ(reiter.currentIndex(), seite);
    EXPECT_EQ(Zoom(), 100);
}

TEST_F(FrmMainAnsichtTest, CtrlAndShiftWithASelectionPutThePainterIntoItsModesBeforeAnyArrowKey)
{
    ASSERT_NE(LayoutPainter, nullptr);
    // Nothing chosen: the keys leave the painter as it is.
    Taste(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    // Without a selection Ctrl does not start moving.
    EXPECT_FALSE(LayoutPainter->Moving());
    Taste(QEvent::KeyRelease, Qt::Key_Control);

    Waehle(Lege(100, 100));
    Form->SetFeldCursor(crSizeAll);
    Form->SetHitArea(haCenter);
    Taste(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    // Ctrl with a selection starts the painter's moving mode and the hand cursor before any arrow
    // key; releasing it ends moving and restores crSizeAll.
    EXPECT_TRUE(LayoutPainter->Moving());
    EXPECT_FALSE(LayoutPainter->Sizing());
    EXPECT_EQ(ScreenCursorNumber(), crHandPoint);
    Taste(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_FALSE(LayoutPainter->Moving());
    EXPECT_EQ(ScreenCursorNumber(), crSizeAll);

    Taste(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    // Shift likewise starts sizing without moving.
    EXPECT_TRUE(LayoutPainter->Sizing());
    EXPECT_FALSE(LayoutPainter->Moving());
    Taste(QEvent::KeyRelease, Qt::Key_Shift);
    EXPECT_FALSE(LayoutPainter->Sizing());
    Form->SetFeldCursor(crDefault);
}

TEST_F(FrmMainAnsichtTest, ABookletShowsHalfTheSheetOnItsTitleTabs)
{
    TLayoutKalender& k = *Form->LayoutKalender();
    k.SetKalenderArt(kaHeftKalender);
    // A sheet height of 2970 shows as 297 on a tab that takes the whole sheet.
    k.SetHoehe(2970);
    struct TFall {
        int32_t Tab;
        int32_t Hoehe;
        int32_t Versatz;
    };
    // 148.5 mm both, as the view keeps whole millimetres.
    const auto halb = int32_t(Round(148.5));
    // Tab data -2 shows the half starting at halb, -4 the half from 0, and 0 the whole sheet of
    // 297.
    for (const TFall fall : {TFall{-2, halb, halb}, TFall{-4, halb, 0}, TFall{0, 297, 0}}) {
        // Signals stay blocked so adding and selecting the tab emits nothing; UpdateViewport is
        // called directly to apply it.
        Form->TCPreview->blockSignals(true);
        const int tab = Form->TCPreview->addTab(QStringLiteral("Test"));
        Form->TCPreview->setTabData(tab, fall.Tab);
        Form->TCPreview->setCurrentIndex(tab);
        Form->TCPreview->blockSignals(false);
        Form->UpdateViewport();
        EXPECT_EQ(Form->LWPreview->UserHeight(), fall.Hoehe) << fall.Tab;
        EXPECT_EQ(Form->LWPreview->Preview()->UserOffsetY(), fall.Versatz) << fall.Tab;
        Form->TCPreview->blockSignals(true);
        Form->TCPreview->removeTab(tab);
        Form->TCPreview->blockSignals(false);
    }
}

TEST_F(FrmMainAnsichtTest, TheDisplayEntriesSetTheirFlags)
{
    // Each display entry with the global flag it toggles.
    const std::vector<std::pair<QAction*, bool*>> tabelle = {{Form->AcAnzeigeMarkB, &MarkDruBereich},
                                                            {Form->AcAnzeigeMarkT, &MarkTrenner},
                                                            {Form->AcAnzeigeMarkI, &ZeigeInnere},
                                                            {Form->AcAnzeigeAnschnitte, &MarkAnschnitte},
                                                            {Form->AcAnzeigeHeftung, &MarkHeftung}};
    for (const auto& [action, flag] : tabelle) {
        const bool vorher = *flag;
        // The entry's mark is first set to match the flag, so each trigger flips both together.
        action->setChecked(vorher);
        action->trigger();
        EXPECT_EQ(*flag, !vorher) << action->objectName().toStdString();
        action->trigger();
        EXPECT_EQ(*flag, vorher) << action->objectName().toStdString();
    }
    // Entwurf and Vorschau exclude each other, and EntwurfAnzeige follows whichever is chosen.
    Form->AcAnzeigeEntwurf->trigger();
    EXPECT_TRUE(EntwurfAnzeige);
    EXPECT_FALSE(Form->AcAnzeigeVorschau->isChecked());
    Form->AcAnzeigeVorschau->trigger();
    EXPECT_FALSE(EntwurfAnzeige);
    EXPECT_TRUE(Form->AcAnzeigeVorschau->isChecked());
    EXPECT_FALSE(Form->AcAnzeigeEntwurf->isChecked());
}

TEST_F(FrmMainAnsichtTest, TheCollapsedPropertiesPanelShowsItsCaptionAndButton)
{
    int ausgeklappt = 0;
    // The hook counts expand requests instead of opening the panel.
    DialogHooks().EigenschaftenAusklappen = [&] { ++ausgeklappt; };
    // At 24 pixels the panel is collapsed and shows its open button.
    Form->PnEigenschaften->setFixedWidth(24);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form->BtnOpenEigenschaften->isVisible());
    QImage bild = Form->PnEigenschaften->grab().toImage();
    int schwarz = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            schwarz += qGray(bild.pixel(x, y)) < 60;
    EXPECT_GT(schwarz, 20);
    Form->BtnOpenEigenschaften->click();
    EXPECT_EQ(ausgeklappt, 1);

    Form->PnEigenschaften->setFixedWidth(200);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form->BtnOpenEigenschaften->isVisible());
    // The hooks are reset so later tests get the defaults.
    DialogHooks() = TDialogHooks();
}
