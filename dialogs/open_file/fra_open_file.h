#pragma once

// The tile of one file in the open-file dialog: the thumbnail, the file
// name below it and, while the mouse is over the tile, its own colour with
// rounded corners, a remove button and a favourite mark.

#include "platform/vcl/colors.h"

#include <QFrame>

#include <functional>

class QLabel;
class QToolButton;
class TImageFileInfo;
class TFraOpenFile;

using TNotifyFileInfo = std::function<void(TImageFileInfo* FileInfo)>;
using TNotifyFrame = std::function<void(TFraOpenFile* Sender)>;

class TFraOpenFile : public QFrame {
public:
    explicit TFraOpenFile(QWidget* Parent = nullptr);
    // Unlinks the entry, so that a late thumbnail cannot reach the tile.
    ~TFraOpenFile() override;

    static constexpr int Breite = 160;
    static constexpr int Hoehe = 180;
    static constexpr TColor Farbe = 0xE2E2E2;

    // Links tile and entry both ways and shows the name in TextColor.
    void SetFileInfo(TImageFileInfo* Value, TColor TextColor, bool CanDelete);
    TImageFileInfo* FileInfo() const { return FFileInfo; }
    bool CanDelete() const { return FCanDelete; }
    // Whether the tile meets the client area of the scroll box it lies in.
    bool IsVisible() const;
    void RepaintImage();
    void HighlightOn();
    void HighlightOff();

    QWidget* PaintBox1;
    QLabel* LbDateiname;
    QToolButton* BtnRemove;
    QToolButton* BtnFavorit;

    TNotifyFileInfo OnClickFrame;
    TNotifyFrame OnClickRemove;
    TNotifyFileInfo OnShowInfos;

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void PaintBox1Paint(QPainter& Painter);

    TImageFileInfo* FFileInfo = nullptr;
    TColor FTextColor = clWhite;
    bool FCanDelete = false;
    bool FRounded = false;
};
