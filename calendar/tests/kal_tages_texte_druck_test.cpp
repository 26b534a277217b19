// Day numbers and week numbers of every arrangement at print resolution:
// none is cut by its day cell and none runs into another, with the
// arrangement's own settings and with the month block's settings kept
// after switching to it.

#include "calendar/tests/kal_mal_hilfen.h"
#include "calendar/tests/zell_text_tinte.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zell_text_tinte;

namespace {

constexpr int Breite = 2617, Hoehe = 1732;

}  // namespace

TEST(KalTagesTexteDruck, NoNumberIsCutByItsCellOrRunsIntoAnother)
{
    TMalUmgebung umgebung(1, 2027);
    TStringList namen;
    GetKalenderTypeListe(namen);
    QStringList fehler;
    for (const bool standard : {true, false}) {
        for (int i = 0; i < namen.Count(); ++i) {
            const auto typ = TKalenderType(namen.Numbers(i));
            const QString fall = namen[i] + (standard ? QStringLiteral(", eigene Einstellungen")
                                                      : QStringLiteral(", vom Monatsblock"));
            // A new object starts as a month block; switching keeps its
            // settings unless the arrangement's own are asked for.
            auto k = Anordnung(ktMonatBlock1);
            k->SetKalenderType(typ);
            if (standard)
                k->StandardWerte();
            k->SetUseParentFont(false);
            TFontInfo schrift;
            schrift.SetName(QStringLiteral("Arial"));
            schrift.SetSize(12);
            k->SetTextFontInfo(schrift);

            TGPBitmap seite(int(Breite * Pixel) + 1, int(Hoehe * Pixel) + 1);
            seite.SetResolution(Dpi, Dpi);
            {
                TMyGraphics g(&seite);
                Einrichten(g);
                k->PaintKalenderType(g, {0, 0, float(Breite), float(Hoehe)});
            }
            if (k->ZellInfos().Count() == 0)
                fehler << fall + QStringLiteral(": keine Tageszelle");
            std::vector<TText> texte;
            // The year overview's reduced cells show the day alone.
            if (typ == ktMonateBlock1)
                PruefeZellTexte(*k, seite, {tiDatum}, fall, fehler, texte);
            else
                PruefeZellTexte(*k, seite, {tiDatum, tiKalWoche}, fall, fehler, texte);
            for (size_t a = 0; a < texte.size(); ++a)
                for (size_t b = a + 1; b < texte.size(); ++b)
                    if (texte[a].Tinte.Schneidet(texte[b].Tinte))
                        fehler << fall + QStringLiteral(": %1 und %2 überdecken sich").arg(texte[a].Name, texte[b].Name);
        }
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " Fehler\n" << fehler.mid(0, 40).join(u'\n').toStdString();
}
