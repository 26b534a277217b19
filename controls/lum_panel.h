#pragma once

// The program's panels: an enabled state of their own that is passed on
// to everything inside while the panel widget itself stays enabled (and
// keeps receiving the mouse), bevels on chosen edges with a border colour
// between them, an extra client indent, transparency and a flat look; a
// group box with the same enabled state; a panel whose caption is a check
// box switching its contents; a panel that takes dropped files.

#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/vcl_object.h"

#include <QGroupBox>
#include <QWidget>

#include <cstdint>

class QPainter;
class TMyCheckBox;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TBevelEdge : uint8_t { beLeft = 1, beTop = 2, beRight = 4, beBottom = 8 };
using TBevelEdges = uint8_t;
constexpr TBevelEdges AllBevelEdges = beLeft | beTop | beRight | beBottom;

// The size of the system's check-box glyph, measured once at start-up.
void MeasureCheckBoxGlyph();
QSize CheckBoxGlyphSize();

// Passes an enabled state to every descendant of Control, one by one
// through ordinary containers; the program's panels and group boxes pass
// it on themselves.
void EnableChildControls(QWidget* Control, bool Value);

class TCustomLumPanel : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TCustomLumPanel(QWidget* Parent = nullptr);

    // The panel's own enabled state; the widget stays enabled for Qt.
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);

    TBevelEdges BevelEdges() const { return FBevelEdges; }
    void SetBevelEdges(TBevelEdges Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    int32_t BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int32_t Value);
    int32_t BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int32_t Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    int32_t ClientIndent() const { return FClientIndent; }
    void SetClientIndent(int32_t Value);
    bool CtlThreeD() const { return FCtl3D; }
    void SetCtlThreeD(bool Value);
    bool Flat() const { return FFlat; }
    virtual void SetFlat(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // With the widget style a panel on its parent's background fills nothing.
    bool ParentBackground() const { return FParentBackground; }
    void SetParentBackground(bool Value);

    TRect InnerRect() const { return GetInnerRect(); }
    virtual TRect GetFrameRect() const;
    virtual TRect GetInnerRect() const;

    TNotifyEvent OnChange;
    TNotifyEvent OnPaint;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    virtual void Change();
    virtual void PaintFrame(QPainter& Canvas);
    virtual void PaintBackground(QPainter& Canvas);
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void DrawCaption(QPainter& Canvas, const QRect& Rect, int Flags);
    virtual void CaptionChanged() {}
    // The children's area: bevels and border, then the client indent.
    void UpdateClientArea();
    bool FillsBackground() const;
    // A child shown in a disabled panel takes the panel's state.
    virtual void ChildAdded(QWidget* Child);

    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

    bool FEnabled = true;

private:
    TBevelEdges FBevelEdges = AllBevelEdges;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int32_t FBevelWidth = 1;
    int32_t FBorderWidth = 0;
    TColor FBorderColor = clBtnFace;
    TBorderStyle FBorderStyle = bsNone;
    int32_t FClientIndent = 0;
    bool FCtl3D = true;
    bool FFlat = false;
    bool FTransparent = false;
    TColor FColor = clBtnFace;
    QString FCaption;
    TAlignment FAlignment = taCenter;
    bool FParentBackground = true;
};

class TLumPanel : public TCustomLumPanel {
    Q_OBJECT
public:
    using TCustomLumPanel::TCustomLumPanel;
};

class TLumGroupBox : public QGroupBox, public TObject {
    Q_OBJECT
public:
    explicit TLumGroupBox(QWidget* Parent = nullptr);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    QString Caption() const { return title(); }
    void SetCaption(const QString& Value) { setTitle(Value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    TNotifyEvent OnChange;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    bool FEnabled = true;
    TColor FColor = clBtnFace;
};

class TLumCheckPanel : public TCustomLumPanel {
    Q_OBJECT
public:
    explicit TLumCheckPanel(QWidget* Parent = nullptr);

    // The contents are enabled when the panel is and the box is checked.
    void SetEnabled(bool Value) override;
    bool Checked() const;
    void SetChecked(bool Value);
    bool GroupBoxFrame() const { return FGroupBoxFrame; }
    void SetGroupBoxFrame(bool Value);
    int32_t Indent() const { return FIndent; }
    void SetIndent(int32_t Value);
    TMyCheckBox* CheckBox() const { return FCheckBox; }

    // The frame's top runs through the middle of the check box.
    TRect GetFrameRect() const override;

    TNotifyEvent OnChecked;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void CaptionChanged() override;
    void ChildAdded(QWidget* Child) override;

private:
    void CheckBoxClick();
    void AdjustCheckBoxSize();

    TMyCheckBox* FCheckBox;
    int32_t FIndent = 8;
    bool FGroupBoxFrame = true;
    bool FClicked = false;
};

class TDropFilesPanel : public TLumPanel {
    Q_OBJECT
public:
    explicit TDropFilesPanel(QWidget* Parent = nullptr);

    // The accepted files of the last drop.
    const TStringList& DropedFiles() const { return FDropedFiles; }
    // Extensions, each kept lower case with a leading "."; empty lines go.
    const TStringList& AllowedFileExt() const { return FAllowedFileExt; }
    void SetAllowedFileExt(const TStringList& List);
    // True for every file while no extension is given.
    bool IsAllowedFile(const QString& Name) const;

    TNotifyEvent OnDropFiles;

protected:
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    TStringList FDropedFiles;
    TStringList FAllowedFileExt;
};
