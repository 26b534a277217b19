#pragma once

// The dialog around the note editor: edits a note of a calendar object
// or adds a new one, one note per day. Made on first use and kept.

#include "controls/forms.h"
#include "platform/vcl/date_time.h"

#include <memory>

class TExtDialog;
class TFeldKalender;
class TFraNotiz;
class TNotizInfo;

class TDlgNotiz : public TForm {
    Q_OBJECT
public:
    TDlgNotiz();
    ~TDlgNotiz() override;

    // With Notiz its note is edited; without, a new note dated Datum (today
    // when 0) is added. True when confirmed; the object then shows its
    // notes.
    static bool Execute(TFeldKalender& Feld, TNotizInfo* Notiz, TDateTime Datum);
    static TDlgNotiz& Instance();
    static bool HasInstance();
    static void FreeInstance();

    TFraNotiz* FraNotiz1;
    std::unique_ptr<TExtDialog> MsgDatumDoppelt;

private:
    bool Bearbeite(TFeldKalender& Feld, TNotizInfo* Notiz, TDateTime Datum);
    void FraNotizClickOK();

    TFeldKalender* FFeld = nullptr;
    TNotizInfo* FAktNotiz = nullptr;
    std::unique_ptr<TNotizInfo> FNeuNotiz;
};
