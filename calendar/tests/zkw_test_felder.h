#pragma once

// Stand-ins for the kinds the calendar list makes (calendar text and
// calendar object): filled objects of the kind with a small record of their
// own behind the base record. Before layout version 28 their record is
// only ID, place, the old-rich-text flag and the text.

#include "base/filer.h"
#include "base/layout_version.h"
#include "calendar/zkw_felder.h"
#include "calendar/zkw_felder_kinds.h"
#include "document/feld_flaeche.h"

#include <memory>

class TTestKalFeld : public TFeldFlaeche {
public:
    TTestKalFeld(TFeldType Kind, TPreviewBase* Preview) : TFeldFlaeche(nullptr, Preview, 0, 0, Kind) {}
    TTestKalFeld(const TTestKalFeld& Source, bool Copy, float OffsetX, float OffsetY)
        : TFeldFlaeche(Source, Copy, OffsetX, OffsetY), AlterMengenText(Source.AlterMengenText), Text(Source.Text)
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
        Writer.WriteBoolean(AlterMengenText);
        Writer.WriteString(Text);
    }
    void _Read(TReader& Reader) override
    {
        if (LayoutVersion < 28) {
            SetID(Reader.ReadInteger());
            SetPosX(float(Reader.ReadFloat()));
            SetPosY(float(Reader.ReadFloat()));
        } else {
            TFeldFlaeche::_Read(Reader);
        }
        AlterMengenText = Reader.ReadBoolean();
        Text = Reader.ReadString();
    }

    bool AlterMengenText = false;
    QString Text;
};

// Registers both stand-ins and the old-text question while it lives.
class TTestKalFeldKinds {
public:
    TTestKalFeldKinds()
    {
        RegisterKalenderFeldKind(ftText, TTestKalFeld::Entry(ftText));
        RegisterKalenderFeldKind(ftKalender, TTestKalFeld::Entry(ftKalender));
        OnAlterMengenText = [](const TFeldBasis& Feld, QString& Text, StringAlignment& AlignmentV) {
            const auto* text = dynamic_cast<const TTestKalFeld*>(&Feld);
            if (!text || !text->AlterMengenText)
                return false;
            Text = text->Text;
            AlignmentV = StringAlignmentFar;
            return true;
        };
    }
    ~TTestKalFeldKinds()
    {
        OnAlterMengenText = nullptr;
        UnregisterKalenderFeldKind(ftKalender);
        UnregisterKalenderFeldKind(ftText);
    }
    TTestKalFeldKinds(const TTestKalFeldKinds&) = delete;
    TTestKalFeldKinds& operator=(const TTestKalFeldKinds&) = delete;
};
