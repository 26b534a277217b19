/*
 * Checks the dated notes in TNotizen and the dated pictures in TTagBilder. Notiz and Bild build
 * the entries as owned objects and hand them to AddNotiz or AddBild, which return the stored
 * entry. The lists keep entries ordered by day, find an entry by any time on its day, list entries
 * as text, and write and read them. Further tests cover a fresh note's start values, removal of
 * past entries, reordering after a date change, the pictures of a cell showing two days, and text
 * painted at an angle.
 */
#include "calendar/tag_notizen.h"
#include "decoration/fill_info.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/gp_font_info.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "pictures/bild_infos.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

namespace {

// Returns an owning pointer so the list can take the entry over; tests keep only the raw pointer
// that AddNotiz returns.
std::unique_ptr<TNotizInfo> Notiz(TDateTime Datum, const QString& Text)
{
    auto n = std::make_unique<TNotizInfo>();
    n->SetDatum(Datum);
    n->SetText(Text);
    return n;
}

std::unique_ptr<TTagBildInfo> Bild(TDateTime Datum, const QString& Name)
{
    auto b = std::make_unique<TTagBildInfo>();
    b->SetDatum(Datum);
    b->SetName(Name);
    return b;
}

TEST(TagNotizenTest, FoundByDaySortedAndListed)
{
    TNotizen notizen;
    notizen.AddNotiz(Notiz(EncodeDate(2027, 5, 8), QStringLiteral("später")));
    // 0.75 of a day is 18:00; this entry is added before the midnight entry of the same day.
    TNotizInfo* mai3 = notizen.AddNotiz(Notiz(EncodeDate(2027, 5, 3) + 0.75, QStringLiteral("Erste\r\nZweite")));
    notizen.AddNotiz(Notiz(EncodeDate(2027, 5, 3), QStringLiteral("noch eine")));
    // Any time on 3 May finds the entry that was added first, although the other one lies earlier
    // in the day.
    EXPECT_EQ(notizen.FindNotiz(EncodeDate(2027, 5, 3)), mai3);
    EXPECT_EQ(notizen.FindNotiz(EncodeDate(2027, 5, 3) + 0.99), mai3);
    EXPECT_EQ(notizen.FindNotiz(EncodeDate(2027, 5, 4)), nullptr);
    EXPECT_EQ(notizen.GetNotizText(8, 5, 2027), QString::fromUtf8("später"));
    EXPECT_EQ(notizen.GetNotizText(9, 5, 2027), QString());
    // 31 February does not exist, and no note is found for it.
    EXPECT_EQ(notizen.GetNotizText(31, 2, 2027), QString());

    TStringList liste;
    notizen.FillStrings(liste);
    ASSERT_EQ(liste.Count(), 3);
    // Only the first line of a multi-line text follows the date.
    EXPECT_EQ(liste[0], QStringLiteral("03.05.2027: Erste"));
    EXPECT_EQ(liste[1], QStringLiteral("03.05.2027: noch eine"));
    EXPECT_EQ(liste[2], QString::fromUtf8("08.05.2027: später"));
    // Each list line carries its entry as its object.
    EXPECT_EQ(liste.Objects(0), mai3);

    // Written in list order, read back sorted.
    mai3->SetSFarbeEigen(true);
    mai3->SetSStyle(fsItalic);
    const QByteArray bytes = Written([&](TWriter& w) { notizen.Write(w); });
    TNotizen gelesen;
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { gelesen.Read(r); }), bytes.size());
    EXPECT_EQ(Written([&](TWriter& w) { gelesen.Write(w); }), bytes);
    TNotizen kopie;
    kopie.Assign(gelesen);
    // Assign copies every entry, so the copy writes the same bytes.
    EXPECT_EQ(Written([&](TWriter& w) { kopie.Write(w); }), bytes);
    // Deleting mai3 leaves the other 3 May entry to be found.
    notizen.DelNotiz(mai3);
    EXPECT_EQ(notizen.FindNotiz(EncodeDate(2027, 5, 3))->Text(), QStringLiteral("noch eine"));

    // A count larger than the bytes that follow is a damaged record.
    const QByteArray kaputt = Written([&](TWriter& w) { w.WriteInteger(1000000); });
    // Read must fail here rather than go on reading a million entries.
    EXPECT_THROW(ReadFrom(kaputt, [&](TReader& r) { gelesen.Read(r); }), EReadError);
}

TEST(TagNotizenTest, ANewNoteAndOldEntries)
{
    const TNotizInfo neu;
    // A new note is dated today per Date(), with its fill off and read mode frtReadFirst.
    EXPECT_EQ(neu.Datum(), Date());
    EXPECT_FALSE(neu.Fuellung().DoFill());
    EXPECT_EQ(neu.Fuellung().DoFillRead(), frtReadFirst);

    TNotizen notizen;
    // Yesterday counts as old and today plus half a day does not, so DelOldNotizen keeps only
    // "heute".
    notizen.AddNotiz(Notiz(Date() - 1, QStringLiteral("gestern")));
    notizen.AddNotiz(Notiz(Date() + 0.5, QStringLiteral("heute")));
    EXPECT_TRUE(notizen.HatAlteDaten());
    notizen.DelOldNotizen();
    EXPECT_FALSE(notizen.HatAlteDaten());
    ASSERT_EQ(notizen.Count(), 1);
    EXPECT_EQ(notizen.Items(0).Text(), QStringLiteral("heute"));
}

TEST(TagNotizenTest, ADateChangeMovesTheEntryToItsNewDay)
{
    TTagBilder bilder;
    TTagBildInfo* mai = bilder.AddBild(Bild(EncodeDate(2027, 5, 1), QStringLiteral("Mai")));
    TTagBildInfo* juni = bilder.AddBild(Bild(EncodeDate(2027, 6, 1), QStringLiteral("Juni")));
    mai->SetDatum(EncodeDate(2027, 7, 1));
    // After the date change, Umsortieren puts the entry at its new place: juni becomes first and
    // the count stays 2.
    bilder.Umsortieren(mai);
    EXPECT_EQ(bilder.FindBild(EncodeDate(2027, 7, 1)), mai);
    EXPECT_EQ(&bilder.Items(0), juni);
    EXPECT_EQ(bilder.Count(), 2);

    // FindAnderen looks for an entry on the given day other than the one passed. mai is alone on 1
    // July, so the result is nullptr; on 1 June it finds juni unless juni is the one excluded.
    EXPECT_EQ(bilder.FindAnderen(EncodeDate(2027, 7, 1) + 0.5, mai), nullptr);
    EXPECT_EQ(bilder.FindAnderen(EncodeDate(2027, 6, 1), mai), juni);
    EXPECT_EQ(bilder.FindAnderen(EncodeDate(2027, 6, 1), juni), nullptr);
}

TEST(TagNotizenTest, PicturesOfACellWithTwoDays)
{
    TTagBilder bilder;
    TTagBildInfo* achter = bilder.AddBild(Bild(EncodeDate(2027, 3, 8), QString()));
    // The arguments are the first day, month, year and the cell's second day, where 0 means none.
    // With only 8 March stored, the call with no second day finds nothing.
    EXPECT_EQ(bilder.GetBildInfo(1, 3, 2027, 8), &achter->BildInfo());
    EXPECT_EQ(bilder.GetBildInfo(1, 3, 2027, 0), nullptr);
    TTagBildInfo* erster = bilder.AddBild(Bild(EncodeDate(2027, 3, 1), QStringLiteral("Frühling")));
    // Once 1 March exists, it wins over the second day 8.
    EXPECT_EQ(bilder.GetBildInfo(1, 3, 2027, 8), &erster->BildInfo());
    EXPECT_EQ(bilder.GetBildInfo(2, 3, 2027, 9), nullptr);

    TStringList liste;
    bilder.FillStrings(liste);
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste[0], QString::fromUtf8("01.03.2027: Frühling"));
    // An entry without a name is listed by its date alone, with no colon.
    EXPECT_EQ(liste[1], QStringLiteral("08.03.2027"));

    const QByteArray bytes = Written([&](TWriter& w) { bilder.Write(w); });
    TTagBilder gelesen;
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { gelesen.Read(r); }), bytes.size());
    ASSERT_EQ(gelesen.Count(), 2);
    EXPECT_EQ(gelesen.Items(0).Name(), QString::fromUtf8("Frühling"));
}

TEST(TagNotizenTest, TheTextTurnsAgainstTheAngle)
{
    TNotizInfo notiz;
    notiz.SetText(QStringLiteral("IIIIIIIIII"));
    notiz.SetSFarbeEigen(true);
    notiz.SetSFarbe(0xFF0000FF);
    TGPFontInfo schrift(QStringLiteral("DejaVu Sans"), 20, 0xFF000000);
    // Paints the note into a fresh 200 by 200 bitmap and counts inked pixels along the middle row
    // and column.
    const auto male = [&](float Winkel) {
        TGPBitmap bitmap(200, 200);
        {
            TMyGraphics g(&bitmap);
            notiz.PaintText(g, schrift, TGPRectF(0, 0, 200, 200), StringAlignmentCenter, StringAlignmentCenter,
                            Winkel);
        }
        // Ink left and right of the middle column, and above and below the
        // middle row.
        int waagrecht = 0, senkrecht = 0;
        for (int i = 0; i < 200; ++i) {
            ARGB c = 0;
            bitmap.GetPixel(i, 100, c);
            waagrecht += (c >> 24) != 0;
            bitmap.GetPixel(100, i, c);
            senkrecht += (c >> 24) != 0;
        }
        return std::pair{waagrecht, senkrecht};
    };
    // Ten upright strokes written across are wider than tall, so the middle row has more ink;
    // turned by 90 degrees, the column has more.
    const auto [w0, s0] = male(0);
    EXPECT_GT(w0, s0);
    const auto [w90, s90] = male(90);
    EXPECT_GT(s90, w90);
}

}  // namespace
