#pragma once

// The print-shop export dialog, "Export für Druckerei:": the destination
// folder, the file format and resolution, the period (another start month
// for month-based flip calendars), the whole calendar or the marked pages
// and the number of files; "Exportieren" writes them. Made on first use
// and kept for the run, so that format, resolution and folder stay chosen.

#include "output/export/druck_export.h"
#include "output/print/seiten_dialog.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TExtDialog;
class TImgButton;
class TInfoLabel;
class TLayoutKalender;
class TMyRadioButton;

// The folder chooser (Info, OldPath, CanCreate, NewPath): true when a
// folder was chosen, NewPath ending with a delimiter. Set at start-up;
// while empty the folder button is hidden.
extern std::function<bool(const QString& Info, const QString& OldPath, bool CanCreate, QString& NewPath)>
    OnDruckExportVerzeichnis;

class TFrmDruckExport : public TSeitenDialog {
    Q_OBJECT
public:
    explicit TFrmDruckExport(QWidget* Parent = nullptr);
    ~TFrmDruckExport() override;

    // Shows the dialog for the calendar; on "Exportieren" writes the files
    // and returns true. A failure of the export passes on.
    static bool Execute(TLayoutKalender& LayoutKalender);

    const QString& Zielverzeichnis() const { return FZielverzeichnis; }
    const QString& DateiEndung() const { return FDateiEndung; }
    int32_t DPI() const { return FDPI; }
    int32_t AnzBlaetter() const { return FAnzBlaetter; }

    TInfoLabel* TxtZielverzeichnis;
    TImgButton* BtnZielverzeichnis;
    TMyRadioButton* RBFormatJPG;
    TMyRadioButton* RBFormatPNG;
    TMyRadioButton* RBFormatTIF;
    TMyRadioButton* RBFormatGIF;
    TMyRadioButton* RBAufl300DPI;
    TMyRadioButton* RBAufl600DPI;
    TImgButton* BtnExportieren;
    TImgButton* BtnAbbrechen;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgNichtMoeglich;

private:
    void BuildForm();
    bool Run(TLayoutKalender& LayoutKalender);
    void UpdateBlaetter() override;
    TDruckExportWahl Wahl() const;

    void BtnZielverzeichnisClick();

    QString FZielverzeichnis;
    QString FDateiEndung = QStringLiteral(".png");
    int32_t FDPI = 300;
    bool FDruChanged = false;
    int32_t FAnzBlaetter = 0;
};

// The dialog, made on first use; null before.
extern QPointer<TFrmDruckExport> FrmDruckExport;
// Frees a dialog that no main window owns.
void FreeFrmDruckExport();
