/*
 * Builds and shows the print file's dialogs and messages: the save and open file choosers and the
 * notices on legacy objects, split files, failed splits, read errors and added fonts. Every notice
 * goes through Melde, which puts the caller's values into the fixed text lines in order and then
 * runs one extended dialog. The file choosers return the first selected path, or an empty string
 * when the dialog is cancelled or nothing was chosen.
 */
#include "app/druck_datei.h"

#include "app/dm_zentral.h"
#include "base/basics_forms.h"
#include "base/program_identity.h"
#include "controls/ext_dlg.h"

#include <QDir>
#include <QFileDialog>

namespace {

// A message of fixed lines whose "%s" placeholders take Args in order;
// the lines are filled in before the dialog shows, so what it records is
// what the user reads.
int32_t Melde(const QString& Titel, TMsgDlgType Typ, const QStringList& Zeilen, const QStringList& Args)
{
    // Arguments are used up in order across all lines, not line by line, so the nth "%s" in the
    // whole message takes Args[n]; "%s" left over after Args run out stays as it is.
    TExtDialog dialog(DialogOwner());
    dialog.Title = Titel;
    dialog.DialogType = Typ;
    qsizetype arg = 0;
    for (QString zeile : Zeilen) {
        // After a replacement the search resumes behind the inserted text (arg - 1 is the argument
        // just put in), so a "%s" inside an argument is never replaced itself. Example: "(%s01 ..
        // %s)" with "kal.zkp" and "kal.zkp03" becomes "(kal.zkp01 .. kal.zkp03)".
        for (qsizetype i = zeile.indexOf(QLatin1String("%s")); i >= 0 && arg < Args.size();
             i = zeile.indexOf(QLatin1String("%s"), i + Args[arg - 1].size())) {
            zeile.replace(i, 2, Args[arg]);
            ++arg;
        }
        dialog.Info.Add(zeile);
    }
    return DialogAusfuehren(dialog);
}

// The name of the print service the user must send the files to, made from the program title.
QString Druckservice() { return ProgTitle + QStringLiteral("-Druckservice"); }

}  // namespace

QString TDruckDateiForm::SDPrintFile(const QString& Vorschlag)
{
    QFileDialog dialog(DialogOwner(), QStringLiteral("Druck-Aufbereitung speichern unter ..."), QString(),
                       QStringLiteral("Druck-Dateien (*.zkp)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("zkp"));
    // Setting DontConfirmOverwrite to false makes the dialog ask before an existing file is
    // replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // With setDefaultSuffix above, a name typed without an extension gets ".zkp".
    dialog.selectFile(Vorschlag);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString TDruckDateiForm::ODPrintFile(const QString& Ordner)
{
    QFileDialog dialog(DialogOwner(), QStringLiteral("Druck-Datei laden ..."), Ordner,
                       QStringLiteral("Druck-Dateien (*.zkp *.zkp01)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void TDruckDateiForm::MsgOLEObjekte()
{
    // The message has no placeholders, so Args is empty and the lines show unchanged.
    Melde(QStringLiteral("Druck-Aufbereitung ..."), mtError,
          {QStringLiteral("In einer Druck-Datei können keine \"OLE\" Objekte übertragen werden!"), QString(),
           QStringLiteral("In dem aktuellen Layout wird aber mind. ein \"OLE\" Objekt z.B. als \"OLE\" Objekt-Feld, "),
           QStringLiteral("in einer Gruppe oder bei einem \"K-Bilder-Feld\" verwendet."), QString()},
          {});
}

void TDruckDateiForm::MsgSplitFile(const QString& Name, const QString& Letzter)
{
    Melde(QStringLiteral("Hinweis:"), mtInformation,
          {QStringLiteral("Die Druckdatei wurde auf Grund ihrer Größe auf mehrere Dateien "),
           QStringLiteral("(%s01 .. %s)"), QStringLiteral("aufgeteilt."), QString(),
           QStringLiteral("Bitte senden Sie ALLE Dateien an den %1.").arg(Druckservice())},
          {Name, Letzter});
}

void TDruckDateiForm::MsgSplitFehler(const QString& Datei)
{
    Melde(QStringLiteral("Hinweis:"), mtError,
          {QStringLiteral("Die Druckdatei konnte nicht auf mehrere Dateien aufgeteilt werden."),
           QStringLiteral("Sie wurde ungeteilt gespeichert:"), QStringLiteral("%s")},
          {Datei});
}

void TDruckDateiForm::MsgPrintFileError(const QString& Datei, const QString& Grund)
{
    Melde(QStringLiteral("Lesen der Druck-Datei:"), mtError,
          {QStringLiteral("Beim Lesen der Druck-Datei"), QStringLiteral("\"%s\""),
           QStringLiteral("trat folgender Fehler auf:"), QStringLiteral("%s")},
          {Datei, Grund});
}

void TDruckDateiForm::MsgNeueSchriften(const QStringList& Schriften)
{
    // All font names are joined with line breaks into a single argument, so the one "%s" line
    // takes the whole list.
    Melde(QStringLiteral("Neue Schriften:"), mtInformation,
          {QStringLiteral("Die folgenden Schriften wurden hinzugefügt:"), QStringLiteral("%s")},
          {Schriften.join(QLatin1Char('\n'))});
}
