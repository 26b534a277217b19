/*
 * Builds and runs the program's single font chooser, keeping its state between calls. Each Execute
 * loads size, colour and style into the controls, then ShowChooser sets up the string format and
 * class set, selects the family, fills the name list and seeds the preview, and runs the form
 * modally. After acceptance, Execute reads the choice back from FFamilyName and the controls.
 * SelectFamily, the style buttons, the size input and the sample edit all lead to
 * UpdateStyleCheck, which fills the FVorschau fields and FWrongStyle. SizePreview and PaintPreview
 * then read those fields, so UpdateStyleCheck must run first.
 */
#include "dialogs/editors/text/dlg_schriften.h"

#include "base/basics_forms.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/text/font_class_bitmaps.h"
#include "dialogs/editors/text/font_list_item.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/string_list.h"
#include "text/form_text_attributes.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>

#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// Help context numbers for SetWidgetHelpContext and HelpContext; HelpFontName serves both the name
// box and the size input.
constexpr int HelpForm = 249;
constexpr int HelpFontName = 250;
constexpr int HelpClasses = 251;
constexpr int HelpStyles = 252;
constexpr int HelpSample = 253;
// Layout size in unscaled pixels: the constructor resizes to it, and Prepare fixes the form at its
// DPI-scaled value on every call.
constexpr int ClientWidth = 640;
constexpr int ClientHeight = 609;
// Passed truncated to int32_t both when SelectFamily measures a sample and when PaintStyleSample
// draws it, so the measured box fits the drawn text.
constexpr float SampleSize = 6;
constexpr ARGB Black = 0xFF000000;
constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB White = 0xFFFFFFFF;

// A function-local static, built once; SelectFamily sizes each style row from this text and
// PaintStyleSample draws it, so both must use the same string.
const QString& StyleSampleText()
{
    static const QString text = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXZY\r\n"
        "abcdefghijklmnopqrstuvwxyz\r\n"
        "ÄÖÜ äöüß 0123456789\r\n"
        "@€°!\"§$%&/()=?`^{}[]\\´*+~'#<>|,.;:-_\r\n"
        "¡¿¢£¤¥¦©®™»«±×÷¹²³¼½‰¾\r\n"
        "ÀÁÂÃÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕØÙÚÛÝŸŒÞŠ\r\n"
        "àáâãåæçèéêëìíîïðñòóôõøùúûýÿœþš");
    return text;
}

// A surface that hands its painting to the form.
class TPaintBox : public QWidget {
public:
    TPaintBox(QWidget* Parent, std::function<void(QPainter&, const QRect&)> Paint)
        : QWidget(Parent), FPaint(std::move(Paint))
    {
    }

protected:
    // The painter and the widget's whole rect go to the callback, so paint code works in the box's
    // own coordinates starting at 0,0.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FPaint(painter, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> FPaint;
};

TGPRectF ToRectF(const QRect& R)
{
    return TGPRectF(float(R.x()), float(R.y()), float(R.width()), float(R.height()));
}

// The name in a style: the text of the message on a missing style.
QString StyleName(int Style)
{
    // Any value other than italic, bold or bold italic, FontStyleRegular included, gives "Normal".
    switch (Style) {
    case FontStyleItalic:
        return QStringLiteral("Kursiv");
    case FontStyleBold:
        return QStringLiteral("Fett");
    case FontStyleBoldItalic:
        return QStringLiteral("Fett kursiv");
    default:
        return QStringLiteral("Normal");
    }
}

// Function-local holder, so the form is built on the first Instance call; FreeInstance resets it,
// and the next Instance then builds a fresh form.
std::unique_ptr<TDlgSchriften>& DlgSchriften()
{
    static std::unique_ptr<TDlgSchriften> dialog;
    return dialog;
}

}  // namespace

// ---- The form of the run

TDlgSchriften& TDlgSchriften::Instance()
{
    if (!DlgSchriften())
        DlgSchriften() = std::make_unique<TDlgSchriften>();
    return *DlgSchriften();
}

void TDlgSchriften::FreeInstance() { DlgSchriften().reset(); }

void TDlgSchriften::Prepare(const QString& DlgTitle)
{
    setWindowTitle(DlgTitle);
    setFixedSize(ScaleToDPI(ClientWidth), ScaleToDPI(ClientHeight));
}

// The style is set before ShowChooser so that UpdateStyleCheck, run from SelectFamily, already
// sees the right button; bold plus italic gives FontStyleBold|FontStyleItalic, which is
// FontStyleBoldItalic.
bool TDlgSchriften::Execute(const QString& DlgTitle, TGPFontInfo& FontInfo, const QString& Text)
{
    TDlgSchriften& dialog = Instance();
    dialog.Prepare(DlgTitle);
    dialog.FIFontSize->SetValue(FontInfo.Size());
    dialog.CBFontColor->SetGPColor(FontInfo.Color());
    dialog.CheckStyle((FontInfo.Bold() ? FontStyleBold : 0) | (FontInfo.Italic() ? FontStyleItalic : 0));
    if (!dialog.ShowChooser(FontInfo.Name(), Text))
        return false;
    // Only bold and italic are rebuilt from the checked button, so any other style flags FontInfo
    // held are dropped.
    TFontStyles style;
    const int checked = dialog.CheckedStyle();
    if (checked & FontStyleBold)
        style.Include(fsBold);
    if (checked & FontStyleItalic)
        style.Include(fsItalic);
    FontInfo.SetStyle(style);
    FontInfo.SetColor(dialog.CBFontColor->GPColor());
    FontInfo.SetSize(float(dialog.FIFontSize->Value()));
    // The name written is FFamilyName, set by SelectFamily from the list or from the name passed
    // in, not the combo's text.
    FontInfo.SetName(dialog.FFamilyName);
    return true;
}

bool TDlgSchriften::Execute(const QString& DlgTitle, TMyFormTextAttributes& TextAttributes, const QString& Text)
{
    TDlgSchriften& dialog = Instance();
    dialog.Prepare(DlgTitle);
    // An unset size leaves the input empty, so an empty input on return means the size stays
    // mixed.
    if (IsUnsetLength(TextAttributes.FontSize()))
        dialog.FIFontSize->SetText(QString());
    else
        dialog.FIFontSize->SetValue(TextAttributes.FontSize());
    dialog.CBFontColor->SetGPColor(TextAttributes.FontColor());
    const TBoolState bold = TextAttributes.Bold();
    const TBoolState italic = TextAttributes.Italic();
    if (bold == bsIndefinite || italic == bsIndefinite)
        dialog.CheckStyle(-1);
    else
        dialog.CheckStyle((bold == bsTrue ? FontStyleBold : 0) | (italic == bsTrue ? FontStyleItalic : 0));
    if (!dialog.ShowChooser(TextAttributes.FontName(), Text))
        return false;
    TextAttributes.BeginUpdate();
    // The combo's text decides whether a name counts as chosen; the value written is FFamilyName.
    if (!dialog.CBFontname->Text().isEmpty())
        TextAttributes.SetFontName(dialog.FFamilyName);
    if (!dialog.FIFontSize->Text().trimmed().isEmpty())
        TextAttributes.SetFontSize(float(dialog.FIFontSize->Value()));
    if (dialog.CBFontColor->GPColor() != FormTextNoColor)
        TextAttributes.SetFontColor(dialog.CBFontColor->GPColor());
    const int checked = dialog.CheckedStyle();
    // -1 has every bit set, so without this test an unchosen style would set both bold and italic.
    if (checked >= 0) {
        TextAttributes.SetBold(checked & FontStyleBold ? bsTrue : bsFalse);
        TextAttributes.SetItalic(checked & FontStyleItalic ? bsTrue : bsFalse);
    }
    TextAttributes.EndUpdate();
    return true;
}

// ---- Creation

TDlgSchriften::TDlgSchriften(QWidget* Parent) : TForm(Parent)
{
    resize(ClientWidth, ClientHeight);
    SetWidgetHelpContext(this, HelpForm);

    LbFontname = AddLabel(this, QStringLiteral("Schriftart:"), 10, 8);
    CBFontname = new TDataComboBox(this);
    // Owner-drawn at a fixed height so DrawFontItem can paint each name through OnDrawItem.
    CBFontname->SetStyle(csOwnerDrawFixed);
    CBFontname->SetItemHeight(24);
    CBFontname->setGeometry(10, 26, 330, 30);
    SetWidgetHelpContext(CBFontname, HelpFontName);
    CBFontname->OnDrawItem = [this](TMyComboBox* Control, int Index, const QRect& Rect, TOwnerDrawState) {
        if (Control->Canvas())
            DrawFontItem(*Control->Canvas(), Index, Rect);
    };
    CBFontname->OnChange = [this](TObject*) {
        // With no item selected (-1) the family is left as it is.
        if (CBFontname->ItemIndex() >= 0)
            SelectFamily(CBFontname->Items().Get(CBFontname->ItemIndex()));
    };

    AddLabel(this, QStringLiteral("Größe in Pt:"), 360, 8);
    FIFontSize = AddFloatInput(this, QRect(360, 26, 90, 24), 4, 1500, 1, 1, nullptr);
    FIFontSize->SetAutoRange(true);
    FIFontSize->SetShowScrollbar(false);
    SetWidgetHelpContext(FIFontSize, HelpFontName);
    // UpdateStyleCheck has to come first: it stores the new size in FVorschauSize, which
    // SizePreview measures with.
    FIFontSize->OnChangeValue = [this](TObject*) {
        UpdateStyleCheck();
        SizePreview();
    };
    AddLabel(this, QStringLiteral("Farbe:"), 470, 8);
    CBFontColor = AddColorBox(this, QRect(470, 26, 90, 24));
    CBFontColor->SetNewStyle(true);

    CreateClassGroup();
    CreateStyleRows();
    CreatePreview();

    // ShowChooser treats only mrYes as acceptance; Verwerfen and closing the form return false.
    BtnOK = AddButton(this, QStringLiteral("Übernehmen"), QRect(300, 572, 104, 30));
    BtnOK->SetModalResult(mrYes);
    BtnOK->SetDefault(true);
    BtnCancel = AddButton(this, QStringLiteral("Verwerfen"), QRect(412, 572, 104, 30));
    BtnCancel->SetModalResult(mrNo);
    BtnCancel->SetCancel(true);
    ImgButton1 = AddButton(this, QStringLiteral("Hilfe"), QRect(524, 572, 104, 30));
    ImgButton1->OnClick = [](TObject*) { HelpContext(HelpForm); };
    // Gives CheckedStyle a valid style before the first Execute, which then sets the buttons
    // itself.
    RBNormal->setChecked(true);
}

TDlgSchriften::~TDlgSchriften() = default;

void TDlgSchriften::CreateClassGroup()
{
    GBFontFamilies = new TLumGroupBox(this);
    GBFontFamilies->SetCaption(QStringLiteral("Schriftklassen in Aufklappliste \"Schriftart\":"));
    GBFontFamilies->setGeometry(10, 62, 620, 112);
    SetWidgetHelpContext(GBFontFamilies, HelpClasses);
    // Boxes go in two columns, indexes 0 to 3 at x 10 and 4 to 6 at x 320, 21 px apart from y 22;
    // ffDecorative (index 5) lands at 320,43, and the button at y 84 takes the right column's free
    // fourth row.
    const std::array<std::pair<TMyCheckBox**, std::pair<TFontFamily, const char*>>, 7> boxes = {{
        {&CBDontCare, {ffDontCare, "Ohne Angabe"}},
        {&CBRoman, {ffRoman, "mit Serifen (Serif / Roman)"}},
        {&CBSwiss, {ffSwiss, "ohne Serifen (Sans-serif / Swiss)"}},
        {&CBModern, {ffModern, "dicktengleich (Monospace / Modern)"}},
        {&CBScript, {ffScript, "schreibschriftartig (Cursive / Script)"}},
        {&CBDecorative, {ffDecorative, "ungewöhnlich (Fantasy / Decorative)"}},
        {&CBSymbol, {ffSymbol, "Symbolschriftarten"}},
    }};
    int index = 0;
    for (const auto& [box, info] : boxes) {
        const int x = index < 4 ? 10 : 320;
        const int y = 22 + (index < 4 ? index : index - 4) * 21;
        auto* icon = new QLabel(GBFontFamilies);
        icon->setPixmap(QPixmap::fromImage(FontClassBitmap(info.first)));
        icon->setGeometry(x, y + 2, 16, 16);
        *box = AddCheckBox(GBFontFamilies, QString::fromUtf8(info.second), QRect(x + 20, y, 270, 20));
        // Copied into a plain variable because a structured binding cannot be captured by a lambda
        // before C++20; s below is copied for the same reason.
        const TFontFamily family = info.first;
        (*box)->OnClick = [this, family](TObject*) { ClassClick(family); };
        // ShowFamilyClasses dereferences every index from ffDontCare to ffSymbol, so each family
        // in that range needs a row in this table.
        FClassBoxes[family] = *box;
        ++index;
    }
    BtnAllFamilies = AddButton(GBFontFamilies, QStringLiteral("Alle Schriftklassen anzeigen"), QRect(320, 84, 290, 24));
    BtnAllFamilies->OnClick = [this](TObject*) { BtnAllFamiliesClick(); };
}

void TDlgSchriften::CreateStyleRows()
{
    // Each row is 64 px high from y 180, giving rows at 180, 244, 308 and 372, which end at 436,
    // just above the preview group at 440.
    const std::array<std::tuple<TMyRadioButton**, TLumGroupBox**, QScrollArea**, QWidget**, const char*, int>, 4>
        rows = {{
            {&RBNormal, &GBNormal, &SCNormal, &PBNormal, "Normal:", FontStyleRegular},
            {&RBKursiv, &GBKursiv, &SCKursiv, &PbKursiv, "Kursiv:", FontStyleItalic},
            {&RBFett, &GBFett, &SCFett, &PBFett, "Fett:", FontStyleBold},
            {&RBFettKursiv, &GBFettKursiv, &SCFettKursiv, &PBFettKursiv, "Fett Kursiv:", FontStyleBoldItalic},
        }};
    int y = 180;
    for (const auto& [radio, group, scroll, paint, caption, style] : rows) {
        *radio = AddRadio(this, QString::fromUtf8(caption), QRect(10, y + 20, 96, 20));
        SetWidgetHelpContext(*radio, HelpStyles);
        (*radio)->OnClick = [this](TObject*) {
            UpdateStyleCheck();
            SizePreview();
        };
        *group = new TLumGroupBox(this);
        (*group)->setGeometry(110, y, 520, 64);
        *scroll = new QScrollArea(*group);
        (*scroll)->setGeometry(6, 8, 508, 52);
        const int s = style;
        *paint = new TPaintBox(*scroll, [this, s](QPainter& Canvas, const QRect& Client) {
            PaintStyleSample(Canvas, Client, s);
        });
        (*scroll)->setWidget(*paint);
        y += 64;
    }
}

void TDlgSchriften::CreatePreview()
{
    GBVorschau = new TLumGroupBox(this);
    GBVorschau->SetCaption(QStringLiteral("Vorschau:   "));
    GBVorschau->setGeometry(10, 440, 620, 96);
    SCVorschau = new QScrollArea(GBVorschau);
    SCVorschau->setGeometry(6, 18, 608, 72);
    PBVorschau = new TPaintBox(SCVorschau, [this](QPainter& Canvas, const QRect& Client) {
        PaintPreview(Canvas, Client);
    });
    SCVorschau->setWidget(PBVorschau);
    PEVorschau = new TPromptEdit(this);
    PEVorschau->SetPrompt(QStringLiteral("Geben Sie hier einen anderen Text für die Vorschau ein"));
    PEVorschau->setGeometry(10, 540, 620, 24);
    SetWidgetHelpContext(PEVorschau, HelpSample);
    PEVorschau->OnChange = [this](TObject*) {
        UpdateStyleCheck();
        SizePreview();
    };
}

// ---- One call

bool TDlgSchriften::ShowChooser(const QString& Name, const QString& Text)
{
    // Created fresh on each call and released after the modal run; DrawFontItem passes it to
    // DrawFontListItem, so outside a call it hands on null.
    FStringFormat = std::make_unique<TGPStringFormat>();
    FStringFormat->SetFormatFlags(StringFormatFlagsNoWrap);
    FStringFormat->SetAlignment(StringAlignmentNear);
    FStringFormat->SetLineAlignment(StringAlignmentCenter);
    FStringFormat->SetTrimming(StringTrimmingEllipsisCharacter);
    // Only on the first call is the class set empty, and it then starts with Name's class; later
    // calls keep whatever the user last showed.
    if (FFontFamilies.Empty())
        FFontFamilies = TFontFamilies{GetFontFamily(Name)};
    // Runs while the form is hidden, so ClassClick ignores the box changes this causes.
    ShowFamilyClasses();
    // SelectFamily must come before FillFontList, which passes FFamilyName to FillFontNames and
    // selects that name in the list.
    SelectFamily(Name);
    FillFontList();
    // An unchanged text is refreshed directly here; a new text goes through setText, whose
    // OnChange does the same update.
    if (PEVorschau->text() == Text)
        UpdateStyleCheck(), SizePreview();
    else
        PEVorschau->setText(Text);
    const bool accepted = ShowModal() == mrYes;
    // After the call the family is gone, so the paint methods only clear their area until the next
    // SelectFamily.
    FFontFamily.reset();
    FStringFormat.reset();
    return accepted;
}

void TDlgSchriften::ShowFamilyClasses()
{
    for (int family = ffDontCare; family <= ffSymbol; ++family)
        FClassBoxes[family]->setChecked(FFontFamilies.Contains(TFontFamily(family)));
}

void TDlgSchriften::ClassClick(TFontFamily Family)
{
    // Setting the boxes from the program shows nothing new.
    if (!isVisible())
        return;
    if (FClassBoxes[Family]->Checked())
        FFontFamilies.Include(Family);
    else
        FFontFamilies.Exclude(Family);
    FillFontList();
}

void TDlgSchriften::BtnAllFamiliesClick()
{
    FFontFamilies = TFontFamilies::All();
    ShowFamilyClasses();
    FillFontList();
}

void TDlgSchriften::FillFontList()
{
    TStringList names;
    FillFontNames(names, FFontFamilies, FFamilyName);
    const QSignalBlocker blocker(CBFontname);
    CBFontname->Items().Clear();
    // Each name's object travels as an integer in the combo; DrawFontItem reads it back through
    // Values and passes it to DrawFontListItem.
    for (int i = 0; i < names.Count(); ++i)
        CBFontname->Items().AddObject(names[i], reinterpret_cast<intptr_t>(names.Objects(i)));
    CBFontname->SetItemIndex(CBFontname->Items().IndexOf(FFamilyName));
}

void TDlgSchriften::SelectFamily(const QString& Name)
{
    FFamilyName = Name;
    FFontFamily = std::make_unique<TGPFontFamily>(Name);
    // Falls back to the resolved name; FFamilyName keeps the name as asked for, and that name is
    // what Execute writes back.
    if (!FFontFamily->IsAvailable())
        FFontFamily = std::make_unique<TGPFontFamily>(TGPFontFamily::ResolveFamilyName(Name));
    FStyleRegular = FFontFamily->IsStyleAvailable(FontStyleRegular);
    FStyleItalic = FFontFamily->IsStyleAvailable(FontStyleItalic);
    FStyleBold = FFontFamily->IsStyleAvailable(FontStyleBold);
    FStyleBoldItalic = FFontFamily->IsStyleAvailable(FontStyleBoldItalic);
    RBNormal->setEnabled(FStyleRegular);
    RBKursiv->setEnabled(FStyleItalic);
    RBFett->setEnabled(FStyleBold);
    RBFettKursiv->setEnabled(FStyleBoldItalic);
    // Runs after the four flags are set, so HasStyle already answers for the new family.
    UpdateStyleCheck();

    // A 1×1 scratch image gives TMyGraphics a painter to measure text with; nothing drawn on it is
    // kept.
    QPainter painter;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    painter.begin(&scratch);
    TMyGraphics graphics(&painter, false, true);
    const std::array<std::tuple<int, QWidget*, QScrollArea*>, 4> samples = {{
        {FontStyleRegular, PBNormal, SCNormal},
        {FontStyleItalic, PbKursiv, SCKursiv},
        {FontStyleBold, PBFett, SCFett},
        {FontStyleBoldItalic, PBFettKursiv, SCFettKursiv},
    }};
    for (const auto& [style, box, scroll] : samples) {
        const bool has = HasStyle(style);
        if (has) {
            const TGPSize size = graphics.TextSize(StyleSampleText(), FFontFamily.get(), int32_t(SampleSize), style);
            // The box gets 10 px of margin around the measured text; a style the family lacks
            // hides its whole row instead.
            box->resize(size.Width + 10, size.Height + 10);
            box->update();
        }
        scroll->setVisible(has);
    }
    painter.end();
    SizePreview();
}

// Any value other than italic, bold or bold italic, including -1, reads the regular flag.
bool TDlgSchriften::HasStyle(int Style) const
{
    switch (Style) {
    case FontStyleItalic:
        return FStyleItalic;
    case FontStyleBold:
        return FStyleBold;
    case FontStyleBoldItalic:
        return FStyleBoldItalic;
    default:
        return FStyleRegular;
    }
}

int TDlgSchriften::CheckedStyle() const
{
    if (RBNormal->isChecked())
        return FontStyleRegular;
    if (RBKursiv->isChecked())
        return FontStyleItalic;
    if (RBFett->isChecked())
        return FontStyleBold;
    if (RBFettKursiv->isChecked())
        return FontStyleBoldItalic;
    return -1;
}

void TDlgSchriften::CheckStyle(int Style)
{
    // The array is in GDI+ FontStyle order (Regular 0, Bold 1, Italic 2, BoldItalic 3), so the
    // index equals the style; -1 matches no index and leaves every button unchecked.
    TMyRadioButton* const buttons[] = {RBNormal, RBFett, RBKursiv, RBFettKursiv};
    // Radio buttons in one parent uncheck each other; none checked needs
    // the exclusivity off for a moment.
    for (TMyRadioButton* button : buttons)
        button->setAutoExclusive(false);
    for (int style = 0; style < 4; ++style)
        buttons[style]->setChecked(style == Style);
    for (TMyRadioButton* button : buttons)
        button->setAutoExclusive(true);
}

void TDlgSchriften::UpdateStyleCheck()
{
    const int style = CheckedStyle();
    // With no family yet, no style counts as wrong. Example: Kursiv checked for a family without
    // italic disables Übernehmen and shows the message naming "Kursiv".
    FWrongStyle = style >= 0 && FFontFamily && !HasStyle(style);
    BtnOK->setEnabled(!FWrongStyle);
    if (FWrongStyle) {
        FVorschauText = QStringLiteral("Der Schriftschnitt \"") + StyleName(style)
                        + QStringLiteral("\" ist bei dieser Schrift nicht verfügbar!\r\n"
                                         "Wählen Sie einen anderen Schriftschnitt aus.");
        // The message is always measured and drawn at 10 pt in regular style, whatever size is
        // entered.
        FVorschauSize = 10;
        FVorschauStyle = 0;
        return;
    }
    FVorschauText = PEVorschau->text();
    if (FVorschauText.isEmpty())
        FVorschauText = QStringLiteral("Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich.");
    FVorschauSize = float(FIFontSize->Value());
    // With no button checked, the preview uses the regular style.
    FVorschauStyle = std::max(style, 0);
}

void TDlgSchriften::SizePreview()
{
    if (!FFontFamily)
        return;
    QPainter painter;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    painter.begin(&scratch);
    TMyGraphics graphics(&painter, false, true);
    // The same derived size as PaintPreview, so the measured box matches the drawn text.
    const float size = PtToMM(FVorschauSize) / 2;
    // A 1e6 height leaves the layout practically unbounded, so the measure covers every wrapped
    // line within the form's width minus 30.
    const TGPRectF layout(0, 0, float(width() - 30), 1.0e6f);
    const TGPRectF measured = graphics.TextRect(FVorschauText, layout, FWrongStyle ? GPFamilyArial.get()
                                                                                    : FFontFamily.get(),
                                                size, FWrongStyle ? 0 : FVorschauStyle);
    painter.end();
    const QSize client = SCVorschau->maximumViewportSize();
    // The box is at least the viewport so centred text sits in the visible area; e.g. 200.4×30
    // measured in a 600×70 viewport gives 600×70, and 900×30 gives 910×70, which scrolls.
    PBVorschau->resize(std::max(int(std::ceil(measured.Width)) + 10, client.width()),
                       std::max(int(std::ceil(measured.Height)) + 10, client.height()));
    PBVorschau->update();
}

// ---- Painting

void TDlgSchriften::PaintStyleSample(QPainter& Canvas, const QRect& Client, int Style)
{
    TMyGraphics graphics(&Canvas, false, true);
    graphics.Clear(ColorToARGB(clBtnFace));
    const TGPSolidBrush white(White);
    // Button-face background with a white field inset 2 px; the text goes 1 px further in, inset 3
    // px.
    graphics.FillRectangle(&white, ToRectF(Client.adjusted(2, 2, -2, -2)));
    if (!FFontFamily)
        return;
    graphics.DrawString(StyleSampleText(), FFontFamily.get(), int32_t(SampleSize), Style, Black,
                        ToRectF(Client.adjusted(3, 3, -3, -3)), StringAlignmentNear, StringAlignmentNear);
}

void TDlgSchriften::PaintPreview(QPainter& Canvas, const QRect& Client)
{
    TMyGraphics graphics(&Canvas, false, true);
    graphics.Clear(ColorToARGB(clBtnFace));
    const TGPSolidBrush white(White);
    graphics.FillRectangle(&white, ToRectF(Client.adjusted(2, 2, -2, -2)));
    if (!FFontFamily)
        return;
    const float size = PtToMM(FVorschauSize) / 2;
    const TGPRectF out = ToRectF(Client.adjusted(3, 3, -3, -3));
    // A missing style shows the message in red regular Arial, the same font SizePreview measured
    // it with.
    if (FWrongStyle)
        graphics.DrawString(FVorschauText, GPFamilyArial.get(), size, FontStyleRegular, Red, out,
                            StringAlignmentCenter, StringAlignmentCenter);
    else
        graphics.DrawString(FVorschauText, FFontFamily.get(), size, FVorschauStyle, Black, out, StringAlignmentCenter,
                            StringAlignmentCenter);
}

void TDlgSchriften::DrawFontItem(QPainter& Canvas, int Index, const QRect& Rect)
{
    // Skips indexes outside the list, such as -1 for an empty row.
    if (Index < 0 || Index >= CBFontname->Items().Count())
        return;
    DrawFontListItem(Canvas, CBFontname->Items().Get(Index), int(CBFontname->Values(Index)), Rect,
                     FStringFormat.get());
}
