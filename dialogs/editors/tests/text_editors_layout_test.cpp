// A form object's font effects and font as the editors leave them survive
// writing the object and reading it back.

#include "dialogs/editors/text/dlg_schriften.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"

#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/tests/stream_fixture.h"
#include "dialogs/editors/tests/editors_test_util.h"
#include "document/tests/test_document.h"
#include "objects/feld_form.h"
#include "text/font_info.h"
#include "text/schrift_info.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEditorsLayout, EffectsAndFontChosenInTheEditorsAreWrittenWithTheObject)
{
    TTestArea area;
    // The effects frame edits this form's SchriftInfo and the font dialog edits its
    // DefinedFontInfo, so both end up in one object that is written once.
    TFeldForm form(area.Bereich, nullptr, 100, 100);

    TFraSchriftEffekte frame;
    frame.OnGetCharCount = [](QWidget*) { return CountTextChars(QStringLiteral("Juli")); };
    frame.SetInfos(&form.SchriftInfo());
    frame.RBGluehen->click();
    // A glow of 2.5 is stored as 25, as read back below.
    dialog_test::Change(frame.FIGluehen, 2.5);
    frame.RBMehrfLinie->click();
    editors_test::AnswerColorDialog(0xFF0000AA);
    // Appended after the four default outline colours, so it is read back at index 4 of five.
    frame.BtnMULColorAppend->Click();
    frame.FraTanzendeZeichen->CPRotate->SetChecked(true);

    // Freeing the single dialog first makes Execute build a new one for the action below.
    TDlgSchriften::FreeInstance();
    dialog_test::WhenModal<TDlgSchriften>([](TDlgSchriften& Dialog) {
        Dialog.BtnAllFamilies->Click();
        const int index = Dialog.CBFontname->Items().IndexOf(QStringLiteral("Liberation Serif"));
        Dialog.CBFontname->SetItemIndex(index);
        // activated is emitted by hand, as a user's pick would be, after the index is set.
        emit Dialog.CBFontname->activated(index);
        Dialog.RBFett->click();
        dialog_test::Change(Dialog.FIFontSize, 14);
        Dialog.BtnOK->Click();
    });
    ASSERT_TRUE(TDlgSchriften::Execute(QStringLiteral("Schriftart"), form.DefinedFontInfo(), QString()));
    TDlgSchriften::FreeInstance();

    // Written collects the bytes _Write puts out, and ReadFrom feeds them to _Read of a second
    // form.
    const QByteArray bytes = Written([&form](TWriter& Writer) { form._Write(Writer); });
    TFeldForm read(area.Bereich, nullptr, 0, 0);
    // The record starts with the kind, which the reader of the layout takes.
    ReadFrom(bytes.mid(6), [&read](TReader& Reader) { read._Read(Reader); });
    const TSchriftInfo& info = read.SchriftInfo();
    EXPECT_EQ(info.TextEffekt(), teGluehen);
    EXPECT_FLOAT_EQ(info.BreiteGluehen(), 25);
    EXPECT_EQ(info.TextOutline(), toMultiColor);
    ASSERT_EQ(info.MehrfarbenUL().size(), 5u);
    EXPECT_EQ(info.MehrfarbenUL()[4], 0xFF0000AAu);
    EXPECT_TRUE(info.CharRotate());
    EXPECT_EQ(read.DefinedFontInfo().Name(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(read.DefinedFontInfo().Bold());
    EXPECT_FALSE(read.DefinedFontInfo().Italic());
    EXPECT_FLOAT_EQ(read.DefinedFontInfo().Size(), 14);
}

}  // namespace
