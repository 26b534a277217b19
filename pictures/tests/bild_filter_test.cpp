/*
 * Checks the effect registry and the menu and placeholder helpers built on it. Makers are
 * available only while a chain_tests::TTestEffekte lives. Effects are written with TWriter into a
 * memory stream and read back through ReadEffekt, which looks up the maker for the stored kind.
 * The popup menu offers one action per kind, and MissingPictureBitmap draws the picture that
 * stands in when there is none.
 */
#include "pictures/bild_filter.h"

#include "chain_test_helpers.h"

#include "base/filer.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <optional>

namespace {

using chain_tests::TTestEffekt;

TEST(BildFilter, EffectsAreMadeAndReadThroughTheirMakers)
{
    // Held in an optional so that reset() can end the registration halfway through and show the
    // maker gone.
    std::optional<chain_tests::TTestEffekte> registered(std::in_place);
    TMemoryStream stream;
    {
        TTestEffekt effekt(nullptr);
        effekt.Wert = 42;
        TWriter writer(stream);
        effekt.Write(writer);
        // A kind without a maker follows the record, for the failing read below.
        writer.WriteInteger(int32_t(bft_Blur));
    }
    stream.Seek(0, TSeekOrigin::soBeginning);
    TReader reader(stream);
    ASSERT_TRUE(reader.ReadBoolean());
    const int32_t typ = reader.ReadInteger();
    // The record starts with a boolean and the kind, bft_Inverse for the test effect.
    EXPECT_EQ(typ, bft_Inverse);
    const std::unique_ptr<TBildFilterBasis> read = ReadEffekt(typ, nullptr, reader, 36);
    EXPECT_EQ(static_cast<TTestEffekt&>(*read).Wert, 42);
    EXPECT_EQ(static_cast<TTestEffekt&>(*read->Clone()).Wert, 42);

    // A kind without a maker cannot be read past.
    EXPECT_THROW(ReadEffekt(reader.ReadInteger(), nullptr, reader, 36), EReadError);
    EXPECT_EQ(CreateEffekt(bft_Blur, nullptr), nullptr);
    // 0 and 1 lie below the kinds listed in the menu, 39 lies above them and 255 far off.
    for (int32_t typ : {0, 1, 39, 255})
        EXPECT_EQ(EffektMaker(typ), nullptr) << typ;
    ASSERT_NE(CreateEffekt(bft_Inverse, nullptr), nullptr);
    registered.reset();
    EXPECT_EQ(EffektMaker(bft_Inverse), nullptr);

    // The base passes the picture through unchanged.
    TTestEffekt effekt(nullptr);
    auto bitmap = std::make_unique<TGPBitmap>(2, 2);
    TGPBitmap* raw = bitmap.get();
    // The qualified call skips the test effect's override and runs the base Apply.
    EXPECT_EQ(effekt.TBildFilterBasis::Apply(std::move(bitmap)).get(), raw);
}

TEST(BildFilter, PopupMenuListsTheEffectsInTheirOrder)
{
    QMenu menu;
    int32_t clicked = -1;
    CreatePopupMenu(menu, [&](QAction* a) { clicked = a->data().toInt(); });
    const QList<QAction*> actions = menu.actions();
    // 37 actions carrying data 2 to 38, each once, in an order other than by kind: the first
    // carries 34 and the last 28.
    ASSERT_EQ(actions.size(), 37);
    EXPECT_EQ(actions.front()->text(), QStringLiteral("Abschwächen"));
    EXPECT_EQ(actions.front()->data().toInt(), 34);
    EXPECT_EQ(actions.back()->text(), QStringLiteral("Zweifarbig"));
    EXPECT_EQ(actions.back()->data().toInt(), 28);
    QList<int> kinds;
    for (QAction* a : actions)
        kinds << a->data().toInt();
    std::sort(kinds.begin(), kinds.end());
    for (int i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(kinds[i], i + 2);  // every effect kind once
    // Triggering an action passes it to the callback, whose data is the kind.
    actions[5]->trigger();
    EXPECT_EQ(clicked, bft_Deckungsgrad);
    EXPECT_EQ(EffektCaption(bft_Helligkeit), QStringLiteral("Helligkeit / Kontrast"));
}

TEST(BildFilter, MissingPicturePlaceholder)
{
    for (const bool preview : {false, true}) {
        const std::unique_ptr<TGPBitmap> bitmap = MissingPictureBitmap(TGPRect(0, 0, 300, 200), true, preview);
        ASSERT_EQ(bitmap->GetWidth(), 300u);
        ARGB pixel = 0;
        bitmap->GetPixel(4, 100, pixel);
        EXPECT_EQ(pixel, 0xFF808080u);  // the frame
        bitmap->GetPixel(0, 100, pixel);
        EXPECT_EQ(pixel >> 24, 0u);  // outside the frame: transparent
        // Red text only for the page; the preview's "?" is grey.
        int red = 0;
        // Counts pure red pixels across the middle of the 300 × 200 bitmap.
        for (int y = 60; y < 140; ++y)
            for (int x = 20; x < 280; ++x)
                if (bitmap->GetPixel(x, y, pixel) == Ok && pixel == 0xFFFF0000u)
                    ++red;
        if (preview)
            EXPECT_EQ(red, 0);
        else
            EXPECT_GT(red, 10);
    }
}

}  // namespace
