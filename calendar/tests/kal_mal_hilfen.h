#pragma once

// What the painting tests of the calendar object's arrangements share:
// the German holidays with Monday as the first weekday and a chosen month
// as the program's current one, a calendar object of an arrangement with
// its defaults, its paint into a white bitmap at one unit per pixel, and
// lookups of dates and pixels in the result.

#include "base/program_identity.h"
#include "calendar/feld_kalender.h"
#include "calendar/tests/feiertag_umgebung.h"
#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "decoration/fill_info.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <memory>

class TMalUmgebung : public TFeiertagUmgebung {
public:
    TMalUmgebung(uint16_t Monat, uint16_t Jahr)
        : TFeiertagUmgebung(Jahr), FAlterMonat(AktMonat), FAltesJahr(AktJahr), FAlterWochentag(ErsterWochentag)
    {
        ErsterWochentag = 0;
        AktMonat = Monat;
        AktJahr = Jahr;
    }
    ~TMalUmgebung()
    {
        AktMonat = FAlterMonat;
        AktJahr = FAltesJahr;
        ErsterWochentag = FAlterWochentag;
    }
    TMalUmgebung(const TMalUmgebung&) = delete;
    TMalUmgebung& operator=(const TMalUmgebung&) = delete;

private:
    uint16_t FAlterMonat;
    uint16_t FAltesJahr;
    uint8_t FAlterWochentag;
};

constexpr ARGB Weiss = 0xFFFFFFFF;
constexpr ARGB Rot = 0xFFFF0000;
constexpr ARGB Gruen = 0xFF00FF00;
constexpr ARGB Blau = 0xFF0000FF;
constexpr ARGB Gelb = 0xFFFFFF00;
// The frame of the whole calendar keeps 2 units between the painted area
// and the inner rectangle.
constexpr int Rand = 2;

// An object of the arrangement, with its defaults unless Standard is
// false, without the colour scheme.
inline std::unique_ptr<TFeldKalender> Anordnung(TKalenderType Typ, bool Standard = true)
{
    auto k = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    k->SetKalenderType(Typ);
    if (Standard)
        k->StandardWerte();
    k->SetFarbSchema(false);
    return k;
}

// The whole-cell fills of the four kinds of day, all used.
inline void KomplettFuellungen(TFeldKalender& k, ARGB Normal, ARGB Samstag, ARGB Sonntag, ARGB Feiertag)
{
    const ARGB farben[] = {Normal, Samstag, Sonntag, Feiertag};
    for (const auto art : {Farbschema::ftNormal, Farbschema::ftSamstag, Farbschema::ftSonntag, Farbschema::ftFeiertag}) {
        TTagFuellung& f = k.TagInhaltInfos().Items(tiKomplett).Fuellung(art);
        f.Fuellung().Reset(farben[art], true);
        f.SetVerwenden(farben[art] != 0);
    }
}

class TGemalt {
public:
    TGemalt(TFeldKalender& k, int W, int H) : FBild(W, H), FW(W), FH(H), FK(k)
    {
        TMyGraphics g(&FBild);
        g.Clear(0xFFFFFFFF);
        k.PaintKalenderType(g, {0, 0, float(W), float(H)});
    }
    ARGB Pixel(int X, int Y) const
    {
        ARGB c = 0;
        FBild.GetPixel(X, Y, c);
        return c;
    }
    // Whether any pixel of the rectangle differs from Grund.
    bool HatText(int X, int Y, int W, int H, ARGB Grund) const
    {
        for (int y = Y; y < Y + H; ++y)
            for (int x = X; x < X + W; ++x)
                if (Pixel(x, y) != Grund)
                    return true;
        return false;
    }
    // The day of month of the cell map at a point, 0 without a cell.
    int Tag(float X, float Y) const
    {
        const TDateTime d = FK.ZellInfos().FindZelle({int(X), int(Y)});
        if (d == 0)
            return 0;
        uint16_t j = 0, m = 0, t = 0;
        DecodeDate(d, j, m, t);
        return t;
    }
    // The day in cell (c, r) of the painted block.
    int TagIn(int C, int R) const
    {
        const TGPRectF& b = FK.TageRect();
        return Tag(b.X + float(C) * FK.SpaltenBreite() + FK.ZellenBreite() / 2,
                   b.Y + float(R) * FK.ZeilenHoehe() + FK.ZellenHoehe() / 2);
    }
    // The top-left corner of the cell of the date, (-1, -1) when none.
    TPoint Ecke(TDateTime Datum) const
    {
        const auto& zellen = FK.ZellInfos();
        for (int y = 0; y < FH; y += 8)
            for (int x = 0; x < FW; x += 8)
                if (zellen.FindZelle({x, y}) == Datum) {
                    int ex = x, ey = y;
                    while (ex > 0 && zellen.FindZelle({ex - 1, y}) == Datum)
                        --ex;
                    while (ey > 0 && zellen.FindZelle({x, ey - 1}) == Datum)
                        --ey;
                    return {ex, ey};
                }
        return {-1, -1};
    }

private:
    TGPBitmap FBild;
    int FW;
    int FH;
    TFeldKalender& FK;
};
