#pragma once

#include "calendar_data/etermine.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/tages_termine.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/tests/fuell_einheiten.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "calendar_data/wtermine.h"
#include "calendar_data/ztermine.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QDate>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kalender_test {

inline TDateTime D(int Tag, int Monat, int Jahr)
{
    return EncodeDate(Jahr, Monat, Tag);
}

inline TDateTime Uhr(int Stunde, int Minute = 0)
{
    return EncodeTime(Stunde, Minute, 0, 0);
}

// "dd.MM.yyyy" of a day number.
inline QString DatumText(int64_t Tag)
{
    return QDate(1899, 12, 30).addDays(Tag).toString(QStringLiteral("dd.MM.yyyy"));
}

// The appointment lists over the German holidays of the built-in tables,
// with a group of their own, in a data folder of the test's own.
class TerminTest : public ::testing::Test {
protected:
    TerminTest() : FOrdner(QStringLiteral("termine"))
    {
        InitTerminGruppen();
        InitFeiertage();
        Feiertage->Read();
        InitFeiertageHelper();
        OnLayoutKalenderWahl = [this] {
            TLayoutKalenderWahl wahl;
            wahl.Feiertage = &FAuswahl;
            return wahl;
        };
        FAuswahl.SetAnzStaat(0, st_DE);
        for (int i = 1; i < FAuswahl.Count(); ++i)
            FAuswahl.SetAnzStaat(i, st_XY);
        InitWTermine();
        InitZTermine();
        InitETermine();
        InitTagesTermine();
        FGruppe = TerminGruppen->AddGruppe(QStringLiteral("Verein"));
    }
    ~TerminTest() override
    {
        DoneTagesTermine();
        DoneETermine();
        DoneZTermine();
        DoneWTermine();
        OnLayoutKalenderWahl = nullptr;
        DoneFeiertageHelper();
        DoneFeiertage();
        DoneTerminGruppen();
    }

    // Renders into a white bitmap of that size in pixels.
    static std::unique_ptr<TGPBitmap> Zeichne(int Breite, int Hoehe, const std::function<void(TMyGraphics&)>& Malen)
    {
        auto bitmap = std::make_unique<TGPBitmap>(Breite, Hoehe);
        {
            QPainter painter(&bitmap->NativeImage());
            TMyGraphics g(&painter, false, true);
            g.Clear(0xFFFFFFFF);
            Malen(g);
        }
        return bitmap;
    }

    static ARGB Pixel(const TGPBitmap& Bitmap, int X, int Y)
    {
        ARGB c = 0;
        Bitmap.GetPixel(X, Y, c);
        return c;
    }

    // The first and one past the last column of row Y in that colour.
    static std::pair<int, int> Spalten(const TGPBitmap& Bitmap, int Y, ARGB Farbe)
    {
        int von = -1, bis = -1;
        for (int x = 0; x < int(Bitmap.GetWidth()); ++x)
            if (Pixel(Bitmap, x, Y) == Farbe) {
                if (von < 0)
                    von = x;
                bis = x + 1;
            }
        return {von, bis};
    }

    // The first and one past the last column of row Y that is not white:
    // the edges of a fill may be blended.
    static std::pair<int, int> Getoent(const TGPBitmap& Bitmap, int Y)
    {
        int von = -1, bis = -1;
        for (int x = 0; x < int(Bitmap.GetWidth()); ++x)
            if (Pixel(Bitmap, x, Y) != 0xFFFFFFFF) {
                if (von < 0)
                    von = x;
                bis = x + 1;
            }
        return {von, bis};
    }

    TFuellEinheiten FEinheiten;
    TDatenOrdner FOrdner;
    TLayoutFeiertage FAuswahl;
    TTerminGruppe* FGruppe = nullptr;
};

}  // namespace kalender_test

namespace kalender_test {

// A filer value of an 8-byte double under the tag (vaDate 17, vaDouble 21).
inline QByteArray Dbl(char Tag, double Wert)
{
    QByteArray b(1, Tag);
    b.append(reinterpret_cast<const char*>(&Wert), sizeof Wert);
    return b;
}

}  // namespace kalender_test
