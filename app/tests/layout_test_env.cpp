/*
 * Starts the program's startup units once for the whole test run through a googletest global
 * environment, stopping them after the last test, and fills the first calendar page for the layout
 * tests with a calendar object, a rich-text object and a picture loaded from a PNG the fixture
 * writes itself.
 */
#include "app/tests/layout_test_env.h"

#include "app/startup.h"
#include "calendar/feld_kalender.h"
#include "calendar/zkw_felder_kinds.h"
#include "document/layer.h"
#include "objects/feld_bild.h"
#include "objects/feld_mengen_text.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The program's units, started once for the run as the program does.
class ProgramEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The installed data folder of the build, with the shipped graphic font.
        qputenv("ZEITKORB_DATA_DIR", QByteArrayLiteral(ZK_TEST_SHARE_DIR));
        // The variable is set before the sequence is built, so the units already see it while they
        // start.
        FSequence = std::make_unique<TStartupSequence>(ProgramStartupUnits());
    }
    void TearDown() override { FSequence.reset(); }

private:
    std::unique_ptr<TStartupSequence> FSequence;
};

// Registration runs during static initialisation, before any test; googletest takes ownership of
// the environment.
const auto* const Registered = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

}  // namespace

TFeldKalender* LayoutTest::ErsteSeiteFuellen(TLayer* BildEbene)
{
    // The real calendar object, not the stand-in.
    RegisterKalenderFeldKind(ftKalender, FeldKindEntryOf<TFeldKalender>());
    TKalenderSeite* seite = Kalender->GetKalenderSeite(0);
    auto kalender = std::make_unique<TFeldKalender>(seite->Bereich1(), nullptr, 100.0f, 0.0f);
    kalender->SetWidth(800);
    kalender->SetHeight(500);
    // The pointer is taken before the move, because AddFeld then owns the object.
    TFeldKalender* ergebnis = kalender.get();
    GetAktLayer()->AddFeld(std::move(kalender), nullptr);
    auto text = std::make_unique<TFeldMengenText>(seite->Bereich2(), nullptr, 200.0f, 100.0f);
    text->SetWidth(600);
    text->SetHeight(200);
    GetAktLayer()->AddFeld(std::move(text), nullptr);
    // The picture file lives in the fixture's temporary folder and must exist before LoadFromFile
    // reads it; a failed save is reported, but the test goes on.
    const QString png = Pfad(QStringLiteral("bild.png"));
    QImage farbe(40, 30, QImage::Format_ARGB32);
    farbe.fill(QColor(30, 120, 200));
    EXPECT_TRUE(farbe.save(png));
    auto bild = std::make_unique<TFeldBild>(seite->Bereich1(), nullptr, 1000.0f, 300.0f);
    bild->SetWidth(400);
    bild->SetHeight(300);
    bild->LoadFromFile(png);
    (BildEbene ? BildEbene : GetAktLayer())->AddFeld(std::move(bild), nullptr);
    return ergebnis;
}
