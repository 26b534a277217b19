#pragma once

// The columns of the family planner and the rows of the other planners:
// owned entries in order, made with their default settings when added.
// The stored form is the count, at least one, and then each entry's record.

#include "base/filer.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// The count of a planner's stored columns or rows, at least one.
int32_t ReadPlanerAnzahl(TReader& Reader);

template <typename TEintrag>
class TPlanerEintraege {
public:
    int32_t Count() const { return int32_t(FEintraege.size()); }
    TEintrag& operator[](int32_t Index) const { return *FEintraege[size_t(Index)]; }
    auto begin() const { return FEintraege.begin(); }
    auto end() const { return FEintraege.end(); }

    // Deletes entries from the end or appends default ones.
    void SetCount(int32_t Value)
    {
        const size_t anzahl = size_t(std::max(Value, 0));
        if (FEintraege.size() > anzahl)
            FEintraege.resize(anzahl);
        while (FEintraege.size() < anzahl)
            FEintraege.push_back(std::make_unique<TEintrag>());
    }

    // A default entry at Index, clamped to the list.
    TEintrag& Insert(int32_t Index)
    {
        const auto pos = FEintraege.begin() + std::clamp<ptrdiff_t>(Index, 0, ptrdiff_t(FEintraege.size()));
        return **FEintraege.insert(pos, std::make_unique<TEintrag>());
    }

    void Remove(int32_t Index)
    {
        if (Index >= 0 && size_t(Index) < FEintraege.size())
            FEintraege.erase(FEintraege.begin() + Index);
    }

    // Copies of Source's entries.
    void Assign(const TPlanerEintraege& Source)
    {
        if (&Source == this)
            return;
        std::vector<std::unique_ptr<TEintrag>> eintraege;
        for (const auto& eintrag : Source.FEintraege)
            eintraege.push_back(std::make_unique<TEintrag>(*eintrag));
        FEintraege = std::move(eintraege);
    }

    // The entries present are replaced only when all stored ones were read.
    void Read(TReader& Reader)
    {
        const int32_t anzahl = ReadPlanerAnzahl(Reader);
        std::vector<std::unique_ptr<TEintrag>> eintraege;
        for (int32_t i = 0; i < anzahl; ++i)
            eintraege.push_back(std::make_unique<TEintrag>(Reader));
        FEintraege = std::move(eintraege);
    }

    void Write(TWriter& Writer) const
    {
        Writer.WriteInteger(Count());
        for (const auto& eintrag : FEintraege)
            eintrag->Write(Writer);
    }

private:
    std::vector<std::unique_ptr<TEintrag>> FEintraege;
};
