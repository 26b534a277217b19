/*
 * Keeps one program-wide TFieldProps that registers a creator for each property-frame class,
 * builds one list of groups per general object kind, and binds the frames to the selected object.
 * ShowProps picks the kind's list through BindKind while FBinding is set, so that frame events
 * fired during loading are ignored. Later frame events go through FeldChanged, which records an
 * undo step against FOldFeld, a clone of the shown object, and then refreshes that clone. Read and
 * Write stream the lists in the fixed order of PropGrp. InitFieldProps must run before
 * CreateGroups, because RegisterFrames dereferences PropertyGroups, and ShowProps does nothing
 * until CreateGroups has built the lists.
 */
#include "dialogs/objects/panel/field_props.h"

#include "base/environment.h"
#include "controls/prompt_editing.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/rahmen_form.h"
#include "dialogs/editors/text/fra_obj_grafik_text.h"
#include "dialogs/editors/text/fra_obj_mengentext.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_tanzende_zeichen.h"
#include "dialogs/editors/text/fra_text.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/objects/fra_bild.h"
#include "dialogs/objects/fra_bild_ausrichtung.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_innere_fuellung.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_form.h"
#include "dialogs/objects/fra_obj_grafik.h"
#include "dialogs/objects/fra_obj_linie.h"
#include "dialogs/objects/fra_obj_rahmen.h"
#include "dialogs/objects/fra_obj_shape.h"
#include "dialogs/objects/fra_pp_fuellung.h"
#include "dialogs/objects/fra_pp_rahmen_infos.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "dialogs/objects/panel/fra_eigenschaften.h"
#include "dialogs/objects/panel/fra_pp_formen.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/feld_text_basis.h"
#include "document/felder.h"
#include "document/layout_basis.h"
#include "document/preview.h"
#include "document/undo_redo.h"
#include "objects/feld_bild.h"
#include "objects/feld_form.h"
#include "objects/feld_grafik.h"
#include "objects/feld_grafik_text.h"
#include "objects/feld_linie.h"
#include "objects/feld_mengen_text.h"
#include "objects/feld_passepartout.h"
#include "objects/feld_rahmen.h"
#include "objects/feld_shape.h"
#include "platform/vcl/messages.h"
#include "text/text_info.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace {

// Owned here. When InitFieldProps installs a new model, the move assignment destroys the previous
// one.
std::unique_ptr<TFieldProps> TheFieldProps;

// Bit sets passed to TTextRichtungen::FromBits in BindText. The shape set is the form set plus one
// more bit.
constexpr uint16_t FormRichtungen = 0x20 | 0x40 | 0x80;
constexpr uint16_t ShapeRichtungen = FormRichtungen | 0x100;

// The prompt handed to the text frame. Objekt fills the %1 placeholder, e.g. "der Form" for forms
// and "des Shapes" for shapes.
QString Prompt(const QString& Objekt)
{
    return QStringLiteral("Geben Sie hier den Text ein,\rder innerhalb %1 erscheinen soll.").arg(Objekt);
}

// The current list's kind object as T, null for another kind.
template <class T>
T* Als(TFeldBasis* Feld)
{
    // Uses dynamic_cast, so a null Feld or a Feld of another class gives null. GetDisabledHint and
    // TextAusrChanged test for that null; BindKind instead relies on FeldType matching the class.
    return dynamic_cast<T*>(Feld);
}

} // namespace

TFieldProps* FieldProps()
{
    return TheFieldProps.get();
}

void InitFieldProps(std::unique_ptr<TFieldProps> Props)
{
    // The registry is created only when absent, so a repeated call keeps the existing registry and
    // its registrations.
    if (!PropertyGroups)
        PropertyGroups = new TPropertyGroups;
    TheFieldProps = std::move(Props);
}

void DoneFieldProps()
{
    // The model is freed before the registry. PropertyGroups is reset to null so that a later
    // InitFieldProps creates a fresh registry.
    TheFieldProps.reset();
    delete PropertyGroups;
    PropertyGroups = nullptr;
}

TFieldProps::TFieldProps() = default;

TFieldProps::~TFieldProps() = default;

// ------------------------------------------------------------ registration

void TFieldProps::CreateGroups(QWidget* Owner)
{
    // FOwner is stored first so that PostToOwner can reach the main window. RegisterFrames runs
    // before BuildLists, so every class name the lists pass to AddGroup already has a creator
    // registered.
    FOwner = Owner;
    RegisterFrames();
    BuildLists();
}

void TFieldProps::RegisterFrames()
{
    // Each entry maps a frame class name to a lambda that calls the matching creator; nothing is
    // built here. A creator makes its frame only on its first call. Two names differ from their
    // creators: "TFraBild" goes to GetFraObjBild and "TFraPPRahmenInfos" to GetFraPPRand.
    TPropertyGroups& r = *PropertyGroups;
    r.Add(QStringLiteral("TFraInnereFuellung"), [this] { return GetFraInnereFuellung(); });
    r.Add(QStringLiteral("TFraLageGroesse"), [this] { return GetFraLageGroesse(); });
    r.Add(QStringLiteral("TFraRahmenFuellung"), [this] { return GetFraRahmenFuellung(); });
    r.Add(QStringLiteral("TFraSchatten"), [this] { return GetFraSchatten(); });
    r.Add(QStringLiteral("TFraSchrift"), [this] { return GetFraSchrift(); });
    r.Add(QStringLiteral("TFraSchriftEffekte"), [this] { return GetFraSchriftEffekte(); });
    r.Add(QStringLiteral("TFraText"), [this] { return GetFraText(); });
    r.Add(QStringLiteral("TFraTextInfos"), [this] { return GetFraTextInfos(); });
    r.Add(QStringLiteral("TFraTextFormatierung"), [this] { return GetFraTextFormatierung(); });
    r.Add(QStringLiteral("TFraTanzendeZeichen"), [this] { return GetFraTanzendeZeichen(); });
    r.Add(QStringLiteral("TFraBildAusrichtung"), [this] { return GetFraBildAusrichtung(); });
    r.Add(QStringLiteral("TFraEinrastpunkt"), [this] { return GetFraEinrastpunkt(); });
    r.Add(QStringLiteral("TFraBild"), [this] { return GetFraObjBild(); });
    r.Add(QStringLiteral("TFraObjForm"), [this] { return GetFraObjForm(); });
    r.Add(QStringLiteral("TFraObjLinie"), [this] { return GetFraObjLinie(); });
    r.Add(QStringLiteral("TFraObjGrafik"), [this] { return GetFraObjGrafik(); });
    r.Add(QStringLiteral("TFraObjRahmen"), [this] { return GetFraObjRahmen(); });
    r.Add(QStringLiteral("TFraObjMengentext"), [this] { return GetFraObjMengentext(); });
    r.Add(QStringLiteral("TFraObjShape"), [this] { return GetFraObjShape(); });
    r.Add(QStringLiteral("TFraObjGrafikText"), [this] { return GetFraObjGrafikText(); });
    r.Add(QStringLiteral("TFraPPAussen"), [this] { return GetFraPPAussen(); });
    r.Add(QStringLiteral("TFraPPInnen"), [this] { return GetFraPPInnen(); });
    r.Add(QStringLiteral("TFraPPRahmenInfos"), [this] { return GetFraPPRand(); });
    r.Add(QStringLiteral("TFraPPFuellung"), [this] { return GetFraPPFuellung(); });
}

void TFieldProps::BuildLists()
{
    // Captions used by several lists are built once here.
    const QString lage = QStringLiteral("Lage + Größe");
    const QString einrast = QStringLiteral("Einrastpunkt");
    const QString rahmenFuellung = QStringLiteral("Rahmen + Füllung");
    const QString objektschatten = QStringLiteral("Objektschatten");
    // ende appends the two closing groups, position and size followed by snap point, both passed
    // false. The group list adds the same two itself with true, and the object list gets neither.
    const auto ende = [&](TFieldPropGroups& Liste) {
        Liste.AddGroup(lage, 267, QStringLiteral("TFraLageGroesse"), false);
        Liste.AddGroup(einrast, 266, QStringLiteral("TFraEinrastpunkt"), false);
    };
    // neu replaces the member list with a new empty one and returns it. A second BuildLists
    // therefore discards the lists built earlier.
    const auto neu = [](std::unique_ptr<TFieldPropGroups>& Liste) -> TFieldPropGroups& {
        Liste = std::make_unique<TFieldPropGroups>();
        return *Liste;
    };

    // The group kind's list holds only these two groups.
    TFieldPropGroups& gruppe = neu(FPropGrp_Gruppe);
    gruppe.AddGroup(lage, 267, QStringLiteral("TFraLageGroesse"), true);
    gruppe.AddGroup(einrast, 266, QStringLiteral("TFraEinrastpunkt"), true);

    TFieldPropGroups& bild = neu(FPropGrp_Bild);
    bild.AddGroup(QStringLiteral("Bild / Bild-Vignette"), 400, QStringLiteral("TFraBild"), true);
    bild.AddGroup(QStringLiteral("Bildausrichtung"), 265, QStringLiteral("TFraBildAusrichtung"), true);
    bild.AddGroup(QStringLiteral("Bildschatten"), 274, QStringLiteral("TFraSchatten"), false);
    ende(bild);

    TFieldPropGroups& flaeche = neu(FPropGrp_Flaeche);
    flaeche.AddGroup(rahmenFuellung, 269, QStringLiteral("TFraRahmenFuellung"), true);
    flaeche.AddGroup(objektschatten, 274, QStringLiteral("TFraSchatten"), false);
    ende(flaeche);

    TFieldPropGroups& form = neu(FPropGrp_Form);
    form.AddGroup(QStringLiteral("Art der Form"), 5, QStringLiteral("TFraObjForm"), true);
    form.AddGroup(QStringLiteral("Text"), 399, QStringLiteral("TFraText"), true);
    form.AddGroup(QStringLiteral("Textformatierung"), 273, QStringLiteral("TFraTextInfos"), false);
    form.AddGroup(QStringLiteral("Schrifteffekte"), 271, QStringLiteral("TFraSchriftEffekte"), false);
    form.AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraSchrift"), false);
    form.AddGroup(rahmenFuellung, 269, QStringLiteral("TFraRahmenFuellung"), false);
    form.AddGroup(QStringLiteral("Formschatten"), 274, QStringLiteral("TFraSchatten"), false);
    ende(form);

    TFieldPropGroups& linie = neu(FPropGrp_Linie);
    linie.AddGroup(QStringLiteral("Art + Muster der Linie"), 10, QStringLiteral("TFraObjLinie"), true);
    ende(linie);

    TFieldPropGroups& grafik = neu(FPropGrp_Grafik);
    grafik.AddGroup(QStringLiteral("Grafik"), 6, QStringLiteral("TFraObjGrafik"), true);
    grafik.AddGroup(rahmenFuellung, 269, QStringLiteral("TFraRahmenFuellung"), false);
    grafik.AddGroup(objektschatten, 274, QStringLiteral("TFraSchatten"), false);
    ende(grafik);

    // The object list stays empty. BindKind still makes it current for ftObjekt, and it keeps its
    // slot in the record.
    neu(FPropGrp_Objekt);

    TFieldPropGroups& rahmen = neu(FPropGrp_Rahmen);
    rahmen.AddGroup(QStringLiteral("Rahmen"), 14, QStringLiteral("TFraObjRahmen"), true);
    rahmen.AddGroup(QStringLiteral("Innere Füllung"), 269, QStringLiteral("TFraInnereFuellung"), false);
    ende(rahmen);

    TFieldPropGroups& mengentext = neu(FPropGrp_MengenText);
    mengentext.AddGroup(QStringLiteral("Text"), 399, QStringLiteral("TFraObjMengentext"), true);
    mengentext.AddGroup(rahmenFuellung, 269, QStringLiteral("TFraRahmenFuellung"), false);
    mengentext.AddGroup(objektschatten, 274, QStringLiteral("TFraSchatten"), false);
    ende(mengentext);

    TFieldPropGroups& shape = neu(FPropGrp_Shape);
    shape.AddGroup(QStringLiteral("Umriss der äußeren Form"), 16, QStringLiteral("TFraObjShape"), true);
    shape.AddGroup(QStringLiteral("Text"), 399, QStringLiteral("TFraText"), true);
    shape.AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraSchrift"), false);
    shape.AddGroup(QStringLiteral("Textformatierung"), 273, QStringLiteral("TFraTextInfos"), false);
    shape.AddGroup(QStringLiteral("Schrifteffekte"), 271, QStringLiteral("TFraSchriftEffekte"), false);
    shape.AddGroup(rahmenFuellung, 269, QStringLiteral("TFraRahmenFuellung"), false);
    shape.AddGroup(QStringLiteral("Formschatten"), 274, QStringLiteral("TFraSchatten"), false);
    ende(shape);

    TFieldPropGroups& grafikText = neu(FPropGrp_GrafikText);
    grafikText.AddGroup(QStringLiteral("Text / Grafikschrift"), 399, QStringLiteral("TFraObjGrafikText"), true);
    grafikText.AddGroup(QStringLiteral("Textformatierung"), 273, QStringLiteral("TFraTextFormatierung"), false);
    grafikText.AddGroup(QStringLiteral("Tanzende Zeichen"), 272, QStringLiteral("TFraTanzendeZeichen"), false);
    grafikText.AddGroup(rahmenFuellung, 269, QStringLiteral("TFraRahmenFuellung"), false);
    grafikText.AddGroup(objektschatten, 274, QStringLiteral("TFraSchatten"), false);
    ende(grafikText);

    // This list is the one Read skips for files up to layout version 36.
    TFieldPropGroups& passepartout = neu(FPropGrp_Passepartout);
    passepartout.AddGroup(QStringLiteral("Äußere Form"), 421, QStringLiteral("TFraPPAussen"), true);
    passepartout.AddGroup(QStringLiteral("Innere Form"), 422, QStringLiteral("TFraPPInnen"), false);
    passepartout.AddGroup(QStringLiteral("Rand"), 423, QStringLiteral("TFraPPRahmenInfos"), false);
    passepartout.AddGroup(QStringLiteral("Füllung des inneren Bereiches"), 424, QStringLiteral("TFraPPFuellung"),
                          false);
    passepartout.AddGroup(objektschatten, 274, QStringLiteral("TFraSchatten"), false);
    ende(passepartout);
}

TFieldPropGroups* TFieldProps::PropGrp(int32_t Index) const
{
    // The array order is the record order that Read and Write use, so reordering it changes what
    // the layout file holds. It has exactly PropGrpCount (12) entries.
    const std::unique_ptr<TFieldPropGroups>* listen[PropGrpCount] = {
        &FPropGrp_Gruppe, &FPropGrp_Bild,   &FPropGrp_Flaeche,    &FPropGrp_Form,
        &FPropGrp_Linie,  &FPropGrp_Grafik, &FPropGrp_Objekt,     &FPropGrp_Rahmen,
        &FPropGrp_MengenText, &FPropGrp_Shape, &FPropGrp_GrafikText, &FPropGrp_Passepartout,
    };
    // An index outside 0..11 gives null; for example, PropGrp(-1) and PropGrp(12) are both null.
    // Inside the range, the result is null until CreateGroups has built the lists.
    return Index >= 0 && Index < PropGrpCount ? listen[Index]->get() : nullptr;
}

// ------------------------------------------------------------- the record

void TFieldProps::Read(TReader& Reader)
{
    // Loops over PropGrpCount, not ListCount(), so it covers only this class's twelve lists. Each
    // PropGrp(i) is dereferenced, so the lists must already be built.
    for (int32_t i = 0; i < PropGrpCount; ++i) {
        // Files up to layout version 36 have no passepartout list.
        if (PropGrp(i) == FPropGrp_Passepartout.get() && LayoutVersion <= 36)
            continue;
        // A skipped passepartout list keeps what BuildLists set up.
        PropGrp(i)->Read(Reader);
    }
}

void TFieldProps::Write(TWriter& Writer) const
{
    // Always writes all twelve lists, the passepartout list included. Only Read looks at
    // LayoutVersion.
    for (int32_t i = 0; i < PropGrpCount; ++i)
        PropGrp(i)->Write(Writer);
}

// ------------------------------------------------------------------ showing

void TFieldProps::ShowProps(TFeldBasis* Feld)
{
    // A null Feld, or a call before CreateGroups, leaves the shown groups as they were.
    if (!Feld || !GroupsCreated())
        return;
    // A non-editable object clears the panel with both flags false.
    if (!Feld->CanEdit()) {
        ShowPropsClear(false, false);
        return;
    }
    TFraEigenschaften* panel = TFraEigenschaften::Instance();
    // A hidden or missing panel also leaves FAktFeld and the clone untouched. The next visible
    // call therefore compares against the last object that was actually shown.
    if (!panel || !panel->isVisible())
        return;
    // The pointer decides: the object shown before may have been freed by
    // an undo step, so it is never read. A clone of another kind (an
    // address used again) is made anew.
    if (Feld != FAktFeld || !FOldFeld || FOldFeld->FeldType() != Feld->FeldType() || FOldFeld->ID() != Feld->ID()) {
        // A new object hides the old list and is cloned as the reference for the next undo step.
        // For example, the same pointer with a different ID also takes this branch, because a
        // reused address must not inherit the old clone.
        if (FPropGrp_Aktuell)
            FPropGrp_Aktuell->Hide();
        FPropGrp_Aktuell = nullptr;
        FOldFeld = GetFelder()->CloneFeld(Feld);
        FAktFeld = Feld;
    } else {
        // The same object shown again: the clone takes the current values, so the next undo step
        // starts from them.
        FOldFeld->CopyValues(*Feld);
    }
    panel->UnsetClipboadViewer();
    {
        // FBinding stays true until the block ends and then returns to its former value. Every
        // frame event fired by SetInfos or SetFeld in between is therefore ignored by FeldChanged
        // and Aendern.
        QScopedValueRollback binding(FBinding, true);
        // An unknown kind hides the list, still hands the object to the panel, and passes on to
        // the virtual ShowPropsOther, which can bind frames and set FPropGrp_Aktuell.
        if (!BindKind(Feld)) {
            if (FPropGrp_Aktuell)
                FPropGrp_Aktuell->Hide();
            FPropGrp_Aktuell = nullptr;
            panel->SetFeld(Feld);
            ShowPropsOther(Feld);
        }
        // Show runs inside the block, so events fired while showing are ignored too. If no list
        // was made current, nothing is shown.
        if (FPropGrp_Aktuell)
            FPropGrp_Aktuell->Show();
    }
}

void TFieldProps::ShowPropsClear(bool Editable, bool Grouped)
{
    if (FPropGrp_Aktuell)
        FPropGrp_Aktuell->Hide();
    if (TFraEigenschaften* panel = TFraEigenschaften::Instance())
        panel->Clear(Editable, Grouped);
    // With FAktFeld null, Aendern and FeldChanged ignore frame events. FOldFeld is kept, but the
    // next ShowProps clones afresh because its Feld differs from null.
    FAktFeld = nullptr;
    FPropGrp_Aktuell = nullptr;
}

void TFieldProps::UpdateProps()
{
    // Without EditHelper the count is 0, and the panel is cleared as empty and editable. For
    // example, one selected object with ::AktFeld set is shown, while two selected objects give
    // ShowPropsClear(true, true). One selected object with ::AktFeld null gives the same call.
    const int32_t anzahl = EditHelper ? EditHelper->SelCount() : 0;
    if (anzahl == 1 && ::AktFeld)
        ShowProps(::AktFeld);
    else
        ShowPropsClear(true, anzahl > 0);
}

void TFieldProps::UpdateLageGroesse()
{
    // Acts only while a list is shown. The position frame is reloaded under FBinding, so its
    // change events record no undo step.
    if (!FPropGrp_Aktuell)
        return;
    if (FFraLageGroesse) {
        QScopedValueRollback binding(FBinding, true);
        FFraLageGroesse->Update();
    }
    if (TFraEigenschaften* panel = TFraEigenschaften::Instance())
        panel->UpdateName();
}

void TFieldProps::UpdateTextFormatierung(TTextInfo& TextInfo)
{
    // Made through its group, so that it sits in its group frame.
    if (TPropertyGroup* gruppe = PropertyGroups ? PropertyGroups->Find(QStringLiteral("TFraTextFormatierung")) : nullptr)
        gruppe->CreateFrame();
    // The frame can still be missing, for example when no group is registered under that name;
    // then there is nothing to reload.
    if (!FFraTextFormatierung)
        return;
    // Set under FBinding, so the reload is not taken as the user's change.
    QScopedValueRollback binding(FBinding, true);
    FFraTextFormatierung->SetInfos(TextInfo);
}

void TFieldProps::BindAllgemein(TFeldBasis* Feld, TFieldPropGroups& List, const QString& AbstandText)
{
    // The frames are made first. The kind-specific code in BindKind dereferences frame pointers
    // that exist only because CreateFrames ran through the registered creators.
    List.CreateFrames();
    if (TFraEigenschaften* panel = TFraEigenschaften::Instance())
        panel->SetFeld(Feld);
    // An empty AbstandText is passed on as is. Only the ftDynRahmen case supplies its own caption.
    if (FFraLageGroesse)
        FFraLageGroesse->SetFeld(Feld, AbstandText, false);
    if (FFraEinrastpunkt)
        FFraEinrastpunkt->SetFeld(Feld);
    // Made current last; ShowProps shows it once binding is done.
    FPropGrp_Aktuell = &List;
}

void TFieldProps::BindText(TFeldBasis* Feld, const QString& PromptText, uint16_t Erlaubt)
{
    // Called only for ftForm and ftShape. text is used without a check, so those objects must be
    // TFeldTextBasis.
    auto* text = Als<TFeldTextBasis>(Feld);
    // The text frame also receives the font frame and the text-format frame along with the prompt.
    FFraText->SetInfos(*text, FFraSchrift, FFraTextInfos, PromptText);
    FFraRahmenFuellung->SetFeld(text);
    FFraSchatten->SetInfos(&Feld->Schatten());
    FFraSchrift->SetInfos(text->DefinedFontInfo(), text->ParentFontInfo(), text->UseParentFont(), text->Text(),
                          QStringLiteral("Objektschrift auswählen:"));
    FFraSchriftEffekte->SetInfos(&text->SchriftInfo());
    // Erlaubt selects the permitted text directions: FormRichtungen for forms, ShapeRichtungen for
    // shapes.
    FFraTextInfos->SetInfos(text->TextInfo(), TTextRichtungen::FromBits(Erlaubt));
    // The format frame gets the current text only after its infos are set.
    FFraTextInfos->TextChanged(text->Text());
}

bool TFieldProps::BindKind(TFeldBasis* Feld)
{
    // Each case binds the common part first, which makes the list's frames, and then the kind's
    // own frames, so the frame pointers used below are non-null. Each Als<T> result is used
    // unchecked.
    switch (Feld->FeldType()) {
    case ftGruppe:
        BindAllgemein(Feld, *FPropGrp_Gruppe);
        return true;
    case ftBild: {
        auto* bild = Als<TFeldBild>(Feld);
        BindAllgemein(Feld, *FPropGrp_Bild);
        FFraObjBild->SetInfos(&bild->BildInfos(), true);
        FFraBildAusrichtung->SetInfos(bild);
        FFraSchatten->SetInfos(&Feld->Schatten());
        return true;
    }
    case ftFlaeche:
        BindAllgemein(Feld, *FPropGrp_Flaeche);
        FFraRahmenFuellung->SetFeld(Als<TFeldFlaeche>(Feld));
        FFraSchatten->SetInfos(&Feld->Schatten());
        return true;
    case ftForm: {
        auto* form = Als<TFeldForm>(Feld);
        BindAllgemein(Feld, *FPropGrp_Form);
        FFraObjForm->SetInfos(form, FFraTextInfos, FFraLageGroesse);
        BindText(Feld, Prompt(QStringLiteral("der Form")), FormRichtungen);
        return true;
    }
    case ftLinie:
        BindAllgemein(Feld, *FPropGrp_Linie);
        FFraObjLinie->SetInfos(Als<TFeldLinie>(Feld));
        return true;
    case ftGrafik:
        BindAllgemein(Feld, *FPropGrp_Grafik);
        FFraObjGrafik->SetInfos(Als<TFeldGrafik>(Feld));
        FFraRahmenFuellung->SetFeld(Als<TFeldFlaeche>(Feld));
        FFraSchatten->SetInfos(&Feld->Schatten());
        return true;
    case ftObjekt:
        // The object kind binds only the common frames; its list is empty.
        BindAllgemein(Feld, *FPropGrp_Objekt);
        return true;
    case ftDynRahmen: {
        auto* rahmen = Als<TFeldRahmen>(Feld);
        // This is the only kind that passes its own caption for the distance field. FFraObjRahmen
        // also receives the inner-fill frame.
        BindAllgemein(Feld, *FPropGrp_Rahmen, QStringLiteral("Abstand des Rahmens zum Rand:"));
        FFraObjRahmen->SetInfos(rahmen, FFraInnereFuellung);
        FFraInnereFuellung->SetInfos(rahmen);
        return true;
    }
    case ftMengenText:
        BindAllgemein(Feld, *FPropGrp_MengenText);
        // The rich-text object is passed by reference, so the cast result is dereferenced here.
        FFraObjMengentext->SetInfos(*Als<TFeldMengenText>(Feld));
        FFraRahmenFuellung->SetFeld(Als<TFeldFlaeche>(Feld));
        FFraSchatten->SetInfos(&Feld->Schatten());
        return true;
    case ftShape:
        BindAllgemein(Feld, *FPropGrp_Shape);
        FFraObjShape->SetInfos(Als<TFeldShape>(Feld));
        BindText(Feld, Prompt(QStringLiteral("des Shapes")), ShapeRichtungen);
        return true;
    case ftGrafikText: {
        auto* text = Als<TFeldGrafikText>(Feld);
        BindAllgemein(Feld, *FPropGrp_GrafikText);
        // The graphic-text frame receives the formatting frame, which is then loaded from the same
        // TextInfo.
        FFraObjGrafikText->SetInfos(*text, FFraTextFormatierung);
        FFraTextFormatierung->SetInfos(text->TextInfo());
        FFraTanzendeZeichen->SetInfos(text);
        FFraRahmenFuellung->SetFeld(text);
        FFraSchatten->SetInfos(&Feld->Schatten());
        return true;
    }
    case ftPassepartout: {
        auto* pp = Als<TFeldPassepartout>(Feld);
        BindAllgemein(Feld, *FPropGrp_Passepartout);
        FFraPPAussen->SetInfos(&pp->OuterForm());
        FFraPPInnen->SetInfos(&pp->InnerForm());
        FFraPPRand->SetInfos(pp);
        FFraPPFuellung->SetInfos(pp);
        FFraSchatten->SetInfos(&Feld->Schatten());
        return true;
    }
    // Any other FeldType returns false, and ShowProps falls back to ShowPropsOther.
    default:
        return false;
    }
}

// The base version binds nothing, so an unknown kind shows no list.
void TFieldProps::ShowPropsOther(TFeldBasis*) {}

// ------------------------------------------------------------- the changes

void TFieldProps::FeldChanged(const QString& Text)
{
    // Ignored during binding, without a shown object, or without a clone. The undo step is
    // recorded from FOldFeld, the state before the edit, and then the clone takes the new values.
    // For example, two size edits give two steps, and the second starts from the result of the
    // first.
    if (FBinding || !FAktFeld || !FOldFeld)
        return;
    // Without UndoRedo no step is recorded, but the clone is still refreshed and the layout still
    // marked changed.
    if (UndoRedo)
        UndoRedo->AddUndoChanged(Text, *FOldFeld, true);
    FOldFeld->CopyValues(*FAktFeld);
    // Only a preview that is a TPreview is repainted.
    if (auto* preview = dynamic_cast<TPreview*>(FAktFeld->Preview()))
        preview->Invalidate();
    LayoutGeaendert = true;
}

bool TFieldProps::Aendern() const
{
    // The frame handlers test this before writing to FAktFeld, because they change the object
    // before FeldChanged runs. Without the test they would dereference a null FAktFeld after
    // ShowPropsClear.
    return !FBinding && FAktFeld;
}

int32_t TFieldProps::CharCount() const
{
    // Tries TFeldTextBasis, then TFeldGrafikText. Any other object, or none, gets the count of an
    // empty string.
    if (const auto* text = dynamic_cast<const TFeldTextBasis*>(FAktFeld))
        return CountTextChars(text->Text());
    if (const auto* text = dynamic_cast<const TFeldGrafikText*>(FAktFeld))
        return CountTextChars(text->Text());
    return CountTextChars(QString());
}

void TFieldProps::MengentextBreite()
{
    // Only while the rich-text list is current and its frame exists. The message is posted, so the
    // width update runs later from the event loop, after the handler has recorded its step.
    if (FPropGrp_Aktuell == FPropGrp_MengenText.get() && FFraObjMengentext)
        QCoreApplication::postEvent(FFraObjMengentext, new TMessageEvent(TFraObjMengentext::WM_UPDATEWIDTH));
}

void TFieldProps::PostToOwner(int Msg) const
{
    // Before CreateGroups there is no owner, and nothing is posted.
    if (FOwner)
        QCoreApplication::postEvent(FOwner, new TMessageEvent(Msg));
}

void TFieldProps::GetDisabledHint(QString& HintText)
{
    // Only a form whose FormTyp is ftDiagStreifen replaces HintText; otherwise the frame's own
    // text stays.
    if (const auto* form = Als<TFeldForm>(FAktFeld); form && form->FormTyp() == ftDiagStreifen)
        HintText = QStringLiteral("Option ist bei der Form\r\"Diagonaler Streifen\" nicht verfügbar!");
}

void TFieldProps::TextAusrChanged()
{
    // Only for graphic text whose frame exists. The memo takes the text's current horizontal
    // alignment.
    if (auto* text = Als<TFeldGrafikText>(FAktFeld); text && FFraObjGrafikText)
        FFraObjGrafikText->MmText->SetAlignment(text->TextInfo().AktHorzAlignment());
}

void TFieldProps::FrameErstellt(QWidget* Frame, const QString& Name) const
{
    // An empty Name leaves the frame's object name as it was.
    if (!Name.isEmpty())
        Frame->setObjectName(Name);
}
