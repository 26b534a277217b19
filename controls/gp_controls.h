#pragma once

// The hatch-style chooser: a combo box of the 53 hatch patterns and the
// solid fill, each item a sample in the chosen fore and back colours.

#include "controls/data_combo_box.h"
#include "platform/gdiplus/gp_hatch.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/vcl/colors.h"

#include <cstdint>

class TGPHatchInfo;

class TGPHatchStyleBox : public TMyComboBox {
    Q_OBJECT
public:
    explicit TGPHatchStyleBox(QWidget* Parent = nullptr);

    // The selected style; HatchStyleTotal (solid) without selection.
    HatchStyle Value() const;
    // Selects the item of that style; none when there is no such item.
    void SetValue(HatchStyle Value);

    TColor BackColor() const;
    void SetBackColor(TColor Value);
    TColor ForeColor() const;
    void SetForeColor(TColor Value);
    uint8_t BackAlpha() const { return uint8_t(FBackColor >> 24); }
    void SetBackAlpha(uint8_t Value);
    uint8_t ForeAlpha() const { return uint8_t(FForeColor >> 24); }
    void SetForeAlpha(uint8_t Value);
    ARGB GetBackground() const { return FBackColor; }
    ARGB GetForeground() const { return FForeColor; }
    void SetBackground(ARGB Color);
    void SetBackground(uint8_t Alpha, TColor Color);
    void SetForeground(ARGB Color);
    void SetForeground(uint8_t Alpha, TColor Color);
    // Back colour, fore colour and style.
    void SetHatchInfo(const TGPHatchInfo& HatchInfo);
    // A disabled box draws its samples grey on white.
    bool ShowEnabled() const { return FShowEnabled; }
    void SetShowEnabled(bool Value);

    void DrawItem(int Index, const QRect& Rect, TOwnerDrawState State) override;

private:
    void BuildItems();

    ARGB FBackColor = 0xFFFFFFFF;
    ARGB FForeColor = 0xFF000000;
    bool FShowEnabled = true;
};
