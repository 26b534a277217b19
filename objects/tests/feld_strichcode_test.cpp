/*
 * Exercises the barcode object through a few helpers: Strichcode builds one of a given size in a
 * test area, Painted renders it into a bitmap, and Count tallies the pixels a predicate accepts
 * inside a box. The tests cover its defaults, the record round trip with clone, copy and damaged
 * input, reading a layout-12 record, and the code text with its blank and separator filters and
 * code set C choice. They also cover the EAN symbol rectangle and the painted result: bars, text
 * above or below, message box and sketch view.
 */
#include "objects/feld_strichcode.h"

#include "base/layout_version.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "document/feld_resources.h"
#include "document/tests/test_document.h"
#include "objects/barcode_stuff.h"
#include "objects/tests/barcode_probe.h"
#include "platform/vcl/exceptions.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// The object is built in the area's Bereich at 0,0 and only then sized; the caller owns the
// returned object.
std::unique_ptr<TFeldStrichcode> Strichcode(const TTestArea& Area, float W, float H)
{
    auto feld = std::make_unique<TFeldStrichcode>(Area.Bereich, nullptr, 0.0f, 0.0f);
    feld->SetWidth(W);
    feld->SetHeight(H);
    return feld;
}

// The object's picture with its top-left corner at the bitmap's origin.
std::unique_ptr<TGPBitmap> Painted(TFeldStrichcode& Feld, int W, int H)
{
    return Render(W, H, [&](TMyGraphics& g) {
        Feld.UpdateRelRect();
        // Moving the origin to the bitmap's centre and painting a rectangle centred on it puts the
        // picture's top-left corner at (-W/2 + W/2) = 0, e.g. -300 + 300 for a width of 600.
        g.TranslateTransform(float(W) / 2, float(H) / 2);
        Feld.PaintStrichcode(g, TGPRectF(-float(W) / 2, -float(H) / 2, float(W), float(H)));
    });
}

// Counts over the half-open box X0 <= x < X1, Y0 <= y < Y1; each accepted pixel adds the bool 1.
int Count(const TGPBitmap& Bitmap, int X0, int Y0, int X1, int Y1, const std::function<bool(ARGB)>& Test)
{
    int n = 0;
    for (int y = Y0; y < Y1; ++y)
        for (int x = X0; x < X1; ++x)
            n += Test(PixelAt(Bitmap, x, y));
    return n;
}

TEST(FeldStrichcodeTest, NewObjectsHaveTheirDefaults)
{
    TTestArea area;
    // The size is set on the area's font before the object exists; the DefinedFont check below
    // shows the new object takes 17 from it.
    area.Bereich->CurrentFontInfo().SetSize(17);
    auto feld = Strichcode(area, 400, 300);
    EXPECT_EQ(feld->FeldType(), ftStrichCode);
    EXPECT_EQ(feld->FeldName(), QStringLiteral("Strichcode"));
    EXPECT_TRUE(feld->IsSpecial());
    EXPECT_TRUE(feld->StatusText().contains(QStringLiteral("zwischen Skalieren und Rotieren")));
    EXPECT_TRUE(feld->Text().isEmpty());
    EXPECT_EQ(feld->BarcodeType(), btEAN13);
    EXPECT_TRUE(feld->EANNormHoehe());
    EXPECT_EQ(feld->EANVertLage(), tlCenter);
    EXPECT_FALSE(feld->OhneBlanks());
    EXPECT_TRUE(feld->OhneTrenner().isEmpty());
    EXPECT_FLOAT_EQ(feld->HorzAbstand(), 25);
    EXPECT_FLOAT_EQ(feld->VertAbstand(), 25);
    EXPECT_TRUE(feld->TextZeigen());
    EXPECT_FALSE(feld->TextOben());
    EXPECT_FLOAT_EQ(feld->TextAbstand(), 25);
    EXPECT_EQ(feld->TextHorzAusr(), taCenter);
    EXPECT_EQ(feld->BarColor(), 0xFF000000u);
    EXPECT_EQ(feld->BackColor(), 0xFFFFFFFFu);
    EXPECT_TRUE(feld->UseParentFont());
    EXPECT_FLOAT_EQ(feld->DefinedFont().Size(), 17);
    // Compares addresses: with UseParentFont the text font is the area's own font object, and
    // after switching it off it is the object's DefinedFont.
    EXPECT_EQ(&feld->TextFont(), &area.Bereich->CurrentFontInfo());
    feld->SetUseParentFont(false);
    EXPECT_EQ(&feld->TextFont(), &feld->DefinedFont());
}

TEST(FeldStrichcodeTest, RecordRoundTripCloneAndCopy)
{
    TTestArea area;
    auto feld = Strichcode(area, 400, 300);
    feld->SetID(9);
    feld->SetText(QStringLiteral("AB-12 ä"));
    feld->SetBarcodeType(bt128Auto);
    feld->SetEANNormHoehe(false);
    feld->SetEANVertLage(tlBottom);
    feld->SetOhneBlanks(true);
    feld->SetOhneTrenner(QStringLiteral("-/"));
    feld->SetHorzAbstand(12.5f);
    feld->SetVertAbstand(7.25f);
    feld->SetTextZeigen(false);
    feld->SetTextOben(true);
    feld->SetTextAbstand(3.5f);
    feld->SetTextHorzAusr(taRightJustify);
    feld->SetBarColor(0xFF112233);
    feld->SetBackColor(0x80FFEEDD);
    TFontInfo font(QStringLiteral("Courier New"), 14, 0xFF0000FF);
    feld->SetTextFont(font);
    feld->SetUseParentFont(false);

    const QByteArray bytes = Written([&](TWriter& w) { feld->_Write(w); });
    const QByteArray base = Written([&](TWriter& w) { feld->TFeldBasis::_Write(w); });
    // The record opens with six fixed bytes, then holds exactly the base class's record, so the
    // object's own fields follow the base part.
    EXPECT_EQ(bytes.left(6 + base.size()), Bytes({0x09, 0x04, 0x0E, 0xFF, 0x00, 0x00}) + base);

    TFeldStrichcode back(area.Bereich, nullptr, 0, 0);
    {
        TLayoutVersionScope scope(NewestLayoutVersion, NewestDateiVersion);
        // Reading starts past the six opening bytes, so mid(6) is used, and the consumed count
        // must equal the whole rest; the version scope makes the reader expect the newest layout.
        EXPECT_EQ(ReadFrom(bytes.mid(6), [&](TReader& r) { back._Read(r); }), bytes.size() - 6);
    }
    EXPECT_EQ(back.ID(), 9);
    EXPECT_EQ(back.Text(), feld->Text());
    EXPECT_EQ(back.BarcodeType(), bt128Auto);
    EXPECT_EQ(back.EANVertLage(), tlBottom);
    EXPECT_EQ(back.OhneTrenner(), QStringLiteral("-/"));
    EXPECT_FLOAT_EQ(back.VertAbstand(), 7.25f);
    EXPECT_EQ(back.TextHorzAusr(), taRightJustify);
    EXPECT_EQ(back.BackColor(), 0x80FFEEDDu);
    EXPECT_EQ(back.DefinedFont().Name(), QStringLiteral("Courier New"));
    EXPECT_FALSE(back.UseParentFont());
    // Writing the read object again must give identical bytes, so every written field is read
    // back.
    EXPECT_EQ(Written([&](TWriter& w) { back._Write(w); }), bytes);

    const auto clone = TFeldStrichcode::CreateClone(back);
    // The clone writes the same bytes, ID 9 included.
    EXPECT_EQ(Written([&](TWriter& w) { clone->_Write(w); }), bytes);
    const auto copy = TFeldStrichcode::CreateCopy(back, 5, 0);
    // CreateCopy does not keep the ID: the copy has 0, while its text matches.
    EXPECT_EQ(copy->ID(), 0);
    EXPECT_EQ(static_cast<TFeldStrichcode&>(*copy).Text(), feld->Text());
    TFeldStrichcode target(area.Bereich, nullptr, 0, 0);
    // CopyValues carries the bar colour and the defined font into an object built separately.
    target.CopyValues(back);
    EXPECT_EQ(target.BarColor(), 0xFF112233u);
    EXPECT_EQ(target.DefinedFont().Size(), 14);

    // Damaged values end in the read error: a kind out of range, a
    // margin that is no number, a record cut short.
    auto damage = [&](const std::function<void(TFeldStrichcode&)>& Change) {
        // Each damaged record comes from a fresh copy of the good object, changed and written,
        // since the writer takes the bad values as they are.
        TFeldStrichcode bad(area.Bereich, nullptr, 0, 0);
        bad.CopyValues(back);
        Change(bad);
        return Written([&](TWriter& w) { bad._Write(w); });
    };
    const QByteArray damaged[] = {
        damage([](TFeldStrichcode& f) { f.SetBarcodeType(TBarcodeType(BarcodeTypeCount)); }),
        damage([](TFeldStrichcode& f) { f.SetHorzAbstand(std::numeric_limits<float>::quiet_NaN()); }),
        damage([](TFeldStrichcode& f) { f.SetTextHorzAusr(TAlignment(3)); }),
        bytes.left(bytes.size() - 3),
    };
    for (const QByteArray& bad : damaged) {
        TFeldStrichcode reader(area.Bereich, nullptr, 0, 0);
        TLayoutVersionScope scope(NewestLayoutVersion, NewestDateiVersion);
        // All four records, including the alignment of 3, must end in EReadError.
        EXPECT_THROW(ReadFrom(bad.mid(6), [&](TReader& r) { reader._Read(r); }), EReadError);
    }
}

TEST(FeldStrichcodeTest, FileVersion12Record)
{
    TTestArea area;
    const QByteArray base = Bytes({0x02, 0xFF, 0x02, 0, 0x02, 0, 0x02, 100, 0x02, 50, 0x08, 0x08, 0x02, 0, 0x02, 0}) +
                            Written([](TWriter& w) { w.WriteFloat(0.0); }) + Bytes({0x08});
    const QByteArray own = Written([](TWriter& w) {
        w.WriteString(QStringLiteral("12345"));
        w.WriteInteger(int32_t(bt2of5I));
        w.WriteBoolean(false);
        w.WriteInteger(int32_t(tlTop));
        w.WriteBoolean(true);
        w.WriteString(QStringLiteral("-"));
        w.WriteInteger(int32_t(30));
        w.WriteInteger(int32_t(40));
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(15));
        w.WriteInteger(int32_t(taLeftJustify));
        // Colours in this record are stored in the class library's order with red in the low byte,
        // so 0x0000FF reads back as opaque 0xFFFF0000 and 0xFF0000 as 0xFF0000FF.
        w.WriteInteger(int32_t(0x0000FF));  // red as a class-library colour
        w.WriteInteger(int32_t(0xFF0000));  // blue
        // The older font record: name, size, colour, bold, italic.
        w.WriteString(QStringLiteral("Times New Roman"));
        w.WriteInteger(int32_t(12));
        // Green sits in the middle byte in both orders, so 0x008000 becomes 0xFF008000.
        w.WriteInteger(int32_t(0x008000));
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
    });
    TFeldStrichcode feld(area.Bereich, nullptr, 0, 0);
    // Both version values are 12, so the reader takes the older layout with the integer margins
    // and the older font record.
    TLayoutVersionScope scope(12, 12);
    TMemoryStream stream;
    stream.WriteBytes(base + own);
    stream.SetPosition(0);
    {
        TReader reader(stream);
        feld._Read(reader);
        // The position must reach the end, so the older font record is consumed to its last
        // boolean.
        EXPECT_EQ(reader.Position(), (base + own).size());
    }
    EXPECT_FLOAT_EQ(feld.Width(), 100);
    EXPECT_EQ(feld.BarcodeType(), bt2of5I);
    EXPECT_FLOAT_EQ(feld.HorzAbstand(), 30);
    EXPECT_FLOAT_EQ(feld.VertAbstand(), 40);
    EXPECT_FLOAT_EQ(feld.TextAbstand(), 15);
    EXPECT_EQ(feld.BarColor(), 0xFFFF0000u);
    EXPECT_EQ(feld.BackColor(), 0xFF0000FFu);
    EXPECT_EQ(feld.DefinedFont().Name(), QStringLiteral("Times New Roman"));
    EXPECT_FLOAT_EQ(feld.DefinedFont().Size(), 12);
    EXPECT_EQ(feld.DefinedFont().Color(), 0xFF008000u);
    EXPECT_TRUE(feld.DefinedFont().Bold());
    EXPECT_FALSE(feld.UseParentFont());
}

TEST(FeldStrichcodeTest, CodeTextAndCodeSet)
{
    TTestArea area;
    auto feld = Strichcode(area, 400, 300);
    feld->SetText(QStringLiteral("12 34-56/78"));
    // With neither filter set, the code text is the text itself.
    EXPECT_EQ(feld->CodeText(), feld->Text());
    feld->SetOhneBlanks(true);
    // Only spaces go: "12 34-56/78" becomes "1234-56/78".
    EXPECT_EQ(feld->CodeText(), QStringLiteral("1234-56/78"));
    feld->SetOhneTrenner(QStringLiteral("-/"));
    // Every character listed in OhneTrenner is dropped as well, while Text keeps its original
    // form.
    EXPECT_EQ(feld->CodeText(), QStringLiteral("12345678"));
    EXPECT_EQ(feld->Text(), QStringLiteral("12 34-56/78"));

    struct TCase {
        TBarcodeType Kind;
        const char* Text;
        bool SetC;
    };
    // OhneBlanks and the "-/" filter are still on here, so "12 34" becomes "1234", all digits, and
    // auto chooses set C. An empty text also gives set C under auto, "12a" does not, 128B never
    // does, and 128C always does even with a letter.
    const TCase cases[] = {{bt128Auto, "12 34", true}, {bt128Auto, "", true},   {bt128Auto, "12a", false},
                           {bt128B, "1234", false},    {bt128C, "12a", true}};
    for (const TCase& c : cases) {
        feld->SetBarcodeType(c.Kind);
        feld->SetText(QString::fromLatin1(c.Text));
        // The case's text is streamed into the failure message to name the case.
        EXPECT_EQ(feld->UsesCodeSetC(), c.SetC) << c.Text;
    }
}

TEST(FeldStrichcodeTest, EANSymbolOfNormalHeightInsideTheMargins)
{
    TTestArea area;
    auto feld = Strichcode(area, 1000, 1000);
    feld->SetText(QStringLiteral("4006381333931"));
    const TGPRectF outer(0, 0, 1000, 1000);
    struct TCase {
        TTextLayout Lage;
        float Y;
    };
    // Margins of 25 leave 950 by 950; the normal height is 950 * 0.6948 ≈ 660.06.
    const float h = 950 * 0.6948f;
    // Top starts at the margin, 25; centre at 25 + (950 - 660.06) / 2 ≈ 169.97; bottom at 975 -
    // 660.06 ≈ 314.94.
    for (const TCase& c : {TCase{tlTop, 25}, TCase{tlCenter, 25 + (950 - h) / 2}, TCase{tlBottom, 975 - h}}) {
        feld->SetEANVertLage(c.Lage);
        const TGPRectF k = feld->EANSymbolRect(outer);
        EXPECT_FLOAT_EQ(k.X, 25);
        EXPECT_FLOAT_EQ(k.Width, 950);
        EXPECT_NEAR(k.Height, 660.06, 1e-2);
        EXPECT_NEAR(k.Y, c.Y, 1e-3);
    }
    feld->SetEANNormHoehe(false);
    // Without the normal height the symbol fills the whole inner height of 950.
    EXPECT_FLOAT_EQ(feld->EANSymbolRect(outer).Height, 950);

    // 950 is wider than an EAN-13 may be: the message box, no bars.
    feld->SetEANNormHoehe(true);
    feld->SetEANVertLage(tlCenter);
    EXPECT_EQ(LayoutEAN13(feld->EANSymbolRect(outer), feld->CodeText()).Error,
              QStringLiteral("Feld zu groß\n\rMax. Breite: 74,6 mm"));
    const auto bitmap = Painted(*feld, 1000, 1000);
    // The corner lies in the margin and shows the default white background.
    EXPECT_EQ(PixelAt(*bitmap, 5, 5), 0xFFFFFFFFu);
    // The message box paints more than 5000 red pixels, and no black bar pixel appears anywhere.
    EXPECT_GT(Count(*bitmap, 0, 0, 1000, 1000, [](ARGB c) { return c == 0xFFFF0000; }), 5000);
    EXPECT_EQ(Count(*bitmap, 0, 0, 1000, 1000, [](ARGB c) { return c == 0xFF000000; }), 0);
}

TEST(FeldStrichcodeTest, BarsAndTextAboveOrBelow)
{
    TTestArea area;
    // Margins of 25 leave the inner area from 25 to 575 across and 25 to 275 down.
    auto feld = Strichcode(area, 600, 300);
    feld->SetBarcodeType(bt128B);
    feld->SetText(QStringLiteral("Hello 123"));
    feld->SetBackColor(0xFFFFFF00);
    feld->SetUseParentFont(false);
    TFontInfo font(QStringLiteral("Arial"), 24, 0xFF0000FF);
    feld->SetTextFont(font);
    auto blue = [](ARGB c) { return c == 0xFF0000FF; };
    auto black = [](ARGB c) { return c == 0xFF000000; };

    // Text below: bars from the top margin, blue text near the bottom.
    auto bitmap = Painted(*feld, 600, 300);
    // Pixel (2, 2) lies in the margin, which shows the yellow background colour.
    EXPECT_EQ(PixelAt(*bitmap, 2, 2), 0xFFFFFF00u);
    // Rows 25 to 60 hold bars and no text.
    EXPECT_GT(Count(*bitmap, 0, 25, 600, 60, black), 1000);
    EXPECT_EQ(Count(*bitmap, 0, 25, 600, 60, blue), 0);
    EXPECT_GT(Count(*bitmap, 0, 200, 600, 275, blue), 50);
    // No black between rows 230 and 275, so the bars end above the text; the margin below 275
    // stays free of bars too.
    EXPECT_EQ(Count(*bitmap, 0, 230, 600, 275, black), 0);
    EXPECT_EQ(Count(*bitmap, 0, 275, 600, 300, black), 0);
    // And zbar reads the bars.
    EXPECT_TRUE(ZbarDecode(*bitmap).contains(QStringLiteral("Hello 123")));

    // Text above.
    feld->SetTextOben(true);
    bitmap = Painted(*feld, 600, 300);
    // With the text above, blue appears at the top rows and the bars move down to reach rows 240
    // to 275.
    EXPECT_GT(Count(*bitmap, 0, 25, 600, 75, blue), 50);
    EXPECT_EQ(Count(*bitmap, 0, 25, 600, 60, black), 0);
    EXPECT_GT(Count(*bitmap, 0, 240, 600, 275, black), 1000);

    // Spaces left out of the code text stay in the shown text.
    feld->SetTextOben(false);
    feld->SetOhneBlanks(true);
    bitmap = Painted(*feld, 600, 300);
    // The decoded code lacks the space because OhneBlanks filters only the code text.
    EXPECT_TRUE(ZbarDecode(*bitmap).contains(QStringLiteral("Hello123")));

    // A text that cannot be encoded: the message box, and the text still.
    feld->SetBarcodeType(bt2of5N);
    // Interleaved-free 2 of 5 cannot encode the letter A, so the red message box shows, and the
    // blue text is still drawn below.
    feld->SetText(QStringLiteral("12A"));
    bitmap = Painted(*feld, 600, 300);
    EXPECT_GT(Count(*bitmap, 0, 0, 600, 300, [](ARGB c) { return c == 0xFFFF0000; }), 1000);
    EXPECT_GT(Count(*bitmap, 0, 200, 600, 275, blue), 50);

    // No text, no room kept for it, even with TextZeigen.
    feld->SetText(QString());
    feld->SetBarcodeType(bt128B);
    bitmap = Painted(*feld, 600, 300);
    // Black in rows 250 to 270 shows the bars reach down into the space the text would otherwise
    // take.
    EXPECT_GT(Count(*bitmap, 0, 250, 600, 270, black), 500);
}

TEST(FeldStrichcodeTest, SketchViewShowsTheNameWithoutBackground)
{
    TTestArea area;
    auto feld = Strichcode(area, 600, 300);
    feld->SetText(QStringLiteral("4006381333931"));
    feld->SetBackColor(0xFF00FF00);
    // The global sketch flag is reset right after rendering, before any assertion, so the render
    // below and later tests see the normal view.
    FelderEntwurf = true;
    const auto sketch = Render(700, 400, [&](TMyGraphics& g) { feld->Paint(g); });
    FelderEntwurf = false;
    EXPECT_EQ(Count(*sketch, 0, 0, 700, 400, [](ARGB c) { return c == 0xFF00FF00; }), 0);
    // Checks the top byte, the alpha: the sketch draws more than 20 visible pixels but none of the
    // green background.
    EXPECT_GT(Count(*sketch, 0, 0, 700, 400, [](ARGB c) { return (c >> 24) != 0; }), 20);

    const auto shown = Render(700, 400, [&](TMyGraphics& g) { feld->Paint(g); });
    // In the normal view the green background covers more than 10000 pixels.
    EXPECT_GT(Count(*shown, 0, 0, 700, 400, [](ARGB c) { return c == 0xFF00FF00; }), 10000);
}

}  // namespace
