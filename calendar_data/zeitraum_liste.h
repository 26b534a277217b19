#pragma once

#include "base/obj_pool.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/zeitraum_eintrag.h"
#include "platform/vcl/string_list.h"

#include <QString>

#include <cstdint>
#include <memory>

// A calendar list of schedule entries or bookings (T, a TZeitraumEintrag)
// of all groups, in list order (day of the begin, all-day first, begin
// time, text); T is made from a reader (its item record) and writes itself.
template <class T>
class TZeitraumEintraege : public TKalenderListe {
public:
    int Count() const { return FTermine.Count(); }
    T* GetInfo(int Index) const { return FTermine[Index]; }

    T* AddInfo(std::unique_ptr<T> Info)
    {
        T* info = Info.get();
        FTermine.Add(std::move(Info));
        return info;
    }
    void DeleteInfo(T* Info) { FTermine.DeleteItem(Info); }
    void Sort() { FTermine.Sort(); }

    void CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const
    {
        for (const T* info : FTermine.List())
            if (info->Gruppe() == Gruppe)
                ++Used;
    }
    // Moves the group's entries to the standard group; writes the file when
    // at least one moved.
    void DeleteGruppe(const TTerminGruppe* Gruppe)
    {
        bool verschoben = false;
        for (T* info : FTermine.List())
            if (info->Gruppe() == Gruppe) {
                info->SetGruppe(TerminGruppen->Standard());
                verschoben = true;
            }
        if (verschoben)
            Write();
    }
    int32_t CountPerson(const TPersonInfo* Person) const
    {
        return Zaehle([Person](const T* info) { return info->Person() == Person; });
    }
    // "X" with the entry as object for every entry of the group in list
    // order; the list's owner draws the columns of the entry's list text.
    void FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const
    {
        Strings.Clear();
        for (T* info : FTermine.List())
            if (info->Gruppe() == TerminGruppe)
                Strings.AddObject(QStringLiteral("X"), info);
    }
    // Whether an entry of the group is over, and deleting those; neither
    // writes the file.
    bool HatAlteTermine(const TTerminGruppe* TerminGruppe) const
    {
        const TDateTime jetzt = Now();
        for (const T* info : FTermine.List())
            if (info->Gruppe() == TerminGruppe && ZeitraumVorbei(info->Zeitraum(), jetzt))
                return true;
        return false;
    }
    void LoescheAlteTermine(const TTerminGruppe* TerminGruppe)
    {
        const TDateTime jetzt = Now();
        for (int i = FTermine.Count() - 1; i >= 0; --i) {
            const T* info = FTermine[i];
            if (info->Gruppe() == TerminGruppe && ZeitraumVorbei(info->Zeitraum(), jetzt))
                FTermine.Delete(i);
        }
    }

protected:
    TZeitraumEintraege(TKalenderListeArt Art, int32_t& VersionGlobal)
        : TKalenderListe(Art, VersionGlobal), FTermine(InListenfolge, TerminText, true, false)
    {
    }

    // The number of entries that Passt accepts.
    template <class TPasst>
    int32_t Zaehle(TPasst Passt) const
    {
        int32_t anzahl = 0;
        for (const T* info : FTermine.List())
            if (Passt(info))
                ++anzahl;
        return anzahl;
    }
    // Every entry's bar on the date for Wer (a person or resource), in list
    // order; nothing for a date that does not exist.
    template <class TWer>
    void PaintTag(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, int Tag, int Monat, int Jahr,
                  const TWer* Wer, uint32_t Farbe) const
    {
        TDateTime datum = 0;
        if (!TryEncodeDate(Jahr, Monat, Tag, datum))
            return;
        for (const T* info : FTermine.List())
            info->PaintZeitraum(Graphics, InhRect, Vertikal, datum, Wer, Farbe);
    }

    void Leeren() override { FTermine.Clear(); }
    void SortierungAus() override { FTermine.SetSorted(false); }
    void SortierungEin() override { FTermine.SetSorted(true); }
    void ReadItem(TReader& Reader) override { AddInfo(std::make_unique<T>(Reader)); }
    int32_t ItemCount() const override { return FTermine.Count(); }
    void WriteItems(TWriter& Writer) override
    {
        for (const T* info : FTermine.List())
            info->Write(Writer);
    }

    TObjPool<T> FTermine;

private:
    static int InListenfolge(T* A, T* B)
    {
        return VergleicheZeitraeume(A->Zeitraum(), A->Text(), B->Zeitraum(), B->Text());
    }
    static QString TerminText(T* Info) { return Info->Text(); }
};
