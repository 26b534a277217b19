/*
 * Checks the base record shared by holidays and festivals. A new object is empty with both
 * switches off. SetText keeps the marks ¬ and ¦ in Text and drops them from Name. The record holds
 * the text in UTF-8 form followed by the two switches.
 */
#include "calendar_data/ftag_info.h"

#include "base/filer.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

namespace {

TEST(FTagInfo, NewObjectIsEmpty)
{
    const TFTagInfo info;
    EXPECT_TRUE(info.Name().isEmpty());
    EXPECT_TRUE(info.Text().isEmpty());
    EXPECT_FALSE(info.Anzeigen());
    EXPECT_FALSE(info.Hervorheben());
    EXPECT_EQ(info.AktMonat(), 0);
    EXPECT_EQ(info.AktTag(), 0);
}

TEST(FTagInfo, SetTextKeepsTheMarksAndTheNameDropsThem)
{
    TFTagInfo info;
    info.SetText(QString::fromUtf8("Mariä Himmel¬fahrt¦(Tag)"));
    EXPECT_EQ(info.Text(), QString::fromUtf8("Mariä Himmel¬fahrt¦(Tag)"));
    EXPECT_EQ(info.Name(), QString::fromUtf8("Mariä Himmelfahrt(Tag)"));
    info.SetText(QStringLiteral("Neujahr"));
    EXPECT_EQ(info.Name(), QStringLiteral("Neujahr"));
}

TEST(FTagInfo, BaseRecordHoldsTheTextAndGivesItBackAsTheName)
{
    TFTagInfo info;
    info.SetText(QString::fromUtf8("Oster¬sonntag"));
    info.SetAnzeigen(true);
    TMemoryStream stream;
    {
        TWriter writer(stream, 1024);
        info.Write(writer);
    }
    // A text of UTF-8 form, then the two switches.
    EXPECT_EQ(stream.Bytes(), QByteArray("\x14\x0E\x00\x00\x00Oster\xC2\xACsonntag\x09\x08", 21));

    stream.SetPosition(0);
    TFTagInfo gelesen;
    {
        TReader reader(stream, 1024);
        gelesen.Read(reader);
    }
    // Read fills only Name with the stored text; Text stays empty.
    EXPECT_TRUE(gelesen.Text().isEmpty());
    EXPECT_EQ(gelesen.Name(), QString::fromUtf8("Oster¬sonntag"));
    EXPECT_TRUE(gelesen.Anzeigen());
    EXPECT_FALSE(gelesen.Hervorheben());
}

}  // namespace
