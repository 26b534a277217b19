/*
 * Builds the message dialogs of the online services and shows them. Placeholders are filled only
 * for the duration of one showing. OnOnlineMeldung, when set, takes the place of the modal dialog.
 */
#include "output/online/online_meldungen.h"

std::function<int32_t(TExtDialog& Dialog)> OnOnlineMeldung;

std::unique_ptr<TExtDialog> NeueOnlineMeldung(QWidget* Owner, const QString& Titel, TMsgDlgType Typ,
                                              const QStringList& Zeilen, TBtnSystemSet Knoepfe)
{
    auto dialog = std::make_unique<TExtDialog>(Owner);
    dialog->Title = Titel;
    dialog->DialogType = Typ;
    dialog->Position = poActiveCenter;
    for (const QString& zeile : Zeilen)
        dialog->Info.Add(zeile);
    // When Knoepfe is 0, the dialog keeps its own default buttons.
    if (Knoepfe != 0)
        dialog->SetBtnSystem(Knoepfe);
    return dialog;
}

int32_t OnlineMeldung(TExtDialog& Dialog, std::initializer_list<TVarRec> Werte)
{
    if (Werte.size() > 0) {
        // Keeps the template lines so the placeholders are restored afterwards and the same dialog
        // can be shown again with other values.
        TStringList vorlage;
        vorlage.AddStrings(Dialog.Info);
        // Joining the lines with newlines lets Format fill placeholders across all lines in order.
        // Splitting the result gives back one line for each line of the template.
        const QStringList gefuellt = Format(Dialog.Info.ToQStringList().join(u'\n'), Werte).split(u'\n');
        Dialog.Info.Clear();
        for (const QString& zeile : gefuellt)
            Dialog.Info.Add(zeile);
        const int32_t result = OnOnlineMeldung ? OnOnlineMeldung(Dialog) : Dialog.Execute();
        Dialog.Info.Clear();
        Dialog.Info.AddStrings(vorlage);
        return result;
    }
    return OnOnlineMeldung ? OnOnlineMeldung(Dialog) : Dialog.Execute();
}

void MsgKeinServer(QWidget* Owner)
{
    const auto meldung = NeueOnlineMeldung(Owner, QStringLiteral("Kein Server"), mtInformation,
                                           {QStringLiteral("Für diese Funktion ist kein Server eingerichtet.")});
    OnlineMeldung(*meldung);
}
