#pragma once

// The tab row and the page controls of the program's dialogs: tabs painted
// by the program while the widget style is on (a gradient on the selected
// tab, turned texts on the side positions, an optional pane frame), a
// scroll position, wheel scrolling of an overflowing row, per-tab hints,
// and page controls whose tabs carry check boxes that switch their pages.

#include "controls/grid_routines.h"
#include "platform/vcl/vcl_object.h"

#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <cstdint>
#include <functional>

class TCustomImageList;
class TCheckTabSheet;
class TMyPageControl;

using TBeforeDrawTab =
    std::function<void(QWidget* Sender, QPainter* Canvas, int32_t TabIndex, const QRect& Rect, bool Active)>;
class TLumTabControl;
using TGetTabFont = std::function<void(TLumTabControl* Sender, int32_t Index, QFont& Font)>;
using TGetTabHint = std::function<void(TLumTabControl* Sender, int32_t Index, QString& TabHint)>;

// Enables or disables a container's controls depth first; the program's
// panels and group boxes look after their own children.
void SetChildrenEnabled(QWidget* Container, bool Value);
// The class library's Enabled: the panels' own state, else Qt's.
void SetControlEnabled(QWidget* Control, bool Value);

// The tab row both controls paint with.
class TLumTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit TLumTabBar(QWidget* Parent = nullptr);

    // The first tab not scrolled away; -1 when multi-line or without tabs.
    int32_t LeftTab() const;
    // Scrolls with the row's scroll buttons, as far as the row goes.
    void SetLeftTab(int32_t Value);
    // Qt's row has one line: the flag only switches the scroll buttons off.
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool Value);
    // The tabs reach past either end of the row.
    bool RowOverflows() const;
    // An image list makes the tabs its height + 8 high; none the automatic height.
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    int32_t TabHeight() const { return FTabHeight; }
    // The image of a tab; the tab's index unless a descendant knows better.
    virtual int32_t GetImageIndex(int32_t TabIndex) const;

    // Where the icon and the text of a tab go in its content rectangle.
    void TabContentRects(int32_t Index, const QRect& Content, QRect& IconRect, QRect& TextRect) const;

    // The wheel over Pos (in the row's coordinates): scrolls an overflowing
    // row one tab and swallows the turn.
    bool WheelAt(QPoint Pos, int Delta);

    TBeforeDrawTab OnBeforeDrawTab;

protected:
    // The widget that reports to OnBeforeDrawTab.
    virtual QWidget* Control() { return this; }
    virtual void AdjustTabFont(int32_t Index, QFont& Font);
    // Painted after a tab: the check box of a page.
    virtual void DrawTabExtras(QPainter& Painter, int32_t Index) { (void)Painter; (void)Index; }
    virtual void DrawTab(QPainter& Painter, int32_t Index);
    QString TabTextOf(int32_t Index) const { return tabText(Index); }

    QSize tabSizeHint(int Index) const override;
    // A tab added after the pictures were set gets its picture as well.
    void tabInserted(int Index) override;
    void paintEvent(QPaintEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    // The tab's picture as Qt's icon, so that Qt gives the tab its room.
    void SetTabPicture(int Index);

    bool FMultiLine = false;
    TCustomImageList* FImages = nullptr;
    int32_t FTabHeight = 0;
};

// A tab row without pages.
class TLumTabControl : public TLumTabBar {
    Q_OBJECT
public:
    explicit TLumTabControl(QWidget* Parent = nullptr);

    int32_t TabIndex() const { return currentIndex(); }
    void SetTabIndex(int32_t Value) { setCurrentIndex(Value); }
    // The tab at a point of the row: -2 without hint handler or tabs, -1
    // over the scroll buttons or between tabs.
    int32_t HintTabAt(QPoint Pos) const;
    // The hint over Pos and the area it belongs to; false when none shows.
    bool TabHint(QPoint Pos, QString& Text, QRect& Area);
    int32_t LastHintTab() const { return FLastHintTab; }

    TGetTabFont OnGetTabFont;
    TGetTabHint OnGetTabHint;

protected:
    void AdjustTabFont(int32_t Index, QFont& Font) override;
    bool event(QEvent* Event) override;

private:
    int32_t FLastHintTab = -2;
};

class TMyTabSheet : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TMyTabSheet(QWidget* Parent = nullptr);

    TMyPageControl* PageControl() const { return FPageControl; }
    // Moves the sheet into that page control (none takes it out).
    void SetPageControl(TMyPageControl* Value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    int32_t ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int32_t Value) { FImageIndex = Value; }
    // Its index among the page control's pages.
    int32_t PageIndex() const;

protected:
    // The text its tab shows.
    virtual QString TabText() const { return FCaption; }
    void UpdateTab();
    void paintEvent(QPaintEvent* Event) override;

private:
    friend class TMyPageControl;
    QPointer<TMyPageControl> FPageControl;
    QString FCaption;
    bool FTabVisible = true;
    int32_t FImageIndex = -1;
};

// The tab row of a page control.
class TPageTabBar : public TLumTabBar {
    Q_OBJECT
public:
    explicit TPageTabBar(TMyPageControl* Owner);
    int32_t GetImageIndex(int32_t TabIndex) const override;

protected:
    QWidget* Control() override;
    TMyPageControl* FOwner;
};

class TMyPageControl : public QTabWidget, public TObject {
    Q_OBJECT
public:
    explicit TMyPageControl(QWidget* Parent = nullptr);

    TLumTabBar* TabBar() const { return FTabBar; }
    int32_t PageCount() const { return count(); }
    TMyTabSheet* Pages(int32_t Index) const;
    TMyTabSheet* ActivePage() const;
    void SetActivePage(TMyTabSheet* Value);
    // The sheet that the T-th visible tab shows.
    TMyTabSheet* TabSheetOfVisibleTab(int32_t TabIndex) const;
    int32_t LeftTab() const { return FTabBar->LeftTab(); }
    void SetLeftTab(int32_t Value) { FTabBar->SetLeftTab(Value); }
    bool ShowBorder() const { return FShowBorder; }
    void SetShowBorder(bool Value);
    void SetImages(TCustomImageList* Value) { FTabBar->SetImages(Value); }

    TBeforeDrawTab OnBeforeDrawTab;
    TNotifyEvent OnChange;

protected:
    // MakeBar makes the tab row of a descendant.
    TMyPageControl(QWidget* Parent, const std::function<TPageTabBar*(TMyPageControl*)>& MakeBar);
    void paintEvent(QPaintEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    friend class TMyTabSheet;
    TPageTabBar* FTabBar;
    bool FShowBorder = true;
};

class TCheckTabSheet : public TMyTabSheet {
    Q_OBJECT
public:
    explicit TCheckTabSheet(QWidget* Parent = nullptr);

    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    bool AutoEnable() const { return FAutoEnable; }
    void SetAutoEnable(bool Value);
    // Where the box was last painted, in the page control's tab row.
    QRect CheckBoxRect() const { return FCheckBoxRect; }
    void SetCheckBoxRect(const QRect& Value) { FCheckBoxRect = Value; }
    TCheckBoxState CheckBoxState() const { return FCheckBoxState; }
    void SetCheckBoxState(TCheckBoxState Value);
    bool Checked() const { return FCheckBoxState == cbChecked; }
    void SetChecked(bool Value) { SetCheckBoxState(Value ? cbChecked : cbUnchecked); }
    // False hides the box and ignores clicks on it.
    bool ShowCheckbox() const { return FShowCheckBox; }
    void SetShowCheckbox(bool Value);

    // The user's click on the box: unchecked, (grayed,) checked, unchecked.
    void ToggleClickCheck();
    // Enables the sheet's controls exactly when it is checked.
    void UpdateChildren();

    TNotifyEvent OnClickCheck;

protected:
    virtual void DoClickCheck();
    QString TabText() const override;

private:
    bool FAutoEnable = true;
    bool FAllowGrayed = false;
    bool FShowCheckBox = true;
    QRect FCheckBoxRect;
    TCheckBoxState FCheckBoxState = cbUnchecked;
};

// The tab row of a check page control: boxes drawn on the tabs, presses
// and releases on a box handled before the row sees them.
class TCheckTabBar : public TPageTabBar {
    Q_OBJECT
public:
    explicit TCheckTabBar(TMyPageControl* Owner) : TPageTabBar(Owner) {}
    // The box of a tab in the row's coordinates; empty when it has none.
    QRect CheckBoxRectOf(int32_t Index) const;
    int32_t HotIndex() const { return FHotIndex; }
    int32_t Pressed() const { return FPressed; }

protected:
    void DrawTabExtras(QPainter& Painter, int32_t Index) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    TCheckTabSheet* SheetOf(int32_t Index) const;
    int32_t BoxAt(QPoint Pos) const;

    int32_t FHotIndex = -1;
    int32_t FPressed = -1;
};

class TCheckPageControl : public TMyPageControl {
    Q_OBJECT
public:
    explicit TCheckPageControl(QWidget* Parent = nullptr);
    TCheckTabSheet* ActivePage() const;
    TCheckTabSheet* GetTabSheet(int32_t TabIndex) const;
};
