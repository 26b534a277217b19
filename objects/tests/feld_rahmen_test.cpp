/*
 * Tests the dynamic frame object in its five kinds: lines, picture, symbol, pattern and ornament.
 * Frames are made with NewRahmen, painted through PaintRahmen into bitmaps that are sampled pixel
 * by pixel, and saved with Record, which cuts off the list prefix so _Read can take the bytes
 * directly. The round-trip tests show that a record holds the shared values plus only the part of
 * the current kind, so values of other kinds in the reading object stay as they were. Other tests
 * cover an older version-35 symbol record, damaged strip counts, the shared texture library, the
 * global used-font list and how copies own their values.
 */
#include "objects/feld_rahmen.h"

#include "base/font_lists.h"
#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "decoration/rahmen_form.h"
#include "decoration/rahmen_linien.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/texture_library.h"
#include "objects/rahmen_muster.h"
#include "objects/shape_info.h"
#include "pictures/image_infos.h"
#include "platform/vcl/exceptions.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TFeldRahmen> NewRahmen(TRahmenType Type)
{
    auto rahmen = std::make_unique<TFeldRahmen>(nullptr, nullptr, 0.0f, 0.0f);
    rahmen->SetRahmenType(Type);
    return rahmen;
}

// The record after the object list's True and type tag (vaTrue, then a
// 32-bit integer).
QByteArray Record(const TFeldRahmen& Rahmen)
{
    QByteArray bytes = Written([&](TWriter& w) { Rahmen._Write(w); });
    return bytes.mid(6);
}

// The low byte of an ARGB value is its blue channel; the bevel samples are grey, so one channel is
// enough.
int Channel(ARGB C) { return int(C & 0xFF); }

TEST(FeldRahmenTest, KindsAndDefaults)
{
    const struct {
        TRahmenType Type;
        const char* Name;
    } cases[] = {{rtLinien, "Linien-Rahmen"},
                 {rtBild, "Bilder-Rahmen"},
                 {rtSymbol, "Symbol-Rahmen"},
                 {rtMuster, "Muster-Rahmen"},
                 {rtSchmuck, "Schmuck-Rahmen"}};
    // Each kind gets its own name, set through SetRahmenType.
    for (const auto& c : cases)
        EXPECT_EQ(NewRahmen(c.Type)->FeldName(), QString::fromLatin1(c.Name));
    const auto r = NewRahmen(rtLinien);
    EXPECT_EQ(r->FeldType(), ftDynRahmen);
    EXPECT_EQ(r->LinienInfos().Count(), 3);
    // The second of the three default lines is opaque red.
    EXPECT_EQ(r->LinienInfos().Linie(1)->Farbe(), 0xFFFF0000u);
    EXPECT_EQ(r->MusterInfos().Count(), 1);
    EXPECT_EQ(r->BilderRahmenBreite(), 50);
    EXPECT_EQ(r->BilderRahmenFarbe(), TColor(0xC0C0C0));
    EXPECT_EQ(r->SFontCharH().FontName(), QStringLiteral("Wingdings"));
    EXPECT_EQ(r->SFontCharH().Char(), QChar(33));
    EXPECT_TRUE(r->SSpiegeln());
    EXPECT_EQ(r->SMinAbstand(), 5);
    EXPECT_EQ(r->SMinGroesse(), 50);
    EXPECT_EQ(r->SMetaInfoH(), nullptr);
    // HasFilling follows only the inner fill's DoFill: false by default, true once it is switched
    // on.
    EXPECT_FALSE(r->HasFilling());
    r->InnerFill().SetDoFill(true);
    EXPECT_TRUE(r->HasFilling());
}

TEST(FeldRahmenTest, OrnamentFramePaintsNothingAndStoresNoKindPart)
{
    auto r = NewRahmen(rtSchmuck);
    r->InnerFill().SetDoFill(true);
    r->SetFuellungInnen(true);
    // Even with the inner fill and FuellungInnen on, the ornament kind draws nothing at all.
    const auto bitmap = Render(200, 100, [&](TMyGraphics& g) { r->PaintRahmen(g, TGPRectF(0, 0, 200, 100)); });
    EXPECT_TRUE(AllTransparent(*bitmap));
    // No border is taken off, so the inner rectangle keeps the full width of 200.
    EXPECT_FLOAT_EQ(r->InnerRect().Width, 200);
    // The record ends with FuellungInnen (True).
    const QByteArray bytes = Record(*r);
    // A boolean is stored as one value byte, so the final byte is the marker for True.
    EXPECT_EQ(uint8_t(bytes.back()), 9);
    auto back = NewRahmen(rtLinien);
    // Reading into a lines frame switches it to the ornament kind, because the kind is read from
    // the record.
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& rd) { back->_Read(rd); }), bytes.size());
    EXPECT_EQ(back->RahmenType(), rtSchmuck);
}

TEST(FeldRahmenTest, PictureFrameBevelsItsFourSides)
{
    // Left, top, right and bottom sample points of a border 50 wide on
    // (0, 0, 400, 300) filled grey 0xC0 = 192.
    const int light48 = 192 + (255 - 192) * 48 / 255, light64 = 192 + (255 - 192) * 64 / 255;
    const int dark48 = 192 * (255 - 48) / 255, dark64 = 192 * (255 - 64) / 255;
    const struct {
        TRBRahmenType Type;
        int Left, Top, Right, Bottom;
    } cases[] = {{brtFlach, 192, 192, 192, 192},
                 {brtErhoben, light48, light64, dark48, dark64},
                 {brtVertieft, dark48, dark64, light48, light64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Type));
        auto r = NewRahmen(rtBild);
        r->SetBilderRahmenType(c.Type);
        const auto bmp = Render(400, 300, [&](TMyGraphics& g) { r->PaintRahmen(g, TGPRectF(0, 0, 400, 300)); });
        EXPECT_NEAR(Channel(PixelAt(*bmp, 20, 150)), c.Left, 2);
        EXPECT_NEAR(Channel(PixelAt(*bmp, 200, 20)), c.Top, 2);
        EXPECT_NEAR(Channel(PixelAt(*bmp, 380, 150)), c.Right, 2);
        EXPECT_NEAR(Channel(PixelAt(*bmp, 200, 280)), c.Bottom, 2);
        // The mitre: (20, 45) lies on the left side, (45, 20) on the top.
        EXPECT_NEAR(Channel(PixelAt(*bmp, 20, 45)), c.Left, 2);
        EXPECT_NEAR(Channel(PixelAt(*bmp, 45, 20)), c.Top, 2);
        // The centre inside the border stays transparent.
        EXPECT_EQ(AlphaAt(*bmp, 200, 150), 0);
        const TGPRectF inner = r->InnerRect();
        // The inner rectangle is the outer one taken in by the default border width of 50 on every
        // side.
        EXPECT_FLOAT_EQ(inner.X, 50);
        EXPECT_FLOAT_EQ(inner.Y, 50);
        EXPECT_FLOAT_EQ(inner.Width, 300);
        EXPECT_FLOAT_EQ(inner.Height, 200);
    }
}

TEST(FeldRahmenTest, PictureFramePaintsItsInnerFillInsideTheBorder)
{
    auto r = NewRahmen(rtBild);
    // With no border fill, the border shows only the bevel overlay.
    r->SetBilderRahmenFuellung(fueKeine);
    r->InnerFill().Reset(0xFF00FF00, true);
    const auto bmp = Render(400, 300, [&](TMyGraphics& g) { r->PaintRahmen(g, TGPRectF(0, 0, 400, 300)); });
    EXPECT_COLOUR(PixelAt(*bmp, 200, 150), 0xFF00FF00, 2);
    // At x = 55, just inside the 50-wide border, the inner fill already shows, so it covers the
    // whole inner rectangle and not only the middle.
    EXPECT_COLOUR(PixelAt(*bmp, 55, 150), 0xFF00FF00, 2);
    // Unfilled border: only the bevel's translucent white.
    EXPECT_EQ(AlphaAt(*bmp, 20, 150), 48);
}

TEST(FeldRahmenTest, TextureIsLookedUpAndShared)
{
    // The tile is written to a temporary directory and added to the global GPTextures library,
    // then removed at the end of the test.
    QTemporaryDir dir;
    QImage tile(8, 8, QImage::Format_ARGB32);
    tile.fill(0xFF0000FF);
    ASSERT_TRUE(tile.save(dir.path() + "/blaues.png"));
    TGPTexture* texture = GPTextures->AddItem(dir.path() + "/blaues.png");
    auto r = NewRahmen(rtBild);
    // A name that matches no texture is not kept: the name goes back to empty and no image is
    // attached.
    r->SetBilderRahmenName(QStringLiteral("unbekannt"));
    EXPECT_TRUE(r->BilderRahmenName().isEmpty());
    EXPECT_EQ(r->BilderRahmenImage(), nullptr);
    // The name Blaues resolves to the texture added from blaues.png.
    r->SetBilderRahmenName(QStringLiteral("Blaues"));
    ASSERT_NE(r->BilderRahmenImage(), nullptr);
    r->SetBilderRahmenFuellung(fueMuster);
    r->SetBilderRahmenType(brtFlach);
    const auto copy = TFeldRahmen::CreateClone(*r);
    const auto& clone = static_cast<const TFeldRahmen&>(*copy);
    // The clone points to the very same texture image instead of holding its own.
    EXPECT_EQ(clone.BilderRahmenImage(), r->BilderRahmenImage());
    const auto bmp = Render(400, 300, [&](TMyGraphics& g) { r->PaintRahmen(g, TGPRectF(0, 0, 400, 300)); });
    // With pattern fill and a flat bevel, both the left and the top border show the blue tile
    // unchanged.
    EXPECT_COLOUR(PixelAt(*bmp, 20, 150), 0xFF0000FF, 2);
    EXPECT_COLOUR(PixelAt(*bmp, 200, 20), 0xFF0000FF, 2);
    // Clearing the name also drops the image.
    r->SetBilderRahmenName(QString());
    EXPECT_EQ(r->BilderRahmenImage(), nullptr);
    GPTextures->Delete(texture);
}

TEST(FeldRahmenTest, EveryKindRoundTripsItsOwnPart)
{
    auto r = NewRahmen(rtSymbol);
    r->SetSymbolArt(rsaShape);
    r->SetSFontVert(true);
    r->SFontCharV().SetChar(QChar(u'J'));
    r->SetSShapeVert(true);
    r->SShapeInfoV().SetWidth(77);
    r->SetSVarGroesse(rsvKleiner);
    // A negative minimum spacing must survive the round trip as it is.
    r->SetSMinAbstand(-3);
    // Set while the kind is rtSymbol, so this first record does not store it.
    r->SetBilderRahmenBreite(99);
    r->SetZeigeBild(true);
    r->SetHBildAusr(halRight);
    QByteArray bytes = Record(*r);
    // The reading frame starts as a lines frame; the kind comes from the record.
    auto back = NewRahmen(rtLinien);
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& rd) { back->_Read(rd); }), bytes.size());
    EXPECT_EQ(back->SymbolArt(), rsaShape);
    EXPECT_TRUE(back->SFontVert());
    EXPECT_EQ(back->SFontCharV().Char(), QChar(u'J'));
    EXPECT_FLOAT_EQ(back->SShapeInfoV().Width(), 77);
    EXPECT_EQ(back->SVarGroesse(), rsvKleiner);
    EXPECT_EQ(back->SMinAbstand(), -3);
    EXPECT_TRUE(back->ZeigeBild());
    EXPECT_EQ(back->HBildAusr(), halRight);
    // Only the current kind's part is stored.
    EXPECT_EQ(back->BilderRahmenBreite(), 50);

    r->SetRahmenType(rtBild);
    r->SetBilderRahmenType(brtVertieft);
    r->SetBilderRahmenFarbe(0x123456);
    bytes = Record(*r);
    // back is reused for each read, and each read replaces only the part of the kind it reads.
    ReadFrom(bytes, [&](TReader& rd) { back->_Read(rd); });
    EXPECT_EQ(back->BilderRahmenBreite(), 99);
    EXPECT_EQ(back->BilderRahmenType(), brtVertieft);
    EXPECT_EQ(back->BilderRahmenFarbe(), TColor(0x123456));

    r->SetRahmenType(rtMuster);
    r->MusterInfos().GetInfo(0)->SetLaenge(77);
    bytes = Record(*r);
    ReadFrom(bytes, [&](TReader& rd) { back->_Read(rd); });
    EXPECT_FLOAT_EQ(back->MusterInfos().GetInfo(0)->Laenge(), 77);

    r->SetRahmenType(rtLinien);
    r->LinienInfos().Linie(0)->SetFarbe(0xFF010203);
    bytes = Record(*r);
    ReadFrom(bytes, [&](TReader& rd) { back->_Read(rd); });
    EXPECT_EQ(back->LinienInfos().Linie(0)->Farbe(), 0xFF010203u);
    // Current records store the lines part with Alt6EckForm off; the version-35 record below
    // leaves it on.
    EXPECT_FALSE(back->LinienInfos().Form().Alt6EckForm());
}

// The record of layout version 35 after the base part: a symbol frame
// without the vertical character and the shape values.
QByteArray SymbolRecordV35(const TFeldRahmen& Base)
{
    return Written([&](TWriter& w) {
        // Only the base part comes from Base. Every later value is written by hand in the order
        // the version-35 reader takes them.
        Base.TFeldBasis::_Write(w);
        w.WriteInteger(int32_t(rtSymbol));
        Base.InnerFill().Write(w);
        // An empty picture in the older form.
        w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteString(QString());
        w.WriteString(QString());
        w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteFloat(0.0);
        w.WriteInteger(int64_t(0xFF000000));
        w.WriteBoolean(false);
        w.WriteInteger(int64_t(0xFFFFFFFF));
        w.WriteBoolean(true);
        for (int i = 0; i < 4; ++i)
            w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(int64_t(0xFFFFFFFF));
        w.WriteInteger(4);
        w.WriteBoolean(false);
        for (const int v : {100, 100, 100, 0, 0, 256, 255, 0, 0})
            w.WriteInteger(v);
        // Frame values and the symbol part.
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(1);
        w.WriteInteger(1);
        w.WriteBoolean(false);
        w.WriteInteger(int32_t(rsaTTFont));
        w.WriteBoolean(true);
        w.WriteString(QStringLiteral("Arial"));
        w.WriteInteger(30);
        // The colour is written as a TColor in BGR order, so 0x0000FF is red and reads back as the
        // ARGB value 0xFFFF0000.
        w.WriteInteger(int32_t(0x0000FF));
        w.WriteChar(QChar(u'X'));
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(7);
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(rsvWGroesser));
        w.WriteInteger(40);
    });
}

TEST(FeldRahmenTest, OlderSymbolRecordKeepsTheVerticalValues)
{
    const auto base = NewRahmen(rtSymbol);
    const QByteArray bytes = SymbolRecordV35(*base);
    auto r = NewRahmen(rtLinien);
    // These values are set before the read; the old record has no fields for them, so they must
    // come through unchanged.
    r->SetSFontVert(true);
    r->SFontCharV().SetChar(QChar(u'V'));
    r->SShapeInfoH().SetWidth(66);
    // The trailing 35 makes ReadFrom read at layout version 35.
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& rd) { r->_Read(rd); }, 35), bytes.size());
    EXPECT_EQ(r->RahmenType(), rtSymbol);
    EXPECT_EQ(r->SFontCharH().FontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(r->SFontCharH().FontSize(), 30);
    EXPECT_EQ(r->SFontCharH().FontColor(), 0xFFFF0000u);
    EXPECT_FALSE(r->SSpiegeln());
    EXPECT_EQ(r->SMinAbstand(), 7);
    EXPECT_TRUE(r->SFixAbstand());
    EXPECT_EQ(r->SVarGroesse(), rsvWGroesser);
    EXPECT_EQ(r->SMinGroesse(), 40);
    // Kept from before.
    EXPECT_TRUE(r->SFontVert());
    EXPECT_EQ(r->SFontCharV().Char(), QChar(u'V'));
    EXPECT_FLOAT_EQ(r->SShapeInfoH().Width(), 66);
    // The old record does not reset the lines form, so Alt6EckForm stays on.
    EXPECT_TRUE(r->LinienInfos().Form().Alt6EckForm());
}

TEST(FeldRahmenTest, StripListsWithoutStripsAndDamagedCounts)
{
    auto r = NewRahmen(rtMuster);
    // An empty strip list is saved and read back with count 0, and a frame without strips paints
    // nothing.
    r->MusterInfos().Clear();
    r->SetZeigeBild(true);
    r->SetRahmenAnBild(true);
    r->SetFuellungInnen(true);
    QByteArray bytes = Record(*r);
    auto back = NewRahmen(rtLinien);
    ReadFrom(bytes, [&](TReader& rd) { back->_Read(rd); });
    EXPECT_EQ(back->MusterInfos().Count(), 0);
    const auto bmp = Render(100, 100, [&](TMyGraphics& g) { back->PaintRahmen(g, TGPRectF(0, 0, 100, 100)); });
    EXPECT_TRUE(AllTransparent(*bmp));
    // The strip count is the record's last value: -1 is a read error.
    bytes.chop(1);
    // The last byte is replaced in place, so the record keeps its length and only the count
    // changes.
    bytes.append(char(0xFF));
    EXPECT_THROW(ReadFrom(bytes, [&](TReader& rd) { back->_Read(rd); }), EReadError);
}

TEST(FeldRahmenTest, UsedFontsNameTheSymbolFontOnce)
{
    // UsedFonts is a global list, so it is cleared before the test and again after it.
    UsedFonts.Clear();
    auto r = NewRahmen(rtLinien);
    QImage canvas(10, 10, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    // A lines frame still registers its default symbol font, once, and sets it on the painter.
    r->GetUsedFonts(painter);
    EXPECT_EQ(UsedFonts.Count(), 1);
    EXPECT_EQ(painter.font().family(), QStringLiteral("Wingdings"));
    UsedFonts.Clear();
}

TEST(FeldRahmenTest, CopiesOwnTheirMetafilesAndShareNothingElse)
{
    auto r = NewRahmen(rtLinien);
    auto other = NewRahmen(rtMuster);
    other->SetSMinGroesse(70);
    other->MusterInfos().GetInfo(0)->SetDicke(9);
    // CopyValues takes the kind and the values of every kind, symbol values included.
    r->CopyValues(*other);
    EXPECT_EQ(r->RahmenType(), rtMuster);
    EXPECT_EQ(r->SMinGroesse(), 70);
    EXPECT_FLOAT_EQ(r->MusterInfos().GetInfo(0)->Dicke(), 9);
    // The strip list is a separate object in the copy, not a shared reference.
    EXPECT_NE(&r->MusterInfos(), &other->MusterInfos());
    // The source has no metafile, so the copy has none either.
    EXPECT_EQ(r->SMetaInfoH(), nullptr);
}

}  // namespace
