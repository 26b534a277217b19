#pragma once

// The rich edit the program places in its dialogs: the whole content as
// one RTF text, a German context menu, the soft hyphen on Ctrl and "-", a
// width given in the control's units and the link to its tab ruler; and a
// hidden instance that draws RTF into previews.

#include "platform/vcl/geometry_types.h"
#include "text/rich_edit.h"

#include <QByteArray>
#include <QPointer>

class QAction;
class QMenu;
class QPainter;
class TRichParaFormat;

class TMyRichEdit : public TCustomRichEdit2 {
    Q_OBJECT
public:
    explicit TMyRichEdit(QWidget* Parent = nullptr);
    ~TMyRichEdit() override;

    // The content as RTF; reading keeps PlainText, writing clears undo.
    QByteArray FormatedText();
    void SetFormatedText(const QByteArray& Value);

    // NewWidth in the control's units becomes the client width (+ 2).
    void ChangeClientWidth(int32_t NewWidth);

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    // The control's own context menu; without one the default menu opens.
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* Value) { FPopupMenu = Value; }
    QMenu* DefaultPopup() const { return FDefaultPopup; }

    TRichParaFormat* RichParaFormat() const { return FRichParaFormat; }
    // Called by the ruler when it is associated or detached.
    void SetRichParaFormat(TRichParaFormat* Value) { FRichParaFormat = Value; }

protected:
    void SelectionChange() override;
    void keyPressEvent(QKeyEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void PopupOpening();

    TRichParaFormat* FRichParaFormat = nullptr;
    QMenu* FDefaultPopup;
    QMenu* FPopupMenu = nullptr;
    QAction* FMIUndo;
    QAction* FMICut;
    QAction* FMICopy;
    QAction* FMIPaste;
    QAction* FMIDelete;
    QAction* FMISelAll;
    bool FTransparent = false;
};

// The hidden instance that draws previews: a child of the main form, or
// without one a widget of its own that DoneHiddenRichEdit frees.
TMyRichEdit* GetHiddenRichEdit();
void DoneHiddenRichEdit();

// Draws RTF into Rect of the canvas (VAlign 0 top, 1 middle, 2 bottom),
// 1440 twips being Resolution pixels (the canvas' resolution for 0).
// Returns the used height in device pixels.
int32_t DrawRichText(QPainter& Canvas, const QByteArray& RTF, const TRect& Rect, uint8_t VAlign,
                     int32_t Resolution);
