/*
 * Exercises the line-stack frame, the outline frame that hosts it, and the inner-fill frame, each
 * bound to a local data object and shown, so that focus, the in-place editor and grabbed pixels
 * behave as on screen. Stapel rebuilds a stack whose lines differ only in colour, so Farben can
 * read any reorder as a list of numbers. Buttons are clicked or handlers called, and each test
 * then compares the data, the enabled and visible state of controls, and a change counter. A modal
 * picture dialog is answered through WhenModal.
 */
#include "dialogs/objects/fra_innere_fuellung.h"
#include "dialogs/objects/fra_linien.h"
#include "dialogs/objects/fra_rahmen_linien.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/data_combo_box.h"
#include "controls/grid_value_editors.h"
#include "controls/image_buttons.h"
#include "controls/input_grid.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "decoration/rahmen_linien.h"
#include "dialogs/objects/fra_buchtung.h"
#include "dialogs/objects/fra_rundungen.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "objects/feld_rahmen.h"
#include "pictures/image_infos.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <gtest/gtest.h>

using dialog_test::WhenModal;

namespace {

// The defaulted == lets one EXPECT_EQ compare all five values of a line at once.
struct TLinie {
    TRLEckenTyp Typ;
    uint32_t Farbe;
    float Dicke;
    float Abstand;
    float Delta;
    friend bool operator==(const TLinie&, const TLinie&) = default;
};

TLinie Werte(const TRLinienInfo& L) { return {L.Typ(), L.Farbe(), L.Dicke(), L.Abstand(), L.Delta()}; }

std::vector<uint32_t> Farben(const TRahmenInfos& Infos)
{
    std::vector<uint32_t> farben;
    for (int i = 0; i < Infos.Count(); ++i)
        farben.push_back(Infos.Linie(i)->Farbe());
    return farben;
}

struct FraLinienTest : ::testing::Test {
    void SetUp() override
    {
        Frame.OnChange = [this](TObject*) { ++Aenderungen; };
        Frame.resize(440, 200);
        Frame.show();
    }
    // A stack of lines coloured 1, 2, 3 … from outside in.
    void Stapel(int Anzahl)
    {
        Infos.Linien().Clear();
        for (int i = 1; i <= Anzahl; ++i)
            Infos.Add(rletRund, uint32_t(0xFF000000 + i), 3, 5, 30);
        Frame.SetInfos(&Infos);
    }
    TRahmenInfos Infos{ftRechteck};
    TFraLinien Frame;
    int Aenderungen = 0;
};

TEST_F(FraLinienTest, AddingOnAnEmptyStackGivesTheBlackLineAndOtherwiseACopyOfTheCurrentOne)
{
    Stapel(0);
    Frame.BtnHinzufuegen->click();
    ASSERT_EQ(Infos.Count(), 1);
    // An empty stack gets the default black line with square corners and 2, 4, 20, owned by these
    // infos.
    EXPECT_EQ(Werte(*Infos.Linie(0)), (TLinie{rletEckig, 0xFF000000, 2, 4, 20}));
    EXPECT_EQ(Infos.Linie(0)->Parent(), &Infos);

    Stapel(3);
    Frame.IGLinien->SetRow(1);
    // Add appends a copy of the current row 1 as row 3 and selects it. Insert at row 0 places a
    // copy of row 0 beside it, giving 1, 1, 2, 3, 2. Each of the three clicks counts once; Stapel
    // itself reports nothing.
    Frame.BtnHinzufuegen->click();
    EXPECT_EQ(Farben(Infos), (std::vector<uint32_t>{0xFF000001, 0xFF000002, 0xFF000003, 0xFF000002}));
    EXPECT_EQ(Werte(*Infos.Linie(3)), (TLinie{rletRund, 0xFF000002, 3, 5, 30}));
    EXPECT_EQ(Frame.IGLinien->Row(), 3);
    Frame.IGLinien->SetRow(0);
    Frame.BtnEinfuegen->click();
    EXPECT_EQ(Farben(Infos), (std::vector<uint32_t>{0xFF000001, 0xFF000001, 0xFF000002, 0xFF000003, 0xFF000002}));
    EXPECT_EQ(Frame.IGLinien->RowCount(), 5);
    EXPECT_EQ(Aenderungen, 3);
}

TEST_F(FraLinienTest, MovesAndRemovalFollowTheCurrentRowAndTheButtonsByPosition)
{
    Stapel(4);
    // Each case gives the button as a member pointer, the start row, the colour order after the
    // click and the row selected after it. From 1, 2, 3, 4: Anfang on row 2 gives 3, 1, 2, 4 at
    // row 0; Hoeher swaps rows 2 and 1; Tiefer swaps rows 1 and 2; Ende on row 0 gives 2, 3, 4, 1
    // at row 3.
    const struct {
        TImgSpeedBtn* TFraLinien::*Knopf;
        int32_t Zeile;
        std::vector<uint32_t> Danach;
        int32_t Neu;
    } faelle[] = {
        {&TFraLinien::BtnAnfang, 2, {3, 1, 2, 4}, 0},
        {&TFraLinien::BtnHoeher, 2, {1, 3, 2, 4}, 1},
        {&TFraLinien::BtnTiefer, 1, {1, 3, 2, 4}, 2},
        {&TFraLinien::BtnEnde, 0, {2, 3, 4, 1}, 3},
    };
    for (const auto& fall : faelle) {
        // The stack is rebuilt for each case, so every button starts from 1, 2, 3, 4.
        Stapel(4);
        Frame.IGLinien->SetRow(fall.Zeile);
        (Frame.*fall.Knopf)->Click();
        std::vector<uint32_t> erwartet;
        for (uint32_t f : fall.Danach)
            erwartet.push_back(0xFF000000 + f);
        EXPECT_EQ(Farben(Infos), erwartet) << fall.Zeile;
        EXPECT_EQ(Frame.IGLinien->Row(), fall.Neu);
    }
    // Which moves the position allows.
    for (int32_t zeile = 0; zeile < 3; ++zeile) {
        Stapel(3);
        Frame.IGLinien->SetRow(zeile);
        EXPECT_EQ(Frame.BtnAnfang->isEnabled(), zeile > 0) << zeile;
        EXPECT_EQ(Frame.BtnHoeher->isEnabled(), zeile > 0) << zeile;
        EXPECT_EQ(Frame.BtnTiefer->isEnabled(), zeile < 2) << zeile;
        EXPECT_EQ(Frame.BtnEnde->isEnabled(), zeile < 2) << zeile;
    }
    Stapel(2);
    EXPECT_TRUE(Frame.BtnEntfernen->isEnabled());
    Frame.IGLinien->SetRow(1);
    // Removing row 1 of two leaves one line. Remove then turns off and a further click changes
    // nothing, so the stack keeps at least one line.
    Frame.BtnEntfernen->click();
    EXPECT_EQ(Farben(Infos), std::vector<uint32_t>{0xFF000001});
    EXPECT_FALSE(Frame.BtnEntfernen->isEnabled());
    Frame.BtnEntfernen->click();
    EXPECT_EQ(Infos.Count(), 1);
    EXPECT_EQ(Frame.BtnHinzufuegen->toolTip(), QString());
    EXPECT_EQ(Frame.BtnEnde->toolTip(), QStringLiteral("Verschiebt die ausgewählte\nLinie an das Ende (Innen)"));
}

TEST_F(FraLinienTest, ThicknessOutsideItsRangeIsReportedWithTheBoundsAndTheLineKeepsIt)
{
    Stapel(1);
    QStringList gemeldet;
    Frame.OnRangeError = [&](TObject*, const QString& Min, const QString& Max, const QString&) {
        gemeldet << Min << Max;
    };
    // Thickness 3 shows as 0,3 mm: the value is stored in tenths and shown with a decimal comma.
    EXPECT_EQ(Frame.IGLinien->GetCellText(0, 0), QStringLiteral("0,3 mm"));
    // The window is activated and the grid focused, with events processed, before the editor
    // opens; the editor is then found as the grid's TGridFloatInput child.
    Frame.activateWindow();
    Frame.IGLinien->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    Frame.IGLinien->GoToCell(0, 0);
    Frame.IGLinien->SetEditorVisible(true);
    auto* eingabe = Frame.IGLinien->findChild<TGridFloatInput*>();
    ASSERT_NE(eingabe, nullptr);
    // Typed as the user does, then Enter.
    const auto tippe = [eingabe](const QString& Text) {
        eingabe->Edit()->setFocus();
        eingabe->Edit()->selectAll();
        for (const QChar c : Text) {
            // A comma becomes Key_Comma and each digit becomes Key_0 plus its value, with the
            // character as the event text, so the editor receives real key presses.
            QKeyEvent e(QEvent::KeyPress, c == ',' ? int(Qt::Key_Comma) : int(Qt::Key_0) + c.digitValue(),
                        Qt::NoModifier, QString(c));
            QApplication::sendEvent(eingabe->Edit(), &e);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(eingabe->Edit(), &enter);
    };
    // 9,5 is above the reported bounds 0,1 and 9,0, so the error fires and the thickness stays 3.
    // Then 2,5 is stored as 25, the editor may be left, and that is the only change counted.
    tippe(QStringLiteral("9,5"));
    EXPECT_EQ(gemeldet, (QStringList{QStringLiteral("0,1"), QStringLiteral("9,0")}));
    EXPECT_FLOAT_EQ(Infos.Linie(0)->Dicke(), 3);
    tippe(QStringLiteral("2,5"));
    EXPECT_TRUE(Frame.IGLinien->EditorCanLeave());
    EXPECT_FLOAT_EQ(Infos.Linie(0)->Dicke(), 25);
    EXPECT_EQ(Aenderungen, 1);
}

TEST_F(FraLinienTest, TheColourCellShowsTheOpacityOnlyForATransparentColour)
{
    // Black ink in the colour cell can only come from the opacity text.
    const auto schwarz = [this](uint32_t Farbe) {
        Stapel(1);
        Infos.Linie(0)->SetFarbe(Farbe);
        Frame.IGLinien->SetRow(0);
        Frame.IGLinien->GoToCell(0, 0);
        const TRect r = Frame.IGLinien->CellBounds(1, 0);
        const QImage bild = Frame.IGLinien->viewport()->grab().toImage();
        int n = 0;
        for (int y = r.Top + 2; y < r.Bottom - 2; ++y)
            for (int x = r.Left + 2; x < r.Right - 2; ++x)
                n += qGray(bild.pixel(x, y)) < 60;
        return n;
    };
    EXPECT_GT(schwarz(0x80FF0000), 0);
    EXPECT_EQ(schwarz(0xFFFF0000), 0);
}

TEST_F(FraLinienTest, CornerColumnsShowOnlyOnARectangle)
{
    Stapel(1);
    TGridColumns* spalten = Frame.IGLinien->Columns();
    EXPECT_EQ(spalten->Items(0)->Caption(), QStringLiteral("Dicke"));
    // The loop ends on the rectangle again to show that corner columns 3 and 4 come back as well
    // as go away.
    for (TFormTyp form : {ftRechteck, ftOval, ftRechteck}) {
        Infos.Form().SetForm(form);
        Frame.ChangeFormTyp();
        EXPECT_EQ(spalten->Items(3)->Visible(), form == ftRechteck);
        EXPECT_EQ(spalten->Items(4)->Visible(), form == ftRechteck);
    }
}

struct FraRahmenLinienTest : ::testing::Test {
    void SetUp() override
    {
        // Each outline caption goes into the kind combo with its form as data, so Waehle can pick
        // by form.
        const std::pair<const char*, TFormTyp> formen[] = {
            {"Rechteck", ftRechteck},       {"Abgerundetes Rechteck", ftRoundRect},
            {"Abgeflachtes Rechteck (Achteck)", ftAchteck},
            {"Kissen (Seiten mit. Aus-/Einbuchtungen)", ftKissen},
            {"Zylinder (2D)", ftZylinder}, {"Oval", ftOval}, {"Ellipse", ftEllipse},
            {"Sechseck, liegend", ftSechseckH}, {"Sechseck, stehend", ftSechseckV}};
        for (const auto& [text, form] : formen)
            Frame.CBRahmenTyp->Items().AddObject(QString::fromUtf8(text), form);
        Frame.OnChange = [this](TObject*) { ++Aenderungen; };
        Frame.resize(460, 400);
        Frame.show();
    }
    void Waehle(TFormTyp Form)
    {
        Frame.CBRahmenTyp->SetData(Form);
        Frame.CBRahmenTyp->OnChange(Frame.CBRahmenTyp);
    }
    // isVisibleTo the frame checks only the chain of widgets up to the frame.
    bool Sichtbar(QWidget* W) { return W->isVisibleTo(&Frame); }
    TRahmenInfos Infos{ftRechteck};
    TFraRahmenLinien Frame;
    int Aenderungen = 0;
};

TEST_F(FraRahmenLinienTest, EachOutlineShowsItsOwnSubFrames)
{
    Infos.Add(rletEckig, 0xFF000000, 2, 4, 20);
    Frame.SetInfos(&Infos);
    const struct {
        TFormTyp Form;
        bool Rundungen, Buchtung, AlteForm, Ecken;
    } faelle[] = {
        {ftRoundRect, true, false, false, false}, {ftRechteck, false, false, false, true},
        {ftAchteck, true, false, false, false},   {ftKissen, false, true, false, false},
        {ftZylinder, false, true, false, false},  {ftOval, false, false, false, false},
        {ftEllipse, false, false, false, false},  {ftSechseckH, false, false, true, false},
        {ftSechseckV, false, false, true, false},
    };
    // Each pick counts exactly one change. The table gives which of the rounding frame, the bulge
    // frame, the old-hexagon panel and the corner column each form shows; the line list stays
    // visible for every form.
    int erwartet = 0;
    for (const auto& fall : faelle) {
        Waehle(fall.Form);
        EXPECT_EQ(Infos.Form().Form(), fall.Form);
        EXPECT_EQ(Aenderungen, ++erwartet);
        EXPECT_EQ(Sichtbar(Frame.FraRundungen), fall.Rundungen) << fall.Form;
        EXPECT_EQ(Sichtbar(Frame.FraBuchtung), fall.Buchtung) << fall.Form;
        EXPECT_EQ(Sichtbar(Frame.PnAlteForm), fall.AlteForm) << fall.Form;
        EXPECT_EQ(Frame.FraLinien->IGLinien->Columns()->Items(3)->Visible(), fall.Ecken) << fall.Form;
        EXPECT_TRUE(Sichtbar(Frame.FraLinien));
    }
    Frame.CBAlteForm->SetChecked(!Infos.Form().Alt6EckForm());
    EXPECT_EQ(Infos.Form().Alt6EckForm(), Frame.CBAlteForm->Checked());
    EXPECT_EQ(Aenderungen, erwartet + 1);
}

TEST_F(FraRahmenLinienTest, LoadingWritesNothingAndOnlyTheSecondFormOffersSwitchingTheLinesOff)
{
    Infos.Form().SetForm(ftKissen);
    Infos.SetLinienAnz(false);
    // The plain call hides the lines switch and leaves the list enabled although LinienAnz is
    // false. With the extra arguments true, false, the switch shows, mirrors the false value and
    // disables the list. Neither load reports a change; checking the box writes true, enables the
    // list and counts once.
    Frame.SetInfos(&Infos);
    EXPECT_EQ(Frame.CBRahmenTyp->Data(), ftKissen);
    EXPECT_FALSE(Sichtbar(Frame.PnLinienAnz));
    EXPECT_TRUE(Frame.FraLinien->isEnabled());
    EXPECT_FALSE(Infos.LinienAnz());

    Frame.SetInfos(&Infos, true, false);
    EXPECT_TRUE(Sichtbar(Frame.PnLinienAnz));
    EXPECT_FALSE(Frame.CBLinienAnz->Checked());
    EXPECT_FALSE(Frame.FraLinien->isEnabled());
    EXPECT_EQ(Aenderungen, 0);
    Frame.CBLinienAnz->SetChecked(true);
    EXPECT_TRUE(Infos.LinienAnz());
    EXPECT_TRUE(Frame.FraLinien->isEnabled());
    EXPECT_EQ(Aenderungen, 1);
}

struct FraInnereFuellungTest : ::testing::Test {
    void SetUp() override
    {
        Feld.SetLayer(nullptr);
        Frame.OnChanged = [this](TObject*) { ++Aenderungen; };
        Frame.show();
    }
    TFeldRahmen Feld{nullptr, nullptr, 0, 0};
    TFraInnereFuellung Frame;
    int Aenderungen = 0;
};

TEST_F(FraInnereFuellungTest, APictureFrameForcesTheInnerFillBoxAndASymbolFrameTheFitBoxOff)
{
    Feld.SetFuellungInnen(false);
    Feld.SetZeigeBild(true);
    Feld.SetRahmenAnBild(true);
    // Rows give the frame type, the expected checked and enabled state of the inner-fill box, and
    // whether the fit and horizontal-alignment controls are enabled. A picture frame checks and
    // locks the inner-fill box; a symbol frame turns the fit controls off.
    const struct {
        TRahmenType Typ;
        bool Innen, InnenAn, Anpassen;
    } faelle[] = {
        {rtBild, true, false, true},
        {rtLinien, false, true, true},
        {rtSymbol, false, true, false},
        {rtMuster, false, true, true},
    };
    Frame.SetInfos(&Feld);
    for (const auto& fall : faelle) {
        Feld.SetRahmenType(fall.Typ);
        // The type is set on the field directly, so both refresh calls are made by hand after each
        // change.
        Frame.SetCBFuellInnen();
        Frame.PnBildChange();
        EXPECT_EQ(Frame.CBFuellInnen->Checked(), fall.Innen) << fall.Typ;
        EXPECT_EQ(Frame.CBFuellInnen->isEnabled(), fall.InnenAn) << fall.Typ;
        EXPECT_EQ(Frame.CBRahmenAnBild->isEnabled(), fall.Anpassen) << fall.Typ;
        EXPECT_EQ(Frame.CBHAusr->isEnabled(), fall.Anpassen) << fall.Typ;
    }
    // The forced check is display only: the field keeps FuellungInnen false and nothing is
    // reported.
    EXPECT_FALSE(Feld.FuellungInnen());
    EXPECT_EQ(Aenderungen, 0);
}

TEST_F(FraInnereFuellungTest, HandlersWriteTheirValues)
{
    Feld.SetZeigeBild(true);
    Frame.SetInfos(&Feld);
    Frame.CBFuellInnen->SetChecked(!Feld.FuellungInnen());
    EXPECT_EQ(Feld.FuellungInnen(), Frame.CBFuellInnen->Checked());
    Frame.CBRahmenAnBild->SetChecked(true);
    EXPECT_TRUE(Feld.RahmenAnBild());
    EXPECT_TRUE(Frame.PnAusrichtung->isEnabled());
    // Index 2 of the horizontal list stores halRight and index 0 of the vertical list stores
    // valTop; four handlers give four changes.
    Frame.CBHAusr->SetItemIndex(2);
    Frame.CBHAusr->OnChange(Frame.CBHAusr);
    Frame.CBVAusr->SetItemIndex(0);
    Frame.CBVAusr->OnChange(Frame.CBVAusr);
    EXPECT_EQ(Feld.HBildAusr(), halRight);
    EXPECT_EQ(Feld.VBildAusr(), valTop);
    EXPECT_EQ(Aenderungen, 4);
}

TEST_F(FraInnereFuellungTest, SwitchingThePictureOnWithoutOneAsksForItAndACancelSwitchesItOffAgain)
{
    Frame.SetInfos(&Feld);
    ASSERT_TRUE(Feld.InnerBild().Empty());
    bool gefragt = false;
    // WhenModal runs the lambda once TDlgBildQuelle is shown modally; its discard button cancels
    // the dialog.
    WhenModal<TDlgBildQuelle>([&](TDlgBildQuelle& Quelle) {
        gefragt = true;
        Quelle.BtnVerwerfen->click();
    });
    // Because there is no inner picture, checking the box asks for one. Cancelling unchecks the
    // box, leaves ZeigeBild false, keeps the picture button off and reports nothing.
    Frame.CPBild->SetChecked(true);
    EXPECT_TRUE(gefragt);
    EXPECT_FALSE(Frame.CPBild->Checked());
    EXPECT_FALSE(Feld.ZeigeBild());
    EXPECT_FALSE(Frame.BtnBild->isEnabled());
    EXPECT_EQ(Aenderungen, 0);
}

}  // namespace
