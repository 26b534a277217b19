#pragma once

// The "Füllung:" panel of the object dialogs and property pages: a check
// panel that switches a composite fill on and off, its preview and a
// button (or a double click on the preview) that opens the fill editor.
// It edits the bound fill in place and reports every change of the user's
// through OnChange; the host decides about undo and copying back. A host
// binds either a fill of its own, which the panel only points at, or a
// copy that the panel holds until the host takes it back or frees it.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <memory>

class TFillInfo;
class TImgButton;
class TLayoutBasisSeite;
class TLayoutBereich;
class TLumCheckPanel;

class TFraFuellung3 : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraFuellung3(QWidget* Parent = nullptr);
    ~TFraFuellung3() override;

    // Binds the host's own fill (or none); loading does not notify.
    void SetFillInfo(TFillInfo* FillInfo, bool BildErlaubt, TLayoutBereich* Bereich);
    // Binds a copy that the panel holds from now on.
    void SetFillInfo(std::unique_ptr<TFillInfo> FillInfo, bool BildErlaubt, TLayoutBereich* Bereich);
    // The page or area takes the held copy as its fill; the panel keeps
    // nothing afterwards.
    void GetFillInfo(TLayoutBasisSeite& LayoutSeite);
    void GetFillInfo(TLayoutBereich& LayoutBereich);
    // Frees a held copy and forgets the fill.
    void FreeFillInfo();
    void SetEnabled(bool Enabled);

    TFillInfo* FillInfo() const { return FFillInfo; }

    // Opens the fill editor; a confirmed edit notifies.
    void BtnFuellungClick();

    TNotifyEvent OnChange;

    TLumCheckPanel* CPFuellung;
    QWidget* PBPreview;
    TImgButton* BtnFuellung;

private:
    void Bind(TFillInfo* FillInfo, bool BildErlaubt, TLayoutBereich* Bereich);
    void CPFuellungChecked();
    void Changed();
    // The held copy, handed to its new owner.
    std::unique_ptr<TFillInfo> TakeFillInfo();

    TFillInfo* FFillInfo = nullptr;
    std::unique_ptr<TFillInfo> FOwnFill;
    bool FUseImage = true;
    TLayoutBereich* FBereich = nullptr;
    bool FUpdating = false;
};
