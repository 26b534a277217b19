/*
 * Checks the index guards on the tartan band list, on a band's stripe list, on the vichy
 * horizontal and vertical stripe lists and on the plain stripe list. Each case passes -1 or the
 * current count, the nearest indices outside the list, to one get, set, delete or exchange call
 * and expects EListError. Afterwards the counts and the element pointers at index 0 must be
 * unchanged, showing that no failed call removed, replaced or reordered anything.
 */
#include "decoration/pattern_stripes.h"
#include "decoration/pattern_tartan.h"
#include "decoration/pattern_vichy.h"

#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The stripes and bands the editors step through: every index outside
// the list, on every operation that takes one, is the list-index error and
// leaves the list as it was.
TEST(PatternElementLists, IndicesOutsideTheListRaiseTheListError)
{
    TPatternTartan Tartan;
    // Band is the first band of Tartan, so the band-stripe cases act on Tartan's own data.
    TPatternTartanBand& Band = *Tartan.GetBand(0);
    TPatternVichy Vichy;
    TPatternStripes Stripes;
    const int Bands = Tartan.Count(), BandStripes = Band.Count();
    const int H = Vichy.CountH(), V = Vichy.CountV(), S = Stripes.Count();
    // Every list needs at least one element, or index 0, used below and in the exchange cases,
    // would itself be outside it.
    ASSERT_GT(Bands, 0);
    ASSERT_GT(BandStripes, 0);
    ASSERT_GT(H, 0);
    ASSERT_GT(V, 0);
    ASSERT_GT(S, 0);
    // These are pointers rather than values, so a rejected call that swapped in an equal new
    // element would still be caught.
    const TPatternTartanBand* FirstBand = Tartan.GetBand(0);
    const TPatternTartanStripe* FirstBandStripe = Band.GetStripe(0);
    const TPatternWebStripe* FirstH = Vichy.GetStripeH(0);
    const TPatternWebStripe* FirstV = Vichy.GetStripeV(0);
    const TPatternStripe* FirstStripe = Stripes.GetStripe(0);

    // The exchange cases pair the valid index 0 with one bad index, so the error comes from the
    // bad side alone.
    const std::pair<const char*, std::function<void()>> Cases[] = {
        {"band -1", [&] { Tartan.GetBand(-1); }},
        {"band past the end", [&] { Tartan.GetBand(Bands); }},
        {"band set past the end", [&] { Tartan.SetBand(Bands, std::make_unique<TPatternTartanBand>(0xFF000000)); }},
        {"band deleted past the end", [&] { Tartan.DeleteBand(Bands); }},
        {"bands exchanged with -1", [&] { Tartan.Exchange(0, -1); }},
        {"band stripe past the end", [&] { Band.GetStripe(BandStripes); }},
        {"band stripe deleted at -1", [&] { Band.DeleteStripe(-1); }},
        {"band stripes exchanged past the end", [&] { Band.Exchange(0, BandStripes); }},
        {"horizontal stripe past the end", [&] { Vichy.GetStripeH(H); }},
        {"vertical stripe -1", [&] { Vichy.GetStripeV(-1); }},
        {"horizontal stripe set at -1", [&] { Vichy.SetStripeH(-1, std::make_unique<TPatternWebStripe>(0)); }},
        {"vertical stripe set past the end", [&] { Vichy.SetStripeV(V, std::make_unique<TPatternWebStripe>(0)); }},
        {"horizontal stripe deleted past the end", [&] { Vichy.DeleteStripeH(H); }},
        {"vertical stripe deleted at -1", [&] { Vichy.DeleteStripeV(-1); }},
        {"horizontal stripes exchanged past the end", [&] { Vichy.ExchangeH(0, H); }},
        {"vertical stripes exchanged with -1", [&] { Vichy.ExchangeV(-1, 0); }},
        {"stripe past the end", [&] { Stripes.GetStripe(S); }},
        {"stripe set at -1", [&] { Stripes.SetStripe(-1, std::make_unique<TPatternStripe>()); }},
        {"stripe deleted past the end", [&] { Stripes.DeleteStripe(S); }},
        {"stripes exchanged past the end", [&] { Stripes.Exchange(0, S); }},
    };
    for (const auto& [Name, Call] : Cases) {
        // Names the failing case in the test output.
        SCOPED_TRACE(Name);
        EXPECT_THROW(Call(), EListError);
    }
    EXPECT_EQ(Tartan.Count(), Bands);
    EXPECT_EQ(Tartan.GetBand(0), FirstBand);
    EXPECT_EQ(Band.Count(), BandStripes);
    EXPECT_EQ(Band.GetStripe(0), FirstBandStripe);
    EXPECT_EQ(Vichy.CountH(), H);
    EXPECT_EQ(Vichy.CountV(), V);
    EXPECT_EQ(Vichy.GetStripeH(0), FirstH);
    EXPECT_EQ(Vichy.GetStripeV(0), FirstV);
    EXPECT_EQ(Stripes.Count(), S);
    EXPECT_EQ(Stripes.GetStripe(0), FirstStripe);
}

}  // namespace
