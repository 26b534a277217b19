#pragma once

// The data-entry grid's editors for list entries, its push button and its
// colour box.

#include "controls/color_stuff.h"
#include "controls/grid_editors.h"
#include "controls/image_buttons.h"
#include "controls/up_down_edits.h"
#include "platform/vcl/string_list.h"

#include <QAbstractButton>
#include <QComboBox>

// The drop-down list of gctDropDownList cells; the grid draws its entries.
class TGridDropDownList : public QComboBox, public TGridEditor {
public:
    explicit TGridDropDownList(TInputGrid* Grid, QWidget* Parent);
    QWidget* Control() override { return this; }
    // Settles the entry on every leave, changed or not.
    bool CanLeave() override;
    const TStringList& Items() const { return FItems; }
    void SetItems(const TStringList& Value);
    int32_t ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int32_t Value);
    int32_t ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int32_t Value);
    // The entry by index, by its object or by its text; one that is not
    // in the list selects nothing.
    void SetInitValue(int32_t InitValue);
    void SetInitValue(const void* InitValue);
    void SetInitValue(const QString& InitValue);

protected:
    bool EditorKey(QKeyEvent* Event) override { return ControlKey(Event, gkrDropDown); }
    void EscapeReset() override;

private:
    TStringList FItems;
    int32_t FItemHeight = 18;
    int32_t FOldValue = -1;
    bool FSettingUp = false;
};

// The list up-down of gctUpDownList cells.
class TGridListUpDown : public TListUpDown, public TGridEditor {
public:
    explicit TGridListUpDown(TInputGrid* Grid, QWidget* Parent);
    QWidget* Control() override { return this; }
    bool CanLeave() override;
    // As the drop-down list's; the list up-down then shows its first
    // entry, which leaving stores.
    void SetInitValue(int32_t InitValue);
    void SetInitValue(const void* InitValue);
    void SetInitValue(const QString& InitValue);

protected:
    bool EditorKey(QKeyEvent* Event) override { return ControlKey(Event, gkrUpDown); }
    void Change() override;
    void EscapeReset() override;

private:
    int32_t FOldValue = -1;
};

// The push button of gctButton cells: a click runs the grid's OnBtnClick
// with the caption.
class TGridButton : public TImgButton, public TGridEditor {
public:
    explicit TGridButton(TInputGrid* Grid, QWidget* Parent);
    QWidget* Control() override { return this; }
    bool CanLeave() override { return true; }
    TInputGrid* Grid() const { return FGrid; }
    void Click() override;

protected:
    bool EditorKey(QKeyEvent* Event) override { return ControlKey(Event, gkrButton); }
};

// The colour box of gctColorBox cells; its button asks the grid's owner
// for a colour.
class TGridColorBox : public TLumColorBox, public TGridEditor {
public:
    explicit TGridColorBox(TInputGrid* Grid, QWidget* Parent);
    QWidget* Control() override { return this; }
    bool CanLeave() override { return true; }
    void SetInitValue(uint32_t InitValue) { SetGPColor(InitValue); }

protected:
    // Every key goes to the grid's OnKeyDown, then to the box.
    bool EditorKey(QKeyEvent* Event) override { return RouteKey(Event, false); }
    // Runs the colour button.
    void DoubleClick() override { BtnClick(); }

private:
    void ColorBoxBtnClick(TColor& Color, uint8_t& Alpha, bool& Changed);
};
