#pragma once

#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>

class TReader;
class TWriter;

// The common ground of the named days: public holidays and special days,
// and personal festivals. The display text may carry "¬" (a soft hyphen)
// and "¦" (a preferred line break); the name is the text without them and
// serves sorting, searching and lists.
class TFTagInfo : public TObject {
public:
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    const QString& Text() const { return FText; }
    // The text as it is, the name without the marks.
    void SetText(const QString& Value);
    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    bool Hervorheben() const { return FHervorheben; }
    void SetHervorheben(bool Value) { FHervorheben = Value; }
    // The day in the current year: festivals keep it as their date,
    // holidays compute it per year.
    uint16_t AktMonat() const { return FAktMonat; }
    uint16_t AktTag() const { return FAktTag; }

    // The base record: the string read goes into the name alone; each
    // descendant derives text and name from it after its own fields.
    virtual void Read(TReader& Reader);
    // The base record: the display text with its marks, then the switches.
    virtual void Write(TWriter& Writer) const;

protected:
    QString FName;
    QString FText;
    bool FAnzeigen = false;
    bool FHervorheben = false;
    uint16_t FAktMonat = 0;
    uint16_t FAktTag = 0;
};
