// Save, read, save: a layout comes back byte for byte, whatever objects it
// holds. The preview picture at the head of the file shows the first page
// painted after reading, so a value a record keeps less exactly than the
// object used, or one recomputed differently after reading, shows there.

#include "app/layout_datei.h"
#include "app/tests/layout_test_env.h"
#include "calendar/feld_kalender.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/kal_bilder.h"
#include "calendar/kal_text.h"
#include "calendar/zkw_felder_kinds.h"
#include "document/feld_flaeche.h"
#include "document/feld_gruppe.h"
#include "document/layer.h"
#include "objects/feld_bild.h"
#include "objects/feld_form.h"
#include "objects/feld_grafik.h"
#include "objects/feld_grafik_text.h"
#include "objects/feld_linie.h"
#include "objects/feld_mengen_text.h"
#include "objects/feld_notizen.h"
#include "objects/feld_objekt.h"
#include "objects/feld_passepartout.h"
#include "objects/feld_rahmen.h"
#include "objects/feld_shape.h"
#include "objects/feld_strichcode.h"
#include "pictures/image_cache.h"
#include "platform/vcl/string_list.h"
#include "text/graphic_font.h"
#include "text/graphic_font_layout.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>

namespace {

// Extends LayoutTest with helpers that place real objects on the first page's first area and run a
// save, read and save cycle on them.
struct LayoutRundlaufTest : LayoutTest {
    void SetUp() override
    {
        // The base SetUp runs first, so the two registrations below replace the fixture's entries
        // for these kinds.
        LayoutTest::SetUp();
        // The real kinds in place of the fixture's stand-ins.
        RegisterKalenderFeldKind(ftKalender, FeldKindEntryOf<TFeldKalender>());
        RegisterKalenderFeldKind(ftText, FeldKindEntryOf<TFeldText>());
    }

    TLayoutBereich* Bereich1() const { return Kalender->GetKalenderSeite(0)->Bereich1(); }

    template <class TFeld>
    TFeld* Neu(float X, float Y, float W = 400, float H = 300)
    {
        auto feld = std::make_unique<TFeld>(Bereich1(), nullptr, X, Y);
        feld->SetWidth(W);
        feld->SetHeight(H);
        // The created object is handed over to the active layer, and the pointer it returns is
        // cast back to the created kind.
        return static_cast<TFeld*>(GetAktLayer()->AddFeld(std::move(feld), nullptr));
    }

    TFeldKalender* KalenderObjekt(TKalenderType Typ)
    {
        auto* kalender = Neu<TFeldKalender>(100, 100, 2700, 1800);
        kalender->SetKalenderType(Typ);
        // Called after SetKalenderType, so the defaults are set for the chosen arrangement.
        kalender->StandardWerte();
        return kalender;
    }

    // Writes the layout as Name.zkl, reads it into a fresh document and
    // writes it again as Name-2.zkl; the two files' bytes.
    std::pair<QByteArray, QByteArray> Rundlauf(const QString& Name)
    {
        const QString erste = Pfad(Name + QStringLiteral(".zkl"));
        const QString zweite = Pfad(Name + QStringLiteral("-2.zkl"));
        Form.Meldungen.clear();
        Form.SpeichernDatei = erste;
        EXPECT_TRUE(Datei.LayoutSpeichern(true)) << Letzte();
        // The file is read into an emptied A4 portrait document, so only what the file holds can
        // reach the second save.
        Leeren();
        EXPECT_TRUE(Datei.LayoutLaden(erste, false)) << Letzte();
        // Any message while reading counts as a failure, even when the load itself succeeds.
        EXPECT_TRUE(Form.Meldungen.empty()) << Letzte();
        Form.SpeichernDatei = zweite;
        EXPECT_TRUE(Datei.LayoutSpeichern(true)) << Letzte();
        return {Inhalt(erste), Inhalt(zweite)};
    }

    // An empty document of another format.
    void Leeren()
    {
        Felder.ClearList();
        // The image cache is emptied too, so pictures after reading must come from the file.
        ImageCache->Clear();
        Kalender.reset();
        Kalender = std::make_unique<TTestKalender>(kfDIN_A4_Hochformat);
        ZeigeSeite(Kalender->GetKalenderSeite(0));
        AktLayoutName.clear();
    }
};

QString Unterschied(const std::pair<QByteArray, QByteArray>& Dateien)
{
    const QByteArray& a = Dateien.first;
    const QByteArray& b = Dateien.second;
    qsizetype i = 0;
    // i stops at the first differing byte, or at the shorter length when one file is the start of
    // the other: abc and abd give 2.
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return QStringLiteral("%1 / %2 Bytes, erster Unterschied bei %3").arg(a.size()).arg(b.size()).arg(i);
}

TEST_F(LayoutRundlaufTest, EveryArrangementComesBackByteForByte)
{
    TStringList namen;
    GetKalenderTypeListe(namen);
    QStringList tabelle;
    for (int i = 0; i < namen.Count(); ++i) {
        // The list's numbers are the arrangement values; each one builds the calendar object and
        // names its file.
        const auto typ = TKalenderType(namen.Numbers(i));
        Leeren();
        KalenderObjekt(typ)->SetAnzMonate(3);
        const auto dateien = Rundlauf(QStringLiteral("Anordnung-%1").arg(int(typ)));
        // An empty first file also counts as a failure, since two empty files would compare equal.
        // Failures are collected so that one run lists every arrangement that differs.
        if (dateien.first.isEmpty() || dateien.first != dateien.second)
            tabelle << namen[i] + QStringLiteral(": ") + Unterschied(dateien);
    }
    EXPECT_TRUE(tabelle.isEmpty()) << "\n" << tabelle.join(u'\n').toStdString();
}

TEST_F(LayoutRundlaufTest, EveryKindOfObjectTogetherComesBackByteForByte)
{
    for (const TKalenderType typ : {ktMonatBlock1, ktFamPlaner, ktDesign})
        KalenderObjekt(typ);
    auto* text = Neu<TFeldText>(100, 100);
    text->SetTextType(ttVar);
    Neu<TFeldKalBilder>(500, 100);
    Neu<TFeldWochenKal>(900, 100, 1200, 800)->StandardWerte();
    Neu<TFeldStrichcode>(100, 500);
    Neu<TFeldForm>(500, 500);
    Neu<TFeldGrafik>(900, 500);
    auto* grafikText = Neu<TFeldGrafikText>(1300, 500, 1200, 300);
    grafikText->SetText(QStringLiteral("Zeitkorb 2027"));
    Neu<TFeldLinie>(100, 900);
    Neu<TFeldRahmen>(500, 900);
    Neu<TFeldMengenText>(900, 900);
    Neu<TFeldNotizen>(1300, 900);
    Neu<TFeldShape>(1700, 900);
    Neu<TFeldPassepartout>(2100, 900);
    Neu<TFeldFlaeche>(100, 1300);
    Neu<TFeldObjekt>(500, 1300);
    const QString png = Pfad(QStringLiteral("bild.png"));
    QImage farbe(40, 30, QImage::Format_ARGB32);
    farbe.fill(QColor(30, 120, 200));
    ASSERT_TRUE(farbe.save(png));
    Neu<TFeldBild>(900, 1300)->LoadFromFile(png);
    // Two more objects are joined into a group, so a group record is also part of the file.
    TFeldGruppe::Create({Neu<TFeldLinie>(1300, 1300), Neu<TFeldShape>(1700, 1300)});
    const int32_t anzahl = Felder.Count();

    const auto dateien = Rundlauf(QStringLiteral("Alle"));
    // The object count after reading is unchanged, so no object, grouped or not, is lost or
    // doubled.
    EXPECT_EQ(Felder.Count(), anzahl);
    ASSERT_FALSE(dateien.first.isEmpty());
    EXPECT_TRUE(dateien.first == dateien.second) << Unterschied(dateien).toStdString();
}

TEST_F(LayoutRundlaufTest, TheShippedGraphicFontPaintsEveryCharacterAndIsFoundAgain)
{
    const QString name = QStringLiteral("Zeitkorb Verlauf");
    ASSERT_TRUE(GraphicsFontsPool);
    TGraphicFont* schrift = GraphicsFontsPool->FindFont(name);
    ASSERT_TRUE(schrift) << "nicht in " << InstalledGraphicFontsPath().toStdString();
    // The first listing copied it into the user's folder.
    EXPECT_TRUE(QFileInfo(GraphicFontsPath() + name + QStringLiteral(".ubf")).isFile());
    // Every slot must hold character info that reports itself usable.
    for (int slot = 0; slot < GraphicFontCharCount; ++slot)
        EXPECT_TRUE(schrift->CharInfos(slot) && schrift->CharInfos(slot)->Usable()) << slot;

    auto* text = Neu<TFeldGrafikText>(100, 100, 2400, 400);
    text->SetGraphicFont(schrift);
    text->SetText(QStringLiteral("Zeitkorb 2027"));
    text->SetFontSize(250);
    TGPBitmap bild(2400, 400);
    {
        TMyGraphics g(&bild);
        g.Clear(0xFFFFFFFF);
        text->PaintGrafikText(g, {0, 0, 2400, 400});
    }
    // Every character's box holds the gradient's warm colours and the dark
    // outline; the boxes are the four corners of each rectangle.
    const TGPGraphicsPath& boxen = text->CharBounds();
    std::vector<TGPPointF> ecken(size_t(boxen.GetPointCount()));
    boxen.GetPathPoints(ecken.data(), int(ecken.size()));
    // The text has thirteen characters including the space, and twelve boxes of four points each
    // are expected.
    ASSERT_EQ(ecken.size(), 12u * 4u);
    for (size_t i = 0; i < ecken.size(); i += 4) {
        // Points i and i + 2 are opposite corners; min and max give the box whatever order its
        // corners were stored in.
        const float links = std::min(ecken[i].X, ecken[i + 2].X), rechts = std::max(ecken[i].X, ecken[i + 2].X);
        const float oben = std::min(ecken[i].Y, ecken[i + 2].Y), unten = std::max(ecken[i].Y, ecken[i + 2].Y);
        int warm = 0, dunkel = 0;
        for (int y = int(oben); y < int(unten); ++y)
            for (int x = int(links); x < int(rechts); ++x) {
                ARGB c = 0;
                bild.GetPixel(x, y, c);
                const QColor farbe = QColor::fromRgba(c);
                // Warm means strong red with little blue, and dark means little red and little
                // green; each box needs more than 200 warm and more than 50 dark pixels.
                warm += farbe.red() > 200 && farbe.blue() < 120;
                dunkel += farbe.red() < 90 && farbe.green() < 70;
            }
        EXPECT_GT(warm, 200) << "Zeichen " << i / 4;
        EXPECT_GT(dunkel, 50) << "Zeichen " << i / 4;
    }

    // Saved and opened again, the text finds its font by name without asking.
    int gefragt = 0;
    // Counts every request for a missing font. It is cleared right after the cycle, before an
    // assertion below could return early and leave the hook holding a reference to this local.
    OnGraphicFontMissing = [&gefragt](const QString&, const QString&) -> TGraphicFont* {
        ++gefragt;
        return nullptr;
    };
    Rundlauf(QStringLiteral("Grafiktext"));
    OnGraphicFontMissing = nullptr;
    EXPECT_EQ(gefragt, 0);
    ASSERT_EQ(Felder.Count(), 1);
    const auto* gelesen = dynamic_cast<TFeldGrafikText*>(Felder.Items(0));
    ASSERT_TRUE(gelesen);
    ASSERT_TRUE(gelesen->GraphicFont());
    EXPECT_EQ(gelesen->GraphicFont()->Filename(), name);
    EXPECT_EQ(gelesen->Text(), QStringLiteral("Zeitkorb 2027"));
}

}  // namespace
