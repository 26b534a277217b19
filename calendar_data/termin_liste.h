#pragma once

#include "calendar_data/kalender_dateien.h"
#include "calendar_data/staaten.h"
#include "calendar_data/termin_regeln.h"
#include "platform/vcl/string_list.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TReader;
class TTerminGruppe;
class TWriter;

// What recurring and cyclic appointments share: group, text, display, an
// optional period, the rule and the weekdays it treats apart.
class TTerminRegelInfo : public TObject {
public:
    TTerminGruppe* Gruppe() const { return FGruppe; }
    void SetGruppe(TTerminGruppe* Value) { FGruppe = Value; }
    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    bool Markieren() const { return FMarkieren; }
    void SetMarkieren(bool Value) { FMarkieren = Value; }
    uint32_t Farbe() const { return FFarbe; }
    void SetFarbe(uint32_t Value) { FFarbe = Value; }
    uint8_t Muster() const { return FMuster; }
    void SetMuster(uint8_t Value) { FMuster = Value; }
    bool Zeitraum() const { return FZeitraum; }
    void SetZeitraum(bool Value) { FZeitraum = Value; }
    TDateTime AbDatum() const { return FAbDatum; }
    void SetAbDatum(TDateTime Value) { FAbDatum = Value; }
    TDateTime BisDatum() const { return FBisDatum; }
    void SetBisDatum(TDateTime Value) { FBisDatum = Value; }
    TWTerminArt Art() const { return FArt; }
    void SetArt(TWTerminArt Value) { FArt = Value; }
    int32_t XValue() const { return FXValue; }
    void SetXValue(int32_t Value) { FXValue = Value; }
    // 1 = Monday .. 7 = Sunday.
    uint16_t WTag() const { return FWTag; }
    void SetWTag(uint16_t Value) { FWTag = Value; }
    uint16_t Tag() const { return FTag; }
    void SetTag(uint16_t Value) { FTag = Value; }
    uint16_t Monat() const { return FMonat; }
    void SetMonat(uint16_t Value) { FMonat = Value; }
    TDateTime StartDatum() const { return FStartDatum; }
    void SetStartDatum(TDateTime Value) { FStartDatum = Value; }
    // Index 0 = Monday .. 6 = Sunday.
    bool GetAusgWoTag(int Index) const { return FAusgWoTag.at(size_t(Index)); }
    void SetAusgWoTag(int Index, bool Value) { FAusgWoTag.at(size_t(Index)) = Value; }

    QString TerminArtText() const;
    QString ZeitraumText() const;

protected:
    // Everything zero or empty (for the readers).
    TTerminRegelInfo() = default;
    // A new appointment of the group as the editor offers it: shown, in a
    // random colour, solid, every XValue weeks from 1 January of this
    // year, the period this year.
    TTerminRegelInfo(TTerminGruppe* Gruppe, bool Markieren, int32_t XValue);
    // The year of today's date.
    static uint16_t AktuellesJahr();

    // The record's leading values (group to period) and its rule (rule to
    // start date); what lies between and after is the derived record's.
    void LiesKopf(TReader& Reader);
    void SchreibeKopf(TWriter& Writer) const;
    void LiesRegel(TReader& Reader);
    void SchreibeRegel(TWriter& Writer) const;

    TTerminGruppe* FGruppe = nullptr;
    QString FText;
    bool FAnzeigen = false;
    bool FMarkieren = false;
    uint32_t FFarbe = 0;
    uint8_t FMuster = 0;
    bool FZeitraum = false;
    TDateTime FAbDatum = 0;
    TDateTime FBisDatum = 0;
    TWTerminArt FArt = wtaJedenWoTag;
    int32_t FXValue = 0;
    uint16_t FWTag = 0;
    uint16_t FTag = 0;
    uint16_t FMonat = 0;
    TDateTime FStartDatum = 0;
    std::array<bool, 7> FAusgWoTag{};
};

// The frame of the appointment lists' files: an older exchange file is
// taken over when the list's own file is missing.
class TTerminDateiListe : public TKalenderListe {
protected:
    using TKalenderListe::TKalenderListe;

    // For DateiFehlt: when the data folder holds the older exchange file
    // Name, Import reads it into the standard group and the list's file is
    // written from it; a file not read whole leaves the list unwritten.
    bool AlteDateiUebernehmen(const QString& Name,
                              const std::function<bool(const QString&, TTerminGruppe*)>& Import);
    static TTerminGruppe* StandardGruppe();
};

// The program-wide appointments of every group in text order, and the key
// (group, years, country, region) of the dates last computed from them,
// which the list class keeps and clears in BerechnungLeeren.
template <class T>
class TTerminListe : public TTerminDateiListe {
public:
    int Count() const { return FTermine.Count(); }
    T* Items(int Index) const { return FTermine.Items(Index); }

    T* AddInfo(std::unique_ptr<T> Info) { return FTermine.Add(std::move(Info)); }
    void DeleteInfo(T* Info)
    {
        // The computed dates refer to it.
        ResetBerechnung();
        FTermine.Delete(Info);
    }
    // Restores text order after a text was edited.
    void Sort() { FTermine.Sort(); }

    void CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const { FTermine.CountGruppe(Gruppe, Used); }
    // Moves the group's appointments to the standard group; writes the
    // file when any moved.
    void DeleteGruppe(const TTerminGruppe* Gruppe)
    {
        if (FTermine.VerschiebeGruppe(Gruppe, StandardGruppe())) {
            ResetBerechnung();
            Write();
        }
    }
    // A line per appointment of the group (ListenZeile) with it as object.
    void FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const
    {
        Strings.Clear();
        for (const auto& info : FTermine.Liste())
            if (info->Gruppe() == TerminGruppe)
                Strings.AddObject(ListenZeile(*info), info.get());
    }

    void ResetBerechnung()
    {
        FAktGruppe = nullptr;
        FAktVonJahr = 0;
        FAktBisJahr = 0;
        FAktStaat = st_XY;
        FAktOrgEinh = OE_XY;
        BerechnungLeeren();
    }

protected:
    TTerminListe(TKalenderListeArt Art, int32_t& VersionGlobal) : TTerminDateiListe(Art, VersionGlobal) {}

    // The line of an appointment in FuelleListe.
    virtual QString ListenZeile(const T& Info) const = 0;
    // Empties the dates of the last computation.
    virtual void BerechnungLeeren() = 0;

    // Whether the key differs from the last computation's; if so it
    // becomes the key of the computation that follows.
    bool NeueBerechnung(TStaat Staat, TOrgEinheit OrgEinh, const TTerminGruppe* Gruppe, uint16_t VonJahr,
                        uint16_t BisJahr)
    {
        if (Gruppe == FAktGruppe && VonJahr == FAktVonJahr && BisJahr == FAktBisJahr && Staat == FAktStaat
            && OrgEinh == FAktOrgEinh)
            return false;
        FAktGruppe = Gruppe;
        FAktVonJahr = VonJahr;
        FAktBisJahr = BisJahr;
        FAktStaat = Staat;
        FAktOrgEinh = OrgEinh;
        return true;
    }
    const std::vector<std::unique_ptr<T>>& Liste() const { return FTermine.Liste(); }

    void Leeren() override
    {
        ResetBerechnung();
        FTermine.Clear();
    }
    void SortierungAus() override { FTermine.SetSorted(false); }
    void SortierungEin() override { FTermine.SetSorted(true); }
    void ReadItem(TReader& Reader) override { AddInfo(std::make_unique<T>(Reader)); }
    int32_t ItemCount() const override { return Count(); }
    void WriteItems(TWriter& Writer) override
    {
        for (const auto& info : FTermine.Liste())
            info->Write(Writer);
    }

private:
    TTerminTextListe<T> FTermine;
    const TTerminGruppe* FAktGruppe = nullptr;
    uint16_t FAktVonJahr = 0;
    uint16_t FAktBisJahr = 0;
    TStaat FAktStaat = st_XY;
    TOrgEinheit FAktOrgEinh = OE_XY;
};
