/*
 * Checks TZKWFelder, the object list of a calendar document. It covers which stream tags create
 * objects through the general kind list or the calendar kind registry, cloning and copying, the
 * registry's rules, used fonts, queries over all objects, overview roots, conversion of old rich
 * text, print records and clipboard paste. The fixture's SetUp registers both kind lists, builds
 * the test kinds, and makes the list, the page's layers, an edit helper and an undo recorder
 * current. TearDown undoes this in reverse order and empties the clipboard, so every test starts
 * from the same global state. Neu puts objects on the current layer, and Ablage writes objects the
 * way the clipboard holds them.
 */
#include "calendar/zkw_felder.h"

#include "base/font_lists.h"
#include "calendar/feld_kalender.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/kal_bilder.h"
#include "calendar/kal_text.h"
#include "calendar/kalender_seite.h"
#include "calendar/tests/kalender_test_hilfen.h"
#include "calendar/tests/zkw_test_felder.h"
#include "calendar_data/sternzeichen.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/layer.h"
#include "document/layers.h"
#include "objects/feld_kinds.h"
#include "objects/feld_mengen_text.h"
#include "objects/feld_notizen.h"
#include "objects/feld_strichcode.h"
#include "pictures/ext_clipboard.h"
#include "platform/gdi/gdi_fonts.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>

#include <optional>

#include <gtest/gtest.h>

namespace {

// Selecting adds to the list and marks nothing; no moves or sizes.
class TListEditHelper : public TEditHelper {
public:
    // Moves, sizes, angles and edits are ignored, so only selection changes reach the checks.
    void ChangeAngle(float) override {}
    void ChangeField(TFeldBasis*) override {}
    void ChangePos(float, float, bool, bool, bool) override {}
    void ChangeSize(float, float, bool) override {}
    void ChangeSize(float, float, TSizeTypeSet, bool, bool, bool) override {}
    // Empties SelList as well, so after a paste that clears the selection only the pasted objects
    // remain, giving the counts 1 and then 2 below.
    void ClearSelBuffer() override
    {
        TEditHelper::ClearSelBuffer();
        SelList().clear();
    }
    void EditFeld(TFeldBasis*) override {}
    void ShowMarks() override {}
};

// The texts of the undo steps of new objects, with their object counts.
class TUndoTexte : public TEditUndo {
public:
    // Records the undo text and the object count, e.g. "aus Zwischenablage einfügen: 2" for a
    // paste of two objects.
    void AddUndoNew(const QString& Text, const std::vector<TFeldBasis*>& Felder, bool) override
    {
        Steps.push_back(Text + QStringLiteral(": ") + QString::number(Felder.size()));
    }
    // The other undo hooks record nothing, so Steps holds only the steps for new objects.
    void AddUndoDeleted(const QString&, const std::vector<TFeldBasis*>&, bool) override {}
    void AddUndoChanged(const QString&, const std::vector<TFeldBasis*>&, bool) override {}
    void AddUndoSelGroupChanged(const QString&, const std::vector<TFeldBasis*>&, bool) override {}
    void AddUndoGrouped(const TFeldBasis&, const std::vector<TFeldBasis*>&, bool) override {}
    void UndoGroupNew(std::vector<TFeldBasis*>&) override {}
    void UndoGroupChanged(std::vector<TFeldBasis*>&) override {}
    void UndoGroupDeleted(std::vector<TFeldBasis*>&) override {}
    void GetUndoFldGroupGrouped(std::vector<TFeldBasis*>&) override {}
    void RedoGroupNew(std::vector<TFeldBasis*>&) override {}
    void RedoGroupChanged(std::vector<TFeldBasis*>&) override {}
    void RedoGroupDeleted(std::vector<TFeldBasis*>&) override {}
    void GetRedoFldGroupRemoved(std::vector<TFeldBasis*>&) override {}

    std::vector<QString> Steps;
};

// A calendar document with the page's layers current, the calendar list
// registered with the object kinds, its own kinds and the stand-ins for
// calendar text and calendar object.
struct ZKWFelderTest : ::testing::Test {
    // Page 0 of this calendar supplies the layers and the two areas the tests use.
    std::unique_ptr<TLayoutKalender> Kalender = NeuerKalender();
    TZKWFelder Felder{nullptr};
    // Optional, so a test can destroy it early, as StartUpRegistersTheRealKinds does before
    // registering the real kinds.
    std::optional<TTestKalFeldKinds> Stellvertreter;
    TListEditHelper Helper;
    TUndoTexte Undo;

    void SetUp() override
    {
        // Both kind lists are set up before Stellvertreter is built on them. LayoutGeaendert is
        // cleared last, so the paste checks can see whether a paste set it.
        InitObjectKinds();
        InitKalenderFeldKinds();
        Stellvertreter.emplace();
        SetFelder(&Felder);
        SetAktLayers(Seite()->Layers());
        EditHelper = &Helper;
        SetEditUndo(&Undo);
        LayoutGeaendert = false;
    }
    void TearDown() override
    {
        // Reverse order of SetUp. Objects are cleared while their layers are still current, and
        // the clipboard is emptied so its content cannot reach the next test.
        SetEditUndo(nullptr);
        EditHelper = nullptr;
        Felder.ClearList();
        SetAktLayers(nullptr);
        SetFelder(nullptr);
        Stellvertreter.reset();
        DoneKalenderFeldKinds();
        DoneObjectKinds();
        ExtClipboard().Clear();
    }

    TKalenderSeite* Seite() const { return Kalender->GetKalenderSeite(0); }

    // An object of the kind's registered entry on the current layer of
    // page 0's first area.
    TFeldBasis* Neu(TFeldType Kind, float X)
    {
        // Creates through the kind's registered entry, so the kind must be registered. The layer
        // takes the object over and returns a pointer it keeps owning.
        std::unique_ptr<TFeldBasis> feld = FindKalenderFeldKind(Kind)->Create(nullptr);
        feld->SetBereich(Seite()->Bereich1());
        feld->SetPosX(X);
        feld->SetPosY(50);
        feld->SetWidth(100);
        feld->SetHeight(40);
        return GetAktLayer()->AddFeld(std::move(feld), nullptr);
    }
    // A stand-in of the kind with its text.
    TFeldBasis* Neu(TFeldType Kind, float X, const QString& Text)
    {
        TFeldBasis* feld = Neu(Kind, X);
        // The text is kept in the object's test data, where the paste checks read it to tell
        // objects apart.
        TestDaten(feld).Text = Text;
        return feld;
    }

    // The objects as the clipboard holds them: records, then False.
    static TMemoryStream Ablage(const std::vector<TFeldBasis*>& Objekte)
    {
        TMemoryStream stream;
        {
            // The writer lives in its own block, so everything it buffered is in the stream before
            // the stream is returned.
            TWriter writer(stream, 2048);
            for (const TFeldBasis* feld : Objekte)
                feld->_Write(writer);
            // False ends the list of records.
            writer.WriteBoolean(false);
        }
        return stream;
    }
};

TEST_F(ZKWFelderTest, TagsOutsideBothListsAreUnknown)
{
    // No tag in this list belongs to either kind list; each one must throw with the message below.
    for (const int32_t tag : {0xFF02, 0xFF0C, 0xFF0D, 0xFF14, 0xFF15, 0xFF16, 0xFF17, 0xFF18, 0xFEFF, 0xFF1A, 0xFF30,
                              0x0000, 0x10000}) {
        SCOPED_TRACE(tag);
        try {
            Felder.CreateFeld(tag);
            ADD_FAILURE() << "created";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Unbekannter Feldtyp!"));
        }
    }
    // A calendar kind that nobody registered cannot be read either.
    UnregisterKalenderFeldKind(ftKalender);
    // 0xFF0A creates a calendar while its kind is registered (next test) and fails once the kind
    // is unregistered.
    EXPECT_THROW(Felder.CreateFeld(0xFF0A), EReadError);
}

TEST_F(ZKWFelderTest, TagsMakeTheirKindsThroughEitherList)
{
    struct Fall {
        int32_t Tag;
        TFeldType Kind;
    };
    // Each tag creates its kind, whether the general list or the calendar registry holds it. A new
    // object belongs to no area.
    for (const Fall fall : {Fall{0xFF01, ftText}, Fall{0xFF0A, ftKalender}, Fall{0xFF0E, ftStrichCode},
                            Fall{0xFF04, ftFlaeche}, Fall{0xFF10, ftNotizen}, Fall{0xFF00, ftGruppe}}) {
        SCOPED_TRACE(fall.Tag);
        const std::unique_ptr<TFeldBasis> feld = Felder.CreateFeld(fall.Tag);
        ASSERT_TRUE(feld);
        EXPECT_EQ(feld->FeldType(), fall.Kind);
        EXPECT_EQ(feld->Bereich(), nullptr);
    }
    // Bar codes come out as TFeldStrichcode, not as the test class.
    EXPECT_TRUE(dynamic_cast<TFeldStrichcode*>(Felder.CreateFeld(0xFF0E).get()));
}

TEST_F(ZKWFelderTest, CloneAndCopyByKind)
{
    // Null in gives null out for both calls.
    EXPECT_EQ(Felder.CloneFeld(nullptr), nullptr);
    EXPECT_EQ(Felder.CopyFeld(nullptr, 5, 5), nullptr);

    TFeldBasis* text = Neu(ftText, 100, QStringLiteral("Januar"));
    const auto clone = Felder.CloneFeld(text);
    ASSERT_TRUE(clone);
    // A clone keeps the ID and the data. A copy gets ID 0 and moves by the deltas: 100 + 20 = 120
    // and 50 + 30 = 80.
    EXPECT_EQ(clone->ID(), text->ID());
    EXPECT_EQ(TestDaten(clone.get()).Text, QStringLiteral("Januar"));
    const auto copy = Felder.CopyFeld(text, 20, 30);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->ID(), 0);
    EXPECT_FLOAT_EQ(copy->PosX(), 120);
    EXPECT_FLOAT_EQ(copy->PosY(), 80);

    // Notes are copied by the general list, moved by the deltas.
    const auto notizen = Felder.CreateFeld(0xFF10);
    notizen->SetPosX(10);
    notizen->SetPosY(10);
    const auto notizCopy = Felder.CopyFeld(notizen.get(), 15, -5);
    ASSERT_TRUE(dynamic_cast<TFeldNotizen*>(notizCopy.get()));
    // 10 + 15 = 25 and 10 - 5 = 5.
    EXPECT_FLOAT_EQ(notizCopy->PosX(), 25);
    EXPECT_FLOAT_EQ(notizCopy->PosY(), 5);

    // A calendar kind without factories gives nothing.
    TFeldBasis* kalender = Neu(ftKalender, 300);
    UnregisterKalenderFeldKind(ftKalender);
    // Once its kind is unregistered, the calendar object has no factory left for cloning or
    // copying.
    EXPECT_EQ(Felder.CloneFeld(kalender), nullptr);
    EXPECT_EQ(Felder.CopyFeld(kalender, 1, 1), nullptr);
}

TEST_F(ZKWFelderTest, StartUpRegistersTheRealKinds)
{
    // With the test kinds gone, the start-up registration installs the real classes, and
    // DoneKalenderFeldKinds removes all five again.
    Stellvertreter.reset();
    InitKalenderFeldKinds();
    const auto art = [&](TFeldType Kind) { return Felder.CreateFeld(FeldTypeTag(Kind)); };
    EXPECT_TRUE(dynamic_cast<TFeldText*>(art(ftText).get()));
    EXPECT_TRUE(dynamic_cast<TFeldKalender*>(art(ftKalender).get()));
    EXPECT_TRUE(dynamic_cast<TFeldKalBilder*>(art(ftKalBilder).get()));
    EXPECT_TRUE(dynamic_cast<TFeldWochenKal*>(art(ftWochenKal).get()));
    EXPECT_TRUE(dynamic_cast<TFeldStrichcode*>(art(ftStrichCode).get()));
    DoneKalenderFeldKinds();
    for (const TFeldType kind : {ftText, ftKalender, ftKalBilder, ftWochenKal, ftStrichCode})
        EXPECT_EQ(FindKalenderFeldKind(kind), nullptr) << int(kind);
}

TEST_F(ZKWFelderTest, RegistryTakesOnlyItsKindsWithAllFactories)
{
    // ftFlaeche is not a calendar kind, so the registry refuses it.
    EXPECT_FALSE(RegisterKalenderFeldKind(ftFlaeche, TTestKalFeld::Entry(ftFlaeche)));
    TFeldKindEntry unvollstaendig = TTestKalFeld::Entry(ftWochenKal);
    // An entry without a Copy factory is refused, and the kind stays unregistered.
    unvollstaendig.Copy = nullptr;
    UnregisterKalenderFeldKind(ftWochenKal);
    EXPECT_FALSE(RegisterKalenderFeldKind(ftWochenKal, unvollstaendig));
    EXPECT_EQ(FindKalenderFeldKind(ftWochenKal), nullptr);
    EXPECT_TRUE(RegisterKalenderFeldKind(ftWochenKal, TTestKalFeld::Entry(ftWochenKal)));
    // After the complete entry is accepted, tag 0xFF0F creates the registered test class.
    const auto feld = Felder.CreateFeld(0xFF0F);
    EXPECT_EQ(feld->FeldType(), ftWochenKal);
    EXPECT_TRUE(dynamic_cast<TTestKalFeld*>(feld.get()));
}

TEST_F(ZKWFelderTest, ZodiacFontIsAlwaysUsed)
{
    // A leftover name is dropped: GetUsedFonts rebuilds the list, and its only entry is the full
    // name of the zodiac symbol font, built from this log font.
    UsedFonts.Add(QStringLiteral("Übrig vom letzten Mal"));
    Felder.GetUsedFonts();
    TGPLogFont logFont;
    logFont.lfFaceName = SZSymbolFont;
    logFont.lfHeight = -1;
    logFont.lfWeight = 400;
    const TGdiFont symbol(logFont);
    ASSERT_EQ(UsedFonts.Count(), 1);
    EXPECT_EQ(UsedFonts[0], symbol.FullName());
}

TEST_F(ZKWFelderTest, QueriesOverAllObjects)
{
    EXPECT_FALSE(Felder.HatWoKalFelder());
    // The list is empty, so no area has objects and MinMonate is 0.
    EXPECT_FALSE(Felder.HasFieldsIn(Seite()->Bereich1(), Seite()->Bereich2()));
    EXPECT_EQ(Felder.MinMonate(), 0);
    Neu(ftKalender, 10);
    Neu(ftText, 30);
    // True when either given area holds objects. Both objects lie in Bereich1, so Bereich2 alone
    // or two nulls give false.
    EXPECT_TRUE(Felder.HasFieldsIn(nullptr, Seite()->Bereich1()));
    EXPECT_FALSE(Felder.HasFieldsIn(Seite()->Bereich2(), nullptr));
    EXPECT_FALSE(Felder.HasFieldsIn(nullptr, nullptr));

    // Only calendars that show months side by side or one below the other
    // count; the widest of them wins.
    struct Fall {
        TKalenderType Typ;
        int32_t Monate;
        int32_t Erwartet;
    };
    // The calendars stay on the layer, so the value carries over: Horz1 with 3 gives 3, Vert2 with
    // 2 keeps 3, Horz2 with 6 gives 6, and Vert1 with 4 keeps 6. Block and planner types add 0.
    for (const Fall fall : {Fall{ktMonatBlock1, 24, 0}, Fall{ktMonateBlock1, 24, 0}, Fall{ktFamPlaner, 24, 0},
                            Fall{ktMonateHorz1, 3, 3}, Fall{ktMonateVert2, 2, 3}, Fall{ktMonateHorz2, 6, 6},
                            Fall{ktMonateVert1, 4, 6}}) {
        SCOPED_TRACE(int(fall.Typ));
        auto kalender = std::make_unique<TFeldKalender>(Seite()->Bereich1(), nullptr, 0.0f, 0.0f);
        kalender->SetKalenderType(fall.Typ);
        kalender->SetAnzMonate(fall.Monate);
        GetAktLayer()->AddFeld(std::move(kalender), nullptr);
        EXPECT_EQ(Felder.MinMonate(), fall.Erwartet);
    }

    Neu(ftWochenKal, 40);
    EXPECT_TRUE(Felder.HatWoKalFelder());
    // None of these objects uses OLE objects.
    EXPECT_FALSE(Felder.UseOLEObjects());
}

TEST_F(ZKWFelderTest, OverviewRootsStandInOrderNumberOrder)
{
    QStandardItemModel model;
    QItemSelectionModel selection(&model);
    // GetTypeNode puts its roots into this model through the selection set here.
    SetInspektorSelection(&selection);
    ClearInspektorTypeNodes();
    for (const TFeldType kind : {ftNotizen, ftStrichCode, ftKalBilder, ftWochenKal, ftKalender, ftText})
        ASSERT_TRUE(Felder.GetTypeNode(kind)) << int(kind);
    QStringList captions;
    // Each caption joins the row's text, its UserRole data and its UserRole + 2 data with slashes.
    // The rows come out sorted by UserRole, not in the order they were asked for above.
    for (int row = 0; row < model.rowCount(); ++row)
        captions << model.item(row)->text() + QLatin1Char('/') + model.item(row)->data(Qt::UserRole).toString() +
                        QLatin1Char('/') + model.item(row)->data(Qt::UserRole + 2).toString();
    // Calendar texts are listed among the texts, which share order 1 and
    // stand behind the calendar objects.
    EXPECT_EQ(captions, (QStringList{"Kalenderfelder/1/8", "Texte/1/19", "Wochenkalenderfelder/2/22",
                                     "Kalenderbilder/3/7", "Strichcodes/11/16", "Notizen/12/11"}));
    // The root is made once.
    EXPECT_EQ(Felder.GetTypeNode(ftKalender), model.item(0));
    // Asking again added no row.
    EXPECT_EQ(model.rowCount(), 6);
    // Cleared so later tests do not find these roots or this selection.
    ClearInspektorTypeNodes();
    SetInspektorSelection(nullptr);
}

TEST_F(ZKWFelderTest, OldRichTextBecomesRichTextInItsPlace)
{
    std::unique_ptr<TFeldBasis> feld = std::make_unique<TFeldText>(nullptr, nullptr, 120.0f, 80.0f);
    auto* alt = static_cast<TFeldText*>(feld.get());
    alt->SetID(7);
    // Holds rich text, but only the ttMenge text type converts it.
    alt->SetMengenText(QStringLiteral("{\\rtf1 Hallo}"));
    alt->TextInfo().SetAlignmentV(StringAlignmentFar);
    for (const TTextType typ : {ttFix, ttVar, ttMon}) {
        alt->SetTextType(typ);
        // ConvertOldText takes the owning pointer by reference and replaces its object only when
        // it converts; an unchanged address means no conversion.
        Felder.ConvertOldText(feld);
        EXPECT_EQ(feld.get(), alt) << int(typ);  // not an old rich text
    }
    // Another kind is never converted.
    std::unique_ptr<TFeldBasis> kalender = std::make_unique<TFeldKalender>(nullptr, nullptr, 0.0f, 0.0f);
    const TFeldBasis* vorher = kalender.get();
    Felder.ConvertOldText(kalender);
    EXPECT_EQ(kalender.get(), vorher);

    alt->SetTextType(ttMenge);
    Felder.ConvertOldText(feld);
    // The converted object keeps the ID, the position, the text (as bytes) and the vertical
    // alignment.
    const auto* neu = dynamic_cast<TFeldMengenText*>(feld.get());
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->ID(), 7);
    EXPECT_FLOAT_EQ(neu->PosX(), 120);
    EXPECT_FLOAT_EQ(neu->PosY(), 80);
    EXPECT_EQ(neu->MengenText(), QByteArray("{\\rtf1 Hallo}"));
    EXPECT_EQ(neu->AlignmentV(), StringAlignmentFar);
}

TEST_F(ZKWFelderTest, PrintRecordsKeepTheirIDs)
{
    Neu(ftText, 10, QStringLiteral("eins"));
    Neu(ftKalender, 20);
    TFeldBasis* drittes = Neu(ftText, 30, QStringLiteral("drei"));
    // The third object gets ID 40, which the print record must keep.
    drittes->SetID(40);
    TMemoryStream stream;
    {
        TWriter writer(stream);
        Felder._WritePrint(writer);
    }
    TZKWFelder gelesen(nullptr);
    // Rewound so the reader starts at the first record.
    stream.SetPosition(0);
    {
        TReader reader(stream);
        gelesen._ReadPrint(reader);
    }
    // Order, kinds, IDs and data all come back: Find(40) reaches the third object.
    ASSERT_EQ(gelesen.Count(), 3);
    EXPECT_EQ(gelesen.Items(2)->ID(), 40);
    EXPECT_EQ(TestDaten(gelesen.Find(40)).Text, QStringLiteral("drei"));
    EXPECT_EQ(gelesen.Items(1)->FeldType(), ftKalender);

    // A count beyond what the bytes can hold is a read error before any
    // allocation.
    TMemoryStream kaputt;
    {
        TWriter writer(kaputt);
        // A million records announced, with only one boolean following.
        writer.WriteInteger(int32_t(1000000));
        writer.WriteBoolean(true);
    }
    kaputt.SetPosition(0);
    TReader reader(kaputt);
    EXPECT_THROW(gelesen._ReadPrint(reader), EReadError);
}

TEST_F(ZKWFelderTest, PasteReadsTheRightFormatUnderFreshIDs)
{
    TFeldBasis* a = Neu(ftText, 10, QStringLiteral("RKT"));
    TFeldBasis* b = Neu(ftKalender, 20);
    const TMemoryStream rkt = Ablage({a, b});
    // Changed after the first record was written, so the two formats carry different texts: "RKT"
    // with two objects, "ZKW" with one.
    TestDaten(a).Text = QStringLiteral("ZKW");
    const TMemoryStream zkw = Ablage({a});
    const int32_t vorher = Felder.Count();

    ExtClipboard().Clear();
    // An empty clipboard pastes nothing and leaves the layout unchanged.
    EXPECT_FALSE(Felder.ClipboardPaste(Seite()->Bereich2()));
    EXPECT_FALSE(LayoutGeaendert);

    // Only the special format: that one is read.
    ExtClipboard().SetMemoryStream(ZkwFieldFormat(), zkw);
    ASSERT_TRUE(Felder.ClipboardPaste(Seite()->Bereich2()));
    ASSERT_EQ(Helper.SelCount(), 1);
    EXPECT_EQ(TestDaten(Helper.GetSelItem(0)).Text, QStringLiteral("ZKW"));
    EXPECT_TRUE(LayoutGeaendert);

    // Both: the plain one wins.
    ExtClipboard().Clear();
    ExtClipboard().SetMemoryStream(ZkwFieldFormat(), zkw);
    ExtClipboard().SetMemoryStream(RktFieldFormat(), rkt);
    ASSERT_TRUE(Felder.ClipboardPaste(Seite()->Bereich2()));
    ASSERT_EQ(Helper.SelCount(), 2);
    EXPECT_EQ(TestDaten(Helper.GetSelItem(0)).Text, QStringLiteral("RKT"));
    // 1 object from the first paste plus 2 from this one.
    EXPECT_EQ(Felder.Count(), vorher + 3);
    // Each pasted object gets a new ID that Find resolves, belongs to the target area, and sits on
    // the current layer.
    for (TFeldBasis* neu : Helper.SelBuffer()) {
        EXPECT_NE(neu->ID(), a->ID());
        EXPECT_NE(neu->ID(), b->ID());
        EXPECT_EQ(Felder.Find(neu->ID()), neu);
        EXPECT_EQ(neu->Bereich(), Seite()->Bereich2());
        EXPECT_EQ(neu->Layer(), GetAktLayer());
    }
    EXPECT_NE(Helper.GetSelItem(0)->ID(), Helper.GetSelItem(1)->ID());
    // One undo step per paste, carrying its object count.
    EXPECT_EQ(Undo.Steps, (std::vector<QString>{"aus Zwischenablage einfügen: 1", "aus Zwischenablage einfügen: 2"}));
}

TEST_F(ZKWFelderTest, PasteOfDamagedDataChangesNothing)
{
    TFeldBasis* a = Neu(ftText, 10);
    TFeldBasis* b = Neu(ftKalender, 20);
    TFeldBasis* c = Neu(ftText, 30);
    TMemoryStream ganz = Ablage({a, b, c});
    // Cut inside the third record, after the second.
    TMemoryStream zweiGanz = Ablage({a, b});
    TMemoryStream kaputt;
    // The first two records plus 6 bytes of the third, so reading fails in the middle of a record.
    kaputt.Write(ganz.Memory(), zweiGanz.Size() + 6);
    ExtClipboard().SetMemoryStream(RktFieldFormat(), kaputt);
    Helper.AddSelBuffer(a, true);
    const int32_t vorher = Felder.Count();
    const int32_t aufEbene = GetAktLayer()->Count();

    // The paste throws, and nothing is added to the list or the layer. The selection stays as it
    // was, with no undo step and no layout change.
    EXPECT_THROW(Felder.ClipboardPaste(Seite()->Bereich1()), EReadError);
    EXPECT_EQ(Felder.Count(), vorher);
    EXPECT_EQ(GetAktLayer()->Count(), aufEbene);
    ASSERT_EQ(Helper.SelCount(), 1);
    EXPECT_EQ(Helper.GetSelItem(0), a);
    EXPECT_TRUE(Undo.Steps.empty());
    EXPECT_FALSE(LayoutGeaendert);
}

TEST_F(ZKWFelderTest, ObjectsOfOldFilesGoOnTheLayerOfTheirArea)
{
    auto feld = std::make_unique<TTestKalFeld>(ftText, nullptr);
    feld->SetBereich(Kalender->Titelseite()->Bereich1());
    TFeldBasis* roh = Felder.Add(std::move(feld));
    // AddToLayer puts the object on the layer of its area on the title page, not on the current
    // layer.
    Felder.AddToLayer(roh);
    EXPECT_EQ(roh->Layer(), Kalender->GetLayer(Kalender->Titelseite()->Bereich1()));
    EXPECT_NE(roh->Layer(), GetAktLayer());
    // Taken off that layer here, because TearDown only clears the list.
    roh->Layer()->DelFeld(roh);
}

}  // namespace
