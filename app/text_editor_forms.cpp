/*
 * Adds the text-path and text-rectangle editors to the main window's hooks. InitTextEditorForms
 * links itself into the FormulareErzeugen hook: it keeps the entry it found there and calls that
 * entry first. When the hook runs, both editors are created and the hooks are set that open them,
 * read the path editor's point buttons and pass on point changes. DoneTextEditorForms clears those
 * hooks, frees both editors and puts the earlier entry back.
 */
#include "app/text_editor_forms.h"

#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "controls/image_buttons.h"
#include "dialogs/objects/frm_edit_text_path.h"
#include "dialogs/objects/frm_edit_text_rect.h"
#include "document/document_state.h"
#include "document/feld_text_basis.h"
#include "objects/feld_grafik_text.h"
#include "objects/feld_shape.h"

#include <functional>

namespace {

// The entry that was set before ours, given back at shutdown.
std::function<void()>& VorherigeFormulare()
{
    // A static local to the function is created on first use, so it exists whatever order the
    // program's start-up steps run in.
    static std::function<void()> vorherige;
    return vorherige;
}

// The text description of the current object: a graphic text's own, or
// that of an object bearing a text.
TTextInfo* AktTextInfo()
{
    // The graphic text is tried first; with no current object, or an object of neither type,
    // dynamic_cast gives null.
    if (auto* grafikText = dynamic_cast<TFeldGrafikText*>(AktFeld))
        return &grafikText->TextInfo();
    if (auto* textFeld = dynamic_cast<TFeldTextBasis*>(AktFeld))
        return &textFeld->TextInfo();
    return nullptr;
}

void TextPfadBearbeiten(TFrmMain& Form)
{
    TTextInfo* info = AktTextInfo();
    // Nothing happens if the editor does not exist or the current object has no text.
    if (!FrmEditTextPath || !info)
        return;
    FrmEditTextPath->OnHide = [&Form](TObject*) { Form.EndEditTextPath(); };
    // The main window recomputes its cursor at the last mouse position.
    FrmEditTextPath->OnPunktModus = [&Form](TObject*) { Form.LWPreviewLayoutMouseMove(0, -1, -1); };
    // After a change is applied, the text formatting display is refreshed if that hook is set.
    FrmEditTextPath->OnUebernommen = [](TObject*) {
        if (MainHooks().TextFormatierungAktualisieren)
            MainHooks().TextFormatierungAktualisieren();
    };
    // The handlers are set before ShowForm, so they are already in place when the form is shown.
    FrmEditTextPath->ShowForm(*info, Form.Preview(), &Form);
}

void TextRechteckBearbeiten(TFrmMain& Form)
{
    auto* shape = dynamic_cast<TFeldShape*>(AktFeld);
    if (!FrmEditTextRect || !shape)
        return;
    FrmEditTextRect->OnHide = [&Form](TObject*) { Form.EndEditTextRect(); };
    FrmEditTextRect->ShowForm(shape->OFPolygons(), Form.Preview(), &Form);
}

void FormulareErzeugen()
{
    CreateFrmEditTextPath();
    CreateFrmEditTextRect();
    TMainHooks& hooks = MainHooks();
    hooks.TextPfadBearbeiten = TextPfadBearbeiten;
    hooks.TextRechteckBearbeiten = TextRechteckBearbeiten;
    hooks.TextPfadKnoepfe = [](bool& AddPoint, bool& DelPoint) {
        // Both buttons read as false while the path editor does not exist.
        AddPoint = FrmEditTextPath && FrmEditTextPath->BtnPointAdd->Down();
        DelPoint = FrmEditTextPath && FrmEditTextPath->BtnPointDel->Down();
    };
    hooks.TextPfadPunktGeaendert = [] {
        if (FrmEditTextPath)
            FrmEditTextPath->PunktGeaendert();
    };
}

}  // namespace

void InitTextEditorForms()
{
    // Taken before the hook is replaced, so the new entry can run the earlier one first.
    VorherigeFormulare() = MainHooks().FormulareErzeugen;
    MainHooks().FormulareErzeugen = [] {
        if (VorherigeFormulare())
            VorherigeFormulare()();
        FormulareErzeugen();
    };
}

void DoneTextEditorForms()
{
    TMainHooks& hooks = MainHooks();
    hooks.TextPfadBearbeiten = nullptr;
    hooks.TextRechteckBearbeiten = nullptr;
    hooks.TextPfadKnoepfe = nullptr;
    hooks.TextPfadPunktGeaendert = nullptr;
    // The hooks are cleared before the editors are freed, so no hook reaches a freed editor.
    FreeFrmEditTextRect();
    FreeFrmEditTextPath();
    // After the move, the slot is reset explicitly, because a moved-from std::function is left in
    // an unspecified state.
    hooks.FormulareErzeugen = std::move(VorherigeFormulare());
    VorherigeFormulare() = nullptr;
}
