/*
 * Tests the text-rectangle window against an ellipse whose text rectangle starts inside the
 * standard one. Each button is clicked from the same start and compared on rectangle and standard
 * flag. Discard and accept are checked for rectangle, flag, hide count and the global
 * LayoutGeaendert, and designer mode for its label, copy button and clipboard line. SetUp creates
 * the window through CreateFrmEditTextRect and TearDown frees it and clears the two shared
 * globals, so every test starts from the same state. A separate test checks InnerRectLine's fixed
 * three-decimal format under two default locales.
 */
#include "dialogs/objects/frm_edit_text_rect.h"

#include "base/environment.h"
#include "controls/image_buttons.h"
#include "document/document_state.h"
#include "platform/vcl/format.h"
#include "shapes/ext_polygons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>

#include <functional>

namespace {

// An ellipse whose text rectangle (0.3, 0.3, 0.2, 0.2) is narrower and
// lower than the ellipse's standard rectangle, edited in the window.
class FrmEditTextRectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both globals outlive a test; they are cleared before the window is created so the first
        // ShowForm in each test sees non-designer mode and an unchanged layout.
        LayoutGeaendert = false;
        DesignerMode = false;
        Polygons.SetTextRect(Start);
        // The flag starts true although the rectangle is not the standard one; the discard test
        // expects exactly this pair back.
        Polygons.SetStandardTR(true);
        CreateFrmEditTextRect();
        Form = FrmEditTextRect;
        // Counting hides lets discard and accept prove the window hides exactly once.
        Form->OnHide = [this](TObject*) { ++Versteckt; };
    }
    void TearDown() override
    {
        FreeFrmEditTextRect();
        DesignerMode = false;
        LayoutGeaendert = false;
    }

    // Compares each component within 1e-5 because the rectangles are floats; Name labels a failing
    // case.
    static void ExpectRect(const TGPRectF& Ist, const TGPRectF& Soll, const char* Name)
    {
        EXPECT_NEAR(Ist.X, Soll.X, 1e-5) << Name;
        EXPECT_NEAR(Ist.Y, Soll.Y, 1e-5) << Name;
        EXPECT_NEAR(Ist.Width, Soll.Width, 1e-5) << Name;
        EXPECT_NEAR(Ist.Height, Soll.Height, 1e-5) << Name;
    }

    const TGPRectF Start{0.3f, 0.3f, 0.2f, 0.2f};
    TGPExtPolygons Polygons{esfEllipse};
    TFrmEditTextRect* Form = nullptr;
    int Versteckt = 0;
};

TEST_F(FrmEditTextRectTest, EachButtonMovesTheRectangleAndOnlyTheStandardKeepsTheFlag)
{
    // s is the ellipse's standard rectangle; the asserts make Start lie strictly inside it
    // horizontally, so the left and right buttons must visibly change the rectangle.
    const TGPRectF s = Polygons.GetInnerRect();
    ASSERT_LT(s.X, Start.X);
    ASSERT_GT(s.X + s.Width, Start.X + Start.Width);
    const float rechts = Start.X + Start.Width;
    const float unten = Start.Y + Start.Height;
    struct TFall {
        const char* Name;
        std::function<void()> Klick;
        TGPRectF Soll;
        bool Standard;
    };
    // Move buttons set one edge to the matching edge of s and keep the opposite edge. Centre
    // buttons keep the 0.2 size and put the middle on s's middle, so x = s.X + s.Width / 2 - 0.1.
    // Only the standard button expects the flag true.
    const std::vector<TFall> faelle = {
        {"BtnMoveLeft", [this] { Form->BtnMoveLeft->Click(); }, {s.X, Start.Y, rechts - s.X, Start.Height}, false},
        {"BtnMoveUp", [this] { Form->BtnMoveUp->Click(); }, {Start.X, s.Y, Start.Width, unten - s.Y}, false},
        {"BtnMoveRight", [this] { Form->BtnMoveRight->Click(); },
         {Start.X, Start.Y, s.X + s.Width - Start.X, Start.Height}, false},
        {"BtnMoveDown", [this] { Form->BtnMoveDown->Click(); },
         {Start.X, Start.Y, Start.Width, s.Y + s.Height - Start.Y}, false},
        {"BtnCenter", [this] { Form->BtnCenter->Click(); },
         {s.X + s.Width / 2 - 0.1f, s.Y + s.Height / 2 - 0.1f, 0.2f, 0.2f}, false},
        {"BtnHCenter", [this] { Form->BtnHCenter->Click(); }, {s.X + s.Width / 2 - 0.1f, Start.Y, 0.2f, 0.2f}, false},
        {"BtnVCenter", [this] { Form->BtnVCenter->Click(); }, {Start.X, s.Y + s.Height / 2 - 0.1f, 0.2f, 0.2f}, false},
        {"Standard-Rechteck", [this] { Form->BtnStandard->Click(); }, s, true},
        {"Äußerer Objektrand", [this] { Form->BtnFeldRand->Click(); }, {0, 0, 1, 1}, false},
    };
    Form->ShowForm(Polygons, nullptr, nullptr);
    for (const TFall& fall : faelle) {
        // Each case starts from Start with the flag set opposite to the expected one, so the check
        // proves the click itself sets or clears it.
        Polygons.SetTextRect(Start);
        Polygons.SetStandardTR(!fall.Standard);
        fall.Klick();
        ExpectRect(Polygons.TextRect(), fall.Soll, fall.Name);
        EXPECT_EQ(Polygons.StandardTR(), fall.Standard) << fall.Name;
    }
    // The narrower rectangle widened to the left only.
    Polygons.SetTextRect(Start);
    // The flag is still false from the last case; only the right edge is checked to stay at its
    // old place.
    Form->BtnMoveLeft->Click();
    EXPECT_NEAR(Polygons.TextRect().X + Polygons.TextRect().Width, rechts, 1e-5);
    EXPECT_EQ(Form->BtnStandard->Caption(), QStringLiteral("Standard-Rechteck"));
    EXPECT_EQ(Form->BtnFeldRand->Caption(), QStringLiteral("Äußerer Objektrand"));
    EXPECT_EQ(Form->BtnMoveLeft->toolTip(),
              QStringLiteral("Verschiebt den linken Rand\nauf den Rand des Standard-Rechtecks."));
}

TEST_F(FrmEditTextRectTest, DiscardAfterButtonsAndDragsGivesBackRectangleAndFlag)
{
    // ShowForm records the state that discard restores: rectangle Start and flag true.
    Form->ShowForm(Polygons, nullptr, nullptr);
    Form->BtnFeldRand->Click();
    Form->BtnStandard->Click();
    Form->BtnMoveDown->Click();
    // The left edge dragged on an object of 1000 x 1000.
    const TGPRectF objekt{0, 0, 1000, 1000};
    // With a 1000 x 1000 frame the drag works in object units while TextRect stays relative.
    Polygons.SetFrameRect(objekt);
    const TGPRectF rahmen = Polygons.FrameRect();
    // The press must land on the left-edge handle, halfway down the frame, or the drag would not
    // start.
    ASSERT_TRUE(Polygons.EditTextRectMouseDown(rahmen.X, rahmen.Y + rahmen.Height / 2));
    Polygons.EditTextRectLineMove(rahmen.X - 100, rahmen.Y + rahmen.Height / 2, objekt);
    // Guards that the drag changed the left edge, so discarding has a drag to undo as well as
    // three button clicks.
    ASSERT_NE(Polygons.TextRect().X, rahmen.X / 1000);

    Form->BtnVerwerfen->Click();
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Versteckt, 1);
    // Discard restores both the rectangle and the flag and leaves LayoutGeaendert unset.
    ExpectRect(Polygons.TextRect(), Start, "discarded");
    EXPECT_TRUE(Polygons.StandardTR());
    EXPECT_FALSE(LayoutGeaendert);
}

TEST_F(FrmEditTextRectTest, AcceptKeepsTheRectangleAndMarksTheLayout)
{
    Form->ShowForm(Polygons, nullptr, nullptr);
    Form->BtnFeldRand->Click();
    Form->BtnUebernehmen->Click();
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Versteckt, 1);
    EXPECT_TRUE(LayoutGeaendert);
    // Accept keeps the outer-edge rectangle (0, 0, 1, 1) with the flag cleared.
    ExpectRect(Polygons.TextRect(), {0, 0, 1, 1}, "kept");
    EXPECT_FALSE(Polygons.StandardTR());
}

TEST_F(FrmEditTextRectTest, TheDesignerAidsShowOnlyInTheDesignerMode)
{
    Form->ShowForm(Polygons, nullptr, nullptr);
    EXPECT_FALSE(Form->LbShapeName->isVisible());
    EXPECT_FALSE(Form->BtnCopy->isVisible());
    Form->BtnVerwerfen->Click();

    // Designer mode is switched between two showings; the second ShowForm must pick up the new
    // mode.
    DesignerMode = true;
    Polygons.SetTextRect({0.1f, 0.25f, 0.8f, 0.5f});
    Form->ShowForm(Polygons, nullptr, nullptr);
    EXPECT_TRUE(Form->LbShapeName->isVisible());
    EXPECT_TRUE(Form->BtnCopy->isVisible());
    EXPECT_EQ(Form->LbShapeName->text(), QString::number(int(esfEllipse)));
    // The test program runs under the German locale: a decimal comma.
    ASSERT_EQ(FormatSettings().DecimalSeparator, QChar(u','));
    QApplication::clipboard()->clear();
    Form->BtnCopy->Click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("FInnerRect := MakeRectF(0.100,0.250,0.800,0.500);\n"));
}

TEST(TextRectLineTest, ThreeDecimalsWithAPointUnderEveryLocale)
{
    // QLocale::setDefault is process-wide, so the previous default is saved and restored at the
    // end.
    const QLocale vorher;
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English)}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(TFrmEditTextRect::InnerRectLine({0.1f, 0.25f, 0.8f, 0.5f}),
                  QStringLiteral("FInnerRect := MakeRectF(0.100,0.250,0.800,0.500);"))
            << locale.name().toStdString();
        // Rounding to three decimals: 0.0626 gives 0.063 and 0.9374 gives 0.937.
        EXPECT_EQ(TFrmEditTextRect::InnerRectLine({0, 0.0626f, 1, 0.9374f}),
                  QStringLiteral("FInnerRect := MakeRectF(0.000,0.063,1.000,0.937);"))
            << locale.name().toStdString();
    }
    QLocale::setDefault(vorher);
}

}  // namespace
