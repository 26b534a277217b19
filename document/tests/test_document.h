#pragma once

// A small document built as a document on the page tree must be built:
// sheet kinds 0, 1 and 2 made in the constructor, their pages with two
// areas each, and a page class that keeps no layers.

#include "base/filer.h"
#include "document/document_state.h"
#include "document/layout_basis.h"
#include "document/preview_base.h"

#include <memory>

class TTestSeite : public TLayoutBasisSeite {
public:
    TTestSeite(TLayoutBasis* Layout, TLayoutBlatt* Blatt, int32_t Index, const QString& Name, int32_t Bereiche = 2)
        : TLayoutBasisSeite(Layout, Blatt, Index, Name)
    {
        for (int32_t t = 0; t < Bereiche; ++t)
            AddBereich(std::make_unique<TLayoutBereich>(TBereichTyp(t), this, t, QString(),
                                                        QStringLiteral("Bereich %1").arg(t + 1)));
        SetDefaultValues();
    }

    std::unique_ptr<TLayoutBasisSeite> Clone() const override
    {
        auto clone = std::make_unique<TTestSeite>(Layout(), Blatt(), Index(), Name(), 0);
        clone->Assign(*this);
        return clone;
    }
    void DelFelder() override { ++*DelFelderCalls; }
    void EmptyLayer() override {}
    void MoveFelderTo(TLayer*) override { ++*MoveFelderCalls; }
    // One Integer stands for the page's layers.
    void ReadLayer(TReader& Reader) override { LayerMark = Reader.ReadInteger(); }
    void WriteLayer(TWriter& Writer) const override { Writer.WriteInteger(LayerMark); }
    int32_t AnzLayer() const override { return 1; }

    int32_t LayerMark = 0;
    std::shared_ptr<int> DelFelderCalls = std::make_shared<int>(0);
    std::shared_ptr<int> MoveFelderCalls = std::make_shared<int>(0);
};

class TTestLayout : public TLayoutBasis {
public:
    // Seiten pages of sheet kind 0, Andere pages of kinds 1 and 2.
    explicit TTestLayout(int32_t Seiten = 2, int32_t Andere = 1)
    {
        for (TBlattArt art = 0; art <= 2; ++art) {
            TLayoutBlatt* blatt = AddBlattArt(art);
            const int32_t n = art == 0 ? Seiten : Andere;
            for (int32_t i = 0; i < n; ++i)
                blatt->AddSeite(std::make_unique<TTestSeite>(this, blatt, i, QStringLiteral("Seite %1").arg(i + 1)));
        }
    }

    std::unique_ptr<TLayoutBasis> Clone() const override
    {
        auto clone = std::make_unique<TTestLayout>(GetBlatt(0)->AnzSeiten(), GetBlatt(1)->AnzSeiten());
        clone->Assign(*this);
        return clone;
    }
    // The old numbering: the areas of the first page of sheet kind 0.
    TLayoutBereich* GetBereichAlt(int32_t Bereich) override
    {
        return Bereich >= 0 && Bereich < 7 ? GetBereich(TBereichTyp(Bereich)) : nullptr;
    }
};

// A page view at Scale device pixels per unit that counts its repaints.
class TTestPreview : public TPreviewBase {
public:
    double PixelsPerUnit() const override { return Scale; }
    QTransform AreaToDevice(const TRect*) const override { return QTransform::fromScale(Scale, Scale); }
    void InvalidateRect(const TGPRectF&) override { ++Invalidated; }

    double Scale = 1;
    int Invalidated = 0;
};

// A layout registered as the document while it lives.
class TRegisteredTestLayout : public TTestLayout {
public:
    TRegisteredTestLayout() : TTestLayout(2, 1) { SetLayout(this); }
    ~TRegisteredTestLayout() override { SetLayout(nullptr); }
};

// A registered layout whose first area, 1200 × 800 at the origin, places
// objects: objects without area keep no rectangles.
struct TTestArea {
    TRegisteredTestLayout Layout;
    TLayoutBereich* Bereich;
    TTestArea() : Bereich(Layout.GetBereich(0)) { Bereich->SetValues(1200, 800, 0, 0); }
};
