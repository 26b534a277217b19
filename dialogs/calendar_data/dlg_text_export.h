#pragma once

// Writes the ticked single appointments of one group into a tab-separated
// text file, with the columns and flag words the user chooses.

#include "controls/forms.h"
#include "dialogs/calendar_data/termin_text_export.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class TExtDialog;
class TFraZKWTerminFilter;
class TImgButton;
class TTerminGruppe;

class TFrmTextExport : public TForm {
    Q_OBJECT
public:
    explicit TFrmTextExport(QWidget* Parent = nullptr);
    ~TFrmTextExport() override;

    // Runs the dialog for the group; false when it was cancelled.
    static bool Execute(TTerminGruppe* Gruppe);
    // Lists the group's appointments of the program's store.
    void Init(TTerminGruppe* Gruppe);

    TExportOptionen Optionen() const;
    // The header and the lines of the ticked appointments in list order.
    QStringList Zeilen() const;
    // Writes the file all or nothing; a failure is shown and false.
    bool Speichern(const QString& Datei);
    void BtnExportClick();

    TFraZKWTerminFilter* FraTerminFilter;
    QCheckBox* CBFeldnamen;
    QCheckBox* CBText2;
    QLineEdit* EdtTrenner;
    QRadioButton* RBBeginn2;
    QRadioButton* RBBeginn1;
    QCheckBox* CBEnde;
    QWidget* PnEnde;
    QRadioButton* RBEnde2;
    QRadioButton* RBEnde1;
    QCheckBox* CBGanztaegig;
    QComboBox* CoBGanztaegig;
    QCheckBox* CBEndeOffen;
    QComboBox* CobEndeOffen;
    TImgButton* BtnExport;
    TImgButton* BtnAbbrechen;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgFehler;
};
