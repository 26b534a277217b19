/*
 * Tests TDlgBereichLayout by installing fake font and fill frames through the frame factories and
 * driving the modal dialog with WhenModal. TTestFrames is the shared record: the fakes write into
 * it what the dialog gave them, and read from it the edits the test wants to make. Each test
 * queues its action before calling Execute, because Execute blocks until the dialog closes. SetUp
 * gives the area margins of 50 and 100, which the dialog shows as 5.0 and 10.0, so one dialog unit
 * is ten area units.
 */
#include "dialogs/common/dlg_bereich_layout.h"

#include "dialog_test_util.h"

#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "document/document_state.h"
#include "document/layout_basis.h"
#include "document/undo_redo.h"
#include "text/font_info.h"

#include <QCheckBox>
#include <QWidget>

using dialog_test::WhenModal;

namespace {

// Frames standing in for the editors' ones: they record what they are
// given and change what the test asks for.
struct TTestFrames {
    QString RBFontParent;
    QString BtnBereich;
    QString FontTitle;
    QString FillTitle;
    // Set by the dialog through SetInfos and returned by the fake's UseParentFont, so a test can
    // decide the font choice from inside its action.
    bool UseParentFont = false;
    // When not empty, written into the area's font at the moment the dialog asks UseParentFont,
    // just as a real edit would change it.
    QString NewFontName;
    bool NewDoFill = false;
    // Counts FreeFillInfo calls, so tests can see that the fill copy is released once for each
    // dialog run.
    int FillFreed = 0;
};

class TTestFontFrame : public TBereichFontFrame {
public:
    explicit TTestFontFrame(TTestFrames& Frames) : F(Frames) {}
    QWidget* Widget() override { return &FWidget; }
    void SetInfos(TFontInfo& DefinedFont, const TFontInfo&, bool UseParentFont, const QString&,
                  const QString& DlgTitle) override
    {
        // Keeps the dialog's font so that a later UseParentFont can change it in place. The
        // pointer is valid only while that font lives.
        FFont = &DefinedFont;
        F.UseParentFont = UseParentFont;
        F.FontTitle = DlgTitle;
    }
    void SetParentCaptions(const QString& RB, const QString& Btn) override
    {
        F.RBFontParent = RB;
        F.BtnBereich = Btn;
    }
    QString RBFontParentCaption() const override { return F.RBFontParent; }
    QString BtnBereichCaption() const override { return F.BtnBereich; }
    bool UseParentFont() const override
    {
        // The user's edit happens in place, as in the real frame.
        if (!F.NewFontName.isEmpty())
            FFont->SetName(F.NewFontName);
        return F.UseParentFont;
    }

private:
    TTestFrames& F;
    QWidget FWidget;
    TFontInfo* FFont = nullptr;
};

class TTestFillFrame : public TBereichFillFrame {
public:
    explicit TTestFillFrame(TTestFrames& Frames) : F(Frames) {}
    QWidget* Widget() override { return &FWidget; }
    void SetTitle(const QString& Title) override { F.FillTitle = Title; }
    void SetFillInfo(const TFillInfo& Fill, bool, TLayoutBereich*) override
    {
        // The fake works on its own copy of the area's fill, so discarding leaves the area's fill
        // untouched.
        FFill = std::make_unique<TFillInfo>(Fill);
    }
    void GetFillInfo(TLayoutBereich& Bereich) override
    {
        // Needs SetFillInfo to have run first. It moves the copy into the area and leaves FFill
        // empty.
        FFill->SetDoFill(F.NewDoFill);
        Bereich.SetFuellung(std::move(FFill));
    }
    void FreeFillInfo() override
    {
        FFill.reset();
        ++F.FillFreed;
    }

private:
    TTestFrames& F;
    QWidget FWidget;
    std::unique_ptr<TFillInfo> FFill;
};

class BereichLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh undo manager for each test, so UndoCount starts at zero.
        InitUndoRedo();
        // The factories capture this, which is why TearDown clears them before the fixture goes
        // away.
        SetBereichFontFrameFactory([this](QWidget*) { return std::make_unique<TTestFontFrame>(Frames); });
        SetBereichFillFrameFactory([this](QWidget*) { return std::make_unique<TTestFillFrame>(Frames); });
        Bereich.SetValues(2000, 1500, 0, 0);
        Bereich.SetRandLinks(50);
        Bereich.SetRandOben(100);
        Bereich.DefinedFontInfo().SetName(QStringLiteral("Arial"));
        Bereich.Fuellung().SetDoFill(false);
        // LayoutGeaendert is global, so it is reset here and a test sees only its own change.
        LayoutGeaendert = false;
    }
    void TearDown() override
    {
        SetBereichFontFrameFactory(nullptr);
        SetBereichFillFrameFactory(nullptr);
        DoneUndoRedo();
        LayoutGeaendert = false;
    }

    TTestFrames Frames;
    TLayoutBereich Bereich{0, nullptr, 0, QString(), QStringLiteral("Kalenderblatt")};
};

// Runs without the fixture. With no factory the dialog cannot be built, and both
// BereichLayoutAvailable and Execute report false.
TEST(BereichLayoutHooks, WithoutFramesTheDialogIsUnavailable)
{
    SetBereichFontFrameFactory(nullptr);
    SetBereichFillFrameFactory(nullptr);
    EXPECT_FALSE(BereichLayoutAvailable());
    TLayoutBereich bereich(0, nullptr, 0, QString(), QStringLiteral("B"));
    EXPECT_FALSE(TDlgBereichLayout::Execute(bereich, nullptr, false, &bereich));
    // Each frame alone is not enough.
    SetBereichFontFrameFactory([](QWidget*) { return std::unique_ptr<TBereichFontFrame>(); });
    EXPECT_FALSE(BereichLayoutAvailable());
    SetBereichFontFrameFactory(nullptr);
    SetBereichFillFrameFactory([](QWidget*) { return std::unique_ptr<TBereichFillFrame>(); });
    EXPECT_FALSE(BereichLayoutAvailable());
    SetBereichFillFrameFactory(nullptr);
}

// Both cases share the fixture's Frames, so FillFreed adds up to 2 after the two runs.
TEST_F(BereichLayoutTest, CaptionsWithAndWithoutTheCallersTexts)
{
    struct Case {
        const char* Name;
        TSetBereichLayout Callback;
        bool AlleSeiten;
        QString Caption;
        QString RB;
        QString Btn;
        int Height;
    };
    // The caller's callback replaces the window title and the parent captions of the font frame.
    const TSetBereichLayout seitenTexte = [](TDlgBereichLayout* Dialog, TLayoutBereich* B) {
        Dialog->setWindowTitle(QStringLiteral("Layout-Infos zum ") + B->Name() + QStringLiteral(":"));
        Dialog->FraSchrift()->SetParentCaptions(QStringLiteral("wie Seite"), QStringLiteral("Übernehme Schrift der Seite"));
    };
    const Case cases[] = {
        {"own texts", nullptr, false, QStringLiteral("Eigenschaften: Kalenderblatt"), QStringLiteral("wie Blatt"),
         QStringLiteral("Übernehme Blattschrift"), 454},
        {"the caller's texts", seitenTexte, true, QStringLiteral("Layout-Infos zum Kalenderblatt:"),
         QStringLiteral("wie Seite"), QStringLiteral("Übernehme Schrift der Seite"), 477},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WhenModal<TDlgBereichLayout>([&](TDlgBereichLayout& Dialog) {
            EXPECT_EQ(Dialog.windowTitle(), c.Caption);
            // The dialog is 23 pixels taller (477 against 454) when the all-pages box shows.
            EXPECT_EQ(Dialog.height(), c.Height);
            EXPECT_EQ(Dialog.CBAlleSeiten->isVisibleTo(&Dialog), c.AlleSeiten);
            EXPECT_EQ(Dialog.Bereich(), &Bereich);
            EXPECT_DOUBLE_EQ(Dialog.FILinks->Value(), 5.0);
            EXPECT_DOUBLE_EQ(Dialog.FIOben->Value(), 10.0);
            Dialog.BtnVerwerfen->click();
        });
        // Discarding makes Execute return false, whichever texts were used.
        EXPECT_FALSE(TDlgBereichLayout::Execute(Bereich, c.Callback, c.AlleSeiten, &Bereich));
        EXPECT_EQ(Frames.RBFontParent, c.RB);
        EXPECT_EQ(Frames.BtnBereich, c.Btn);
        EXPECT_EQ(Frames.FontTitle, QStringLiteral("Bereichsschrift auswählen:"));
        EXPECT_EQ(Frames.FillTitle, QStringLiteral(" Hintergrund-Füllung: "));
    }
    EXPECT_EQ(Frames.FillFreed, 2);
}

TEST_F(BereichLayoutTest, YesTakesMarginsFillAndFontWithOneUndoStep)
{
    Frames.NewFontName = QStringLiteral("Tahoma");
    Frames.NewDoFill = true;
    WhenModal<TDlgBereichLayout>([this](TDlgBereichLayout& Dialog) {
        // The own font is chosen.
        Frames.UseParentFont = false;
        // The dialog values times ten become the margins: 12.5 gives 125, 30 gives 300, 0 gives 0
        // and 0.1 gives 1.
        Dialog.FILinks->SetValue(12.5);
        Dialog.FIRechts->SetValue(30);
        Dialog.FIOben->SetValue(0);
        Dialog.FIUnten->SetValue(0.1);
        Dialog.BtnUebernehmen->click();
    });
    ASSERT_TRUE(TDlgBereichLayout::Execute(Bereich, nullptr, false, &Bereich));
    // Margins, fill and font are taken together as one undo step of kind uaRegionChanged.
    EXPECT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaRegionChanged);
    EXPECT_FLOAT_EQ(Bereich.RandLinks(), 125);
    EXPECT_FLOAT_EQ(Bereich.RandRechts(), 300);
    EXPECT_FLOAT_EQ(Bereich.RandOben(), 0);
    EXPECT_FLOAT_EQ(Bereich.RandUnten(), 1);
    EXPECT_TRUE(Bereich.Fuellung().DoFill());
    // The name comes from the fake's in-place edit, made when the dialog asked UseParentFont on
    // Yes.
    EXPECT_EQ(Bereich.DefinedFontInfo().Name(), QStringLiteral("Tahoma"));
    EXPECT_FALSE(Bereich.UseParentFont());
    EXPECT_TRUE(LayoutGeaendert);
}

TEST_F(BereichLayoutTest, NoLeavesTheAreaAsItWas)
{
    Frames.NewFontName = QStringLiteral("Tahoma");
    WhenModal<TDlgBereichLayout>([](TDlgBereichLayout& Dialog) {
        Dialog.FILinks->SetValue(20);
        // The font frame edits its font before the dialog is left.
        Dialog.FraSchrift()->UseParentFont();
        Dialog.BtnVerwerfen->click();
    });
    // Even though the font was edited in place during the dialog, the checks below find the area
    // as it was and no undo step.
    EXPECT_FALSE(TDlgBereichLayout::Execute(Bereich, nullptr, false, &Bereich));
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
    EXPECT_FLOAT_EQ(Bereich.RandLinks(), 50);
    EXPECT_FALSE(Bereich.Fuellung().DoFill());
    EXPECT_EQ(Bereich.DefinedFontInfo().Name(), QStringLiteral("Arial"));
    EXPECT_FALSE(LayoutGeaendert);
    // One run, so the fill copy was freed once.
    EXPECT_EQ(Frames.FillFreed, 1);
}

}  // namespace
