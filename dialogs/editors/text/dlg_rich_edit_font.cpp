/*
 * A font dialog for rich-text attributes that may be mixed across a selection: typeface, face
 * (bold and italic), size and effects. A value that is not uniform is shown blank or greyed. The
 * preview runs through the shared hidden rich edit. Each control change writes into that edit's
 * default attributes, and PaintVorschau puts the preview text into it and draws its RTF. Execute
 * saves that default format, loads the attributes into the controls, runs modally, applies the
 * result only when accepted and then restores the format. Apply sets name and size on the
 * attributes directly, but it only gathers the style bits into FNewStyles, with FNewStylesMask
 * marking which bits are meant to change.
 */
#include "dialogs/editors/text/dlg_rich_edit_font.h"

#include "base/basics_forms.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "drawing/gp_font_info.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/string_list.h"
#include "text/my_rich_edit.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>

namespace {

// Row height of the typeface list before DPI scaling.
constexpr int ItemHeight = 22;
// Point size the preview uses while the size box is blank, that is, while the selection's sizes
// are mixed.
constexpr int EmptySize = 10;
// The sizes offered in the list. A typed size missing from it, such as 13, leaves the list with no
// row.
const char* const Sizes[] = {"6", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48"};

// Mask for the two bits that a face choice decides.
constexpr TREFontStyles BoldItalic = REStyle(rfsBold) | REStyle(rfsItalic);

// A surface that hands its painting to the dialog.
class TVorschauBox : public QWidget {
public:
    explicit TVorschauBox(QWidget* Parent, TDlgRichEditFont* Dialog) : QWidget(Parent), FDialog(Dialog) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The surface does no drawing of its own.
        FDialog->PaintVorschau(painter, rect());
    }

private:
    TDlgRichEditFont* FDialog;
};

// The typeface list writes each name in its own face.
class TTypefaceDelegate : public QStyledItemDelegate {
public:
    TTypefaceDelegate(QObject* Parent, TDlgRichEditFont* Dialog) : QStyledItemDelegate(Parent), FDialog(Dialog) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const bool selected = Option.state & QStyle::State_Selected;
        const QPalette& palette = Option.palette;
        // The delegate fills the background itself, since it never calls the base paint.
        Painter->fillRect(Option.rect, selected ? palette.highlight() : palette.base());
        FDialog->DrawTypefaceItem(*Painter, Index.data().toString(), Option.rect,
                                  selected ? palette.highlightedText().color() : palette.text().color());
    }
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // Fixed row height with the default width; LBArt also sets uniform item sizes.
        return QSize(QStyledItemDelegate::sizeHint(Option, Index).width(), ScaleToDPI(ItemHeight));
    }

private:
    TDlgRichEditFont* FDialog;
};

// A function-local static holds the single dialog, which Instance creates lazily and FreeInstance
// destroys.
std::unique_ptr<TDlgRichEditFont>& DlgRichEditFont()
{
    static std::unique_ptr<TDlgRichEditFont> dialog;
    return dialog;
}

// Selects Row (none for -1) without raising the list's click.
void SetRow(QListWidget* List, int Row)
{
    // Blocks the list's signals until the function returns, so a row set in code does not run the
    // click handlers connected to currentRowChanged.
    const QSignalBlocker blocker(List);
    List->setCurrentRow(Row);
    // Row -1 also clears any marked row, so the list shows nothing chosen.
    if (Row < 0)
        List->clearSelection();
}

// Returns the first row whose text matches without regard to case, or -1 if none does.
int RowOf(const QListWidget* List, const QString& Text)
{
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i)->text().compare(Text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QListWidget* AddList(QWidget* Parent, const QRect& Geometry)
{
    auto* list = new QListWidget(Parent);
    list->setGeometry(Geometry);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QLineEdit* AddEdit(QWidget* Parent, const QRect& Geometry)
{
    auto* edit = new QLineEdit(Parent);
    edit->setGeometry(Geometry);
    return edit;
}

}  // namespace

// Each style gets a code: bit 1 for italic and bit 2 for a weight above Normal, so regular is 0,
// italic 1, bold 2 and bold italic 3. Only the first style met for each code in the database's
// order is kept; in a family with Light, Regular and Bold, for example, both Light and Regular
// give code 0. The result is sorted by code.
std::vector<TFontFace> FontFaces(const QString& Family)
{
    std::vector<TFontFace> faces;
    // A name that fontconfig maps to another family has the faces of that one.
    QStringList styles = QFontDatabase::styles(Family);
    QString family = Family;
    if (styles.isEmpty()) {
        // Only when the given name has no styles is it looked up as another family, whose styles
        // then count.
        family = TGPFontFamily::ResolveFamilyName(Family);
        styles = QFontDatabase::styles(family);
    }
    for (const QString& style : styles) {
        const int code = (QFontDatabase::italic(family, style) ? 1 : 0)
                         + (QFontDatabase::weight(family, style) > QFont::Normal ? 2 : 0);
        if (std::none_of(faces.begin(), faces.end(), [code](const TFontFace& Face) { return Face.Code == code; }))
            faces.push_back({style, code});
    }
    std::stable_sort(faces.begin(), faces.end(),
                     [](const TFontFace& A, const TFontFace& B) { return A.Code < B.Code; });
    return faces;
}

// ---- The form of the run

TDlgRichEditFont& TDlgRichEditFont::Instance()
{
    if (!DlgRichEditFont())
        DlgRichEditFont() = std::make_unique<TDlgRichEditFont>();
    return *DlgRichEditFont();
}

void TDlgRichEditFont::FreeInstance() { DlgRichEditFont().reset(); }

bool TDlgRichEditFont::Execute(TTextAttributes2& TextAttributes, const QString& Text, const TStringList& Fonts)
{
    TDlgRichEditFont& dialog = Instance();
    dialog.FText = Text;
    {
        // Signals are blocked while the list is refilled so that LBArtClick does not run on the
        // new rows.
        const QSignalBlocker blocker(dialog.LBArt);
        dialog.LBArt->clear();
        for (int i = 0; i < Fonts.Count(); ++i)
            dialog.LBArt->addItem(Fonts[i]);
    }
    // The format lives only for the run. Outside it, DrawTypefaceItem builds a fallback.
    dialog.FStringFormat = std::make_unique<TGPStringFormat>();
    dialog.FStringFormat->SetFormatFlags(StringFormatFlagsNoWrap);
    dialog.FStringFormat->SetAlignment(StringAlignmentNear);
    dialog.FStringFormat->SetLineAlignment(StringAlignmentCenter);
    dialog.FStringFormat->SetTrimming(StringTrimmingEllipsisCharacter);
    // The preview borrows the shared hidden edit's default format; others
    // draw with it afterwards.
    TMyRichEdit* hidden = GetHiddenRichEdit();
    // The saved format is put back after the run whether or not the user accepted.
    const QTextCharFormat saved = hidden->DefaultFormat();
    dialog.Load(TextAttributes);
    const bool accepted = dialog.ShowModal() == mrYes;
    // Apply writes name and size to TextAttributes, but the style bits stay in FNewStyles and
    // FNewStylesMask.
    if (accepted)
        dialog.Apply(TextAttributes);
    hidden->SetDefaultFormat(saved);
    dialog.FStringFormat.reset();
    return accepted;
}

// ---- Creation

TDlgRichEditFont::TDlgRichEditFont(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Schrift / Zeichen"));
    setFixedSize(ScaleToDPI(460), ScaleToDPI(392));

    AddLabel(this, QStringLiteral("Schriftart:"), 10, 8);
    EdtArt = AddEdit(this, QRect(10, 26, 210, 22));
    // textEdited fires only on user typing, not on setText, so Load and LBArtClick do not start
    // the lookup.
    connect(EdtArt, &QLineEdit::textEdited, this, [this] { EdtArtChange(); });
    LBArt = AddList(this, QRect(10, 50, 210, 150));
    // The list keeps itself sorted, so a name added later lands in order and its row must be
    // looked up again.
    LBArt->setSortingEnabled(true);
    LBArt->setItemDelegate(new TTypefaceDelegate(LBArt, this));
    LBArt->setUniformItemSizes(true);
    connect(LBArt, &QListWidget::currentRowChanged, this, [this] { LBArtClick(); });

    AddLabel(this, QStringLiteral("Schriftschnitt:"), 230, 8);
    EdtSchnitt = AddEdit(this, QRect(230, 26, 130, 22));
    // The face can only be chosen from the list below.
    EdtSchnitt->setReadOnly(true);
    LBSchnitt = AddList(this, QRect(230, 50, 130, 150));
    connect(LBSchnitt, &QListWidget::currentRowChanged, this, [this] { LBSchnittClick(); });

    AddLabel(this, QStringLiteral("Schriftgrad:"), 370, 8);
    IIGrad = new TIntInput(this);
    IIGrad->setGeometry(370, 26, 80, 22);
    IIGrad->SetMin(4);
    IIGrad->SetMax(72);
    // A blank size stands for mixed sizes and leaves the size unchanged on apply.
    IIGrad->SetBlankAllowed(true);
    IIGrad->SetShowScrollbar(false);
    IIGrad->OnChangeValue = [this](TObject*) { IIGradChange(); };
    // Both the value and the raw text route to the same handler, so clearing the box also updates
    // the list and the preview.
    IIGrad->OnChangeText = [this](TObject*) { IIGradChange(); };
    LBGrad = AddList(this, QRect(370, 50, 80, 150));
    for (const char* size : Sizes)
        LBGrad->addItem(QString::fromLatin1(size));
    connect(LBGrad, &QListWidget::currentRowChanged, this, [this] { LBGradClick(); });

    CreateEffects();

    auto* vorschau = new TLumGroupBox(this);
    vorschau->SetCaption(QStringLiteral(" Vorschau: "));
    vorschau->setGeometry(230, 208, 220, 136);
    PBVorschau = new TVorschauBox(vorschau, this);
    PBVorschau->setGeometry(8, 20, 204, 108);

    BtnUebernehmen = AddButton(this, QStringLiteral("Übernehmen"), QRect(234, 354, 104, 30));
    BtnUebernehmen->SetDefault(true);
    BtnUebernehmen->OnClick = [this](TObject*) {
        // The dialog closes with Yes only if the focused input agrees to be left.
        if (InputCanExit(focusWidget()))
            SetModalResult(mrYes);
    };
    BtnVerwerfen = AddButton(this, QStringLiteral("Verwerfen"), QRect(346, 354, 104, 30));
    BtnVerwerfen->SetModalResult(mrNo);
    BtnVerwerfen->SetCancel(true);
}

TDlgRichEditFont::~TDlgRichEditFont() = default;

void TDlgRichEditFont::CreateEffects()
{
    auto* effekte = new TLumGroupBox(this);
    effekte->SetCaption(QStringLiteral(" Effekte: "));
    effekte->setGeometry(10, 208, 210, 136);
    CBUnderline = AddCheckBox(effekte, QStringLiteral("Normal Unterstrichen"), QRect(10, 22, 190, 20));
    CBDotted = AddCheckBox(effekte, QStringLiteral("Punktiert unterstrichen"), QRect(10, 44, 190, 20));
    CBStrikeOut = AddCheckBox(effekte, QStringLiteral("Durchgestrichen"), QRect(10, 66, 190, 20));
    CBSuperScript = AddCheckBox(effekte, QStringLiteral("Hochgestellt"), QRect(10, 88, 190, 20));
    CBSubScript = AddCheckBox(effekte, QStringLiteral("Tiefgestellt"), QRect(10, 110, 190, 20));
    // Each box is paired with its style bit and with the box it excludes: plain and dotted
    // underline exclude each other, as do superscript and subscript. Strike-out excludes nothing.
    FEffects = {
        {CBUnderline, rfsUnderline, CBDotted},
        {CBDotted, rfsDotted, CBUnderline},
        {CBStrikeOut, rfsStrikeOut, nullptr},
        {CBSuperScript, rfsSuperScript, CBSubScript},
        {CBSubScript, rfsSubScript, CBSuperScript},
    };
    for (const TEffect& effect : FEffects)
        connect(effect.Box, &QCheckBox::stateChanged, this, [this, effect] { EffectClick(effect); });
}

// ---- Loading and applying

void TDlgRichEditFont::Load(TTextAttributes2& TextAttributes)
{
    const TConsistentAttributes2 consistent = TextAttributes.ConsistentAttributes();
    const TREFontStyles style = TextAttributes.Style();
    const auto uniform = [consistent](TConsistentAttribute2 Attribute) { return bool(consistent & REAttr(Attribute)); };
    // FConsistentStyles gathers the bits that are uniform over the selection. Underline counts for
    // both underline kinds.
    FConsistentStyles = 0;
    const std::array<std::pair<TConsistentAttribute2, TREFontStyles>, 6> styles = {{
        {isBold, REStyle(rfsBold)},
        {isItalic, REStyle(rfsItalic)},
        {isUnderline, TREFontStyles(REStyle(rfsUnderline) | REStyle(rfsDotted))},
        {isStrikeOut, REStyle(rfsStrikeOut)},
        {isSubScript, REStyle(rfsSubScript)},
        {isSuperScript, REStyle(rfsSuperScript)},
    }};
    for (const auto& [attribute, bits] : styles)
        if (uniform(attribute))
            FConsistentStyles |= bits;

    // 1. The typeface.
    if (uniform(isFace)) {
        const QString name = TextAttributes.Name();
        EdtArt->setText(name);
        // A name the system maps to another family (Arial to its metric
        // twin) is not listed, yet the text uses it and may keep it.
        if (RowOf(LBArt, name) < 0 && !name.isEmpty()) {
            const QSignalBlocker blocker(LBArt);
            LBArt->addItem(name);
        }
        // The row is looked up again, because the name just added took its sorted place.
        SetRow(LBArt, RowOf(LBArt, name));
    } else {
        EdtArt->clear();
        SetRow(LBArt, -1);
    }
    // This refills the faces for the chosen family. With no row chosen it returns at once and
    // leaves the face list alone.
    LBArtClick();
    // 2. The face.
    if (uniform(isBold) && uniform(isItalic)) {
        // Only when bold and italic are both uniform can a single face stand for the selection.
        SelectFace(style & REStyle(rfsBold), style & REStyle(rfsItalic));
    } else {
        // With mixed faces the Arial faces are listed and none is chosen, so the face field stays
        // blank and Apply leaves bold and italic alone.
        FillFaces(QStringLiteral("Arial"));
        SetRow(LBSchnitt, -1);
    }
    // Sets the face field and the preview's bold and italic bits from whatever face is now chosen,
    // clearing both when none is.
    LBSchnittClick();
    // 3. The size.
    if (uniform(isSize)) {
        IIGrad->SetValue(TextAttributes.Size());
    } else {
        // A blank size shows mixed sizes; the preview then uses EmptySize.
        IIGrad->SetText(QString());
    }
    IIGradChange();
    // 4. The effects; a mixed one is greyed.
    ShowEffect(CBUnderline, uniform(isUnderline), style & REStyle(rfsUnderline));
    // Both underline boxes take their uniformity from the one underline attribute.
    ShowEffect(CBDotted, uniform(isUnderline), style & REStyle(rfsDotted));
    ShowEffect(CBStrikeOut, uniform(isStrikeOut), style & REStyle(rfsStrikeOut));
    ShowEffect(CBSuperScript, uniform(isSuperScript), style & REStyle(rfsSuperScript));
    ShowEffect(CBSubScript, uniform(isSubScript), style & REStyle(rfsSubScript));
    // 5.
    UpdateTypeface();
}

void TDlgRichEditFont::ShowEffect(TMyCheckBox* Box, bool Consistent, bool Set)
{
    if (Consistent) {
        Box->setTristate(false);
        Box->setCheckState(Set ? Qt::Checked : Qt::Unchecked);
    } else {
        Box->setTristate(true);
        // A mixed effect becomes a greyed tristate box, which Apply skips.
        Box->setCheckState(Qt::PartiallyChecked);
    }
}

void TDlgRichEditFont::Apply(TTextAttributes2& TextAttributes)
{
    FNewStyles = TextAttributes.Style();
    // The mask starts with the uniform bits, so these bits are written back with their old values.
    FNewStylesMask = FConsistentStyles;
    const QString name = EdtArt->text().trimmed();
    if (!name.isEmpty())
        TextAttributes.SetName(LBArt->currentRow() >= 0 ? LBArt->currentItem()->text() : name);
    // An empty face field leaves bold and italic as they were. A chosen face sets both, so code 3
    // gives bold italic.
    if (!EdtSchnitt->text().isEmpty()) {
        const int code = SelectedFaceCode();
        FNewStyles &= TREFontStyles(~BoldItalic);
        if (code & 2)
            FNewStyles |= REStyle(rfsBold);
        if (code & 1)
            FNewStyles |= REStyle(rfsItalic);
        FNewStylesMask |= BoldItalic;
    }
    // A blank size leaves the selection's sizes as they are.
    if (!IIGrad->Text().trimmed().isEmpty())
        TextAttributes.SetSize(IIGrad->Value());
    for (const TEffect& effect : FEffects) {
        const Qt::CheckState state = effect.Box->checkState();
        // A greyed box leaves its bit unchanged and out of the mask.
        if (state == Qt::PartiallyChecked)
            continue;
        if (state == Qt::Checked)
            FNewStyles |= REStyle(effect.Style);
        else
            FNewStyles &= TREFontStyles(~REStyle(effect.Style));
        FNewStylesMask |= REStyle(effect.Style);
    }
}

// ---- Typeface and face

void TDlgRichEditFont::FillFaces(const QString& Family)
{
    // Blocked so that clearing and refilling do not run LBSchnittClick for each change.
    const QSignalBlocker blocker(LBSchnitt);
    LBSchnitt->clear();
    for (const TFontFace& face : FontFaces(Family)) {
        auto* item = new QListWidgetItem(face.Name, LBSchnitt);
        // The face code is kept on the item for SelectedFaceCode and SelectFace.
        item->setData(Qt::UserRole, face.Code);
    }
}

int TDlgRichEditFont::SelectedFaceCode() const
{
    const QListWidgetItem* item = LBSchnitt->currentRow() >= 0 ? LBSchnitt->currentItem() : nullptr;
    // Returns -1 when no face is chosen.
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TDlgRichEditFont::SelectFace(bool Bold, bool Italic)
{
    const int wanted = (Italic ? 1 : 0) + (Bold ? 2 : 0);
    const auto rowOfCode = [this](int Code) {
        for (int i = 0; i < LBSchnitt->count(); ++i)
            if (LBSchnitt->item(i)->data(Qt::UserRole).toInt() == Code)
                return i;
        return -1;
    };
    // Starts from the plain or bold face matching Bold. An exact match replaces it only when found
    // past row 0. For Regular, Italic and Bold with italic wanted, row 0 is replaced by row 1. A
    // family without bold italic falls back to its bold face, and no match at all clears the
    // choice.
    int row = rowOfCode(Bold ? 2 : 0);
    if (const int exact = rowOfCode(wanted); exact > 0)
        row = exact;
    SetRow(LBSchnitt, row);
}

void TDlgRichEditFont::LBArtClick()
{
    QListWidgetItem* item = LBArt->currentRow() >= 0 ? LBArt->currentItem() : nullptr;
    if (!item)
        return;
    // The previous face's weight and slant carry over to the new family. With no face chosen,
    // regular is assumed.
    const int code = std::max(SelectedFaceCode(), 0);
    EdtArt->setText(item->text());
    FillFaces(item->text());
    SelectFace(code & 2, code & 1);
    LBSchnittClick();
    UpdateTypeface();
}

void TDlgRichEditFont::EdtArtChange()
{
    const QString text = EdtArt->text();
    const int row = RowOf(LBArt, text);
    SetRow(LBArt, row);
    // A name with no exact match selects no row and only scrolls the list to the first entry that
    // starts with the typed text. For example, "Ti" scrolls to the first family beginning with Ti.
    if (row < 0 && !text.isEmpty()) {
        for (int i = 0; i < LBArt->count(); ++i)
            if (LBArt->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
                LBArt->scrollToItem(LBArt->item(i), QAbstractItemView::PositionAtTop);
                break;
            }
    }
    UpdateTypeface();
}

void TDlgRichEditFont::UpdateTypeface()
{
    const QString typed = EdtArt->text().trimmed();
    // Accepting is blocked while the field holds a name that has no row. An empty field means the
    // mixed typefaces are kept.
    const bool enabled = typed.isEmpty() || LBArt->currentRow() >= 0;
    BtnUebernehmen->setEnabled(enabled);
    if (!enabled)
        return;
    // This is the preview family when no row is chosen and the field is empty.
    QString name = QStringLiteral("Times New Roman");
    if (LBArt->currentRow() >= 0)
        name = LBArt->currentItem()->text();
    else if (!typed.isEmpty())
        name = typed;
    GetHiddenRichEdit()->DefAttributes().SetName(name);
    PBVorschau->update();
}

void TDlgRichEditFont::LBSchnittClick()
{
    const int code = SelectedFaceCode();
    if (code < 0) {
        EdtSchnitt->clear();
        // With the mask covering both bits and a value of 0, the preview loses both bold and
        // italic.
        SetPreviewStyle(BoldItalic, 0);
    } else {
        EdtSchnitt->setText(LBSchnitt->currentItem()->text());
        SetPreviewStyle(BoldItalic, TREFontStyles(((code & 2) ? REStyle(rfsBold) : 0)
                                                  | ((code & 1) ? REStyle(rfsItalic) : 0)));
    }
}

// ---- Size and effects

void TDlgRichEditFont::LBGradClick()
{
    if (LBGrad->currentRow() < 0)
        return;
    IIGrad->SetValue(LBGrad->currentItem()->text().toInt());
    IIGradChange();
}

void TDlgRichEditFont::IIGradChange()
{
    const bool empty = IIGrad->Text().trimmed().isEmpty();
    // The list follows the box. A size not in the list leaves no row, and a blank box shows the
    // preview at EmptySize.
    SetRow(LBGrad, empty ? -1 : RowOf(LBGrad, QString::number(IIGrad->Value())));
    GetHiddenRichEdit()->DefAttributes().SetSize(empty ? EmptySize : IIGrad->Value());
    PBVorschau->update();
}

void TDlgRichEditFont::EffectClick(const TEffect& Effect)
{
    const Qt::CheckState state = Effect.Box->checkState();
    // Once the user has decided, the box has two states again.
    if (state != Qt::PartiallyChecked)
        Effect.Box->setTristate(false);
    // Checking one box of a pair clears its partner even when it was greyed. The partner's own
    // stateChanged then clears its preview bit.
    if (state == Qt::Checked && Effect.Other && Effect.Other->checkState() != Qt::Unchecked) {
        Effect.Other->setTristate(false);
        Effect.Other->setCheckState(Qt::Unchecked);
    }
    // Both an unchecked and a greyed box clear the bit in the preview.
    SetPreviewStyle(REStyle(Effect.Style), state == Qt::Checked ? REStyle(Effect.Style) : 0);
}

void TDlgRichEditFont::SetPreviewStyle(TREFontStyles Mask, TREFontStyles Value)
{
    TTextAttributes2& attributes = GetHiddenRichEdit()->DefAttributes();
    // Only the bits in Mask change. With Mask covering bold and italic and Value holding bold,
    // italic is cleared and bold is set, while underline is kept.
    attributes.SetStyle(TREFontStyles((attributes.Style() & ~Mask) | (Value & Mask)));
    PBVorschau->update();
}

// ---- Drawing

QString TDlgRichEditFont::VorschauText() const
{
    if (!FText.isEmpty())
        return FText;
    // Without a given text, the preview shows the family name above a line of sample characters.
    return GetHiddenRichEdit()->DefAttributes().Name() + QLatin1Char('\n')
           + QStringLiteral("ABCD abcd ÄÖÜ äöüß 01234567890");
}

void TDlgRichEditFont::PaintVorschau(QPainter& Canvas, const QRect& Client)
{
    Canvas.fillRect(Client, Qt::white);
    Canvas.setPen(Qt::black);
    Canvas.setBrush(Qt::NoBrush);
    Canvas.drawRect(Client.adjusted(0, 0, -1, -1));
    const QRect inner = Client.adjusted(3, 3, -3, -3);
    TMyRichEdit* hidden = GetHiddenRichEdit();
    hidden->setPlainText(VorschauText());
    hidden->selectAll();
    // The whole preview text takes the edit's default attributes, because these are what the
    // controls write to.
    hidden->SelAttributes().Assign(hidden->DefAttributes());
    hidden->Paragraph().SetAlignment(paaCenter);
    const QByteArray rtf = hidden->FormatedText();
    // The QRect right and bottom edges are inclusive, so 1 is added to each to get the exclusive
    // TRect edges.
    DrawRichText(Canvas, rtf, TRect{inner.left(), inner.top(), inner.right() + 1, inner.bottom() + 1}, 1, 0);
}

void TDlgRichEditFont::DrawTypefaceItem(QPainter& Canvas, const QString& Name, const QRect& Rect,
                                        const QColor& TextColor)
{
    TGPStringFormat fallback;
    // Outside a run FStringFormat is null, and a local format with the same wrapping, alignment
    // and trimming is used instead.
    const TGPStringFormat* format = FStringFormat ? FStringFormat.get() : &fallback;
    if (!FStringFormat) {
        fallback.SetFormatFlags(StringFormatFlagsNoWrap);
        fallback.SetLineAlignment(StringAlignmentCenter);
        fallback.SetTrimming(StringTrimmingEllipsisCharacter);
    }
    const TGPRectF text(float(Rect.left() - 2), float(Rect.top()), float(Rect.width()), float(Rect.height()));
    const ARGB color = TextColor.rgba();
    TMyGraphics graphics(&Canvas, false, true);
    // A symbol font would show its signs instead of its name.
    const TGPFontFamily family(Name);
    int style = -1;
    // A symbol family, or one with none of the four styles, has its name written in Arial.
    // Otherwise the first available style, tried in the order regular, italic, bold, bold italic,
    // is used.
    if (GetFontFamily(Name) != ffSymbol)
        for (int candidate : {FontStyleRegular, FontStyleItalic, FontStyleBold, FontStyleBoldItalic})
            if (family.IsStyleAvailable(candidate)) {
                style = candidate;
                break;
            }
    if (style < 0)
        graphics.DrawString(Name, GPFamilyArial.get(), int32_t(5), FontStyleRegular, color, text, format);
    else
        graphics.DrawString(Name, &family, int32_t(5), style, color, text, format);
}
