/*
 * Tests the frame-pattern dialog, the slope drawing helper AddSteigung and the frame-character
 * dialog. Eingabe and Waehle set a value and call the change handler, as an edit would. Werte
 * flattens a pattern into one list so whole patterns compare in one check. The modal tests hand
 * WhenModal a callback that edits the open dialog and clicks confirm or discard. They then check
 * that Execute returns that choice and that the passed object is written only on confirm. The
 * diagram test paints into an image and samples pixels on the middle row and the two levels.
 */
#include "dialogs/objects/dlg_rahmen_muster.h"
#include "dialogs/objects/dlg_rahmen_zeichen.h"
#include "dialogs/objects/rahmen_steigungen.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "objects/rahmen_muster.h"
#include "objects/rahmen_symbole.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

// Calls the handler only if one is set, so inputs without a handler can be filled too.
void Eingabe(TIntInput* Input, int32_t Wert)
{
    Input->SetValue(Wert);
    if (Input->OnChangeValue)
        Input->OnChangeValue(Input);
}

// Sets the index and calls the box's OnChange directly.
void Waehle(TDataComboBox* Box, int Index)
{
    Box->SetItemIndex(Index);
    Box->OnChange(Box);
}

// Type, length, dynamic flag, both heights, nine sections and four slopes, all as floats so one
// EXPECT_EQ compares whole patterns.
std::vector<float> Werte(const TRMusterInfo& M)
{
    std::vector<float> w = {float(M.Typ()), M.Laenge(), float(M.Dynamisch()), M.HoeheO(), M.HoeheU()};
    for (int i = 0; i < 9; ++i)
        w.push_back(M.Abschnitt(i));
    for (int i = 0; i < 4; ++i)
        w.push_back(float(M.Steigung(i)));
    return w;
}

TEST(DlgRahmenMusterTest, TheSectionsMustLeaveMoreThanFivePerCentAndMayNotRunBeyondThePeriod)
{
    TRMusterInfo muster;
    TDlgRahmenMuster dialog(muster);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rahmenmuster bearbeiten ..."));
    // The eight fields show per cent; the remainder label is 100 - (12 + 3 * 25) = 13.
    const int32_t werte[] = {12, 0, 25, 0, 25, 0, 25, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(dialog.FIAbschnitt[size_t(i)]->Value(), werte[i]) << i;
    EXPECT_EQ(dialog.LbAbschnittI->text(), QStringLiteral("13"));

    // The others sum to 95.
    Eingabe(dialog.FIAbschnitt[0], 20);
    // 20 replaces 12, so 20 + 75 = 95 and 5 remain.
    EXPECT_EQ(dialog.LbAbschnittI->text(), QStringLiteral("5"));
    // 6 would make 101, beyond the period, so the field falls back to 0 and the pattern keeps 0.
    Eingabe(dialog.FIAbschnitt[1], 6);
    EXPECT_EQ(dialog.FIAbschnitt[1]->Value(), 0);
    EXPECT_FLOAT_EQ(dialog.Muster().Abschnitt(1), 0);
    // 5 fills the period exactly: stored as the fraction 0.05 and nothing remains.
    Eingabe(dialog.FIAbschnitt[1], 5);
    EXPECT_FLOAT_EQ(dialog.Muster().Abschnitt(1), 0.05f);
    EXPECT_EQ(dialog.LbAbschnittI->text(), QStringLiteral("0"));
    // A negative slope is taken while the sum holds.
    Eingabe(dialog.FIAbschnitt[1], -20);
    // -20 is stored as -0.2; the others then sum to 75, which leaves 25.
    EXPECT_FLOAT_EQ(dialog.Muster().Abschnitt(1), -0.2f);
    EXPECT_EQ(dialog.LbAbschnittI->text(), QStringLiteral("25"));
    // Down to 5 per cent or less is refused.
    for (int i = 0; i < 8; ++i)
        Eingabe(dialog.FIAbschnitt[size_t(i)], 0);
    // Zeroing every field cannot bring the sum to 5 or less; some entry is refused.
    EXPECT_GT(dialog.FIAbschnitt[0]->Value() + dialog.FIAbschnitt[1]->Value() + dialog.FIAbschnitt[2]->Value()
                  + dialog.FIAbschnitt[3]->Value() + dialog.FIAbschnitt[4]->Value() + dialog.FIAbschnitt[5]->Value()
                  + dialog.FIAbschnitt[6]->Value() + dialog.FIAbschnitt[7]->Value(),
              5);
    // The pattern passed to the constructor is unchanged because the dialog edits a copy.
    EXPECT_EQ(Werte(muster), Werte(TRMusterInfo()));
}

TEST(DlgRahmenMusterTest, DiscardingLeavesTheStripAndConfirmingWritesTheCopyBack)
{
    // Each outcome runs on a fresh default pattern.
    for (const bool uebernehmen : {false, true}) {
        TRMusterInfo muster;
        const std::vector<float> vorher = Werte(muster);
        WhenModal<TDlgRahmenMuster>([uebernehmen](TDlgRahmenMuster& Dialog) {
            Waehle(Dialog.CBMusterTyp, rmType3);
            Change(Dialog.FILaenge, 12.5);
            Dialog.CBDynamisch->SetChecked(true);
            Change(Dialog.FIHoeheO, 1.2);
            Change(Dialog.FIHoeheU, 0.5);
            Eingabe(Dialog.FIAbschnitt[2], 30);
            Waehle(Dialog.CBSteigung[3], rstTypeK);
            (uebernehmen ? Dialog.BtnUebernehmen : Dialog.BtnVerwerfen)->click();
        });
        // Execute returns true only when the dialog is confirmed.
        EXPECT_EQ(TDlgRahmenMuster::Execute(muster), uebernehmen);
        if (!uebernehmen) {
            EXPECT_EQ(Werte(muster), vorher);
            continue;
        }
        EXPECT_EQ(muster.Typ(), rmType3);
        // Lengths are stored in tenths (12.5 as 125, 1.2 as 12, 0.5 as 5) and the section's 30 as
        // 0.3.
        EXPECT_FLOAT_EQ(muster.Laenge(), 125);
        EXPECT_TRUE(muster.Dynamisch());
        EXPECT_FLOAT_EQ(muster.HoeheO(), 12);
        EXPECT_FLOAT_EQ(muster.HoeheU(), 5);
        EXPECT_FLOAT_EQ(muster.Abschnitt(2), 0.3f);
        EXPECT_EQ(muster.Steigung(3), rstTypeK);
    }
}

TEST(DlgRahmenMusterTest, TheDiagramDrawsTheCourseOnItsLevels)
{
    TRMusterInfo muster;
    // Expected rows of the course at the second and fourth sample columns; the sampled levels are
    // rows 37 and 83, the middle row is 60.
    const struct {
        TRMusterType Typ;
        int YC, YG;
    } faelle[] = {{rmType1, 37, 83}, {rmType2, 83, 37}, {rmType3, 37, 37}, {rmType4, 83, 83}};
    for (const auto& fall : faelle) {
        muster.SetTyp(fall.Typ);
        TDlgRahmenMuster dialog(muster);
        // A light-grey fill keeps unpainted pixels apart from the sampled colours.
        QImage bild(464, 130, QImage::Format_RGB32);
        bild.fill(Qt::lightGray);
        {
            QPainter painter(&bild);
            dialog.PaintDiagramm(painter);
        }
        // Each channel below 40 counts as black, which tolerates antialiased edges.
        const auto schwarz = [&](int X, int Y) {
            const QRgb p = bild.pixel(X, Y);
            return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40;
        };
        EXPECT_TRUE(schwarz(36, 60)) << fall.Typ;
        EXPECT_TRUE(schwarz(132, fall.YC)) << fall.Typ;
        EXPECT_TRUE(schwarz(228, 60)) << fall.Typ;
        EXPECT_TRUE(schwarz(324, fall.YG)) << fall.Typ;
        EXPECT_TRUE(schwarz(420, 60)) << fall.Typ;
        // At the second column the course has left the middle row in every type.
        EXPECT_FALSE(schwarz(132, 60)) << fall.Typ;
        // Exact colour samples: white at (20, 35), pure blue on row 37 at x 20, pure red at (60,
        // 100).
        EXPECT_EQ(bild.pixel(20, 35), qRgb(255, 255, 255));
        EXPECT_EQ(bild.pixel(20, 37), qRgb(0, 0, 255));
        EXPECT_EQ(bild.pixel(60, 100), qRgb(255, 0, 0));
    }
}

// A hump whose two slopes have the same shape is symmetric, and each slope
// runs between the middle line and the level.
TEST(RahmenSteigungenTest, ReturningSlopesMirrorTheDepartingOnes)
{
    const QRectF box(0, 0, 48, 23);
    for (int typ = 0; typ < RSteigTypeCount; ++typ) {
        for (const bool fallend : {false, true}) {
            // A falling slope starts at the top and ends at the bottom; a rising slope runs the
            // other way.
            const double mitte = fallend ? box.top() : box.bottom();
            const double ebene = fallend ? box.bottom() : box.top();
            QPainterPath hin(QPointF(box.left(), mitte));
            AddSteigung(hin, TRSteigType(typ), box, fallend, false);
            QPainterPath zurueck(QPointF(box.left(), ebene));
            // The last argument true draws the returning slope, from the level back to the middle
            // line.
            AddSteigung(zurueck, TRSteigType(typ), box, fallend, true);
            EXPECT_EQ(hin.currentPosition(), QPointF(box.right(), ebene)) << typ;
            EXPECT_EQ(zurueck.currentPosition(), QPointF(box.right(), mitte)) << typ;
            // pointAtPercent goes by path length, so t on the departing slope matches 1 - t on the
            // returning one mirrored about the box's vertical centre line.
            for (double t : {0.1, 0.3, 0.5, 0.7}) {
                const QPointF p = hin.pointAtPercent(t);
                const QPointF q = zurueck.pointAtPercent(1 - t);
                EXPECT_NEAR(q.x(), box.right() - p.x(), 1e-6) << typ << " " << t;
                EXPECT_NEAR(q.y(), p.y(), 1e-6) << typ << " " << t;
            }
        }
    }
}

TEST(DlgRahmenZeichenTest, PreviewSizeAndGroundFollowSizeAndColour)
{
    TRSFontChar zeichen;
    TDlgRahmenZeichen dialog(zeichen);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rahmen-Zeichen festlegen ..."));
    const struct {
        double Punkte;
        float MM;
    } groessen[] = {{50, 20}, {30, 15}, {100, 20}, {6, 3}};
    for (const auto& g : groessen) {
        Change(dialog.FIGroesse, g.Punkte);
        EXPECT_FLOAT_EQ(dialog.VorschauGroesse(), g.MM) << g.Punkte;
    }
    const struct {
        ARGB Farbe;
        ARGB Grund;
    } farben[] = {{0xFFC8C8C8, 0xFF808080}, {0xFFC0C0C0, 0xFFFFFFFF}, {0xFF000000, 0xFFFFFFFF}};
    for (const auto& f : farben) {
        // Replacing the button handler lets BtnClick take the colour without opening a picker.
        dialog.CBFarbe->OnBtnClick = [&](TObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
            Color = ARGBToColor(f.Farbe);
            Alpha = 255;
            Changed = true;
        };
        dialog.CBFarbe->BtnClick();
        EXPECT_EQ(dialog.Farbe(), f.Farbe);
        EXPECT_EQ(dialog.VorschauGrund(), f.Grund);
    }
}

TEST(DlgRahmenZeichenTest, TheStoredCharacterOpensSelectedAndAnEmptyCellChangesNothing)
{
    TRSFontChar zeichen;
    TDlgRahmenZeichen dialog(zeichen);
    // No font item is selected, yet the font name is Wingdings.
    EXPECT_EQ(dialog.CBSchrift->ItemIndex(), -1);
    EXPECT_EQ(dialog.Schrift(), QStringLiteral("Wingdings"));
    const TZeichenGitter* gitter = dialog.DGZeichen;
    ASSERT_GE(gitter->Auswahl(), 0);
    // The stored character 33 opens selected, and the grid holds no character below 33.
    EXPECT_EQ(gitter->Zeichen()[size_t(gitter->Auswahl())], QChar(33));
    for (QChar c : gitter->Zeichen())
        EXPECT_GE(c.unicode(), 33);

    // Sends a left press to the centre of the given cell.
    const auto klick = [&](int Index) {
        const QPoint p = gitter->CellRect(Index).center();
        QMouseEvent e(QEvent::MouseButtonPress, p, dialog.DGZeichen->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dialog.DGZeichen, &e);
    };
    // The index one past the last character is an empty cell unless the last row of ten is full;
    // clicking it must keep character 33.
    const int leer = int(gitter->Zeichen().size());
    if (leer % 10 != 0) {
        klick(leer);
        EXPECT_EQ(dialog.Zeichen(), QChar(33));
    }
    // Clicking a filled cell picks its character and moves the selection there.
    klick(2);
    EXPECT_EQ(dialog.Zeichen(), gitter->Zeichen()[2]);
    EXPECT_EQ(gitter->Auswahl(), 2);
}

TEST(DlgRahmenZeichenTest, ConfirmingWritesNameSizeColourAndCharacter)
{
    for (const bool uebernehmen : {false, true}) {
        TRSFontChar zeichen;
        QChar gewaehlt;
        WhenModal<TDlgRahmenZeichen>([&](TDlgRahmenZeichen& Dialog) {
            Change(Dialog.FIGroesse, 36);
            Dialog.CBFarbe->OnBtnClick = [](TObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
                // Red given as a TColor with alpha 128 is expected back as ARGB 0x80FF0000 after
                // confirming.
                Color = 0x0000FF;
                Alpha = 128;
                Changed = true;
            };
            Dialog.CBFarbe->BtnClick();
            const QPoint p = Dialog.DGZeichen->CellRect(1).center();
            QMouseEvent e(QEvent::MouseButtonPress, p, Dialog.DGZeichen->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Dialog.DGZeichen, &e);
            gewaehlt = Dialog.Zeichen();
            (uebernehmen ? Dialog.BtnUebernehmen : Dialog.BtnVerwerfen)->click();
        });
        EXPECT_EQ(TDlgRahmenZeichen::Execute(zeichen), uebernehmen);
        // The font name stays Wingdings either way; discarding keeps size 20, opaque black and
        // character 33.
        EXPECT_EQ(zeichen.FontName(), QStringLiteral("Wingdings"));
        EXPECT_FLOAT_EQ(zeichen.FontSize(), uebernehmen ? 36 : 20);
        EXPECT_EQ(zeichen.FontColor(), uebernehmen ? 0x80FF0000u : 0xFF000000u);
        EXPECT_EQ(zeichen.Char(), uebernehmen ? gewaehlt : QChar(33));
        // Cell 1 holds a character other than the stored one, so the character check on confirm is
        // meaningful.
        EXPECT_NE(gewaehlt, QChar(33));
    }
}

}  // namespace
