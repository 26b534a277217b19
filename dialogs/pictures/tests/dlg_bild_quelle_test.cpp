#include "dialogs/pictures/dlg_bild_quelle.h"

#include "app/dialogs/tests/dialog_test_util.h"
#include "controls/dragable_panel_groups.h"
#include "controls/num_input.h"
#include "dialogs/pictures/fra_bf_frames.h"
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
        static QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bild.png"));
        QImage image(4, 3, QImage::Format_ARGB32);
        image.fill(0xFF808080);
        image.save(file);
        chain->LoadFromFile(file, true);
    }
    for (const TBildFilterTyp typ : Effekte)
        chain->AddEffekt(typ);
    return chain;
}

// Opens the dialog on Chain; Act runs while it shows and must close it.
bool Open(TImageInfos& Chain, std::function<void(TDlgBildQuelle&)> Act)
{
    WhenModal<TDlgBildQuelle>(std::move(Act));
    return TDlgBildQuelle::Instance().Bearbeiten(Chain, true, false);
}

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
        if (o.Panels == 5) {
            EXPECT_FALSE(Dialog.DPGEffekte->Panels(3)->Collapsed()) << "the last effect is expanded";
            Dialog.RBEffekt->click();
            EXPECT_EQ(Dialog.ShowImage(), 1);
            Dialog.repaint();
        }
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
        Dialog.AddEffekt(bft_Helligkeit);
        EXPECT_EQ(Dialog.ShowImage(), 1);
        EXPECT_TRUE(Dialog.Changed());
        ASSERT_EQ(Dialog.DPGEffekte->Count(), 3);
        auto* frame = dynamic_cast<TFraBFHelligkeit*>(Dialog.DPGEffekte->Panels(1)->Client());
        ASSERT_NE(frame, nullptr);
        frame->TBHelligkeit.Input->SetValue(50);
        frame->TBHelligkeit.Input->OnChangeValue(frame->TBHelligkeit.Input);
        Dialog.BtnUebernehmen->click();
    });
    ASSERT_TRUE(confirmed);
    ASSERT_EQ(chain->Count(), 1);
    EXPECT_EQ(static_cast<TBF_Helligkeit*>(chain->GetEffekt(0))->Helligkeit(), 128);
}

TEST(DlgBildQuelle, DiscardingAChangeAsksAndNoKeepsTheDialog)
{
    auto chain = Chain({});
    int asked = 0;
    const bool confirmed = Open(*chain, [&asked](TDlgBildQuelle& Dialog) {
        Dialog.AddEffekt(bft_Mosaik);
        auto no = AnswerMessage(2);
        Dialog.BtnVerwerfenClick();
        EXPECT_EQ(no->Title, QStringLiteral("Eingaben verwerfen?"));
        asked += !no->Title.isEmpty();
        EXPECT_TRUE(Dialog.isVisible());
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
        for (const int zoom : {100, 1000}) {
            Dialog.UDZoom->setValue(zoom);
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
        auto yes = AnswerMessage(1);
        Dialog.BtnVerwerfen->click();
    });
}

}  // namespace
