/*
 * Builds form-text streams byte by byte in the filer's tagged format, using Bytes and Document. It
 * feeds them through a memory stream and TReader into TMyFormText, and writes documents back
 * through TWriter. The checks cover the fields read from one paragraph holding a text run, a
 * variable and a function, and a byte-for-byte write-back. They also cover refusal of unknown
 * versions, unknown run kinds, truncated input and out-of-range terminators, and a round trip of
 * attributes set through the model.
 */
#include "text/form_text.h"

#include "base/filer.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Filer values built by hand.
struct Bytes {
    // B collects the encoded bytes; each builder appends one value (a tag byte, then any payload)
    // and returns *this, so calls chain in the order the reader expects the fields.
    QByteArray B;
    // A boolean is a lone tag byte, one of two values chosen by v, with no payload.
    Bytes& Bool(bool v)
    {
        B.append(char(v ? 0x09 : 0x08));
        return *this;
    }
    // Tag then one signed byte, so only -128 to 127 can be written this way.
    Bytes& Int(int8_t v)
    {
        B.append(char(0x02)).append(char(v));
        return *this;
    }
    // Tag then eight bytes, least significant first.
    Bytes& Int64(uint64_t v)
    {
        B.append(char(0x13));
        for (int i = 0; i < 8; ++i)
            B.append(char((v >> (8 * i)) & 0xFF));
        return *this;
    }
    // 80-bit extended: significand, then sign and exponent.
    Bytes& Ext(uint64_t mant, uint16_t exp)
    {
        B.append(char(0x05));
        for (int i = 0; i < 8; ++i)
            B.append(char((mant >> (8 * i)) & 0xFF));
        B.append(char(exp & 0xFF)).append(char(exp >> 8));
        return *this;
    }
    // Zero, One and Inf give 0, 1.0 and +infinity in the 80-bit extended format: One sets the
    // explicit integer bit with biased exponent 0x3FFF, and Inf sets the same bit with the
    // all-ones exponent 0x7FFF.
    Bytes& Zero() { return Ext(0, 0); }
    Bytes& One() { return Ext(0x8000000000000000ull, 0x3FFF); }
    Bytes& Inf() { return Ext(0x8000000000000000ull, 0x7FFF); }
    // Tag, one length byte taken from strlen, then the characters, so a string must stay under 256
    // bytes.
    Bytes& Ascii(const char* s)
    {
        B.append(char(0x06)).append(char(strlen(s))).append(s);
        return *this;
    }
    // Tag, a 4-byte count of UTF-16 units copied in host byte order, then each unit low byte
    // first.
    Bytes& Wide(const QString& s)
    {
        B.append(char(0x12));
        const int32_t n = int32_t(s.size());
        B.append(reinterpret_cast<const char*>(&n), 4);
        for (QChar c : s)
            B.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        return *this;
    }
    // Version 1 stores the kind as a boolean that is true only for kind 1, so it can express kinds
    // 0 and 1 only; later versions store a one-byte integer.
    Bytes& Kind(int version, int kind)
    {
        return version == 1 ? Bool(kind == 1) : Int(int8_t(kind));
    }
    // Fields 5 to 15 of a run record.
    Bytes& CharAttributes(bool sizeUnset, uint64_t color)
    {
        // An empty font name, which the setters also use as the marker for the document's font.
        Wide(QString());
        // Infinity is the "size not set" marker and reads back as a size that std::isinf accepts;
        // otherwise 1.0 is written.
        sizeUnset ? Inf() : One();
        Int(2).Int(2);
        // Colours above 0x7FFFFFFF go out as a 64-bit value and the rest as a one-byte integer;
        // the callers pass only 0 on that path.
        color > 0x7FFFFFFF ? Int64(color) : Int(int8_t(color));
        Bool(false).Bool(false).Int(1).Bool(false).Int(0).Int(0);
        return *this;
    }
    // A fixed set of paragraph fields; the first test reads them back as line distance
    // mftldEinzeilig and proportional 1.
    Bytes& ParaAttributes()
    {
        Bool(true).Int(0).Zero().Zero().Zero().Zero().Zero().Int(1).One().Zero().Zero().Int(0);
        return *this;
    }
};

// Example: Document(2, 1) writes the version byte, the paragraph fields, a text run "ab" ended by
// a space with colour 0xFF000000 (stored as 64-bit), a variable named "x" and a function "f".
// Version 1 leaves out the function run, since it cannot encode kind 2.
QByteArray Document(int version, int runKind)
{
    Bytes b;
    b.Int(int8_t(version)).ParaAttributes();
    b.Bool(true).Kind(version, 0).Ascii("ab").Int(mfttSpace).CharAttributes(true, 0xFF000000ull);
    b.Bool(true).Kind(version, runKind).Wide(QString(FormTextPlaceholder)).Int(mfttVarBreak);
    b.CharAttributes(true, 0).Ascii("x");
    if (version != 1) {
        b.Bool(true).Kind(version, 2).Wide(QString(FormTextPlaceholder)).Int(mfttVarBreak);
        b.CharAttributes(true, 0).Ascii("f");
    }
    // The first false ends the run list, mirroring the true written before each run; a second
    // false follows it.
    b.Bool(false).Bool(false);
    return b.B;
}

bool ReadInto(TMyFormText& Doc, const QByteArray& Bytes)
{
    TMemoryStream stream;
    stream.WriteBytes(Bytes);
    // Writing left the position at the end; without rewinding, the reader would start with nothing
    // to read.
    stream.SetPosition(0);
    TReader reader(stream);
    // Returns Read's verdict; the tests below show that a refused read leaves the document with no
    // paragraphs.
    return Doc.Read(reader);
}

QByteArray Written(const TMyFormText& Doc)
{
    TMemoryStream stream;
    {
        // The inner block ends the writer before Bytes() is taken, so anything it still buffers
        // has reached the stream.
        TWriter writer(stream);
        Doc.Write(writer);
    }
    return stream.Bytes();
}

TEST(FormTextStream, HandBuiltDocumentReadsAndWritesBackByteForByte)
{
    TMyFormText doc(QStringLiteral("Liberation Sans"), 12, false, false);
    const QByteArray bytes = Document(2, 1);
    ASSERT_TRUE(ReadInto(doc, bytes));
    // Read stores the version byte it found in the global FormTextReadVersion.
    EXPECT_EQ(FormTextReadVersion, 2);
    ASSERT_EQ(doc.ParaCount(), 1);
    const TMyFormTextParagraph& p = *doc.GetPara(0);
    ASSERT_EQ(p.PartsCount(), 3);
    const TMyFormTextPart& ab = *p.GetPart(0);
    EXPECT_EQ(ab.Text(), QStringLiteral("ab"));
    EXPECT_EQ(ab.Terminator(), mfttSpace);
    // "ab" was written with the infinite size marker, and the model keeps that marker rather than
    // a concrete size.
    EXPECT_TRUE(std::isinf(ab.FontSize()));
    EXPECT_EQ(ab.FontColor(), 0xFF000000u);
    EXPECT_EQ(ab.Bold(), bsIndefinite);
    EXPECT_EQ(ab.Underline(), mftuNone);
    EXPECT_EQ(p.GetPart(1)->Kind(), 1);
    EXPECT_EQ(static_cast<const TMyFormTextVariable*>(p.GetPart(1))->VarName(), QStringLiteral("x"));
    EXPECT_EQ(p.GetPart(2)->Kind(), 2);
    EXPECT_EQ(static_cast<const TMyFormTextFunction*>(p.GetPart(2))->FuncText(), QStringLiteral("f"));
    EXPECT_EQ(p.LineDistance(), mftldEinzeilig);
    EXPECT_FLOAT_EQ(p.Proportional(), 1.0f);
    // Write-back must reproduce every byte, markers and the 64-bit colour included.
    EXPECT_EQ(Written(doc), bytes);
}

TEST(FormTextStream, VersionsAndRunKinds)
{
    TMyFormText doc(QStringLiteral("Liberation Sans"), 12, false, false);
    // Version 3 is unknown, and the refused read leaves no paragraphs.
    EXPECT_FALSE(ReadInto(doc, Document(3, 1)));
    EXPECT_EQ(doc.ParaCount(), 0);

    // In version 1 the boolean kind still yields a variable run.
    ASSERT_TRUE(ReadInto(doc, Document(1, 1)));
    ASSERT_EQ(doc.ParaCount(), 1);
    EXPECT_EQ(doc.GetPara(0)->GetPart(1)->Kind(), 1);
    EXPECT_EQ(doc.GetPara(0)->GetPart(0)->Kind(), 0);

    // Kind 3 is outside the run kinds, so the whole read fails.
    EXPECT_FALSE(ReadInto(doc, Document(2, 3)));
    EXPECT_EQ(doc.ParaCount(), 0);
}

TEST(FormTextStream, DamagedRecordsAreRefused)
{
    TMyFormText doc(QStringLiteral("Liberation Sans"), 12, false, false);
    const QByteArray good = Document(2, 1);
    // Cut anywhere: never a crash, never True with a paragraph half read.
    for (int n = 0; n < good.size(); n += 3) {
        const bool ok = ReadInto(doc, good.left(n));
        EXPECT_FALSE(ok) << n;
    }
    // A terminator beyond the enumeration.
    QByteArray bad = good;
    // Finds the string tag, length 2 and "ab"; four bytes on lies the terminator's integer tag, so
    // at + 1 is its value byte.
    const int at = int(bad.indexOf(QByteArray("\x06\x02" "ab", 4))) + 4;
    ASSERT_EQ(bad[at + 1], char(mfttSpace));
    bad[at + 1] = char(10);
    EXPECT_FALSE(ReadInto(doc, bad));
}

TEST(FormTextStream, RoundTripKeepsAttributesAndMarkers)
{
    TMyFormText doc(QStringLiteral("Liberation Sans"), 12, false, false);
    // The CR LF splits the text into two paragraphs; paragraph 1 and its first run then get
    // non-default attributes.
    doc.SetText(QStringLiteral("Hallo \u00BBName\u00AB Welt\r\nzwei"), btjustFull);
    TMyFormTextParagraph* p = doc.GetPara(1);
    p->SetMarginTop(12.5f);
    p->SetLineDistance(mftldDurchschuss);
    p->SetBackColor(0x80FFEEDD);
    TMyFormTextPart* run = p->GetPart(0);
    run->SetFontName(QStringLiteral("Liberation Serif"));
    run->SetFontSize(20);
    run->SetItalic(bsTrue);
    run->SetUnderline(mftuBoldDashed);
    run->SetUnderColor(0xFF00FF00);
    run->SetSmallCaps(true);

    // A fresh document shares nothing with doc but the written bytes.
    TMyFormText back(QStringLiteral("Liberation Sans"), 12, false, false);
    ASSERT_TRUE(ReadInto(back, Written(doc)));
    EXPECT_EQ(back.AsString(), doc.AsString());
    EXPECT_EQ(Written(back), Written(doc));
    const TMyFormTextPart* r = back.GetPara(1)->GetPart(0);
    EXPECT_EQ(r->FontName(), QStringLiteral("Liberation Serif"));
    EXPECT_FLOAT_EQ(r->FontSize(), 20);
    EXPECT_EQ(r->Italic(), bsTrue);
    EXPECT_EQ(r->Underline(), mftuBoldDashed);
    EXPECT_EQ(back.GetPara(1)->BackColor(), 0x80FFEEDDu);
    EXPECT_EQ(back.GetPara(0)->Justification(), btjustFull);
}

}  // namespace
