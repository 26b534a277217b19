/*
 * Tests the docked property panel model: a registry of group frames by class name, lists of groups
 * per object kind with their open states, and the panel's reaction to a shown object.
 * TTestFieldProps opens the protected lists and frames to the tests. Before each test the fixture
 * installs it as the model, docks the panel into a window, creates the groups and expands the
 * panel; afterwards the window goes before the model. The last tests write and read the record of
 * open states list by list.
 */
#include "dialogs/objects/panel/field_props.h"

#include "controls/data_combo_box.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/lum_scroll_box.h"
#include "decoration/feld_schatten.h"
#include "decoration/rahmen_form.h"
#include "decoration/tests/stream_fixture.h"
#include "dialogs/editors/text/fra_obj_mengentext.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_schatten.h"
#include "dialogs/objects/panel/fra_eigenschaften.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "objects/feld_form.h"
#include "objects/feld_mengen_text.h"
#include "objects/feld_objekt.h"
#include "objects/feld_strichcode.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The model with its protected parts open to the tests.
class TTestFieldProps : public TFieldProps {
public:
    using TFieldProps::CharCount;
    using TFieldProps::FFraLageGroesse;
    using TFieldProps::FFraObjMengentext;
    using TFieldProps::FFraSchatten;
    using TFieldProps::FFraSchriftEffekte;
    using TFieldProps::FPropGrp_Flaeche;
    using TFieldProps::FPropGrp_Form;
    using TFieldProps::FPropGrp_Shape;
};

// The list as its group captions, and which of them are open.
QStringList Captions(const TFieldPropGroups& Liste)
{
    QStringList captions;
    for (int32_t i = 0; i < Liste.Count(); ++i)
        captions << Liste.Items(i)->Caption() + (Liste.Items(i)->Open() ? QStringLiteral(" +") : QString());
    return captions;
}

// Counts the events of one type that reach an object.
class TEventZaehler : public QObject {
public:
    // Typ is compared as a QEvent::Type, so user event numbers work too.
    explicit TEventZaehler(int Typ) : FTyp(Typ) {}
    int Anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Type(FTyp))
            ++Anzahl;
        // Returning false lets every event through, so counting does not change what the object
        // does.
        return false;
    }

private:
    int FTyp;
};

// A panel docked into a window of its own, its model's groups made and the
// panel expanded, over an area object of the test layout.
struct FieldPropsTest : FlaecheFixture {
    // The dock sits right of a stretch in a 900 by 700 window, so its width follows the panel's.
    // The panel is docked before the groups are made and expanded last.
    void SetUp() override
    {
        FlaecheFixture::SetUp();
        InitFieldProps(std::make_unique<TTestFieldProps>());
        Props = static_cast<TTestFieldProps*>(FieldProps());
        Fenster = std::make_unique<QWidget>();
        Dock = new QWidget(Fenster.get());
        Dock->setLayout(new QVBoxLayout);
        auto* layout = new QHBoxLayout(Fenster.get());
        layout->addStretch(1);
        layout->addWidget(Dock);
        Fenster->resize(900, 700);
        TFraEigenschaften::DockTo(Dock);
        Props->CreateGroups(Fenster.get());
        Fenster->show();
        Panel()->Expand();
    }
    void TearDown() override
    {
        // The window is destroyed before the model is released.
        Fenster.reset();
        DoneFieldProps();
        FlaecheFixture::TearDown();
    }
    static TFraEigenschaften* Panel() { return TFraEigenschaften::Instance(); }
    // The captions of the group frames in the scroll box, top to bottom.
    static QStringList Gezeigt()
    {
        std::vector<TFraEigenschaft*> gruppen;
        // Only direct children of the scroll content that are not hidden; sorted by y because
        // child order need not be screen order.
        for (auto* g : Panel()->SBEigenschaften->Content()->findChildren<TFraEigenschaft*>(Qt::FindDirectChildrenOnly))
            if (!g->isHidden())
                gruppen.push_back(g);
        std::sort(gruppen.begin(), gruppen.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        QStringList captions;
        for (TFraEigenschaft* g : gruppen)
            captions << g->TxtCaption->text() + (g->IsOpen() ? QStringLiteral(" +") : QString());
        return captions;
    }
    // Picks a shadow kind as a user would: index set, then OnChange by hand, which is what makes
    // the model record a step.
    void SchattenAendern(TSchattenArt Art)
    {
        Props->FFraSchatten->CBSchattenArt->SetItemIndex(Art);
        Props->FFraSchatten->CBSchattenArt->OnChange(Props->FFraSchatten->CBSchattenArt);
    }

    TTestFieldProps* Props = nullptr;
    std::unique_ptr<QWidget> Fenster;
    QWidget* Dock = nullptr;
};

// Find matches only the exact name, case included, and an empty name finds nothing. Adding a known
// name again adds a fifth entry instead of replacing the old one.
TEST(PropertyGroupsTest, TheRegistryFindsExactClassNamesAndKeepsASecondRegistration)
{
    TPropertyGroups groups;
    for (const char* name : {"TFraSchatten", "TFraBild", "TFraLageGroesse", "TFraBildAusrichtung"})
        groups.Add(QString::fromLatin1(name), [] { return nullptr; });
    ASSERT_EQ(groups.Count(), 4);
    // Sorted ordinally: upper case before lower case.
    EXPECT_EQ(groups.Items(0)->Name(), QStringLiteral("TFraBild"));
    EXPECT_EQ(groups.Items(1)->Name(), QStringLiteral("TFraBildAusrichtung"));
    EXPECT_EQ(groups.Items(3)->Name(), QStringLiteral("TFraSchatten"));
    EXPECT_NE(groups.Find(QStringLiteral("TFraSchatten")), nullptr);
    EXPECT_EQ(groups.Find(QStringLiteral("TFraSCHATTEN")), nullptr);
    EXPECT_EQ(groups.Find(QStringLiteral("TFraSchatte")), nullptr);
    EXPECT_EQ(groups.Find(QString()), nullptr);
    groups.Add(QStringLiteral("TFraSchatten"), [] { return nullptr; });
    EXPECT_EQ(groups.Count(), 5);
}

// A property frame placed by coordinates gets, in the panel, the room its
// captions need in the screen's font, as it does in a dialog.
TEST(PropertyGroupsTest, AFrameInThePanelGivesItsCaptionsTheirWidth)
{
    QCheckBox* box = nullptr;
    TPropertyGroups groups;
    // The factory places a check box 30 wide, narrower than its caption. CreateFrame widens it to
    // at least its size hint and keeps its position.
    TPropertyGroup* gruppe = groups.Add(QStringLiteral("TFraSchrift"), [&box] {
        auto* frame = new QWidget;
        frame->resize(300, 40);
        box = new QCheckBox(QStringLiteral("Durchgestrichen"), frame);
        box->setGeometry(10, 10, 30, 20);
        return frame;
    });
    gruppe->CreateFrame();
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->width(), box->sizeHint().width());
    EXPECT_EQ(box->pos(), QPoint(10, 10));
}

// "Rahmen + Füllung" is open for areas but closed for shapes. "TFraSchrift" is at index 4 of the
// form list and "TFraObjShape" is absent there. The registry holds 24 classes, and the first area
// group carries image index 269.
TEST_F(FieldPropsTest, TheListsOfTheKindsCarryTheirCaptionsAndOpenStates)
{
    EXPECT_EQ(Captions(*Props->FPropGrp_Flaeche),
              (QStringList{"Rahmen + Füllung +", "Objektschatten", "Lage + Größe", "Einrastpunkt"}));
    EXPECT_EQ(Captions(*Props->FPropGrp_Shape),
              (QStringList{"Umriss der äußeren Form +", "Text +", "Schrift", "Textformatierung", "Schrifteffekte",
                           "Rahmen + Füllung", "Formschatten", "Lage + Größe", "Einrastpunkt"}));
    const TFieldPropGroups& form = *Props->FPropGrp_Form;
    EXPECT_EQ(form.IndexOf(QStringLiteral("TFraSchrift")), 4);
    EXPECT_EQ(form.IndexOf(QStringLiteral("TFraObjShape")), -1);
    // One registry entry serves every list holding the class.
    EXPECT_EQ(form.Items(form.IndexOf(QStringLiteral("TFraSchatten")))->Group(),
              Props->FPropGrp_Flaeche->Items(1)->Group());
    EXPECT_EQ(Props->FPropGrp_Flaeche->Items(0)->ImgIndex(), 269);
    EXPECT_EQ(PropertyGroups->Count(), 24);
}

// Showing an area object names it and shows its four groups. Each shadow change is one step named
// "(Objektschatten geändert)" and marks the layout changed.
TEST_F(FieldPropsTest, AnAreaObjectShowsItsGroupsAndEachShadowChangeIsOneStep)
{
    Props->ShowProps(Feld.get());
    EXPECT_TRUE(Panel()->FeldText().startsWith(QStringLiteral("Fläche (")));
    EXPECT_EQ(Gezeigt(), (QStringList{"Rahmen + Füllung +", "Objektschatten", "Lage + Größe", "Einrastpunkt"}));
    // Loading the frames records nothing.
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
    EXPECT_FALSE(LayoutGeaendert);

    SchattenAendern(saSchatten);
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("(Objektschatten geändert)"));
    EXPECT_TRUE(LayoutGeaendert);
    SchattenAendern(saGluehen);
    ASSERT_EQ(UndoRedo->UndoCount(), 2);
    // Each step keeps the state before its own change.
    const auto* erster = dynamic_cast<const TUndoField*>(UndoRedo->UndoItem(0));
    const auto* zweiter = dynamic_cast<const TUndoField*>(UndoRedo->UndoItem(1));
    ASSERT_TRUE(erster && zweiter);
    EXPECT_EQ(erster->Feld()->Schatten().Art(), saKeine);
    EXPECT_EQ(zweiter->Feld()->Schatten().Art(), saSchatten);

    // Showing the same object again refreshes without a step.
    LayoutGeaendert = false;
    Props->ShowProps(Feld.get());
    EXPECT_EQ(UndoRedo->UndoCount(), 2);
    EXPECT_FALSE(LayoutGeaendert);
}

// The two flags choose the text: grouped gives several selected, editable alone gives none
// selected, and neither gives not editable. Each case shows no groups and leaves no current
// object.
TEST_F(FieldPropsTest, TheEmptyStatesAndAnObjectThatCannotBeEdited)
{
    Props->ShowProps(Feld.get());
    const struct {
        bool Editable, Grouped;
        const char* Text;
    } faelle[] = {{false, true, "(Mehrere Objekte ausgewählt)"},
                  {true, false, "(Kein Objekt ausgewählt)"},
                  {false, false, "(Objekt nicht bearbeitbar)"}};
    for (const auto& fall : faelle) {
        Props->ShowPropsClear(fall.Editable, fall.Grouped);
        EXPECT_EQ(Panel()->FeldText(), QString::fromUtf8(fall.Text));
        EXPECT_TRUE(Gezeigt().isEmpty());
        EXPECT_EQ(Props->AktFeld(), nullptr);
    }
    // A legacy embedded object cannot be edited.
    TFeldObjekt ole(Bereich, nullptr, 0, 0);
    Props->ShowProps(&ole);
    EXPECT_EQ(Panel()->FeldText(), QStringLiteral("(Objekt nicht bearbeitbar)"));
    EXPECT_TRUE(Gezeigt().isEmpty());
}

// Shown after an area, a barcode object replaces the area's groups with none, and no current list
// is set.
TEST_F(FieldPropsTest, ABarcodeObjectIsNamedWithoutGroups)
{
    TFeldStrichcode strichcode(Bereich, nullptr, 0, 0);
    Props->ShowProps(Feld.get());
    Props->ShowProps(&strichcode);
    EXPECT_TRUE(Panel()->FeldText().startsWith(QStringLiteral("Strichcodefeld (")));
    EXPECT_TRUE(Gezeigt().isEmpty());
    EXPECT_EQ(Props->PropGrp_Aktuell(), nullptr);
}

// Collapsed to a 20 wide dock, the model takes no object and holds no list.
TEST_F(FieldPropsTest, CollapsedTheModelIgnoresSelections)
{
    Panel()->Collapse();
    EXPECT_EQ(Dock->width(), 20);
    Props->ShowProps(Feld.get());
    EXPECT_EQ(Props->AktFeld(), nullptr);
    EXPECT_EQ(Props->PropGrp_Aktuell(), nullptr);
}

TEST_F(FieldPropsTest, TheObjectShownBeforeIsNeverReadAfterItWasFreed)
{
    auto erstes = std::make_unique<TFeldFlaeche>(Bereich, nullptr, 0, 0);
    Props->ShowProps(erstes.get());
    // An undo step frees the object and puts a clone with its ID in its
    // place; the panel is told of the clone.
    auto klon = GetFelder()->CloneFeld(erstes.get());
    erstes.reset();
    Props->ShowProps(klon.get());
    EXPECT_EQ(Props->AktFeld(), klon.get());
    SchattenAendern(saSchatten);
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(klon->Schatten().Art(), saSchatten);
    // Clears the panel while the clone still exists.
    Props->ShowPropsClear(true, false);
}

// The rich-text frame receives WM_UPDATEWIDTH as a posted event: none on a shadow change, and
// after a size change only once events are processed. Events from showing the object are drained
// and the count reset first.
TEST_F(FieldPropsTest, TheRichTextIsRefittedAfterASizeChangeButNotAfterAShadowChange)
{
    TFeldMengenText text(Bereich, nullptr, 0, 0);
    text.SetWidth(500);
    text.SetHeight(300);
    Props->ShowProps(&text);
    TEventZaehler zaehler(TFraObjMengentext::WM_UPDATEWIDTH);
    Props->FFraObjMengentext->installEventFilter(&zaehler);
    QCoreApplication::processEvents();
    zaehler.Anzahl = 0;

    SchattenAendern(saSchatten);
    QCoreApplication::processEvents();
    EXPECT_EQ(zaehler.Anzahl, 0);
    Props->FFraLageGroesse->OnGroesseChanged(Props->FFraLageGroesse);
    EXPECT_EQ(zaehler.Anzahl, 0) << "posted, not sent";
    QCoreApplication::processEvents();
    EXPECT_EQ(zaehler.Anzahl, 1);
    // The size change is recorded as the step "(Größe geändert)".
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("(Größe geändert)"));
}

TEST_F(FieldPropsTest, TheCharacterCountOfTheShownText)
{
    TFeldForm form(Bereich, nullptr, 0, 0);
    // The count the effects frame asks for is not the text length; the cases fix it: "a b" gives
    // 4, "abcdefgh 1234" 12, an empty text 4 and "abcde" 5.
    const std::pair<const char*, int32_t> faelle[] = {{"a b", 4}, {"abcdefgh 1234", 12}, {"", 4}, {"abcde", 5}};
    for (const auto& [text, anzahl] : faelle) {
        form.SetText(QString::fromUtf8(text));
        Props->ShowProps(&form);
        EXPECT_EQ(Props->FFraSchriftEffekte->OnGetCharCount(Props->FFraSchriftEffekte), anzahl) << text;
    }
    Props->ShowPropsClear(true, false);
}

// GetDisabledHint leaves a given hint alone unless the form is the diagonal stripe. It then
// replaces the hint with a message naming that form, split by a lone \r.
TEST_F(FieldPropsTest, TheHintOverADisabledDirectionNamesTheDiagonalStripe)
{
    TFeldForm form(Bereich, nullptr, 0, 0);
    Props->ShowProps(&form);
    QString hint = QStringLiteral("eigen");
    Props->GetDisabledHint(hint);
    EXPECT_EQ(hint, QStringLiteral("eigen"));
    form.RahmenForm().SetForm(ftDiagStreifen);
    Props->GetDisabledHint(hint);
    EXPECT_EQ(hint, QStringLiteral("Option ist bei der Form\r\"Diagonaler Streifen\" nicht verfügbar!"));
    Props->ShowPropsClear(true, false);
}

// Closed at 26; opened around a 200 frame it is 238, so an open group adds 38 to its frame height.
// The arrow points up while open.
TEST_F(FieldPropsTest, GroupFramesAreClosedAt26AndOpenAroundTheirFrame)
{
    TFraEigenschaft gruppe;
    EXPECT_EQ(gruppe.height(), 26);
    EXPECT_EQ(gruppe.BtnOpenClose->arrowType(), Qt::DownArrow);
    gruppe.SetFrameHeight(200);
    gruppe.FrameOpen();
    EXPECT_EQ(gruppe.height(), 238);
    EXPECT_EQ(gruppe.BtnOpenClose->arrowType(), Qt::UpArrow);
    // Disabling closes it; enabling opens what was open.
    gruppe.SetGroupEnabled(false);
    EXPECT_EQ(gruppe.height(), 26);
    gruppe.SetGroupEnabled(true);
    EXPECT_EQ(gruppe.height(), 238);
    // A double click on the caption bar toggles.
    QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(gruppe.PnCaption, &doppel);
    EXPECT_EQ(gruppe.height(), 26);
}

// The open state belongs to one kind's entry: opening "TFraSchrift" for forms leaves the shape
// list's entry closed and makes no undo step.
TEST_F(FieldPropsTest, ClosingAGroupClosesItForItsKindOnly)
{
    TFeldForm form(Bereich, nullptr, 0, 0);
    Props->ShowProps(&form);
    TFieldPropGroup* schrift = Props->FPropGrp_Form->Items(Props->FPropGrp_Form->IndexOf(QStringLiteral("TFraSchrift")));
    schrift->Group()->GrpFrame()->FrameOpen();
    EXPECT_TRUE(schrift->Open());
    const int32_t index = Props->FPropGrp_Shape->IndexOf(QStringLiteral("TFraSchrift"));
    EXPECT_FALSE(Props->FPropGrp_Shape->Items(index)->Open());
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
    Props->ShowPropsClear(true, false);
}

// A derived model hides the groups its object does not use while it binds,
// before its list is shown; showing the list must keep them hidden, and a
// group of a list not on show does not appear.
TEST_F(FieldPropsTest, AGroupHiddenBeforeItsListIsShownStaysHidden)
{
    TFieldPropGroup* schatten = Props->FPropGrp_Flaeche->Items(1);
    Props->ShowProps(Feld.get());
    // Hidden while its list is on show, the group leaves the panel at once.
    schatten->SetVisible(false);
    EXPECT_EQ(Gezeigt(), (QStringList{"Rahmen + Füllung +", "Lage + Größe", "Einrastpunkt"}));

    // Showing the object again hides and shows its list.
    Props->ShowProps(Feld.get());
    EXPECT_FALSE(schatten->Visible());
    EXPECT_EQ(Gezeigt(), (QStringList{"Rahmen + Füllung +", "Lage + Größe", "Einrastpunkt"}));

    Props->ShowPropsClear(true, false);
    // With no list on show, making the group visible again must not show its frame; it reappears
    // in its place when the object is shown.
    schatten->SetVisible(true);
    EXPECT_TRUE(schatten->Group()->GrpFrame()->isHidden());
    EXPECT_TRUE(Gezeigt().isEmpty());
    Props->ShowProps(Feld.get());
    EXPECT_EQ(Gezeigt(), (QStringList{"Rahmen + Füllung +", "Objektschatten", "Lage + Größe", "Einrastpunkt"}));

    // Hidden when its list was shown, then shown again: back in its place.
    Props->ShowPropsClear(true, false);
    schatten->SetVisible(false);
    Props->ShowProps(Feld.get());
    schatten->SetVisible(true);
    // isWindow false shows that the frame stayed inside the panel instead of opening as a
    // top-level window.
    EXPECT_FALSE(schatten->Group()->GrpFrame()->isWindow());
    EXPECT_EQ(Gezeigt(), (QStringList{"Rahmen + Füllung +", "Objektschatten", "Lage + Größe", "Einrastpunkt"}));
}

// The close button collapses the dock to 20 and hides the panel.
TEST_F(FieldPropsTest, TheExpandedPanelIs412WideAndCollapsesTo20)
{
    Props->ShowProps(Feld.get());
    EXPECT_EQ(Dock->width(), 412);
    Panel()->BtnClose->click();
    EXPECT_EQ(Dock->width(), 20);
    EXPECT_FALSE(Panel()->isVisible());
}

// A form object's groups overflow the box, so the dock widens by the style's scroll bar extent. An
// area object brings it back to 412.
TEST_F(FieldPropsTest, AStackTallerThanThePanelWidensItByTheScrollBar)
{
    TFeldForm form(Bereich, nullptr, 0, 0);
    Props->ShowProps(&form);
    const int balken = Panel()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(Dock->width(), 412 + balken);
    // The groups fill the box's visible width.
    for (auto* g : Panel()->SBEigenschaften->Content()->findChildren<TFraEigenschaft*>(Qt::FindDirectChildrenOnly))
        if (!g->isHidden()) {
            EXPECT_EQ(g->width(), Panel()->SBEigenschaften->viewport()->width());
        }
    Props->ShowProps(Feld.get());
    EXPECT_EQ(Dock->width(), 412);
}

// --------------------------------------------------------------- the record

// The record as the twelve lists hold it: per group True, name, open;
// False after each list.
QByteArray Datensatz(const TFieldProps& Props, int32_t Ohne = -1)
{
    // Ohne drops one whole list, its closing False included, as the version 36 record in the last
    // test needs.
    return Written([&](TWriter& w) {
        for (int32_t i = 0; i < TFieldProps::PropGrpCount; ++i) {
            if (i == Ohne)
                continue;
            const TFieldPropGroups& liste = *Props.PropGrp(i);
            for (int32_t k = 0; k < liste.Count(); ++k) {
                w.WriteBoolean(true);
                w.WriteString(liste.Items(k)->Group()->Name());
                w.WriteBoolean(liste.Items(k)->Open());
            }
            w.WriteBoolean(false);
        }
    });
}

// List 6 writes a lone False, so it holds no groups. Reading consumes every byte, and writing
// again gives the same bytes.
TEST_F(FieldPropsTest, TheRecordIsWrittenListByListAndTheObjectListIsALoneFalse)
{
    const QByteArray geschrieben = Written([&](TWriter& w) { Props->Write(w); });
    EXPECT_EQ(geschrieben, Datensatz(*Props));
    // The group list starts it: "Lage + Größe" and "Einrastpunkt", both open.
    const QByteArray anfang = Written([](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteString(QStringLiteral("TFraLageGroesse"));
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        w.WriteString(QStringLiteral("TFraEinrastpunkt"));
        w.WriteBoolean(true);
        w.WriteBoolean(false);
    });
    EXPECT_TRUE(geschrieben.startsWith(anfang));
    EXPECT_EQ(Written([&](TWriter& w) { Props->PropGrp(6)->Write(w); }), Written([](TWriter& w) {
                  w.WriteBoolean(false);
              }));
    // Read back it gives the same bytes.
    EXPECT_EQ(ReadFrom(geschrieben, [&](TReader& r) { Props->Read(r); }), geschrieben.size());
    EXPECT_EQ(Written([&](TWriter& w) { Props->Write(w); }), geschrieben);
}

TEST_F(FieldPropsTest, ReadingSetsTheFirstGroupOfANameAndSkipsUnknownNames)
{
    // The shape list: "Schrift" closed... then opened, an unknown name.
    QByteArray daten;
    for (int32_t i = 0; i < TFieldProps::PropGrpCount; ++i)
        daten += Written([&](TWriter& w) {
            // Only list 9 gets records. The reader must skip the unknown name together with its
            // flag, open "TFraSchrift" and close "TFraObjShape", the list's first group.
            if (i == 9) {
                w.WriteBoolean(true);
                w.WriteString(QStringLiteral("TFraUnbekannt"));
                w.WriteBoolean(true);
                w.WriteBoolean(true);
                w.WriteString(QStringLiteral("TFraSchrift"));
                w.WriteBoolean(true);
                w.WriteBoolean(true);
                w.WriteString(QStringLiteral("TFraObjShape"));
                w.WriteBoolean(false);
            }
            w.WriteBoolean(false);
        });
    // The byte count shows that the reader consumed the unknown entry and every list's closing
    // False.
    EXPECT_EQ(ReadFrom(daten, [&](TReader& r) { Props->Read(r); }), daten.size());
    const TFieldPropGroups& shape = *Props->FPropGrp_Shape;
    EXPECT_TRUE(shape.Items(shape.IndexOf(QStringLiteral("TFraSchrift")))->Open());
    EXPECT_FALSE(shape.Items(0)->Open());
    // Lists without records keep their states.
    EXPECT_TRUE(Props->FPropGrp_Flaeche->Items(0)->Open());
    const TFieldPropGroups& form = *Props->FPropGrp_Form;
    // The form list's "TFraSchrift" stays closed: a record for one list changes no other list.
    EXPECT_FALSE(form.Items(form.IndexOf(QStringLiteral("TFraSchrift")))->Open());
}

// List 11 is left out of the record. Read as version 36, the reader expects no list 11 and
// consumes every byte, and the list keeps the open state it had before reading.
TEST_F(FieldPropsTest, AVersion36RecordHasNoPassepartoutList)
{
    TFieldPropGroups& passepartout = *Props->PropGrp(11);
    passepartout.Items(0)->SetOpen(false);
    const QByteArray ohne = Datensatz(*Props, 11);
    passepartout.Items(0)->SetOpen(true);
    EXPECT_EQ(ReadFrom(ohne, [&](TReader& r) { Props->Read(r); }, 36), ohne.size());
    EXPECT_TRUE(passepartout.Items(0)->Open());
}

} // namespace
