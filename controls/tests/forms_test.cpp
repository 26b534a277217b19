/*
 * Tests where a form without an explicit position comes up, and that a form placed by its code
 * keeps its place. Before each test the fixture shows a main window and registers it as the main
 * form, and it clears it afterwards. Fuelle gives a form a fixed 300 by 150 content so that its
 * size hint is known.
 */
#include "base/basics_forms.h"
#include "controls/forms.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

struct FormsTest : ::testing::Test {
    QWidget Haupt;

    void SetUp() override
    {
        Haupt.setGeometry(20, 10, 700, 500);
        Haupt.show();
        SetMainForm(&Haupt);
    }
    // Cleared so that no later test sees a pointer to this fixture's destroyed widget.
    void TearDown() override { SetMainForm(nullptr); }

    // A form laid out around a 300 x 150 content.
    static void Fuelle(TForm& Form)
    {
        auto* layout = new QVBoxLayout(&Form);
        auto* inhalt = new QLabel(QStringLiteral("Inhalt"));
        inhalt->setFixedSize(300, 150);
        layout->addWidget(inhalt);
    }
};

TEST_F(FormsTest, AFormWithoutAPlaceComesUpAtItsSizeCentredOnTheMainWindow)
{
    // With and without an owner, shown modally and not.
    for (const bool modal : {true, false}) {
        for (const bool eigner : {true, false}) {
            SCOPED_TRACE(testing::Message() << "modal " << modal << ", owner " << eigner);
            QWidget anderer;
            anderer.setGeometry(400, 300, 200, 100);
            TForm form(eigner ? &anderer : nullptr);
            Fuelle(form);
            QRect gezeigt;
            // The timer has the form as its context and fires inside ShowModal's loop, or in
            // processEvents for the non-modal show; it records the frame and ends the modal loop
            // with mrOk.
            QTimer::singleShot(0, &form, [&] {
                gezeigt = form.frameGeometry();
                form.SetModalResult(mrOk);
            });
            if (modal) {
                form.ShowModal();
            } else {
                form.show();
                QCoreApplication::processEvents();
            }
            ASSERT_TRUE(gezeigt.isValid());
            EXPECT_EQ(gezeigt.size(), form.frameGeometry().size());
            EXPECT_EQ(form.size(), form.sizeHint());
            // The form takes its size hint and centres on the main window within 2 pixels, whether
            // or not it has an owner.
            const QPoint abstand = gezeigt.center() - Haupt.frameGeometry().center();
            EXPECT_LE(std::abs(abstand.x()), 2);
            EXPECT_LE(std::abs(abstand.y()), 2);
        }
    }
}

TEST_F(FormsTest, AFormThatPlacesItselfKeepsItsPlace)
{
    TForm form;
    Fuelle(form);
    form.move(3, 4);
    form.show();
    EXPECT_EQ(form.pos(), QPoint(3, 4));
    // Moved by the user and shown again: where it was.
    form.hide();
    // After it is moved and shown again, the form stays where it was put and is not centred again.
    form.move(50, 60);
    form.show();
    EXPECT_EQ(form.pos(), QPoint(50, 60));
}

}  // namespace
