#pragma once

// The print file (".zkp"): a layout together with everything needed to
// reproduce it on another computer — the files of the fonts it uses, the
// place for sun and moon times, the calendar data, the zodiac settings,
// the pictures, the calendar document and the objects. Large files are
// saved as numbered parts (".zkp01", ".zkp02", …) and joined again when
// the first part is chosen. Writing and reading work on the calendar
// document and the calendar object list; what belongs to the main window
// is asked of a TDruckDateiForm.

#include "app/layout_datei.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TStream;

inline constexpr const char* DruckDateiMagic = "@@ZKW-VCP@@";
// The newest print-file version this program writes and reads.
constexpr int32_t NeuesteDruckDateiVersion = 2;
// Saved print files larger than this are split into parts of this size.
constexpr int64_t DruckDateiTeilGroesse = 5242880;

// What the print file asks of the main window beyond the layout file's
// part. The defaults show the program's own dialogs and messages.
class TDruckDateiForm : public TLayoutDateiForm {
public:
    // Shows the current place's name.
    virtual void OrtAnzeigen() {}
    // The save dialog, proposing Vorschlag; empty when cancelled.
    virtual QString SDPrintFile(const QString& Vorschlag);
    // The open dialog starting in Ordner; empty when cancelled.
    virtual QString ODPrintFile(const QString& Ordner);

    virtual void MsgOLEObjekte();
    // Name: the file's name without folder; Letzter: the last part's name.
    virtual void MsgSplitFile(const QString& Name, const QString& Letzter);
    // The parts could not be written; the unsplit file stays.
    virtual void MsgSplitFehler(const QString& Datei);
    virtual void MsgPrintFileError(const QString& Datei, const QString& Grund);
    virtual void MsgNeueSchriften(const QStringList& Schriften);
};

class TDruckDatei {
public:
    // Form null takes the defaults.
    explicit TDruckDatei(TDruckDateiForm* Form = nullptr);
    ~TDruckDatei();
    TDruckDatei(const TDruckDatei&) = delete;
    TDruckDatei& operator=(const TDruckDatei&) = delete;

    // Writes the print file of the current layout into Stream.
    static void Erzeugen(TStream& Stream);

    // The save command: refuses layouts with embedded legacy objects,
    // asks for the name and saves. False when nothing was saved.
    bool Aufbereiten();
    // Saves under Datei, replacing it only when complete; a file larger
    // than a part is written straight into its parts. When the parts cannot
    // all be put in place, the file is written whole and Teilen splits it
    // as far as it can. Write failures raise; the target then stays as it
    // was.
    void Speichern(const QString& Datei);
    // A saved file larger than the part size becomes its parts (the file
    // itself stays when they could not all be written); stale parts of an
    // earlier save go.
    void Teilen(const QString& Datei);

    // Reads the print file (or, for a name ending in ".zkp01", its joined
    // parts). A file that is refused before its data changes anything
    // leaves everything as it was; a failure later leaves a new unnamed
    // calendar and the user's own calendar data. True when read.
    bool Laden(const QString& Datei);

private:
    // After a failed read: the user's data and an empty A4 landscape
    // calendar without a name.
    void NeuerKalender();

    TDruckDateiForm* FForm;
    std::unique_ptr<TDruckDateiForm> FStandard;
    TLayoutDatei FLayoutDatei;
};

// The name of a saved part: Datei followed by the part's number in two
// digits.
QString DruckDateiTeil(const QString& Datei, int32_t Nummer);
