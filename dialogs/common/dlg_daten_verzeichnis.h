#pragma once

// The root folder of the user's files, chosen or created when the program
// cannot find it. Folders the dialog created and the user did not choose
// are removed again when they stayed empty.

#include "controls/forms.h"

#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class TDirTreeView;
class TExtDialog;
class TImgButton;

class TDlgDatenVerzeichnis : public TForm {
    Q_OBJECT
public:
    explicit TDlgDatenVerzeichnis(QWidget* Parent = nullptr);
    ~TDlgDatenVerzeichnis() override;

    // Database is the root folder, given and returned with a trailing
    // delimiter; whether OK was chosen.
    static bool Execute(QString& Database);

    // Whether the folder lies inside the program's installed folders (the
    // program file's folder, the installed data folder).
    static bool InProgramFolders(const QString& Folder);

    void BtnNewDirClick();
    void BtnOKClick();
    // Creates the folder with its missing parents, recording what it made.
    bool CreateDir(const QString& Path);
    // Removes the recorded folders other than Chosen that stayed empty.
    void RemoveNewDirs(const QString& Chosen);
    const QStringList& NewDirs() const { return FNewDirs; }

    TDirTreeView* DirTreeView1;
    QLabel* TxtVerz;
    TImgButton* BtnNewDir;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;
    std::unique_ptr<TExtDialog> DlgProgDir;
    std::unique_ptr<TExtDialog> MsgDirNotEmpty;

private:
    QString ChosenFolder() const;

    QStringList FNewDirs;
};
