#pragma once

// An object dialog opened from another dialog takes that dialog's place
// while the other stands aside, and hands the place back when it closes.

#include "dialogs/objects/dlg_feld_basis.h"

#include <QWidget>

class TElternDialog {
public:
    // Parent may be null: nothing then. The dialog's remembered place
    // becomes the parent's.
    TElternDialog(QWidget* Parent, TDlgFeldZustand& Zustand) : FParent(Parent), FZustand(Zustand)
    {
        if (!FParent)
            return;
        FZustand.Left = FParent->x();
        FZustand.Top = FParent->y();
        // The parent runs its own modal loop, which hiding a dialog would
        // end: it is hidden as a plain window.
        FParent->QWidget::setVisible(false);
    }
    ~TElternDialog()
    {
        if (!FParent)
            return;
        FParent->move(FZustand.Left, FZustand.Top);
        FParent->QWidget::setVisible(true);
    }
    TElternDialog(const TElternDialog&) = delete;
    TElternDialog& operator=(const TElternDialog&) = delete;

private:
    QWidget* FParent;
    TDlgFeldZustand& FZustand;
};
