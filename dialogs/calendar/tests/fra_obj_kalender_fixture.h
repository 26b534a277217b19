#pragma once

// The layout page bound to a new calendar object of a given arrangement,
// counting its change notices.

#include "calendar/feld_kalender.h"
#include "controls/data_combo_box.h"
#include "dialogs/calendar/fra_obj_kalender.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include <memory>

struct FraObjKalenderSeite : ::testing::Test {
    FraObjKalenderSeite() { Frame.OnChanged = [this](TObject*) { ++Meldungen; }; }
    // Binds Feld in the arrangement Art; loading must not notify.
    void Binde(TKalenderType Art)
    {
        Feld->SetKalenderType(Art);
        Frame.SetInfos(Feld.get());
        EXPECT_EQ(Meldungen, 0);
    }
    void Waehle(TKalenderType Art)
    {
        Frame.CBDarstArt->SetValue(Art);
        Frame.CBDarstArt->OnChange(Frame.CBDarstArt);
    }
    // Fires the text timer as its interval ends.
    void TimerAblaufen()
    {
        QTimerEvent ablauf(Frame.Timer1->timerId());
        QCoreApplication::sendEvent(Frame.Timer1, &ablauf);
    }

    std::unique_ptr<TFeldKalender> Feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    TFraObjKalender Frame;
    int Meldungen = 0;
};
