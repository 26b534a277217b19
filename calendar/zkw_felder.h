#pragma once

// The object list of the calendar program: the plain object list with the
// kinds only it makes (calendar text, calendar, calendar pictures, barcode,
// week calendar), the conversion of old rich texts, the object list of
// print files, pasting objects from the clipboard, the overview roots of
// its kinds and a few questions over all objects.

#include "document/felder.h"

#include <cstdint>

class TLayoutBereich;

class TZKWFelder : public TFelder {
public:
    explicit TZKWFelder(TPreviewBase* Preview);
    ~TZKWFelder() override;

    // A calendar text of the rich-text type becomes a rich-text object
    // with that text and the text's vertical alignment, under its ID.
    void ConvertOldText(std::unique_ptr<TFeldBasis>& Feld) override;
    // On top of the layer the calendar document gives for the object's area.
    void AddToLayer(TFeldBasis* Feld) override;
    std::unique_ptr<TFeldBasis> CloneFeld(const TFeldBasis* Feld) const override;
    std::unique_ptr<TFeldBasis> CopyFeld(const TFeldBasis* Feld, float DeltaX, float DeltaY) const override;
    std::unique_ptr<TFeldBasis> CreateFeld(int32_t FldID) const override;
    QStandardItem* GetTypeNode(TFeldType FeldType) override;

    // The object list of a print file: a count, then each object's print
    // record. Reading keeps the IDs of the file.
    void _WritePrint(TWriter& Writer) const;
    void _ReadPrint(TReader& Reader);

    // Pastes the objects copied to the clipboard into Bereich, on top of
    // the current layer, selected, as one undo step, each under a new ID.
    // False when the clipboard holds no copied objects. Damaged data
    // raises the filer's read error and changes nothing.
    bool ClipboardPaste(TLayoutBereich* Bereich);

    void FreeImages(TLayoutBasisSeite* AktSeite);
    // Rebuilds the list of fonts the layout uses; the zodiac symbol font
    // is always among them.
    void GetUsedFonts();
    bool HatWoKalFelder() const;
    bool HasFieldsIn(const TLayoutBereich* Bereich1, const TLayoutBereich* Bereich2) const;
    // The largest month count of the calendar objects that show several
    // months side by side or one below the other; 0 when there is none.
    int32_t MinMonate() const;
    bool UseOLEObjects() const;
};

// The program's calendar object list: the registered object list when it
// is one; null otherwise.
TZKWFelder* GetZKWFelder();
