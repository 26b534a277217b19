/*
 * Lets the user pick a folder through an edit and a directory tree that follow each other: a click
 * or key move in the tree writes its folder into the edit, and typing in the edit moves the tree,
 * with FSetEdit keeping the tree's own write from being sent back. Execute builds a new dialog for
 * each call and returns FAktPath with a trailing delimiter. BtnOKClick takes the typed folder only
 * when it equals the tree's or exists; otherwise a question decides, offering creation only when
 * the caller allowed it.
 */
#include "dialogs/common/dlg_select_directory.h"

#include "dialogs/common/folder_create.h"

#include "base/basics_forms.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "platform/vcl/exceptions.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

// Designed sizes in unscaled pixels; each goes through ScaleToDPI. Without the create button the
// tree is 32 pixels taller and takes the button's row.
constexpr int ClientWidth = 569;
constexpr int ClientHeight = 495;
constexpr int InnerWidth = 553;
constexpr int EditTop = 24;
constexpr int TreeTop = 54;
constexpr int TreeHeight = 366;
constexpr int TreeHeightNoCreate = 398;

// One Info line per entry and one button per caption, in order, so the buttons match the header's
// btn constants counted from 1; BtnOKClick passes the typed and the tree folder in the order of
// the two "%s" lines.
std::unique_ptr<TExtDialog> CreateQuestion(QWidget* Owner, const QString& Title, TMsgDlgType Type,
                                           std::initializer_list<const char*> Lines,
                                           std::initializer_list<const char*> Buttons)
{
    auto dialog = std::make_unique<TExtDialog>(Owner);
    dialog->Title = Title;
    dialog->DialogType = Type;
    dialog->Position = poActiveCenter;
    for (const char* line : Lines)
        dialog->Info.Add(QString::fromUtf8(line));
    for (const char* caption : Buttons)
        dialog->AddButton(QString::fromUtf8(caption), false, -1, -1);
    dialog->SetBtnSystem(0);
    return dialog;
}

}  // namespace

TDriveTypes DriveTypesFromMask(int32_t Mask)
{
    // Each type whose bit is set; the others repeat the first set type,
    // which the set takes only once.
    int first = -1;
    // Stops at the lowest set bit among the seven types.
    for (int type = dtUnknown; type <= dtRAM && first < 0; ++type)
        if (Mask & (1 << type))
            first = type;
    // A mask of zero, or with bits only above dtRAM, gives the empty set. With only the bit of
    // dtFixed set, every pick below yields dtFixed and the set holds that one type.
    if (first < 0)
        return TDriveTypes();
    const auto pick = [&](TDriveType Type) { return (Mask & (1 << Type)) ? Type : TDriveType(first); };
    return TDriveTypes{pick(dtUnknown), pick(dtNoDrive), pick(dtFloppy), pick(dtFixed),
                       pick(dtNetwork), pick(dtCDROM),   pick(dtRAM)};
}

TDlgSelectDirectory::TDlgSelectDirectory(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Verzeichnis auswählen ..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    setFixedSize(ScaleToDPI(ClientWidth), ScaleToDPI(ClientHeight));

    LbInfo = new QLabel(this);
    LbInfo->setWordWrap(true);
    LbInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LbInfo->setGeometry(ScaleToDPI(8), ScaleToDPI(8), ScaleToDPI(InnerWidth), ScaleToDPI(13));

    EdtVerzeichnis = new QLineEdit(this);
    EdtVerzeichnis->setGeometry(ScaleToDPI(8), ScaleToDPI(EditTop), ScaleToDPI(InnerWidth), ScaleToDPI(22));
    connect(EdtVerzeichnis, &QLineEdit::textChanged, this, [this] { EdtVerzeichnisChange(); });

    DirTreeView1 = new TDirTreeView(this);
    DirTreeView1->setGeometry(ScaleToDPI(8), ScaleToDPI(TreeTop), ScaleToDPI(InnerWidth), ScaleToDPI(TreeHeight));
    connect(DirTreeView1, &QTreeWidget::itemClicked, this, [this] { DirTreeView1Click(); });
    // Moving through the tree with the keys acts like a click.
    connect(DirTreeView1, &QTreeWidget::currentItemChanged, this, [this] {
        // Only while the tree has the focus, so changes of its current item made while the focus
        // is elsewhere do not rewrite the edit.
        if (DirTreeView1->hasFocus())
            DirTreeView1Click();
    });

    BtnCreate = new TImgButton(this);
    BtnCreate->SetCaption(QStringLiteral("&Neues Verzeichnis erstellen ..."));
    BtnCreate->setGeometry(ScaleToDPI(8), ScaleToDPI(428), ScaleToDPI(240), ScaleToDPI(25));
    BtnCreate->OnClick = [this](TObject*) { BtnCreateClick(); };

    BtnOK = new TImgButton(this);
    BtnOK->SetKind(bkOK);
    BtnOK->SetCaption(QStringLiteral("&OK"));
    // Confirming decides itself whether the dialog closes.
    BtnOK->SetModalResult(mrNone);
    // Both buttons as wide as "Abbrechen" with its picture needs in a Linux face.
    BtnOK->setGeometry(ScaleToDPI(339), ScaleToDPI(460), ScaleToDPI(108), ScaleToDPI(27));
    BtnOK->OnClick = [this](TObject*) { BtnOKClick(); };

    BtnCancel = new TImgButton(this);
    BtnCancel->SetKind(bkCancel);
    BtnCancel->SetCaption(QStringLiteral("&Abbrechen"));
    BtnCancel->setGeometry(ScaleToDPI(453), ScaleToDPI(460), ScaleToDPI(108), ScaleToDPI(27));

    // Asked on OK for a missing typed folder when creating is allowed; DlgVerzFehlt is asked when
    // it is not.
    DlgErstellen = CreateQuestion(this, QStringLiteral("Verzeichnis erstellen?"), mtConfirmation,
                                  {"Das Verzeichnis ", "\"%s\"", "existiert nicht!", "",
                                   "Soll das Verzeichnis nun neu erstellt werden", "oder das ausgewählte Verzeichnis",
                                   "\"%s\"", "verwendet werden?"},
                                  {"Erstellen", "Auswahl", "Neu auswählen", "Dialog verlassen"});
    DlgVerzFehlt = CreateQuestion(this, QStringLiteral("Verzeichnis nicht gefunden!"), mtWarning,
                                  {"Das Verzeichnis ", "\"%s\"", "existiert nicht!", "",
                                   "Soll das Verzeichnis stattdessen das ausgewählte Verzeichnis", "\"%s\"",
                                   "verwendet werden?"},
                                  {"Auswahl", "Neu auswählen", "Dialog verlassen"});

    setTabOrder(EdtVerzeichnis, DirTreeView1);
    setTabOrder(DirTreeView1, BtnCreate);
    setTabOrder(BtnCreate, BtnOK);
    setTabOrder(BtnOK, BtnCancel);
}

TDlgSelectDirectory::~TDlgSelectDirectory() = default;

bool TDlgSelectDirectory::Execute(const QString& Info, const QString& OldPath, bool CanCreate, QString& NewPath)
{
    return Execute(Info, OldPath, DefaultShowDriveTypes, CanCreate, NewPath);
}

bool TDlgSelectDirectory::Execute(const QString& Info, const QString& OldPath, int32_t ShowDriveTypes,
                                  bool CanCreate, QString& NewPath)
{
    // A fresh dialog under the main form for each call, freed on return.
    auto dialog = std::make_unique<TDlgSelectDirectory>(MainForm());
    dialog->FCanCreate = CanCreate;
    dialog->LbInfo->setText(Info);
    dialog->DirTreeView1->SetDriveTypes(DriveTypesFromMask(ShowDriveTypes));
    dialog->EdtVerzeichnis->setText(OldPath);
    dialog->BtnCreate->setVisible(CanCreate);
    // After the text and the create button's visibility are set, since it measures the text and
    // sizes the tree by CanCreate.
    dialog->LayoutInfo(CanCreate);
    // Setting the edit already moved the tree to OldPath; this puts it on the nearest existing
    // folder, while the edit keeps OldPath as given.
    dialog->DirTreeView1->SetDirectory(ExistingFolder(OldPath));
    dialog->BtnCreate->setEnabled(!dialog->DirTreeView1->Directory().isEmpty());
    CenterFormOnMainForm(*dialog);
    if (dialog->ShowModal() == mrOk) {
        NewPath = FolderWithDelim(dialog->FAktPath);
        return true;
    }
    // Cancelled or closed: the caller gets OldPath back unchanged.
    NewPath = OldPath;
    return false;
}

void TDlgSelectDirectory::LayoutInfo(bool CanCreate)
{
    const int width = LbInfo->width();
    const QFontMetrics metrics = LbInfo->fontMetrics();
    const auto textHeight = [&](const QString& Text) {
        return metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, Text).height();
    };
    // The designed label holds one line; each further line moves the controls below.
    const int lineHeight = textHeight(QStringLiteral("X"));
    // An empty text still counts as one line, so d is never negative. Example: a 16-pixel line and
    // a three-line text of 48 pixels give d = 32; the edit and the tree top move down 32 and the
    // tree loses 32 in height, so its bottom stays put.
    const int height = std::max(textHeight(LbInfo->text()), lineHeight);
    LbInfo->resize(width, height);
    const int d = height - lineHeight;
    QRect tree = DirTreeView1->geometry();
    if (!CanCreate)
        tree.setHeight(ScaleToDPI(TreeHeightNoCreate));
    if (d > 0) {
        EdtVerzeichnis->move(EdtVerzeichnis->x(), ScaleToDPI(EditTop) + d);
        tree.moveTop(ScaleToDPI(TreeTop) + d);
        tree.setHeight(tree.height() - d);
    }
    DirTreeView1->setGeometry(tree);
}

QString TDlgSelectDirectory::TreeFolder() const
{
    return FolderWithoutDelim(DirTreeView1->Directory());
}

void TDlgSelectDirectory::DirTreeView1Click()
{
    BtnCreate->setEnabled(!DirTreeView1->Directory().isEmpty());
    // setText fires textChanged; the flag stops EdtVerzeichnisChange from sending the same folder
    // back to the tree.
    FSetEdit = true;
    EdtVerzeichnis->setText(DirTreeView1->Directory());
    FSetEdit = false;
}

void TDlgSelectDirectory::EdtVerzeichnisChange()
{
    if (!FSetEdit)
        DirTreeView1->SetDirectory(FolderWithoutDelim(EdtVerzeichnis->text()));
}

void TDlgSelectDirectory::TakeAnswer(bool Auswahl, bool Verlassen)
{
    if (Auswahl) {
        FAktPath = TreeFolder();
        SetModalResult(mrOk);
    } else if (Verlassen) {
        SetModalResult(mrCancel);
    }
}

void TDlgSelectDirectory::BtnOKClick()
{
    const QString typed = FolderWithoutDelim(EdtVerzeichnis->text());
    const QString tree = TreeFolder();
    // An empty edit fails both checks below and goes to a question even when the tree has a
    // folder; a typed folder equal to the tree's needs no file system check.
    if (!typed.isEmpty() && typed == tree) {
        FAktPath = tree;
        SetModalResult(mrOk);
    } else if (!typed.isEmpty() && QFileInfo(typed).isDir()) {
        FAktPath = typed;
        SetModalResult(mrOk);
    } else if (FCanCreate) {
        const int32_t answer = DlgErstellen->ExecuteParams({typed, tree});
        if (answer == btnErstellen) {
            // Makes every missing parent too; on failure the exception leaves before FAktPath or a
            // result is set.
            if (!CreateFolder(typed))
                throw Exception(QStringLiteral("Verzeichnis kann nicht erstellt werden"));
            FAktPath = typed;
            SetModalResult(mrOk);
        } else {
            // btnAuswahl takes the tree folder, btnNeuAuswaehlen keeps the dialog open, and
            // btnVerlassen or any other answer closes it as cancelled.
            TakeAnswer(answer == btnAuswahl, answer != btnNeuAuswaehlen);
        }
    } else {
        const int32_t answer = DlgVerzFehlt->ExecuteParams({typed, tree});
        TakeAnswer(answer == btnFehltAuswahl, answer != btnFehltNeuAuswaehlen);
    }
}

void TDlgSelectDirectory::BtnCreateClick()
{
    const QString parent = DirTreeView1->Directory();
    if (parent.isEmpty())
        return;
    QString name;
    const QString prompt = QStringLiteral("Es wird in \"") + TreeFolder() +
                           QStringLiteral("\"\nein neues Unterverzeichnis angelegt.\n"
                                          "Geben Sie bitte den Verzeichnisname ein:");
    if (!InputQueryDlg(QStringLiteral("Neues Verzeichnis anlegen"), prompt, name, 300, 255))
        return;
    // The name is trimmed; an empty or blank name gives the parent itself, which CreateFolder
    // reports as existing, so the tree just reloads and stays on the parent.
    const QString folder = FolderWithDelim(parent) + name.trimmed();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool created = CreateFolder(folder);
    if (created) {
        DirTreeView1->Reload();
        DirTreeView1->SetDirectory(folder);
        DirTreeView1->setFocus();
        DirTreeView1Click();
    }
    // Restored before throwing, so a failure does not leave the wait cursor set.
    QApplication::restoreOverrideCursor();
    if (!created)
        throw Exception(QStringLiteral("Verzeichnis kann nicht erstellt werden"));
}
