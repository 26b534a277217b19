#pragma once

// The message dialog through which every message, warning, error and
// question reaches the user: each call builds a fresh window from title,
// type, symbol, buttons and text lines (with format placeholders), sounds,
// shows it modally, returns the pressed button and frees the window. The
// same content can point at a control as a balloon. InputQueryDlg asks
// for one line of text.

#include "base/basics_forms.h"
#include "controls/forms.h"
#include "controls/image_buttons.h"
#include "drawing/gp_pictures.h"
#include "platform/vcl/format.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/vcl_object.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPointer>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class QTimer;
class TMyCheckBox;
class TExtDialog;

enum TBtnSize { bsNeededSize, bsDefaultSize, bsSameSize };
// Scoped: the bs names are also the button states' and brush styles'.
enum class TBevelSize { bsNone, bsTextOnly, bsAll };
enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum class TBevelStyle { bsLowered, bsRaised };
enum TExtDlgSymbSize { ssAuto, ss32x32, ss48x48, ss64x64 };
enum TBtnSystem { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll };
// A set of TBtnSystem: bit n is ordinal n.
using TBtnSystemSet = uint8_t;
constexpr TBtnSystemSet BtnSet(std::initializer_list<TBtnSystem> Members)
{
    TBtnSystemSet set = 0;
    for (TBtnSystem m : Members)
        set = static_cast<TBtnSystemSet>(set | (1u << m));
    return set;
}
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
using TExtDlgSymbolIndex = int32_t;

// Whether the dialogs sound; set at start-up.
extern bool DlgSoundEnabled;

// The default title and standard symbol (-1: none) of a dialog type.
QString DlgTypeTitle(TMsgDlgType Type);
TExtDlgSymbolIndex DlgTypeSymbol(TMsgDlgType Type);
// The symbol size in effect for list symbols at a screen resolution.
int32_t DlgSymbolSize(TExtDlgSymbSize Size, int32_t PixelsPerInch);

// One extra button of a dialog.
class TExtDlgButton : public TObject {
public:
    QString Caption;
    bool DefaultImages = true;
    TDisabledIndex DisabledIndex = -1;
    TEnabledIndex EnabledIndex = -1;
    TImgButtonKind Kind = bkCustom;
    void Assign(const TExtDlgButton& Source) { *this = Source; }
};

class TExtDlgButtons : public TObject {
public:
    explicit TExtDlgButtons(TExtDialog* Parent) : FParent(Parent) {}
    TExtDialog* Parent() const { return FParent; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TExtDlgButton* Items(int Index) const { return FItems.at(Index).get(); }
    TExtDlgButton* Add();
    void Delete(int Index);
    void Clear();
    void Assign(const TExtDlgButtons& Source);
    virtual void Update() {}

private:
    TExtDialog* FParent;
    std::vector<std::unique_ptr<TExtDlgButton>> FItems;
};

// The window of one call.
class TExtDlgWindow : public TForm {
    Q_OBJECT
public:
    TExtDlgWindow(TExtDialog* Parent, bool Balloon);
    TExtDialog* Dialog() const { return FParent; }
    std::vector<TImgButton*> Buttons;
    QWidget* PaintBox = nullptr;
    TMyCheckBox* CheckBox = nullptr;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TExtDialog* FParent;
    bool FBalloon;
};

class TExtDialog : public TObject {
public:
    // The owner widget; "the owner is a form" means a top-level widget.
    explicit TExtDialog(QWidget* Owner = nullptr);
    ~TExtDialog() override;

    TAlignment Alignment = taLeftJustify;
    TStringList BtnCaptions;  // kept, not used
    TBevelSize Bevel = TBevelSize::bsNone;
    TBevelShape BevelShape = TBevelShape::bsBox;
    TBevelStyle BevelStyle = TBevelStyle::bsLowered;
    int32_t BtnMinWidth = 0;
    TBtnSize BtnSize = bsSameSize;
    bool CheckBoxChecked = false;
    QString CheckBoxCaption;
    TMsgDlgType DialogType = mtCustom;
    TCustomImageList* DisabledImages = nullptr;
    TCustomImageList* EnabledImages = nullptr;
    QIcon Icon;
    TMyPicture Symbol;
    TExtDlgSymbolIndex SymbolIndex = -1;
    TExtDlgSymbSize SymbolSize = ssAuto;
    TMyImageList* Images = nullptr;  // kept, not used
    TStringList BtnGlyphs;           // kept, not used
    TStringList Info;
    bool ModulSound = true;
    bool NewStyle = false;
    TDlgPos Position = poScreenCenter;
    bool ShowAccelChar = true;
    bool Sound = true;
    QString Title;
    int32_t HelpContext = 0;
    // Seconds after which the window closes by itself; 0 never.
    int32_t AutoClose = 0;

    TExtDlgButtons& DlgButtons() { return FDlgButtons; }
    void SetDlgButtons(const TExtDlgButtons& Value) { FDlgButtons.Assign(Value); }
    int32_t BtnDefault() const { return FBtnDefault; }
    // Clamped to 1..the number of buttons.
    void SetBtnDefault(int32_t Value);
    TBtnSystemSet BtnSystem() const { return FBtnSystem; }
    // An empty set without extra buttons becomes [mbOK]; BtnDefault follows.
    void SetBtnSystem(TBtnSystemSet Value);
    const QFont& Font() const { return FFont; }
    void SetFont(const QFont& Value);
    const QFont& BtnFont() const { return FBtnFont; }
    void SetBtnFont(const QFont& Value);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    bool BtnParentFont() const { return FBtnParentFont; }
    void SetBtnParentFont(bool Value);

    // The modal result.
    int32_t Execute();
    int32_t ExecuteParams(std::initializer_list<TVarRec> Args);
    // Near the screen point (X, Y).
    int32_t ExecuteParams(int32_t X, int32_t Y, std::initializer_list<TVarRec> Args, int32_t OffsetY);
    // As a balloon below (or above) Control.
    int32_t ShowBalloon(QWidget* Control, int32_t Offset);
    int32_t ShowBalloon(QWidget* Control, int32_t Offset, std::initializer_list<TVarRec> Args);
    void AddButton(const QString& ACaption, bool ADefaultImages, int32_t AEnabledIndex, int32_t ADisabledIndex);
    void BringToFront();

    bool IsVisible() const { return FWindow != nullptr; }
    // The text of the current call.
    QString Text() const { return FText; }
    // The window while a call runs.
    TExtDlgWindow* Window() const { return FWindow; }
    // Layout results of the current window: the text rectangle and the
    // stem point (window coordinates) of a balloon.
    TRect TextRect() const { return FTextRect; }
    QPoint StemPoint() const { return FStem; }
    bool PopAbove() const { return FPopAbove; }
    // The resolution the windows are built for; 0 takes the screen's.
    int32_t PixelsPerInch = 0;

private:
    friend class TExtDlgWindow;
    int32_t ButtonCount() const;
    QString JoinedInfo() const;
    int32_t Run(const QString& Text, int32_t X, int32_t Y, int32_t OffsetY);
    int32_t RunBalloon(const QString& Text, QWidget* Control, int32_t Offset);
    void BuildWindow(bool Balloon);
    void StartTimer();
    void Beep() const;
    int32_t ShowModal();
    void Cleanup();
    int32_t Scaled(int32_t Value) const;
    void PaintText(QPainter& Painter) const;
    void PaintSymbol(QWidget* Box) const;
    void PaintBalloon(QPainter& Painter, const QRect& Client) const;

    QPointer<QWidget> FOwner;
    TExtDlgButtons FDlgButtons{this};
    int32_t FBtnDefault = 1;
    TBtnSystemSet FBtnSystem = BtnSet({mbOK});
    QFont FFont;
    QFont FBtnFont;
    bool FParentFont = false;
    bool FBtnParentFont = false;

    QString FText;
    TRect FTextRect;
    TExtDlgWindow* FWindow = nullptr;
    std::unique_ptr<QTimer> FTimer;
    bool FBalloon = false;
    QPoint FStem;
    bool FPopAbove = false;
    int32_t FPPI = 96;
    int32_t FSymbolSize = 32;
    int32_t FTitleBand = 0;
};

// Asks for one line of text; true and the new Value on OK.
bool InputQueryDlg(const QString& Caption, const QString& Prompt, QString& Value, int32_t MinWidth,
                   int32_t MaxLength);

class QLabel;
class QLineEdit;

// The form of InputQueryDlg.
class TDlgForm : public TForm {
    Q_OBJECT
public:
    TDlgForm(const QString& Caption, const QString& Prompt, const QString& Value, int32_t MinWidth,
             int32_t MaxLength);
    QLabel* FPrompt;
    QLineEdit* FEdit;
    TImgButton* FBtnOK;
    TImgButton* FBtnCancel;
};
