/*
 * Collects the appointments of one day or of a period into the program-wide TagesTermine list and
 * draws that list into a day column. SammleTermineTag turns single appointments and computed
 * recurring occurrences into day fractions. SammleTermineZeitraum reads the last recurring
 * computation and the single appointments that begin in the period. ZeichneTermine draws whatever
 * the last collection left in the list. Every function here uses TagesTermine, so InitTagesTermine
 * must run first.
 */
#include "calendar_data/tages_termine.h"

#include "calendar_data/etermine.h"
#include "calendar_data/termin_regeln.h"
#include "calendar_data/wtermine.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/text_compare.h"
#include "text/font_info.h"

#include <algorithm>
#include <set>

std::unique_ptr<TTagesTermine> TagesTermine;

namespace {

int Vergleiche(double A, double B)
{
    return (A > B) - (A < B);
}

// The time-of-day part of a date-time value: 45000.75 gives 0.75.
double Uhrzeit(double Wert)
{
    return Wert - std::trunc(Wert);
}

int VergleicheEintraege(const TTagesTermin& A, const TTagesTermin& B)
{
    // Entries with neither Termin nor Einzeln come first and are ordered by their day, the whole
    // part of Beginn; entries with either come after them and are not compared by day. Then
    // all-day comes before timed, timed entries go by time of day, and last by text regardless of
    // case.
    const bool aMit = A.Termin || A.Einzeln, bMit = B.Termin || B.Einzeln;
    if (aMit != bMit)
        return aMit ? 1 : -1;
    if (!aMit)
        if (int r = Vergleiche(std::trunc(A.Beginn), std::trunc(B.Beginn)))
            return r;
    if (A.Ganztaegig != B.Ganztaegig)
        return A.Ganztaegig ? -1 : 1;
    if (!A.Ganztaegig)
        if (int r = Vergleiche(Uhrzeit(A.Beginn), Uhrzeit(B.Beginn)))
            return r;
    return AnsiCompareText(A.Text, B.Text);
}

QString Zeit(double Wert)
{
    return FormatDateTime(QStringLiteral("t"), Wert);
}

}  // namespace

QString TagesTerminText(const TTagesTermin& Eintrag)
{
    if (Eintrag.Ganztaegig)
        return Eintrag.Text + QStringLiteral(" (ganztägig)");
    QString zeit;
    // Beginn 0 marks an entry begun on an earlier day, and Ende 1 one that runs past the day,
    // whether open-ended or ending later; a timed entry with both takes the first branch.
    if (Eintrag.Beginn == 0)
        zeit = QStringLiteral("bis ") + Zeit(Eintrag.Ende);
    else if (Eintrag.Ende == 1)
        zeit = Zeit(Eintrag.Beginn) + QStringLiteral(" -> ???");
    else
        zeit = Zeit(Eintrag.Beginn) + QStringLiteral(" - ") + Zeit(Eintrag.Ende);
    return zeit + u' ' + Eintrag.Text;
}

void TTagesTermine::Sort()
{
    std::stable_sort(FEintraege.begin(), FEintraege.end(),
                     [](const TTagesTermin& A, const TTagesTermin& B) { return VergleicheEintraege(A, B) < 0; });
}

bool SammleTermineTag(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t Tag, uint16_t Monat,
                      uint16_t Jahr, bool Wiederkehrend, bool Einzeln)
{
    TagesTermine->Clear();
    int64_t tag = 0;
    if (!TagNummer(Jahr, Monat, Tag, tag))
        return false;
    // Recurring entries come first; each part is sorted on its own, the
    // recurring one by the text ranks of the computation.
    std::vector<TTagesTermin>& einzeln = TagesTermine->FEinzeln;
    std::vector<std::pair<TTagesTermin, int>>& wieder = TagesTermine->FWieder;
    // These buffers are members of TagesTermine kept from the previous call, so they are emptied
    // first.
    einzeln.clear();
    wieder.clear();
    if (Einzeln && ETermine)
        ETermine->TermineAmTag(tag, TagesTermine->FETermine);
    if (Einzeln && ETermine)
        for (const TETerminInfo* info : TagesTermine->FETermine) {
            if (!info->Anzeigen() || info->Gruppe() != Gruppe)
                continue;
            TTagesTermin e;
            e.Einzeln = true;
            e.EndeOffen = info->EndeOffen();
            e.Farbe = info->Farbe();
            e.Muster = info->Muster();
            e.Text = info->Text();
            const int64_t von = TerminTag(info->Beginn()), bis = TerminTag(info->Ende());
            // Example: an entry from 0.75 of day 10 to 0.25 of day 12 gives 0.75 to 1 on day 10,
            // all-day on day 11 and 0 to 0.25 on day 12.
            if (info->Ganztaegig() || (tag > von && tag < bis)) {
                e.Beginn = 0;
                e.Ende = 1;
                e.Ganztaegig = true;
            } else if (info->EndeOffen() || tag < bis) {
                e.Beginn = tag == von ? Uhrzeit(info->Beginn()) : 0;
                e.Ende = 1;
            } else if (tag > von) {
                e.Beginn = 0;
                e.Ende = Uhrzeit(info->Ende());
            } else {
                e.Beginn = Uhrzeit(info->Beginn());
                e.Ende = Uhrzeit(info->Ende());
            }
            einzeln.push_back(std::move(e));
        }
    if (Wiederkehrend && WTermine) {
        WTermine->BerechneTermine(Staat, OrgEinh, Gruppe, Jahr, uint16_t(Jahr + 2), false);
        const auto [von, bis] = WTermine->TermineAmTag(tag);
        for (const TWTBerechTag* b = von; b != bis; ++b) {
            const TWTerminInfo* info = b->Termin;
            if (!info->Anzeigen())
                continue;
            TTagesTermin e;
            e.Ganztaegig = info->Ganztaegig();
            e.EndeOffen = info->EndeOffen();
            e.Farbe = info->Farbe();
            e.Muster = info->Muster();
            e.Text = info->Text();
            e.Beginn = info->Ganztaegig() ? 0 : info->Beginn();
            // All-day and open-ended occurrences run to 1.
            e.Ende = info->Ganztaegig() || info->EndeOffen() ? 1 : info->Ende();
            wieder.emplace_back(std::move(e), info->TextRang());
        }
    }
    // All-day first, timed ones by start, then by TextRang; the whole list is not passed to Sort
    // because VergleicheEintraege would order recurring entries by text instead of by rank.
    std::stable_sort(wieder.begin(), wieder.end(), [](const auto& A, const auto& B) {
        if (A.first.Ganztaegig != B.first.Ganztaegig)
            return A.first.Ganztaegig;
        if (!A.first.Ganztaegig && A.first.Beginn != B.first.Beginn)
            return A.first.Beginn < B.first.Beginn;
        return A.second < B.second;
    });
    std::stable_sort(einzeln.begin(), einzeln.end(),
                     [](const TTagesTermin& A, const TTagesTermin& B) { return VergleicheEintraege(A, B) < 0; });
    for (auto& e : wieder)
        TagesTermine->Add(std::move(e.first));
    for (auto& e : einzeln)
        TagesTermine->Add(std::move(e));
    return TagesTermine->Count() > 0;
}

bool SammleTermineZeitraum(TDateTime VonDatum, TDateTime BisDatum, bool Wiederkehrend, bool Einzeln, bool MitInfo,
                           const TTerminGruppe* Gruppe)
{
    TagesTermine->Clear();
    const int64_t von = TerminTag(VonDatum), bis = TerminTag(BisDatum);
    if (Wiederkehrend && WTermine) {
        // Reads the days of the last BerechneTermine run without computing again, so the caller
        // must have computed the years of the period; lower_bound needs these days ordered by day.
        const std::vector<TWTBerechTag>& liste = WTermine->BerechTage();
        auto it = std::lower_bound(liste.begin(), liste.end(), von,
                                   [](const TWTBerechTag& A, int64_t B) { return TerminTag(A.Datum) < B; });
        std::set<const TWTerminInfo*> gelistet;
        for (; it != liste.end() && TerminTag(it->Datum) <= bis; ++it) {
            TWTerminInfo* info = it->Termin;
            // A next-day entry is the same occurrence once more.
            if (it->FolgeTag || !info->Markieren())
                continue;
            // With MitInfo each appointment is listed once, at its first occurrence in the period,
            // with its own start and end.
            if (MitInfo && !gelistet.insert(info).second)
                continue;
            TTagesTermin e;
            e.Ganztaegig = info->Ganztaegig();
            e.EndeOffen = info->EndeOffen();
            e.Farbe = info->Farbe();
            e.Muster = info->Muster();
            e.Text = info->Text();
            if (MitInfo) {
                e.Termin = info;
                e.Beginn = info->Beginn();
                e.Ende = info->Ende();
            } else {
                // Here Beginn and Ende are dates: Datum 45000 and Beginn 0.375 give 45000.375.
                e.Beginn = std::trunc(it->Datum) + info->Beginn();
                e.Ende = std::trunc(it->Datum) + info->Ende();
            }
            TagesTermine->Add(std::move(e));
        }
    }
    if (Einzeln && ETermine)
        for (const TETerminInfo* info : ETermine->BeginnenIn(von, bis)) {
            if (!info->Anzeigen() || info->Gruppe() != Gruppe)
                continue;
            TTagesTermin e;
            e.Beginn = info->Beginn();
            e.Ende = info->Ende();
            e.Ganztaegig = info->Ganztaegig();
            e.EndeOffen = info->EndeOffen();
            e.Muster = info->Muster();
            e.Text = info->Text();
            e.Farbe = info->Markieren() ? info->Farbe() : 0;
            TagesTermine->Add(std::move(e));
        }
    TagesTermine->Sort();
    return TagesTermine->Count() > 0;
}

void ZeichneTermine(TMyGraphics& Graphics, const TGPRectF& Rect, double VonZeit, double BisZeit,
                    const TFontInfo& FontEinzeln, const TFontInfo& FontWieder, bool TermMarkDauer, bool TermGTDrehen,
                    bool TermGTPfeile)
{
    const std::unique_ptr<TGPFont> fontEinzeln = FontEinzeln.CreateFont(Graphics);
    const std::unique_ptr<TGPFont> fontWieder = FontWieder.CreateFont(Graphics);
    TGPPen pfeilStift(0xFF000000, 1);
    pfeilStift.SetEndCap(LineCapArrowAnchor);
    const float Y = Rect.Y, H = Rect.Height, unten = Y + H;
    // Maps a time to a y: with Y 0, H 600, VonZeit 0.25 and BisZeit 0.75, the time 0.5 gives 300.
    const auto hoehe = [&](double Zeit) { return static_cast<float>(Y + (Zeit - VonZeit) / (BisZeit - VonZeit) * H); };
    for (int i = 0; i < TagesTermine->Count(); ++i) {
        const TTagesTermin& e = TagesTermine->Items(i);
        // Clamping to the shown times makes entries that reach outside draw from or to the
        // column's edge.
        const float y1 = hoehe(std::max(VonZeit, e.Beginn));
        const float y2 = hoehe(std::min(BisZeit, e.Ende));
        const QString text = TagesTerminText(e);
        const TGPFont* font = e.Einzeln ? fontEinzeln.get() : fontWieder.get();
        const ARGB farbe = e.Einzeln ? FontEinzeln.Color() : FontWieder.Color();

        // All-day entries are drawn as text turned by 90 degrees in the column; with TermGTPfeile,
        // arrows lead from its two ends to the column's top and bottom.
        if (e.Ganztaegig && TermGTDrehen) {
            const TGPRectF gedreht = Graphics.DrawRotateText(font, farbe, text, RotateRectF90(Rect),
                                                             StringAlignmentCenter, StringAlignmentNear, 90);
            pfeilStift.SetColor(farbe);
            if (TermGTPfeile) {
                const TGPRectF t = RotateRectF90(RectFCenter(Rect), gedreht);
                const float x = t.X + t.Width / 2;
                Graphics.DrawLine(&pfeilStift, x, t.Y, x, Rect.Y);
                Graphics.DrawLine(&pfeilStift, x, t.Y + t.Height, x, unten);
            }
            continue;
        }

        const float h = Graphics.TextRect(text, font, MakeRectF(Rect.X, 0, Rect.Width, H), false).Height;
        // An entry whose start or end lies at or below the column's bottom is drawn with its text
        // resting on the bottom; the others start at y1.
        const float top = y1 >= unten || y2 >= unten ? unten - h : y1;
        const TGPRectF txtRect = MakeRectF(Rect.X, top, Rect.Width, h);
        Graphics.DrawString(text, font, farbe, txtRect, StringAlignmentNear, StringAlignmentNear);
        SetSharedPen(farbe, 2, DashStyleSolid);
        if (!TermMarkDauer)
            continue;
        // Duration marks run below the text, 30 units right of its left edge, and are drawn only
        // with more than 5 units of room.
        const float x = txtRect.X + 30, textUnten = txtRect.Y + txtRect.Height;
        // An entry ending at the day's end gets a line to the bottom with a 10-unit arrowhead; one
        // ending earlier gets a line to its end with a 20-unit crossbar.
        if (e.Ende == 1 && textUnten < unten - 5) {
            Graphics.DrawLine(GPSharedPen.get(), x, textUnten, x, unten);
            const TGPPointF spitze[3] = {{x - 10, unten - 10}, {x, unten}, {x + 10, unten - 10}};
            Graphics.DrawLines(GPSharedPen.get(), spitze, 3);
        } else if (e.Ende < 1 && textUnten < y2 - 5) {
            Graphics.DrawLine(GPSharedPen.get(), x, textUnten, x, y2);
            Graphics.DrawLine(GPSharedPen.get(), x - 10, y2, x + 10, y2);
        }
    }
}

// Must run before any collecting or drawing; DoneTagesTermine frees the list again.
void InitTagesTermine()
{
    TagesTermine = std::make_unique<TTagesTermine>();
}

void DoneTagesTermine()
{
    TagesTermine.reset();
}
