/*
 * Builds and runs the program's open-file dialog as a single reused instance. On the left are a
 * directory tree and hideable button panels; on the right are a scroll area of file tiles and a
 * panel of file details. Each Execute overload first resets the fields an earlier call may have
 * left, sets the tree while FTreeSetzen blocks the tree's change handler, and shows either the
 * history or a folder. Zeigen then arranges the tiles, runs the dialog modally and empties the
 * thumbnail queue. InitOpenFiles and DoneOpenFiles create and free the file caches, the thumbnail
 * thread and the list of visible files around the dialog's whole lifetime.
 */
#include "dialogs/open_file/dlg_open_file.h"

#include "dialogs/common/frm_willkommen.h"
#include "dialogs/open_file/create_bitmap.h"
#include "dialogs/open_file/dlg_open_file_zoom.h"
#include "dialogs/open_file/fra_open_file.h"
#include "dialogs/open_file/loaded_files.h"
#include "base/basics_forms.h"
#include "base/environment.h"
#include "controls/dir_tree_view.h"
#include "platform/vcl/modal_result.h"

#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Created by the first Instance call and freed in DoneOpenFiles.
std::unique_ptr<TDlgOpenFile> DlgOpenFile;

// A button on a panel of its own, so that the panel can be hidden.
QWidget* ButtonPanel(QWidget* Parent, QPushButton*& Button, const QString& Caption)
{
    auto* panel = new QWidget(Parent);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    Button = new QPushButton(Caption, panel);
    Button->setCheckable(true);
    layout->addWidget(Button);
    return panel;
}

// Puts the caption in column 0 and returns the empty value label in column 1 for the caller to
// fill.
QLabel* InfoLabel(QGridLayout* Grid, int Row, const QString& Caption)
{
    Grid->addWidget(new QLabel(Caption), Row, 0);
    auto* text = new QLabel;
    Grid->addWidget(text, Row, 1);
    return text;
}

}  // namespace

TDlgOpenFile::TDlgOpenFile(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgOpenFile"));
    setWindowTitle(QStringLiteral("Layoutdatei öffnen:"));

    auto* links = new QWidget(this);
    links->setFixedWidth(230);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    DirTreeView1 = new TDirTreeView(links);
    linksLayout->addWidget(DirTreeView1, 1);
    PnHistory = ButtonPanel(links, BtnHistory, QStringLiteral("Zuletzt verwendete Layouts"));
    PnFavoriten = ButtonPanel(links, BtnFavoriten, QStringLiteral("Favoriten"));
    PnVorlagen = ButtonPanel(links, BtnVorlagen, QStringLiteral("Vorlagen"));
    PnDefault = ButtonPanel(links, BtnDefault, QStringLiteral("Standardverzeichnis"));
    for (QWidget* panel : {PnHistory, PnFavoriten, PnVorlagen, PnDefault})
        linksLayout->addWidget(panel);
    BtnButton1 = new QPushButton(QStringLiteral("Neues Layout ..."), links);
    linksLayout->addWidget(BtnButton1);
    // A zero-width edit, used as a focus holder when the history is shown.
    FocusTarget = new QLineEdit(links);
    FocusTarget->setFixedWidth(0);
    linksLayout->addWidget(FocusTarget);

    auto* rechts = new QWidget(this);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    SBDateien = new QScrollArea(rechts);
    // The content widget keeps the size the dialog gives it and does not follow the viewport. Only
    // vertical scrolling is offered.
    SBDateien->setWidgetResizable(false);
    SBDateien->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SBInhalt = new QWidget;
    SBInhalt->setAutoFillBackground(true);
    SBDateien->setWidget(SBInhalt);
    TxtNoFiles = new QLabel(SBInhalt);
    TxtNoFiles->setWordWrap(true);
    QPalette rot = TxtNoFiles->palette();
    rot.setColor(QPalette::WindowText, ColorToQColor(clRed));
    TxtNoFiles->setPalette(rot);
    TxtNoFiles->hide();
    rechtsLayout->addWidget(SBDateien, 1);
    PnFileInfos = new QWidget(rechts);
    auto* infos = new QGridLayout(PnFileInfos);
    TxtFullname = new QLabel(PnFileInfos);
    infos->addWidget(TxtFullname, 0, 0, 1, 2);
    TxtFileDate = InfoLabel(infos, 1, QStringLiteral("Letzte Änderung:"));
    TxtFileSize = InfoLabel(infos, 2, QStringLiteral("Dateigröße:"));
    infos->addWidget(new QLabel(QStringLiteral("Weitere Funktionen per Rechtsklick")), 3, 0, 1, 2);
    PnFileInfos->hide();
    rechtsLayout->addWidget(PnFileInfos);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(links);
    layout->addWidget(rechts, 1);

    PMDatei = new QMenu(this);
    MIZoom = PMDatei->addAction(QStringLiteral("Bild größer anzeigen ..."));
    MIEntfernen = PMDatei->addAction(QStringLiteral("Aus Liste entfernen"));
    MIFavoritenAdd = PMDatei->addAction(QStringLiteral("Zu Favoriten hinzufügen"));
    MIFavoritenDel = PMDatei->addAction(QStringLiteral("Aus Favoritenliste entfernen"));
    MIDateiLoeschen = PMDatei->addAction(QStringLiteral("Datei in Papierkorb werfen"));
    // Started when the context menu is about to hide; its timeout calls Timer1Timer 250 ms later.
    // qOverload picks start without arguments.
    Timer1 = new QTimer(this);
    Timer1->setInterval(250);

    // Whatever its caption, "Neues Layout ..." or "Abbrechen", this button ends the dialog with
    // mrNo.
    connect(BtnButton1, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(BtnDefault, &QPushButton::clicked, this, [this] { BtnDefaultClick(); });
    connect(BtnHistory, &QPushButton::clicked, this, [this] { BtnHistoryClick(); });
    connect(BtnFavoriten, &QPushButton::clicked, this, [this] { BtnFavoritenClick(); });
    connect(BtnVorlagen, &QPushButton::clicked, this, [this] { BtnVorlagenClick(); });
    DirTreeView1->OnChange = [this](TObject*) {
        // While the code itself sets the directory, the change must neither release the buttons
        // nor show the folder. The callers decide what to show afterwards.
        if (FTreeSetzen)
            return;
        SetButtonsDown(nullptr);
        ShowDirectory(DirTreeView1->currentItem());
    };
    connect(MIZoom, &QAction::triggered, this, [this] { MIZoomClick(); });
    connect(MIEntfernen, &QAction::triggered, this, [this] { MIEntfernenClick(); });
    connect(MIFavoritenAdd, &QAction::triggered, this, [this] { MIFavoritenAddClick(); });
    connect(MIFavoritenDel, &QAction::triggered, this, [this] { MIFavoritenDelClick(); });
    connect(MIDateiLoeschen, &QAction::triggered, this, [this] { MIDateiLoeschenClick(); });
    connect(PMDatei, &QMenu::aboutToHide, Timer1, qOverload<>(&QTimer::start));
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Scrolling updates which tiles are visible. The viewport's events also pass through this
    // dialog's event filter.
    connect(SBDateien->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateVisibility(); });
    SBDateien->viewport()->installEventFilter(this);

    // Made once for the run: where the user then moves or sizes it, it
    // stays. It comes up over the main window (on the screen at the
    // program's start, before the main window shows).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A 1920 × 1080 available area gives a first size of 1440 × 810.
    FEntwurf = QSize(screen.width() * 3 / 4, screen.height() * 3 / 4);
    resize(FEntwurf);
    PositionForm(*this, poAppCenter);
}

TDlgOpenFile::~TDlgOpenFile()
{
    FreeFrames();
}

TDlgOpenFile& TDlgOpenFile::Instance()
{
    if (!DlgOpenFile)
        DlgOpenFile = std::make_unique<TDlgOpenFile>();
    return *DlgOpenFile;
}

void InitOpenFiles()
{
    // The thread is made before VisibleFiles, which is given a reference to it.
    LoadedLayouts = std::make_unique<TLoadedFiles>();
    LoadedImages = std::make_unique<TLoadedFiles>();
    LoadedGraphics = std::make_unique<TLoadedFiles>();
    LoadedTextures = std::make_unique<TLoadedFiles>();
    CreateBitmapThread = std::make_unique<TCreateBitmap>();
    VisibleFiles = std::make_unique<TVisibleFiles>(*CreateBitmapThread);
}

void DoneOpenFiles()
{
    // The thread first: no thumbnail may arrive for a freed cache.
    if (CreateBitmapThread)
        CreateBitmapThread->Terminate();
    DlgOpenFile.reset();
    FreeDlgOpenFileZoom();
    // VisibleFiles goes before the thread it refers to, and the caches go last.
    VisibleFiles.reset();
    CreateBitmapThread.reset();
    LoadedLayouts.reset();
    LoadedImages.reset();
    LoadedGraphics.reset();
    LoadedTextures.reset();
}

// ---------------------------------------------------------------- Execute

int32_t TDlgOpenFile::Execute(bool Alle, bool Start, const QString& VorlagenPath, TMemoryStream* Stream)
{
    TDlgOpenFile& dlg = Instance();
    // The instance is reused, so every field an earlier call may have changed is set again.
    dlg.FFilename.clear();
    dlg.FFileTypes = bfftLayout;
    dlg.FAlle = Alle;
    dlg.FStart = Start;
    dlg.FDefaultPath = LayoutPath;
    dlg.FVorlagenPath = VorlagenPath;
    dlg.FVorlStream = Stream;
    // The form is reused: a picture choice before hid the history.
    dlg.PnHistory->show();
    // Blocks the tree's change handler while the directory is set. It is released after both
    // branches.
    dlg.FTreeSetzen = true;
    // A start, or a call without a template folder, opens layouts. Otherwise the tree is set to
    // choose a template.
    if (Start || VorlagenPath.isEmpty()) {
        dlg.setWindowTitle(QStringLiteral("Layoutdatei öffnen:"));
        dlg.DirTreeView1->SetDirectory(OldLayoutPath);
        dlg.PnDefault->show();
    } else {
        // Choosing a template: the tree on the templates folder, whose
        // folder view follows below.
        dlg.SetButtonsDown(nullptr);
        dlg.PnDefault->hide();
        dlg.setWindowTitle(QStringLiteral("Vorlage auswählen:"));
        dlg.DirTreeView1->SetDirectory(VorlagenPath);
        if (QTreeWidgetItem* node = dlg.DirTreeView1->currentItem())
            node->setExpanded(true);
    }
    dlg.FTreeSetzen = false;
    // The templates button shows when a template folder or a stream is given, even at a start.
    dlg.PnVorlagen->setVisible(!VorlagenPath.isEmpty() || Stream);
    dlg.FCurrent = cvUnbekannt;
    dlg.FSelected = nullptr;
    dlg.ShowFileInfos(nullptr);
    // Layout tiles use white on grey, unlike the colours set by Vorbereiten for choosing a file.
    dlg.FTextColor = clWhite;
    dlg.FBkgrColor = clGray;
    // Only a start checks the history button. Otherwise the button keeps the state it had when the
    // dialog last closed, and that state decides what is shown below.
    if (Start) {
        dlg.BtnHistory->setChecked(true);
        dlg.BtnButton1->setText(QStringLiteral("Neues Layout ..."));
        dlg.BtnButton1->setIcon(QIcon());
    } else {
        dlg.BtnButton1->setText(QStringLiteral("Abbrechen"));
        dlg.BtnButton1->setIcon(dlg.style()->standardIcon(QStyle::SP_DialogCancelButton));
    }
    if (dlg.BtnHistory->isChecked()) {
        dlg.FocusTarget->setFocus();
        dlg.ShowHistory();
    } else {
        dlg.ShowNoFiles();
        dlg.ShowDirectory(dlg.DirTreeView1->currentItem());
    }
    return dlg.Zeigen();
}

bool TDlgOpenFile::Execute(bool GetBitmap)
{
    // A reference to the program's last picture or graphics folder, so that the chosen folder is
    // written back into it.
    QString& ordner = GetBitmap ? OldPicturePath : OldGraphicsPath;
    return Execute(GetBitmap, ordner, QString());
}

bool TDlgOpenFile::Execute(bool GetBitmap, QString& ShowPath, const QString& Title)
{
    TDlgOpenFile& dlg = Instance();
    dlg.Vorbereiten(GetBitmap ? bfftImage : bfftGraphic,
                    !Title.isEmpty()      ? Title
                    : GetBitmap ? QStringLiteral("Bilddatei auswählen:")
                                : QStringLiteral("Grafikdatei auswählen:"));
    dlg.PnDefault->hide();
    dlg.FTreeSetzen = true;
    dlg.DirTreeView1->SetDirectory(ShowPath);
    dlg.FTreeSetzen = false;
    dlg.ShowNoFiles();
    dlg.ShowDirectory(dlg.DirTreeView1->currentItem());
    const bool gewaehlt = dlg.Zeigen() == mrYes;
    // The folder is kept only when the dialog was accepted while showing a directory, not a list
    // such as favourites.
    if (gewaehlt && dlg.FCurrent == cvDirectory)
        ShowPath = dlg.DirTreeView1->Directory();
    return gewaehlt;
}

bool TDlgOpenFile::Execute(TBFIFileType FileTypes, QString& ShowPath, const QString& DefaultPath,
                           const QString& Title)
{
    TDlgOpenFile& dlg = Instance();
    dlg.Vorbereiten(FileTypes, Title.isEmpty() ? QStringLiteral("Datei auswählen:") : Title);
    dlg.FDefaultPath = DefaultPath;
    dlg.PnDefault->setVisible(!DefaultPath.isEmpty());
    dlg.FTreeSetzen = true;
    dlg.DirTreeView1->SetDirectory(ShowPath);
    dlg.FTreeSetzen = false;
    dlg.ShowNoFiles();
    dlg.ShowDirectory(dlg.DirTreeView1->currentItem());
    // If the given folder shows no files and a standard folder is known, the dialog switches to
    // the standard folder before it opens.
    if (VisibleFiles->Count() == 0 && !DefaultPath.isEmpty())
        dlg.BtnDefault->click();
    const bool gewaehlt = dlg.Zeigen() == mrYes;
    if (gewaehlt && dlg.FCurrent == cvDirectory)
        ShowPath = dlg.DirTreeView1->Directory();
    return gewaehlt;
}

// Shared reset for the file-choosing overloads: no history, no templates, and a cancel button in
// place of "Neues Layout".
void TDlgOpenFile::Vorbereiten(TBFIFileType FileTypes, const QString& Caption)
{
    FFilename.clear();
    FAlle = false;
    FStart = false;
    FFileTypes = FileTypes;
    FVorlagenPath.clear();
    FVorlStream = nullptr;
    PnHistory->hide();
    PnVorlagen->hide();
    setWindowTitle(Caption);
    FCurrent = cvUnbekannt;
    FSelected = nullptr;
    ShowFileInfos(nullptr);
    FTextColor = clGray;
    FBkgrColor = 0xF0FAFF;
    BtnButton1->setText(QStringLiteral("Abbrechen"));
    BtnButton1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
}

int32_t TDlgOpenFile::Zeigen()
{
    // The columns and tiles are arranged for the current size before the modal loop starts.
    CalcSpalten();
    ArrangeFrames();
    const int32_t ergebnis = exec();
    // Once the dialog is closed, the queued tiles need no thumbnails. The thumbnail being made at
    // that moment still finishes.
    if (CreateBitmapThread)
        CreateBitmapThread->Clear();
    return ergebnis;
}

void TDlgOpenFile::reject()
{
    // Escape and closing the window give mrCancel, which is distinct from the mrNo of the
    // left-hand button.
    done(mrCancel);
}

void TDlgOpenFile::changeEvent(QEvent* Event)
{
    QDialog::changeEvent(Event);
    // When the dialog becomes the active window, a welcome form that is still shown is hidden.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow() && FrmWillkommen)
        HideFrmWillkommen();
}
