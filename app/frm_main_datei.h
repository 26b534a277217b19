#pragma once

// What the main window's mouse, file, edit and extras commands share: their
// message dialogs, made with a title, a symbol and the text lines, and
// shown with their "%s" and "%d" placeholders filled in order.

#include "controls/ext_dlg.h"

#include <QStringList>

#include <memory>

class QWidget;

std::unique_ptr<TExtDialog> NeueMeldung(QWidget* Owner, const QString& Titel, TMsgDlgType Typ,
                                        const QStringList& Zeilen, TBtnSystemSet Knoepfe);
// Shows the dialog once with the values; its lines are kept for the next
// showing.
int32_t MeldungMitWerten(TExtDialog& Dialog, const QStringList& Werte);
