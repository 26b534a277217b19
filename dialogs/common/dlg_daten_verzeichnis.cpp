/*
 * Builds a fixed-size modal form for picking or creating the program's data root folder when it
 * cannot be found. Execute creates the form, creates the given folder first if it is missing,
 * selects it in the tree view and shows the form modally. Every folder made through CreateDir,
 * whether there or from BtnNewDirClick, is recorded in FNewDirs. BtnOKClick closes the form with
 * mrOk only for a non-empty selection that is either outside the program folders or confirmed
 * through a warning, and that is empty or already holds a Layouts subfolder. After the modal loop,
 * RemoveNewDirs deletes the recorded folders except the chosen one.
 */
#include "dialogs/common/dlg_daten_verzeichnis.h"

#include "dialogs/common/folder_create.h"

#include "base/basics_folders.h"
#include "base/basics_forms.h"
#include "controls/dir_tree_view.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "platform/win/known_folders.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <algorithm>

namespace {

// Creates a word-wrapped, top-left aligned label at a fixed rectangle, optionally bold. The label
// is a child of Parent, so Qt deletes it with the form.
QLabel* TextLabel(QWidget* Parent, const QString& Text, const QRect& Rect, bool Bold = false)
{
    auto* label = new QLabel(Text, Parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(Rect);
    if (Bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// Both paths are cleaned and given a trailing delimiter before the prefix test, so "C:/Programme2"
// is not inside "C:/Programme", while a folder equal to Parent counts as inside. The comparison is
// case-sensitive, and an empty Parent always gives false.
bool IsInside(const QString& Folder, const QString& Parent)
{
    if (Parent.isEmpty())
        return false;
    const QString folder = FolderWithDelim(QDir::cleanPath(Folder));
    const QString parent = FolderWithDelim(QDir::cleanPath(Parent));
    return folder.startsWith(parent);
}

}  // namespace

TDlgDatenVerzeichnis::TDlgDatenVerzeichnis(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Verzeichnis auswählen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    setFixedSize(ScaleToDPI(560), ScaleToDPI(560));

    TextLabel(this,
              QStringLiteral("Das Programm verwaltet eine Reihe von Informationen (z.B. Daten, Bilder, Layout-Infos) "
                             "in einem separaten Datei-Verzeichnis. "),
              QRect(8, 8, 544, 34));
    TextLabel(this, QStringLiteral("Dieses Datei-Verzeichnis konnte nicht gefunden werden!"), QRect(8, 46, 544, 18),
              true);
    TextLabel(this,
              QStringLiteral("Wurde ggf. das Dateiverzeichnis nur an eine andere Stelle verschoben,\n"
                             "so können Sie das alte Dateiverzeichnis (an der neuen Stelle) auswählen.\n"
                             "Die vorhandenen Informationen werden dann automatisch übernommen."),
              QRect(8, 70, 544, 52));
    TextLabel(this,
              QStringLiteral("Ist das Programm zum 1. Mal gestartet oder das Datei-Verzeichnis gelöscht worden, so "
                             "geben Sie nun bitte ein (neues) Datei-Verzeichnis an, in dem die Informationen verwaltet "
                             "werden können."),
              QRect(8, 128, 544, 52));

    DirTreeView1 = new TDirTreeView(this);
    DirTreeView1->setGeometry(8, 186, 544, 270);
    TextLabel(this, QStringLiteral("Dateiverzeichnis:"), QRect(8, 464, 120, 18));
    TxtVerz = TextLabel(this, QString(), QRect(130, 464, 422, 18), true);
    DirTreeView1->SetDirLabel(TxtVerz);

    BtnNewDir = new TImgButton(this);
    BtnNewDir->SetCaption(QStringLiteral("&Neues Verzeichnis anlegen ..."));
    BtnNewDir->setGeometry(8, 490, 230, 27);
    BtnNewDir->OnClick = [this](TObject*) { BtnNewDirClick(); };

    BtnOK = new TImgButton(this);
    BtnOK->SetKind(bkOK);
    BtnOK->SetCaption(QStringLiteral("&OK"));
    // With mrNone the OK button does not close the form by itself; BtnOKClick sets mrOk only after
    // its checks pass.
    BtnOK->SetModalResult(mrNone);
    BtnOK->setGeometry(374, 525, 85, 27);
    BtnOK->OnClick = [this](TObject*) { BtnOKClick(); };
    BtnCancel = new TImgButton(this);
    BtnCancel->SetKind(bkCancel);
    BtnCancel->SetCaption(QStringLiteral("&Abbrechen"));
    BtnCancel->setGeometry(467, 525, 85, 27);

    DlgProgDir = std::make_unique<TExtDialog>(this);
    DlgProgDir->Title = QStringLiteral("Warnung!");
    DlgProgDir->DialogType = mtWarning;
    DlgProgDir->Position = poActiveCenter;
    DlgProgDir->SetBtnSystem(BtnSet({mbYes, mbNo}));
    DlgProgDir->SetBtnDefault(2);
    // The "%s" line is the place for the folder that BtnOKClick passes to ExecuteParams.
    for (const char* line :
         {"Das Dateiverzeichnis soll in einem nur für Programme vorgesehenen", "Dateiverzeichnisabschnitt erzeugt werden.",
          "", "Es wäre sinnvoller das Dateiverzeichnis nicht in einem Unterverzeichnis",
          "von \"..\\Programme\\..\" zu erzeugen.", "", "Soll das Dateiverzeichnis dennoch in ", "\"%s\"",
          "erzeugt werden?"})
        DlgProgDir->Info.Add(QString::fromUtf8(line));

    MsgDirNotEmpty = std::make_unique<TExtDialog>(this);
    MsgDirNotEmpty->Title = QStringLiteral("Verzeichnis nicht leer!");
    MsgDirNotEmpty->DialogType = mtWarning;
    MsgDirNotEmpty->Position = poActiveCenter;
    MsgDirNotEmpty->SetBtnSystem(BtnSet({mbOK}));
    for (const char* line : {"Das von Ihnen ausgewählte Dateiverzeichnis", "\"%s\"", "ist nicht leer!", "",
                             "Bitte wählen Sie ein anderes Dateiverzeichnis aus."})
        MsgDirNotEmpty->Info.Add(QString::fromUtf8(line));
}

TDlgDatenVerzeichnis::~TDlgDatenVerzeichnis() = default;

bool TDlgDatenVerzeichnis::InProgramFolders(const QString& Folder)
{
    // The folder is flagged when it equals or lies under the program file's folder or the
    // installed data folder.
    return IsInside(Folder, ExePath) || IsInside(Folder, InstalledDataPath());
}

bool TDlgDatenVerzeichnis::CreateDir(const QString& Path)
{
    // Every folder CreateFolder reports as made is appended to FNewDirs, parents before children,
    // which is the order RemoveNewDirs walks backwards.
    return CreateFolder(Path, &FNewDirs);
}

void TDlgDatenVerzeichnis::RemoveNewDirs(const QString& Chosen)
{
    // Chosen is stripped and then given one trailing delimiter, so it compares equal to a recorded
    // entry whichever form it arrived in. rmdir only removes empty folders, so recorded parents of
    // the chosen folder, and any folder that gained content, stay.
    const QString chosen = FolderWithDelim(FolderWithoutDelim(Chosen));
    // Deepest first, so that a parent made only for a removed folder goes too.
    for (auto it = FNewDirs.crbegin(); it != FNewDirs.crend(); ++it)
        if (FolderWithDelim(*it) != chosen)
            QDir().rmdir(*it);
    // Cleared so that a second call removes nothing.
    FNewDirs.clear();
}

QString TDlgDatenVerzeichnis::ChosenFolder() const
{
    return FolderWithoutDelim(DirTreeView1->Directory());
}

void TDlgDatenVerzeichnis::BtnNewDirClick()
{
    // The input starts with the current selection; InputQueryDlg edits folder in place and returns
    // false on cancel.
    QString folder = ChosenFolder();
    if (!InputQueryDlg(QStringLiteral("Neues Dateiverzeichnis"),
                       QStringLiteral("Bitte geben Sie ein neues Dateiverzeichnis an:"), folder, 300, 255))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool created = CreateDir(folder);
    // A failed creation leaves the tree and selection unchanged without a message.
    if (created) {
        // Reload comes before SetDirectory so that the tree already contains the new folder when
        // it is selected.
        DirTreeView1->Reload();
        DirTreeView1->SetDirectory(FolderWithoutDelim(folder));
        DirTreeView1->setFocus();
    }
    QApplication::restoreOverrideCursor();
}

void TDlgDatenVerzeichnis::BtnOKClick()
{
    const QString folder = ChosenFolder();
    if (folder.isEmpty())
        return;
    // A folder under the program folders needs an explicit Yes; any other answer keeps the dialog
    // open.
    if (InProgramFolders(folder) && DlgProgDir->ExecuteParams({folder}) != mrYes)
        return;
    const QDir dir(folder);
    // Hidden and system entries count, so a folder with only hidden files is not empty. For
    // example, a folder holding just "notes.txt" is rejected, while one holding a "Layouts" folder
    // is accepted as an existing data folder.
    const bool empty = dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (!empty && !QFileInfo(dir.filePath(QStringLiteral("Layouts"))).isDir()) {
        MsgDirNotEmpty->ExecuteParams({folder});
        return;
    }
    SetModalResult(mrOk);
}

bool TDlgDatenVerzeichnis::Execute(QString& Database)
{
    auto form = std::make_unique<TDlgDatenVerzeichnis>(MainForm());
    CenterFormOnMainForm(*form);
    // A missing folder is created first and recorded, so the tree can show and select it; it is
    // removed again if it stays unchosen and empty.
    if (!QFileInfo(FolderWithoutDelim(Database)).isDir())
        form->CreateDir(Database);
    form->DirTreeView1->SetDirectory(FolderWithoutDelim(Database));
    const bool ok = form->ShowModal() == mrOk;
    if (ok)
        Database = FolderWithDelim(form->ChosenFolder());
    // On cancel an empty string is passed, so the recorded folders are removed if empty.
    form->RemoveNewDirs(ok ? Database : QString());
    return ok;
}
