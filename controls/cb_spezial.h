#pragma once

// The brush-style chooser: a combo box of the class library's brush
// styles, each item a sample rectangle with the style's name beside it.

#include "controls/data_combo_box.h"
#include "platform/vcl/graphics.h"

// The name shown beside a style's sample.
QString BrushStyleName(TBrushStyle Style);

class TCBBrushStyles : public TMyComboBox {
    Q_OBJECT
public:
    explicit TCBBrushStyles(QWidget* Parent = nullptr);

    bool ShowNames() const { return FShowNames; }
    void SetShowNames(bool Value);
    // The styles listed, in their order.
    TBrushStyles ShowStyles() const { return FShowStyles; }
    void SetShowStyles(TBrushStyles Value);
    // The selected style; bsClear without selection.
    TBrushStyle Value() const;
    // Selects the item of that style; none when it is not listed.
    void SetValue(TBrushStyle Value);

    void DrawItem(int Index, const QRect& Rect, TOwnerDrawState State) override;

private:
    void BuildItems();

    bool FShowNames = true;
    TBrushStyles FShowStyles = AllBrushStyles;
};
