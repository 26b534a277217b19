/*
 * Exercises the picture source dialog on a 4 x 3 grey picture and a chosen effect chain, opened
 * modally through Open with the test's actions run while it shows. The actions drive the dialog as
 * a user would: panel clicks, right-drags that draw a section frame, left-drags on the frame,
 * effect panels dragged into a new order and colour pickers used over the preview. Results are
 * read from the dialog's own chain, ImageInfos, and after closing from the caller's chain, which
 * only confirmation changes. Message boxes are answered in advance with AnswerMessage, 1 for yes
 * and 2 for no.
 */
#include "dialogs/pictures/dlg_bild_quelle.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/dragable_panel_groups.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "dialogs/pictures/fra_bf_frames.h"
#include "dialogs/pictures/fra_bf_frames_farbwahl.h"
#include "dialogs/pictures/fra_bf_original.h"
#include "pictures/bild_stages.h"
#include "pictures/bild_effekte.h"
#include "pictures/image_infos.h"
#include "platform/vcl/modal_result.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

// A chain with a 4 × 3 picture and the given effects.
std::unique_ptr<TImageInfos> Chain(const std::vector<TBildFilterTyp>& Effekte, bool WithPicture = true)
{
    auto chain = std::make_unique<TImageInfos>();
    if (WithPicture) {
        // Static so the directory and its file outlive every chain of the run; the picture is
        // written anew on each call.
        static QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bild.png"));
        QImage image(4, 3, QImage::Format_ARGB32);
        // Opaque mid grey, the colour the picker test expects to read back.
        image.fill(0xFF808080);
        image.save(file);
        chain->LoadFromFile(file, true);
    }
    // Effects are added in the listed order, which the dialog shows as panels after panel 0.
    for (const TBildFilterTyp typ : Effekte)
        chain->AddEffekt(typ);
    return chain;
}

// Opens the dialog on Chain; Act runs while it shows and must close it.
bool Open(TImageInfos& Chain, std::function<void(TDlgBildQuelle&)> Act)
{
    // The handler is registered before Bearbeiten, which blocks until the dialog closes; the
    // result is true after BtnUebernehmen and false after discarding.
    WhenModal<TDlgBildQuelle>(std::move(Act));
    return TDlgBildQuelle::Instance().Bearbeiten(Chain, true, false);
}

// The paint-box point of the 4 × 3 picture's point (X, Y) as last drawn.
QPoint At(const TDlgBildQuelle& Dialog, double X, double Y)
{
    // PicRect is where the picture was last drawn, so a repaint must come first after any zoom or
    // view change; with PicRect at (10, 10) and 400 x 300, picture point (2, 1) maps to (210,
    // 110).
    const QRect pic = Dialog.PicRect();
    return QPoint(pic.left() + int(std::lround(X / 4.0 * pic.width())),
                  pic.top() + int(std::lround(Y / 3.0 * pic.height())));
}

// Shows the source view with a section frame drawn by a right-drag.
void DrawSection(TDlgBildQuelle& Dialog, QPoint From, QPoint To)
{
    // The section option and the source view (mode 0) are needed before a right-drag draws a
    // frame; painting first makes PicRect current.
    Dialog.FraBFOriginal()->RBBildAusschnitt->click();
    Dialog.SetShowImage(0);
    Dialog.repaint();
    QApplication::processEvents();
    Dialog.PBBildMouseDown(At(Dialog, From.x(), From.y()), Qt::RightButton);
    Dialog.PBBildMouseMove(At(Dialog, To.x(), To.y()), Qt::RightButton);
    Dialog.PBBildMouseUp(Qt::RightButton);
    Dialog.repaint();
    QApplication::processEvents();
}

// A left-drag from the paint-box point From by Delta, hovering first so
// that the frame's part under the mouse is known.
void LeftDrag(TDlgBildQuelle& Dialog, QPoint From, QPoint Delta)
{
    Dialog.PBBildMouseMove(From, Qt::NoButton);
    Dialog.PBBildMouseDown(From, Qt::LeftButton);
    Dialog.PBBildMouseMove(From + Delta, Qt::LeftButton);
    Dialog.PBBildMouseUp(Qt::LeftButton);
    Dialog.repaint();
    QApplication::processEvents();
}

void ExpectRect(const TRect& R, int Left, int Top, int Right, int Bottom)
{
    EXPECT_EQ(R.Left, Left);
    EXPECT_EQ(R.Top, Top);
    EXPECT_EQ(R.Right, Right);
    EXPECT_EQ(R.Bottom, Bottom);
}

// Per case: the chain's effects, whether it has a picture, whether the effect view can be chosen,
// the view mode on opening and the panel count, which is the effect count plus two.
struct Opening {
    const char* Name;
    std::vector<TBildFilterTyp> Effekte;
    bool WithPicture;
    bool EffektEnabled;
    int Mode;
    int Panels;
};

class OpeningTest : public ::testing::TestWithParam<Opening> {};

TEST_P(OpeningTest, ShowsThePanelsAndTheModeOfTheChain)
{
    const Opening& o = GetParam();
    auto chain = Chain(o.Effekte, o.WithPicture);
    const bool confirmed = Open(*chain, [&o](TDlgBildQuelle& Dialog) {
        EXPECT_EQ(Dialog.RBEffekt->isEnabled(), o.EffektEnabled);
        EXPECT_EQ(Dialog.ShowImage(), o.Mode);
        EXPECT_EQ(Dialog.DPGEffekte->Count(), o.Panels);
        EXPECT_FALSE(Dialog.Changed());
        // At 100 % the paint box fills the scroll box but for its margins,
        // also at the run's first opening.
        EXPECT_EQ(Dialog.SBBild->widget()->size(), Dialog.SBBild->viewport()->size() - QSize(8, 8));
        // With three effects, panel 3 is the last effect and starts expanded; choosing the effect
        // view sets mode 1.
        if (o.Panels == 5) {
            EXPECT_FALSE(Dialog.DPGEffekte->Panels(3)->Collapsed()) << "the last effect is expanded";
            Dialog.RBEffekt->click();
            EXPECT_EQ(Dialog.ShowImage(), 1);
            Dialog.repaint();
        }
        // Nothing was changed, so discarding closes without a question.
        Dialog.BtnVerwerfen->click();
    });
    EXPECT_FALSE(confirmed);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, OpeningTest,
    ::testing::Values(Opening{"NoEffects", {}, true, false, 2, 2}, Opening{"NoPicture", {}, false, false, 0, 2},
                      Opening{"ThreeEffects", {bft_Mosaik, bft_Inverse, bft_Helligkeit}, true, true, 2, 5}),
    [](const ::testing::TestParamInfo<Opening>& Info) { return std::string(Info.param.Name); });

TEST(DlgBildQuelle, AddedBrightnessIsCopiedBackOnConfirmation)
{
    auto chain = Chain({});
    const bool confirmed = Open(*chain, [](TDlgBildQuelle& Dialog) {
        // Adding an effect switches to the effect view (mode 1), marks the dialog changed and puts
        // its panel at index 1.
        Dialog.AddEffekt(bft_Helligkeit);
        EXPECT_EQ(Dialog.ShowImage(), 1);
        EXPECT_TRUE(Dialog.Changed());
        ASSERT_EQ(Dialog.DPGEffekte->Count(), 3);
        auto* frame = dynamic_cast<TFraBFHelligkeit*>(Dialog.DPGEffekte->Panels(1)->Client());
        ASSERT_NE(frame, nullptr);
        // SetValue alone reports nothing, so the change handler is called as typing would.
        frame->TBHelligkeit.Input->SetValue(50);
        frame->TBHelligkeit.Input->OnChangeValue(frame->TBHelligkeit.Input);
        Dialog.BtnUebernehmen->click();
    });
    ASSERT_TRUE(confirmed);
    ASSERT_EQ(chain->Count(), 1);
    // The brightness 50 typed is stored as 128 and reaches the caller's chain only through
    // confirmation.
    EXPECT_EQ(static_cast<TBF_Helligkeit*>(chain->GetEffekt(0))->Helligkeit(), 128);
}

TEST(DlgBildQuelle, DiscardingAChangeAsksAndNoKeepsTheDialog)
{
    auto chain = Chain({});
    int asked = 0;
    const bool confirmed = Open(*chain, [&asked](TDlgBildQuelle& Dialog) {
        Dialog.AddEffekt(bft_Mosaik);
        // Answer 2, no, to the discard question keeps the dialog open; the message's title is
        // captured.
        auto no = AnswerMessage(2);
        Dialog.BtnVerwerfenClick();
        EXPECT_EQ(no->Title, QStringLiteral("Eingaben verwerfen?"));
        // A non-empty title counts as one question asked.
        asked += !no->Title.isEmpty();
        EXPECT_TRUE(Dialog.isVisible());
        // Answer 1, yes, lets the second discard close the dialog.
        auto yes = AnswerMessage(1);
        Dialog.BtnVerwerfenClick();
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(chain->Count(), 0) << "the caller's chain is untouched";
}

TEST(DlgBildQuelle, DeletingAsksWithTheCaptionAndNoKeepsTheEffect)
{
    auto chain = Chain({bft_Mosaik});
    Open(*chain, [](TDlgBildQuelle& Dialog) {
        auto no = AnswerMessage(2);
        // CanDeletePanel asks with the effect's caption in quotes; answer no returns false and
        // leaves the effect and Changed as they were.
        EXPECT_FALSE(Dialog.DPGEffekte->CanDeletePanel(Dialog.DPGEffekte->Panels(1)));
        EXPECT_TRUE(no->Text.contains(QStringLiteral("\"Mosaik\"")));
        EXPECT_TRUE(no->Text.contains(QStringLiteral("Soll der Filter / Effekt")));
        EXPECT_EQ(Dialog.ImageInfos()->Count(), 1);
        EXPECT_FALSE(Dialog.Changed());
        Dialog.BtnVerwerfen->click();
    });
}

TEST(DlgBildQuelle, ARightDragStoresTheSameSectionAtAnyZoom)
{
    auto chain = Chain({});
    Open(*chain, [](TDlgBildQuelle& Dialog) {
        Dialog.FraBFOriginal()->RBBildAusschnitt->click();
        Dialog.SetShowImage(0);
        std::vector<TRect> sections;
        // The same picture points at 100 % and 1000 % zoom must give the same section in picture
        // pixels.
        for (const int zoom : {100, 1000}) {
            Dialog.UDZoom->setValue(zoom);
            // Repainting updates PicRect for the new zoom before the points are computed.
            Dialog.repaint();
            QApplication::processEvents();
            const QRect pic = Dialog.PicRect();
            // Picture points (1, 1) to (3, 2) of the 4 × 3 picture.
            const auto at = [&pic](double X, double Y) {
                return QPoint(pic.left() + int(std::lround(X / 4.0 * pic.width())),
                              pic.top() + int(std::lround(Y / 3.0 * pic.height())));
            };
            Dialog.PBBildMouseDown(at(1, 1), Qt::RightButton);
            Dialog.PBBildMouseMove(at(3, 2), Qt::RightButton);
            Dialog.PBBildMouseUp(Qt::RightButton);
            sections.push_back(Dialog.ImageInfos()->OriginalBild().Ausschnitt());
        }
        for (const TRect& r : sections) {
            EXPECT_EQ(r.Left, 1);
            EXPECT_EQ(r.Top, 1);
            EXPECT_EQ(r.Right, 3);
            EXPECT_EQ(r.Bottom, 2);
        }
        // Yes is prepared for a discard question should the new section count as a change.
        auto yes = AnswerMessage(1);
        Dialog.BtnVerwerfen->click();
    });
}

TEST(DlgBildQuelle, DraggedFrameEdgesStopFiveBeyondThePictureAndAtOne)
{
    auto chain = Chain({});
    Open(*chain, [](TDlgBildQuelle& Dialog) {
        DrawSection(Dialog, QPoint(2, 1), QPoint(3, 2));
        const TRect& section = Dialog.ImageInfos()->OriginalBild().Ausschnitt();
        ExpectRect(section, 2, 1, 3, 2);
        // Dragging the bottom-right corner far out stops five pixels past the 4 x 3 picture: right
        // 4 + 5 = 9, bottom 3 + 5 = 8.
        LeftDrag(Dialog, At(Dialog, 3, 2), QPoint(5000, 5000));
        ExpectRect(section, 2, 1, 4 + 5, 3 + 5);
        // Dragging the top-left corner far out stops at 1 on both axes, with the opposite corner
        // unmoved.
        LeftDrag(Dialog, At(Dialog, 2, 1), QPoint(-5000, -5000));
        ExpectRect(section, 1, 1, 9, 8);
        // The whole frame cannot leave the bounds on either axis.
        LeftDrag(Dialog, At(Dialog, 2, 2), QPoint(-300, 300));
        // Left is already at 1 and bottom at 8, so the move is refused whole rather than applied
        // along the other axis.
        ExpectRect(section, 1, 1, 9, 8);
        auto yes = AnswerMessage(1);
        Dialog.BtnVerwerfen->click();
    });
}

TEST(DlgBildQuelle, TheInnerPartMovesTheWholeFrame)
{
    auto chain = Chain({});
    Open(*chain, [](TDlgBildQuelle& Dialog) {
        DrawSection(Dialog, QPoint(1, 1), QPoint(2, 2));
        // From a quarter inside the frame one picture pixel to the right.
        LeftDrag(Dialog, At(Dialog, 1.25, 1.5), At(Dialog, 2.25, 1.5) - At(Dialog, 1.25, 1.5));
        // The whole 1 x 1 frame shifts by one: left 1 to 2, right 2 to 3, top and bottom
        // unchanged.
        ExpectRect(Dialog.ImageInfos()->OriginalBild().Ausschnitt(), 2, 1, 3, 2);
        auto yes = AnswerMessage(1);
        Dialog.BtnVerwerfen->click();
    });
}

TEST(DlgBildQuelle, AStoredSectionIsTheFrameAndAClickKeepsIt)
{
    auto chain = Chain({});
    // A stored section with Komplett off is shown as the frame on opening.
    chain->OriginalBild().SetKomplett(false);
    chain->OriginalBild().SetAusschnitt(TRect{1, 1, 3, 2});
    Open(*chain, [](TDlgBildQuelle& Dialog) {
        Dialog.SetShowImage(0);
        Dialog.repaint();
        QApplication::processEvents();
        // BmpRect holds the frame in picture pixels, equal to the stored section.
        ExpectRect(Dialog.BmpRect(), 1, 1, 3, 2);
        // A press and release without movement at (0.5, 2.5), outside the frame, leaves the
        // section as it was.
        Dialog.PBBildMouseDown(At(Dialog, 0.5, 2.5), Qt::LeftButton);
        Dialog.PBBildMouseUp(Qt::LeftButton);
        ExpectRect(Dialog.ImageInfos()->OriginalBild().Ausschnitt(), 1, 1, 3, 2);
        Dialog.BtnVerwerfen->click();
    });
}

TEST(DlgBildQuelle, DraggingTheSecondEffectAboveTheFirstSwapsThemUnasked)
{
    auto chain = Chain({bft_Helligkeit, bft_Mosaik, bft_Inverse});
    // The caller's second effect, checked after closing to show the caller's chain kept its order.
    TBildFilterBasis* second = chain->GetEffekt(1);
    const bool confirmed = Open(*chain, [](TDlgBildQuelle& Dialog) {
        TDragablePanelGroup& group = *Dialog.DPGEffekte;
        // Panel 0 is the source, so panels 1 and 2 hold the first two effects; panel 2 is dropped
        // on panel 1 and the drag ended.
        TDragablePanel* dragged = group.Panels(2);
        group.PanelDragDrop(group.Panels(1), dragged);
        group.PanelEndDrag(dragged);
        const TImageInfos& clone = *Dialog.ImageInfos();
        EXPECT_EQ(clone.GetEffekt(0)->FilterTyp(), bft_Mosaik);
        EXPECT_EQ(clone.GetEffekt(1)->FilterTyp(), bft_Helligkeit);
        EXPECT_EQ(clone.GetEffekt(2)->FilterTyp(), bft_Inverse);
        // Reordering marks nothing changed, so discarding does not ask.
        EXPECT_FALSE(Dialog.Changed());
        const auto asked = Dialog.Changed() ? AnswerMessage(1) : nullptr;
        Dialog.BtnVerwerfen->click();
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(chain->GetEffekt(1), second);
}

// The user presses or releases a picker button.
void Toggle(TImgSpeedBtn* Button)
{
    // The down state is flipped first, then the click is sent, as a pressed speed button would
    // report it.
    Button->SetDown(!Button->Down());
    Button->Click();
}

TEST(DlgBildQuelle, APickedColourIsTakenOnReleaseAndLeavingThePreviewKeepsTheOld)
{
    auto chain = Chain({bft_Bitonal});
    Open(*chain, [](TDlgBildQuelle& Dialog) {
        TDragablePanel* panel = Dialog.DPGEffekte->Panels(1);
        // The bitonal panel is made current so its effect is AktEffekt, the one the picker writes
        // to.
        Dialog.DPGEffekte->SetCurrentPanel(panel);
        auto* frame = dynamic_cast<TFraBFBitonal*>(panel->Client());
        ASSERT_NE(frame, nullptr);
        auto* bitonal = dynamic_cast<TBF_Bitonal*>(Dialog.AktEffekt());
        ASSERT_NE(bitonal, nullptr);
        const ARGB before = bitonal->DarkColor();

        Toggle(frame->BtnDarkColor);
        // While a picker is down the output view cannot be chosen.
        EXPECT_FALSE(Dialog.RBAusgabe->isEnabled());
        Dialog.repaint();
        QApplication::processEvents();
        // The preview's centre lies on the grey picture; hovering there sets the box colour and
        // releasing the left button takes it.
        const QPoint inside = Dialog.PreviewImage().rect().center();
        Dialog.PBBildMouseMove(inside, Qt::NoButton);
        Dialog.PBBildMouseUp(Qt::LeftButton);
        EXPECT_EQ(bitonal->DarkColor(), 0xFF808080u);
        EXPECT_FALSE(frame->BtnDarkColor->Down());
        EXPECT_TRUE(Dialog.RBAusgabe->isEnabled());

        // The old colour is restored in effect and frame before the second round.
        bitonal->SetDarkColor(before);
        frame->SetValues(*bitonal);
        Toggle(frame->BtnDarkColor);
        Dialog.PBBildMouseMove(inside, Qt::NoButton);
        // Moving outside the preview and then releasing the picker by its button keeps the colour
        // from before.
        Dialog.PBBildMouseMove(QPoint(-40, -40), Qt::NoButton);
        Toggle(frame->BtnDarkColor);
        EXPECT_EQ(bitonal->DarkColor(), before);

        auto yes = AnswerMessage(1);
        Dialog.BtnVerwerfen->click();
    });
}

}  // namespace
