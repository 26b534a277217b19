#pragma once

// The button bar at the right edge of every object dialog: four small
// buttons that move the dialog into a corner of the screen, then preview,
// assign, reset, accept, discard and help. Accept and discard set the
// dialog's modal result; every button reports itself to the dialog.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <functional>
#include <memory>

class TExtDialog;
class TImgSpeedBtn;
class TLumPanel;

enum TFraDlgBtnType { fdbPreview, fdbOpenChange, fdbReset, fdbCloseChange, fdbCancel, fdbHelp };

using TFraDlgBtnClick = std::function<void(TObject* Sender, TFraDlgBtnType BtnType)>;

// The exit notification to the focused control of Window: a numeric input
// there takes its text when the text is a valid value. An invalid one is
// left to the dialog's own check, which reports it once.
void SendExitToFocus(QWidget* Window);

class TFraDlgButtons : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraDlgButtons(QWidget* Parent = nullptr);
    ~TFraDlgButtons() override;

    // Assign, reset and accept follow Enabled; preview is enabled only with
    // Enabled while changes do not show at once (DlgAutoUpdate off).
    void SetEnabled(bool Enabled);
    // With unaccepted changes (accept enabled) asks "Verwerfen?"; true
    // only for Yes. Without changes true.
    bool CanClose();

    TLumPanel* PnButtons;
    TImgSpeedBtn* BtnTopLeft;
    TImgSpeedBtn* BtnTopRight;
    TImgSpeedBtn* BtnButtomLeft;
    TImgSpeedBtn* BtnButtonRight;
    TImgSpeedBtn* BtnVorschau;
    TImgSpeedBtn* BtnZuweisen;
    TImgSpeedBtn* BtnReset;
    TImgSpeedBtn* BtnUebernehmen;
    TImgSpeedBtn* BtnVerwerfen;
    TImgSpeedBtn* BtnHilfe;
    std::unique_ptr<TExtDialog> DlgDoCancel;

    TFraDlgBtnClick OnBtnClick;

private:
    // Moves the bar's window into a corner of its screen's work area.
    void MoveToCorner(bool Right, bool Bottom);
    void Click(TFraDlgBtnType BtnType);
};
