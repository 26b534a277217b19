#pragma once

// The dialogs that the main window's layout, data and basic-settings
// commands open but that are made by the dialog subsystems. Each owner
// sets its entry at start-up; while an entry is empty its command is
// disabled and its popup entry hidden. A dialog that can change something
// answers true when it did.

#include "platform/vcl/date_time.h"

#include <cstdint>
#include <functional>

class TFeldBasis;
class TLayoutKalender;
class TLayoutSeite;
class TNotizInfo;
class TTerminGruppe;

struct TDialogHooks {
    // --- layout of the calendar: AlleSeiten reports the dialog's "all
    // pages" box when it was confirmed.
    std::function<bool(TLayoutSeite& Seite, bool SeiteHatFuellung, bool& AlleSeiten)> LayoutSeite;
    std::function<bool(TLayoutKalender& Kalender)> Farbschema;
    std::function<bool(TLayoutKalender& Kalender)> FeiertageWahl;
    std::function<bool(TLayoutKalender& Kalender)> FeiertagBilder;
    std::function<bool(TLayoutKalender& Kalender)> Sprachen;

    // --- calendar data; Gruppe is the appointment group the dialog edits
    std::function<bool()> Feiertage;
    std::function<void(TTerminGruppe* Gruppe)> Festtage;
    std::function<void()> Namenstage;
    std::function<void(TTerminGruppe* Gruppe)> Urlaub;
    std::function<void()> Schulferien;
    std::function<void(TTerminGruppe* Gruppe)> TermineWieder;
    std::function<void(TTerminGruppe* Gruppe)> TermineZyklisch;
    std::function<void(TTerminGruppe* Gruppe)> TermineEinzelne;
    std::function<void(TTerminGruppe* Gruppe)> PersZeitplan;
    std::function<void(TTerminGruppe* Gruppe)> ResBelegungen;
    std::function<void(TTerminGruppe* Gruppe)> Personen;
    std::function<void(TTerminGruppe* Gruppe)> Ressourcen;
    std::function<void(TTerminGruppe* Gruppe)> TerminArten;
    std::function<void(TTerminGruppe* Gruppe)> TerminGruppen;
    std::function<void()> Ortslagen;
    std::function<void()> Sternzeichen;

    // --- fonts and downloads
    std::function<void()> GrafikSchriften;
    // The texture download in its menu mode (0).
    std::function<void(int32_t Modus)> TexturDownload;

    // --- a calendar object's day: a single appointment of the group on
    // Datum (true when one was added), a note of the object (Notiz null:
    // a new one on Datum; true when confirmed)
    std::function<bool(TTerminGruppe* Gruppe, TDateTime Datum)> TerminEinzel;
    std::function<bool(TFeldBasis& Kalender, TNotizInfo* Notiz, TDateTime Datum)> Notiz;

    // --- the properties panel, opened from its collapsed strip
    std::function<void()> EigenschaftenAusklappen;
};

TDialogHooks& DialogHooks();
