/*
 * Shows the layout file's error messages, the warning before an older layout is overwritten and
 * the save dialog, as the defaults of TLayoutDateiForm. The four error messages go through Melde,
 * which fills a TExtDialog with fixed lines and fills their "%s" placeholders from the arguments
 * when it runs. The overwrite warning builds its own TExtDialog with three buttons of its own, and
 * the save dialog is a Qt file dialog. All of them are given DialogOwner() as their owner.
 */
#include "app/layout_datei.h"

#include "base/basics_forms.h"
#include "controls/ext_dlg.h"
#include "platform/vcl/exceptions.h"

#include <QFileDialog>

namespace {

// A message of fixed lines with "%s" placeholders.
void Melde(const QString& Titel, TMsgDlgType Typ, const QStringList& Zeilen, std::initializer_list<TVarRec> Args)
{
    TExtDialog dialog(DialogOwner());
    dialog.Title = Titel;
    dialog.DialogType = Typ;
    // An empty QString in Zeilen gives a blank line between the statement and the reason.
    for (const QString& zeile : Zeilen)
        dialog.Info.Add(zeile);
    // The Args take the lines' "%s" places in order; MsgReadError2, for example, puts Name into
    // the first line and Grund into the third.
    dialog.ExecuteParams(Args);
}

}  // namespace

void TLayoutDateiForm::MsgLayoutError(const QString& Grund)
{
    Melde(QStringLiteral("Falsche Layout-Version"), mtError,
          {QStringLiteral("Die angegebene Datei kann nicht verarbeitet werden!"), QString(),
           QStringLiteral("Grund: %s")},
          {Grund});
}

void TLayoutDateiForm::MsgReadError2(const QString& Name, const QString& Grund)
{
    Melde(QStringLiteral("Fehler beim Lesen der Layout-Datei:"), mtError,
          {QStringLiteral("Beim Lesen der Datei \"%s\" trat ein Fehler auf!"), QString(), QStringLiteral("Grund: %s")},
          {Name, Grund});
}

void TLayoutDateiForm::MsgReadError()
{
    Melde(QStringLiteral("Fehler in Layout-Datei!"), mtError,
          {QStringLiteral("Beim Lesen der Layout-Datei trat ein Fehler auf."), QString(),
           QStringLiteral("Vermutlich ist die Datei beschädigt.")},
          {});
}

void TLayoutDateiForm::MsgSchreibFehler(const QString& Grund)
{
    Melde(QStringLiteral("Fehler beim Speichern der Layout-Datei"), mtError,
          {QStringLiteral("Das Layout wurde nicht gespeichert."), QString(), QStringLiteral("Grund: %s")}, {Grund});
}

int32_t TLayoutDateiForm::DlgLayoutDatei(const QString& AlteDatei)
{
    TExtDialog dialog(DialogOwner());
    dialog.Title = QStringLiteral("Warnung!");
    dialog.DialogType = mtWarning;
    for (const char16_t* zeile :
         {u"Das geladene Layout wurde mit einer älterenen Version", u"dieses Programms gespeichert. Beim Speichern wird",
          u"nun die alte Datei", u"\"%s\"", u"mit der aktuellen Version überschrieben und kann",
          u"dann nicht mehr mit der alten Version geladen werden.", u"",
          u"Soll das Layout trotzdem gespeichert werden?"})
        dialog.Info.Add(QString::fromUtf16(zeile));
    // With an empty system-button set, the three buttons added below are the choices, and their
    // results follow the order in which they are added.
    dialog.SetBtnSystem(TBtnSystemSet{});
    dialog.AddButton(QStringLiteral("Ja, speichern"), true, -1, -1);
    dialog.AddButton(QStringLiteral("Mit anderem Namen ..."), true, -1, -1);
    dialog.AddButton(QStringLiteral("Abbrechen"), true, -1, -1);
    dialog.SetBtnDefault(2);
    return dialog.ExecuteParams({AlteDatei});
}

QString TLayoutDateiForm::SDLayout(const QString& Ordner, const QString& Datei)
{
    QFileDialog dialog(DialogOwner(), QStringLiteral("Speichern unter ..."), Ordner,
                       QStringLiteral("Layout-Dateien (*.zkl)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // setDefaultSuffix adds ".zkl" when the user types a name without a suffix.
    dialog.setDefaultSuffix(QStringLiteral("zkl"));
    if (!Datei.isEmpty())
        dialog.selectFile(Datei);
    // A cancelled dialog and an accepted one without a selection both give the empty string, which
    // callers read as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
