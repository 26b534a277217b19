/*
 * Checks the kind table: each field kind maps to its stream tag, display name and maker list, and
 * each tag looks up back to its kind. Unknown kinds fall back to the ftKeins entry. A second test
 * checks the makers' lists, then brackets registry lookups between InitObjectKinds and
 * DoneObjectKinds. Start-up must register the kinds built in this module, and each of them must
 * create, clone and copy itself. Shutdown must remove those kinds again and leave the document's
 * own kinds registered.
 */
#include "objects/feld_kinds.h"

#include "document/feld_basis.h"
#include "document/feld_kinds_registry.h"

#include <gtest/gtest.h>

namespace {

TEST(FeldKindsTest, TheTableOfKindsAndTags)
{
    // One expected table entry: kind, stream tag, display name and the list that makes the kind.
    struct TRow {
        TFeldType Kind;
        uint16_t Tag;
        const char16_t* Name;
        TFeldMaker MadeBy;
    };
    const TRow rows[] = {
        {ftKeins, 0xFEFF, u"???", fmKeine},
        {ftGruppe, 0xFF00, u"Gruppe", fmFelder},
        {ftText, 0xFF01, u"Text", fmKalender},
        {ftSammel, 0xFF02, u"Sammelfeld", fmKeine},
        {ftBild, 0xFF03, u"Bild", fmFelder},
        {ftFlaeche, 0xFF04, u"Fläche", fmFelder},
        {ftObjekt, 0xFF08, u"Objekt (OLE)", fmFelder},
        {ftKalender, 0xFF0A, u"Kalenderfeld", fmKalender},
        {ftTuerchen, 0xFF0C, u"Türchenfeld", fmKeine},
        {ftStrichCode, 0xFF0E, u"Strichcodefeld", fmKalender},
        {ftWochenKal, 0xFF0F, u"Wochenfeld", fmKalender},
        {ftNotizen, 0xFF10, u"Notizfeld", fmFelder},
        {ftNWKTonnen, 0xFF18, u"NW-Tönnchen", fmKeine},
        {ftPassepartout, 0xFF19, u"Passepartout", fmFelder},
    };
    for (const TRow& row : rows) {
        const TFeldKindInfo& info = FeldKindInfo(row.Kind);
        EXPECT_EQ(info.Kind, row.Kind);
        EXPECT_EQ(info.Tag(), row.Tag) << int(row.Kind);
        EXPECT_EQ(info.TypeName(), QString::fromUtf16(row.Name));
        EXPECT_EQ(info.MadeBy, row.MadeBy) << int(row.Kind);
        // A kind has a class name exactly when some list makes it, so every fmKeine row must have
        // a null ClassName.
        EXPECT_EQ(info.ClassName == nullptr, row.MadeBy == fmKeine) << int(row.Kind);
        TFeldType kind = ftKeins;
        // kind starts as ftKeins, so a lookup that reports success without writing shows up as a
        // mismatch for every row but the first.
        EXPECT_TRUE(FeldTypeOfTag(row.Tag, kind));
        EXPECT_EQ(kind, row.Kind);
    }
    TFeldType kind = ftKeins;
    // 0xFF1A is one past the highest tag in the table and 0xFEFE one below ftKeins's tag, so
    // neither is found.
    EXPECT_FALSE(FeldTypeOfTag(0xFF1A, kind));
    EXPECT_FALSE(FeldTypeOfTag(0xFEFE, kind));
    // A value past the enum, such as 200, yields the ftKeins entry instead of failing.
    EXPECT_EQ(FeldKindInfo(TFeldType(200)).Kind, ftKeins);
    // ftKalBilder has no row above, yet its class name is still set.
    EXPECT_STREQ(FeldKindInfo(ftKalBilder).ClassName, "TFeldKalBilder");
}

TEST(FeldKindsTest, ThePlainListMakesTheKindsOfItsRows)
{
    EXPECT_EQ(FeldKindsMadeBy(fmFelder), FelderKinds());
    int count = 0;
    // Probes every kind value below FeldTypeCount: the four fmKalender rows of the table plus
    // ftKalBilder make five.
    for (int k = 0; k < FeldTypeCount; ++k)
        count += FeldKindsMadeBy(fmKalender).Contains(TFeldType(k)) ? 1 : 0;
    EXPECT_EQ(count, 5);
    EXPECT_TRUE(FeldKindsMadeBy(fmKeine).IsEmpty());

    // Start-up keeps the document's own kinds and registers none of the
    // calendar list.
    InitObjectKinds();
    EXPECT_NE(FindFeldKind(ftFlaeche), nullptr);
    for (const TFeldType k : {ftText, ftKalender, ftKalBilder, ftStrichCode, ftWochenKal})
        EXPECT_EQ(FindFeldKind(k), nullptr) << int(k);
    // The kinds built here make, clone and copy themselves.
    for (const TFeldType k : {ftForm, ftLinie, ftShape}) {
        const TFeldKindEntry* entry = FindFeldKind(k);
        ASSERT_NE(entry, nullptr) << int(k);
        // A null parent is enough for each of these kinds to construct.
        const auto feld = entry->Create(nullptr);
        EXPECT_EQ(feld->FeldType(), k);
        EXPECT_EQ(entry->Clone(*feld)->FeldType(), k);
        EXPECT_EQ(entry->Copy(*feld, 1, 2)->FeldType(), k);
    }
    // DoneObjectKinds undoes only what InitObjectKinds added: ftFlaeche stays, ftForm is gone.
    DoneObjectKinds();
    EXPECT_NE(FindFeldKind(ftFlaeche), nullptr);
    EXPECT_EQ(FindFeldKind(ftForm), nullptr);
}

}  // namespace
