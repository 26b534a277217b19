#pragma once

// The program's own file dialog for layouts, pictures, graphics and
// textures: a folder tree with buttons for the recently used layouts, the
// favourites, the templates and the default folder at the left, and the
// files as thumbnail tiles at the right. Made once, on first use, and kept
// for the run, with the down state of its buttons.

#include "base/options.h"
#include "platform/vcl/colors.h"

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QScrollArea;
class QTimer;
class QTreeWidgetItem;
class QWidget;
class TDirTreeView;
class TFraOpenFile;
class TMemoryStream;

enum TDOFCurrentView { cvUnbekannt, cvStandard, cvHistory, cvFavoriten, cvVorlagen, cvTexturen, cvDirectory };

class TDlgOpenFile : public QDialog {
public:
    explicit TDlgOpenFile(QWidget* Parent = nullptr);
    ~TDlgOpenFile() override;

    // The tile pitch.
    static constexpr int32_t FFraWidth = 168;
    static constexpr int32_t FFraHeight = 188;

    // The dialog of the run, made on first use.
    static TDlgOpenFile& Instance();

    // Chooses a layout: 6 a file was chosen (Filename), 7 "Neues Layout
    // ..." or "Abbrechen", 2 the window was closed. Start: the program's
    // start mode; Alle: the history with its most recent entry.
    static int32_t Execute(bool Alle, bool Start, const QString& VorlagenPath, TMemoryStream* Stream);
    // Chooses a picture (GetBitmap) or a graphic in the folder last used
    // for them; true when one was chosen (Filename).
    static bool Execute(bool GetBitmap);
    static bool Execute(bool GetBitmap, QString& ShowPath, const QString& Title);
    // Chooses a file of the kind; chosen in the folder view, ShowPath
    // becomes the tree's folder.
    static bool Execute(TBFIFileType FileTypes, QString& ShowPath, const QString& DefaultPath, const QString& Title);

    // The chosen file's full name.
    const QString& Filename() const { return FFilename; }

    // Three quarters of the screen: the size the window is made with.
    QSize sizeHint() const override { return FEntwurf; }

    // Tiles per row and the gap between them for a scroll box's client
    // width; never fewer than one tile a row.
    static void CalcSpalten(int32_t ClientWidth, int32_t& HorzAnz, int32_t& HorzGap);

    // --- views
    void ShowStandard();
    void ShowHistory();
    void ShowFavoriten();
    void ShowVorlagen();
    void ShowTexturen();
    void ShowDirectory(QTreeWidgetItem* Node);
    void BtnDefaultClick();
    void BtnHistoryClick();
    void BtnFavoritenClick();
    void BtnVorlagenClick();

    // --- tiles
    TDOFCurrentView Current() const { return FCurrent; }
    int32_t HorzAnz() const { return FHorzAnz; }
    int32_t HorzGap() const { return FHorzGap; }
    const std::vector<TFraOpenFile*>& Frames() const { return FFrames; }
    // The tile menu of a tile, shown at Pos (global).
    void PopupFor(TFraOpenFile* Frame, const QPoint& Pos);
    void RemoveFileFrame(TFraOpenFile* Frame);
    void MIZoomClick();
    void MIEntfernenClick();
    void MIFavoritenAddClick();
    void MIFavoritenDelClick();
    void MIDateiLoeschenClick();

    TDirTreeView* DirTreeView1;
    QPushButton* BtnButton1;
    QPushButton* BtnHistory;
    QPushButton* BtnFavoriten;
    QPushButton* BtnVorlagen;
    QPushButton* BtnDefault;
    QWidget* PnHistory;
    QWidget* PnFavoriten;
    QWidget* PnVorlagen;
    QWidget* PnDefault;
    QLineEdit* FocusTarget;
    QScrollArea* SBDateien;
    QWidget* SBInhalt;
    QLabel* TxtNoFiles;
    QWidget* PnFileInfos;
    QLabel* TxtFullname;
    QLabel* TxtFileDate;
    QLabel* TxtFileSize;
    QMenu* PMDatei;
    QAction* MIZoom;
    QAction* MIEntfernen;
    QAction* MIFavoritenAdd;
    QAction* MIFavoritenDel;
    QAction* MIDateiLoeschen;
    QTimer* Timer1;

    // The message when a file could not be moved to the trash; tests
    // replace it.
    std::function<void(const QString& Text)> OnMeldung;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void reject() override;
    void changeEvent(QEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    void Vorbereiten(TBFIFileType FileTypes, const QString& Caption);
    int32_t Zeigen();
    void SetButtonsDown(QPushButton* Down);
    void CalcSpalten();
    void ShowFiles(bool CanDelete);
    void ShowNoFiles();
    void FreeFrames();
    void CreateFileFrame(int32_t X, int32_t Y, TImageFileInfo* Entry, bool CanDelete);
    void ArrangeFrames();
    void UpdateVisibility();
    void ShowFileInfos(TImageFileInfo* Entry);
    void FileFrameClick(TImageFileInfo* Entry);
    // Takes the tile and its entry out of the view and re-arranges.
    void DropFrame(TFraOpenFile* Frame);
    void Timer1Timer();
    QString FolderOfView() const;

    TBFIFileType FFileTypes = bfftLayout;
    bool FAlle = false;
    bool FStart = false;
    QString FDefaultPath;
    QString FVorlagenPath;
    TMemoryStream* FVorlStream = nullptr;
    TDOFCurrentView FCurrent = cvUnbekannt;
    QTreeWidgetItem* FSelected = nullptr;
    QString FFilename;
    TImageFileInfo* FFileInfo = nullptr;
    QPointer<TFraOpenFile> FPopupFra;
    TColor FTextColor = clWhite;
    TColor FBkgrColor = clGray;
    int32_t FHorzAnz = 1;
    int32_t FHorzGap = 0;
    std::vector<TFraOpenFile*> FFrames;
    bool FSBUpdating = false;
    QSize FEntwurf;
    // Set while the dialog itself moves the tree's selection.
    bool FTreeSetzen = false;
};

// The unit's start: the caches, the view and the thumbnail thread (which
// starts with the first file queued); its end stops the thread and frees
// the dialogs, the view and the caches.
void InitOpenFiles();
void DoneOpenFiles();
