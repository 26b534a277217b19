/*
 * Builds and drives a font group box in which four check boxes, each paired with a value control
 * for name, size, colour or style, write into the partial font held in FFont. Zeigen must run
 * first: it sets FFont and loads every control. Each handler then routes its write through the
 * function given to SetAendere, so the owner can drop writes while it loads. Freigabe stores
 * FAktiv, which the check-box handlers consult again when they enable their value control.
 * Changing the family refills the style box with that family's styles.
 */
#include "dialogs/calendar/wo_kal_schrift.h"

#include "base/layout_fonts.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/font_name_box.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "drawing/gp_font_info.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <QSignalBlocker>

namespace {

// Bold and italic from the style box, underline and strike-out kept.
TFontStyles MitStil(TFontStyles Alt, int32_t GPStil)
{
    // Bits 2 and 3 come from the old style and bits 0 and 1 from GPStil; every higher bit of
    // either is dropped. Example: old bits 0x0D with GPStil 2 give 0x0C | 0x02 = 0x0E.
    return TFontStyles::FromBits(uint8_t((Alt.Bits() & 0x0C) | (GPStil & 0x03)));
}

void StileFuellen(TDataComboBox* Box, const QString& Name)
{
    TStringList stile;
    FillFontStyles(Name, stile);
    // The box is cleared first, so successive families never pile up entries; each item carries
    // the object FillFontStyles attached to that list entry as its data.
    Box->Items().Clear();
    for (int i = 0; i < stile.Count(); ++i)
        Box->Items().AddObject(stile[i], reinterpret_cast<intptr_t>(stile.Objects(i)));
}

}  // namespace

TWoKalSchrift::TWoKalSchrift(QWidget* Parent, TExtDialog* MsgRangeError) : QGroupBox(Parent)
{
    setTitle(QStringLiteral("Schrift:"));
    resize(330, 112);
    CBFontName = AddCheckBox(this, QStringLiteral("Art:"), QRect(8, 20, 80, 20));
    CoBFontName = new TMyComboBox(this);
    CoBFontName->SetStyle(csDropDownList);
    CoBFontName->setGeometry(92, 18, 230, 22);
    FillFontNameBox(*CoBFontName);
    CBFontSize = AddCheckBox(this, QStringLiteral("Größe:"), QRect(8, 48, 80, 20));
    FIFontSize = AddFloatInput(this, QRect(92, 46, 64, 22), 4.0, 72.0, 1.0, 1, MsgRangeError);
    FIFontSize->SetAutoRange(false);
    CBFontColor = AddCheckBox(this, QStringLiteral("Farbe:"), QRect(170, 48, 70, 20));
    CoBFontColor = AddColorBox(this, QRect(240, 46, 82, 24));
    CBFontStyle = AddCheckBox(this, QStringLiteral("Schnitt:"), QRect(8, 78, 80, 20));
    CoBFontStyle = new TDataComboBox(this);
    CoBFontStyle->SetStyle(csDropDownList);
    CoBFontStyle->setGeometry(92, 76, 150, 22);

    // Wires one use box: a click stores the box's state through the given TFontInfo setter and
    // enables the paired value control only while the group is active and the box is checked. Both
    // steps run inside FAendere, so when it skips the write the control's state is left as well.
    // FAendere must be set before the first click, since calling an empty std::function throws.
    const auto nutzung = [this](TMyCheckBox* Box, QWidget* Wert, void (TFontInfo::*Setzen)(bool)) {
        Box->OnClick = [this, Box, Wert, Setzen](TObject*) {
            FAendere([&] {
                (FFont->*Setzen)(Box->isChecked());
                SetControlEnabled(Wert, FAktiv && Box->isChecked());
            });
        };
    };
    nutzung(CBFontName, CoBFontName, &TFontInfo::SetUseName);
    nutzung(CBFontSize, FIFontSize, &TFontInfo::SetUseSize);
    nutzung(CBFontStyle, CoBFontStyle, &TFontInfo::SetUseStyle);
    nutzung(CBFontColor, CoBFontColor, &TFontInfo::SetUseColor);
    CoBFontName->OnChange = [this](TObject*) { NameGeaendert(); };
    CoBFontStyle->OnChange = [this](TObject*) {
        FAendere([&] { FFont->SetStyle(MitStil(FFont->Style(), CoBFontStyle->Value())); });
    };
    FIFontSize->OnChangeValue = [this](TObject*) { FAendere([&] { FFont->SetSize(float(FIFontSize->Value())); }); };
    CoBFontColor->OnChanged = [this](TObject*) { FAendere([&] { FFont->SetColor(CoBFontColor->GPColor()); }); };
}

void TWoKalSchrift::NameGeaendert()
{
    FAendere([&] {
        // The stored style is kept, whether the new family offers it or
        // not; the box shows the nearest the family has. The box is no
        // guide: after a family without the style it shows that family's
        // substitute.
        FFont->SetName(CoBFontName->Text());
        // Blocks the style box's signals during the refill and selection, so that neither step
        // reaches the style handler and overwrites the stored style with the box's substitute.
        const QSignalBlocker stille(CoBFontStyle);
        StileFuellen(CoBFontStyle, FFont->Name());
        SelectDataComboFontStyle(*CoBFontStyle, FFont->GPStyle());
    });
}

void TWoKalSchrift::Zeigen(TFontInfo* Font)
{
    // FFont is set before any control is touched, because setting the controls can fire their
    // handlers, and those act on FFont. Nothing here is blocked, which is why the caller must load
    // under its updating flag.
    FFont = Font;
    CBFontName->SetChecked(Font->UseName());
    SelectFontName(*CoBFontName, Font->Name());
    CBFontSize->SetChecked(Font->UseSize());
    FIFontSize->SetValue(Font->Size());
    CBFontStyle->SetChecked(Font->UseStyle());
    StileFuellen(CoBFontStyle, Font->Name());
    SelectDataComboFontStyle(*CoBFontStyle, Font->GPStyle());
    CBFontColor->SetChecked(Font->UseColor());
    CoBFontColor->SetGPColor(Font->Color());
}

void TWoKalSchrift::Freigabe(bool Aktiv)
{
    // FAktiv is kept for later check-box clicks, which apply the same rule; while inactive, even a
    // checked box leaves its control off.
    FAktiv = Aktiv;
    CoBFontName->setEnabled(Aktiv && CBFontName->isChecked());
    FIFontSize->setEnabled(Aktiv && CBFontSize->isChecked());
    CoBFontStyle->setEnabled(Aktiv && CBFontStyle->isChecked());
    CoBFontColor->SetEnabled(Aktiv && CBFontColor->isChecked());
}
