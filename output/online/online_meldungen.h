#pragma once

// The messages of the online services: each built from a title, a type,
// its lines and buttons and shown modally through OnlineMeldung, which a
// test replaces to answer in place of the user.

#include "controls/ext_dlg.h"

#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

std::unique_ptr<TExtDialog> NeueOnlineMeldung(QWidget* Owner, const QString& Titel, TMsgDlgType Typ,
                                              const QStringList& Zeilen, TBtnSystemSet Knoepfe = 0);

// Shows the dialog with the values for its "%s" placeholders in order;
// the modal result.
int32_t OnlineMeldung(TExtDialog& Dialog, std::initializer_list<TVarRec> Werte = {});
extern std::function<int32_t(TExtDialog& Dialog)> OnOnlineMeldung;

// "Für diese Funktion ist kein Server eingerichtet."
void MsgKeinServer(QWidget* Owner);
