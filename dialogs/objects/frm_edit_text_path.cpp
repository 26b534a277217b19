/*
 * Builds and runs the floating editor for a curved text's path. The constructor fills the kind box
 * with only the editable path kinds and wires the two point-mode buttons so that clicking one
 * releases the other. It also filters the keys of the form and all its children so that Shift and
 * Ctrl switch those modes. ShowForm keeps a copy of the text description, loads the controls while
 * FUpdating makes their handlers skip, and then shows the window; after that, each handler writes
 * its change straight into the original and redraws the preview. Uebernehmen drops the copy and
 * hides; Verwerfen first assigns the copy back.
 */
#include "dialogs/objects/frm_edit_text_path.h"

#include "platform/vcl/string_list.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/editors/dlg_image_lists.h"
#include "dialogs/editors/text/text_pfad_typen.h"
#include "document/document_state.h"
#include "document/layout_window.h"
#include "text/text_info.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include <array>

TFrmEditTextPath* FrmEditTextPath = nullptr;

namespace {

// Owns the single instance in a function-local static, so it is made on first use and destroyed at
// program exit even if FreeFrmEditTextPath is never called.
std::unique_ptr<TFrmEditTextPath>& OwnedForm()
{
    static std::unique_ptr<TFrmEditTextPath> form;
    return form;
}

// The path kinds whose points the user can edit, as the window offers them.
constexpr std::array<TTextPfadTyp, 5> EditierbareTypen = {tptKurve, tptBezier3, tptBezier4, tptBezier5,
                                                          tptBezier7};

constexpr int KnopfGroesse = 30;

// Makes one toggle button of the anchor panel. Each button gets its own group (1 or 2) with all-up
// allowed, so it goes down and up on its own; the OnClick handlers keep the pair from being down
// together.
TImgSpeedBtn* PunktKnopf(QWidget* Parent, int32_t Gruppe, int Bild, const QString& Hinweis, int X)
{
    auto* knopf = new TImgSpeedBtn(Parent);
    knopf->SetGroupIndex(Gruppe);
    knopf->SetAllowAllUp(true);
    knopf->SetEnabledImages(DlgImageList(TImageList::ILMenue22, Bild + 1));
    knopf->SetEnabledIndex(Bild);
    knopf->setToolTip(Hinweis);
    knopf->setGeometry(X, 2, KnopfGroesse, KnopfGroesse);
    return knopf;
}

// Checks a kind code taken from the kind texts against the five editable kinds by a linear search.
bool IstEditierbar(intptr_t Typ)
{
    for (const TTextPfadTyp t : EditierbareTypen)
        if (intptr_t(t) == Typ)
            return true;
    return false;
}

}  // namespace

// A second call keeps the existing window and only sets the global again.
void CreateFrmEditTextPath()
{
    if (!OwnedForm())
        OwnedForm() = std::make_unique<TFrmEditTextPath>();
    FrmEditTextPath = OwnedForm().get();
}

// The global is cleared before the window is destroyed, so it never points at a freed window.
void FreeFrmEditTextPath()
{
    FrmEditTextPath = nullptr;
    OwnedForm().reset();
}

TFrmEditTextPath::TFrmEditTextPath()
{
    setWindowTitle(QStringLiteral("Verlauf des geschwungenen Textes bearbeiten:"));
    SetWidgetHelpContext(this, EditTextPathHelpContext);
    setFixedSize(396, 164);

    LbMaus = new QLabel(QStringLiteral("Mit der Maus können die Anker- und Kontrollpunkte verschoben werden."), this);
    LbMaus->setWordWrap(true);
    LbMaus->setGeometry(8, 6, 380, 34);
    LbVerlauf = AddLabel(this, QStringLiteral("Der Verlauf des Textes wird bestimmt durch:"), 8, 44);

    CBTextPfadTyp = new TDataComboBox(this);
    // Item drawing reads the text description through the lambda at paint time, so it sees the
    // current FOrgTextInfo, which is null before the first ShowForm.
    ZeichneTextPfadTypen(*CBTextPfadTyp, [this] { return FOrgTextInfo; });
    CBTextPfadTyp->SetItemHeight(18);
    CBTextPfadTyp->setGeometry(8, 62, 380, 24);
    // Only kinds that IstEditierbar accepts are listed, each with its code as the item's object so
    // that Value() gives the code back; without kind texts the box stays empty.
    if (TextPfadTypTexte)
        for (int i = 0; i < TextPfadTypTexte->Count(); ++i) {
            // The list stores each kind as a pointer-sized object, which is cast back to the
            // integer code here.
            const auto typ = reinterpret_cast<intptr_t>(TextPfadTypTexte->Objects(i));
            if (IstEditierbar(typ))
                CBTextPfadTyp->Items().AddObject((*TextPfadTypTexte)[i], typ);
        }
    CBTextPfadTyp->OnChange = [this](TObject*) { TextPfadTypChange(); };

    CBRotateChars = AddCheckBox(this, QStringLiteral("Zeichen werden entsprechend dem Pfadverlauf gedreht"),
                                QRect(8, 92, 380, 22));
    CBRotateChars->OnClick = [this](TObject*) { RotateCharsClick(); };

    PnAnkerpunkte = AddPanel(this, QRect(8, 122, 66, 34));
    BtnPointAdd = PunktKnopf(PnAnkerpunkte, 1, 170,
                             QStringLiteral("Fügt einen neuen Kontrollpunkt ein.\n(<Umschalttaste> + Mausklick)"), 2);
    BtnPointDel = PunktKnopf(PnAnkerpunkte, 2, 171,
                             QStringLiteral("Löscht den angeklickten Kontrollpunkt\n(<Strg-/Ctrl-Taste> + Mausklick)"),
                             34);
    // Clicking one point mode releases the other, so the mouse never leaves add and delete down
    // together.
    BtnPointAdd->OnClick = [this](TObject*) { BtnPointDel->SetDown(false); };
    BtnPointDel->OnClick = [this](TObject*) { BtnPointAdd->SetDown(false); };
    for (TImgSpeedBtn* knopf : {BtnPointAdd, BtnPointDel}) {
        // Both buttons send every down or up change to the same callback, so the owner learns of
        // each mode switch.
        const TBtnStateChanged modus = [this](TCustomSpeedBtn*, bool) {
            if (OnPunktModus)
                OnPunktModus(this);
        };
        knopf->OnBtnDown = modus;
        knopf->OnBtnUp = modus;
    }

    ErzeugeSchlussKnoepfe(284, 124, EditTextPathHelpContext);

    // The form sees the keys before its controls.
    installEventFilter(this);
    // The filter goes only on the children that exist at this point, so this step must stay after
    // every control is made.
    for (QWidget* kind : findChildren<QWidget*>())
        kind->installEventFilter(this);
}

TFrmEditTextPath::~TFrmEditTextPath() = default;

QString TFrmEditTextPath::TextPfadItemText(int Index) const
{
    return TextPfadTypText(*CBTextPfadTyp, Index, FOrgTextInfo);
}

void TFrmEditTextPath::ShowForm(TTextInfo& TextInfo, TLayoutWindow* Preview, QWidget* MainWindow)
{
    FPreview = Preview;
    FOrgTextInfo = &TextInfo;
    // The copy is the undo state. It exists from here until Uebernehmen or Verwerfen, and
    // Bearbeitet reports true while it does.
    FOldTextInfo = std::make_unique<TTextInfo>(TextInfo);
    // The loads below raise the change handlers of the kind box and the check box; FUpdating makes
    // them return at once, so loading writes nothing back. The catch clears the flag before
    // rethrowing, so a failed load does not leave the handlers blocked.
    FUpdating = true;
    try {
        BtnPointAdd->SetDown(false);
        BtnPointDel->SetDown(false);
        CBTextPfadTyp->SetValue(TextInfo.TextPfadTyp());
        CBRotateChars->SetChecked(TextInfo.RotateChars());
        UpdateAnkerpunkte();
    } catch (...) {
        FUpdating = false;
        throw;
    }
    FUpdating = false;
    // The window is shown only after every control holds the new text's values.
    ZeigeUeber(MainWindow);
}

bool TFrmEditTextPath::eventFilter(QObject* Watched, QEvent* Event)
{
    // The key is never consumed: after the mode buttons are set, the base filter lets the event go
    // on to its target.
    if (Event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(Event);
        FormKeyDown(taste->key(), taste->modifiers());
    } else if (Event->type() == QEvent::KeyRelease) {
        const auto* taste = static_cast<QKeyEvent*>(Event);
        // Auto-repeat releases are skipped, so holding Shift or Ctrl keeps its mode down between
        // repeats.
        if (!taste->isAutoRepeat())
            FormKeyUp(taste->key());
    }
    return QWidget::eventFilter(Watched, Event);
}

void TFrmEditTextPath::FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers)
{
    // The press of a modifier key itself may come before its modifier flag.
    const bool shift = (Modifiers & Qt::ShiftModifier) || Key == Qt::Key_Shift;
    const bool ctrl = (Modifiers & Qt::ControlModifier) || Key == Qt::Key_Control;
    // Shift wins over Ctrl: with both held, add goes down and delete goes up. A key with neither
    // modifier changes nothing.
    if (shift) {
        BtnPointAdd->SetDown(true);
        BtnPointDel->SetDown(false);
    } else if (ctrl) {
        BtnPointAdd->SetDown(false);
        BtnPointDel->SetDown(true);
    }
}

void TFrmEditTextPath::FormKeyUp(int Key)
{
    // Only the release of the modifier key itself raises its button; releasing another key while
    // it is held keeps the mode.
    if (Key == Qt::Key_Shift)
        BtnPointAdd->SetDown(false);
    else if (Key == Qt::Key_Control)
        BtnPointDel->SetDown(false);
}

void TFrmEditTextPath::TextPfadTypChange()
{
    // FUpdating blocks the echo during ShowForm, and a null text means the window has not been
    // shown yet.
    if (FUpdating || !FOrgTextInfo)
        return;
    // The model changes at once; Verwerfen is the only way back to the value from before.
    FOrgTextInfo->SetTextPfadTyp(TTextPfadTyp(CBTextPfadTyp->Value()));
    // This runs after the kind is set, so the anchor panel follows the new kind.
    UpdateAnkerpunkte();
    Repaint();
}

void TFrmEditTextPath::RotateCharsClick()
{
    if (FUpdating || !FOrgTextInfo)
        return;
    FOrgTextInfo->SetRotateChars(CBRotateChars->Checked());
    Repaint();
}

void TFrmEditTextPath::PunktGeaendert()
{
    BtnPointAdd->SetDown(false);
    BtnPointDel->SetDown(false);
    CBTextPfadTyp->update();
}

void TFrmEditTextPath::UpdateAnkerpunkte()
{
    // Only tptKurve enables the add and delete buttons; every Bezier kind in the list disables
    // them.
    PnAnkerpunkte->setEnabled(CBTextPfadTyp->Value() == tptKurve);
}

void TFrmEditTextPath::Repaint()
{
    // Without a preview, the model still changes but nothing is redrawn.
    if (FPreview)
        FPreview->LayoutUpdate();
}

void TFrmEditTextPath::Uebernehmen()
{
    // Sets the layout-changed flag, lets the listener react, and then drops the undo copy, so
    // Bearbeitet becomes false.
    LayoutGeaendert = true;
    if (OnUebernommen)
        OnUebernommen(this);
    FOldTextInfo.reset();
    hide();
}

void TFrmEditTextPath::Verwerfen()
{
    // Assign puts the copy's values back into the description being edited. If there is no copy
    // because editing already ended, the text is left as it is.
    if (FOrgTextInfo && FOldTextInfo)
        FOrgTextInfo->Assign(*FOldTextInfo);
    FOldTextInfo.reset();
    hide();
}
