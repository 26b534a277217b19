/*
 * Keeps one row per object kind, giving its class name and the maker it belongs to, and answers
 * lookups by kind and by maker. InitObjectKinds registers the factory entries for this folder's
 * kinds, some extended with copy and legacy read/write hooks, and connects
 * ForgetGraphicFontAnswers to the start of reading. DoneObjectKinds undoes both.
 */
#include "objects/feld_kinds.h"

#include "document/feld_kinds_registry.h"
#include "document/felder.h"
#include "objects/feld_bild.h"
#include "objects/feld_form.h"
#include "objects/feld_grafik.h"
#include "objects/feld_grafik_text.h"
#include "objects/feld_linie.h"
#include "objects/feld_mengen_text.h"
#include "objects/feld_notizen.h"
#include "objects/feld_objekt.h"
#include "objects/feld_passepartout.h"
#include "objects/feld_rahmen.h"
#include "objects/feld_shape.h"

#include <array>

namespace {

// Rows are looked up by the numeric kind and not by their Kind field, so they must stay in the
// enum's order. A null name marks a kind that has no class here.
constexpr std::array<TFeldKindInfo, FeldTypeCount> KindTable = {{
    {ftKeins, nullptr, fmKeine},
    {ftGruppe, "TFeldGruppe", fmFelder},
    {ftText, "TFeldText", fmKalender},
    {ftSammel, nullptr, fmKeine},
    {ftBild, "TFeldBild", fmFelder},
    {ftFlaeche, "TFeldFlaeche", fmFelder},
    {ftForm, "TFeldForm", fmFelder},
    {ftLinie, "TFeldLinie", fmFelder},
    {ftGrafik, "TFeldGrafik", fmFelder},
    {ftObjekt, "TFeldObjekt", fmFelder},
    {ftDynRahmen, "TFeldRahmen", fmFelder},
    {ftKalender, "TFeldKalender", fmKalender},
    {ftKalBilder, "TFeldKalBilder", fmKalender},
    {ftTuerchen, nullptr, fmKeine},
    {ftTabelle, nullptr, fmKeine},
    {ftStrichCode, "TFeldStrichcode", fmKalender},
    {ftWochenKal, "TFeldWochenKal", fmKalender},
    {ftNotizen, "TFeldNotizen", fmFelder},
    {ftMengenText, "TFeldMengenText", fmFelder},
    {ftShape, "TFeldShape", fmFelder},
    {ftGrafikText, "TFeldGrafikText", fmFelder},
    {ftCLP_GHS, nullptr, fmKeine},
    {ft2DBarcode, nullptr, fmKeine},
    {ftVarText, nullptr, fmKeine},
    {ftNWKTabelle, nullptr, fmKeine},
    {ftNWKTonnen, nullptr, fmKeine},
    {ftPassepartout, "TFeldPassepartout", fmFelder},
}};

// The factories of the kinds of this folder, each kind adding its row as
// it is built. The filled object and the group belong to the document.
struct TKindFactory {
    TFeldType Kind;
    // Builds the kind's registry entry when it is called, so each call returns a fresh entry.
    TFeldKindEntry (*Entry)();
};

TFeldKindEntry GrafikEntry()
{
    // Besides the standard entry, a copy of the graphic itself and both legacy metafile readers.
    // An object of another type yields nullptr or is left untouched.
    TFeldKindEntry entry = FeldKindEntryOf<TFeldGrafik>();
    entry.CopyBild = [](const TFeldBasis& Source) -> std::unique_ptr<TFeldBasis> {
        const auto* grafik = dynamic_cast<const TFeldGrafik*>(&Source);
        return grafik ? std::make_unique<TFeldGrafik>(*grafik) : nullptr;
    };
    entry.ReadExtended = [](TFeldBasis& Feld, TStream& Stream) {
        if (auto* grafik = dynamic_cast<TFeldGrafik*>(&Feld))
            grafik->_ReadGrafik(Stream);
    };
    entry.ReadInline = [](TFeldBasis& Feld, TReader& Reader) {
        if (auto* grafik = dynamic_cast<TFeldGrafik*>(&Feld))
            grafik->_ReadGrafik(Reader);
    };
    return entry;
}

TFeldKindEntry BildEntry()
{
    // The picture kind adds only the copy hook.
    TFeldKindEntry entry = FeldKindEntryOf<TFeldBild>();
    entry.CopyBild = [](const TFeldBasis& Source) -> std::unique_ptr<TFeldBasis> {
        const auto* bild = dynamic_cast<const TFeldBild*>(&Source);
        return bild ? std::make_unique<TFeldBild>(*bild) : nullptr;
    };
    return entry;
}

TFeldKindEntry ObjektEntry()
{
    // The embedded object also writes its layout record and its extended stream data through the
    // hooks.
    TFeldKindEntry entry = FeldKindEntryOf<TFeldObjekt>();
    entry.CopyBild = [](const TFeldBasis& Source) -> std::unique_ptr<TFeldBasis> {
        const auto* objekt = dynamic_cast<const TFeldObjekt*>(&Source);
        return objekt ? std::make_unique<TFeldObjekt>(*objekt) : nullptr;
    };
    entry.ReadExtended = [](TFeldBasis& Feld, TStream& Stream) {
        if (auto* objekt = dynamic_cast<TFeldObjekt*>(&Feld))
            objekt->_ReadObject(Stream);
    };
    entry.ReadInline = [](TFeldBasis& Feld, TReader& Reader) {
        if (auto* objekt = dynamic_cast<TFeldObjekt*>(&Feld))
            objekt->_ReadObject(Reader);
    };
    entry.WriteLayout = [](const TFeldBasis& Feld, TWriter& Writer) {
        if (const auto* objekt = dynamic_cast<const TFeldObjekt*>(&Feld))
            objekt->WriteLayoutRecord(Writer);
    };
    entry.WriteExtended = [](const TFeldBasis& Feld, TStream& Stream) {
        if (const auto* objekt = dynamic_cast<const TFeldObjekt*>(&Feld))
            objekt->WriteObject(Stream);
    };
    return entry;
}

const std::vector<TKindFactory>& KindFactories()
{
    // Built once on first use; its order is the order of registration.
    static const std::vector<TKindFactory> factories = {
        {ftBild, &BildEntry},
        {ftForm, &FeldKindEntryOf<TFeldForm>},
        {ftGrafik, &GrafikEntry},
        {ftGrafikText, &FeldKindEntryOf<TFeldGrafikText>},
        {ftLinie, &FeldKindEntryOf<TFeldLinie>},
        {ftDynRahmen, &FeldKindEntryOf<TFeldRahmen>},
        {ftMengenText, &FeldKindEntryOf<TFeldMengenText>},
        {ftNotizen, &FeldKindEntryOf<TFeldNotizen>},
        {ftObjekt, &ObjektEntry},
        {ftShape, &FeldKindEntryOf<TFeldShape>},
        {ftPassepartout, &FeldKindEntryOf<TFeldPassepartout>},
    };
    return factories;
}

}  // namespace

const TFeldKindInfo& FeldKindInfo(TFeldType Kind)
{
    // A kind outside the table falls back to row 0, the row of ftKeins.
    return KindTable[size_t(Kind) < KindTable.size() ? size_t(Kind) : 0];
}

TFeldTypes FeldKindsMadeBy(TFeldMaker Maker)
{
    TFeldTypes kinds;
    for (const TFeldKindInfo& info : KindTable)
        if (info.MadeBy == Maker && Maker != fmKeine)
            kinds.Include(info.Kind);
    return kinds;
}

void InitObjectKinds()
{
    for (const TKindFactory& factory : KindFactories())
        RegisterFeldKind(factory.Kind, factory.Entry());
    // Each read of objects then starts with no remembered font answers.
    OnBeginReadFelder = ForgetGraphicFontAnswers;
}

void DoneObjectKinds()
{
    // The hook is cleared before the kinds are unregistered, mirroring InitObjectKinds in reverse.
    OnBeginReadFelder = nullptr;
    for (const TKindFactory& factory : KindFactories())
        UnregisterFeldKind(factory.Kind);
}
