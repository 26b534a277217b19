#pragma once

// The folder chooser: a tree of the mounted volumes and their folders, an
// edit for typing a folder and, when the caller allows it, creating new
// folders. A typed folder that does not exist is never taken silently.

#include "controls/dir_tree_view.h"
#include "controls/forms.h"

#include <QString>

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class TExtDialog;
class TImgButton;

// Windows drive types by bit number: removable, fixed, network, CD-ROM
// and RAM drives.
inline constexpr int32_t DefaultShowDriveTypes = 124;
// The drive types whose bit is set in Mask.
TDriveTypes DriveTypesFromMask(int32_t Mask);

class TDlgSelectDirectory : public TForm {
    Q_OBJECT
public:
    explicit TDlgSelectDirectory(QWidget* Parent = nullptr);
    ~TDlgSelectDirectory() override;

    // True when the user confirmed a folder; NewPath is then that folder
    // with a trailing delimiter, else OldPath.
    static bool Execute(const QString& Info, const QString& OldPath, bool CanCreate, QString& NewPath);
    static bool Execute(const QString& Info, const QString& OldPath, int32_t ShowDriveTypes, bool CanCreate,
                        QString& NewPath);

    // Button numbers of the two questions.
    static constexpr int32_t btnErstellen = 1, btnAuswahl = 2, btnNeuAuswaehlen = 3, btnVerlassen = 4;
    static constexpr int32_t btnFehltAuswahl = 1, btnFehltNeuAuswaehlen = 2, btnFehltVerlassen = 3;

    QLabel* LbInfo;
    QLineEdit* EdtVerzeichnis;
    TDirTreeView* DirTreeView1;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;
    TImgButton* BtnCreate;
    std::unique_ptr<TExtDialog> DlgErstellen;
    std::unique_ptr<TExtDialog> DlgVerzFehlt;

    const QString& AktPath() const { return FAktPath; }

    void BtnOKClick();
    void BtnCreateClick();
    void DirTreeView1Click();
    void EdtVerzeichnisChange();

private:
    // Places the edit and the tree below an information text of several lines.
    void LayoutInfo(bool CanCreate);
    // The tree's folder without its trailing delimiter.
    QString TreeFolder() const;
    // The answer "Auswahl", "Neu auswählen" or "Dialog verlassen".
    void TakeAnswer(bool Auswahl, bool Verlassen);

    bool FCanCreate = false;
    bool FSetEdit = false;
    QString FAktPath;
};
