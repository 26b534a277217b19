/*
 * Checks the barcode dialog by driving its controls inside the modal loop and reading back the
 * TFeldStrichcode object afterwards. The fixture puts the object into a list that clones barcodes,
 * which the dialog's undo steps need. The tests cover the kind-dependent options and the controls
 * that depend on check boxes. They also cover the delayed repaint after typing, a stored Code 128
 * object decoded from a rendered bitmap, the hidden position page, and the close and range checks.
 */
#include "dialogs/objects/dlg_feld_strichcode.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "decoration/tests/render_probe.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "objects/feld_strichcode.h"
#include "objects/tests/barcode_probe.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>

#include <functional>

using dialog_test::AnswerMessage;
using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

// The plain object list does not make barcodes (the calendar's list
// does); this one clones them for the undo steps.
struct TStrichcodeFelder : TFelder {
    TStrichcodeFelder() : TFelder(nullptr) {}
    // Clones through TFeldStrichcode, so the clone is a barcode object again whatever the
    // pointer's static type.
    std::unique_ptr<TFeldBasis> CloneFeld(const TFeldBasis* Feld) const override
    {
        return TFeldStrichcode::CreateClone(*Feld);
    }
};

struct DlgFeldStrichcodeTest : FeldFixture<TFeldStrichcode> {
    void SetUp() override
    {
        FeldFixture::SetUp();
        // Set after the base SetUp has made the object.
        SetFelder(&Liste);
    }
    void TearDown() override
    {
        // The dialog's instance is freed before the base teardown.
        TDlgFeldStrichcode::FreeInstance();
        FeldFixture::TearDown();
    }
    bool Oeffne(std::function<void(TDlgFeldStrichcode&)> Act, int32_t PageIndex = 0)
    {
        WhenModal<TDlgFeldStrichcode>(std::move(Act));
        return TDlgFeldStrichcode::Execute(*Feld, nullptr, PageIndex);
    }
    TStrichcodeFelder Liste;
};

// Sets a combo box's index and then runs its OnChange by hand so the dialog reacts; OnChange must
// be set.
void Waehle(TMyComboBox* Box, int Index)
{
    Box->SetItemIndex(Index);
    Box->OnChange(Box);
}

// Five of the nine kinds. The list index is not the enum: index 4 is Code 39 and index 8 is Code
// 128 auto, and the captions are compared as they are, trailing blank included. EAN kinds show the
// norm-height and vertical-position options and hide the text check box; the others do the
// reverse.
TEST_F(DlgFeldStrichcodeTest, TheKindChoosesBetweenThePlainTextLineAndTheEANOptions)
{
    struct Fall {
        int Index;
        TBarcodeType Art;
        const char* Text;
        bool EAN;
    };
    const std::vector<Fall> faelle = {
        {0, btEAN13, "EAN-Code 13", true},
        {1, btEAN8, "EAN-Code 8", true},
        {2, bt2of5N, "2 of 5 Industrial ", false},
        {4, btC39N, "Code 39", false},
        {8, bt128Auto, "Code 128 Charset B, bei nur Ziffern autom. Charset C", false},
    };
    Oeffne([&](TDlgFeldStrichcode& Dialog) {
        EXPECT_EQ(Dialog.CBBarcodeType->count(), 9);
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.Text);
            Waehle(Dialog.CBBarcodeType, fall.Index);
            EXPECT_EQ(Dialog.CBBarcodeType->currentText(), QString::fromUtf8(fall.Text));
            EXPECT_EQ(Feld->BarcodeType(), fall.Art);
            // isVisibleTo the dialog ignores whether the dialog itself is on screen.
            const bool eanSichtbar = Dialog.CBEANNormHoehe->isVisibleTo(&Dialog);
            EXPECT_EQ(eanSichtbar, fall.EAN);
            EXPECT_EQ(Dialog.LbEANVertLage->isVisibleTo(&Dialog), fall.EAN);
            EXPECT_EQ(Dialog.CBTextAusgeben->isVisibleTo(&Dialog), !fall.EAN);
        }
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    // Discarding puts the kind back to btEAN13.
    EXPECT_EQ(Feld->BarcodeType(), btEAN13);
}

// Unchecking norm height disables the vertical-position label and list. Unchecking text output
// disables the text panel, and checking it enables it again. The final states are accepted, with
// index 1 of the alignment list stored as taRightJustify, and a second opening shows them again.
TEST_F(DlgFeldStrichcodeTest, UncheckingAnOptionDisablesWhatDependsOnItAndStoresIt)
{
    Feld->SetBarcodeType(btEAN8);
    bool lageAn = true;
    bool listeAn = true;
    bool panelAn = true;
    bool spaeterAn = false;
    EXPECT_TRUE(Oeffne([&](TDlgFeldStrichcode& Dialog) {
        EXPECT_TRUE(Dialog.CBEANVertLage->isEnabled());
        Dialog.CBEANNormHoehe->SetChecked(false);
        lageAn = Dialog.LbEANVertLage->isEnabled();
        listeAn = Dialog.CBEANVertLage->isEnabled();
        // Index 4, Code 39, so the text options are shown.
        Waehle(Dialog.CBBarcodeType, 4);
        Dialog.CBTextAusgeben->SetChecked(false);
        panelAn = Dialog.PnKlartext->Enabled();
        Dialog.CBTextAusgeben->SetChecked(true);
        spaeterAn = Dialog.PnKlartext->Enabled();
        Dialog.CBTextAusgeben->SetChecked(false);
        Dialog.RBTextOben->SetChecked(true);
        Waehle(Dialog.CBTextHorzAusr, 1);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    }));
    EXPECT_FALSE(lageAn);
    EXPECT_FALSE(listeAn);
    EXPECT_FALSE(panelAn);
    EXPECT_TRUE(spaeterAn);
    EXPECT_FALSE(Feld->EANNormHoehe());
    EXPECT_FALSE(Feld->TextZeigen());
    EXPECT_TRUE(Feld->TextOben());
    EXPECT_EQ(Feld->TextHorzAusr(), taRightJustify);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));

    // Opened again, the controls show the stored state.
    Oeffne([&](TDlgFeldStrichcode& Dialog) {
        EXPECT_FALSE(Dialog.PnKlartext->Enabled());
        EXPECT_TRUE(Dialog.RBTextOben->isChecked());
        EXPECT_EQ(Dialog.CBTextHorzAusr->ItemIndex(), 1);
        EXPECT_FALSE(Dialog.CBEANNormHoehe->isChecked());
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
}

// Typing changes the object at once but leaves the assign button disabled; only when the 500 ms
// single-shot timer fires is it enabled. Discarding restores the empty text.
TEST_F(DlgFeldStrichcodeTest, TypingChangesTheObjectAtOnceAndTheRepaintWaitsForThePause)
{
    bool knopfNachTaste = true;
    bool knopfNachPause = false;
    QString text;
    Oeffne([&](TDlgFeldStrichcode& Dialog) {
        EXPECT_EQ(Dialog.Timer1->interval(), 500);
        EXPECT_TRUE(Dialog.Timer1->isSingleShot());
        Dialog.EdtText->setText(QStringLiteral("12"));
        text = Feld->Text();
        knopfNachTaste = Dialog.FraDlgButtons->BtnZuweisen->isEnabled();
        EXPECT_TRUE(Dialog.Timer1->isActive());
        // The pause is not waited for: the timer runs out at once.
        Dialog.Timer1->start(0);
        while (Dialog.Timer1->isActive())
            QCoreApplication::processEvents();
        knopfNachPause = Dialog.FraDlgButtons->BtnZuweisen->isEnabled();
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_EQ(text, QStringLiteral("12"));
    EXPECT_FALSE(knopfNachTaste);
    EXPECT_TRUE(knopfNachPause);
    EXPECT_EQ(Feld->Text(), QString());
}

// Index 6 stores bt128B. The text stays as typed, and the separator list " - " is stored as "-".
// 4.5 and 1.2 are stored as 45 and 12 tenths. Blanks and separators are left out only when
// painting, so decoding finds "Zeitkorb26".
TEST_F(DlgFeldStrichcodeTest, TheAcceptedCode128ObjectLeavesOutBlanksAndTheListedCharactersAndDecodes)
{
    // The object's 1200 by 400 size matches the bitmap rendered below.
    Feld->SetWidth(1200);
    Feld->SetHeight(400);
    Feld->SetUseParentFont(false);
    EXPECT_TRUE(Oeffne([&](TDlgFeldStrichcode& Dialog) {
        Waehle(Dialog.CBBarcodeType, 6);
        Dialog.EdtText->setText(QStringLiteral(" Zeit-korb 26 "));
        Dialog.CBOhneBlanks->SetChecked(true);
        Dialog.EdtOhneTrenner->setText(QStringLiteral(" - "));
        Change(Dialog.FIHorzAbstand, 4.5);
        Change(Dialog.FIVertTextAbst, 1.2);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    }));
    EXPECT_EQ(Feld->BarcodeType(), bt128B);
    EXPECT_EQ(Feld->Text(), QStringLiteral(" Zeit-korb 26 "));
    EXPECT_TRUE(Feld->OhneBlanks());
    EXPECT_EQ(Feld->OhneTrenner(), QStringLiteral("-"));
    EXPECT_FLOAT_EQ(Feld->HorzAbstand(), 45);
    EXPECT_FLOAT_EQ(Feld->TextAbstand(), 12);
    const auto bitmap = Render(1200, 400, [&](TMyGraphics& g) {
        Feld->UpdateRelRect();
        // The origin moves to the bitmap's centre, so the rectangle centred on it fills the whole
        // 1200 by 400 bitmap; UpdateRelRect runs before the painting.
        g.TranslateTransform(600, 200);
        Feld->PaintStrichcode(g, TGPRectF(-600, -200, 1200, 400));
    });
    EXPECT_TRUE(ZbarDecode(*bitmap).contains(QStringLiteral("Zeitkorb26")));
}

// The third of three pages is the position page. Without an area its tab is hidden and asking for
// page 2 opens page 0. With the area back, page 2 opens and its tab shows.
TEST_F(DlgFeldStrichcodeTest, WithoutAnAreaThePositionPageIsHiddenAndARequestForItOpensTheFirstPage)
{
    ASSERT_EQ(TDlgFeldStrichcode::PageList().size(), 3u);
    EXPECT_EQ(TDlgFeldStrichcode::PageList()[2].Caption, QStringLiteral("Lage + Größe des Feldes"));
    TLayoutBereich* bereich = Feld->Bereich();
    Feld->SetBereich(nullptr);
    int aktiv = -1;
    bool sichtbar = true;
    Oeffne(
        [&](TDlgFeldStrichcode& Dialog) {
            aktiv = Dialog.PageControl1->currentIndex();
            sichtbar = Dialog.TSLageGroesse->TabVisible();
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        },
        2);
    EXPECT_EQ(aktiv, 0);
    EXPECT_FALSE(sichtbar);

    Feld->SetBereich(bereich);
    Oeffne(
        [&](TDlgFeldStrichcode& Dialog) {
            aktiv = Dialog.PageControl1->currentIndex();
            sichtbar = Dialog.TSLageGroesse->TabVisible();
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        },
        2);
    EXPECT_EQ(aktiv, 2);
    EXPECT_TRUE(sichtbar);
}

// After a change, closing asks "Verwerfen?", and answer 2 leaves the dialog open. Accepting 150 as
// the vertical distance brings the range message, and the dialog stays open until a queued click
// discards. Nothing is stored: OhneBlanks stays off, the distance keeps 25 and there is no undo
// step.
TEST_F(DlgFeldStrichcodeTest, TheCloseBoxAsksAfterAChangeAndAnOutOfRangeValueKeepsTheDialogOpen)
{
    std::shared_ptr<dialog_test::TShownMessage> frage;
    std::shared_ptr<dialog_test::TShownMessage> meldung;
    bool offenNachFrage = false;
    bool offenNachEingabe = false;
    EXPECT_FALSE(Oeffne([&](TDlgFeldStrichcode& Dialog) {
        Dialog.CBOhneBlanks->SetChecked(true);
        frage = AnswerMessage(2);
        Dialog.close();
        offenNachFrage = Dialog.isVisible();
        TFloatInput* vert = Dialog.FIVertAbstand;
        // Focus and one round of events come first so the edit takes the typed keys; selectAll
        // makes them replace the value.
        vert->Edit()->setFocus();
        QCoreApplication::processEvents();
        vert->Edit()->selectAll();
        zk::testing::TypeText(vert->Edit(), QStringLiteral("150"));
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
        offenNachEingabe = Dialog.isVisible();
        meldung = AnswerMessage(1);
        // Queued with a zero timer, the discard click runs once control is back in the dialog's
        // event loop.
        QTimer::singleShot(0, &Dialog, [&Dialog] { Dialog.FraDlgButtons->BtnVerwerfen->Click(); });
    }));
    EXPECT_TRUE(offenNachFrage);
    EXPECT_EQ(frage->Title, QStringLiteral("Verwerfen?"));
    EXPECT_TRUE(offenNachEingabe);
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_EQ(meldung->Text.trimmed(), QStringLiteral("Der eingegebene Wert muss\nzwischen 0,0 und 100,0 liegen!"));
    EXPECT_FALSE(Feld->OhneBlanks());
    EXPECT_FLOAT_EQ(Feld->VertAbstand(), 25);
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
}

}  // namespace
