/*
 * Builds the legend of the holiday countries and regions of the active holiday selection, then
 * paints it. LegendenZeilen makes one line for each selection entry: a country, a region, or both.
 * Depending on FLNAnzeige it then filters those lines against the holiday sources found in the
 * list span, and it can append other units. PaintLegende lays the lines out, draws each line's
 * fill swatch and then its text, and adds both to FKalTextPath. The fills attached to the lines
 * are the selection's own objects.
 */
#include "calendar/kal_text.h"

#include "calendar_data/feiertage_helper.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/staaten.h"
#include "decoration/fill_info.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <algorithm>

namespace {

// Only these states get a line limited to a region; any other state gets a country line, even when
// NurOrgEinh is set.
bool HatRegionen(TStaat Staat) { return Staat == st_DE || Staat == st_AT || Staat == st_CH; }

// Used only with fills, so each text starts with "= ". For example, tlnNameAbk with Kuerzel "K"
// and Name "N" gives "= N (K)". An unknown form gives an empty text.
QString NamensZeile(TTextLandName Form, const QString& Kuerzel, const QString& Name)
{
    switch (Form) {
    case tlnNameAbk:
        return QStringLiteral("= ") + Name + QStringLiteral(" (") + Kuerzel + QLatin1Char(')');
    case tlnAbkName:
        return QStringLiteral("= ") + Kuerzel + QStringLiteral(" (") + Name + QLatin1Char(')');
    case tlnNurAbk:
        return QStringLiteral("= ") + Kuerzel;
    case tlnNurName:
        return QStringLiteral("= ") + Name;
    }
    return QString();
}

// One line of the legend with the key of the source it stands for.
struct TLegendenZeile {
    QString Text;
    TFillInfo* Fuellung;
    // Schluessel is the StaatOEKey of the state and region (OE_XY for a whole country) and is
    // compared with the span's keys. Staat serves the filter used when only one entry is counted.
    uint32_t Schluessel;
    TStaat Staat;
};

}  // namespace

void TFeldText::LegendenZeilen(TStringList& Zeilen) const
{
    const TLayoutFeiertage& auswahl = AktLayoutFeiertage();
    auto landZeile = [&](TStaat Staat, TFillInfo* Fuellung) -> TLegendenZeile {
        const QString kuerzel = StaatKuerzel(Staat);
        const QString name = StaatName(Staat);
        // Without fills, the line reads "K = N" and carries no fill, so PaintLegende draws no
        // swatch for it.
        if (!FLNFuellung)
            return {kuerzel + QStringLiteral(" = ") + name, nullptr, StaatOEKey(Staat, OE_XY), Staat};
        return {NamensZeile(FLNText, kuerzel, name), Fuellung, StaatOEKey(Staat, OE_XY), Staat};
    };
    auto regionZeile = [&](TStaat Staat, TOrgEinheit Region, TFillInfo* Fuellung) -> TLegendenZeile {
        const QString kuerzel = OrgEinheitKuerzel(Region);
        const QString name = OrgEinheitName(Region);
        if (!FLNFuellung)
            return {kuerzel + QStringLiteral(" = ") + name, nullptr, StaatOEKey(Staat, Region), Staat};
        return {NamensZeile(FLNText, kuerzel, name), Fuellung, StaatOEKey(Staat, Region), Staat};
    };
    auto beideZeile = [&](TStaat Staat, TOrgEinheit Region, TFillInfo* Fuellung) -> TLegendenZeile {
        const QString sk = StaatKuerzel(Staat);
        const QString sn = StaatName(Staat);
        const QString rk = OrgEinheitKuerzel(Region);
        const QString rn = OrgEinheitName(Region);
        const uint32_t schluessel = StaatOEKey(Staat, Region);
        if (!FLNFuellung)
            return {sk + QStringLiteral(" = ") + sn + QStringLiteral(": ") + rk + QStringLiteral(" = ") + rn, nullptr,
                    schluessel, Staat};
        QString text;
        switch (FLNText) {
        case tlnNameAbk:
            text = QStringLiteral("= %1 (%2): %3 (%4)").arg(sn, sk, rn, rk);
            break;
        case tlnAbkName:
            text = QStringLiteral("= %1 (%2): %3 (%4)").arg(sk, sn, rk, rn);
            break;
        case tlnNurAbk:
            text = QStringLiteral("= %1: %2").arg(sk, rk);
            break;
        case tlnNurName:
            text = QStringLiteral("= %1: %2").arg(sn, rn);
            break;
        }
        return {text, Fuellung, schluessel, Staat};
    };

    const bool multiNat = auswahl.MultiNat();
    const bool multiOE = auswahl.MultiOE();
    std::vector<TLegendenZeile> zeilen;
    int auswahlen = 0;
    // Entries with st_XY are skipped and not counted, so auswahlen counts only real entries.
    for (int i = 0; i < auswahl.Count(); ++i) {
        const TStaat staat = auswahl.AnzStaat(i);
        if (staat == st_XY)
            continue;
        ++auswahlen;
        TFillInfo* fuellung = &auswahl.FuelStaat(i);
        const bool begrenzt = auswahl.NurOrgEinh(i) && HatRegionen(staat) && auswahl.AnzOrgEinh(i) != OE_XY;
        const TOrgEinheit region = auswahl.AnzOrgEinh(i);
        // With several states and several regions, limited entries get a state-and-region line and
        // the others a country line. With only several regions, unlimited entries get no line at
        // all. With several states, or an unlimited entry, the entry gets a country line.
        // Otherwise it gets a region line.
        if (multiNat && multiOE)
            zeilen.push_back(begrenzt ? beideZeile(staat, region, fuellung) : landZeile(staat, fuellung));
        else if (multiOE) {
            if (begrenzt)
                zeilen.push_back(regionZeile(staat, region, fuellung));
        } else if (multiNat || !begrenzt)
            zeilen.push_back(landZeile(staat, fuellung));
        else
            zeilen.push_back(regionZeile(staat, region, fuellung));
    }

    TDateTime von = 0;
    TDateTime bis = 0;
    ListenZeitraum(FLNWochen, FLNAnzahl, von, bis);
    // The end from ListenZeitraum is the first day after the span. Stepping back one day makes it
    // the last day inside, e.g. von 1 March with one month gives bis 31 March.
    bis -= 1;
    // alnAlle keeps every line or none, depending on whether any source was found. alnAnzeige
    // keeps only lines whose key was found; with a single entry it compares only the key's low
    // byte with the state, so any region of that state counts.
    if (FLNAnzeige != alnImmer) {
        std::vector<uint32_t> quellen;
        // Without FTHFeiertage, quellen stays empty, and both filters remove every line.
        if (FTHFeiertage)
            FTHFeiertage->FuelleKuerzel(quellen, von, bis, FLNFeierTage, FLNSonderTage);
        if (FLNAnzeige == alnAlle) {
            if (quellen.empty())
                zeilen.clear();
        } else {
            const bool einzeln = auswahlen == 1;
            std::erase_if(zeilen, [&](const TLegendenZeile& Zeile) {
                if (einzeln)
                    return std::none_of(quellen.begin(), quellen.end(),
                                        [&](uint32_t Key) { return (Key & 0xFF) == uint32_t(Zeile.Staat); });
                return std::find(quellen.begin(), quellen.end(), Zeile.Schluessel) == quellen.end();
            });
        }
    }
    for (const TLegendenZeile& zeile : zeilen)
        Zeilen.AddObject(zeile.Text, zeile.Fuellung);
    // Other units are appended after the filtered lines and are not filtered by FLNAnzeige.
    if (FLNUebrige && auswahl.SonstigeOE() && FTHFeiertage) {
        TStringList sonstige;
        FTHFeiertage->GetSonstige(sonstige, auswahl, von, bis, FLNFeierTage, FLNSonderTage);
        Zeilen.AddStrings(sonstige);
    }
}

void TFeldText::PaintLegende(TMyGraphics& Graphics)
{
    // Cleared first, so an empty legend leaves an empty outline.
    ClearKalTextPath();
    TStringList zeilen;
    LegendenZeilen(zeilen);
    if (zeilen.Count() == 0)
        return;
    const std::unique_ptr<TGPFont> font = TextFont().CreateFont(Graphics);
    const float H = Graphics.TextSize(QStringLiteral("Xy"), font.get()).Height;
    // The swatch is 0.8·H·FLNFuellBreite wide plus a gap of H/4. For example, H 20 and width 1
    // give 16 + 5 = 21. Every text is shifted by this block, including texts without a swatch.
    const float block = H * 0.8f * FLNFuellBreite + H / 4;
    TTxtPos pos;
    Graphics.GetMultiTextPos(font.get(), TextRect(), zeilen, TextInfo().AktAlignmentH(), TextInfo().AlignmentV(),
                             block, H, pos);
    const TGPSolidBrush brush(TextFont().Color());
    const float emSize = Graphics.FontEmSize(*font);
    for (int i = 0; i < zeilen.Count(); ++i) {
        const TGPPointF p = pos[size_t(i)];
        if (auto* fuellung = dynamic_cast<TFillInfo*>(zeilen.Objects(i))) {
            // 0.8·H high, starting 0.1·H below the line top, so the swatch sits centred in the
            // line.
            const TGPRectF probe{p.X, p.Y + 0.1f * H, block - H / 4, 0.8f * H};
            fuellung->Fill(Graphics, probe, false);
            if (FLNFuellRDicke > 0) {
                const TGPPen pen(FLNFuellRahmen, FLNFuellRDicke);
                Graphics.DrawRectangle(&pen, probe);
            }
            // The swatch and the text both go into the outline, so it covers everything drawn.
            FKalTextPath->AddRectangle(probe);
        }
        const TGPPointF at{p.X + block, p.Y};
        Graphics.DrawString(zeilen[i], -1, font.get(), at, &brush);
        FKalTextPath->AddString(zeilen[i], -1, &font->Family(), font->GetStyle(), emSize, at, nullptr);
    }
}
