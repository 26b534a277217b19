#pragma once

// Combo and list boxes whose items carry values: every item has a text
// and a pointer-sized value (an object or an integer; -1 is an ordinary
// value), read and chosen by value instead of by position.

#include "base/basics_forms.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/vcl_object.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>

#include <cstdint>
#include <functional>
#include <type_traits>

class QPainter;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw };

class TMyComboBox;

// The item list of a TMyComboBox.
class TMyComboBoxStrings {
public:
    explicit TMyComboBoxStrings(TMyComboBox* Owner) : FOwner(Owner) {}
    int Count() const;
    QString Get(int Index) const;
    // The item's value, -1 included; an index outside the list raises
    // EListError.
    intptr_t GetObject(int Index) const;
    void PutObject(int Index, intptr_t Value);
    // Replaces the text and keeps the selection.
    void Put(int Index, const QString& S);
    int Add(const QString& S) { return AddObject(S, 0); }
    int AddObject(const QString& S, intptr_t Value);
    // An index outside 0..Count (-1 appends) raises EOutOfResources.
    void Insert(int Index, const QString& S) { InsertObject(Index, S, 0); }
    void InsertObject(int Index, const QString& S, intptr_t Value);
    void Delete(int Index);
    void Clear();
    // Case ignored; -1 when none.
    int IndexOf(const QString& S) const;
    int IndexOfObject(intptr_t Value) const;

private:
    TMyComboBox* FOwner;
};

using TComboDrawItemEvent =
    std::function<void(TMyComboBox* Control, int Index, const QRect& Rect, TOwnerDrawState State)>;

class TMyComboBox : public QComboBox, public TObject {
    Q_OBJECT
public:
    explicit TMyComboBox(QWidget* Parent = nullptr);
    ~TMyComboBox() override;

    TMyComboBoxStrings& Items() { return FItems; }
    const TMyComboBoxStrings& Items() const { return FItems; }
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int Value) { setCurrentIndex(Value); }
    // The selected item's text; without selection the edit text in the
    // editable styles, else empty.
    QString Text() const;
    // Selects the item of that text (case ignored); without one the
    // editable styles show the text with no selection, the others clear it.
    void SetText(const QString& Value);
    int DropDownWidth() const { return FDropDownWidth; }
    void SetDropDownWidth(int Value) { FDropDownWidth = Value; }
    int ItemHeight() const { return FItemHeight; }
    // Designed at 96 DPI.
    void SetItemHeight(int Value);
    bool KeyPressed() const { return FKeyPressed; }

    // While an item is drawn: the painter, with the brush to fill and the
    // pen to write in.
    QPainter* Canvas() const { return FCanvas; }
    // The default item drawing: OnDrawItem when assigned, else fill and
    // text (grey when disabled).
    virtual void DrawItem(int Index, const QRect& Rect, TOwnerDrawState State);

    TNotifyEvent OnChange;
    TComboDrawItemEvent OnDrawItem;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    template <class> friend class TItemDelegate;
    void PaintItem(QPainter& Painter, int Index, const QRect& Rect, TOwnerDrawState State);
    bool IsOwnerDraw() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }

    TMyComboBoxStrings FItems{this};
    TComboBoxStyle FStyle = csDropDown;
    int FDropDownWidth = 0;
    int FItemHeight = 16;
    bool FKeyPressed = false;
    QPainter* FCanvas = nullptr;
    QString FSearchText;
    QElapsedTimer FSearchTimer;
};

using TDCBGetValue = std::function<void(QWidget* Control, intptr_t Data, int32_t& Value)>;
using TDCBSetValue = std::function<void(QWidget* Control, intptr_t Data, int32_t Value, bool& Match)>;

// A value of an item slot: an object pointer or a sign-extended integer.
template <class T>
intptr_t ItemValue(T* Item)
{
    return reinterpret_cast<intptr_t>(Item);
}

class TDataComboBox : public TMyComboBox {
    Q_OBJECT
public:
    explicit TDataComboBox(QWidget* Parent = nullptr);

    // The selected item's value; NoData without selection.
    intptr_t Data() const;
    // Selects the first item of that value, else the item carrying NoData
    // (when NoData is set), else nothing.
    void SetData(intptr_t Value);
    intptr_t NoData() const { return FNoData; }
    void SetNoData(intptr_t Value) { FNoData = Value; }
    int32_t Value() const;
    void SetValue(int32_t Value);
    // -1 outside the list; writes outside it are ignored.
    int32_t Values(int Index) const;
    void SetValues(int Index, int32_t Value);
    void DeleteItem(intptr_t Item);

    // Refills the items from a list (an entry for EmptyItem first when it is
    // set) and selects SelItem, the current choice when SelItem is nil.
    template <class List, class T>
    void FillStrings(const List& Source, T* SelItem, T* EmptyItem)
    {
        intptr_t selected = SelItem ? ItemValue(SelItem) : Data();
        TStringList strings;
        Source.FillStrings(strings, EmptyItem, true);
        LoadStrings(strings, [](TObject* object) {
            if constexpr (std::is_base_of_v<TObject, T>)
                return ItemValue(static_cast<T*>(object));
            else
                return reinterpret_cast<intptr_t>(object);
        });
        SetData(selected);
    }

    TDCBGetValue OnGetValue;
    TDCBSetValue OnSetValue;

private:
    void LoadStrings(const TStringList& Strings, const std::function<intptr_t(TObject*)>& ValueOf);

    intptr_t FNoData = 0;
};

using TBeforeDrawItem = std::function<void(QWidget* Control, int Index)>;
class TMyListBox;
using TPrepareDrawItem = std::function<void(TMyListBox* Control, int Index)>;
using TListDrawItemEvent =
    std::function<void(TMyListBox* Control, int Index, const QRect& Rect, TOwnerDrawState State)>;
using TListDataEvent = std::function<void(TMyListBox* Control, int Index, QString& Data)>;

class TMyListBox : public QListWidget, public TObject {
    Q_OBJECT
public:
    explicit TMyListBox(QWidget* Parent = nullptr);
    ~TMyListBox() override;

    int Count() const { return count(); }
    int AddItem(const QString& S, intptr_t Value = 0);
    QString ItemText(int Index) const;
    // Virtual styles: the number of items whose texts OnData gives.
    void SetCount(int Value);

    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle Value);
    bool VariableHeights() const { return FStyle == lbOwnerDrawVariable; }
    void SetVariableHeights(bool Value) { SetStyle(Value ? lbOwnerDrawVariable : lbOwnerDrawFixed); }
    bool MultiSelect() const { return selectionMode() != QAbstractItemView::SingleSelection; }
    void SetMultiSelect(bool Value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);

    int ItemIndex() const { return currentRow(); }
    virtual void SetItemIndex(int Value);

    // Excluding each other: AutoSelect switches HotLight off and
    // MultiSelect on; HotLight switches AutoSelect off.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value);
    bool HotLight() const { return FHotLight; }
    void SetHotLight(bool Value);
    int HotLightIndex() const { return FHotLightIdx; }
    int DividerIndex() const { return FDividerIndex; }
    void SetDividerIndex(int Value);
    bool RightClickSelect() const { return FRightClickSelect; }
    void SetRightClickSelect(bool Value) { FRightClickSelect = Value; }
    int AutoSelectIndex() const { return FAutoSelectIdx; }
    // Selects the items 0..Value (Value below 0 counts as 0), raises
    // OnAutoSelect and leaves no current item.
    void SetAutoSelectIndex(int Value);

    intptr_t Data() const;
    // With MultiSelect the chosen item is also marked selected.
    void SetData(intptr_t Value);
    intptr_t NoData() const { return FNoData; }
    void SetNoData(intptr_t Value) { FNoData = Value; }
    int32_t Value() const { return static_cast<int32_t>(Data()); }
    void SetValue(int32_t Value) { SetData(static_cast<intptr_t>(Value)); }
    int32_t Values(int Index) const;
    void SetValues(int Index, int32_t Value);
    QString Text() const;
    void SetText(const QString& Value);
    // The first item beginning with MatchText, else the first containing
    // it (case ignored); -1 when none.
    int MatchIndex(const QString& MatchText) const;

    // Items a descendant refuses (such as headings) are not hot-lit,
    // auto-selected or selected by a right click.
    virtual bool CanSelectItem(int Index) const;

    QPainter* Canvas() const { return FCanvas; }
    virtual void DrawItem(int Index, QRect Rect, TOwnerDrawState State);

    TNotifyEvent OnChanged;
    TNotifyEvent OnSelected;
    TNotifyEvent OnAutoSelect;
    TNotifyEvent OnClick;
    TBeforeDrawItem OnBeforeDrawItem;
    TPrepareDrawItem OnPrepareDrawItem;
    TListDrawItemEvent OnDrawItem;
    TListDataEvent OnData;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;

    virtual void Click();
    void DoSelected();
    void DoChanged();

private:
    template <class> friend class TItemDelegate;
    void PaintItem(QPainter& Painter, int Index, const QRect& Rect, TOwnerDrawState State);
    void ForgetHotItem();

    TListBoxStyle FStyle = lbOwnerDrawFixed;
    intptr_t FNoData = 0;
    bool FAutoSelect = false;
    int FAutoSelectIdx = -1;
    bool FHotLight = false;
    int FHotLightIdx = -1;
    int FDividerIndex = -1;
    bool FRightClickSelect = false;
    int FItemHeight = 16;
    bool FSilent = false;
    bool FPressedInside = false;
    QPainter* FCanvas = nullptr;
};
