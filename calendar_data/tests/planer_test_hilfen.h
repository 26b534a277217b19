/*
 * Test fixture that sets up the calendar's global stores of groups, kinds, persons, resources,
 * personal schedules and resource bookings in that order, then adds a group named Team for each
 * test's data. The destructor tears the stores down in reverse order. Helpers add persons to that
 * group. Two more helpers paint a callback into a fresh bitmap so tests can check what was drawn:
 * either the opaque runs along one row or column, or one pixel's colour.
 */
#pragma once

#include "calendar_data/pers_zeitplan.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "calendar_data/termin_arten.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace kalender_test {

// Groups, kinds, persons, resources, schedules and bookings in a fresh
// data folder, with one group of the user's.
class PlanerTest : public ::testing::Test {
protected:
    // FOrdner is built from the folder name before the body runs, so every Init call comes after
    // it; suites pass their own name to keep their data apart.
    explicit PlanerTest(const char* Ordner = "planer") : FOrdner(QString::fromUtf8(Ordner))
    {
        InitTerminGruppen();
        InitTerminArten();
        InitPersonen();
        InitRessourcen();
        InitPersZeitplaene();
        InitResBelegungen();
        FGruppe = TerminGruppen->AddGruppe(QStringLiteral("Team"));
    }
    ~PlanerTest() override
    {
        // Teardown reverses the setup order, so bookings and schedules go before the persons and
        // resources they point to.
        DoneResBelegungen();
        DonePersZeitplaene();
        DoneRessourcen();
        DonePersonen();
        DoneTerminArten();
        DoneTerminGruppen();
    }

    TPersonInfo* NeuePerson(const QString& Nachname, const QString& Vorname, TTerminGruppe* Gruppe = nullptr)
    {
        // Without a group the person joins the fixture's Team group; the store takes ownership and
        // hands back its pointer.
        auto person = std::make_unique<TPersonInfo>(Gruppe ? Gruppe : FGruppe);
        person->SetNachname(Nachname);
        person->SetVorname(Vorname);
        return Personen->AddPerson(std::move(person));
    }

    // The runs of painted pixels [from, to) along a row (y) or a column (x)
    // of a bitmap that Paint draws into, transparent at the start.
    static std::vector<std::pair<int, int>> Laeufe(int Breite, int Hoehe, bool Spalte, int Pos,
                                                   const std::function<void(TGPGraphics&)>& Paint)
    {
        TGPBitmap bitmap(Breite, Hoehe);
        {
            // The graphics object lives in its own scope so it is destroyed before any pixel is
            // read.
            TGPGraphics g(&bitmap);
            Paint(g);
        }
        std::vector<std::pair<int, int>> laeufe;
        const int n = Spalte ? Hoehe : Breite;
        int start = -1;
        // Looping to i == n, which is never full, closes a run that reaches the edge: a bar
        // painted over 180..240 of 240 gives (180, 240).
        for (int i = 0; i <= n; ++i) {
            ARGB c = 0;
            if (i < n)
                bitmap.GetPixel(Spalte ? Pos : i, Spalte ? i : Pos, c);
            // Only fully opaque pixels count, so anti-aliased edges with partial alpha end a run.
            const bool voll = i < n && (c >> 24) == 0xFF;
            if (voll && start < 0)
                start = i;
            if (!voll && start >= 0) {
                laeufe.emplace_back(start, i);
                start = -1;
            }
        }
        return laeufe;
    }

    // The colour of one pixel after Paint.
    static ARGB Pixel(int Breite, int Hoehe, int X, int Y, const std::function<void(TGPGraphics&)>& Paint)
    {
        TGPBitmap bitmap(Breite, Hoehe);
        {
            // Same scoping as in Laeufe: painting is done before GetPixel reads the bitmap.
            TGPGraphics g(&bitmap);
            Paint(g);
        }
        ARGB c = 0;
        bitmap.GetPixel(X, Y, c);
        return c;
    }

    TDatenOrdner FOrdner;
    TTerminGruppe* FGruppe = nullptr;
};

using TLaeufe = std::vector<std::pair<int, int>>;

}  // namespace kalender_test
