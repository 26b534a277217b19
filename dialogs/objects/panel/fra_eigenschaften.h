#pragma once

// The visible properties panel: TFraEigenschaften, the one panel frame
// docked into the main window's panel at its right edge (caption with the
// kind and name of the shown object, a collapse button and the scroll box
// of groups), and TFraEigenschaft, the frame of one group (caption bar
// with picture and open/close button, the property frame below it).

#include "platform/vcl/vcl_object.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class QLabel;
class TFeldBasis;
class TFieldPropGroup;
class QToolButton;
class TInfoLabel;
class TLumPanel;
class TLumScrollBox;

class TFraEigenschaften : public QWidget, public TObject {
    Q_OBJECT
public:
    // Makes the one panel on the first call (owned by Panel) and puts it
    // into Panel, whose width it then sets.
    static void DockTo(QWidget* Panel);
    // The one panel, null before DockTo and after its dock panel went.
    static TFraEigenschaften* Instance();

    // Opens the panel (412 px, more while the vertical bar shows) and shows
    // the current selection; Collapse hides it behind a 20-px strip.
    void Expand();
    void Collapse();
    bool Changing() const { return FChanging; }
    // While open: the dock panel as wide as the groups need (412 px, more
    // while the vertical bar shows).
    void KeepWidth();

    // The caption of the shown object, or of the empty state.
    void SetFeld(TFeldBasis* Feld);
    void UpdateName();
    void Clear(bool Editable, bool Grouped);
    QString FeldText() const;

    // Follows the clipboard while joined: OnDrawClipboard fires on every
    // change. Leaving clears OnDrawClipboard.
    void SetClipboadViewer();
    void UnsetClipboadViewer();
    bool ViewerSet() const { return FViewerSet; }
    TNotifyEvent OnDrawClipboard;

    TLumPanel* PnCaption;
    QWidget* PBFeldTyp;
    QLabel* Label1;
    TInfoLabel* TxtFeldtyp;
    QToolButton* BtnClose;
    TLumScrollBox* SBEigenschaften;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    explicit TFraEigenschaften(QWidget* Parent);
    void PBFeldTypPaint();
    // The dock panel's open width: 412 px plus the bar while it shows.
    void SetDockWidth();
    void SBEigenschaftenResize();

    TFeldBasis* FFeld = nullptr;
    bool FGrouped = false;
    bool FChanging = false;
    QPointer<QWidget> FDockPanel;
    bool FViewerSet = false;
    QMetaObject::Connection FClipboardLink;
};

class TFraEigenschaft : public QWidget, public TObject {
    Q_OBJECT
public:
    // The height of a closed group.
    static constexpr int32_t ClosedHeight = 26;

    explicit TFraEigenschaft(QWidget* Parent = nullptr);
    ~TFraEigenschaft() override;

    // Shows FieldProp's caption and picture, open or closed as it says.
    void SetFieldProp(TFieldPropGroup* FieldProp);
    TFieldPropGroup* FieldProp() const { return FFieldProp; }
    void FrameOpen();
    void FrameClose();
    bool IsOpen() const;
    void ChangeCaption(const QString& Value);
    int32_t FrameHeight() const { return FFrameHeight; }
    // The hosted frame's height; an open group takes it at once.
    void SetFrameHeight(int32_t Value);
    // Disabling closes an open group; enabling reopens what was open.
    void SetGroupEnabled(bool Value);

    // Where the property frame goes.
    TLumPanel* PnClient;
    TLumPanel* PnCaption;
    QWidget* PBImage;
    QLabel* TxtCaption;
    QToolButton* BtnOpenClose;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void BtnOpenCloseClick();
    void PBImagePaint();
    void SetCaptionColours(bool Active);
    void ShowArrow();
    // The scroll box stacks its groups again and refits its ranges.
    void Restack();

    TFieldPropGroup* FFieldProp = nullptr;
    int32_t FFrameHeight = 0;
    bool FWasOpen = false;
    bool FAktiv = false;
};

// Stacks the visible groups of a scroll box from the top in their order,
// as wide as the box, and refits its ranges.
void StackGroups(TLumScrollBox& Box);
