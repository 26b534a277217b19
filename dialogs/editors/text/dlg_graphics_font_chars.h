#pragma once

// Assigning many pictures to a graphic font's characters at once: a folder
// tree, the folder's picture files as tiles with previews, and the font's
// 90 character tiles. A file tile is dragged onto a character tile (or
// selected and the character typed); character tiles can be dragged onto
// each other and cleared. The dialog works on a temporary font that the
// font editor fills and reads back.

#include "controls/forms.h"
#include "platform/vcl/vcl_object.h"

#include <QFrame>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class TDirTreeView;
class TExtDialog;
class TGFCharInfo;
class TGPImage;
class TGraphicFont;
class TGraphicsFontCharsInfo;
class TImgButton;
class TImgSpeedBtn;
class TLumScrollBox;

// The picture folder the dialog browses now (ending in "/").
extern QString GraphicsFontCharsPath;

// A tile for one picture file of the folder.
class TFraGraphicFontFile : public QFrame, public TObject {
    Q_OBJECT
public:
    explicit TFraGraphicFontFile(QWidget* Parent = nullptr);

    // Shows the file at list position Index; the file points back to the tile.
    void SetInfo(int Index, TGraphicsFontCharsInfo* CharInfo);
    void ClearInfo();
    // The character the file is assigned to (#0: none).
    void SetChar(QChar Ch);
    QChar Char() const { return FChar; }
    void SetSelected(bool Value);
    bool Selected() const { return FSelected; }
    bool ImageLoaded() const;
    // Some part of the tile lies in the visible part of its scroll box.
    bool InVisibleRect() const;
    // Repaints the preview once the file's picture was loaded.
    void ShowImage();
    TGraphicsFontCharsInfo* CharInfo() const { return FCharInfo; }
    int Index() const { return FIndex; }
    QColor FrameColor() const { return FFrameColor; }

    QLabel* InfoLabel1;
    QLabel* TxtChar;
    QWidget* PaintBox1;

    // A press on any part of the tile.
    TNotifyEvent OnSelect;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void PaintBox1Paint();
    void UpdateColors();

    TGraphicsFontCharsInfo* FCharInfo = nullptr;
    int FIndex = -1;
    QChar FChar;
    bool FSelected = false;
    QColor FFrameColor;
    QPoint FPressPos;
};

class TFraGraphicFontChar;
// Asked before a drop replaces the picture the tile shows.
using TDropAcceptEvent = std::function<void(TFraGraphicFontChar* Sender, QChar Ch, bool& Accept)>;

// A tile for one character slot of the font.
class TFraGraphicFontChar : public QFrame, public TObject {
    Q_OBJECT
public:
    explicit TFraGraphicFontChar(QWidget* Parent = nullptr);
    ~TFraGraphicFontChar() override;

    void SetInfo(int Index, QChar Ch);
    // Shows the slot's picture (nullptr: empty slot).
    void SetCharInfo(TGFCharInfo* CharInfo);
    // Assigns the picture file.
    void SetNewInfo(TGraphicsFontCharsInfo* CharInfo);
    // Hands the result to the font's slot: a new picture replaces the
    // slot's, a cleared tile empties it, others leave it.
    void GetNewInfo(TGraphicFont& Font);
    void FreeNewInfo();
    void Clear();
    // The path of the new picture, else of the slot's, else empty.
    QString CurrentFilename() const;
    void UpdateColor();
    // A drop of a file tile or another character tile onto this one.
    void DropFrom(QWidget* Source);

    bool HasPicture() const { return FNewInfo || FCharInfo; }
    QChar Char() const { return FChar; }
    int Index() const { return FIndex; }
    TGFCharInfo* NewInfo() const { return FNewInfo.get(); }
    TFraGraphicFontFile* Source() const { return FSource; }
    QColor FrameColor() const { return FFrameColor; }
    const TGPImage* Image() const { return FImage.get(); }

    QLabel* TxtChar;
    QWidget* PaintBox1;
    TImgSpeedBtn* BtnDelete;

    TNotifyEvent OnChanged;
    TDropAcceptEvent OnDropAccept;

protected:
    void paintEvent(QPaintEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    void PaintBox1Paint();
    void MakeImage();
    // The file tile that shows this tile's character: the source of its
    // new picture, else the listed file of the slot's picture.
    TFraGraphicFontFile* MarkedFile() const;
    void SetSource(TFraGraphicFontFile* Value);
    void Changed();

    TGFCharInfo* FCharInfo = nullptr;
    std::unique_ptr<TGFCharInfo> FNewInfo;
    QChar FChar;
    int FIndex = -1;
    std::unique_ptr<TGPImage> FImage;
    TFraGraphicFontFile* FSource = nullptr;
    QColor FFrameColor;
    QPoint FPressPos;
};

class TDlgGraphicsFontChars : public TForm {
    Q_OBJECT
public:
    explicit TDlgGraphicsFontChars(QWidget* Parent = nullptr);
    ~TDlgGraphicsFontChars() override;

    // Runs the dialog on the font; true when its assignments were taken.
    static bool Execute(TGraphicFont& GraphicFont);
    // The dialog of the run (made on first use), or nullptr.
    static TDlgGraphicsFontChars* Instance();
    static void FreeInstance();

    // The dialog before it shows: the font's slots on the tiles and the
    // folder listed on the next turn of the event loop.
    void Prepare(TGraphicFont& GraphicFont);
    // After it closed: hands the assignments to the font when Accepted.
    void Finish(bool Accepted);

    // Rebuilds the file tiles from the tree's folder.
    void RebuildFileList();
    // Selects the file tile (-1: none).
    void SelectFile(int Index);
    // Typing Ch with a file tile selected.
    void TypeChar(QChar Ch);
    // Background loading of the previews runs.
    bool Loading() const { return Timer1->isActive(); }
    // Makes the next missing previews, the visible tiles' first, as many
    // side by side as there are processors; false when none is missing.
    bool LoadNextImage();
    void StopLoading();

    const std::vector<TFraGraphicFontFile*>& FileFrames() const { return FFileFrames; }
    TFraGraphicFontChar* CharFrame(int Index) const { return FCharFrames.at(size_t(Index)); }
    int SelIndex() const { return FSelIndex; }
    bool Changed() const { return FChanged; }

    TDirTreeView* DirTreeView1;
    TLumScrollBox* SCGraphicFiles;
    TLumScrollBox* SCGraphicChars;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;
    TImgButton* BtnHelp;
    QTimer* Timer1;
    std::unique_ptr<TExtDialog> DlgVerwerfen;
    std::unique_ptr<TExtDialog> DlgDropOver;

    void done(int Result) override;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void CreateCharFrames();
    void DirTreeView1Change();
    void PostRebuild();
    void StartLoading();
    void CharChanged();
    void MarkAssignedFiles();
    // The slot that takes Ch: the one drawing would show it with, judged by
    // what the tiles show, else Ch's own slot; -1 for a character no slot
    // stands for.
    int SlotOfChar(QChar Ch) const;

    TGraphicFont* FGraphicFont = nullptr;
    std::vector<TFraGraphicFontChar*> FCharFrames;
    std::vector<TFraGraphicFontFile*> FFileFrames;
    int FSelIndex = -1;
    int FLoadIndex = 0;
    bool FChanged = false;
};
