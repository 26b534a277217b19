#include "document/feld_flaeche.h"

#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "decoration/line_info.h"
#include "decoration/tests/fake_fill_picture.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "document/feld_resources.h"
#include "document/tests/test_document.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A kind derived from the filled object, of the given kind.
class TAbgeleitet : public TFeldFlaeche {
public:
    TAbgeleitet(TFeldType Kind, TLayoutBereich* Bereich) : TFeldFlaeche(Bereich, nullptr, 0, 0, Kind) {}
};

std::unique_ptr<TFeldFlaeche> Flaeche(const TTestArea& Area, float W, float H)
{
    auto feld = std::make_unique<TFeldFlaeche>(Area.Bereich, nullptr, 0.0f, 0.0f);
    feld->SetWidth(W);
    feld->SetHeight(H);
    return feld;
}

// Paints Feld's bitmap picture with its centre at the bitmap's centre.
std::unique_ptr<TGPBitmap> PaintCentred(TFeldBasis& Feld, int Size)
{
    return Render(Size, Size, [&](TMyGraphics& g) {
        g.TranslateTransform(float(Size) / 2, float(Size) / 2);
        Feld.UpdateRelRect();
        Feld.PaintOnBitmap(g);
    });
}

int ColourChanges(const TGPBitmap& Bitmap, int Y, int X0, int X1)
{
    int changes = 0;
    for (int x = X0 + 1; x <= X1; ++x)
        if (PixelAt(Bitmap, x, Y) != PixelAt(Bitmap, x - 1, Y))
            ++changes;
    return changes;
}

TEST(FeldFlaecheTest, NewObjectsShowTheBlendAndNoBorder)
{
    TTestArea area;
    auto feld = Flaeche(area, 100, 100);
    EXPECT_EQ(feld->FeldType(), ftFlaeche);
    EXPECT_TRUE(feld->InnerFill().DoFill());
    EXPECT_TRUE(feld->HasFilling());
    EXPECT_FALSE(feld->DoOuterFill());
    EXPECT_TRUE(feld->StatusText().contains(QStringLiteral("zwischen Skalieren und Rotieren")));
    EXPECT_FLOAT_EQ(feld->OuterFill().LineWidth(), 5.0f);
    const auto bitmap = PaintCentred(*feld, 120);
    const ARGB top = PixelAt(*bitmap, 60, 12);
    const ARGB bottom = PixelAt(*bitmap, 60, 108);
    EXPECT_EQ(top & 0xFFFF00FFu, 0xFF0000FFu);  // blue at the top
    EXPECT_GT((top >> 8) & 0xFF, 0u);
    EXPECT_LT((top >> 8) & 0xFF, 40u);
    EXPECT_GT((bottom >> 8) & 0xFF, 215u);  // cyan at the bottom
    EXPECT_EQ(PixelAt(*bitmap, 5, 60) >> 24, 0u);

    const TAbgeleitet derived(ftGrafik, area.Bereich);
    EXPECT_EQ(derived.FeldType(), ftGrafik);
    EXPECT_FALSE(derived.InnerFill().DoFill());

    // The border shrinks the inner rectangle by its width.
    feld->SetDoOuterFill(true);
    EXPECT_FLOAT_EQ(feld->InnerWidth(), 90);
}

TEST(FeldFlaecheTest, RecordChainsBaseFillAndLineAndReadsBackEqual)
{
    TTestArea area;
    auto feld = Flaeche(area, 300, 200);
    feld->SetID(4);
    feld->SetDoOuterFill(false);
    feld->OuterFill().SetLineWidth(12);
    const QByteArray bytes = Written([&](TWriter& w) { feld->_Write(w); });
    const QByteArray base = Written([&](TWriter& w) { feld->TFeldBasis::_Write(w); });
    const QByteArray line = Written([&](TWriter& w) { feld->OuterFill().Write(w); });
    const QByteArray fill = Written([&](TWriter& w) { feld->InnerFill().Write(w); });
    EXPECT_EQ(bytes, Bytes({0x09, 0x04, 0x04, 0xFF, 0x00, 0x00}) + base + Bytes({0x08, 0x09}) + line + fill);

    // A derived kind writes its own marker and tag first.
    TAbgeleitet derived(ftGrafik, area.Bereich);
    const QByteArray derivedBytes = Written([&](TWriter& w) { derived._Write(w); });
    EXPECT_NE(derivedBytes.at(0), char(0x09));

    TFeldFlaeche back(area.Bereich, nullptr, 0, 0);
    back.InnerFill().SetDoFill(false);
    back.SetDoOuterFill(true);
    EXPECT_EQ(ReadFrom(bytes.mid(6), [&](TReader& r) { back._Read(r); }), bytes.size() - 6);
    EXPECT_EQ(back.ID(), 4);
    EXPECT_TRUE(back.InnerFill().DoFill());
    EXPECT_FALSE(back.DoOuterFill());
    EXPECT_FLOAT_EQ(back.OuterFill().LineWidth(), 12);
    EXPECT_EQ(Written([&](TWriter& w) { back._Write(w); }), bytes);

    // Clones keep everything, copies all but the ID.
    const auto clone = TFeldFlaeche::CreateClone(back);
    EXPECT_EQ(Written([&](TWriter& w) { clone->_Write(w); }), bytes);
    const auto copy = TFeldFlaeche::CreateCopy(back, 5, 0);
    EXPECT_EQ(copy->ID(), 0);
    EXPECT_FLOAT_EQ(static_cast<TFeldFlaeche&>(*copy).OuterFill().LineWidth(), 12);
}

TEST(FeldFlaecheTest, OldRecords)
{
    TTestArea area;
    TFakePictureChain pictures;
    // Layout version 2: the base record of that age, DoOuterFill, the
    // border width as an Integer, an old colour record for the line,
    // DoFill and an old colour record for the fill.
    const QByteArray v2Base = Bytes({0x02, 0xFF, 0x02, 0, 0x02, 0, 0x02, 100, 0x02, 50, 0x08, 0x08, 0x02, 0, 0x02, 0});
    const QByteArray v2 = v2Base + Bytes({0x09, 0x02, 7, 0x02, 1, 0x02, 2, 0x02, 5, 0x09, 0x02, 1, 0x02, 2, 0x02, 5});
    TFeldFlaeche oldest(nullptr, nullptr, 0, 0);
    EXPECT_EQ(ReadFrom(v2, [&](TReader& r) { oldest._Read(r); }, 2), v2.size());
    EXPECT_TRUE(oldest.DoOuterFill());
    EXPECT_FLOAT_EQ(oldest.OuterFill().LineWidth(), 7.0f);
    EXPECT_TRUE(oldest.InnerFill().DoFill());
    EXPECT_FLOAT_EQ(oldest.Width(), 100);

    // A width beyond any border the editors make is a read error.
    const QByteArray wide = v2Base + Bytes({0x09, 0x03, 0xFF, 0x7F, 0x02, 1, 0x02, 2, 0x02, 5, 0x09, 0x02, 1, 0x02,
                                            2, 0x02, 5});
    EXPECT_THROW(ReadFrom(wide, [&](TReader& r) { oldest._Read(r); }, 2), EReadError);

    // Layout version 10: the base record of that age (with rotation and
    // the fill-turn flag), the line record and a fill of kind 0, which
    // has no background: the fill is off.
    const QByteArray rotation = Written([](TWriter& w) { w.WriteFloat(0.0); });
    const QByteArray v10Base = v2Base + rotation + Bytes({0x09});
    const QByteArray line = QByteArray::fromHex("0204" "0209" "03FF00" "040000FF00" "03FF00" "03FF00" "0202" "0600"
                                                "0205" "03FF00" "038000" "040000FF00" "03FF00");
    const QByteArray hatch = Bytes({2, 9, 2, 0x10, 2, 0x40, 2, 0x20, 3, 0xFF, 0});
    const QByteArray fill =
        Bytes({2, 0, 2, 0x10, 2, 0x20, 2, 0x40, 3, 0xFF, 0, 2, 4, 6, 0}) + hatch + Bytes({6, 1, 'p'});
    const QByteArray v10 = v10Base + line + fill;
    TFeldFlaeche v10Feld(nullptr, nullptr, 0, 0);
    EXPECT_EQ(ReadFrom(v10, [&](TReader& r) { v10Feld._Read(r); }, 10), v10.size());
    EXPECT_FALSE(v10Feld.InnerFill().DoFill());
    EXPECT_TRUE(v10Feld.DoOuterFill());
}

TEST(FeldFlaecheTest, AnUprightFillStaysUprightInsideTheTurnedOutline)
{
    TTestArea area;
    // The vertical blend turns with the object only when asked to.
    for (const bool turnsWith : {false, true}) {
        auto feld = Flaeche(area, 160, 160);
        feld->SetRotateFilling(turnsWith);
        feld->SetFldAngle(30);
        const auto bitmap = PaintCentred(*feld, 260);
        EXPECT_EQ(PixelAt(*bitmap, 52, 52) >> 24, 0u) << turnsWith;  // outside the turned outline
        EXPECT_EQ(PixelAt(*bitmap, 130, 130) >> 24, 255u) << turnsWith;
        const int changes = ColourChanges(*bitmap, 130, 90, 170);
        if (turnsWith)
            EXPECT_GE(changes, 4);
        else
            EXPECT_LE(changes, 1);
    }
    // A hatch of horizontal lines stays horizontal: rows are plain, a
    // column shows the lines.
    auto feld = Flaeche(area, 160, 160);
    feld->SetInnerFill(std::make_unique<TFillInfo>(HatchStyleHorizontal, 0xFF000000, 0xFFFFFFFF, true, frtNone));
    feld->SetRotateFilling(false);
    feld->SetFldAngle(30);
    const auto bitmap = PaintCentred(*feld, 260);
    std::set<ARGB> column;
    for (int y = 110; y < 150; ++y) {
        column.insert(PixelAt(*bitmap, 130, y));
        EXPECT_EQ(ColourChanges(*bitmap, y, 100, 160), 0) << y;
    }
    EXPECT_EQ(column, (std::set<ARGB>{0xFF000000u, 0xFFFFFFFFu}));
    // The turned outline clips the upright pattern.
    EXPECT_EQ(PixelAt(*bitmap, 52, 52) >> 24, 0u);
}

TEST(FeldFlaecheTest, SketchViewNamesTheKindExceptForTexts)
{
    TTestArea area;
    const auto inkInBox = [](TFeldBasis& Feld) {
        const auto bitmap = Render(240, 140, [&](TMyGraphics& g) {
            g.TranslateTransform(20, 20);
            Feld.Paint(g);
        });
        int ink = 0;
        for (int y = 25; y < 115; ++y)
            for (int x = 25; x < 215; ++x)
                if (PixelAt(*bitmap, x, y) != 0xFFC0C0C0u)
                    ++ink;
        EXPECT_EQ(PixelAt(*bitmap, 22, 22), 0xFFC0C0C0u);
        return ink;
    };
    FelderEntwurf = true;
    auto plain = Flaeche(area, 200, 100);
    EXPECT_GT(inkInBox(*plain), 50);
    for (const TFeldType kind : {ftText, ftMengenText}) {
        TAbgeleitet text(kind, area.Bereich);
        text.SetWidth(200);
        text.SetHeight(100);
        EXPECT_EQ(inkInBox(text), 0) << int(kind);
    }
    FelderEntwurf = false;
}

}  // namespace
