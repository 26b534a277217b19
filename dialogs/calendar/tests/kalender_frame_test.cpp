/*
 * Tests TKalenderFrame, the base that calendar dialog pages use to bind an object, load it into
 * controls and write each user change back through connected store functions. Two small test pages
 * drive it. TTestSeite links a length, a fraction and a text through VerbindeLaenge,
 * VerbindeAnteil and VerbindeText, and its OnChanged records which object was bound at each
 * notice. TWahlSeite links a value combo and a check panel. The tests cover the load on first
 * show, the unit conversions, the single-shot text timer that groups keystrokes into one notice,
 * and how a pending text notice is delivered to the old object before a rebind.
 */
#include "controls/data_combo_box.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "dialogs/calendar/kalender_frame.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTimerEvent>

#include <vector>

namespace {

// What a test page edits: a length in tenths, a fraction and a text.
struct TWerte {
    float Laenge = 0;
    float Anteil = 0;
    QString Text;
    // Every text the text store function receives, in order, so the tests can tell loads from user
    // edits.
    std::vector<QString> Geschrieben;
};

// A page on the base with one input of each numeric kind and a free text.
class TTestSeite : public TKalenderFrame {
public:
    // Length is shown with one decimal place in 0..500, and the fraction as a whole percentage in
    // 0..100.
    TTestSeite()
    {
        FILaenge = new TFloatInput(this);
        FILaenge->SetPrecision(1);
        FILaenge->SetMin(0);
        FILaenge->SetMax(500);
        IIAnteil = new TIntInput(this);
        IIAnteil->SetMin(0);
        IIAnteil->SetMax(100);
        EdText = new QLineEdit(this);
        // The store functions write into whatever object FWerte points to at the time of the
        // change, so rebinding redirects them without reconnecting.
        VerbindeLaenge(FILaenge, [this](float Wert) { FWerte->Laenge = Wert; });
        VerbindeAnteil(IIAnteil, [this](float Wert) { FWerte->Anteil = Wert; });
        VerbindeText(EdText, [this](const QString& Text) {
            FWerte->Text = Text;
            FWerte->Geschrieben.push_back(Text);
        });
        OnChanged = [this](TObject*) { Meldungen.push_back(FWerte); };
    }
    void SetInfos(TWerte* Werte)
    {
        // Any pending text notice is delivered first, while FWerte still points to the old object,
        // so the notice is reported for the object that was edited.
        OffeneTextMeldung();
        FWerte = Werte;
        // InfosGesetzt loads at once when the page is visible; otherwise it sets MustUpdate so the
        // load happens on the next show.
        InfosGesetzt();
    }
    // Fires the text timer as its interval ends.
    void TimerAblaufen()
    {
        // Sending a QTimerEvent with the timer's own id fires it without waiting out the 500 ms
        // interval.
        QTimerEvent ablauf(Timer1->timerId());
        QCoreApplication::sendEvent(Timer1, &ablauf);
    }

    TFloatInput* FILaenge;
    TIntInput* IIAnteil;
    QLineEdit* EdText;
    int Ladevorgaenge = 0;
    // The object bound when each notice came.
    std::vector<TWerte*> Meldungen;

protected:
    // Counts each load. The conversions turn tenths into the shown length (125 to 12.5) and a
    // fraction into a rounded percentage (0.5 to 50).
    void ShowInfos() override
    {
        ++Ladevorgaenge;
        FILaenge->SetValue(LaengeAnzeige(FWerte->Laenge));
        IIAnteil->SetValue(AnteilAnzeige(FWerte->Anteil));
        EdText->setText(FWerte->Text);
    }

private:
    TWerte* FWerte = nullptr;
};

TEST(KalenderFrameTest, AHiddenPageLoadsOnceWhenShownAndLoadingNotifiesNothing)
{
    TTestSeite seite;
    TWerte werte{125.0f, 0.5f, QStringLiteral("Urlaub")};
    seite.SetInfos(&werte);
    // Bound while hidden: nothing is loaded and the controls keep their empty starting values.
    EXPECT_EQ(seite.Ladevorgaenge, 0);
    EXPECT_TRUE(seite.MustUpdate());
    EXPECT_EQ(seite.FILaenge->Value(), 0.0);
    EXPECT_TRUE(seite.EdText->text().isEmpty());

    seite.show();
    EXPECT_EQ(seite.Ladevorgaenge, 1);
    EXPECT_FALSE(seite.MustUpdate());
    EXPECT_DOUBLE_EQ(seite.FILaenge->Value(), 12.5);
    EXPECT_EQ(seite.IIAnteil->Value(), 50);
    EXPECT_EQ(seite.EdText->text(), QStringLiteral("Urlaub"));
    seite.hide();
    seite.show();
    // Hiding and showing again does not load a second time.
    EXPECT_EQ(seite.Ladevorgaenge, 1);

    // Bound while visible, the page loads at once.
    TWerte andere{10.0f, 0.0f, QStringLiteral("Feiertag")};
    seite.SetInfos(&andere);
    EXPECT_EQ(seite.Ladevorgaenge, 2);
    // Setting the text while loading starts no timer, sends no notice and writes nothing into the
    // object, although setText changes the edit.
    EXPECT_FALSE(seite.Timer1->isActive());
    EXPECT_TRUE(seite.Meldungen.empty());
    EXPECT_TRUE(andere.Geschrieben.empty());
    EXPECT_FLOAT_EQ(werte.Laenge, 125.0f);
}

TEST(KalenderFrameTest, LengthsAreStoredInTenthsAndFractionsShownAsRoundedPercentages)
{
    TTestSeite seite;
    TWerte werte;
    seite.show();
    seite.SetInfos(&werte);
    seite.FILaenge->SetValue(12.5);
    // The store path is triggered by calling the handler, because SetValue alone does not trigger
    // it; 12.5 shown is stored as 125 tenths.
    seite.FILaenge->OnChangeValue(seite.FILaenge);
    EXPECT_FLOAT_EQ(werte.Laenge, 125.0f);
    EXPECT_EQ(seite.Meldungen.size(), 1u);
    seite.IIAnteil->SetValue(35);
    seite.IIAnteil->OnChangeValue(seite.IIAnteil);
    EXPECT_FLOAT_EQ(werte.Anteil, 0.35f);
    EXPECT_EQ(seite.Meldungen.size(), 2u);

    struct Fall {
        float Anteil;
        int32_t Angezeigt;
    };
    // Half percentages go to the even neighbour: 0.125 gives 12.5 and shows 12, while 0.375 gives
    // 37.5 and shows 38.
    for (const Fall& fall : {Fall{0.125f, 12}, Fall{0.375f, 38}, Fall{0.5f, 50}}) {
        TWerte geladen{0, fall.Anteil, {}};
        seite.SetInfos(&geladen);
        EXPECT_EQ(seite.IIAnteil->Value(), fall.Angezeigt) << fall.Anteil;
    }
    EXPECT_FALSE(seite.FILaenge->AutoRange());
    EXPECT_FALSE(seite.IIAnteil->AutoRange());
    // The inputs keep their fixed ranges, and the length input has a range-error handler.
    EXPECT_TRUE(seite.FILaenge->OnRangeError);
}

TEST(KalenderFrameTest, QuickKeystrokesStoreEachTimeAndNotifyOnceWhenTheTimerEnds)
{
    TTestSeite seite;
    TWerte werte;
    seite.show();
    seite.SetInfos(&werte);
    EXPECT_TRUE(seite.Timer1->isSingleShot());
    EXPECT_EQ(seite.Timer1->interval(), 500);
    // Each keystroke is stored at once, but only restarts the single-shot timer, so the five edits
    // give no notice yet.
    for (const char* text : {"M", "Ma", "Mai", "Mai ", "Mai 1"})
        seite.EdText->setText(QString::fromUtf8(text));
    EXPECT_EQ(werte.Geschrieben.size(), 5u);
    EXPECT_EQ(werte.Text, QStringLiteral("Mai 1"));
    EXPECT_TRUE(seite.Meldungen.empty());
    ASSERT_TRUE(seite.Timer1->isActive());
    seite.TimerAblaufen();
    // The timer firing sends one notice for all five keystrokes and leaves the timer stopped.
    ASSERT_EQ(seite.Meldungen.size(), 1u);
    EXPECT_FALSE(seite.Timer1->isActive());
}

TEST(KalenderFrameTest, RebindingDeliversAPendingTextNoticeForTheOldObjectFirst)
{
    TTestSeite seite;
    TWerte alt, neu;
    seite.show();
    seite.SetInfos(&alt);
    seite.EdText->setText(QStringLiteral("x"));
    ASSERT_TRUE(seite.Timer1->isActive());
    // The rebind delivers the pending text notice for alt and stops the timer, so neu never gets a
    // notice for a text it did not receive.
    seite.SetInfos(&neu);
    ASSERT_EQ(seite.Meldungen.size(), 1u);
    EXPECT_EQ(seite.Meldungen[0], &alt);
    EXPECT_FALSE(seite.Timer1->isActive());
    EXPECT_EQ(alt.Text, QStringLiteral("x"));
    EXPECT_TRUE(neu.Text.isEmpty());
}

// A page with a value combo and a check panel.
class TWahlSeite : public TKalenderFrame {
public:
    TWahlSeite()
    {
        CBArt = new TDataComboBox(this);
        // Each item carries an object value (0 or 2), and VerbindeCombo stores the chosen item's
        // object value, not its index.
        CBArt->Items().AddObject(QStringLiteral("Links"), 0);
        CBArt->Items().AddObject(QStringLiteral("Rechts"), 2);
        CPFuellen = new TLumCheckPanel(this);
        VerbindeCombo(CBArt, [this](int32_t Wert) { Art = Wert; });
        VerbindeCheckPanel(CPFuellen, [this](bool Wert) { Fuellen = Wert; });
        OnChanged = [this](TObject*) { ++Meldungen; };
    }
    // Laden is called directly, so the page loads whether or not it is shown.
    void Binde() { Laden(); }

    TDataComboBox* CBArt;
    TLumCheckPanel* CPFuellen;
    int32_t Art = -1;
    bool Fuellen = false;
    int Meldungen = 0;

protected:
    void ShowInfos() override
    {
        // Loading sets the combo and panel, but these settings must not reach Art and Fuellen,
        // which the test checks stay at their starting values.
        CBArt->SetValue(2);
        CPFuellen->SetChecked(true);
    }
};

TEST(KalenderFrameTest, ComboAndCheckPanelStoreTheirValuesOnlyWhenTheUserChanges)
{
    TWahlSeite seite;
    seite.Binde();
    EXPECT_EQ(seite.Art, -1);
    EXPECT_FALSE(seite.Fuellen);
    EXPECT_EQ(seite.Meldungen, 0);

    seite.CBArt->SetItemIndex(0);
    // Index 0 carries object value 0; one notice for the combo and one for the panel make two.
    seite.CBArt->OnChange(seite.CBArt);
    EXPECT_EQ(seite.Art, 0);
    seite.CPFuellen->SetChecked(false);
    EXPECT_FALSE(seite.Fuellen);
    EXPECT_EQ(seite.Meldungen, 2);
}

}  // namespace
