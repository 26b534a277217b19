/*
 * Fills the main window's and the dialogs' hooks for the properties panel with lambdas that pass
 * through to the field-properties model installed first. The model is made here as a
 * TZKWFieldProps, and every hook reaches it through FieldProps(). At shutdown the selection
 * callbacks and the expand hook are cleared before DoneFieldProps, so that those callbacks no
 * longer call into the model.
 */
#include "app/eigenschaften_hooks.h"

#include "app/frm_main.h"
#include "app/frm_main_einfuegen.h"
#include "app/main_hooks.h"
#include "dialogs/calendar/zkw_field_props.h"
#include "dialogs/objects/panel/field_props.h"
#include "dialogs/objects/panel/fra_eigenschaften.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_text_basis.h"
#include "objects/feld_grafik_text.h"

namespace {

TFraEigenschaften* Panel()
{
    // May be null when no panel exists, so the hooks below check it before collapsing or
    // expanding.
    return TFraEigenschaften::Instance();
}

} // namespace

void InitEigenschaftenHooks()
{
    InitFieldProps(std::make_unique<TZKWFieldProps>());

    TMainHooks& hooks = MainHooks();
    hooks.EigenschaftenAndocken = [](QWidget* DockPanel) { TFraEigenschaften::DockTo(DockPanel); };
    hooks.EigenschaftenEinklappen = [] {
        if (Panel())
            Panel()->Collapse();
    };
    hooks.EigenschaftenGruppenErzeugen = [](TFrmMain& Form) { FieldProps()->CreateGroups(&Form); };
    hooks.EigenschaftenAktualisieren = [] { FieldProps()->UpdateProps(); };
    hooks.LageGroesseAktualisieren = [] { FieldProps()->UpdateLageGroesse(); };
    hooks.TextFormatierungAktualisieren = [] {
        // TFeldGrafikText is tried first; an object that is neither type leaves the text
        // formatting unchanged.
        if (auto* text = dynamic_cast<TFeldGrafikText*>(AktFeld))
            FieldProps()->UpdateTextFormatierung(text->TextInfo());
        else if (auto* text = dynamic_cast<TFeldTextBasis*>(AktFeld))
            FieldProps()->UpdateTextFormatierung(text->TextInfo());
    };
    DialogHooks().EigenschaftenAusklappen = [] {
        if (Panel())
            Panel()->Expand();
    };
    OnShowProps = [](TFeldBasis* Feld) { FieldProps()->ShowProps(Feld); };
    OnShowPropsClear = [](bool Editable, bool Grouped) { FieldProps()->ShowPropsClear(Editable, Grouped); };
}

void DoneEigenschaftenHooks()
{
    OnShowProps = nullptr;
    OnShowPropsClear = nullptr;
    DialogHooks().EigenschaftenAusklappen = nullptr;
    DoneFieldProps();
}
