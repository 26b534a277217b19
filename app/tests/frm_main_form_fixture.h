#pragma once

// The main window after its start-up, with filled rectangles laid on the
// page shown and chosen as the user chooses them.

#include "app/tests/frm_main_fixture.h"

#include "calendar/layout_kalender.h"
#include "document/edit_helper.h"
#include "document/feld_flaeche.h"
#include "document/layer.h"
#include "document/layers.h"

struct FrmMainFormTest : FrmMainTest {
    std::unique_ptr<TFrmMain> Form;
    // Laid objects come settled, as objects read from a file.
    bool Eingelesen = false;

    void SetUp() override
    {
        FrmMainTest::SetUp();
        Vorher();
        Form = Starte();
        ASSERT_TRUE(Form->WasVisible());
    }
    void TearDown() override
    {
        if (EditHelper)
            EditHelper->ClearSelBuffer();
        // A test skipped or failed before the window was made has none.
        if (Form)
            Form->LayoutKalender()->Clear();
        Form.reset();
        FrmMainTest::TearDown();
    }
    // Hooks a test sets before the window is made.
    virtual void Vorher() {}

    // A W x H rectangle at X, Y in Bereich (the first area) on Layer (the
    // current one).
    TFeldBasis* Lege(float X, float Y, float W = 500, float H = 200, TLayoutBereich* Bereich = nullptr,
                     TLayer* Layer = nullptr)
    {
        auto feld = std::make_unique<TFeldFlaeche>(Bereich ? Bereich : Form->AktBereich1(), nullptr, X, Y);
        feld->SetWidth(W);
        feld->SetHeight(H);
        feld->SetIstNeu(false);
        if (Eingelesen)
            feld->EndChanging();
        return (Layer ? Layer : GetAktLayer())->AddFeld(std::move(feld), nullptr);
    }
    void Waehle(TFeldBasis* Feld, bool Allein = true) { Form->ChangeFeld(Feld, Allein, false, false); }
    // Ends the window and its start-up and starts both again, as the next
    // run of the program does.
    void NeuerLauf()
    {
        EditHelper->ClearSelBuffer();
        Form->LayoutKalender()->Clear();
        Form.reset();
        Start.reset();
        Start = std::make_unique<TStartupSequence>(ProgramStartupUnits());
        Form = Starte();
    }
};
