/*
 * Tests the font frame that either follows a parent font or edits an own font, and the area font
 * frame registered around it. Load binds the frame to Own and Parent; edits write into Own
 * directly and are counted through OnChange, while AktFontInfo is read back as the frame's current
 * font. Helpers pick a name as a user would, paint the preview into an image and count exact
 * pixels. A test that needs an installed family lacking bold italic skips when there is none.
 */
#include "dialogs/editors/text/bereich_font_frame.h"
#include "dialogs/editors/text/fra_schrift.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/tests/editors_test_util.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/vcl/string_list.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using dialog_test::Change;
using editors_test::ChooseCurrent;

// An installed family without a bold italic face; empty when there is none.
QString FamilyWithoutBoldItalic()
{
    const TStringList& names = TrueTypeFontNames();
    for (int i = 0; i < names.Count(); ++i) {
        const TGPFontFamily family(names[i]);
        // Skips symbol families and returns the first remaining family that lacks the bold italic
        // face.
        if (!family.IsStyleAvailable(FontStyleBoldItalic) && GetFontFamily(names[i]) != ffSymbol)
            return names[i];
    }
    return QString();
}

void ChooseName(TFraSchrift& Frame, const QString& Name)
{
    const int index = Frame.CBFontName->findText(Name);
    // A fatal assertion here only returns from this helper; the calling test goes on.
    ASSERT_GE(index, 0) << Name.toStdString();
    Frame.CBFontName->setCurrentIndex(index);
    // Fires the handler that the frame runs when a user picks an entry.
    ChooseCurrent(Frame.CBFontName);
}

QImage Preview(TFraSchrift& Frame)
{
    QImage image(Frame.PBVorschau->size(), QImage::Format_ARGB32);
    // Filled transparent first, so pixels the paint handler leaves untouched can be told apart.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Calls the paint handler directly instead of showing the widget.
    Frame.PBVorschauPaint(painter, image.rect());
    return image;
}

int CountPixels(const QImage& Image, QRgb Color)
{
    int count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            count += Image.pixel(x, y) == Color;
    return count;
}

class FraSchriftTest : public ::testing::Test {
protected:
    FraSchriftTest()
    {
        // Sets the style bits that the tests read back as bold, italic, underline and strike-out,
        // so a name change can be seen keeping them.
        Own.SetStyle(TFontStyles::FromBits(0x0F));
        Frame.OnChange = [this](TObject*) { ++Changes; };
    }

    void Load(bool UseParent, const QString& Title = QStringLiteral("Titel"))
    {
        // Probe is the sample text and Title the dialog title; an empty Title keeps the previous
        // one.
        Frame.SetInfos(Own, Parent, UseParent, QStringLiteral("Probe"), Title);
    }

    TFontInfo Own{QStringLiteral("Liberation Sans"), 12, 0xFF000000};
    TFontInfo Parent{QStringLiteral("Liberation Serif"), 30, 0xFF0000FF};
    TFraSchrift Frame;
    int Changes = 0;
};

TEST_F(FraSchriftTest, ParentFontShowsDisabledUntilTheOwnFontIsChosen)
{
    Load(true);
    EXPECT_TRUE(Frame.RBFontParent->Checked());
    EXPECT_FALSE(Frame.PnFontInfos->isEnabled());
    EXPECT_FALSE(Frame.BtnBereich->isEnabled());
    // While the parent is followed, the controls show the parent's name and size.
    EXPECT_EQ(Frame.CBFontName->currentText(), QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(Frame.FIFontSize->Value(), 30);
    EXPECT_EQ(Changes, 0);

    Frame.RBFontDefined->click();
    EXPECT_FALSE(Frame.UseParentFont());
    EXPECT_TRUE(Frame.PnFontInfos->isEnabled());
    EXPECT_TRUE(Frame.BtnBereich->isEnabled());
    EXPECT_EQ(Frame.CBFontName->currentText(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(Frame.FIFontSize->Value(), 12);
    EXPECT_EQ(Own.Name(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(Changes, 1);

    Frame.RBFontParent->click();
    EXPECT_TRUE(Frame.UseParentFont());
    // Returning to the parent leaves the own font's values in Own.
    EXPECT_EQ(Own.Size(), 12.0f);
    EXPECT_EQ(Changes, 2);
}

TEST_F(FraSchriftTest, NameChangeKeepsTheLinesAndFallsBackToAnOfferedFace)
{
    Load(false);
    // The four loaded style bits select the bold italic entry.
    EXPECT_EQ(Frame.CBFontStyle->currentData().toInt(), int(FontStyleBoldItalic));
    ChooseName(Frame, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(Own.Name(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(Own.Bold() && Own.Italic() && Own.Underline() && Own.StrikeOut());
    EXPECT_EQ(Frame.AktFontInfo().Name(), QStringLiteral("Liberation Serif"));
    // AktFontInfo keeps a size of 20 whatever the own size is, as the next test also shows.
    EXPECT_EQ(Frame.AktFontInfo().Size(), 20.0f);
    EXPECT_EQ(Changes, 1);

    const QString lacking = FamilyWithoutBoldItalic();
    if (lacking.isEmpty())
        GTEST_SKIP() << "every installed family has a bold italic face";
    ChooseName(Frame, lacking);
    const TGPFontFamily family(lacking);
    // The style falls back to bold if the family has it, otherwise to the first listed style;
    // underline and strike-out survive either way.
    const int expected = family.IsStyleAvailable(FontStyleBold) ? FontStyleBold
                         : Frame.CBFontStyle->itemData(0).toInt();
    EXPECT_EQ(Frame.CBFontStyle->currentData().toInt(), expected);
    EXPECT_EQ(Own.GPStyle(), expected);
    EXPECT_TRUE(Own.Underline() && Own.StrikeOut());
}

TEST_F(FraSchriftTest, StyleSizeColourAndLinesGoIntoTheOwnFont)
{
    Load(false);
    Frame.CBFontStyle->setCurrentIndex(Frame.CBFontStyle->findData(int(FontStyleRegular)));
    ChooseCurrent(Frame.CBFontStyle);
    EXPECT_FALSE(Own.Bold() || Own.Italic());
    EXPECT_TRUE(Own.Underline() && Own.StrikeOut());

    Change(Frame.FIFontSize, 1500);
    EXPECT_EQ(Own.Size(), 1500.0f);
    EXPECT_EQ(Frame.AktFontInfo().Size(), 20.0f);

    Frame.CBUnderline->click();
    EXPECT_FALSE(Own.Underline());
    EXPECT_FALSE(Frame.AktFontInfo().Underline());

    Frame.CBFontColor->SetGPColor(0xFFFFFF00);
    Frame.CBFontColor->OnChanged(Frame.CBFontColor);
    EXPECT_EQ(Own.Color(), 0xFFFFFF00u);
    EXPECT_EQ(Frame.AktFontInfo().Color(), 0xFFFFFF00u);
    // There is one notice each for style, size, underline and colour.
    EXPECT_EQ(Changes, 4);
}

TEST_F(FraSchriftTest, TakingTheParentFontCopiesAllOfIt)
{
    Parent.SetStyle(TFontStyles(fsItalic));
    Load(false);
    Frame.BtnBereich->click();
    EXPECT_EQ(Own.Name(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(Own.Size(), 30.0f);
    EXPECT_EQ(Own.Color(), 0xFF0000FFu);
    // Taking the parent font copies its style too, so Own loses bold, underline and strike-out.
    EXPECT_TRUE(Own.Italic() && !Own.Bold() && !Own.Underline());
    EXPECT_EQ(Frame.CBFontName->currentText(), QStringLiteral("Liberation Serif"));
    EXPECT_FALSE(Frame.UseParentFont());
    EXPECT_EQ(Changes, 1);
}

TEST_F(FraSchriftTest, UninstalledNameIsShownAndListsStandardAlone)
{
    Own.SetName(QStringLiteral("Gibt Es Nicht"));
    Load(false);
    EXPECT_EQ(Frame.CBFontName->currentText(), QStringLiteral("Gibt Es Nicht"));
    // A name that is not installed offers only the Standard style.
    ASSERT_EQ(Frame.CBFontStyle->count(), 1);
    EXPECT_EQ(Frame.CBFontStyle->itemText(0), QStringLiteral("Standard"));
}

TEST_F(FraSchriftTest, EmptyTitleKeepsThePreviousOne)
{
    Load(false, QStringLiteral("Erster"));
    Load(false, QString());
    EXPECT_EQ(Frame.DlgTitle(), QStringLiteral("Erster"));
    EXPECT_EQ(Frame.Text(), QStringLiteral("Probe"));
}

TEST_F(FraSchriftTest, UpdatedParentFontShowsWhileInUse)
{
    Load(true);
    const TFontInfo moved(QStringLiteral("Liberation Mono"), 9, 0xFF000000);
    // While the parent font is followed, the controls show the updated parent at once.
    Frame.UpdateParentFont(moved);
    EXPECT_EQ(Frame.CBFontName->currentText(), QStringLiteral("Liberation Mono"));
    Frame.BtnBereich->setEnabled(true);
    Frame.RBFontDefined->click();
    Frame.BtnBereich->click();
    EXPECT_EQ(Own.Name(), QStringLiteral("Liberation Mono"));
}

TEST_F(FraSchriftTest, PreviewPaintsOnTheContrastColourInAGreyFrame)
{
    struct TCase {
        ARGB Text;
        QRgb Background;
    };
    // Black text gets a white ground and yellow text a grey one, so the text stays readable.
    for (const TCase& c : {TCase{0xFF000000, 0xFFFFFFFF}, TCase{0xFFFFFF00, 0xFF808080}}) {
        Own.SetColor(c.Text);
        Load(false);
        const QImage image = Preview(Frame);
        // The corner and the right edge belong to the grey frame.
        EXPECT_EQ(image.pixel(0, 0), 0xFF808080u);
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() / 2), 0xFF808080u);
        EXPECT_EQ(image.pixel(3, 3), c.Background) << std::hex << c.Text;
        // ORing in 0xFF000000 makes the colour opaque for the comparison with painted pixels.
        EXPECT_GT(CountPixels(image, c.Text | 0xFF000000), 20) << std::hex << c.Text;
    }
}

TEST(BereichFontFrame, RegisteredFrameServesTheAreaDialog)
{
    // Clears the fill frame factory so only the font frame is registered; the test ends by
    // clearing that factory too, so later tests find none.
    SetBereichFillFrameFactory(nullptr);
    RegisterBereichFontFrame();
    EXPECT_FALSE(BereichLayoutAvailable());
    auto frame = std::make_unique<TFraBereichSchrift>(nullptr);
    frame->SetParentCaptions(QStringLiteral("wie Seite"), QStringLiteral("Übernehme Schrift der Seite"));
    EXPECT_EQ(frame->RBFontParentCaption(), QStringLiteral("wie Seite"));
    EXPECT_EQ(frame->BtnBereichCaption(), QStringLiteral("Übernehme Schrift der Seite"));
    TFontInfo own(QStringLiteral("Liberation Sans"), 10, 0xFF000000);
    const TFontInfo parent(QStringLiteral("Liberation Serif"), 10, 0xFF000000);
    // The parent captions set above replace the text frame's own wording.
    frame->SetInfos(own, parent, true, QString(), QStringLiteral("Bereichsschrift auswählen:"));
    EXPECT_TRUE(frame->UseParentFont());
    frame->Frame()->RBFontDefined->click();
    EXPECT_FALSE(frame->UseParentFont());
    SetBereichFontFrameFactory(nullptr);
}

}  // namespace
