/*
 * Builds the holiday and festival tables and a calendar document for tests that need real
 * holidays, and releases them again in reverse order when the object goes out of scope.
 */
#pragma once

// The built-in holiday list, the festivals and a calendar document whose
// selection shows Germany only, resolved for one year, while the object
// lives.

#include "calendar/tests/kalender_test_hilfen.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/festtage.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/tests/kalender_test_hilfen.h"

class TFeiertagUmgebung {
public:
    // The tables must exist and the holiday list must be read before the document is made and the
    // year is computed; entry 0 becomes st_DE, and every later entry becomes st_XY.
    explicit TFeiertagUmgebung(uint16_t Jahr) : FOrdner(QStringLiteral("feiertag_umgebung"))
    {
        InitFesttage();
        InitFeiertage();
        Feiertage->Read();
        InitFeiertageHelper();
        Kalender = NeuerKalender();
        Kalender->Feiertage().SetAnzStaat(0, st_DE);
        Kalender->Feiertage().SetNurOrgEinh(0, false);
        for (int i = 1; i < Kalender->Feiertage().Count(); ++i)
            Kalender->Feiertage().SetAnzStaat(i, st_XY);
        AktFeiertageBerechnen(Jahr, true);
    }
    // The document is released first, then the tables in the reverse order of their set-up.
    ~TFeiertagUmgebung()
    {
        Kalender.reset();
        DoneFeiertageHelper();
        DoneFeiertage();
        DoneFesttage();
    }
    TFeiertagUmgebung(const TFeiertagUmgebung&) = delete;
    TFeiertagUmgebung& operator=(const TFeiertagUmgebung&) = delete;

    kalender_test::TDatenOrdner FOrdner;
    std::unique_ptr<TLayoutKalender> Kalender;
};
