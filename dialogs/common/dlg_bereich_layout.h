#pragma once

// The area dialog: margins, font and background fill of a page area. The
// font and fill frames belong to the editors of fills and fonts; they
// are made through factories that those editors register. Until both
// are registered the area dialog cannot be opened.

#include "controls/forms.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QWidget;
class TExtDialog;
class TFillInfo;
class TFloatInput;
class TFontInfo;
class TImgButton;
class TLayoutBereich;

// The font frame as the area dialog uses it.
class TBereichFontFrame {
public:
    virtual ~TBereichFontFrame() = default;
    virtual QWidget* Widget() = 0;
    // The frame edits DefinedFont in place; ParentFont is shown while the
    // parent's font is chosen.
    virtual void SetInfos(TFontInfo& DefinedFont, const TFontInfo& ParentFont, bool UseParentFont,
                          const QString& Text, const QString& DlgTitle) = 0;
    // The captions of the parent-font choice and of its take-over button.
    virtual void SetParentCaptions(const QString& RBFontParent, const QString& BtnBereich) = 0;
    virtual QString RBFontParentCaption() const = 0;
    virtual QString BtnBereichCaption() const = 0;
    // The parent's font is chosen.
    virtual bool UseParentFont() const = 0;
};

// The fill frame as the area dialog uses it.
class TBereichFillFrame {
public:
    virtual ~TBereichFillFrame() = default;
    virtual QWidget* Widget() = 0;
    virtual void SetTitle(const QString& Title) = 0;
    // The frame edits its own copy of Fill.
    virtual void SetFillInfo(const TFillInfo& Fill, bool PictureAllowed, TLayoutBereich* Bereich) = 0;
    // Hands the edited fill to the area.
    virtual void GetFillInfo(TLayoutBereich& Bereich) = 0;
    // Drops the copy.
    virtual void FreeFillInfo() = 0;
};

using TBereichFontFrameFactory = std::function<std::unique_ptr<TBereichFontFrame>(QWidget* Parent)>;
using TBereichFillFrameFactory = std::function<std::unique_ptr<TBereichFillFrame>(QWidget* Parent)>;
// Registered by the editors of fonts and of fills at start-up, each its
// own; none takes a factory back. Either setter frees the kept dialog,
// whose frames the previous factories made.
void SetBereichFontFrameFactory(TBereichFontFrameFactory FontFrame);
void SetBereichFillFrameFactory(TBereichFillFrameFactory FillFrame);
// Whether both frames can be made, so that the area commands may run.
bool BereichLayoutAvailable();

class TDlgBereichLayout;
// Adapts the dialog's captions to the thing LayoutBereich stands for.
using TSetBereichLayout = std::function<void(TDlgBereichLayout* Dialog, TLayoutBereich* LayoutBereich)>;

class TDlgBereichLayout : public TForm {
    Q_OBJECT
public:
    TDlgBereichLayout(std::unique_ptr<TBereichFontFrame> FontFrame, std::unique_ptr<TBereichFillFrame> FillFrame,
                      QWidget* Parent = nullptr);
    ~TDlgBereichLayout() override;

    // Yes records an undo step of the area and takes margins, fill and
    // font; whether Yes was chosen. False without registered frames.
    static bool Execute(TLayoutBereich& LayoutBereich, const TSetBereichLayout& OnSetBereichLayout,
                        bool ZeigeAlleSeiten, TLayoutBereich* Bereich);
    // The kept form, made on first use; null without registered frames.
    static TDlgBereichLayout* Instance();
    static void FreeInstance();

    TBereichFontFrame* FraSchrift() const { return FFraSchrift.get(); }
    TBereichFillFrame* FraFuellung() const { return FFraFuellung.get(); }
    TLayoutBereich* Bereich() const { return FBereich; }

    TFloatInput* FILinks;
    TFloatInput* FIRechts;
    TFloatInput* FIOben;
    TFloatInput* FIUnten;
    QCheckBox* CBAlleSeiten;
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgRangeError;

private:
    std::unique_ptr<TBereichFontFrame> FFraSchrift;
    std::unique_ptr<TBereichFillFrame> FFraFuellung;
    TLayoutBereich* FBereich = nullptr;
};
