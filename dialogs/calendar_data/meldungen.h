#pragma once

// The message components of the data dialogs: a title, a symbol and the
// lines with their placeholders, centred on the active window; questions
// with Yes and No, No the default.

#include "controls/ext_dlg.h"

#include <initializer_list>
#include <memory>

inline std::unique_ptr<TExtDialog> NeueMeldung(QWidget* Owner, const QString& Titel, TMsgDlgType Typ,
                                               std::initializer_list<const char*> Zeilen)
{
    auto dialog = std::make_unique<TExtDialog>(Owner);
    dialog->Title = Titel;
    dialog->DialogType = Typ;
    dialog->Position = poActiveCenter;
    for (const char* zeile : Zeilen)
        dialog->Info.Add(QString::fromUtf8(zeile));
    return dialog;
}

inline std::unique_ptr<TExtDialog> NeueFrage(QWidget* Owner, const QString& Titel,
                                             std::initializer_list<const char*> Zeilen)
{
    auto dialog = NeueMeldung(Owner, Titel, mtConfirmation, Zeilen);
    dialog->SetBtnSystem(BtnSet({mbYes, mbNo}));
    dialog->SetBtnDefault(2);
    return dialog;
}
