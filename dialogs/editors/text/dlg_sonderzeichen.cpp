/*
 * Lets the user pick one character from a grid shown in a chosen font, with the font combo box
 * narrowed by font-class check boxes. One lazily made form serves every call. Each static Execute
 * overload fetches it through Instance, and ShowFor resets the title, class set, font name and
 * help topic before running it modally. On OK the caller reads the grid's selected character and
 * the font it showed. Class clicks and the all-classes button change FFontFamilies and refill the
 * list through FillFontNames; picking a name updates FFontname and the grid.
 */
#include "dialogs/editors/text/dlg_sonderzeichen.h"

#include "base/basics_forms.h"
#include "controls/app_help.h"
#include "controls/char_list_box.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/form_builders.h"
#include "controls/my_button_controls.h"
#include "dialogs/editors/text/font_class_bitmaps.h"
#include "dialogs/editors/text/font_list_item.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/string_list.h"
#include "text/my_rich_edit.h"
#include "text/rich_edit.h"

#include <QEvent>
#include <QLabel>
#include <QScopeGuard>

#include <utility>

namespace {

// Help topics that ShowFor picks for symbol mode and for special-character mode; the help button
// and SetWidgetHelpContext use the one picked.
constexpr int HelpSonderzeichen = 247;
constexpr int HelpSymbole = 248;
// Offered in symbol mode whenever the caller's font is not of the symbol class.
constexpr const char* SymbolDefault = "Wingdings";

// A function-local static, so the form does not exist before the first Instance call, and Instance
// and FreeInstance share the same holder.
std::unique_ptr<TDlgSonderzeichen>& DlgSonderzeichen()
{
    static std::unique_ptr<TDlgSonderzeichen> dialog;
    return dialog;
}

}  // namespace

// Builds the form on the first call, and again on the first call after FreeInstance; it has fresh
// controls then.
TDlgSonderzeichen& TDlgSonderzeichen::Instance()
{
    if (!DlgSonderzeichen())
        DlgSonderzeichen() = std::make_unique<TDlgSonderzeichen>();
    return *DlgSonderzeichen();
}

// Destroys the form; references obtained from Instance before this are no longer usable.
void TDlgSonderzeichen::FreeInstance() { DlgSonderzeichen().reset(); }

TDlgSonderzeichen::TDlgSonderzeichen(QWidget* Parent) : TForm(Parent)
{
    GBFontFamilies = new TLumGroupBox(this);
    GBFontFamilies->SetCaption(QStringLiteral("Schriftklassen in Aufklappliste \"Schriftart\":"));
    GBFontFamilies->setGeometry(8, 8, 330, 176);
    // Each row binds a check-box member to its class and caption, so the loop fills all seven
    // members and FClassBoxes; FClassBoxes is indexed by class value so later code finds a box by
    // its class.
    const std::array<std::pair<TMyCheckBox**, std::pair<TFontFamily, const char*>>, 7> boxes = {{
        {&CBDontCare, {ffDontCare, "Ohne Angabe"}},
        {&CBRoman, {ffRoman, "mit Serifen (Serif / Roman)"}},
        {&CBSwiss, {ffSwiss, "ohne Serifen (Sans-serif / Swiss)"}},
        {&CBModern, {ffModern, "dicktengleich (Monospace / Modern)"}},
        {&CBScript, {ffScript, "schreibschriftartig (Cursive / Script)"}},
        {&CBDecorative, {ffDecorative, "ungewöhnlich (Fantasy / Decorative)"}},
        {&CBSymbol, {ffSymbol, "Symbolschriftarten"}},
    }};
    // Rows are 21 pixels apart from 22: the seventh box sits at 22 + 6 * 21 = 148, inside the
    // 176-pixel group box.
    int y = 22;
    for (const auto& [box, info] : boxes) {
        auto* icon = new QLabel(GBFontFamilies);
        icon->setPixmap(QPixmap::fromImage(FontClassBitmap(info.first)));
        icon->setGeometry(10, y + 2, 16, 16);
        *box = AddCheckBox(GBFontFamilies, QString::fromUtf8(info.second), QRect(30, y, 290, 20));
        // The class is copied into the lambda so each box reports its own class to ClassClick.
        const TFontFamily family = info.first;
        (*box)->OnClick = [this, family](TObject*) { ClassClick(family); };
        FClassBoxes[family] = *box;
        y += 21;
    }

    AddLabel(this, QStringLiteral("Schriftart:"), 350, 8);
    CBFontname = new TDataComboBox(this);
    CBFontname->SetStyle(csOwnerDrawFixed);
    CBFontname->SetItemHeight(24);
    CBFontname->setGeometry(350, 26, 300, 30);
    // The entry is painted only when the combo box supplies a canvas.
    CBFontname->OnDrawItem = [this](TMyComboBox* Control, int Index, const QRect& Rect, TOwnerDrawState) {
        if (Control->Canvas())
            DrawFontItem(*Control->Canvas(), Index, Rect);
    };
    CBFontname->OnChange = [this](TObject*) { FontnameChange(); };
    BtnAllFamilies = AddButton(this, QStringLiteral("Alle Schriftklassen anzeigen"), QRect(350, 66, 300, 28));
    BtnAllFamilies->OnClick = [this](TObject*) { BtnAllFamiliesClick(); };

    CharListBox1 = new TCharListBox(this);
    CharListBox1->move(8, 192);
    CharListBox1->installEventFilter(this);
    // The grid's size sets the layout: buttons go 10 pixels below it, and the width is at least
    // 660 or the grid's right edge plus 9.
    const int buttonTop = CharListBox1->geometry().bottom() + 10;
    const int width = std::max(660, CharListBox1->geometry().right() + 9);

    // The three buttons sit right-aligned in 112-pixel slots: with width 660 Insert starts at 324,
    // Close at 436 and Help at 548.
    BtnInsert = AddButton(this, QStringLiteral("Einfügen"), QRect(width - 3 * 112, buttonTop, 104, 30));
    // Ends ShowModal with mrOk; the Execute overloads act on the selection only for mrOk.
    BtnInsert->SetModalResult(mrOk);
    BtnInsert->SetDefault(true);
    BtnInsert->setToolTip(QStringLiteral("Fügt das ausgewählte Zeichen\nin den Text ein und schließt das Fenster"));
    BtnClose = AddButton(this, QStringLiteral("Abbrechen"), QRect(width - 2 * 112, buttonTop, 104, 30));
    BtnClose->SetModalResult(mrCancel);
    BtnClose->SetCancel(true);
    BtnClose->setToolTip(QStringLiteral("Schließt das Dialog-Fenster"));
    BtnHelp = AddButton(this, QStringLiteral("Hilfe"), QRect(width - 112, buttonTop, 104, 30));
    BtnHelp->OnClick = [this](TObject*) { HelpContext(FHelpTopic); };
    resize(width, buttonTop + 40);

    // Used only by the first Execute overload, when the dialog ended on another font;
    // ExecuteParams fills the two %s slots with the caller's font, then the dialog's.
    DlgFontChanged = std::make_unique<TExtDialog>(this);
    DlgFontChanged->DialogType = mtConfirmation;
    DlgFontChanged->Title = QStringLiteral("Schriftart geändert ...");
    DlgFontChanged->Info.Add(QStringLiteral("Die ursprüngliche Schriftart \"%s\""));
    DlgFontChanged->Info.Add(QStringLiteral("wurde zu \"%s\" geändert."));
    DlgFontChanged->Info.Add(QString());
    DlgFontChanged->Info.Add(QStringLiteral("Soll ebenfalls die geänderte Schriftart"));
    DlgFontChanged->Info.Add(QStringLiteral("übernommen werden?"));
    DlgFontChanged->SetBtnSystem(BtnSet({mbYes, mbNo}));
}

TDlgSonderzeichen::~TDlgSonderzeichen() = default;

bool TDlgSonderzeichen::eventFilter(QObject* Watched, QEvent* Event)
{
    // A double click on a character inserts it, as "Einfügen" does.
    if (Watched == CharListBox1 && Event->type() == QEvent::MouseButtonDblClick) {
        SetModalResult(mrOk);
        // Returning true consumes the double click, so the list box does not handle it.
        return true;
    }
    return TForm::eventFilter(Watched, Event);
}

// Any result other than mrOk becomes mrCancel. On OK, Ch takes the grid's selection; if the font
// changed and the user answers No, the result stays mrOk and Fontname keeps the caller's font.
int TDlgSonderzeichen::Execute(QString& Fontname, QChar& Ch, bool Symbole, bool CanFontChange)
{
    TDlgSonderzeichen& dialog = Instance();
    int result = dialog.ShowFor(Fontname, Symbole, CanFontChange);
    if (result != mrOk)
        return mrCancel;
    Ch = dialog.CharListBox1->SelChar();
    if (dialog.FFontname != Fontname
        && dialog.DlgFontChanged->ExecuteParams({Fontname, dialog.FFontname}) == mrYes) {
        Fontname = dialog.FFontname;
        result = mrYes;
    }
    return result;
}

// Starts from the selection's font and always allows font changes; on OK the selection's font is
// set first, so the inserted character takes the dialog's font.
int TDlgSonderzeichen::Execute(TMyRichEdit& RichEdit, bool Symbole)
{
    TDlgSonderzeichen& dialog = Instance();
    const int result = dialog.ShowFor(RichEdit.SelAttributes().Name(), Symbole, true);
    if (result == mrOk) {
        RichEdit.SelAttributes().SetName(dialog.FFontname);
        const QString code =
            QStringLiteral("%1").arg(dialog.CharListBox1->SelChar().unicode() & 0xFF, 2, 16, QLatin1Char('0'));
        RichEdit.SetSelText(QStringLiteral("{\\rtf1{\\fonttbl}\\'") + code + QLatin1Char('}'));
    }
    return result;
}

int TDlgSonderzeichen::ShowFor(const QString& Fontname, bool Symbole, bool CanFontChange)
{
    FStringFormat = std::make_unique<TGPStringFormat>();
    FStringFormat->SetFormatFlags(StringFormatFlagsNoWrap);
    FStringFormat->SetAlignment(StringAlignmentNear);
    FStringFormat->SetLineAlignment(StringAlignmentCenter);
    FStringFormat->SetTrimming(StringTrimmingEllipsisCharacter);
    // The string format lives only for this modal run; the guard drops it on every return path,
    // and outside ShowFor DrawFontListItem falls back to its own format.
    const auto dropFormat = qScopeGuard([this] { FStringFormat.reset(); });

    if (Symbole) {
        setWindowTitle(QStringLiteral("Symbol einfügen:"));
        // A caller font that is not of the symbol class is replaced by the default symbol font;
        // only the symbol class is offered and the class controls are disabled.
        FFontname = GetFontFamily(Fontname) == ffSymbol ? Fontname : QString::fromUtf8(SymbolDefault);
        FFontFamilies = TFontFamilies{ffSymbol};
        GBFontFamilies->setEnabled(false);
        BtnAllFamilies->setEnabled(false);
        FHelpTopic = HelpSymbole;
    } else {
        setWindowTitle(QStringLiteral("Sonderzeichen einfügen:"));
        FFontname = Fontname;
        // The class set starts as just the class of the caller's font.
        FFontFamilies = TFontFamilies{GetFontFamily(Fontname)};
        GBFontFamilies->setEnabled(CanFontChange);
        BtnAllFamilies->setEnabled(CanFontChange);
        FHelpTopic = HelpSonderzeichen;
    }
    SetWidgetHelpContext(this, FHelpTopic);
    CBFontname->setEnabled(CanFontChange);
    // Must follow the assignments above: it ticks the boxes from FFontFamilies and reselects
    // FFontname in the new list.
    FillFontNames();
    CharListBox1->SetFontname(FFontname);
    return ShowModal();
}

void TDlgSonderzeichen::FillFontNames()
{
    for (int family = ffDontCare; family <= ffSymbol; ++family) {
        // The box's signals are blocked while its state is copied from FFontFamilies.
        const QSignalBlocker block(FClassBoxes[family]);
        FClassBoxes[family]->setChecked(FFontFamilies.Contains(TFontFamily(family)));
    }
    TStringList names;
    ::FillFontNames(names, FFontFamilies, FFontname);
    CBFontname->Items().Clear();
    for (int i = 0; i < names.Count(); ++i)
        CBFontname->Items().AddObject(names[i], reinterpret_cast<intptr_t>(names.Objects(i)));
    CBFontname->SetItemIndex(CBFontname->Items().IndexOf(FFontname));
}

// Copies the clicked box's state into the class set and rebuilds the list; unticking every box
// leaves an empty set.
void TDlgSonderzeichen::ClassClick(TFontFamily Family)
{
    if (FClassBoxes[Family]->Checked())
        FFontFamilies.Include(Family);
    else
        FFontFamilies.Exclude(Family);
    FillFontNames();
}

void TDlgSonderzeichen::BtnAllFamiliesClick()
{
    // Starts at ffRoman, so this button never adds ffDontCare.
    for (int family = ffRoman; family <= ffSymbol; ++family)
        FFontFamilies.Include(TFontFamily(family));
    FillFontNames();
}

void TDlgSonderzeichen::FontnameChange()
{
    // A negative index (no entry selected) keeps the previous font and grid.
    const int index = CBFontname->ItemIndex();
    if (index < 0)
        return;
    FFontname = CBFontname->Items().Get(index);
    CharListBox1->SetFontname(FFontname);
}

void TDlgSonderzeichen::DrawFontItem(QPainter& Canvas, int Index, const QRect& Rect)
{
    // Indexes outside the item list are ignored.
    if (Index < 0 || Index >= CBFontname->Items().Count())
        return;
    DrawFontListItem(Canvas, CBFontname->Items().Get(Index), int(CBFontname->Values(Index)), Rect,
                     FStringFormat.get());
}
