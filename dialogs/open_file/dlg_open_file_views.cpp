/*
 * Shows the files of one view (default folder, textures, history, favourites, templates or a tree
 * folder) as tiles and handles the tile menu. Each Show* method refills the shared VisibleFiles
 * list for its view and calls ShowFiles, which rebuilds every tile and lays them out in rows sized
 * by CalcSpalten. Viewport resizes re-flow the same tiles. Removing, unfavouriting or deleting a
 * file first updates the history, favourites or cache, then DropFrame takes the tile and its entry
 * out and re-arranges. A tile click or a chosen zoom sets Filename and ends the dialog with mrYes.
 */
#include "dialogs/open_file/create_bitmap.h"
#include "dialogs/open_file/dlg_open_file.h"
#include "dialogs/open_file/dlg_open_file_zoom.h"
#include "dialogs/open_file/fra_open_file.h"
#include "dialogs/open_file/loaded_files.h"
#include "base/basics_system.h"
#include "base/basics_text.h"
#include "controls/dir_tree_view.h"
#include "platform/vcl/modal_result.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

void SetBackground(QWidget& Widget, TColor Color)
{
    QPalette palette = Widget.palette();
    palette.setColor(QPalette::Window, ColorToQColor(Color));
    Widget.setPalette(palette);
}

}  // namespace

// ---------------------------------------------------------------- tiles

void TDlgOpenFile::CalcSpalten(int32_t ClientWidth, int32_t& HorzAnz, int32_t& HorzGap)
{
    // The 8 pixels are the left margin that ArrangeFrames starts each row at. Example: a client
    // width of 700 gives w = 692, 4 tiles (672) and a rest of 20, so the gap is 20 / 3 = 6.
    const int32_t w = ClientWidth - 8;
    HorzAnz = w / FFraWidth;
    const int32_t rest = w % FFraWidth;
    // A client narrower than a tile still shows one tile a row.
    if (HorzAnz <= 1 || rest <= 0) {
        HorzAnz = std::max(HorzAnz, 1);
        HorzGap = 0;
    } else {
        // The rest is shared among the gaps between tiles, not at the edges; a width of 100 gives
        // w = 92, zero tiles, and so one tile with no gap.
        HorzGap = rest / (HorzAnz - 1);
    }
}

void TDlgOpenFile::CalcSpalten()
{
    CalcSpalten(SBDateien->viewport()->width(), FHorzAnz, FHorzGap);
}

void TDlgOpenFile::FreeFrames()
{
    // The tiles are children of SBInhalt, so deleting them also removes them from the scroll box.
    for (TFraOpenFile* frame : FFrames)
        delete frame;
    FFrames.clear();
}

void TDlgOpenFile::CreateFileFrame(int32_t X, int32_t Y, TImageFileInfo* Entry, bool CanDelete)
{
    // Every tile starts at the margin; ArrangeFrames gives it its real place once all tiles exist.
    auto* frame = new TFraOpenFile(SBInhalt);
    frame->setObjectName(QStringLiteral("FraOpenFile%1").arg(FFrames.size()));
    frame->move(X, Y);
    frame->SetFileInfo(Entry, FTextColor, CanDelete);
    // The tile reports clicks, its remove button and hovering back to the dialog through these
    // callbacks.
    frame->OnClickFrame = [this](TImageFileInfo* FileInfo) { FileFrameClick(FileInfo); };
    frame->OnClickRemove = [this](TFraOpenFile* Sender) { RemoveFileFrame(Sender); };
    frame->OnShowInfos = [this](TImageFileInfo* FileInfo) { ShowFileInfos(FileInfo); };
    frame->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is taken in the tile's coordinates, so it is mapped to global coordinates for
    // PMDatei->popup.
    connect(frame, &QWidget::customContextMenuRequested, this,
            [this, frame](const QPoint& Pos) { PopupFor(frame, frame->mapToGlobal(Pos)); });
    frame->show();
    FFrames.push_back(frame);
}

void TDlgOpenFile::ShowFiles(bool CanDelete)
{
    // Keeps eventFilter from re-flowing while the tiles are being replaced; ArrangeFrames below
    // does the layout once.
    FSBUpdating = true;
    FreeFrames();
    if (VisibleFiles->Count() == 0) {
        ShowNoFiles();
    } else {
        TxtNoFiles->hide();
        // Tiles use the dialog's background colour; ShowNoFiles switches to white instead.
        SetBackground(*SBInhalt, FBkgrColor);
        for (int i = 0; i < VisibleFiles->Count(); ++i)
            CreateFileFrame(8, 8, VisibleFiles->GetItem(i), CanDelete);
    }
    CalcSpalten();
    ArrangeFrames();
    FSBUpdating = false;
}

void TDlgOpenFile::ArrangeFrames()
{
    int32_t x = 8;
    int32_t y = 8;
    int32_t inRow = 0;
    for (TFraOpenFile* frame : FFrames) {
        frame->move(x, y);
        x += FFraWidth + FHorzGap;
        // After FHorzAnz tiles the row wraps back to the margin, one tile height lower.
        if (++inRow == FHorzAnz) {
            inRow = 0;
            x = 8;
            y += FFraHeight;
        }
    }
    // A started row adds its height. Example: 5 tiles at 4 a row end with y = 196 and one tile in
    // the row, so the content is 384 high; it is never lower than the viewport.
    const int32_t hoehe = y + (inRow > 0 ? FFraHeight : 0);
    const QSize client = SBDateien->viewport()->size();
    SBInhalt->resize(client.width(), std::max(hoehe, client.height()));
    TxtNoFiles->setGeometry(8, 8, std::max(client.width() - 16, 0), 80);
    UpdateVisibility();
}

void TDlgOpenFile::UpdateVisibility()
{
    if (!CreateBitmapThread)
        return;
    // Hands the thumbnail thread a test that counts an entry as visible when it has no tile or its
    // tile reports IsVisible.
    CreateBitmapThread->Scrolled([](const TImageFileInfo& Entry) {
        const auto* frame = dynamic_cast<const TFraOpenFile*>(Entry.Frame());
        return !frame || frame->IsVisible();
    });
}

void TDlgOpenFile::ShowFileInfos(TImageFileInfo* Entry)
{
    // Remembered so DropFrame can hide the panel when the shown entry's tile goes.
    FFileInfo = Entry;
    if (!Entry) {
        PnFileInfos->hide();
        return;
    }
    TxtFullname->setText(Entry->Fullname());
    TxtFileDate->setText(Entry->FileDate().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    TxtFileSize->setText(ByteSizeText(Entry->FileSize()));
    PnFileInfos->show();
}

void TDlgOpenFile::FileFrameClick(TImageFileInfo* Entry)
{
    if (!Entry)
        return;
    FFilename = Entry->Fullname();
    // Ends the dialog's modal loop with a chosen file.
    done(mrYes);
}

bool TDlgOpenFile::eventFilter(QObject* Watched, QEvent* Event)
{
    // Re-flows the tiles when the file viewport is resized, except during ShowFiles, which lays
    // them out itself.
    if (Watched == SBDateien->viewport() && Event->type() == QEvent::Resize && !FSBUpdating) {
        CalcSpalten();
        ArrangeFrames();
    }
    return QDialog::eventFilter(Watched, Event);
}

void TDlgOpenFile::wheelEvent(QWheelEvent* Event)
{
    // Wheel turns that no control took scroll the files.
    const int notches = Event->angleDelta().y() / 120;
    QScrollBar* bar = SBDateien->verticalScrollBar();
    bar->setValue(bar->value() - notches * bar->singleStep());
    Event->accept();
}

// ---------------------------------------------------------------- views

QString TDlgOpenFile::FolderOfView() const
{
    // Templates never reach here (ShowNoFiles has its own text for them); textures and the default
    // view both name the default folder.
    return FCurrent == cvDirectory ? DirTreeView1->Directory() : FDefaultPath;
}

void TDlgOpenFile::ShowNoFiles()
{
    QString text;
    switch (FCurrent) {
    case cvFavoriten:
        text = QStringLiteral("Keine Favoriten angegeben!");
        break;
    case cvVorlagen:
        text = QStringLiteral("Keine Vorlagen gefunden!");
        break;
    case cvStandard:
    case cvTexturen:
    case cvDirectory:
        text = QStringLiteral("In dem Ordner\r\n\"") + FolderOfView() +
               QStringLiteral("\"\r\nwurden keine entsprechenden Dateien gefunden!");
        break;
    // History and the unknown view show an empty text.
    default:
        break;
    }
    TxtNoFiles->setText(text);
    TxtNoFiles->show();
    SetBackground(*SBInhalt, clWhite);
}

void TDlgOpenFile::ShowStandard()
{
    // Each Show* method returns early when its view is already shown, so a repeated button click
    // does not reload the files.
    if (FCurrent == cvStandard)
        return;
    FCurrent = cvStandard;
    VisibleFiles->AddDirectory(FFileTypes, FDefaultPath);
    // Removing changes nothing in a folder: no remove button here.
    ShowFiles(false);
}

void TDlgOpenFile::ShowHistory()
{
    if (FCurrent == cvHistory)
        return;
    FCurrent = cvHistory;
    VisibleFiles->AddHistrory(FAlle);
    ShowFiles(true);
}

void TDlgOpenFile::ShowFavoriten()
{
    if (FCurrent == cvFavoriten)
        return;
    FCurrent = cvFavoriten;
    VisibleFiles->AddFavoriten(FFileTypes);
    ShowFiles(true);
}

void TDlgOpenFile::ShowVorlagen()
{
    if (FCurrent == cvVorlagen)
        return;
    FCurrent = cvVorlagen;
    VisibleFiles->AddDirectory(FFileTypes, FVorlagenPath);
    ShowFiles(false);
    // Marks the tree's selection change as the dialog's own while the tree follows the template
    // folder.
    FTreeSetzen = true;
    DirTreeView1->SetDirectory(FVorlagenPath);
    FTreeSetzen = false;
    if (QTreeWidgetItem* node = DirTreeView1->currentItem())
        node->setExpanded(true);
    DirTreeView1->setFocus();
}

void TDlgOpenFile::ShowTexturen()
{
    if (FCurrent == cvTexturen)
        return;
    FCurrent = cvTexturen;
    VisibleFiles->AddDirectory(FFileTypes, FDefaultPath);
    ShowFiles(false);
}

void TDlgOpenFile::ShowDirectory(QTreeWidgetItem* Node)
{
    // The directory view reloads whenever a different tree node is selected, even if it is already
    // the current view.
    if (FCurrent == cvDirectory && FSelected == Node)
        return;
    FCurrent = cvDirectory;
    VisibleFiles->AddDirectory(FFileTypes, DirTreeView1->Directory());
    FSelected = Node;
    ShowFiles(false);
}

void TDlgOpenFile::SetButtonsDown(QPushButton* Down)
{
    for (QPushButton* button : {BtnHistory, BtnFavoriten, BtnVorlagen, BtnDefault})
        button->setChecked(button == Down);
}

void TDlgOpenFile::BtnDefaultClick()
{
    SetButtonsDown(BtnDefault);
    FocusTarget->setFocus();
    // Texture dialogs show the default folder as the texture view, so both views load
    // FDefaultPath.
    if (FFileTypes == bfftTexture)
        ShowTexturen();
    else
        ShowStandard();
}

void TDlgOpenFile::BtnHistoryClick()
{
    SetButtonsDown(BtnHistory);
    FocusTarget->setFocus();
    ShowHistory();
}

void TDlgOpenFile::BtnFavoritenClick()
{
    SetButtonsDown(BtnFavoriten);
    FocusTarget->setFocus();
    ShowFavoriten();
}

void TDlgOpenFile::BtnVorlagenClick()
{
    SetButtonsDown(BtnVorlagen);
    FocusTarget->setFocus();
    ShowVorlagen();
}

// ---------------------------------------------------------------- tile menu

void TDlgOpenFile::PopupFor(TFraOpenFile* Frame, const QPoint& Pos)
{
    if (!Frame || !Frame->FileInfo())
        return;
    // Keeps a running timer from re-enabling the tiles while the menu is open.
    Timer1->stop();
    // No tile highlights while the menu is open.
    for (TFraOpenFile* frame : FFrames)
        frame->setEnabled(false);
    FPopupFra = Frame;
    const TImageFileInfo* entry = Frame->FileInfo();
    // Zoom is offered only once the tile's picture has been created; Entfernen only in the views
    // that RemoveFileFrame acts on.
    MIZoom->setVisible(entry->ImageState() == bfisCreated);
    MIFavoritenAdd->setVisible(!entry->IstFavorit());
    MIFavoritenDel->setVisible(entry->IstFavorit());
    MIEntfernen->setVisible(FCurrent == cvHistory || FCurrent == cvFavoriten);
    PMDatei->popup(Pos);
}

void TDlgOpenFile::Timer1Timer()
{
    Timer1->stop();
    for (TFraOpenFile* frame : FFrames)
        frame->setEnabled(true);
    if (FPopupFra)
        FPopupFra->HighlightOff();
}

void TDlgOpenFile::MIZoomClick()
{
    if (!FPopupFra || !FPopupFra->FileInfo())
        return;
    const QString name = FPopupFra->FileInfo()->Fullname();
    // The zoom window can choose the file itself; its choice ends this dialog in the same way as a
    // tile click.
    if (TDlgOpenFileZoom::Execute(name, FFileTypes == bfftLayout)) {
        FFilename = name;
        done(mrYes);
    }
}

void TDlgOpenFile::DropFrame(TFraOpenFile* Frame)
{
    // Order: the entry leaves VisibleFiles and the tile leaves FFrames before the tile is deleted,
    // so ArrangeFrames only sees the tiles that remain.
    VisibleFiles->RemoveFileInfo(Frame->FileInfo());
    const auto it = std::find(FFrames.begin(), FFrames.end(), Frame);
    if (it != FFrames.end())
        FFrames.erase(it);
    if (FFileInfo == Frame->FileInfo())
        ShowFileInfos(nullptr);
    delete Frame;
    ArrangeFrames();
    if (FFrames.empty())
        ShowNoFiles();
}

void TDlgOpenFile::RemoveFileFrame(TFraOpenFile* Frame)
{
    if (!Frame || !Frame->FileInfo())
        return;
    // Read before DropFrame, which takes the entry out of VisibleFiles.
    const int32_t hash = Frame->FileInfo()->HashValue();
    if (FCurrent == cvHistory) {
        if (ProgOptionen)
            ProgOptionen->HistoryDelete(hash);
    } else if (FCurrent == cvFavoriten) {
        if (THashFileInfos* favoriten = FavoritenOf(FFileTypes))
            favoriten->DeleteFile(hash);
    } else {
        return;
    }
    // Reached only from history or favourites; any other view returned above.
    DropFrame(Frame);
}

void TDlgOpenFile::MIEntfernenClick()
{
    RemoveFileFrame(FPopupFra);
}

void TDlgOpenFile::MIFavoritenAddClick()
{
    if (!FPopupFra || !FPopupFra->FileInfo())
        return;
    TImageFileInfo* entry = FPopupFra->FileInfo();
    // The flag switches the tile menu to offer Del instead of Add the next time it opens; the tile
    // stays where it is.
    entry->SetIstFavorit(true);
    if (THashFileInfos* favoriten = FavoritenOf(FFileTypes))
        favoriten->AddFile(entry->Fullname());
}

void TDlgOpenFile::MIFavoritenDelClick()
{
    if (!FPopupFra || !FPopupFra->FileInfo())
        return;
    TImageFileInfo* entry = FPopupFra->FileInfo();
    entry->SetIstFavorit(false);
    if (THashFileInfos* favoriten = FavoritenOf(FFileTypes))
        favoriten->DeleteFile(entry->HashValue());
    // Unlike adding, this takes the tile out of whichever view shows it.
    DropFrame(FPopupFra);
}

void TDlgOpenFile::MIDateiLoeschenClick()
{
    if (!FPopupFra || !FPopupFra->FileInfo())
        return;
    TImageFileInfo* entry = FPopupFra->FileInfo();
    // Name and hash are copied first because DropFrame below takes the entry out of VisibleFiles.
    const QString name = entry->Fullname();
    const int32_t hash = entry->HashValue();
    if (!DeleteToRecycleBin(name)) {
        // The file is still there: it keeps its place everywhere.
        const QString text = QStringLiteral("Die Datei \"%1\" konnte nicht in den Papierkorb verschoben werden.")
                                 .arg(name);
        if (OnMeldung)
            OnMeldung(text);
        else
            QMessageBox::warning(this, windowTitle(), text);
        return;
    }
    // Once the file is in the trash it also leaves the thumbnail queue, the history and the
    // favourites before its tile goes.
    if (CreateBitmapThread)
        CreateBitmapThread->Remove(entry);
    if (ProgOptionen)
        ProgOptionen->HistoryDelete(hash);
    if (THashFileInfos* favoriten = FavoritenOf(FFileTypes))
        favoriten->DeleteFile(hash);
    DropFrame(FPopupFra);
    // A thumbnail still being made for it finds no entry and is dropped.
    if (TLoadedFiles* cache = LoadedFilesOf(FFileTypes))
        cache->DeleteEntry(hash);
}
