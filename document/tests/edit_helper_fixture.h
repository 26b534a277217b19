#pragma once

// The edit helper's test setting: a helper that completes the selection
// and moves and resizes like the program's, an undo recorder, and two
// pages of two areas with the object list and the shown page's layers.

#include "document/edit_helper.h"

#include "document/document_state.h"
#include "document/feld_flaeche.h"
#include "document/felder.h"
#include "document/gitter.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/tests/test_document.h"
#include "pictures/ext_clipboard.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <memory>
#include <vector>

// The program's helper as far as the tests need it: clearing also
// deselects and empties the list, a toggle adds or removes, a move or
// resize changes every selected object and notes its deltas and whether
// the grid would have caught them.
class TTestEditHelper : public TEditHelper {
public:
    using TEditHelper::ChangePos;
    using TEditHelper::ChangeSize;

    struct TStep {
        float dx;
        float dy;
        bool Undo;
        bool GitterFaengt;
    };

    void ChangeAngle(float) override {}
    void ChangeField(TFeldBasis* Feld) override
    {
        if (IsInSelBuffer(Feld))
            DelSelBuffer(Feld);
        else
            AddSelBuffer(Feld, false);
    }
    void ChangePos(float dx, float dy, bool, bool Undo, bool CanFlip) override
    {
        Note(dx, dy, Undo);
        for (TFeldBasis* feld : SelBuffer())
            feld->ChangePos(dx, dy, CanFlip);
    }
    void ChangeSize(float dx, float dy, bool Undo) override
    {
        Note(dx, dy, Undo);
        for (TFeldBasis* feld : SelBuffer()) {
            feld->SetWidth(feld->Width() + dx);
            feld->SetHeight(feld->Height() + dy);
        }
    }
    void ChangeSize(float, float, TSizeTypeSet, bool, bool, bool) override {}
    void ClearSelBuffer() override
    {
        TEditHelper::ClearSelBuffer();
        for (TFeldBasis* feld : SelList()) {
            feld->SetSelected(false);
            feld->Deselect();
        }
        SelList().clear();
    }
    void EditFeld(TFeldBasis*) override {}
    void ShowMarks() override {}

    std::vector<TStep> Steps;
    bool Raise = false;

private:
    void Note(float dx, float dy, bool Undo)
    {
        Steps.push_back({dx, dy, Undo, AktGitter && AktGitter->Einfangen()});
        if (Raise)
            throw Exception(QStringLiteral("Schritt"));
    }
};

// Records the undo steps by their texts and the IDs they name.
class TRecordingUndo : public TEditUndo {
public:
    void AddUndoNew(const QString& Text, const std::vector<TFeldBasis*>& Felder, bool) override
    {
        Steps.push_back(Text + QStringLiteral(": ") + QString::number(Felder.size()));
    }
    void AddUndoDeleted(const QString& Text, const std::vector<TFeldBasis*>& Felder, bool) override
    {
        Steps.push_back(Text + QStringLiteral(": ") + QString::number(Felder.size()));
    }
    void AddUndoChanged(const QString& Text, const std::vector<TFeldBasis*>& Felder, bool) override
    {
        Steps.push_back(Text + QStringLiteral(": ") + QString::number(Felder.size()));
    }
    void AddUndoSelGroupChanged(const QString& Text, const std::vector<TFeldBasis*>& Felder, bool) override
    {
        Steps.push_back(Text + QStringLiteral(" (Gruppe): ") + QString::number(Felder.size()));
    }
    void AddUndoGrouped(const TFeldBasis&, const std::vector<TFeldBasis*>&, bool) override {}
    void UndoGroupNew(std::vector<TFeldBasis*>&) override {}
    void UndoGroupChanged(std::vector<TFeldBasis*>& List) override { List = Restored; }
    void UndoGroupDeleted(std::vector<TFeldBasis*>&) override {}
    void GetUndoFldGroupGrouped(std::vector<TFeldBasis*>&) override {}
    void RedoGroupNew(std::vector<TFeldBasis*>&) override {}
    void RedoGroupChanged(std::vector<TFeldBasis*>&) override {}
    void RedoGroupDeleted(std::vector<TFeldBasis*>& List) override { List = Restored; }
    void GetRedoFldGroupRemoved(std::vector<TFeldBasis*>&) override {}

    std::vector<QString> Steps;
    std::vector<TFeldBasis*> Restored;
};

// A filled object that counts as one of the special kinds.
class TSpecialFeld : public TFeldFlaeche {
public:
    using TFeldFlaeche::TFeldFlaeche;
    bool IsSpecial() const override { return true; }
};

// Two pages of two areas each: the first area of page one 1200 × 800 at
// the origin, its second area 600 × 400 below it; the object list, the
// shown page's layers, the helper, the undo recorder and the status line.
struct EditHelperTest : ::testing::Test {
    TTestArea Area;
    TLayoutBereich* Zweiter = Area.Layout.GetBereich(0, 1);
    TLayoutBereich* AndereSeite = Area.Layout.GetBereich(1, 0);
    TFelder Felder{nullptr};
    TLayers Layers{nullptr, 1, nullptr};
    TTestEditHelper Helper;
    TRecordingUndo Undo;
    QString Status;
    std::vector<QString> Props;

    void SetUp() override
    {
        InitExtClipboard();
        Zweiter->SetValues(600, 400, 0, 800);
        AndereSeite->SetValues(1200, 800, 0, 0);
        SetFelder(&Felder);
        Layers.ActivateLayer(Layers.Empty());
        SetAktLayers(&Layers);
        SetEditUndo(&Undo);
        EditHelper = &Helper;
        OnStatusText = [this](const QString& Text) { Status = Text; };
        OnShowProps = [this](TFeldBasis* Feld) { Props.push_back(QString::number(Feld->ID())); };
        OnShowPropsClear = [this](bool Editable, bool Grouped) {
            Props.push_back(QStringLiteral("leer %1%2").arg(int(Editable)).arg(int(Grouped)));
        };
    }
    void TearDown() override
    {
        Helper.ClearSelBuffer();
        Helper.ClearCopyBuffer();
        OnShowPropsClear = nullptr;
        OnShowProps = nullptr;
        OnStatusText = nullptr;
        EditHelper = nullptr;
        SetEditUndo(nullptr);
        SetAktLayers(nullptr);
        Layers.DelFelder();
        Felder.ClearList();
        SetFelder(nullptr);
        AktFeld = nullptr;
        QGuiApplication::clipboard()->clear();
    }

    TFeldBasis* Place(float X, float Y, float W = 100, float H = 50, TFeldType Kind = ftFlaeche,
                      TLayoutBereich* Bereich = nullptr)
    {
        auto feld = std::make_unique<TFeldFlaeche>(Bereich ? Bereich : Area.Bereich, nullptr, X, Y);
        feld->SetWidth(W);
        feld->SetHeight(H);
        feld->SetIstNeu(false);
        if (Kind != ftFlaeche)
            feld->SetFeldType(Kind);
        return Layers.AktLayer()->AddFeld(std::move(feld), nullptr);
    }
    void Select(const std::vector<TFeldBasis*>& Felder)
    {
        for (size_t i = 0; i < Felder.size(); ++i)
            Helper.AddSelBuffer(Felder[i], i == 0);
        AktFeld = Helper.GetAktFeld();
    }
    std::vector<TFeldBasis*> Selected() const { return Helper.SelBuffer(); }
    std::vector<float> PosXs(const std::vector<TFeldBasis*>& List) const
    {
        std::vector<float> xs;
        for (const TFeldBasis* f : List)
            xs.push_back(f->PosX());
        return xs;
    }
};

