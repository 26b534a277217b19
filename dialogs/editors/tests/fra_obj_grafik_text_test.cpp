/*
 * Tests the page that edits a graphic-text object, together with the formatting frame that edits
 * its TTextInfo. The suite starts the text, hint-window, layout and field globals once, in a fixed
 * order, and shuts them down in reverse. Each test gets a new global font pool holding Alpha and
 * Beta, and a field that uses Alpha. Load binds the page to the field and the format frame to the
 * field's text info; it must run before the controls are used. Typed text reaches the field at
 * once, but OnGrafikTextChanged fires only when Timer1 runs, which FireTimer forces.
 */
#include "dialogs/editors/text/fra_obj_grafik_text.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/my_hint_window.h"
#include "controls/num_input.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/tests/editors_test_util.h"
#include "dialogs/editors/text/dlg_graphic_fonts.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "objects/feld_grafik_text.h"
#include "text/graphic_font.h"
#include "text/text_info.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using dialog_test::WhenModal;

class FraObjGrafikTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        InitTextInfo();
        InitMyHintWindow();
        InitLayoutBasis();
        InitFelderBasis();
    }
    static void TearDownTestSuite()
    {
        DoneFelderBasis();
        DoneLayoutBasis();
        DoneMyHintWindow();
        DoneTextInfo();
    }

    FraObjGrafikTextTest()
    {
        // Replacing and clearing the global pool for each test leaves exactly Alpha and Beta in
        // the pool and in the font box.
        GraphicsFontsPool = std::make_unique<TGraphicsFontsPool>();
        GraphicsFontsPool->ClearFonts();
        for (const char* name : {"Alpha", "Beta"}) {
            auto font = std::make_unique<TGraphicFont>();
            font->SetFilename(QString::fromUtf8(name));
            GraphicsFontsPool->AddNewFont(std::move(font));
        }
        Alpha = GraphicsFontsPool->FindFont(QStringLiteral("Alpha"));
        Beta = GraphicsFontsPool->FindFont(QStringLiteral("Beta"));
        Page = std::make_unique<TFraObjGrafikText>();
        Format = std::make_unique<TFraTextFormatierung>();
        Feld = std::make_unique<TFeldGrafikText>(nullptr, nullptr, 0.0f, 0.0f);
        // The field starts with Alpha, which the first test reads back from the font box and the
        // edit-button test relies on.
        Feld->SetGraphicFont(Alpha);
        Page->OnGrafikTextChanged = [this](TObject*) { ++Changes; };
        Format->OnChangeFormat = [this](TObject*) { ++FormatChanges; };
    }
    ~FraObjGrafikTextTest() override
    {
        // The page is freed first, while the field it is bound to still exists; the pool goes last
        // because the page and the field point at its fonts.
        Page.reset();
        Feld.reset();
        GraphicsFontsPool.reset();
    }

    void Load()
    {
        Page->SetInfos(*Feld, Format.get());
        // The format frame is bound to the field's own text info, so its controls write straight
        // into Feld.
        Format->SetInfos(Feld->TextInfo());
    }
    void Type(Qt::Key Key, const QString& Text)
    {
        QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
        // Sent straight to the memo, so no focus or shown window is needed.
        QApplication::sendEvent(Page->MmText, &press);
    }
    void FireTimer()
    {
        // Fails if no notice is pending. Restarting at 0 ms lets the event loop fire the timer
        // now, polling at most 100 times until it stops.
        ASSERT_TRUE(Page->Timer1->isActive());
        Page->Timer1->start(0);
        for (int i = 0; i < 100 && Page->Timer1->isActive(); ++i)
            QApplication::processEvents();
    }

    TGraphicFont* Alpha = nullptr;
    TGraphicFont* Beta = nullptr;
    std::unique_ptr<TFraObjGrafikText> Page;
    std::unique_ptr<TFraTextFormatierung> Format;
    std::unique_ptr<TFeldGrafikText> Feld;
    int Changes = 0;
    int FormatChanges = 0;
};

}  // namespace

TEST_F(FraObjGrafikTextTest, LoadsAndStoresTheObjectsValues)
{
    // The field's \r\n shows as \n in the memo. A stored size of 200 shows as 20, and 12.5 entered
    // later stores 125, so sizes are shown as a tenth of the stored value. Line spacing is shown
    // as stored.
    Feld->SetText(QStringLiteral("eins\r\nzwei"));
    Feld->SetFontSize(200);
    Feld->SetLineSpace(15);
    Load();
    EXPECT_EQ(Page->MmText->toPlainText(), QStringLiteral("eins\nzwei"));
    EXPECT_EQ(Page->CBSchrift->Items().Count(), 2);
    EXPECT_EQ(reinterpret_cast<TGraphicFont*>(Page->CBSchrift->Data()), Alpha);
    EXPECT_DOUBLE_EQ(Page->FIFontSize->Value(), 20);
    EXPECT_DOUBLE_EQ(Page->FILineSpace->Value(), 15);
    EXPECT_EQ(Changes, 0);

    dialog_test::Change(Page->FIFontSize, 12.5);
    EXPECT_FLOAT_EQ(Feld->FontSize(), 125);
    dialog_test::Change(Page->FILineSpace, 40);
    EXPECT_FLOAT_EQ(Feld->LineSpace(), 40);
    // ItemValue wraps the font pointer as the item's data; Data() returns it, as the cast above
    // reads.
    Page->CBSchrift->SetData(ItemValue(Beta));
    editors_test::ChooseCurrent(Page->CBSchrift);
    EXPECT_EQ(Feld->GraphicFont(), Beta);
    // One change each for size, spacing and font; loading counted none.
    EXPECT_EQ(Changes, 3);
}

TEST_F(FraObjGrafikTextTest, ALineBreakDisablesTheSingleLineDirectionsAfterTheDelay)
{
    Load();
    // The pause before a notice, in milliseconds.
    EXPECT_EQ(Page->Timer1->interval(), 500);
    Type(Qt::Key_A, QStringLiteral("a"));
    Type(Qt::Key_Return, QStringLiteral("\r"));
    Type(Qt::Key_B, QStringLiteral("b"));
    // Return is stored as \r\n at once, but the direction buttons stay enabled and nothing is
    // reported until the timer fires.
    EXPECT_EQ(Feld->Text(), QStringLiteral("a\r\nb"));
    EXPECT_TRUE(Format->RBRichtSenkrecht->isEnabled());
    EXPECT_EQ(Changes, 0);
    FireTimer();
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Format->RBRichtSenkrecht->isEnabled());
    EXPECT_FALSE(Format->RBRichtGeschwungen->isEnabled());
    // Moving the mouse over the disabled button makes the shared hint window show why it is off.
    // Cancel closes the hint so it does not reach later checks.
    QMouseEvent hover(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Format->RBRichtGeschwungen, &hover);
    EXPECT_EQ(MyHintWindow->HintControl(), Format->RBRichtGeschwungen);
    EXPECT_EQ(MyHintWindow->HintText(), QStringLiteral("Option ist nur bei\reinzeiligem Text verfügbar!"));
    EXPECT_EQ(MyHintWindow->HintColor(), TColor(0xA6A6FF));
    MyHintWindow->Cancel();

    // Setting text without typing also starts the pause, as FireTimer asserts. Once the timer
    // runs, the single-line directions are enabled again.
    Page->MmText->setPlainText(QStringLiteral("ab"));
    FireTimer();
    EXPECT_TRUE(Format->RBRichtSenkrecht->isEnabled());
    EXPECT_TRUE(Format->RBRichtGeschwungen->isEnabled());
}

TEST_F(FraObjGrafikTextTest, PendingNoticeGoesToTheObjectThatWasTyped)
{
    TFeldGrafikText other(nullptr, nullptr, 0.0f, 0.0f);
    Load();
    Type(Qt::Key_X, QStringLiteral("x"));
    // Rebinding while a notice waits sends that notice first and stops the timer. The typed x
    // stays with the first field, and the other field is untouched.
    Page->SetInfos(other, Format.get());
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Page->Timer1->isActive());
    EXPECT_EQ(Feld->Text(), QStringLiteral("x"));
    EXPECT_TRUE(other.Text().isEmpty());
}

TEST_F(FraObjGrafikTextTest, ANoticePendingForAnObjectThatEndsIsDroppedWithIt)
{
    TFeldGrafikText other(nullptr, nullptr, 0.0f, 0.0f);
    Load();
    Type(Qt::Key_X, QStringLiteral("x"));
    // An undo step frees the object while the notice waits.
    Feld.reset();
    // Freeing the bound field stops the pending timer, so the later rebinding has nothing to
    // report.
    EXPECT_FALSE(Page->Timer1->isActive());
    Page->SetInfos(other, Format.get());
    EXPECT_EQ(Changes, 0) << "nothing was told of the freed object";
}

TEST_F(FraObjGrafikTextTest, ACancelledNewFontChangesNeitherPoolNorObject)
{
    Load();
    // The font editor is answered with its discard button.
    WhenModal<TDlgGraphicFonts>([](TDlgGraphicFonts& Editor) { Editor.BtnVerwerfen->click(); });
    Page->BtnSchriftNew->click();
    EXPECT_EQ(GraphicsFontsPool->Count(), 2);
    EXPECT_EQ(Page->CBSchrift->Items().Count(), 2);
    EXPECT_EQ(Feld->GraphicFont(), Alpha);
    EXPECT_EQ(Changes, 0);
}

TEST_F(FraObjGrafikTextTest, EditingNeedsAFont)
{
    Load();
    EXPECT_TRUE(Page->BtnSchriftEdit->isEnabled());
    TFeldGrafikText without(nullptr, nullptr, 0.0f, 0.0f);
    // With no font bound, the edit button is disabled; it was enabled while Alpha was bound.
    without.SetGraphicFont(nullptr);
    Page->SetInfos(without, Format.get());
    EXPECT_FALSE(Page->BtnSchriftEdit->isEnabled());
}

TEST_F(FraObjGrafikTextTest, FormattingEditsTheTextInfo)
{
    TTextInfo& info = Feld->TextInfo();
    // The newer scheme's justification does not lay graphic text out.
    info.SetJustification(btjustCenter);
    struct Case {
        float Stored;
        double Shown;
    };
    // Stored angle against shown angle: 200 shows as -90, 330 as -30, 120 as 90, and 45 stays.
    // Each case reloads so the frame reads the new angle.
    for (const Case& c : {Case{200, -90}, Case{330, -30}, Case{45, 45}, Case{120, 90}}) {
        info.SetTxtAngle(c.Stored);
        Load();
        EXPECT_DOUBLE_EQ(Format->FIGedreht->Value(), c.Shown) << c.Stored;
    }
    Format->RBRichtGedreht->click();
    EXPECT_EQ(info.TextRichtung(), trGedreht);
    EXPECT_TRUE(Format->PnGedreht->isEnabled());
    // -30 entered stores 330, the reverse of the 330 case above.
    dialog_test::Change(Format->FIGedreht, -30);
    EXPECT_FLOAT_EQ(info.TxtAngle(), 330);

    // The swung direction switches the page stack to its sheet, disables vertical alignment and
    // the rotation panel, and the circular option stays hidden.
    Format->RBRichtGeschwungen->click();
    EXPECT_EQ(info.TextRichtung(), trGeschwungen);
    EXPECT_EQ(Format->PCTextRichtung->currentWidget(), Format->TSGeschwungen);
    EXPECT_FALSE(Format->CBVertAusrichtung->isEnabled());
    EXPECT_FALSE(Format->PnGedreht->isEnabled());
    EXPECT_TRUE(Format->RBRichtKreisfoermig->isHidden());

    int aligned = 0;
    Format->OnTextAusrChanged = [&](TObject*) { ++aligned; };
    Format->CBHorzAusrichtung->SetValue(StringAlignmentFar);
    editors_test::ChooseCurrent(Format->CBHorzAusrichtung);
    EXPECT_EQ(info.AlignmentH(), StringAlignmentFar);
    EXPECT_EQ(aligned, 1);
    // TextAusrChanged copies the horizontal alignment to the memo, where StringAlignmentFar shows
    // right-justified.
    Page->TextAusrChanged();
    EXPECT_EQ(Page->MmText->Alignment(), taRightJustify);
    // Four format notices: rotated direction, angle, swung direction and horizontal alignment. The
    // loads in the loop sent none.
    EXPECT_EQ(FormatChanges, 4);
}
