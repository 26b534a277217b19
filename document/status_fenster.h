#pragma once

// The status window for as long as this lives: shown with a message (an
// empty one shows nothing) and hidden again at the end, also when the work
// it covers fails.

#include "document/edit_helper.h"

#include <QString>

#include <cstdint>

class TStatusFenster {
public:
    TStatusFenster() = default;
    // Schritte: the length of the progress line, 0 for none.
    TStatusFenster(const QString& Meldung, int32_t Schritte) { Zeige(Meldung, Schritte); }
    ~TStatusFenster()
    {
        if (OnHideStatusWindow)
            OnHideStatusWindow();
    }
    TStatusFenster(const TStatusFenster&) = delete;
    TStatusFenster& operator=(const TStatusFenster&) = delete;

    void Zeige(const QString& Meldung, int32_t Schritte = 0) const
    {
        FGezeigt = OnShowStatusWindow && !Meldung.isEmpty();
        if (FGezeigt)
            OnShowStatusWindow(Meldung, Schritte);
    }
    // One step of the progress line, while a message shows.
    void Schritt() const
    {
        if (FGezeigt && OnStepStatusWindow)
            OnStepStatusWindow();
    }

private:
    mutable bool FGezeigt = false;
};
