#pragma once

// Stand-ins for the kinds the calendar list makes (calendar text and
// calendar object) where a test is about the list and the file sections
// around the objects, not about the objects' own records: objects of the
// kind with a small record of their own behind the base record. Before
// layout version 28 their record is only ID, place, the old-rich-text flag
// and the text. The text stand-in is a real calendar text, so an old one
// that held rich text is of the rich-text type with that text, aligned at
// the bottom.

#include "base/filer.h"
#include "base/layout_version.h"
#include "calendar/kal_text.h"
#include "calendar/zkw_felder.h"
#include "calendar/zkw_felder_kinds.h"
#include "document/feld_flaeche.h"
#include "text/text_info.h"

#include <array>
#include <memory>
#include <optional>

// What both stand-ins carry and write.
struct TTestKalDaten {
    bool AlterMengenText = false;
    QString Text;

    void Schreibe(TWriter& Writer) const
    {
        Writer.WriteBoolean(AlterMengenText);
        Writer.WriteString(Text);
    }
    void Lies(TReader& Reader)
    {
        AlterMengenText = Reader.ReadBoolean();
        Text = Reader.ReadString();
    }
};

// The stand-in's record around the base record of Feld.
template <class TBasis>
void LiesTestKopf(TBasis& Feld, TReader& Reader)
{
    if (LayoutVersion < 28) {
        Feld.SetID(Reader.ReadInteger());
        Feld.SetPosX(float(Reader.ReadFloat()));
        Feld.SetPosY(float(Reader.ReadFloat()));
    } else {
        Feld.TFeldFlaeche::_Read(Reader);
    }
}

class TTestKalFeld : public TFeldFlaeche, public TTestKalDaten {
public:
    TTestKalFeld(TFeldType Kind, TPreviewBase* Preview) : TFeldFlaeche(nullptr, Preview, 0, 0, Kind) {}
    TTestKalFeld(const TTestKalFeld& Source, bool Copy, float OffsetX, float OffsetY)
        : TFeldFlaeche(Source, Copy, OffsetX, OffsetY), TTestKalDaten(Source)
    {
    }

    static TFeldKindEntry Entry(TFeldType Kind)
    {
        TFeldKindEntry entry;
        entry.Create = [Kind](TPreviewBase* Preview) -> std::unique_ptr<TFeldBasis> {
            return std::make_unique<TTestKalFeld>(Kind, Preview);
        };
        entry.Clone = [](const TFeldBasis& Source) -> std::unique_ptr<TFeldBasis> {
            return std::make_unique<TTestKalFeld>(static_cast<const TTestKalFeld&>(Source), false, 0.0f, 0.0f);
        };
        entry.Copy = [](const TFeldBasis& Source, float DeltaX, float DeltaY) -> std::unique_ptr<TFeldBasis> {
            return std::make_unique<TTestKalFeld>(static_cast<const TTestKalFeld&>(Source), true, DeltaX, DeltaY);
        };
        return entry;
    }

    void _Write(TWriter& Writer) const override
    {
        Writer.WriteBoolean(true);
        Writer.WriteInteger(FeldTypeTag(FeldType()));
        TFeldFlaeche::_Write(Writer);
        Schreibe(Writer);
    }
    void _Read(TReader& Reader) override
    {
        LiesTestKopf(*this, Reader);
        Lies(Reader);
    }
};

class TTestKalText : public TFeldText, public TTestKalDaten {
public:
    explicit TTestKalText(TPreviewBase* Preview) : TFeldText(nullptr, Preview, 0, 0) {}
    TTestKalText(const TTestKalText& Source, bool Copy, float OffsetX, float OffsetY)
        : TFeldText(Source, Copy, OffsetX, OffsetY), TTestKalDaten(Source)
    {
    }

    static TFeldKindEntry Entry()
    {
        TFeldKindEntry entry;
        entry.Create = [](TPreviewBase* Preview) -> std::unique_ptr<TFeldBasis> {
            return std::make_unique<TTestKalText>(Preview);
        };
        entry.Clone = [](const TFeldBasis& Source) -> std::unique_ptr<TFeldBasis> {
            return std::make_unique<TTestKalText>(static_cast<const TTestKalText&>(Source), false, 0.0f, 0.0f);
        };
        entry.Copy = [](const TFeldBasis& Source, float DeltaX, float DeltaY) -> std::unique_ptr<TFeldBasis> {
            return std::make_unique<TTestKalText>(static_cast<const TTestKalText&>(Source), true, DeltaX, DeltaY);
        };
        return entry;
    }

    void _Write(TWriter& Writer) const override
    {
        Writer.WriteBoolean(true);
        Writer.WriteInteger(FeldTypeTag(ftText));
        TFeldFlaeche::_Write(Writer);
        Schreibe(Writer);
    }
    void _Read(TReader& Reader) override
    {
        LiesTestKopf(*this, Reader);
        Lies(Reader);
        if (AlterMengenText) {
            SetTextType(ttMenge);
            SetMengenText(TTestKalDaten::Text);
            TextInfo().SetAlignmentV(StringAlignmentFar);
        }
    }
};

// The stand-in data of an object made by either stand-in.
inline TTestKalDaten& TestDaten(TFeldBasis* Feld) { return dynamic_cast<TTestKalDaten&>(*Feld); }

// Registers both stand-ins while it lives and gives the kinds their
// previous entries back.
class TTestKalFeldKinds {
public:
    TTestKalFeldKinds()
    {
        for (size_t i = 0; i < Kinds.size(); ++i)
            if (const TFeldKindEntry* entry = FindKalenderFeldKind(Kinds[i]))
                FVorher[i] = *entry;
        RegisterKalenderFeldKind(ftText, TTestKalText::Entry());
        RegisterKalenderFeldKind(ftKalender, TTestKalFeld::Entry(ftKalender));
    }
    ~TTestKalFeldKinds()
    {
        for (size_t i = 0; i < Kinds.size(); ++i)
            if (FVorher[i])
                RegisterKalenderFeldKind(Kinds[i], *FVorher[i]);
            else
                UnregisterKalenderFeldKind(Kinds[i]);
    }
    TTestKalFeldKinds(const TTestKalFeldKinds&) = delete;
    TTestKalFeldKinds& operator=(const TTestKalFeldKinds&) = delete;

private:
    static constexpr std::array<TFeldType, 2> Kinds = {ftText, ftKalender};
    std::array<std::optional<TFeldKindEntry>, 2> FVorher;
};
