/*
 * Tests mouse and drop handling on the main window's page view: dragging, resizing, rotating,
 * clicking through stacked objects, shift selection, the rubber band, drawing new objects and
 * dropping files. The fixture calls LWPreviewLayoutMouseMove, MouseDown and MouseUp directly with
 * page coordinates, so the hit area left by a hover, or forced with SetHitArea, decides what a
 * press does. Message dialogs are answered through OnDialogAusfuehren, and object dialogs are
 * replaced through MainHooks. The undo list's count and the text of its last step show what each
 * gesture recorded. Each fixture has its own temporary folder for the picture files it writes.
 */
#include "app/tests/frm_main_form_fixture.h"

#include "base/cursors.h"
#include "base/environment.h"
#include "calendar/kal_bilder.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_flaeche.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "objects/feld_bild.h"
#include "pictures/bild_infos.h"
#include "platform/vcl/modal_result.h"
#include "platform/vcl/string_list.h"

#include <QCursor>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The main window after its start-up; objects are laid on the page shown
// and the mouse is driven through the page view's events.
struct FrmMainMausTest : FrmMainFormTest {
    // Folder for the picture files that Bild writes; QTemporaryDir removes it when the fixture is
    // destroyed.
    QTemporaryDir Ordner;

    // Set in the constructor, so it is already in place when the base SetUp runs.
    FrmMainMausTest() { Eingelesen = true; }

    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        // After a fatal failure in the base SetUp, returning skips the preview setup below.
        if (HasFatalFailure())
            return;
        // The whole A4 landscape sheet in view, as the view commands show it.
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(20);
        // The screen cursor is global state, so it is reset here and in TearDown; a cursor set by
        // one test does not carry into the next.
        SetScreenCursorNumber(crDefault);
    }
    void TearDown() override
    {
        SetScreenCursorNumber(crDefault);
        FrmMainFormTest::TearDown();
    }
    // Centre of the object's window rectangle, truncated to whole units, used as a point that hits
    // the object; for example X 1000 and Width 501 give 1000 + 250.5, truncated to 1250.
    static TPoint Mitte(const TFeldBasis& Feld)
    {
        const TGPRectF& r = Feld.WinRect();
        return TPoint{int32_t(r.X + r.Width / 2), int32_t(r.Y + r.Height / 2)};
    }

    // The mouse resting at a point, pressed there, moved with the button
    // held, and released.
    void Schwebe(int X, int Y, TShiftState Shift = 0) { Form->LWPreviewLayoutMouseMove(Shift, X, Y); }
    // The left button is passed both as the button and inside the shift state.
    void Druecke(int X, int Y, TShiftState Shift = 0)
    {
        Form->LWPreviewLayoutMouseDown(mbLeft, TShiftState(Shift | ssLeft), X, Y);
    }
    // A move with ssLeft counts as a drag; a move without it, as in Schwebe, is what sets the hit
    // area the tests check.
    void Ziehe(int X, int Y, TShiftState Shift = 0)
    {
        Form->LWPreviewLayoutMouseMove(TShiftState(Shift | ssLeft), X, Y);
    }
    // The release carries Shift without ssLeft.
    void Loslassen(int X, int Y, TShiftState Shift = 0) { Form->LWPreviewLayoutMouseUp(mbLeft, Shift, X, Y); }
    // Hovers first so that the hit area is fresh for the press, then presses and releases at the
    // same point with no drag.
    void Klicke(int X, int Y, TShiftState Shift = 0)
    {
        Schwebe(X, Y, Shift);
        Druecke(X, Y, Shift);
        Loslassen(X, Y, Shift);
    }

    // Writes a 20x10 picture filled with Farbe into the temporary folder under Name and returns
    // its full path; a failed save is reported, but the path is still returned.
    QString Bild(const QString& Name, QColor Farbe = Qt::red)
    {
        const QString datei = Ordner.filePath(Name);
        QImage bild(20, 10, QImage::Format_RGB32);
        bild.fill(Farbe);
        EXPECT_TRUE(bild.save(datei));
        return datei;
    }
    QString LetzterSchritt() const
    {
        // Text of the newest undo step, or empty when there are none; the tests compare it to see
        // which step a gesture recorded.
        return UndoRedo->UndoCount() > 0 ? UndoRedo->UndoItem(UndoRedo->UndoCount() - 1)->Text() : QString();
    }
};

}  // namespace

TEST_F(FrmMainMausTest, DragsStartBeyondFiveUnitsAndCtrlLocksAnAxisBeyondTen)
{
    struct TFall {
        const char* Name;
        TShiftState Shift;
        std::vector<TPoint> Wege;  // offsets from the centre, in order
        float DX;
        float DY;
    };
    // An offset of exactly five leaves the object in place and six moves it. With Ctrl, the first
    // offset beyond ten on one axis locks the movement to that axis: {11,10} and then {11,60} end
    // moved 11 in x only, and {3,11} and then {50,30} end moved 30 in y only.
    const std::vector<TFall> faelle = {
        {"five units is a click", 0, {{5, 0}}, 0, 0},
        {"six units move", 0, {{6, 0}}, 6, 0},
        {"six units up move", 0, {{0, -6}}, 0, -6},
        {"ctrl: ten each way locks nothing", ssCtrl, {{10, 10}}, 0, 0},
        {"ctrl: eleven across locks x", ssCtrl, {{10, 10}, {11, 10}, {11, 60}}, 11, 0},
        {"ctrl: eleven down locks y", ssCtrl, {{3, 11}, {50, 30}}, 0, 30},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // A fresh object is laid for each case and removed at its end, so the cases share no
        // object.
        TFeldBasis* feld = Lege(1000, 500);
        Waehle(feld);
        const float x0 = feld->PosX();
        const float y0 = feld->PosY();
        const TPoint mitte = Mitte(*feld);
        const int x = mitte.X;
        const int y = mitte.Y;
        Schwebe(x, y, fall.Shift);
        // Hovering the centre must give haCenter, the area from which a press moves the object.
        EXPECT_EQ(Form->HitArea(), haCenter);
        Druecke(x, y, fall.Shift);
        for (const TPoint& weg : fall.Wege)
            Ziehe(x + weg.X, y + weg.Y, fall.Shift);
        // The release happens at the last offset; every case lists at least one.
        const TPoint ende = fall.Wege.back();
        Loslassen(x + ende.X, y + ende.Y, fall.Shift);
        EXPECT_FLOAT_EQ(feld->PosX(), x0 + fall.DX);
        EXPECT_FLOAT_EQ(feld->PosY(), y0 + fall.DY);
        EXPECT_EQ(AktFeld, feld);
        // Removes the object, empties the selection buffer and resets the cursor before the next
        // case.
        GetAktLayer()->DelFeld(feld);
        EditHelper->ClearSelBuffer();
        SetScreenCursorNumber(crDefault);
    }
}

TEST_F(FrmMainMausTest, AProportionalObjectSizesByTheLargerMovement)
{
    TFeldBasis* feld = Lege(1000, 500, 500, 500);
    feld->SetGleichseitig(true);
    Waehle(feld);
    // The pointer rests on the bottom-right handle.
    Form->SetHitArea(haBRight);
    SetScreenCursorNumber(crSizeNWSE);
    const int undo = UndoRedo->UndoCount();
    // The press lands on the bottom-right corner (1000 + 500, 500 + 500). Dragging 20 across and
    // 40 down grows both sides by the larger 40, to 540, while the top-left corner stays where it
    // was.
    Druecke(1500, 1000);
    Ziehe(1520, 1040);
    Loslassen(1520, 1040);
    EXPECT_FLOAT_EQ(feld->Width(), 540);
    EXPECT_FLOAT_EQ(feld->Height(), 540);
    EXPECT_FLOAT_EQ(feld->PosX(), 1000);
    EXPECT_FLOAT_EQ(feld->PosY(), 500);
    // The whole drag records a single undo step.
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("Größe verändert"));
    EXPECT_TRUE(LayoutGeaendert);
    // SizeUndoDone is expected to be cleared once the button is released.
    EXPECT_FALSE(SizeUndoDone);
}

TEST_F(FrmMainMausTest, ClicksCycleThroughStackedObjectsAndADoubleClickOpensTheUpperOne)
{
    TFeldBasis* unten = Lege(1000, 500);
    TFeldBasis* oben = Lege(1100, 550);
    std::vector<TFeldBasis*> geoeffnet;
    MainHooks().FeldDialoge[ftFlaeche].Oeffnen = [&](TFrmMain&, int32_t) {
        geoeffnet.push_back(AktFeld);
        return true;
    };
    // A point over both.
    const int x = (Mitte(*unten).X + Mitte(*oben).X) / 2;
    const int y = (Mitte(*unten).Y + Mitte(*oben).Y) / 2;
    ASSERT_TRUE(unten->IsHit(TPoint{x, y}) && oben->IsHit(TPoint{x, y}));
    // The first click on the shared point takes oben, which was laid second; the next click takes
    // unten beneath it.
    Klicke(x, y);
    EXPECT_EQ(AktFeld, oben);
    Klicke(x, y);
    EXPECT_EQ(AktFeld, unten);
    ASSERT_EQ(EditHelper->SelCount(), 1);
    // No single click so far has run the dialog hook.
    EXPECT_TRUE(geoeffnet.empty());

    // From the upper one again: the double click's first click cycles
    // down, the double click opens the upper one.
    Klicke(x, y);
    ASSERT_EQ(AktFeld, oben);
    Klicke(x, y);
    EXPECT_EQ(AktFeld, unten);
    // The double click is replayed as a double-click event, then a press flagged ssDouble, then a
    // release.
    Form->LWPreviewLayoutDblClick();
    Form->LWPreviewLayoutMouseDown(mbLeft, TShiftState(ssLeft | ssDouble), x, y);
    Loslassen(x, y);
    // The dialog opens only for the upper object, and just once, and that object becomes current
    // again, although the click before had moved to the one beneath it.
    EXPECT_EQ(geoeffnet, std::vector<TFeldBasis*>{oben});
    EXPECT_EQ(AktFeld, oben);
    EXPECT_EQ(EditHelper->SelCount(), 1);
}

TEST_F(FrmMainMausTest, ShiftClickTogglesAnObjectInTheSelection)
{
    TFeldBasis* a = Lege(200, 200);
    TFeldBasis* b = Lege(1500, 800);
    const TPoint pa = Mitte(*a);
    const TPoint pb = Mitte(*b);
    Klicke(pa.X, pa.Y);
    ASSERT_EQ(AktFeld, a);
    // A shift-click adds b to the selection but leaves a as the current object.
    Klicke(pb.X, pb.Y, ssShift);
    EXPECT_EQ(EditHelper->SelCount(), 2);
    EXPECT_TRUE(b->Selected());
    EXPECT_EQ(AktFeld, a);
    // A second shift-click on b removes it again.
    Klicke(pb.X, pb.Y, ssShift);
    EXPECT_EQ(EditHelper->SelCount(), 1);
    EXPECT_FALSE(b->Selected());
    // Taking the current object out leaves the other one current.
    Klicke(pb.X, pb.Y, ssShift);
    Klicke(pa.X, pa.Y, ssShift);
    EXPECT_EQ(EditHelper->SelCount(), 1);
    EXPECT_EQ(AktFeld, b);
}

TEST_F(FrmMainMausTest, TheRubberBandTakesWhollyEnclosedObjectsOfBothAreasOfThePageShown)
{
    Form->LayoutKalender()->SetProzHoehe1(0.3f);
    TKalenderSeite* seite = GetAktSeite();
    // Area 2 must exist and begin at y 630 once area 1 takes 0.3 of the height.
    ASSERT_TRUE(seite && seite->Bereich2());
    ASSERT_FLOAT_EQ(seite->Bereich2()->PaintRect().Y, 630);
    // Shows the current page again after its area split has changed.
    Form->SelectSeite(Form->AktSeitenIdx());
    TFeldBasis* innen1 = Lege(200, 100, 300, 200);
    TFeldBasis* innen2 = Lege(400, 700, 300, 200, seite->Bereich2());
    // halb spans x 1800 to 2200, past the band's right edge at 2000, so it is only partly
    // enclosed.
    TFeldBasis* halb = Lege(1800, 100, 400, 200);
    TFeldBasis* draussen = nullptr;
    // Looks for another page that has an area 1 and a layer, and lays an object there that the
    // band must not take. The loop ends when GetKalenderSeite returns null, and draussen stays
    // null if no such page exists.
    for (int32_t i = 0; TKalenderSeite* andere = Form->LayoutKalender()->GetKalenderSeite(i); ++i)
        if (andere != seite && andere->Bereich1() && andere->Layers()->Count() > 0) {
            draussen = Lege(300, 200, 100, 100, andere->Bereich1(), andere->Layers()->AktLayer());
            break;
        }
    const int undo = UndoRedo->UndoCount();
    // The band runs from (100,50) to (2000,1200), with one move in between.
    Druecke(100, 50);
    Ziehe(600, 400);
    Ziehe(2000, 1200);
    Loslassen(2000, 1200);
    EXPECT_TRUE(innen1->Selected());
    EXPECT_TRUE(innen2->Selected());
    EXPECT_FALSE(halb->Selected());
    if (draussen) {
        EXPECT_FALSE(draussen->Selected());
    }
    // Only the two wholly enclosed objects are taken.
    EXPECT_EQ(EditHelper->SelCount(), 2);
    EXPECT_EQ(AktFeld, EditHelper->GetAktFeld());
    // Selecting with the band records no undo step.
    EXPECT_EQ(UndoRedo->UndoCount(), undo);
}

TEST_F(FrmMainMausTest, DroppedPicturesOnAnEmptySpotBecomeObjectsInRows)
{
    TLayer* layer = GetAktLayer();
    const QStringList dateien = {Bild(QStringLiteral("a.png")), Bild(QStringLiteral("b.png")),
                                 Bild(QStringLiteral("c.png"))};
    Dialoge.clear();
    // Drop at (300,200) on an empty spot. With the dialog answered by the fixture's default hook,
    // each file becomes its own picture object.
    Form->LWPreviewDropFiles(dateien, TPoint{300, 200});
    ASSERT_EQ(Anzahl(QStringLiteral("Bilder einfügen ...")), 1);
    EXPECT_EQ(Dialoge.back().Zeilen.value(0), QStringLiteral("Sollen 3 Bild-Objekte erzeugt werden oder"));
    ASSERT_EQ(layer->Count(), 3);
    // Layer order is the reverse of the drop order: index 0 holds the last file.
    const QStringList erwartet = {QStringLiteral("c.png"), QStringLiteral("b.png"), QStringLiteral("a.png")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* bild = dynamic_cast<TFeldBild*>(layer->GetFeld(i));
        ASSERT_TRUE(bild);
        EXPECT_EQ(bild->BildInfos().Datei(), erwartet[i]);
        // Each object is 500 wide, and they sit side by side 10 apart, so x runs 300, 810 and
        // 1320.
        EXPECT_FLOAT_EQ(bild->PosX(), 300 + 510 * i);
        EXPECT_FLOAT_EQ(bild->PosY(), 200);
        EXPECT_FLOAT_EQ(bild->Width(), 500);
        EXPECT_FLOAT_EQ(bild->Height(), 500);
    }
    // The object at index 2, made from the first file, is the current one and the only one
    // selected.
    EXPECT_EQ(AktFeld, layer->GetFeld(2));
    EXPECT_EQ(EditHelper->SelCount(), 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("hinzugefügt"));
    EXPECT_TRUE(LayoutGeaendert);

    // A text file is no picture: nothing happens.
    QFile text(Ordner.filePath(QStringLiteral("liesmich.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    Dialoge.clear();
    // A file that is not a picture brings no dialog and adds nothing.
    Form->LWPreviewDropFiles({text.fileName()}, TPoint{300, 1200});
    EXPECT_TRUE(Dialoge.empty());
    EXPECT_EQ(layer->Count(), 3);
}

TEST_F(FrmMainMausTest, FifteenDroppedPicturesMakeOnePicturesObjectOfTwelve)
{
    QStringList dateien;
    for (int i = 0; i < 15; ++i)
        dateien.append(Bild(QStringLiteral("p%1.png").arg(i)));
    // Records each dialog and answers it with 2, the answer that leads to the single pictures
    // object checked below.
    OnDialogAusfuehren = [this](TExtDialog& Dialog) {
        Dialoge.push_back({Dialog.Title, Dialog.Info.ToQStringList()});
        return 2;
    };
    QStringList status;
    // Collects the status texts; the hook is cleared right after the drop, so it does not outlive
    // the local list it captures.
    OnShowStatusWindow = [&](const QString& Text, int32_t) { status.append(Text); };
    Form->LWPreviewDropFiles(dateien, TPoint{300, 200});
    OnShowStatusWindow = nullptr;
    // Of the 15 files, 12 go into the object, as the status text states.
    EXPECT_TRUE(status.contains(QStringLiteral("12 Bilder in Kalenderbilder-Objekt einfügen ...")))
        << status.join(u'|').toStdString();
    ASSERT_EQ(GetAktLayer()->Count(), 1);
    auto* bilder = dynamic_cast<TFeldKalBilder*>(AktFeld);
    ASSERT_TRUE(bilder);
    EXPECT_FLOAT_EQ(bilder->Width(), 500);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("hinzugefügt"));
}

TEST_F(FrmMainMausTest, APictureDroppedOnAPictureObjectReplacesItsPictureOnYes)
{
    auto feld = std::make_unique<TFeldBild>(Bild(QStringLiteral("alt.png")), Form->AktBereich1(),
                                            Form->Preview()->Preview(), 1000.0f, 500.0f);
    feld->SetWidth(500);
    feld->SetHeight(500);
    TFeldBasis* bild = GetAktLayer()->AddFeld(std::move(feld), nullptr);
    const QString neu = Bild(QStringLiteral("neu.png"), Qt::blue);
    // Starts with mrNo, so the first drop must ask and change nothing.
    int32_t antwort = mrNo;
    OnDialogAusfuehren = [&](TExtDialog& Dialog) {
        Dialoge.push_back({Dialog.Title, Dialog.Info.ToQStringList()});
        return antwort;
    };
    const int undo = UndoRedo->UndoCount();
    // (1200,700) lies inside the picture object, which spans 1000 to 1500 and 500 to 1000, so the
    // drop lands on it.
    Form->LWPreviewDropFiles({neu}, TPoint{1200, 700});
    ASSERT_EQ(Anzahl(QStringLiteral("Bild ersetzen?")), 1);
    EXPECT_EQ(Dialoge.back().Zeilen.value(1), QStringLiteral("durch das Bild \"neu.png\""));
    EXPECT_EQ(UndoRedo->UndoCount(), undo);
    EXPECT_EQ(static_cast<TFeldBild*>(bild)->BildInfos().Datei(), QStringLiteral("alt.png"));

    antwort = mrYes;
    Form->LWPreviewDropFiles({neu}, TPoint{1200, 700});
    // With mrYes, the replacement is one undo step; the same object stays, becomes current, and no
    // object is added.
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("Bild ersetzt"));
    EXPECT_EQ(static_cast<TFeldBild*>(bild)->BildInfos().Datei(), QStringLiteral("neu.png"));
    EXPECT_EQ(AktFeld, bild);
    EXPECT_EQ(GetAktLayer()->Count(), 1);
}

TEST_F(FrmMainMausTest, ANewObjectIsDrawnAndItsDialogDecidesWhetherItStays)
{
    struct TFall {
        const char* Name;
        TFeldType Typ;
        bool MitDialog;
        bool Bestaetigt;
        int Schritte;  // undo steps the drawing leaves
        const char* Text;
        bool Bleibt;
    };
    // A cancelled shape leaves one step named "löschen" and no object; a cancelled text leaves no
    // step; an area drawn without a dialog stays, with a "neu" step.
    const std::vector<TFall> faelle = {
        {"shape cancelled", ftShape, true, false, 1, "löschen", false},
        {"text cancelled", ftText, true, false, 0, "", false},
        {"area without dialog", ftFlaeche, false, false, 1, "neu", true},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        int geoeffnet = 0;
        // The hook is cleared first, so a dialog set by an earlier case does not apply.
        MainHooks().FeldDialoge[fall.Typ].Oeffnen = nullptr;
        if (fall.MitDialog)
            MainHooks().FeldDialoge[fall.Typ].Oeffnen = [&](TFrmMain&, int32_t Seite) {
                // The dialog gets page -1, and while it is open the new object is current and sits
                // on a layer.
                EXPECT_EQ(Seite, -1);
                EXPECT_TRUE(AktFeld && AktFeld->Layer());
                ++geoeffnet;
                return fall.Bestaetigt;
            };
        const int undo = UndoRedo->UndoCount();
        const int vorher = GetAktLayer()->Count();
        Form->SetNeuesFeld(fall.Typ, crObjText);
        EXPECT_EQ(Form->NeuesFeld(), fall.Typ);
        Druecke(300, 300);
        // Drawn from (300,300) to (900,700), so an object that stays is 600 by 400 at x 300.
        Ziehe(900, 700);
        Loslassen(900, 700);
        EXPECT_EQ(geoeffnet, fall.MitDialog ? 1 : 0);
        EXPECT_EQ(UndoRedo->UndoCount(), undo + fall.Schritte);
        if (fall.Schritte > 0) {
            EXPECT_EQ(LetzterSchritt(), QString::fromUtf8(fall.Text));
        }
        EXPECT_EQ(GetAktLayer()->Count(), vorher + (fall.Bleibt ? 1 : 0));
        // After each drawing the mode returns to no new object and the cursor to the default.
        EXPECT_EQ(Form->NeuesFeld(), ftKeins);
        EXPECT_EQ(ScreenCursorNumber(), crDefault);
        if (fall.Bleibt) {
            ASSERT_TRUE(AktFeld);
            EXPECT_FLOAT_EQ(AktFeld->PosX(), 300);
            EXPECT_FLOAT_EQ(AktFeld->Width(), 600);
            EXPECT_FLOAT_EQ(AktFeld->Height(), 400);
            // An object that stays is no longer marked as new.
            EXPECT_FALSE(AktFeld->IstNeu());
        } else {
            EXPECT_EQ(AktFeld, nullptr);
        }
    }
}

TEST_F(FrmMainMausTest, ANewWeekCalendarOnMonthPagesTurnsThePagesIntoWeeks)
{
    TLayoutKalender* kalender = Form->LayoutKalender();
    ASSERT_TRUE(kalender->BasisIstMonat());
    // The dialog is confirmed, so the week calendar stays.
    MainHooks().FeldDialoge[ftWochenKal].Oeffnen = [](TFrmMain&, int32_t) { return true; };
    Dialoge.clear();
    Form->SetNeuesFeld(ftWochenKal, crObjWochenKal);
    // Choosing the new object type checks the week calendar action and leaves the text action
    // unchecked.
    EXPECT_TRUE(Form->AcFelderWochenKal->isChecked());
    EXPECT_FALSE(Form->AcFelderText->isChecked());
    Druecke(300, 300);
    Ziehe(1500, 1200);
    Loslassen(1500, 1200);
    // Drawing it on month pages turns the pages into one week each and shows a notice.
    EXPECT_EQ(kalender->SeitenZeitraum(), sz1Woche);
    ASSERT_EQ(Anzahl(QStringLiteral("Hinweis:")), 1);
    EXPECT_EQ(Dialoge.back().Zeilen.value(0),
              QStringLiteral("Bei Verwendung von Wochen-Kalenderfeldern muss der Zeitraum der"));
    EXPECT_FALSE(Form->AcFelderWochenKal->isChecked());
}

TEST_F(FrmMainMausTest, TheRotationHandleTurnsByTheAngleAroundTheCentre)
{
    TFeldBasis* feld = Lege(1000, 500, 400, 400);
    Waehle(feld);
    const TPoint mitte = Mitte(*feld);
    // The pointer rests on a rotation handle.
    Form->SetHitArea(haRotate);
    SetScreenCursorNumber(crRotate);
    const int undo = UndoRedo->UndoCount();
    // The press sits 300 to the right of the centre, and the press itself records the rotation
    // undo step.
    Druecke(mitte.X + 300, mitte.Y);
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("Drehung verändert"));
    // Moving through (200,200) to (0,300) from the centre puts the pointer straight below it, a
    // quarter turn, so Rotate ends near pi/2.
    Ziehe(mitte.X + 200, mitte.Y + 200);
    Ziehe(mitte.X, mitte.Y + 300);
    Loslassen(mitte.X, mitte.Y + 300);
    EXPECT_NEAR(feld->Rotate(), M_PI / 2, 1e-3);
    // After the release, the old angle has caught up with the current one.
    EXPECT_FLOAT_EQ(feld->OldAngle(), feld->Angle());
    // Still one step: the drag adds none.
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_TRUE(LayoutGeaendert);
}

TEST_F(FrmMainMausTest, TheRightButtonDrawsNothingInTheNewObjectMode)
{
    Form->SetNeuesFeld(ftFlaeche, crObjFlaeche);
    const int32_t vorher = GetFelder()->Count();
    // A right press and release in new object mode draws nothing, and the mode stays on.
    Form->LWPreviewLayoutMouseDown(mbRight, ssRight, 300, 300);
    Form->LWPreviewLayoutMouseUp(mbRight, 0, 300, 300);
    EXPECT_EQ(GetFelder()->Count(), vorher);
    EXPECT_EQ(Form->NeuesFeld(), ftFlaeche);
}

TEST_F(FrmMainMausTest, PicturesDroppedOnAPicturesObjectFillTheFreeMonthsWhenAsked)
{
    TStringList dateien;
    dateien.Add(Bild(QStringLiteral("p0.png")));
    dateien.Add(Bild(QStringLiteral("p1.png")));
    auto neu = std::make_unique<TFeldKalBilder>(dateien, Form->AktBereich1(), Form->Preview()->Preview(), 800.0f,
                                                400.0f);
    neu->SetWidth(500);
    neu->SetHeight(500);
    neu->SetIstNeu(false);
    neu->EndChanging();
    auto* bilder = static_cast<TFeldKalBilder*>(GetAktLayer()->AddFeld(std::move(neu), nullptr));
    const TPoint mitte = Mitte(*bilder);
    // Records each dialog and answers it with 2, the answer that fills the free positions, as the
    // checks below show.
    OnDialogAusfuehren = [this](TExtDialog& Dialog) {
        Dialoge.push_back({Dialog.Title, Dialog.Info.ToQStringList()});
        return 2;
    };
    // The drop lands on the centre of a pictures object that holds two pictures.
    Form->LWPreviewDropFiles({Bild(QStringLiteral("neu.png"), Qt::green)}, mitte);
    ASSERT_EQ(Anzahl(QStringLiteral("Bilder / Grafiken ersetzen?")), 1);
    // The dialog lists positions 1 and 2 as taken.
    EXPECT_EQ(Dialoge.back().Zeilen.value(2), QStringLiteral("1, 2"));
    EXPECT_EQ(Dialoge.back().Zeilen.value(4), QStringLiteral("die noch freien Positionen belegt werden?"));
    // The new picture goes to index 2, the first free position, while index 0 keeps p0.
    auto* maerz = dynamic_cast<TFeldBild*>(bilder->Bilder(2));
    ASSERT_TRUE(maerz);
    EXPECT_EQ(maerz->BildInfos().Datei(), QStringLiteral("neu.png"));
    auto* januar = dynamic_cast<TFeldBild*>(bilder->Bilder(0));
    ASSERT_TRUE(januar);
    EXPECT_EQ(januar->BildInfos().Datei(), QStringLiteral("p0.png"));
    EXPECT_EQ(AktFeld, bilder);
    EXPECT_TRUE(LayoutGeaendert);
}

TEST_F(FrmMainMausTest, TheFloatingObjectOverviewTakesThePointerFromThePage)
{
    TFeldBasis* feld = Lege(1000, 500);
    const TPoint mitte = Mitte(*feld);
    // The overview window is faked as a 10x10 rectangle around the pointer's screen position, so
    // it covers wherever the mouse is.
    MainHooks().FeldInspektorFenster = [] { return QRect(QCursor::pos() - QPoint(5, 5), QSize(10, 10)); };
    SetScreenCursorNumber(crSizeAll);
    // Under the floating window the click selects nothing and resets the cursor.
    Klicke(mitte.X, mitte.Y);
    EXPECT_EQ(AktFeld, nullptr);
    EXPECT_EQ(ScreenCursorNumber(), crDefault);
    // Docked, it covers nothing.
    MainHooks().FeldInspektorFenster = [] { return QRect(); };
    Klicke(mitte.X, mitte.Y);
    EXPECT_EQ(AktFeld, feld);
}
