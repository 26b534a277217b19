/*
 * Edits a text's font on one page: the user either takes the parent area's font or edits an own
 * font, which the page changes in place through the pointer given to SetInfos. SetInfos and
 * ShowFontInfo fill every control while FChanging is set, so the control handlers stay quiet. Each
 * handler then writes one property into the own font, mirrors it into the FAktFontInfo copy and
 * calls Changed, which repaints the preview and raises OnChange. FAktFontInfo is held at a fixed
 * preview size, so the preview shows name, face, colour and lines but never the chosen size. Until
 * SetInfos has run, FDefinedFont is null and the handlers do nothing.
 */
#include "dialogs/editors/text/fra_schrift.h"

#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/font_name_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/text/dlg_schriften.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/string_list.h"

#include <QPainter>
#include <QScopedValueRollback>

#include <functional>
#include <utility>

namespace {

// Help context id handed to SetWidgetHelpContext for the whole frame.
constexpr int HelpFrame = 8;
constexpr int ItemHeight = 16;
// Point size that ShowFontInfo forces on the preview copy, whatever the real size is.
constexpr float PreviewSize = 20;
// Colour of the one-pixel frame that PBVorschauPaint draws around the preview.
constexpr QRgb FrameGrey = 0xFF808080;

const QString& PreviewText()
{
    // Built once on the first call and then shared by every paint.
    static const QString text = QStringLiteral("AaBbCc ÄäÖöÜüß 01234");
    return text;
}

// A surface that hands its painting to the frame.
class TPaintBox : public QWidget {
public:
    TPaintBox(QWidget* Parent, std::function<void(QPainter&, const QRect&)> Paint)
        : QWidget(Parent), FPaint(std::move(Paint))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Each repaint goes to the callback with the widget's whole client rectangle.
        FPaint(painter, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> FPaint;
};

TDataComboBox* AddOwnerDrawnCombo(QWidget* Parent, const QRect& Geometry)
{
    auto* box = new TDataComboBox(Parent);
    // The box draws its own items, all at the fixed height ItemHeight.
    box->SetStyle(csOwnerDrawFixed);
    box->SetItemHeight(ItemHeight);
    box->setGeometry(Geometry);
    return box;
}

// The bold and italic bits of the face the style box shows.
int SelectedStyle(const TDataComboBox& Box)
{
    // With no selection this falls back to regular; any other bits the item data may carry are
    // masked off.
    return Box.currentIndex() < 0 ? FontStyleRegular : Box.currentData().toInt() & FontStyleBoldItalic;
}

// Selects the face for Style: the bold (or regular) one first, then the
// exact combination where it is not the first entry; the first entry when
// neither is listed. The bits of the face selected.
int SelectStyle(TDataComboBox& Box, int Style)
{
    // findData returns -1 for a missing face, and that index clears the selection. For example,
    // Style bold|italic first looks up the plain bold face, and Style italic first looks up the
    // regular one.
    Box.setCurrentIndex(Box.findData(Style & FontStyleBold));
    const int exact = Box.findData(Style);
    if (exact > 0)
        Box.setCurrentIndex(exact);
    // Example: a font that lists only a bold face and is asked for regular. Both lookups give -1,
    // so the bold face at index 0 is selected and its bits are returned.
    if (Box.currentIndex() < 0)
        Box.setCurrentIndex(0);
    return SelectedStyle(Box);
}

}  // namespace

TFraSchrift::TFraSchrift(QWidget* Parent) : QWidget(Parent)
{
    // The layout is in unscaled pixels; ScaleFrameToDPI at the end of the constructor scales it.
    resize(500, 190);
    SetWidgetHelpContext(this, HelpFrame);

    GBSchrift = new TLumGroupBox(this);
    GBSchrift->SetCaption(QStringLiteral(" Schrift: "));
    GBSchrift->setGeometry(0, 0, 500, 190);
    QWidget* g = GBSchrift;

    RBFontParent = AddRadio(g, QStringLiteral("wie Bereich"), QRect(10, 20, 150, 20));
    RBFontDefined = AddRadio(g, QStringLiteral("wie angegeben:"), QRect(10, 44, 150, 20));
    BtnBereich = AddButton(g, QStringLiteral("Übernehme Bereichsschrift"), QRect(200, 18, 240, 26));
    // Both radios go to one handler; the flag tells it which radio was clicked.
    RBFontParent->OnClick = [this](TObject*) { RBFontClick(true); };
    RBFontDefined->OnClick = [this](TObject*) { RBFontClick(false); };
    BtnBereich->OnClick = [this](TObject*) { BtnBereichClick(); };

    PnFontInfos = AddPanel(g, QRect(10, 70, 480, 58));
    QWidget* p = PnFontInfos;
    AddLabel(p, QStringLiteral("Art:"), 0, 4);
    CBFontName = AddOwnerDrawnCombo(p, QRect(44, 0, 180, 24));
    CBFontName->setMaxVisibleItems(12);
    CBFontName->OnChange = [this](TObject*) { CBFontNameChange(); };
    AddLabel(p, QStringLiteral("Schnitt:"), 234, 4);
    CBFontStyle = AddOwnerDrawnCombo(p, QRect(290, 0, 120, 24));
    CBFontStyle->OnChange = [this](TObject*) { CBFontStyleChange(); };
    BtnSchrift = AddPictureButton(p, bkFont, QString(), QRect(420, 0, 24, 24));
    BtnSchrift->OnClick = [this](TObject*) { BtnSchriftClick(); };

    AddLabel(p, QStringLiteral("Größe:"), 0, 36);
    FIFontSize = AddFloatInput(p, QRect(44, 32, 56, 22), 4, 1500, 1, 1, nullptr);
    FIFontSize->OnChangeValue = [this](TObject*) { FIFontSizeChange(); };
    // Passed on for each edit of the field's text, except during loads; value changes go through
    // FIFontSizeChange instead.
    FIFontSize->OnChangeText = [this](TObject*) {
        if (!FChanging && OnChangeInput)
            OnChangeInput(this);
    };
    AddLabel(p, QStringLiteral("Farbe:"), 110, 36);
    CBFontColor = AddColorBox(p, QRect(154, 32, 64, 24));
    CBFontColor->OnChanged = [this](TObject*) { CBFontColorChange(); };
    CBUnderline = AddCheckBox(p, QStringLiteral("Unterstrichen"), QRect(226, 34, 114, 20));
    CBStrikeOut = AddCheckBox(p, QStringLiteral("Durchgestrichen"), QRect(344, 34, 136, 20));
    CBUnderline->OnClick = [this](TObject*) { CBLineChange(CBUnderline); };
    CBStrikeOut->OnClick = [this](TObject*) { CBLineChange(CBStrikeOut); };

    PBVorschau = new TPaintBox(g, [this](QPainter& Canvas, const QRect& Client) { PBVorschauPaint(Canvas, Client); });
    PBVorschau->setGeometry(10, 134, 480, 48);
    // Scales the geometry set above, so it must stay after every child has been created.
    ScaleFrameToDPI(this);
}

// ---- Loading and showing

void TFraSchrift::SetInfos(TFontInfo& DefinedFont, const TFontInfo& ParentFont, bool UseParentFont,
                           const QString& Text, const QString& DlgTitle)
{
    // Keeps the handlers quiet while the radios and controls are set; the old value returns when
    // the function ends.
    QScopedValueRollback changing(FChanging, true);
    // Only pointers are kept, so both fonts must outlive the page; every handler writes into
    // DefinedFont.
    FDefinedFont = &DefinedFont;
    FParentFont = &ParentFont;
    FUseParentFont = UseParentFont;
    // The name list is refilled on every load.
    FillFontNameBox(*CBFontName);
    if (UseParentFont)
        RBFontParent->setChecked(true);
    else
        RBFontDefined->setChecked(true);
    // The controls show whichever font is in use. In parent mode they are disabled, so the
    // parent's values cannot be edited through them.
    ShowFontInfo(UseParentFont ? ParentFont : DefinedFont);
    SetDetailsEnabled(!UseParentFont);
    FText = Text;
    if (!DlgTitle.isEmpty())
        FDlgTitle = DlgTitle;
}

void TFraSchrift::UpdateParentFont(const TFontInfo& FontInfo)
{
    // The pointer is replaced even in own-font mode, so a later switch to parent mode or a
    // BtnBereich click reads the new font.
    FParentFont = &FontInfo;
    if (FUseParentFont)
        ShowFontInfo(FontInfo);
}

void TFraSchrift::ShowFontInfo(const TFontInfo& FontInfo)
{
    // This may nest inside the guard of SetInfos; each rollback restores the value it found, so
    // the outer guard stays in force.
    QScopedValueRollback changing(FChanging, true);
    FAktFontInfo.Assign(FontInfo);
    SelectFontName(*CBFontName, FontInfo.Name());
    // The list of faces depends on the name, so it is refilled before the font's style is applied
    // to it.
    FillFontStyles(FontInfo.Name(), *CBFontStyle);
    FontInfo.SetStyles(*CBFontStyle);
    FIFontSize->SetValue(FontInfo.Size());
    CBFontColor->SetGPColor(FontInfo.Color());
    CBUnderline->setChecked(FontInfo.Underline());
    CBStrikeOut->setChecked(FontInfo.StrikeOut());
    // Only the preview copy is fixed to PreviewSize, after the size field got the real value; a 72
    // pt font still previews at 20 pt.
    FAktFontInfo.SetSize(PreviewSize);
    PBVorschau->update();
}

void TFraSchrift::SetDetailsEnabled(bool Value)
{
    PnFontInfos->setEnabled(Value);
    // BtnBereich lies outside PnFontInfos, so it needs its own switch.
    BtnBereich->setEnabled(Value);
}

void TFraSchrift::Changed()
{
    PBVorschau->update();
    if (OnChange)
        OnChange(this);
}

// ---- The handlers

void TFraSchrift::CBFontNameChange()
{
    // FChanging is set while the page fills the controls itself; without FDefinedFont there is
    // nothing to write into.
    if (FChanging || !FDefinedFont)
        return;
    const QString name = CBFontName->currentText();
    // Read before the style box is refilled, so the user's bold and italic choice survives the
    // change of name.
    int style = SelectedStyle(*CBFontStyle);
    {
        // Without the guard, refilling the style box would fire CBFontStyleChange part way
        // through.
        QScopedValueRollback changing(FChanging, true);
        FDefinedFont->SetName(name);
        FillFontStyles(name, *CBFontStyle);
        style = SelectStyle(*CBFontStyle, style);
    }
    // The new font may lack the old face, so the font takes the bits of the face actually
    // selected.
    FDefinedFont->SetBold(style & FontStyleBold);
    FDefinedFont->SetItalic(style & FontStyleItalic);
    // Name and style are copied from the font, not from the controls, so the preview shows what
    // the font holds.
    FAktFontInfo.SetName(FDefinedFont->Name());
    FAktFontInfo.SetStyle(FDefinedFont->Style());
    Changed();
}

void TFraSchrift::CBFontStyleChange()
{
    if (FChanging || !FDefinedFont)
        return;
    const int style = SelectedStyle(*CBFontStyle);
    FDefinedFont->SetBold(style & FontStyleBold);
    FDefinedFont->SetItalic(style & FontStyleItalic);
    FAktFontInfo.SetStyle(FDefinedFont->Style());
    Changed();
}

void TFraSchrift::FIFontSizeChange()
{
    if (FChanging || !FDefinedFont)
        return;
    // The preview copy keeps PreviewSize, so a size change needs no repaint and only raises
    // OnChange.
    FDefinedFont->SetSize(float(FIFontSize->Value()));
    if (OnChange)
        OnChange(this);
}

void TFraSchrift::CBFontColorChange()
{
    if (FChanging || !FDefinedFont)
        return;
    FDefinedFont->SetColor(CBFontColor->GPColor());
    FAktFontInfo.SetColor(CBFontColor->GPColor());
    Changed();
}

void TFraSchrift::CBLineChange(TMyCheckBox* Box)
{
    if (FChanging || !FDefinedFont)
        return;
    // Only the two line boxes call this, so any box other than the underline box is the strike-out
    // box.
    if (Box == CBUnderline)
        FDefinedFont->SetUnderline(Box->Checked());
    else
        FDefinedFont->SetStrikeOut(Box->Checked());
    // Underline and strike-out reach the preview through the style value.
    FAktFontInfo.SetStyle(FDefinedFont->Style());
    Changed();
}

void TFraSchrift::RBFontClick(bool UseParent)
{
    // Acts only when the clicked radio is checked afterwards. FParentFont is dereferenced below,
    // so SetInfos must have set both fonts.
    if (FChanging || !FDefinedFont || !(UseParent ? RBFontParent : RBFontDefined)->Checked())
        return;
    // The host reads the choice through UseParentFont; switching to the parent leaves the own font
    // untouched.
    FUseParentFont = UseParent;
    ShowFontInfo(UseParent ? *FParentFont : *FDefinedFont);
    SetDetailsEnabled(!UseParent);
    Changed();
}

void TFraSchrift::BtnBereichClick()
{
    if (!FDefinedFont)
        return;
    // Overwrites the whole own font with the parent's. The page stays in own-font mode, so the
    // copy can be edited further.
    FDefinedFont->Assign(*FParentFont);
    ShowFontInfo(*FDefinedFont);
    Changed();
}

void TFraSchrift::BtnSchriftClick()
{
    // The dialog edits the own font in place; the controls are reloaded from it only when the
    // dialog reports success.
    if (!FDefinedFont || !TDlgSchriften::Execute(FDlgTitle, *FDefinedFont, FText))
        return;
    ShowFontInfo(*FDefinedFont);
    Changed();
}

// ---- The preview

void TFraSchrift::PBVorschauPaint(QPainter& Canvas, const QRect& Client)
{
    {
        // The inner block ends the graphics wrapper before the frame is drawn straight onto the
        // painter.
        TMyGraphics graphics(&Canvas, false, true);
        // The background is derived from the font colour and is also handed to DrawStringCentered.
        const ARGB background = ContrastGPColor(FAktFontInfo.Color());
        graphics.Clear(background);
        graphics.DrawStringCentered(PreviewText(), FAktFontInfo,
                                    TGPRectF(float(Client.x()), float(Client.y()), float(Client.width()),
                                             float(Client.height())),
                                    background);
    }
    Canvas.setPen(QColor::fromRgb(FrameGrey));
    Canvas.setBrush(Qt::NoBrush);
    // A one-pixel outline from QPainter reaches one pixel past the rectangle. Shrinking it by one
    // keeps the right and bottom edges inside, so a 480-wide box gets its frame on columns 0 to
    // 479.
    Canvas.drawRect(Client.adjusted(0, 0, -1, -1));
}
