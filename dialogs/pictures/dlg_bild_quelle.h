#pragma once

// The modal dialog in which the user chooses where a picture comes from and
// which effects are applied to it, with a live preview at the left and one
// collapsible panel per stage of the chain at the right: the source, the
// effects in the order they are applied, and the output. It edits a clone
// of the caller's chain and copies it back only on "Übernehmen".

#include "base/basics_rects.h"
#include "controls/forms.h"

#include <QImage>
#include <QRect>

#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class TImgSpeedBtn;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QWidget;
class TBildFilterBasis;
class TDragablePanel;
class TDragablePanelGroup;
class TExtDialog;
class TFraBFAusgabe;
class TFraBFOriginal;
class TImageInfos;
class TImgSpeedBtn;
class TLumColorBox;
class TGPBitmap;
class TPreviewBox;

class TDlgBildQuelle : public TForm {
    Q_OBJECT
public:
    explicit TDlgBildQuelle(QWidget* Parent = nullptr);
    ~TDlgBildQuelle() override;

    // Edits ImageInfos (a new picture enters the picture store shared when
    // InCache); true when the user confirmed, after the chain was copied
    // into ImageInfos.
    static bool Execute(TImageInfos& ImageInfos, bool InCache, bool Seriendruck);
    // The dialog of the run, made on first use.
    static TDlgBildQuelle& Instance();

    // One opening on ImageInfos, shown modally; as Execute.
    bool Bearbeiten(TImageInfos& ImageInfos, bool InCache, bool Seriendruck);

    QRadioButton* RBOriginal;
    QRadioButton* RBEffekt;
    QRadioButton* RBAusgabe;
    QLabel* TxtZoom;
    QSpinBox* UDZoom;
    QScrollArea* SBBild;
    TPreviewBox* PBBild;
    TImgSpeedBtn* BtnHelp;
    TImgSpeedBtn* BtnAddEffekt;
    TDragablePanelGroup* DPGEffekte;
    QPushButton* BtnUebernehmen;
    QPushButton* BtnVerwerfen;
    QMenu* PMAddEffekt;
    std::unique_ptr<TExtDialog> DlgDeleteFilter;
    std::unique_ptr<TExtDialog> DlgDoCancel;

    TFraBFOriginal* FraBFOriginal() const { return FFraBFOriginal; }
    TFraBFAusgabe* FraBFAusgabe() const { return FFraBFAusgabe; }
    // The clone being edited; null while the dialog is closed.
    TImageInfos* ImageInfos() const { return FImageInfos.get(); }
    int ShowImage() const { return FShowImage; }
    bool Changed() const { return FChanged; }
    TBildFilterBasis* AktEffekt() const { return FAktEffekt; }
    // Where the source picture was last drawn in the paint box.
    const QRect& PicRect() const { return FPicRect; }
    // The section frame being edited, in picture pixels.
    const TRect& BmpRect() const { return FBmpRect; }
    // The picture the preview shows now, as drawn into the paint box.
    const QImage& PreviewImage() const { return FPreview; }

    void AddEffekt(int Typ);
    void BtnVerwerfenClick();
    void SetShowImage(int Mode);
    void UpdateZoom();
    // The frames' events.
    void FrameChanged();
    void OrgImageChanged();
    void FrameColorPicker(TImgSpeedBtn* Button, TLumColorBox* Box, TBildFilterBasis* Effekt);

    // The preview's paint box.
    // Paints the part Exposed of the paint box.
    void PBBildPaint(QPainter& Canvas, const QRect& Exposed);
    void PBBildMouseMove(QPoint Pos, Qt::MouseButtons Buttons);
    void PBBildMouseDown(QPoint Pos, Qt::MouseButton Button);
    void PBBildMouseUp(Qt::MouseButton Button);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    TDragablePanel* CreateEffektPanel(TBildFilterBasis* Effekt);
    void PanelSelected(TDragablePanel* Panel);
    void SetColPickEffekt(TBildFilterBasis* Effekt);
    void UpdateOrgBitmap();
    // The shown picture changed: it is drawn anew at the next paint.
    void InvalidatePreview();
    // Ends a colour picking, the frame taking the colour its box shows.
    void EndPicking();
    // The picture of the current mode; null without one.
    TGPBitmap* ModeBitmap();

    std::unique_ptr<TImageInfos> FImageInfos;
    bool FChanged = false;
    int FShowImage = 0;
    TGPBitmap* FOrgBitmap = nullptr;
    double FZoom = 1.0;
    TBildFilterBasis* FAktEffekt = nullptr;
    TImgSpeedBtn* FColorPicker = nullptr;
    TLumColorBox* FColorBox = nullptr;
    TBildFilterBasis* FColPickEffekt = nullptr;
    TFraBFOriginal* FFraBFOriginal;
    TFraBFAusgabe* FFraBFAusgabe;
    // The effect view's picture, kept until the chain is invalidated or
    // another effect becomes current.
    // Owned by the chain until its next preview call or invalidation, both
    // of which clear FEffektBitmapOf.
    TGPBitmap* FEffektBitmap = nullptr;
    const TBildFilterBasis* FEffektBitmapOf = nullptr;
    // The section being edited, in picture pixels, where the source picture
    // and the section frame were last drawn in the paint box, the frame's
    // part under the mouse and the last mouse position (picture pixels while
    // editing the frame, paint-box pixels while picking; -1 after the
    // pointer left the preview while picking).
    TRect FBmpRect{0, 0, 0, 0};
    QRect FPicRect;
    TRect FPicFrame{0, 0, 0, 0};
    THitArea FHitArea = haNoHit;
    QPoint FMouse{-1, -1};
    double FFaktorX = 1.0;
    double FFaktorY = 1.0;
    QPoint BildPunkt(QPoint Pos) const;
    // The section frame is edited in the source view while the source is a
    // section.
    bool EditsSection() const;
    void MoveFrame(QPoint Punkt);
    void SetHitCursor(QPoint Pos);
    void PickColour(QPoint Pos);
    // The preview as last drawn; colours are picked from it.
    QImage FPreview;
    bool FPreviewStale = true;
};
