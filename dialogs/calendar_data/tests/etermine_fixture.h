#pragma once

// The single appointments and their import list with a group "Verein" of
// their own, in a data folder of the test's own; the clock stands at
// 10.06.2030 12:00.

#include "calendar_data/etermine.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/termin_regeln.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "platform/vcl/clock.h"

#include <gtest/gtest.h>

namespace kalender_test {

inline TDateTime D(int Tag, int Monat, int Jahr)
{
    return EncodeDate(Jahr, Monat, Tag);
}

inline TDateTime Uhr(int Stunde, int Minute = 0)
{
    return EncodeTime(Stunde, Minute, 0, 0);
}

class ETermineFixture : public ::testing::Test {
protected:
    ETermineFixture() : FOrdner(QStringLiteral("etermine_dialoge"))
    {
        InitTerminGruppen();
        InitETermine();
        FGruppe = TerminGruppen->AddGruppe(QStringLiteral("Verein"));
        FixNow(D(10, 6, 2030) + Uhr(12));
    }
    ~ETermineFixture() override
    {
        FixNow(0);
        DoneETermine();
        DoneTerminGruppen();
    }

    TETerminInfo* Neu(const char* Text, TDateTime Beginn, TDateTime Ende, bool Ganztaegig = false)
    {
        auto info = std::make_unique<TETerminInfo>(FGruppe);
        info->SetText(QString::fromUtf8(Text));
        info->SetBeginn(Beginn);
        info->SetEnde(Ende);
        info->SetGanztaegig(Ganztaegig);
        return ETermine->AddInfo(std::move(info));
    }

    TDatenOrdner FOrdner;
    TTerminGruppe* FGruppe = nullptr;
};

}  // namespace kalender_test
