#pragma once

// Picture buttons: the face routine every picture button draws with,
// speed buttons (latching groups, flat look, auto-repeat) and push buttons
// with predefined kinds, their action link and the popup-menu notifier.

#include "controls/forms.h"
#include "controls/my_img_list.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/modal_result.h"
#include "platform/vcl/vcl_object.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QPainter;
class QStyleOption;

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// Scoped: the bs names are also the bevel and brush styles'.
enum class TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
enum TBtnDefaultSize { dsImages18, dsImages22, dsImages32 };
using TEnabledIndex = int32_t;
using TDisabledIndex = int32_t;

enum TImgButtonKind {
    bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll, bkBack,
    bkExit, bkDelete, bkErase, bkNew, bkEdit, bkInfo, bkHelpNew, bkColor, bkQuestion, bkChkMarkGreen,
    bkChkMarkYellow, bkArrowUp, bkArrowDown, bkArrowLeft, bkArrowRight, bkPrinter, bkPrntChoise,
    bkPrntProp, bkStartPrint, bkOptions, bkFont, bkArrowTop, bkArrowBottom, bkFileNew, bkFileOpen,
    bkFileSave, bkFileAs, bkUndo, bkCut, bkCopy, bkPaste, bkArrowStart, bkArrowEnd, bkEditDelete,
    bkRedo, bkRefresh, bkAlphaSort, bkFolderNew, bkFolderFind, bkHelpContext, bkOptions2, bkOptions3,
    bkGoBack, bkImage, bkImageAdd, bkImageDel, bkImageEdit, bkScanner, bkDblArrowLeft,
    bkDblArrowRight, bkDblArrowUp, bkDblArrowDown, bkZoomIn, bkZoomOut, bkYellowStar, bkBlueChkMark,
    bkRefresh2, bkRefresh3, bkReplace, bkYellowRefresh, bkDownload1, bkDownload2, bkThumbUp,
    bkThumbDown, bkTools, bkAction, bkContinueGreen, bkContinueBlue, bkContinueLightBlue, bkTools2,
    bkPicture, bkPictureAdd, bkPictureDel, bkPictureEdit, bkPictureLoad, bkSelectAll
};
constexpr int ImgButtonKindCount = bkSelectAll + 1;

// The caption (empty: none) and modal result of a kind.
QString ImgButtonKindCaption(TImgButtonKind Kind);
TModalResult ImgButtonKindResult(TImgButtonKind Kind);

// ---- Button face ------------------------------------------------------

// Where picture and caption go: the picture's top-left corner and the
// caption's rectangle, in the canvas's coordinates.
struct TButtonFaceLayout {
    TPoint GlyphPos;
    TRect TextBounds;
};

// The layout of a face of Client (already narrowed for a drop-down arrow)
// for a picture and a caption of the given sizes. Margin -1 centres;
// Spacing -1 and -2 are the automatic rules.
TButtonFaceLayout CalcButtonFaceLayout(const TRect& Client, TPoint Offset, TSize GlyphSize, TSize TextSize,
                                       TButtonLayout Layout, int32_t Margin, int32_t Spacing);

// Draws picture, caption and (with DropDown) the drop-down arrow of a
// button whose frame is drawn; the caption's rectangle. Details is the
// widget-style option of a styled button, null for the classic look.
TRect DrawButtonFace(QPainter& Canvas, TCustomImageList* Images, int32_t ImageIndex, const TRect& Client,
                     TPoint Offset, const QString& Caption, TButtonLayout Layout, int32_t Margin, int32_t Spacing,
                     bool WordWrap, bool DropDown, TButtonState State, bool Enabled,
                     const QStyleOption* Details);

// ---- Default pictures -------------------------------------------------

// The unit's start-up: the two 18-pixel default sets (pictures of kinds 1
// to 44, enabled and drawn disabled) and the popup-menu notifier. The
// shutdown frees them and the repeat timer.
void InitImageButtons();
void DoneImageButtons();
TCustomImageList* DefaultImages18(bool Enabled);
constexpr int DefaultImages18Count = 44;

// ---- Speed buttons ----------------------------------------------------

class TCustomSpeedBtn;
using TBtnStateChanged = std::function<void(TCustomSpeedBtn* Sender, bool Clicked)>;

// The one auto-repeat timer of all speed buttons.
class TRepeatTimer : public QObject {
    Q_OBJECT
public:
    TRepeatTimer();
    void Start(TCustomSpeedBtn* Button, int Interval);
    void Stop();
    bool Active() const { return FTimer.isActive(); }
    int Interval() const { return FTimer.interval(); }
    TCustomSpeedBtn* Button() const { return FButton; }
    // A tick: later ticks come every 100 ms; the button clicks while it is
    // held down under the mouse.
    void Tick();

private:
    QTimer FTimer;
    TCustomSpeedBtn* FButton = nullptr;
};
TRepeatTimer& SpeedBtnRepeatTimer();

class TCustomSpeedBtn : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TCustomSpeedBtn(QWidget* Parent = nullptr);
    ~TCustomSpeedBtn() override;

    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    bool AllwaysOpaque() const { return FAllwaysOpaque; }
    void SetAllwaysOpaque(bool Value);
    bool AutoRepeat() const { return FAutoRepeat; }
    void SetAutoRepeat(bool Value) { FAutoRepeat = Value; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    int32_t GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int32_t Value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    int32_t Margin() const { return FMargin; }
    // Values below -1 are refused.
    void SetMargin(int32_t Value);
    bool MouseTracking() const { return FMouseTracking; }
    void SetMouseTracking(bool Value) { FMouseTracking = Value; }
    int32_t Spacing() const { return FSpacing; }
    void SetSpacing(int32_t Value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    TButtonState State() const { return FState; }
    void SetState(TButtonState Value);
    bool MouseInControl() const { return FMouseInControl; }

    virtual void Click();

    TBtnStateChanged OnBtnDown;
    TBtnStateChanged OnBtnUp;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // The 8 x 8 checkerboard a latched button is filled with; it lives
    // while speed buttons exist.
    static const QImage& PatternBitmap();

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool event(QEvent* Event) override;

    virtual void AdjustSize() {}
    void MouseEnter();
    void MouseLeave();
    bool Dragging() const { return FDragging; }
    void StopDragging() { FDragging = false; }

private:
    friend class TRepeatTimer;
    bool Inside(QPoint Pos) const;
    void SetDownRule(bool Value, bool Clicked);
    void UpdateExclusive();
    void ButtonPressed(TCustomSpeedBtn* Sender);
    void UpdateTracking();
    void UpdateOpaque();

    bool FAutoRepeat = false;
    int32_t FGroupIndex = 0;
    bool FDown = false;
    bool FDragging = false;
    bool FAllowAllUp = false;
    TButtonLayout FLayout = blGlyphLeft;
    int32_t FSpacing = 4;
    int32_t FMargin = -1;
    bool FFlat = false;
    bool FMouseInControl = false;
    bool FMouseTracking = false;
    bool FAllwaysOpaque = false;
    bool FAutoSize = false;
    QString FCaption;
    TColor FColor = clBtnFace;
    int FShortcutId = 0;

protected:
    TButtonState FState = TButtonState::bsUp;
};

class TImgSpeedBtn : public TCustomSpeedBtn {
    Q_OBJECT
public:
    explicit TImgSpeedBtn(QWidget* Parent = nullptr);
    ~TImgSpeedBtn() override;

    bool DefaultImages() const { return FDefaultImages; }
    void SetDefaultImages(bool Value);
    TBtnDefaultSize DefaultSize() const { return FDefaultSize; }
    void SetDefaultSize(TBtnDefaultSize Value);
    TCustomImageList* EnabledImages() const { return FEnabledChangeLink.Sender(); }
    void SetEnabledImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return FDisabledChangeLink.Sender(); }
    void SetDisabledImages(TCustomImageList* Value);
    TEnabledIndex EnabledIndex() const { return FEnabledIndex; }
    void SetEnabledIndex(TEnabledIndex Value);
    TDisabledIndex DisabledIndex() const { return FDisabledIndex; }
    void SetDisabledIndex(TDisabledIndex Value);
    TImgButtonKind Kind() const { return FKind; }
    void SetKind(TImgButtonKind Value);

    // The size AutoSize gives.
    QSize CalcOptSize() const;

    // The action's enabled state, hint, visibility, execution and image
    // index (not its text).
    void ActionChange(QAction* Action, bool CheckDefaults);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void AdjustSize() override;

private:
    void Refresh();

    bool FDefaultImages = false;
    TBtnDefaultSize FDefaultSize = dsImages22;
    TChangeLink FEnabledChangeLink;
    TChangeLink FDisabledChangeLink;
    TDisabledIndex FDisabledIndex = -1;
    TEnabledIndex FEnabledIndex = -1;
    TImgButtonKind FKind = bkCustom;
};

// ---- Push buttons -----------------------------------------------------

class TImgButton : public TButton {
    Q_OBJECT
public:
    explicit TImgButton(QWidget* Parent = nullptr);
    ~TImgButton() override;

    // A kind other than bkCustom sets Default, Cancel, caption and modal
    // result; reading gives bkCustom once any of them was changed.
    TImgButtonKind Kind() const;
    void SetKind(TImgButtonKind Value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    int32_t Margin() const { return FMargin; }
    void SetMargin(int32_t Value);
    int32_t Spacing() const { return FSpacing; }
    void SetSpacing(int32_t Value);
    bool DefaultImages() const { return FDefaultImages; }
    void SetDefaultImages(bool Value);
    TBtnDefaultSize DefaultSize() const { return FDefaultSize; }
    void SetDefaultSize(TBtnDefaultSize Value);
    TCustomImageList* EnabledImages() const { return FEnabledChangeLink.Sender(); }
    void SetEnabledImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return FDisabledChangeLink.Sender(); }
    void SetDisabledImages(TCustomImageList* Value);
    TEnabledIndex EnabledIndex() const { return FEnabledIndex; }
    void SetEnabledIndex(TEnabledIndex Value);
    TDisabledIndex DisabledIndex() const { return FDisabledIndex; }
    void SetDisabledIndex(TDisabledIndex Value);
    QMenu* DropDownMenu() const { return FDropDownMenu; }
    void SetDropDownMenu(QMenu* Value) { FDropDownMenu = Value; update(); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    QString Caption() const { return text(); }
    void SetCaption(const QString& Value) { setText(Value); }

    // The five picture values at once, refreshed once; Kind is kept.
    void SetImages(bool Default, TCustomImageList* EnabledImgs, TCustomImageList* DisabledImgs,
                   int32_t EnabledIdx, int32_t DisabledIdx);
    int32_t GetImageWidth() const;
    int32_t GetImageHeight() const;
    // The picture the face shows (its default size's list for the kinds and
    // default pictures); empty without one.
    QSize FaceImageSize() const;

    // bkHelp opens the nearest help context, bkClose closes the form;
    // otherwise (or without a context or form) the button's own click.
    void Click() override;

    void ActionChange(QAction* Action, bool CheckDefaults);

    // Room for the caption, the picture beside or above it and the
    // drop-down arrow.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    bool IsFocused() const;
    const TCustomImageList* SizeList() const;
    // The list and index the face is drawn from, and whether the picture
    // is drawn enabled.
    TCustomImageList* FaceImages(bool Disabled, int32_t& Index, bool& Enabled) const;

    TImgButtonKind FKind = bkCustom;
    TButtonLayout FLayout = blGlyphLeft;
    int32_t FSpacing = 4;
    int32_t FMargin = -1;
    bool FMouseInControl = false;
    bool FDefaultImages = false;
    TBtnDefaultSize FDefaultSize = dsImages22;
    TChangeLink FDisabledChangeLink;
    TDisabledIndex FDisabledIndex = -1;
    TChangeLink FEnabledChangeLink;
    TEnabledIndex FEnabledIndex = -1;
    QPointer<QMenu> FDropDownMenu;
    bool FWordWrap = false;
};

// ---- Actions and popup menus ------------------------------------------

// The action property that holds an action's image index.
constexpr const char* ActionImageIndexProperty = "ImageIndex";

// What both button kinds take over from their action: enabled, hint,
// visibility, the click (when CheckDefaults keeps what the button has) and
// the image index.
void ApplyActionChange(QWidget& Button, TNotifyEvent& OnClick, TEnabledIndex& EnabledIndex,
                       TDisabledIndex& DisabledIndex, QAction* Action, bool CheckDefaults);

// Binds a speed button or push button to an action: enabled, visible,
// hint and image index follow it, its checked state is a speed button's
// Down, and a click triggers it (when the button has no OnClick of its own).
class TImgButtonActionLink : public QObject {
    Q_OBJECT
public:
    TImgButtonActionLink(QWidget* Client, QAction* Action);
    QWidget* Client() const { return FClient; }
    QAction* Action() const { return FAction; }
    bool IsCheckedLinked() const;
    bool IsImageIndexLinked() const { return true; }
    void SetChecked(bool Value);
    void SetImageIndex(int32_t Value);

private:
    void ActionChanged();

    QPointer<QWidget> FClient;
    QPointer<QAction> FAction;
};

// Tells the active window when a popup menu opens (message 2301) and when
// it closes (2300, then 2302).
class TPopupListEx : public QObject {
    Q_OBJECT
public:
    static constexpr int WM_MENUCLOSED = 2300;
    static constexpr int WM_ENTERMENULOOP = 2301;
    static constexpr int WM_EXITMENULOOP = 2302;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
