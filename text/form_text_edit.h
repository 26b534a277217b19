#pragma once

// The edit control of formatted mail-merge texts: it holds its own copy of
// a document and its caret, lays the text out in tenths of a millimetre
// and shows it at 150 % from a paint buffer, scrolls with its own scroll
// bars, maps keys, mouse and a context menu onto the caret and the
// selection, and writes every change back into the document it was given.

#include "text/form_text_caret.h"
#include "text/form_text_range.h"

#include "platform/vcl/colors.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QScrollBar;
class TMyFormTextEdit;

enum TMFTEScrollBarKind { sbHorizontal, sbVertical };
enum TMFTEScrollBarStyle { ssRegular, ssFlat, ssHotTrack };

// One scroll bar of the edit control over the area's own QScrollBar. The
// range is the paint buffer's extent in pixels; scrolling changes the
// position and repaints the control, which copies its buffer from there.
// The look (style, sizes, colour) is kept for its properties only.
class TMFTEScrollBar : public TObject {
public:
    TMFTEScrollBar(TMyFormTextEdit* AControl, TMFTEScrollBarKind AKind);
    ~TMFTEScrollBar() override;

    void Assign(const TMFTEScrollBar& Source);

    TMFTEScrollBarKind Kind() const { return FKind; }
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = std::clamp(Value, 1, 32767); }
    int PageIncrement() const { return FPageIncrement; }
    int Position() const { return FPosition; }
    // Clamped to 0 .. CalcRange; a change repaints the control.
    void SetPosition(int Value);
    int Range() const { return FRange; }
    // An explicit range ends the control's automatic ranges.
    void SetRange(int Value);
    // The largest position.
    int CalcRange() const { return FCalcRange; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Tracking() const { return FTracking; }
    void SetTracking(bool Value) { FTracking = Value; }
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool Value) { FSmooth = Value; }
    int Delay() const { return FDelay; }
    void SetDelay(int Value) { FDelay = Value; }
    int LineDiv() const { return FLineDiv; }
    void SetLineDiv(int Value) { FLineDiv = std::max(1, Value); }
    int PageDiv() const { return FPageDiv; }
    void SetPageDiv(int Value) { FPageDiv = std::max(1, Value); }
    uint16_t Margin() const { return FMargin; }
    void SetMargin(uint16_t Value) { FMargin = Value; }
    int ButtonSize() const { return FButtonSize; }
    void SetButtonSize(int Value);
    int Size() const { return FSize; }
    void SetSize(int Value);
    int ThumbSize() const { return FThumbSize; }
    void SetThumbSize(int Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    TMFTEScrollBarStyle Style() const { return FStyle; }
    void SetStyle(TMFTEScrollBarStyle Value);
    bool Scaled() const { return FScaled; }
    // The position when visible, else 0.
    int ScrollPos() const { return FVisible ? FPosition : 0; }
    bool IsScrollBarVisible() const;
    // A right-to-left bar starts at its end.
    void ChangeBiDiPosition();

    // The control's client extent along the bar, corrected for the other
    // bar as assumed.
    int ClientExtent(bool ControlSB, bool AssumeSB) const;
    bool RangeExceedsClient() const { return ClientExtent(false, false) < FRange; }
    void ComputeRange();
    void ApplyRange(int Value);
    void Refresh(bool ControlSB, bool AssumeSB);
    // A scroll action of the bar (QAbstractSlider::SliderAction).
    void HandleScroll(int Action);

private:
    QScrollBar* Bar() const;
    void LookChanged();
    // Smooth scrolling: Count steps of Step pixels, then Rest, each after
    // the delay has passed since the one before.
    void StartSmooth(int Step, int Count, int Rest);
    void SmoothTick();

    TMyFormTextEdit* FControl;
    int FIncrement = 8;
    int FPageIncrement = 80;
    int32_t FPosition = 0;
    int32_t FRange = 0;
    int32_t FCalcRange = 0;
    TMFTEScrollBarKind FKind;
    uint16_t FMargin = 0;
    bool FVisible = true;
    bool FTracking = false;
    bool FScaled = true;
    bool FSmooth = false;
    int32_t FDelay = 10;
    int32_t FButtonSize = 0;
    int32_t FSize = 0;
    int32_t FThumbSize = 0;
    TColor FColor;
    bool FParentColor = true;
    TMFTEScrollBarStyle FStyle = ssRegular;
    int32_t FPageDiv = 12;
    int32_t FLineDiv = 4;
    bool FUpdateNeeded = true;
    bool FSettingBar = false;
    // The smooth steps still to go.
    QTimer FSmoothTimer;
    QElapsedTimer FLastStep;
    int FSmoothStep = 0;
    int FSmoothCount = 0;
    int FSmoothRest = 0;
};

class TMyFormTextEdit : public QAbstractScrollArea, public TObject {
    Q_OBJECT
public:
    explicit TMyFormTextEdit(QWidget* AOwner = nullptr);
    ~TMyFormTextEdit() override;

    // The control's own document and caret.
    TMyFormText* FormText() const { return FFormText.get(); }
    TMyFormCaretPos* CaretPos() const { return FCaretPos.get(); }
    // The control edits a copy of Value and writes every change back into
    // it. The caret goes to the start; the undo steps of an earlier text
    // are dropped.
    void SetFormText(TMyFormText* Value);

    float EditWidth() const { return FEditWidth; }
    void SetEditWidth(float Value);
    float EditHeight() const { return FEditHeight; }
    void SetEditHeight(float Value);
    void SetEditSize(float Width, float Height);
    // The paint buffer's extent in pixels.
    int32_t BmpWidth() const { return FBmpWidth; }
    int32_t BmpHeight() const { return FBmpHeight; }

    QString SelText() const;
    void SetSelText(const QString& Value);
    bool NoSource() const { return FNoSource; }
    void SetNoSource(bool Value);
    const QString& NoSourceText() const { return FNoSourceText; }
    void SetNoSourceText(const QString& Value);
    TMyFormTextAttributes& RangeTextAttributes() const;
    TMyFormParaAttributes& RangeParaAttributes() const;
    QString AktFontname() const;
    QString FirstLineText() const;
    bool IsEmpty() const;

    void InsertChar(QChar Ch, const QString& FontName);
    void InsertVariable(const QString& VarName);
    void InsertFunction(const QString& FuncText);
    void InsertText(const QString& Text);
    void ChangeVarName(TMyFormTextVariable* VarPart, const QString& VarName);
    void ChangeFunction(TMyFormTextFunction* FuncPart, const QString& FuncText);
    // Formats again and repaints.
    void Update();
    void Undo();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    TMFTEScrollBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
    TMFTEScrollBar* VertScrollBar() const { return FVertScrollBar.get(); }
    QMenu* PopupMenu() const { return FPopupMenu; }
    QAction* MIUndo() const { return FMIUndo; }
    QAction* MICut() const { return FMICut; }
    QAction* MICopy() const { return FMICopy; }
    QAction* MIPaste() const { return FMIPaste; }
    QAction* MIDelete() const { return FMIDelete; }
    QAction* MISelectAll() const { return FMISelectAll; }
    // Sets the items' enabled states as the menu opens.
    void PopupMenuPopup();

    // The caret placed from the scroll positions, and scrolled into view
    // unless NoScroll.
    void UpdateCaretPos(bool Moved, bool Shift, bool NoScroll = false);
    // Scrolls so that the buffer point stays visible; true when it did.
    bool ScrollCaretInView(const QPoint& CaretPoint);
    void UpdateEditSize();
    void UpdateScrollBars();
    void CalcScrollRanges();
    // 0, 0, buffer width, buffer height.
    QRect GetDocumentRect() const;
    // The client area less 2 pixels on every side.
    QRect ClientRect() const;
    // The visible part of the buffer.
    QRect GetVisibleRect() const;
    void InvalidateClient();
    // The part of the buffer that is drawn and kept: its rows in the buffer.
    int BufferTop() const { return FBufferTop; }
    int BufferRows() const { return FBuffer.isNull() ? 0 : FBuffer.height(); }
    bool CaretShown() const { return FCaretShown; }

    TNotifyEvent OnChange;
    TNotifyEvent OnSelChange;
    TMFTVarSelected OnVarSelected;
    TMFTFuncSelected OnFuncSelected;
    TMFTFuncTextOK OnFuncTextOK;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int, int) override {}
    bool focusNextPrevChild(bool) override { return false; }

private:
    friend class TMFTEScrollBar;

    void CreatePopupMenu();
    void Invalidate();
    // Formats when stale (growing the edit height for a taller text) and
    // draws the rows around the visible part into the buffer.
    void PrepareBuffer();
    // What the buffer shows of each paragraph, to find the rows a change
    // touched.
    struct TParaMark {
        const TMyFormTextParagraph* Para;
        TGPRectF Rect;
        uint32_t Stamp;
        size_t Look;
        // Per line: what it shows and its rows.
        std::vector<size_t> Lines;
        std::vector<std::pair<float, float>> LineRows;
    };
    std::vector<TParaMark> ParaMarks() const;
    // Extends the rows to draw again (tenths of a millimetre) by the
    // paragraphs that differ from what the buffer shows.
    void MarkChangedRows();
    void PaintNotice(QPainter& Painter);
    void CaretBlink();
    void DoChange();
    void DoSelChange();

    std::unique_ptr<TMFTEScrollBar> FHorzScrollBar;
    std::unique_ptr<TMFTEScrollBar> FVertScrollBar;
    bool FAutoScroll = false;
    int32_t FAutoRangeCount = 0;
    bool FUpdatingScrollBars = false;
    QMenu* FPopupMenu = nullptr;
    QAction* FMIUndo = nullptr;
    QAction* FMICut = nullptr;
    QAction* FMICopy = nullptr;
    QAction* FMIPaste = nullptr;
    QAction* FMIDelete = nullptr;
    QAction* FMISelectAll = nullptr;
    float FEditWidth = 0;
    float FEditHeight = 0;
    int32_t FBmpWidth = 0;
    int32_t FBmpHeight = 0;
    std::unique_ptr<TMyFormText> FFormText;
    std::unique_ptr<TMyFormCaretPos> FCaretPos;
    QImage FBuffer;
    int FBufferTop = 0;
    std::vector<TParaMark> FMarks;
    uint32_t FMarkedColor = 0;
    bool FDrawnSelection = false;
    float FDirtyTop = 0;
    float FDirtyBottom = -1;
    bool FInvalide = true;
    bool FRepaint = true;
    bool FNoSource = false;
    QString FNoSourceText;
    QTimer FCaretTimer;
    bool FCaretShown = false;
    bool FCaretPhase = true;
};
