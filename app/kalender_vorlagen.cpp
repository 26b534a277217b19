#include "app/kalender_vorlagen.h"

#include "app/layout_datei.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "calendar/fam_planer_infos.h"
#include "calendar/feier_bilder.h"
#include "calendar/feld_kalender.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/kal_planer_infos.h"
#include "calendar/kal_text.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar/tag_inhalte.h"
#include "calendar/wo_kal_inhalte.h"
#include "calendar/zell_infos.h"
#include "calendar/zkw_felder.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/ferien_urlaub.h"
#include "decoration/fill_info.h"
#include "document/document_state.h"
#include "document/feld_flaeche.h"
#include "document/layer.h"
#include "document/layers.h"
#include "pictures/image_cache.h"
#include "text/font_info.h"

#include <QFile>

#include <cstdio>
#include <iterator>
#include <memory>

namespace {

// Sizes in tenths of a millimetre; the margin every template keeps from
// the sheet's edge.
constexpr float Rand = 100;

constexpr ARGB Weiss = 0xFFFFFFFF;
constexpr ARGB Nachtblau = 0xFF1A2A4F;

// A new object of the page's first area on its current layer.
template <class TFeld>
TFeld& Neu(TKalenderSeite& Seite, float X, float Y, float W, float H)
{
    auto feld = std::make_unique<TFeld>(Seite.Bereich1(), nullptr, X, Y);
    feld->SetWidth(W);
    feld->SetHeight(H);
    return *static_cast<TFeld*>(Seite.Layers()->AktLayer()->AddFeld(std::move(feld), nullptr));
}

// The place for the user's picture: a filled area the user replaces.
TFeldFlaeche& Bildflaeche(TKalenderSeite& Seite, float X, float Y, float W, float H, TBlendFillType Art,
                          ARGB Farbe1, ARGB Farbe2)
{
    TFeldFlaeche& flaeche = Neu<TFeldFlaeche>(Seite, X, Y, W, H);
    flaeche.InnerFill().Reset(Art, Farbe1, Farbe2, true);
    return flaeche;
}

// A calendar text of the kind Art (month, year, ...) in Arial of Groesse
// points.
TFeldText& KalText(TKalenderSeite& Seite, float X, float Y, float W, float H, TVarText Art, float Groesse,
                   ARGB Farbe, StringAlignment Ausrichtung)
{
    TFeldText& text = Neu<TFeldText>(Seite, X, Y, W, H);
    text.SetTextType(ttVar);
    text.SetVarText(Art);
    text.SetUseParentFont(false);
    TFontInfo schrift(QStringLiteral("Arial"), Groesse, Farbe);
    schrift.SetBold(true);
    text.SetTextFont(schrift);
    text.SetHorzAlignment(Ausrichtung);
    return text;
}

// A calendar object of the arrangement Typ with its start values, the
// school holidays marked along the cells' bottom edge.
TFeldKalender& KalObjekt(TKalenderSeite& Seite, float X, float Y, float W, float H, TKalenderType Typ)
{
    TFeldKalender& kalender = Neu<TFeldKalender>(Seite, X, Y, W, H);
    kalender.SetKalenderType(Typ);
    kalender.StandardWerte();
    kalender.TagSchulFerien().SetAnzeigen(true);
    return kalender;
}

// The calendar object's own text font: Arial of Groesse points.
void Schrift(TFeldKalender& Kalender, float Groesse)
{
    Kalender.SetUseParentFont(false);
    Kalender.SetTextFontInfo(TFontInfo(QStringLiteral("Arial"), Groesse, 0xFF000000));
}

// Kind, format and period of the document; the title and special page
// where the kind has them.
void Dokument(TLayoutKalender& Kalender, TKalenderArt Art, TKalenderFormat Format, TSeitenZeitraum Zeitraum)
{
    Kalender.SetKalenderArt(Art);
    Kalender.SetFormat(Format, 1.0f);
    Kalender.SetSeitenZeitraum(Zeitraum);
    Kalender.SetJahresanfang(true);
    Kalender.SetAnfangMonat(1);
    Kalender.SetAnfangWoche(1);
    Kalender.SetZeitraumMonate(12);
    Kalender.SetZeitraumWochen(53);
    const bool seiten = Art == kaKlappKalender;
    Kalender.SetVerwTitelseite(seiten);
    Kalender.SetVerwSonderseite(seiten);
    Kalender.SetSonderLage(slEnde);
    Kalender.SetSchulferien(true);
    Kalender.UpdateKalenderEnde();
    Kalender.UpdateBereichGroessen();
}

// The title page: the picture area over most of the sheet and the year
// below it.
void Titelseite(TLayoutKalender& Kalender, TBlendFillType Art, ARGB Farbe1, ARGB Farbe2, float Schrift)
{
    TKalenderSeite& seite = *Kalender.Titelseite();
    const float b = seite.Bereich1()->Breite();
    const float h = seite.Bereich1()->Hoehe();
    const float jahr = h * 0.2f;
    Bildflaeche(seite, Rand, Rand, b - 2 * Rand, h - 3 * Rand - jahr, Art, Farbe1, Farbe2);
    KalText(seite, Rand, h - Rand - jahr, b - 2 * Rand, jahr, vtJahr, Schrift, Nachtblau, StringAlignmentCenter);
}

// The whole year as month blocks; the week row's header says "KW", which
// fits the header column that also holds the weekdays' short names.
TFeldKalender& Jahresuebersicht(TKalenderSeite& Seite, float X, float Y, float W, float H)
{
    TFeldKalender& jahr = KalObjekt(Seite, X, Y, W, H, ktMonateBlock1);
    jahr.SetAnzMonate(12);
    jahr.SetMB1KWText(QStringLiteral("KW"));
    return jahr;
}

// The special page: the year at the top and the whole year below it, in
// Spalten month blocks side by side; a page too small for the object's
// own font gets one of Groesse points (0 keeps it).
void Sonderseite(TLayoutKalender& Kalender, float JahrSchrift, int32_t Spalten = 3, float Groesse = 0)
{
    TKalenderSeite& seite = *Kalender.Sonderseite();
    const float b = seite.Bereich1()->Breite();
    const float h = seite.Bereich1()->Hoehe();
    const float jahr = h * 0.12f;
    KalText(seite, Rand, Rand, b - 2 * Rand, jahr, vtJahr, JahrSchrift, Nachtblau, StringAlignmentCenter);
    TFeldKalender& uebersicht = Jahresuebersicht(seite, Rand, 2 * Rand + jahr, b - 2 * Rand, h - 3 * Rand - jahr);
    uebersicht.SetMB1AnzSpalten(Spalten);
    if (Groesse > 0)
        Schrift(uebersicht, Groesse);
}

void Wandkalender(TLayoutKalender& Kalender)
{
    Dokument(Kalender, kaKlappKalender, kfDIN_A4_Querformat, sz1Monat);
    TKalenderSeite& monat = *Kalender.GetKalenderSeite(0);
    const float b = monat.Bereich1()->Breite();
    const float h = monat.Bereich1()->Hoehe();
    const float bild = b * 0.56f;
    const float x = 2 * Rand + bild;
    const float rechts = b - x - Rand;
    Bildflaeche(monat, Rand, Rand, bild, h - 2 * Rand, bfSquareM, 0xFF87CEEB, 0xFF1E3A8A);
    KalText(monat, x, Rand, rechts, 260, vtMonatJahr, 28, Nachtblau, StringAlignmentCenter);
    TFeldKalender& tage = KalObjekt(monat, x, 2 * Rand + 260, rechts, h - 3 * Rand - 260, ktMonatBlock1);
    // A holiday's name takes two lines of a narrow day cell, in a smaller
    // size than the day.
    TTagInhaltInfo& feiertag = tage.TagInhaltInfos().Items(tiFeiertag);
    feiertag.SetZelle({0, 5, 6, 6});
    feiertag.SetSGroesseEigen(true);
    feiertag.SetSGroesse(7);
    Titelseite(Kalender, bfSquareM, 0xFF87CEEB, 0xFF1E3A8A, 54);
    Sonderseite(Kalender, 36);
}

void Jahresplaner(TLayoutKalender& Kalender)
{
    Dokument(Kalender, kaUebersicht, kfDIN_A3_Querformat, sz1Jahr);
    TKalenderSeite& seite = *Kalender.GetKalenderSeite(0);
    const float b = seite.Bereich1()->Breite();
    const float h = seite.Bereich1()->Hoehe();
    Bildflaeche(seite, Rand, Rand, b - 2 * Rand, 300, bfHorz, 0xFF0F766E, 0xFF99F6E4);
    KalText(seite, Rand, Rand, b - 2 * Rand, 300, vtJahr, 48, Weiss, StringAlignmentCenter);
    // The large sheet's month blocks keep a wider margin around the header
    // texts: the header column widens to hold them.
    Jahresuebersicht(seite, Rand, 2 * Rand + 300, b - 2 * Rand, h - 3 * Rand - 300).ZeKopfInfo().SetFest(150);
}

// A month page from top to bottom: the picture area, the month's name and
// a planner of the arrangement Typ over the rest of the sheet.
struct TPlanerSeite {
    TFeldFlaeche& Bild;
    TFeldKalender& Planer;
};

TPlanerSeite PlanerSeite(TKalenderSeite& Seite, float BildHoehe, TVarText Monat, float Schrift, TKalenderType Typ)
{
    const float b = Seite.Bereich1()->Breite() - 2 * Rand;
    const float h = Seite.Bereich1()->Hoehe();
    TFeldFlaeche& bild = Neu<TFeldFlaeche>(Seite, Rand, Rand, b, BildHoehe);
    KalText(Seite, Rand, 2 * Rand + BildHoehe, b, 200, Monat, Schrift, Nachtblau, StringAlignmentCenter);
    const float y = 2 * Rand + BildHoehe + 250;
    return {bild, KalObjekt(Seite, Rand, y, b, h - y - Rand, Typ)};
}

void Familienplaner(TLayoutKalender& Kalender)
{
    Dokument(Kalender, kaKlappKalender, kfDIN_A4_Hochformat, sz1Monat);
    const TPlanerSeite monat = PlanerSeite(*Kalender.GetKalenderSeite(0), 650, vtMonatJahr, 24, ktFamPlaner);
    monat.Bild.InnerFill().Reset(bfVert, 0xFFFFE082, 0xFFEF6C00, true);
    TFamPlanerInfos& spalten = monat.Planer.FamPlaInfos();
    const QString namen[] = {QStringLiteral("Mama"), QStringLiteral("Papa"), QStringLiteral("Kind 1"),
                             QStringLiteral("Kind 2"), QStringLiteral("Kind 3")};
    spalten.SetCount(int32_t(std::size(namen)));
    for (int32_t i = 0; i < spalten.Count(); ++i)
        spalten.Spalte(i).SetUebText(namen[i]);
    Titelseite(Kalender, bfVert, 0xFFFFE082, 0xFFEF6C00, 54);
    Sonderseite(Kalender, 36);
}

void Tischkalender(TLayoutKalender& Kalender)
{
    Dokument(Kalender, kaKlappKalender, kfTischkalender2, sz1Woche);
    // The weeks of one week-year, from its week 1: the pages and the title
    // name the year whose weeks they show, also when 1 January falls in
    // the last week of the year before.
    Kalender.SetJahresanfang(false);
    Kalender.UpdateKalenderEnde();
    TKalenderSeite& woche = *Kalender.GetKalenderSeite(0);
    const float b = woche.Bereich1()->Breite() - 2 * Rand;
    const float h = woche.Bereich1()->Hoehe();
    const float kopf = 160;
    Bildflaeche(woche, Rand, Rand / 2, b, kopf, bfHorz, 0xFF6A1B9A, 0xFFF8BBD0);
    KalText(woche, Rand, Rand / 2, b, kopf, vtMonatJahr, 16, Weiss, StringAlignmentNear);
    TFeldWochenKal& tage = Neu<TFeldWochenKal>(woche, Rand, Rand + kopf, b, h - 1.5f * Rand - kopf);
    tage.StandardWerte();
    tage.DatOInhalte().SchulFerien().SetAnzeigen(true);
    Titelseite(Kalender, bfHorz, 0xFF6A1B9A, 0xFFF8BBD0, 28);
    // The low, wide sheet holds the year in two rows of six months.
    Sonderseite(Kalender, 16, 6, 6);
}

void Kuechenkalender(TLayoutKalender& Kalender)
{
    Dokument(Kalender, kaKlappKalender, kfKuechenkalender2, sz1Monat);
    const TPlanerSeite monat = PlanerSeite(*Kalender.GetKalenderSeite(0), 1400, vtMonat, 24, ktMonPlaner);
    monat.Bild.InnerFill().Reset(HatchStyleSmallCheckerBoard, 0xFFC62828, 0xFFFFF3E0, true);
    // The strip is narrow: small figures without weekdays, a narrow
    // header column.
    TFeldKalender& planer = monat.Planer;
    Schrift(planer, 6);
    planer.SetInhalt(tiWoTag, false, {0, 1, 6, 3});
    planer.SetInhalt(tiDatum, true, {0, 0, 6, 6});
    TKalPlanerInfos& zeilen = planer.KalPlaInfos();
    zeilen.SetZeKFest(150);
    const QString namen[] = {QStringLiteral("Termine"), QStringLiteral("Einkauf"), QStringLiteral("Müll"),
                             QStringLiteral("Notizen")};
    zeilen.SetCount(int32_t(std::size(namen)));
    for (int32_t i = 0; i < zeilen.Count(); ++i)
        zeilen.Zeile(i).SetZekText(namen[i]);
    Titelseite(Kalender, bfVert, 0xFFFFF3E0, 0xFFC62828, 28);
    // The narrow strip holds the year in six rows of two months.
    Sonderseite(Kalender, 20, 2, 6);
}

void SchulferienUebersicht(TLayoutKalender& Kalender)
{
    // Sixteen states under each of twelve months: the sheet stands upright
    // and the rows name their state by its abbreviation.
    Dokument(Kalender, kaUebersicht, kfDIN_A3_Hochformat, sz1Jahr);
    TKalenderSeite& seite = *Kalender.GetKalenderSeite(0);
    const float b = seite.Bereich1()->Breite() - 2 * Rand;
    const float h = seite.Bereich1()->Hoehe();
    Bildflaeche(seite, Rand, Rand, b, 250, bfHorz, 0xFF2E7D32, 0xFFC5E1A5);
    KalText(seite, Rand, Rand, b, 250, vtJahr, 40, Weiss, StringAlignmentCenter);
    TFeldKalender& planer = KalObjekt(seite, Rand, 2 * Rand + 250, b, h - 3 * Rand - 250, ktSchulferien);
    Schrift(planer, 6);
    TKalPlanerInfos& laender = planer.KalPlaInfos();
    laender.SetKalPlanerInh(kpiSchulfereien);
    laender.SetMonate(12);
    laender.SetMonateVert(true);
    laender.SetZeigeKuerzel(true);
    laender.SetZeKFest(250);
}

// The writer's questions answered for a program without a window: a
// failed write goes to the error output.
class TVorlagenForm : public TLayoutDateiForm {
public:
    void MsgSchreibFehler(const QString& Grund) override { std::fprintf(stderr, "%s\n", qPrintable(Grund)); }
};

}  // namespace

const std::vector<TKalenderVorlage>& KalenderVorlagen()
{
    static const std::vector<TKalenderVorlage> vorlagen = {
        {QStringLiteral("Wandkalender A4 quer"), Wandkalender},
        {QStringLiteral("Jahresplaner A3"), Jahresplaner},
        {QStringLiteral("Familienplaner A4 hoch"), Familienplaner},
        {QStringLiteral("Tischkalender"), Tischkalender},
        {QStringLiteral("Küchenkalender"), Kuechenkalender},
        {QStringLiteral("Schulferien-Übersicht"), SchulferienUebersicht},
    };
    return vorlagen;
}

QStringList SchreibeKalenderVorlagen(const QString& Ordner)
{
    QStringList fehler;
    TVorlagenForm form;
    TLayoutDatei datei(&form);
    for (const TKalenderVorlage& vorlage : KalenderVorlagen()) {
        if (TZKWFelder* felder = GetZKWFelder())
            felder->ClearList();
        if (ImageCache)
            ImageCache->Clear();
        SetAktLayers(nullptr);
        AktSeite = nullptr;
        // A new layout uses every holiday and has no holiday pictures.
        if (Feiertage)
            Feiertage->AlleVerwenden();
        if (FeierBilder)
            FeierBilder->Clear();
        auto kalender = std::make_unique<TLayoutKalender>(nullptr, kfDIN_A4_Querformat);
        vorlage.Bauen(*kalender);
        // The preview shows the holidays of the template's year, as it
        // does after the program painted the page.
        kalender->BerechneTermine();
        AktLayoutName = vorlage.Name;
        AktLayoutFile = Ordner + vorlage.Name;
        LayoutDateiVersion = NewestDateiVersion;
        // A template of an earlier build is replaced, not kept as a backup.
        QFile::remove(AktLayoutFile + QStringLiteral(".zkl"));
        if (!datei.LayoutSpeichern(false))
            fehler << vorlage.Name;
        if (TZKWFelder* felder = GetZKWFelder())
            felder->ClearList();
    }
    AktLayoutName.clear();
    AktLayoutFile.clear();
    return fehler;
}
