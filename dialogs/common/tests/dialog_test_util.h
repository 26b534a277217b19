#pragma once

// Driving modal dialogs in tests: an action queued to run once the next
// modal window shows, and answers to the message dialogs it opens.

#include "controls/ext_dlg.h"
#include "controls/num_input.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace dialog_test {

// Act runs on the modal window of type T once it shows; another window
// fails the test and is closed. An action no window took by the end of
// the test is dropped with it.
template <class T>
void WhenModal(std::function<void(T&)> Act)
{
    QTimer::singleShot(0, zk::testing::TestContext(), [Act] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<T*>(modal);
        if (!window) {
            ADD_FAILURE() << "expected another modal window";
            if (modal)
                modal->close();
            return;
        }
        Act(*window);
    });
}

// A message dialog as it was shown.
struct TShownMessage {
    QString Title;
    QString Text;
    QStringList Buttons;
};

// Answers the next message dialog with its button Number (from 1) and
// records what it showed.
inline std::shared_ptr<TShownMessage> AnswerMessage(int Number)
{
    auto shown = std::make_shared<TShownMessage>();
    WhenModal<TExtDlgWindow>([shown, Number](TExtDlgWindow& Window) {
        shown->Title = Window.windowTitle();
        shown->Text = Window.Dialog()->Text();
        for (TImgButton* button : Window.Buttons)
            shown->Buttons << button->Caption();
        if (int(Window.Buttons.size()) < Number) {
            ADD_FAILURE() << "the message has no button " << Number;
            Window.close();
            return;
        }
        Window.Buttons[size_t(Number - 1)]->click();
    });
    return shown;
}

// A value entered as the user does: the input takes it and reports the change.
inline void Change(TFloatInput* Input, double Value)
{
    Input->SetValue(Value);
    if (Input->OnChangeValue)
        Input->OnChangeValue(Input);
}

// The pixels of Area in Bild dark enough to be text.
inline int DarkPixels(const QImage& Bild, const QRect& Area)
{
    int dark = 0;
    const QRect r = Area & Bild.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(Bild.pixel(x, y)) < 100;
    return dark;
}

}  // namespace dialog_test
