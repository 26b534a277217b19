/*
 * Tests TFeldForm: its menu list and display names per shape kind, its defaults and copies, the
 * current record read back byte for byte, hand-written records of older layout versions, read
 * errors on damaged records, and how boards, the diagonal stripe, kinds without outline and masked
 * text are painted. Form builds a sized object with no area or owner, Painted draws it into a
 * bitmap of the same size, and Record captures the full written record including its list-entry
 * prefix. The hand-written records depend on WriteBaseV12 and WriteFillV12 emitting each
 * sub-record in exactly the field order the reader expects for the given version.
 */
#include "objects/feld_form.h"

#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "decoration/line_info.h"
#include "decoration/rahmen_linien.h"
#include "decoration/tests/fake_fill_picture.h"
#include "decoration/tests/rect_checks.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "document/tests/test_document.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"
#include "text/schrift_info.h"
#include "text/text_info.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::unique_ptr<TFeldForm> Form(float W, float H)
{
    // No area and no owner are given, and the position is 0,0; UpdateRelRect runs only after both
    // sizes are set, so it sees the final width and height.
    auto feld = std::make_unique<TFeldForm>(nullptr, nullptr, 0.0f, 0.0f);
    feld->SetWidth(W);
    feld->SetHeight(H);
    feld->UpdateRelRect();
    return feld;
}

// The object painted with its top-left corner at the bitmap's origin.
std::unique_ptr<TGPBitmap> Painted(TFeldForm& Feld, int W, int H)
{
    return Render(W, H, [&](TMyGraphics& g) {
        // The shape rectangle is centred on the origin, so shifting by half the bitmap maps it
        // onto the pixels; for 200 x 100 the rectangle (-100, -50, 200, 100) covers pixels 0 to
        // 199 and 0 to 99.
        g.TranslateTransform(float(W) / 2, float(H) / 2);
        Feld.PaintShape(g, TGPRectF(-float(W) / 2, -float(H) / 2, float(W), float(H)));
    });
}

// The record is kept whole, with its 6-byte list-entry prefix; tests that read it back with _Read
// pass bytes.mid(6).
QByteArray Record(const TFeldBasis& Feld)
{
    return Written([&](TWriter& w) { Feld._Write(w); });
}

TEST(FeldFormTest, KindListAndNames)
{
    // The list starts with a stray entry, and the expected list lacks it, so FillFormTypList must
    // replace the content instead of appending; ftStern3D is absent from the menu list.
    TFormTypList items = {{QStringLiteral("alt"), ftStern3D}};
    TFeldForm::FillFormTypList(items);
    // The menu order differs from the enum order: Kissen and Zylinder follow Achteck here although
    // they are the last enum values.
    const TFormTypList expected = {
        {QStringLiteral("Rechteck"), ftRechteck},
        {QStringLiteral("Abgerundetes Rechteck"), ftRoundRect},
        {QStringLiteral("Abgeflachtes Rechteck (Achteck)"), ftAchteck},
        {QStringLiteral("Kissen (Seiten mit Aus-/Einbuchtungen)"), ftKissen},
        {QStringLiteral("Zylinder (2D)"), ftZylinder},
        {QStringLiteral("Oval"), ftOval},
        {QStringLiteral("Ellipse"), ftEllipse},
        {QStringLiteral("Raute"), ftRaute},
        {QStringLiteral("Sechseck, liegend"), ftSechseckH},
        {QStringLiteral("Sechseck, stehend"), ftSechseckV},
        {QStringLiteral("Polygon"), ftPolygon},
        {QStringLiteral("Stern"), ftStern},
        {QStringLiteral("Polygon als Stern"), ftSternPoly},
        {QStringLiteral("Abgerundeter Stern"), ftSternAbger},
        {QStringLiteral("Konkaver Stern"), ftSternKonkav},
        {QStringLiteral("Weihnachtsstern"), ftSternWeihn},
        {QStringLiteral("Kreuz (eckig)"), ftKreuz1},
        {QStringLiteral("Kreuz (konkav)"), ftKreuz2},
        {QStringLiteral("Kreuz (abgerundet)"), ftKreuz3},
        {QStringLiteral("Parallelogramm"), ftParallel},
        {QStringLiteral("Trapez"), ftTrapez},
        {QStringLiteral("Tafel, erhöht"), ftErhTafel},
        {QStringLiteral("Tafel, vertieft"), ftVertTafel},
        {QStringLiteral("Diagonaler Streifen"), ftDiagStreifen},
    };
    EXPECT_EQ(items, expected);

    // Indexed by enum value, so names[k] is the name for TFormTyp(k); for example index 21 is the
    // 3D star and 23 is Kissen.
    const char16_t* const names[FormTypCount] = {
        u"Rechteck", u"Abgr. Rechteck", u"Achteck", u"Oval", u"Ellipse", u"Raute", u"Lieg. Sechseck",
        u"Steh. Sechseck", u"Polygon", u"Stern", u"Stern-Polygon", u"Kreuz (eckig)", u"Kreuz (konkav)",
        u"Kreuz (abgerundet)", u"Parallelogramm", u"Trapez", u"Erhöhte Tafel", u"Vertiefte Tafel",
        u"Diag. Streifen", u"Abger. Stern", u"Konkaver Stern", u"3D-Stern", u"Weihnachststern", u"Kissen",
        u"Zylinder (2D)"};
    auto feld = Form(100, 100);
    for (int k = 0; k < FormTypCount; ++k) {
        feld->RahmenForm().SetForm(TFormTyp(k));
        EXPECT_EQ(feld->FeldName(), QString::fromUtf16(names[k])) << k;
    }
    // A value beyond the named kinds yields an empty name.
    feld->RahmenForm().SetForm(TFormTyp(25));
    EXPECT_EQ(feld->FeldName(), QString());
}

TEST(FeldFormTest, NewObjectsAndCopiesKeepTheirValues)
{
    auto feld = Form(300, 200);
    EXPECT_EQ(feld->FeldType(), ftForm);
    EXPECT_EQ(feld->FormTyp(), ftRechteck);
    EXPECT_EQ(feld->FormInfos().Count(), 0);
    // A new object has the border on at width 3, a filled interior, the stripe at UntenRechts with
    // height 33 and an opaque red board-line colour.
    EXPECT_TRUE(feld->DoOuterFill());
    EXPECT_FLOAT_EQ(feld->OuterFill().LineWidth(), 3.0f);
    EXPECT_TRUE(feld->InnerFill().DoFill());
    EXPECT_FALSE(feld->Gleichseitig());
    EXPECT_EQ(feld->DStrPosition(), fdspUntenRechts);
    EXPECT_EQ(feld->DStrHoehe(), 33);
    EXPECT_EQ(feld->TLFarbe(), 0xFFFF0000u);

    // Non-default values are set so the copies below can be told from fresh objects.
    feld->RahmenForm().SetForm(ftStern);
    feld->SetTafelLinien(true);
    feld->SetTLDicke(9);
    feld->SetTLFarbe(0xFF00FF00);
    feld->SetTLStil(DashStyleDot);
    feld->SetRahmenBreite(17);
    const QByteArray bytes = Record(*feld);
    // Both the clone and CreateCopy with the arguments 10 and 0 must keep the kind and every
    // board-line value; only the clone's whole record is compared byte for byte afterwards.
    for (const auto& copy : {TFeldForm::CreateClone(*feld), TFeldForm::CreateCopy(*feld, 10, 0)}) {
        auto& form = static_cast<TFeldForm&>(*copy);
        EXPECT_EQ(form.FormTyp(), ftStern);
        EXPECT_TRUE(form.TafelLinien());
        EXPECT_FLOAT_EQ(form.TLDicke(), 9);
        EXPECT_EQ(form.TLFarbe(), 0xFF00FF00u);
        EXPECT_EQ(form.TLStil(), DashStyleDot);
    }
    EXPECT_EQ(Record(*TFeldForm::CreateClone(*feld)), bytes);
    TFeldForm target(nullptr, nullptr, 0, 0);
    // CopyValues into an object that already exists also takes RahmenBreite and the board-line
    // switch.
    target.CopyValues(*feld);
    EXPECT_FLOAT_EQ(target.RahmenBreite(), 17);
    EXPECT_TRUE(target.TafelLinien());
}

TEST(FeldFormTest, CurrentRecordRoundTrip)
{
    // The stripe Integers are stored only for the stripe.
    for (const TFormTyp kind : {ftDiagStreifen, ftOval}) {
        auto feld = Form(400, 200);
        feld->RahmenForm().SetForm(kind);
        feld->SetDStrPosition(fdspObenRechts);
        feld->SetDStrHoehe(70);
        feld->SetDStrWinkel(30);
        // Every value set here differs from its default, so each check below proves that the field
        // was stored and read back.
        feld->SetRahmenAuto(false);
        feld->SetRahmenHell(0x123456);
        feld->SetTLFarbe(0xF0A0B0C0);
        feld->SetTLDicke(2.5f);
        feld->SetGleichseitig(true);
        const QByteArray bytes = Record(*feld);
        TFeldForm back(nullptr, nullptr, 0, 0);
        // Reading starts after the 6-byte prefix; ReadFrom's result must equal the bytes given, so
        // the reader consumed the whole record and no more.
        EXPECT_EQ(ReadFrom(bytes.mid(6), [&](TReader& r) { back._Read(r); }), bytes.size() - 6) << kind;
        // Writing the read object again must reproduce the original bytes exactly.
        EXPECT_EQ(Record(back), bytes);
        EXPECT_EQ(back.FormTyp(), kind);
        EXPECT_TRUE(back.Gleichseitig());
        EXPECT_FALSE(back.RahmenAuto());
        EXPECT_EQ(back.RahmenHell(), 0x123456);
        EXPECT_EQ(back.TLFarbe(), 0xF0A0B0C0u);
        const bool stripe = kind == ftDiagStreifen;
        // For ftOval the read object keeps the defaults UntenRechts, 33 and 45, although the
        // writer had ObenRechts, 70 and 30.
        EXPECT_EQ(back.DStrPosition(), stripe ? fdspObenRechts : fdspUntenRechts);
        EXPECT_EQ(back.DStrHoehe(), stripe ? 70 : 33);
        EXPECT_EQ(back.DStrWinkel(), stripe ? 30 : 45);
    }
}

// The base record of layout versions 9 to 12 and 2, written by hand.
void WriteBaseV12(TWriter& w, int32_t Version)
{
    w.WriteInteger(0);
    // The third of these values is the width, read back as 400 in RecordsOfVersionsUpTo12.
    for (const int32_t v : {10, 20, 400, 200})
        w.WriteInteger(v);
    w.WriteBoolean(false);
    w.WriteBoolean(false);
    w.WriteInteger(0);
    w.WriteInteger(0);
    // For version 2 the record stops after the two Integers; versions 9 to 12 add both the Float
    // and the Boolean.
    if (Version >= 8)
        w.WriteFloat(0.0);
    if (Version >= 9)
        w.WriteBoolean(false);
}

// The fill record of versions 3 to 12: no background, so not filling.
void WriteFillV12(TWriter& w, int32_t Version)
{
    w.WriteInteger(0);
    // From version 10 the group has five Integers instead of three, and five more follow the empty
    // string.
    for (const int32_t v : Version >= 10 ? std::vector<int32_t>{1, 2, 255, 255, 4} : std::vector<int32_t>{1, 2, 4})
        w.WriteInteger(v);
    w.WriteString(QString());
    if (Version >= 10)
        for (const int32_t v : {9, 16, 64, 32, 255})
            w.WriteInteger(v);
    w.WriteString(QStringLiteral("p"));
}

// Board-line values of an old record; Kind is the shape written into it, and PenStyle is written
// only from version 10.
struct TOldTafel {
    TFormTyp Kind;
    bool TafelLinien;
    int32_t Dicke;
    TColor Farbe;
    int32_t PenStyle;
};

// Record C (versions 3 to 12).
QByteArray RecordC(int32_t Version, const TOldTafel& T)
{
    // The fields carry no tags, so one value too many or too few shifts every later field, and
    // ReadFrom would no longer consume exactly the record's length.
    return Written([&](TWriter& w) {
        WriteBaseV12(w, Version);
        w.WriteInteger(int32_t(T.Kind));
        w.WriteBoolean(false);
        for (const int32_t v : {0, 5, 0, 50})
            w.WriteInteger(v);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        // This Integer is read back as RahmenBreite 40.
        w.WriteInteger(40);
        w.WriteBoolean(true);
        w.WriteInteger(0xC0C0C0);
        w.WriteInteger(0x808080);
        w.WriteString(QStringLiteral("Arial"));
        w.WriteInteger(12);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteBoolean(true);
        // Font effects of that age: none, no outline, then their fill.
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        WriteFillV12(w, Version);
        w.WriteString(QStringLiteral("Hallo"));
        // Read back as Abstand 20.
        w.WriteInteger(20);
        // Text frame of that age.
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        // Version 12 adds five text-frame values that older records lack.
        if (Version >= 12) {
            w.WriteBoolean(false);
            w.WriteInteger(0);
            w.WriteFloat(0.0);
            w.WriteFloat(0.0);
            w.WriteBoolean(false);
        }
        // The board-line values; the reader turns them into the outer fill, taking its width,
        // colour and dash style from them.
        w.WriteBoolean(T.TafelLinien);
        w.WriteInteger(T.Dicke);
        w.WriteInteger(T.Farbe);
        if (Version >= 10)
            w.WriteInteger(T.PenStyle);
        // The second fill record becomes the inner fill; with no background it reads back as not
        // filling.
        WriteFillV12(w, Version);
    });
}

TEST(FeldFormTest, RecordsOfVersionsUpTo12)
{
    TFakePictureChain pictures;
    struct TCase {
        int32_t Version;
        TOldTafel Tafel;
        bool Border;
        TExtDashStyle Dash;
    };
    // The border is on when TafelLinien is set or the kind is ftErhTafel: the second case has
    // TafelLinien false yet a border. The dash style follows PenStyle even without a border: 2
    // gives edsDot, 1 gives edsDash31.
    const TCase cases[] = {
        {12, {ftRechteck, false, 7, 0x0000FF, 2}, false, edsDot},
        {12, {ftErhTafel, false, 7, 0x0000FF, 2}, true, edsDot},
        {12, {ftOval, true, 4, 0x00FF00, 1}, true, edsDash31},
        // No pen style yet: the unchanged board-line style, solid.
        {9, {ftRechteck, true, 6, 0xFF0000, 0}, true, edsSolid},
    };
    for (const TCase& c : cases) {
        const QByteArray bytes = RecordC(c.Version, c.Tafel);
        TFeldForm feld(nullptr, nullptr, 0, 0);
        // These records carry no prefix and are read from byte 0; the version given to ReadFrom
        // selects the layout the reader assumes.
        EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { feld._Read(r); }, c.Version), bytes.size()) << c.Version;
        EXPECT_EQ(feld.FormTyp(), c.Tafel.Kind);
        EXPECT_EQ(feld.DoOuterFill(), c.Border) << c.Version << " " << c.Tafel.Kind;
        EXPECT_FLOAT_EQ(feld.OuterFill().LineWidth(), float(c.Tafel.Dicke));
        EXPECT_EQ(feld.OuterFill().FillLine().FillBlending().BlendInfo().Color1(), ColorToARGB(c.Tafel.Farbe));
        EXPECT_EQ(feld.OuterFill().DashStyle(), c.Dash);
        EXPECT_FALSE(feld.InnerFill().DoFill());
        EXPECT_FLOAT_EQ(feld.RahmenBreite(), 40);
        EXPECT_FLOAT_EQ(feld.Abstand(), 20);
        EXPECT_EQ(feld.Text(), QStringLiteral("Hallo"));
        EXPECT_FLOAT_EQ(feld.Width(), 400);
        // Each of these old records reads back with Alt6EckForm set.
        EXPECT_TRUE(feld.RahmenForm().Alt6EckForm());
    }
}

TEST(FeldFormTest, RecordOfVersion2)
{
    const QByteArray bytes = Written([](TWriter& w) {
        WriteBaseV12(w, 2);
        w.WriteInteger(int32_t(ftEllipse));
        // Read back as Gleichseitig, which the checks below expect to be true.
        w.WriteBoolean(true);
        for (const int32_t v : {0, 6, 0, 50})
            w.WriteInteger(v);
        w.WriteString(QStringLiteral("Arial"));
        w.WriteInteger(12);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteBoolean(true);
        w.WriteString(QStringLiteral("Alt"));
        // Version 2 stores the spacing in tenths: 35 reads back as Abstand 3.5.
        w.WriteInteger(35);
        // The switch and 90 read back as WordBreak and a text angle of 90.
        w.WriteBoolean(true);
        w.WriteInteger(90);
        // Border switch, width 8 and colour; the reader turns them into an outer fill of width 8.
        w.WriteBoolean(true);
        w.WriteInteger(8);
        w.WriteInteger(0x00FF00);
        // Version 2 has no fill sub-record of the later kind; this switch and three Integers leave
        // the inner fill on.
        w.WriteBoolean(true);
        for (const int32_t v : {1, 2, 5})
            w.WriteInteger(v);
    });
    TFeldForm feld(nullptr, nullptr, 0, 0);
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { feld._Read(r); }, 2), bytes.size());
    EXPECT_EQ(feld.FormTyp(), ftEllipse);
    EXPECT_TRUE(feld.Gleichseitig());
    EXPECT_FLOAT_EQ(feld.Abstand(), 3.5f);
    EXPECT_TRUE(feld.TextInfo().WordBreak());
    EXPECT_FLOAT_EQ(feld.TextInfo().TxtAngle(), 90);
    EXPECT_TRUE(feld.DoOuterFill());
    EXPECT_FLOAT_EQ(feld.OuterFill().LineWidth(), 8);
    EXPECT_TRUE(feld.InnerFill().DoFill());
    EXPECT_TRUE(feld.RahmenForm().Alt6EckForm());
}

TEST(FeldFormTest, RecordAOfVersions23To32)
{
    auto source = Form(300, 200);
    source->SetText(QStringLiteral("A"));
    // Both the base record alone and the text record are written; the text record begins with the
    // base record's bytes.
    const QByteArray base = Written([&](TWriter& w) { source->TFeldBasis::_Write(w); });
    const QByteArray text = Written([&](TWriter& w) { source->TFeldTextBasis::_Write(w); });
    // Before version 32 the base record ends without the snap flag.
    const QByteArray oldText = text.left(base.size() - 1) + text.mid(base.size());
    for (const int32_t version : {28, 30}) {
        const QByteArray bytes = oldText + Written([&](TWriter& w) {
                                     w.WriteInteger(int32_t(ftDiagStreifen));
                                     w.WriteBoolean(true);
                                     // The second of these, 7, is read back as the number of
                                     // Ecken.
                                     for (const int32_t v : {3, 7, 15, 60})
                                         w.WriteInteger(v);
                                     w.WriteBoolean(true);
                                     w.WriteInteger(25);
                                     // Read back as RahmenBreite 12.
                                     w.WriteFloat(12.0);
                                     w.WriteBoolean(false);
                                     w.WriteInteger(0x0000FF);
                                     w.WriteInteger(0x00FF00);
                                     // Stripe position, height and angle, in that order.
                                     for (const int32_t v : {int32_t(fdspObenLinks), 80, 30})
                                         w.WriteInteger(v);
                                     w.WriteBoolean(true);
                                     w.WriteFloat(4.0);
                                     // 0xFF112233 lies above the int32 range, so it is written as
                                     // a 64-bit Integer and read back as the full ARGB colour.
                                     w.WriteInteger(int64_t(0xFF112233));
                                     w.WriteInteger(int32_t(DashStyleDash));
                                     w.WriteBoolean(true);
                                     // The second of these two Integers is read back as RundungV
                                     // 6.
                                     w.WriteInteger(5);
                                     w.WriteInteger(6);
                                     for (int k = 0; k < 4; ++k)
                                         w.WriteBoolean(k % 2 == 0);
                                     // Only version 29 and later carry the Abrundung Float.
                                     if (version >= 29)
                                         w.WriteFloat(2.5);
                                 });
        TFeldForm feld(nullptr, nullptr, 0, 0);
        EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { feld._Read(r); }, version), bytes.size()) << version;
        EXPECT_EQ(feld.Text(), QStringLiteral("A"));
        EXPECT_EQ(feld.FormTyp(), ftDiagStreifen);
        EXPECT_EQ(feld.RahmenForm().FormInfos().Ecken(), 7);
        EXPECT_FLOAT_EQ(feld.RahmenBreite(), 12);
        EXPECT_EQ(feld.DStrPosition(), fdspObenLinks);
        EXPECT_EQ(feld.DStrHoehe(), 80);
        EXPECT_EQ(feld.TLFarbe(), 0xFF112233u);
        EXPECT_EQ(feld.TLStil(), DashStyleDash);
        EXPECT_FLOAT_EQ(feld.RahmenForm().Rundungen().RundungV(), 6);
        EXPECT_TRUE(feld.RahmenForm().Alt6EckForm());
        // Version 28 has no Abrundung, so the object must keep the value a fresh object has.
        const float unchanged = TFeldForm(nullptr, nullptr, 0, 0).RahmenForm().FormInfos().Abrundung();
        EXPECT_FLOAT_EQ(feld.RahmenForm().FormInfos().Abrundung(), version >= 29 ? 2.5f : unchanged);
    }
}

TEST(FeldFormTest, DamagedRecordsRaiseTheReadError)
{
    auto feld = Form(400, 200);
    feld->RahmenForm().SetForm(ftDiagStreifen);
    const QByteArray bytes = Record(*feld);
    // The stripe height sits right after the stripe corner; 101 percent
    // is more than any editor sets.
    QByteArray tooHigh = bytes;
    // The byte pattern of the stripe position followed by height 33; lastIndexOf takes its last
    // occurrence, the stripe fields, and the assert makes sure it was found.
    const QByteArray height = Written([](TWriter& w) {
        w.WriteInteger(int32_t(fdspUntenRechts));
        w.WriteInteger(33);
    });
    const int at = tooHigh.lastIndexOf(height);
    ASSERT_GT(at, 0);
    tooHigh.replace(at, height.size(), Written([](TWriter& w) {
                        w.WriteInteger(int32_t(fdspUntenRechts));
                        w.WriteInteger(101);
                    }));
    TFeldForm back(nullptr, nullptr, 0, 0);
    // The stored height 101 must raise EReadError instead of being accepted.
    EXPECT_THROW(ReadFrom(tooHigh.mid(6), [&](TReader& r) { back._Read(r); }), EReadError);
    // A record cut short by 3 bytes must also raise EReadError instead of being read in part.
    EXPECT_THROW(ReadFrom(bytes.left(bytes.size() - 3).mid(6), [&](TReader& r) { back._Read(r); }), EReadError);
}

TEST(FeldFormTest, BoardBevelsLightenAndDarken)
{
    // 200 x 100, bevel 20, mid-grey fill, no border.
    for (const TFormTyp kind : {ftErhTafel, ftVertTafel}) {
        auto feld = Form(200, 100);
        feld->RahmenForm().SetForm(kind);
        feld->SetDoOuterFill(false);
        feld->SetRahmenBreite(20);
        // A solid mid-grey interior, so the automatic bevel colours can be measured against 0x80.
        feld->InnerFill().Reset(0xFF808080, true);
        const auto bitmap = Painted(*feld, 200, 100);
        // The automatic bevels move each channel by 0x18: 0x80 + 0x18 = 0x98 and 0x80 - 0x18 =
        // 0x68. ftErhTafel puts the lighter one top and left, ftVertTafel swaps the two.
        const ARGB lighter = 0xFF989898, darker = 0xFF686868;
        const ARGB topLeft = kind == ftErhTafel ? lighter : darker;
        const ARGB bottomRight = kind == ftErhTafel ? darker : lighter;
        // Samples lie 5 pixels inside each edge, within the 20-pixel bevel; the tolerance is 2 per
        // channel.
        EXPECT_COLOUR(PixelAt(*bitmap, 5, 50), topLeft, 2) << kind;
        EXPECT_COLOUR(PixelAt(*bitmap, 100, 5), topLeft, 2) << kind;
        EXPECT_COLOUR(PixelAt(*bitmap, 194, 50), bottomRight, 2) << kind;
        EXPECT_COLOUR(PixelAt(*bitmap, 100, 94), bottomRight, 2) << kind;
        EXPECT_COLOUR(PixelAt(*bitmap, 100, 50), 0xFF808080u, 1) << kind;
        // The text rectangle lies inside the bevel and the spacing.
        ExpectRect(feld->TextRect(), InsetRectF(TGPRectF(-100, -50, 200, 100), 30, 30));
    }
    // Chosen colours swap the same way.
    auto feld = Form(200, 100);
    feld->RahmenForm().SetForm(ftVertTafel);
    feld->SetDoOuterFill(false);
    // With RahmenAuto off the bevels take RahmenHell and RahmenDunkel instead of shades of the
    // fill.
    feld->SetRahmenAuto(false);
    feld->SetRahmenHell(0x0000FF);
    feld->SetRahmenDunkel(0xFF0000);
    const auto bitmap = Painted(*feld, 200, 100);
    EXPECT_COLOUR(PixelAt(*bitmap, 5, 50), 0xFF0000FFu, 2);
    EXPECT_COLOUR(PixelAt(*bitmap, 194, 50), 0xFFFF0000u, 2);
}

TEST(FeldFormTest, DiagonalStripeGeometry)
{
    auto feld = Form(400, 200);
    feld->RahmenForm().SetForm(ftDiagStreifen);
    feld->SetDoOuterFill(false);
    // Without spacing, the stripe alone decides where the shape lies.
    feld->SetAbstand(0);
    const TGPRectF r(0, 0, 400, 200);
    struct TCase {
        int32_t Hoehe;
        TFormDStrPos Pos;
        TGPRectF Bounds;
        float Rotate;
    };
    // s = 200 (the shorter side), a = s * Hoehe / 100, d = s - a.
    const TCase cases[] = {
        {33, fdspUntenRechts, {200, 0, 200, 200}, 45},
        {100, fdspUntenRechts, {200, 0, 200, 200}, 45},
        {50, fdspObenLinks, {0, 0, 200, 200}, 45},
        {50, fdspObenRechts, {200, 0, 200, 200}, -45},
        {50, fdspUntenLinks, {0, 0, 200, 200}, -45},
    };
    for (const TCase& c : cases) {
        feld->SetDStrHoehe(c.Hoehe);
        feld->SetDStrPosition(c.Pos);
        // The same rectangle is passed as both arguments.
        feld->BuildShapePaths(r, r);
        ExpectRect(Bounds(*feld->FormInfos().GetFormPath()), c.Bounds);
        // The text turns by +45 for UntenRechts and ObenLinks and by -45 for ObenRechts and
        // UntenLinks.
        EXPECT_FLOAT_EQ(feld->TxtRotate(), c.Rotate);
    }
    // With 100 % the band reaches into the corner (d = 0), with 33 % it
    // keeps 134 away from it.
    feld->SetDStrPosition(fdspUntenRechts);
    feld->SetDStrHoehe(100);
    feld->BuildShapePaths(r, r);
    EXPECT_TRUE(feld->FormInfos().GetFormPath()->IsVisible(398, 198));
    feld->SetDStrHoehe(33);
    feld->BuildShapePaths(r, r);
    EXPECT_FALSE(feld->FormInfos().GetFormPath()->IsVisible(398, 198));
    // The point (300, 149) still lies inside the band at 33 %.
    EXPECT_TRUE(feld->FormInfos().GetFormPath()->IsVisible(300, 200 - 100 - 1 + 50));

    // Painted: the corner is filled only with the full height.
    feld->InnerFill().Reset(0xFF0000FF, true);
    feld->SetDStrHoehe(100);
    // Pixel 397, 197 is 3 pixels from the corner: opaque only with the full height.
    EXPECT_EQ(AlphaAt(*Painted(*feld, 400, 200), 397, 197), 255);
    feld->SetDStrHoehe(33);
    EXPECT_EQ(AlphaAt(*Painted(*feld, 400, 200), 397, 197), 0);
}

TEST(FeldFormTest, KindsWithoutOutlinePaintNothing)
{
    // ftStern3D and the value 25 paint nothing even with text set, so the text is not drawn
    // either.
    for (const int kind : {int(ftStern3D), 25}) {
        auto feld = Form(100, 100);
        feld->RahmenForm().SetForm(TFormTyp(kind));
        feld->SetText(QStringLiteral("X"));
        EXPECT_TRUE(AllTransparent(*Painted(*feld, 100, 100))) << kind;
    }
    // The 3D star still has a focus outline.
    auto feld = Form(100, 100);
    feld->RahmenForm().SetForm(ftStern3D);
    // The path is still built, though not painted.
    feld->BuildShapePaths(TGPRectF(-50, -50, 100, 100), TGPRectF(-50, -50, 100, 100));
    EXPECT_GT(feld->FormInfos().GetOuterPath()->GetPointCount(), 0);
}

TEST(FeldFormTest, MaskedTextIsAHoleInTheFill)
{
    auto feld = Form(300, 200);
    feld->SetDoOuterFill(false);
    feld->InnerFill().Reset(0xFF00FF00, true);
    feld->SetText(QStringLiteral("IIIIII"));
    // tfMaske cuts the glyphs out of the interior fill instead of painting them; six narrow
    // capitals give several separate holes.
    feld->SchriftInfo().SetTextFuellung(tfMaske);
    feld->SetAbstand(0);
    const auto bitmap = Painted(*feld, 300, 200);
    int holes = 0, green = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const ARGB c = PixelAt(*bitmap, x, y);
            // Fully transparent pixels count as holes; green must still outnumber them, so the
            // fill covers most of the area.
            holes += (c >> 24) == 0 ? 1 : 0;
            green += c == 0xFF00FF00u ? 1 : 0;
        }
    EXPECT_GT(holes, 0);
    EXPECT_GT(green, holes);
}

}  // namespace
