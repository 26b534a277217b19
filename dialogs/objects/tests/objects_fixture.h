#pragma once

// An object of kind TFeld (an area unless said otherwise) on a registered
// test layout whose first area is 2100 × 1400 with margins of 100 and 200
// (inner rectangle 100, 200, 1800 × 1200), with the undo manager and an
// object list that clones for it.

#include "document/document_state.h"
#include "document/feld_flaeche.h"
#include "document/felder.h"
#include "document/tests/test_document.h"
#include "document/undo_redo.h"

#include <gtest/gtest.h>

#include <memory>

template <class TFeld>
struct FeldFixture : ::testing::Test {
    void SetUp() override
    {
        InitUndoRedo();
        SetFelder(&Felder);
        Layout.SetBreite(2970);
        Layout.SetHoehe(2100);
        Bereich = Layout.GetBereich(0);
        Bereich->SetValues(2100, 1400, 0, 0);
        Bereich->SetRandLinks(100);
        Bereich->SetRandRechts(200);
        Bereich->SetRandOben(200);
        Bereich->SetRandUnten(0);
        Feld = std::make_unique<TFeld>(Bereich, nullptr, 0, 0);
        Feld->SetLayer(nullptr);
        Feld->SetRelXPos(rxpRahmenLinks);
        Feld->SetRelYPos(rypRahmenOben);
        Feld->SetPosX(200);
        Feld->SetPosY(100);
        Feld->SetWidth(500);
        Feld->SetHeight(300);
        Feld->SetIstNeu(false);
        LayoutGeaendert = false;
    }
    void TearDown() override
    {
        Feld.reset();
        SetFelder(nullptr);
        DoneUndoRedo();
        LayoutGeaendert = false;
    }

    QString LetzterSchritt() const
    {
        return UndoRedo->UndoCount() > 0 ? UndoRedo->UndoItem(UndoRedo->UndoCount() - 1)->Text() : QString();
    }

    TRegisteredTestLayout Layout;
    TFelder Felder{nullptr};
    TLayoutBereich* Bereich = nullptr;
    std::unique_ptr<TFeld> Feld;
};

using FlaecheFixture = FeldFixture<TFeldFlaeche>;
