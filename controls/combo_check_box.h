#pragma once

// A box that looks like a combo box: its arrow opens a list of items that
// can be checked, and the box shows the checked items as a comma-separated
// text (the holiday dialog chooses several regions with it).

#include "controls/forms.h"
#include "controls/lum_panel.h"

#include <QPointer>
#include <QString>

#include <functional>

class QListWidget;
class TComboCheckBox;
class TGlyphSpeedBtn;
class TLumPanel;

// How the list arranges its items: one column; columns filled top to
// bottom; rows filled left to right.
enum TCBArrangement { cbaList, cbaVertCols, cbaHorzCols };

// Lets the owner supply the shown text; an empty text shows the checked
// captions.
using TGetComboCheckBoxText = std::function<void(TComboCheckBox* Sender, QString& Text)>;

// The drop-down: a frameless stay-on-top window with the checkable list.
class TFrmCheckBox : public TForm {
    Q_OBJECT
public:
    explicit TFrmCheckBox(TComboCheckBox* ComboCheckBox);
    ~TFrmCheckBox() override;

    QListWidget* ListView1() const { return FListView; }
    void ForgetBox() { FComboCheckBox = nullptr; }
    // A check changed: tells the box when the number of checked items
    // differs from the last one seen.
    void ListView1Change();
    // The form lost the activation: the box closes its list unless the
    // mouse is over the box.
    void Deactivated();

protected:
    void changeEvent(QEvent* Event) override;

private:
    TComboCheckBox* FComboCheckBox;
    int FChkCount = 0;
    TLumPanel* FLumPanel1;
    QListWidget* FListView;
};

class TComboCheckBox : public TCustomLumPanel {
    Q_OBJECT
public:
    explicit TComboCheckBox(QWidget* Parent = nullptr);
    ~TComboCheckBox() override;

    // The list's items (the drop-down is made when needed).
    QListWidget* Items();
    // Adds an item with its check state.
    void AddItem(const QString& Caption, bool Checked = false);
    TCBArrangement Arrangement() const { return FArrangement; }
    void SetArrangement(TCBArrangement Value);
    int32_t ItemBoxHeight() const { return FItemBoxHeight; }
    void SetItemBoxHeight(int32_t Value) { FItemBoxHeight = Value; }
    bool DroppedDown() const { return FDroppedDown; }
    TGlyphSpeedBtn* Button() const { return FButton; }
    TFrmCheckBox* FrmCheckBox() const { return FFrmCheckBox.get(); }

    // What the box shows: OnGetText's text, or the checked captions
    // joined by ", ".
    QString Text();
    // Opens or closes the list while the box is enabled.
    void Click();
    void DropDown();
    void CloseUp();
    // An open list closes.
    void SetEnabled(bool Value) override;
    // A check changed while the list is open.
    void CheckChanged();

    TGetComboCheckBoxText OnGetText;

protected:
    // Enabling or disabling fires no OnChange here.
    void Change() override {}
    void DrawCaption(QPainter& Canvas, const QRect& Rect, int Flags) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void CreateForm();

    TGlyphSpeedBtn* FButton;
    bool FDroppedDown = false;
    std::unique_ptr<TFrmCheckBox> FFrmCheckBox;
    TCBArrangement FArrangement = cbaList;
    int32_t FItemBoxHeight = 108;
    bool FChanged = false;
};
