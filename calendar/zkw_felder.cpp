/*
 * The calendar program's object list. Creating, cloning and copying objects of the kinds in
 * KalenderFeldKinds go to their registered factory entries, and every other kind goes to the plain
 * list. Print records are read one after another into the list, and group links are resolved once
 * all of them are in. A clipboard paste first reads every record into a separate list, which
 * TFelderScope makes the program's list while the reading lasts. It then moves the records into
 * this list under fresh IDs. The remaining methods are walks over Items.
 */
#include "calendar/zkw_felder.h"

#include "base/filer.h"
#include "base/font_lists.h"
#include "base/layout_fonts.h"
#include "base/layout_version.h"
#include "calendar/feld_kalender.h"
#include "calendar/kal_text.h"
#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder_kinds.h"
#include "calendar_data/sternzeichen.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_progress.h"
#include "objects/feld_mengen_text.h"
#include "pictures/ext_clipboard.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"
#include "text/text_info.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// One overview root per kind: the caption, sort key and image index that GetTypeNode hands over
// when it makes that kind's root.
struct TTypeNodeRow {
    TFeldType Kind;
    const char16_t* Caption;
    int32_t SortKey;
    int32_t ImageIndex;
};

// A kind missing from this table, such as ftText, gets its root from the plain list.
constexpr std::array<TTypeNodeRow, 5> TypeNodeRows = {{
    {ftKalender, u"Kalenderfelder", 1, 8},
    {ftKalBilder, u"Kalenderbilder", 3, 7},
    {ftStrichCode, u"Strichcodes", 11, 16},
    {ftWochenKal, u"Wochenkalenderfelder", 2, 22},
    {ftNotizen, u"Notizen", 12, 11},
}};

// The kind of a tag among those the calendar list makes itself.
bool KalenderKindOfTag(int32_t FldID, TFeldType& Kind)
{
    // Both tests must pass. A tag of a kind this list does not make returns false, and the caller
    // falls back to the plain list.
    return FeldTypeOfTag(FldID, Kind) && KalenderFeldKinds().Contains(Kind);
}

// Makes another list the program's object list while it lives: the
// pasted records find their group members among themselves.
class TFelderScope {
public:
    // The current list is saved before it is replaced, so the destructor puts it back even when
    // reading throws.
    explicit TFelderScope(TFelder* Felder) : FOld(GetFelder()) { SetFelder(Felder); }
    ~TFelderScope() { SetFelder(FOld); }
    TFelderScope(const TFelderScope&) = delete;
    TFelderScope& operator=(const TFelderScope&) = delete;

private:
    TFelder* FOld;
};

}  // namespace

TZKWFelder::TZKWFelder(TPreviewBase* Preview) : TFelder(Preview) {}

TZKWFelder::~TZKWFelder() = default;

TZKWFelder* GetZKWFelder() { return dynamic_cast<TZKWFelder*>(GetFelder()); }

// --------------------------------------------------------------- factory

std::unique_ptr<TFeldBasis> TZKWFelder::CreateFeld(int32_t FldID) const
{
    TFeldType kind = ftKeins;
    // Tags of other kinds go to the plain list's factory.
    if (!KalenderKindOfTag(FldID, kind))
        return TFelder::CreateFeld(FldID);
    const TFeldKindEntry* entry = FindKalenderFeldKind(kind);
    // A kind the calendar list claims but has no entry for cannot be read, and the error ends the
    // read.
    if (!entry)
        throw EReadError(QStringLiteral("Unbekannter Feldtyp!"));
    return entry->Create(Preview());
}

std::unique_ptr<TFeldBasis> TZKWFelder::CloneFeld(const TFeldBasis* Feld) const
{
    if (!Feld)
        return nullptr;
    // Dispatch works as in CreateFeld, but by the object's own type. A calendar kind without an
    // entry yields null instead of the plain list's copy.
    if (!KalenderFeldKinds().Contains(Feld->FeldType()))
        return TFelder::CloneFeld(Feld);
    const TFeldKindEntry* entry = FindKalenderFeldKind(Feld->FeldType());
    return entry ? entry->Clone(*Feld) : nullptr;
}

std::unique_ptr<TFeldBasis> TZKWFelder::CopyFeld(const TFeldBasis* Feld, float DeltaX, float DeltaY) const
{
    if (!Feld)
        return nullptr;
    if (!KalenderFeldKinds().Contains(Feld->FeldType()))
        return TFelder::CopyFeld(Feld, DeltaX, DeltaY);
    const TFeldKindEntry* entry = FindKalenderFeldKind(Feld->FeldType());
    return entry ? entry->Copy(*Feld, DeltaX, DeltaY) : nullptr;
}

void TZKWFelder::AddToLayer(TFeldBasis* Feld)
{
    TLayoutKalender* kalender = GetLayoutKalender();
    // Nothing happens without an object or a calendar document, or when the document gives no
    // layer for the object's area.
    if (TLayer* layer = Feld && kalender ? kalender->GetLayer(Feld->Bereich()) : nullptr)
        layer->AddFeld(Feld, nullptr);
}

void TZKWFelder::ConvertOldText(std::unique_ptr<TFeldBasis>& Feld)
{
    // Old calendar texts could hold rich text; that is the rich-text
    // object's job now.
    const auto* alt = Feld ? dynamic_cast<const TFeldText*>(Feld.get()) : nullptr;
    // Only calendar texts of the rich-text type are converted; null and any other object are left
    // as they are.
    if (!alt || alt->TextType() != ttMenge)
        return;
    std::unique_ptr<TFeldBasis> mengenText =
        std::make_unique<TFeldMengenText>(*alt, alt->MengenText(), alt->TextInfo().AlignmentV());
    // The new object takes the old one's ID. The assignment below then destroys the old text that
    // alt points to, so alt must not be used after it.
    mengenText->SetID(Feld->ID());
    Feld = std::move(mengenText);
}

// ---------------------------------------------------------------- record

void TZKWFelder::_WritePrint(TWriter& Writer) const
{
    // The count comes first, so _ReadPrint knows how many records follow.
    Writer.WriteInteger(Count());
    for (int32_t i = 0; i < Count(); ++i)
        Items(i)->_WritePrint(Writer);
}

void TZKWFelder::_ReadPrint(TReader& Reader)
{
    // Every record holds at least its Boolean and its tag.
    const int32_t count = Reader.ReadCount(4);
    for (int32_t i = 0; i < count; ++i) {
        LayoutSchritt();
        // A record that does not start with true is damaged.
        if (!Reader.ReadBoolean())
            RaiseReadError();
        std::unique_ptr<TFeldBasis> feld = CreateFeld(Reader.ReadInteger());
        feld->_ReadPrint(Reader);
        Insert(std::move(feld));
    }
    // Group links are resolved only once every record is in the list, so members read after their
    // group are found too.
    UpdateGruppen();
}

// ------------------------------------------------------------- clipboard

bool TZKWFelder::ClipboardPaste(TLayoutBereich* Bereich)
{
    // Either format is accepted; when both are present, the rkt one is taken.
    const uint16_t rkt = RktFieldFormat();
    const uint16_t zkw = ZkwFieldFormat();
    if (!ExtClipboard().HasFormat(rkt) && !ExtClipboard().HasFormat(zkw))
        return false;
    TMemoryStream stream;
    if (!ExtClipboard().GetMemoryStream(rkt, stream) && !ExtClipboard().GetMemoryStream(zkw, stream))
        return false;
    stream.SetPosition(0);

    // Every record is read before anything changes, so damaged data leaves
    // the layout as it was. Group records name their members by the IDs
    // they had when copied; a list of their own resolves them.
    TFelder gelesen(Preview());
    // Keeps the order in which the records were read, so they move into this list in that order.
    std::vector<TFeldBasis*> reihenfolge;
    {
        const TFelderScope scope(&gelesen);
        // Clipboard records are read as the newest layout and file versions.
        const TLayoutVersionScope versions(NewestLayoutVersion, NewestDateiVersion);
        TReader reader(stream, 2048);
        // A false Boolean ends the records. If CreateFeld or _Read throws, only gelesen has
        // changed, and the scope puts the program's list back.
        while (reader.ReadBoolean()) {
            std::unique_ptr<TFeldBasis> feld = CreateFeld(reader.ReadInteger());
            feld->_Read(reader);
            reihenfolge.push_back(gelesen.Add(std::move(feld)));
        }
        // Resolves the group links by the copied IDs inside gelesen, before the IDs change below.
        gelesen.UpdateGruppen();
    }

    // The selection is cleared only once every record has been read.
    if (EditHelper)
        EditHelper->ClearSelBuffer();
    TLayer* layer = GetAktLayer();
    std::vector<TFeldBasis*> eingefuegt;
    for (TFeldBasis* gelesenesFeld : reihenfolge) {
        std::unique_ptr<TFeldBasis> feld = gelesen.Remove(gelesenesFeld);
        // A fresh ID of this list: the copied ones may be taken.
        feld->SetID(0);
        TFeldBasis* neu = Add(std::move(feld));
        // Objects whose Gruppe() is set join the list but skip the area, layer and selection
        // steps; only the others are placed.
        if (neu->Gruppe())
            continue;
        neu->SetBereich(Bereich);
        if (layer)
            layer->AddFeld(neu, nullptr);
        if (EditHelper)
            EditHelper->AddSelBuffer(neu, false);
        eingefuegt.push_back(neu);
    }
    // The paste is one undo step, and only when at least one object was placed.
    if (EditHelper && !eingefuegt.empty())
        EditHelper->AddUndoPaste();
    // This is set even when only group members were pasted.
    LayoutGeaendert = true;
    return true;
}

// ----------------------------------------------------------------- walks

void TZKWFelder::FreeImages(TLayoutBasisSeite* AktSeite)
{
    for (int32_t i = 0; i < Count(); ++i)
        Items(i)->FreeImages(AktSeite);
}

void TZKWFelder::GetUsedFonts()
{
    UsedFonts.Clear();
    // The scratch image only provides a painter for the objects to report their fonts through;
    // nothing drawn on it is kept.
    QImage scratch(16, 16, QImage::Format_ARGB32_Premultiplied);
    QPainter canvas(&scratch);
    for (int32_t i = 0; i < Count(); ++i)
        Items(i)->GetUsedFonts(canvas);
    // Whatever font the last object left on the painter, the symbol font is added plain: not bold,
    // italic, underlined or struck out.
    QFont font = canvas.font();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setFamily(SZSymbolFont);
    canvas.setFont(font);
    AddUsedFont(font);
}

bool TZKWFelder::HatWoKalFelder() const
{
    for (int32_t i = 0; i < Count(); ++i)
        if (Items(i)->FeldType() == ftWochenKal)
            return true;
    return false;
}

bool TZKWFelder::HasFieldsIn(const TLayoutBereich* Bereich1, const TLayoutBereich* Bereich2) const
{
    for (int32_t i = 0; i < Count(); ++i) {
        const TLayoutBereich* bereich = Items(i)->Bereich();
        // An object without an area never matches, even when both arguments are null.
        if (bereich && (bereich == Bereich1 || bereich == Bereich2))
            return true;
    }
    return false;
}

int32_t TZKWFelder::MinMonate() const
{
    int32_t monate = 0;
    for (int32_t i = 0; i < Count(); ++i) {
        const auto* kalender = dynamic_cast<const TFeldKalender*>(Items(i));
        if (!kalender)
            continue;
        // Only the four month-row types count. For example, such objects with 3 and 12 months give
        // 12, and other calendar types are ignored.
        switch (kalender->KalenderType()) {
        case ktMonateHorz1:
        case ktMonateHorz2:
        case ktMonateVert1:
        case ktMonateVert2:
            monate = std::max(monate, kalender->AnzMonate());
            break;
        default:
            break;
        }
    }
    return monate;
}

bool TZKWFelder::UseOLEObjects() const
{
    for (int32_t i = 0; i < Count(); ++i)
        if (Items(i)->UseOLEObjects())
            return true;
    return false;
}

// -------------------------------------------------------------- overview

QStandardItem* TZKWFelder::GetTypeNode(TFeldType FeldType)
{
    const auto row = std::find_if(TypeNodeRows.begin(), TypeNodeRows.end(),
                                  [&](const TTypeNodeRow& r) { return r.Kind == FeldType; });
    if (row == TypeNodeRows.end())
        return TFelder::GetTypeNode(FeldType);
    // A root is made once per kind and remembered; later calls return the stored node.
    if (QStandardItem* node = InspektorTypeNode(FeldType))
        return node;
    QStandardItem* node = AddInspektorTypeNode(QString::fromUtf16(row->Caption), row->SortKey, row->ImageIndex);
    SetInspektorTypeNode(FeldType, node);
    return node;
}
