/*
 * Tests the font chooser TDlgSchriften, which edits either a TGPFontInfo or the text attributes of
 * a formatted-text selection. RunChooser registers the test's action with WhenModal and then calls
 * Execute with a title, the font and a sample text. The action inspects the dialog's widgets and
 * closes it with OK or Cancel. The font-class check boxes are shown to carry over from one call to
 * the next, so the fixture frees the shared instance before and after each test. One test depends
 * on the installed fonts and is skipped when no family fits.
 */
#include "dialogs/editors/text/dlg_schriften.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/text/font_class_bitmaps.h"
#include "platform/gdiplus/gp_font.h"
#include "text/form_text_attributes.h"
#include "text/form_text_caret.h"
#include "text/form_text_range.h"

#include <QImage>
#include <QPainter>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <functional>

namespace {

using dialog_test::WhenModal;

// The chooser shows; Act looks and answers it.
bool RunChooser(TGPFontInfo& Font, const QString& Text, std::function<void(TDlgSchriften&)> Act)
{
    WhenModal<TDlgSchriften>(std::move(Act));
    return TDlgSchriften::Execute(QStringLiteral("Schrift"), Font, Text);
}

void ChooseFamily(TDlgSchriften& Dialog, const QString& Name)
{
    // An IndexOf of -1 fails the assertion with the name, and the helper returns at once.
    const int index = Dialog.CBFontname->Items().IndexOf(Name);
    ASSERT_GE(index, 0) << Name.toStdString();
    Dialog.CBFontname->SetItemIndex(index);
    // The activated signal is emitted by hand after setting the index, so the dialog reacts as to
    // a pick by the user.
    emit Dialog.CBFontname->activated(index);
}

// An installed family without a bold face; empty when there is none.
QString FamilyWithoutBold()
{
    // Returns the first name, in the order of TrueTypeFontNames, whose family has a regular face
    // but no bold one. Families of the symbol class are skipped.
    const TStringList& names = TrueTypeFontNames();
    for (int i = 0; i < names.Count(); ++i) {
        const TGPFontFamily family(names[i]);
        if (family.IsStyleAvailable(FontStyleRegular) && !family.IsStyleAvailable(FontStyleBold)
            && GetFontFamily(names[i]) != ffSymbol)
            return names[i];
    }
    return QString();
}

int CountPixels(const QImage& Image, QRgb Color)
{
    int count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            count += Image.pixel(x, y) == Color;
    return count;
}

class DlgSchriftenTest : public ::testing::Test {
protected:
    void SetUp() override { TDlgSchriften::FreeInstance(); }
    void TearDown() override { TDlgSchriften::FreeInstance(); }
};

TEST_F(DlgSchriftenTest, FirstUseShowsTheClassOfTheFontAndKeepsTheChoiceOfClasses)
{
    // 0xFF000000 is opaque black in ARGB.
    TGPFontInfo font(QStringLiteral("Arial"), 12, 0xFF000000);
    bool checked = false;
    RunChooser(font, QString(), [&checked](TDlgSchriften& Dialog) {
        // On first use only the class of the font, Swiss for Arial, is checked.
        for (int family = ffDontCare; family <= ffSymbol; ++family)
            EXPECT_EQ(Dialog.ClassCheckBox(TFontFamily(family))->Checked(), family == ffSwiss) << family;
        EXPECT_GE(Dialog.CBFontname->Items().IndexOf(QStringLiteral("Arial")), 0);
        EXPECT_EQ(Dialog.CBFontname->Text(), QStringLiteral("Arial"));
        EXPECT_GE(Dialog.CBFontname->Items().IndexOf(QStringLiteral("Liberation Sans")), 0);

        // Unchecking Swiss leaves a single entry, Arial, the current font.
        Dialog.CBSwiss->click();
        EXPECT_EQ(Dialog.CBFontname->Items().Count(), 1);
        EXPECT_EQ(Dialog.CBFontname->Items().Get(0), QStringLiteral("Arial"));

        Dialog.BtnAllFamilies->Click();
        for (int family = ffDontCare; family <= ffSymbol; ++family)
            EXPECT_TRUE(Dialog.ClassCheckBox(TFontFamily(family))->Checked()) << family;
        // With every class checked, the list holds one entry more than there are TrueType names.
        EXPECT_EQ(Dialog.CBFontname->Items().Count(), TrueTypeFontNames().Count() + 1);
        // Roman is unchecked and the dialog cancelled, which tests whether the class choice
        // outlives a cancel.
        Dialog.CBRoman->click();
        checked = true;
        Dialog.BtnCancel->Click();
    });
    ASSERT_TRUE(checked);
    // Cancelling leaves the font's size as it was.
    EXPECT_EQ(font.Size(), 12);
    // The classes carry over to the next call.
    RunChooser(font, QString(), [](TDlgSchriften& Dialog) {
        // The second call opens with Roman still off and Modern still on.
        EXPECT_FALSE(Dialog.CBRoman->Checked());
        EXPECT_TRUE(Dialog.CBModern->Checked());
        Dialog.BtnCancel->Click();
    });
}

TEST_F(DlgSchriftenTest, AcceptingWritesTheStyleWholeAndTheOtherValues)
{
    TFontStyles style;
    style.Include(fsBold);
    style.Include(fsUnderline);
    TGPFontInfo font(QStringLiteral("Liberation Sans"), 10, 0xFF000000);
    font.SetStyle(style);
    const bool accepted = RunChooser(font, QStringLiteral("Probe"), [](TDlgSchriften& Dialog) {
        // A bold input font selects RBFett.
        EXPECT_TRUE(Dialog.RBFett->isChecked());
        EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Schrift"));
        Dialog.BtnAllFamilies->Click();
        ChooseFamily(Dialog, QStringLiteral("Liberation Serif"));
        EXPECT_EQ(Dialog.FamilyName(), QStringLiteral("Liberation Serif"));
        // The seven sample lines at 6 points, with a margin of 10 pixels.
        EXPECT_GT(Dialog.PBFettKursiv->height(), 7 * 6);
        EXPECT_GT(Dialog.PBFettKursiv->width(), Dialog.PBFettKursiv->height());
        EXPECT_FALSE(Dialog.SCFettKursiv->isHidden());
        // The bold-italic choice is GDI+ style 3, bold (1) plus italic (2).
        Dialog.RBFettKursiv->click();
        EXPECT_EQ(Dialog.VorschauStyle(), 3);
        // dialog_test::Change sets the size input as a user would, and the preview follows it.
        dialog_test::Change(Dialog.FIFontSize, 14);
        EXPECT_FLOAT_EQ(Dialog.VorschauSize(), 14);
        Dialog.CBFontColor->SetGPColor(0xFF102030);
        Dialog.BtnOK->Click();
    });
    ASSERT_TRUE(accepted);
    // The style is written whole: bold italic gives 3, and the input's underline is not kept.
    EXPECT_EQ(font.GPStyle(), 3);
    EXPECT_FALSE(font.Underline());
    EXPECT_EQ(font.Name(), QStringLiteral("Liberation Serif"));
    EXPECT_FLOAT_EQ(font.Size(), 14);
    EXPECT_EQ(font.Color(), 0xFF102030u);
}

TEST_F(DlgSchriftenTest, MissingStyleCannotBeAccepted)
{
    const QString family = FamilyWithoutBold();
    if (family.isEmpty())
        GTEST_SKIP() << "every installed family has a bold face";
    TGPFontInfo font(QStringLiteral("Liberation Sans"), 10, 0xFF000000);
    // Bold is requested from a family that lacks it.
    font.SetBold(true);
    RunChooser(font, QString(), [&family](TDlgSchriften& Dialog) {
        Dialog.BtnAllFamilies->Click();
        ChooseFamily(Dialog, family);
        // The missing face disables its radio button and hides its sample, while the regular
        // sample stays visible.
        EXPECT_FALSE(Dialog.RBFett->isEnabled());
        EXPECT_TRUE(Dialog.SCFett->isHidden());
        EXPECT_FALSE(Dialog.SCNormal->isHidden());
        // WrongStyle is set and OK is disabled, so the dialog cannot be accepted this way.
        EXPECT_TRUE(Dialog.WrongStyle());
        EXPECT_FALSE(Dialog.BtnOK->isEnabled());
        // The preview text becomes a warning instead of the sample.
        EXPECT_EQ(Dialog.VorschauText(),
                  QStringLiteral("Der Schriftschnitt \"Fett\" ist bei dieser Schrift nicht verfügbar!\r\n"
                                 "Wählen Sie einen anderen Schriftschnitt aus."));
        QImage image(400, 80, QImage::Format_ARGB32);
        {
            QPainter painter(&image);
            Dialog.PaintPreview(painter, image.rect());
        }
        // The warning is drawn in red on white with no black pixels, and the pixel at (4, 40)
        // stays white.
        EXPECT_GT(CountPixels(image, 0xFFFF0000), 20);
        EXPECT_EQ(CountPixels(image, 0xFF000000), 0);
        EXPECT_EQ(image.pixel(4, 40), 0xFFFFFFFFu);

        // Choosing the regular face clears the error and enables OK again.
        Dialog.RBNormal->click();
        EXPECT_FALSE(Dialog.WrongStyle());
        EXPECT_TRUE(Dialog.BtnOK->isEnabled());
        Dialog.BtnCancel->Click();
    });
    // The dialog was cancelled, so the font is still bold.
    EXPECT_TRUE(font.Bold());
}

TEST_F(DlgSchriftenTest, EmptySampleTextShowsTheStandardSentenceInBlack)
{
    // Green text, so the preview can be shown not to use the font's colour.
    TGPFontInfo font(QStringLiteral("Liberation Sans"), 20, 0xFF00FF00);
    RunChooser(font, QString(), [](TDlgSchriften& Dialog) {
        // An empty sample text shows the standard sentence at the font's size, 20.
        EXPECT_EQ(Dialog.VorschauText(),
                  QStringLiteral("Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich."));
        EXPECT_FLOAT_EQ(Dialog.VorschauSize(), 20);
        // The preview is at least as wide as the visible part of its scroll area.
        EXPECT_GE(Dialog.PBVorschau->width(), Dialog.SCVorschau->viewport()->width());
        QImage image(500, 100, QImage::Format_ARGB32);
        {
            QPainter painter(&image);
            Dialog.PaintPreview(painter, image.rect());
        }
        // The preview does not show the chosen colour.
        EXPECT_EQ(CountPixels(image, 0xFF00FF00), 0);
        EXPECT_GT(CountPixels(image, 0xFF000000), 20);
        // A typed sample replaces the standard sentence.
        Dialog.PEVorschau->setText(QStringLiteral("Hallo"));
        EXPECT_EQ(Dialog.VorschauText(), QStringLiteral("Hallo"));
        Dialog.BtnCancel->Click();
    });
}

TEST_F(DlgSchriftenTest, ListEntryShowsTheClassPictureAndTheName)
{
    TGPFontInfo font(QStringLiteral("Liberation Serif"), 10, 0xFF000000);
    RunChooser(font, QString(), [](TDlgSchriften& Dialog) {
        const int index = Dialog.CBFontname->Items().IndexOf(QStringLiteral("Liberation Serif"));
        ASSERT_GE(index, 0);
        QImage image(300, 24, QImage::Format_ARGB32);
        // A white background with a black pen, the colours the entry is drawn with here.
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setBrush(Qt::white);
            painter.setPen(Qt::black);
            Dialog.DrawFontItem(painter, index, image.rect());
        }
        const QImage& icon = FontClassBitmap(ffRoman);
        // The class picture is drawn at offset (2, 4), so icon pixel (8, 1) lands on image pixel
        // (10, 5).
        EXPECT_EQ(image.pixel(2 + 8, 4 + 1), QColor::fromRgba(icon.pixel(8, 1)).rgba());
        int dark = 0;
        // The name is drawn to the right of x = 22; more than 10 dark pixels there show it was
        // painted.
        for (int y = 0; y < 24; ++y)
            for (int x = 22; x < 300; ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(dark, 10);
        Dialog.BtnCancel->Click();
    });
    EXPECT_EQ(FontClassBitmapName(ffScript), QStringLiteral("BM_FONT_SCRIPT"));
    // An unknown class value such as 42 falls back to the name of the don't-care bitmap.
    EXPECT_EQ(FontClassBitmapName(42), QStringLiteral("BM_FONT_DONTCARE"));
}

// The attributes of a selection that mixes sizes and boldness.
class DlgSchriftenAttributesTest : public DlgSchriftenTest {
protected:
    // The shared fonts of formatted texts live while the test does.
    struct TFormTextUnit {
        // Members are built in declaration order, so InitFormText runs before Doc is built.
        // DoneFormText runs after Doc is destroyed.
        TFormTextUnit() { InitFormText(); }
        ~TFormTextUnit() { DoneFormText(); }
    } FormTextUnit;
    TMyFormText Doc{QStringLiteral("Liberation Sans"), 12, false, false};
    TMyFormCaretPos Caret{&Doc};
    // Refers to Doc's selection range; it is set after Doc because it is declared after it.
    TMyFormEditRange& Range = *Doc.SelRange();

    void SetUp() override
    {
        DlgSchriftenTest::SetUp();
        Doc.SetText(QStringLiteral("ab cd"), btjustLeft);
        Doc.FormatText(1000, 1000);
        int part = 0;
        int sub = 1;
        int chr = 0;
        // Splits the paragraph so that part 1 can be made bold at size 20 while part 0 keeps the
        // document's defaults.
        Doc.GetPara(0)->InsertAfterPart(part, sub, chr);
        Doc.GetPara(0)->GetPart(1)->SetBold(bsTrue);
        Doc.GetPara(0)->GetPart(1)->SetFontSize(20);
        // Formatted again so the changed parts are laid out before the caret moves over them.
        Doc.FormatText();
        Caret.SetPosition(0, 0);
        Range.SetStartPos(Caret);
        // Positions 0 to 5 cover all of "ab cd", so the range spans both parts.
        Caret.SetPosition(0, 5);
        Range.SetEndPos(Caret);
    }
};

TEST_F(DlgSchriftenAttributesTest, MixedSelectionShowsNothingAndKeepsItUntouched)
{
    TMyFormTextAttributes& attributes = Range.TextAttributes();
    // The mixed boldness must already show as indefinite before the dialog runs.
    ASSERT_EQ(attributes.Bold(), bsIndefinite);
    WhenModal<TDlgSchriften>([](TDlgSchriften& Dialog) {
        // A mixed selection shows an empty size and no face chosen, yet OK is enabled.
        EXPECT_TRUE(Dialog.FIFontSize->Text().isEmpty());
        EXPECT_FALSE(Dialog.RBNormal->isChecked() || Dialog.RBKursiv->isChecked() || Dialog.RBFett->isChecked()
                     || Dialog.RBFettKursiv->isChecked());
        EXPECT_TRUE(Dialog.BtnOK->isEnabled());
        Dialog.BtnOK->Click();
    });
    ASSERT_TRUE(TDlgSchriften::Execute(QStringLiteral("Zeichen"), attributes, QString()));
    // Accepting without changes keeps bold indefinite, and each part keeps its own boldness.
    EXPECT_EQ(attributes.Bold(), bsIndefinite);
    EXPECT_FALSE(Doc.GetPara(0)->GetPart(0)->AktBold());
    EXPECT_TRUE(Doc.GetPara(0)->GetPart(1)->AktBold());
}

}  // namespace
