/*
 * Tests main-form commands around pasting pictures, loading templates and the picture-export
 * hooks. The fixture writes small PNG files into a temporary folder and puts their URLs on the
 * clipboard, as a file manager would. A dialog hook answers every question with Yes and records
 * its title and lines. Each test starts the form with Starte() and then checks positions,
 * selection, undo steps and hook calls.
 */
#include "app/frm_main.h"
#include "app/frm_main_druck.h"
#include "app/layout_datei.h"
#include "app/tests/frm_main_fixture.h"
#include "base/environment.h"
#include "calendar/kal_bilder.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/undo_redo.h"
#include "objects/feld_bild.h"
#include "platform/vcl/modal_result.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

struct FrmMainDruckTest : FrmMainTest {
    QTemporaryDir Ordner;

    // Picture files on the clipboard, as a file manager copies them.
    void BilderKopieren(int Anzahl)
    {
        // Each file is 20 by 10 red pixels, named b0.png, b1.png and so on. A failing save stops
        // only this helper, not the calling test.
        QList<QUrl> urls;
        for (int i = 0; i < Anzahl; ++i) {
            const QString datei = Ordner.filePath(QStringLiteral("b%1.png").arg(i));
            QImage bild(20, 10, QImage::Format_RGB32);
            bild.fill(Qt::red);
            ASSERT_TRUE(bild.save(datei));
            urls.append(QUrl::fromLocalFile(datei));
        }
        // The clipboard takes ownership of the mime data, so it is not freed here.
        auto* daten = new QMimeData;
        daten->setUrls(urls);
        QGuiApplication::clipboard()->setMimeData(daten);
    }

    // Answers every message with Yes and keeps its lines.
    void JaAufAlles()
    {
        // Yes confirms every question, so a paste of several files always goes ahead. Dialoge
        // keeps the title and info lines for the assertions.
        OnDialogAusfuehren = [this](TExtDialog& Dialog) {
            Dialoge.push_back({Dialog.Title, Dialog.Info.ToQStringList()});
            return int32_t(mrYes);
        };
    }

    static std::vector<TFeldBasis*> Neue(const TLayer& Layer, size_t Vorher)
    {
        // Returns the fields appended after the first Vorher entries, in layer order. Vorher must
        // not exceed the layer's count.
        return {Layer.Felder().begin() + std::ptrdiff_t(Vorher), Layer.Felder().end()};
    }
};

TEST_F(FrmMainDruckTest, PastedPicturesFillTheAreaRowByRow)
{
    auto form = Starte();
    TKalenderSeite* seite = GetAktSeite();
    ASSERT_TRUE(seite);
    TLayoutBereich* bereich = seite->Bereich1();
    ASSERT_FLOAT_EQ(bereich->Breite(), 2970);
    ASSERT_FLOAT_EQ(bereich->Hoehe(), 2100);
    // 100 margins on the 2970 by 2100 area leave a usable box from 100 to 2870 horizontally and
    // 100 to 2000 vertically.
    bereich->SetRandLinks(100);
    bereich->SetRandOben(100);
    bereich->SetRandRechts(100);
    bereich->SetRandUnten(100);
    TLayer* layer = GetAktLayer();
    ASSERT_TRUE(layer);
    JaAufAlles();
    Dialoge.clear();

    // One file: no question.
    BilderKopieren(1);
    // With false the paste goes to the current area from its top-left margin, which puts a single
    // picture at 100, 100.
    form->AcEditPasteBildExecute(false);
    EXPECT_TRUE(Dialoge.empty());
    ASSERT_EQ(layer->Count(), 1);
    EXPECT_FLOAT_EQ(layer->GetFeld(0)->PosX(), 100);
    EXPECT_FLOAT_EQ(layer->GetFeld(0)->PosY(), 100);

    // Three files: asked with their number twice.
    BilderKopieren(3);
    form->AcEditPasteBildExecute(false);
    ASSERT_EQ(Anzahl(QStringLiteral("Mehrere Bilder in Zwischenablage:")), 1);
    EXPECT_EQ(Dialoge.back().Zeilen.value(0), QStringLiteral("In der Zwischenablage befinden sich 3 Bilder."));
    EXPECT_EQ(Dialoge.back().Zeilen.value(2), QStringLiteral("Es werden also 3 neue Bild-Objekte erzeugt."));
    EXPECT_EQ(layer->Count(), 4);

    // Twenty: three rows of five fit, the fourth row would pass the margin.
    for (TFeldBasis* feld : std::vector<TFeldBasis*>(layer->Felder()))
        layer->DelFeld(feld);
    // The layer is emptied first, so the undo steps and new fields counted below come from this
    // paste alone.
    const int32_t undoVorher = UndoRedo->UndoCount();
    const size_t vorher = size_t(layer->Count());
    BilderKopieren(20);
    form->AcEditPasteBildExecute(false);
    const std::vector<TFeldBasis*> neue = Neue(*layer, vorher);
    ASSERT_EQ(neue.size(), 15u);
    // Cells are 500 wide with a 10 gap, so x = 100 + 510 * column. A sixth column would start at
    // 2650 and end at 3150, past 2870.
    const float xs[] = {100, 610, 1120, 1630, 2140};
    for (size_t i = 0; i < neue.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(dynamic_cast<TFeldBild*>(neue[i]));
        EXPECT_FLOAT_EQ(neue[i]->PosX(), xs[i % 5]);
        EXPECT_FLOAT_EQ(neue[i]->PosY(), 100 + 510 * float(i / 5));
        EXPECT_FLOAT_EQ(neue[i]->Width(), 500);
    }
    EXPECT_EQ(AktFeld, neue.back());
    ASSERT_EQ(EditHelper->SelCount(), 1);
    EXPECT_EQ(EditHelper->SelBuffer().front(), neue.back());
    // The last pasted picture stays selected, and its bottom-right handle is the active hit area.
    EXPECT_EQ(form->HitArea(), haBRight);
    EXPECT_TRUE(LayoutGeaendert);
    // Each picture is its own undo step, 15 for 15 pictures, and the last one is labelled as new
    // from the clipboard.
    EXPECT_EQ(UndoRedo->UndoCount(), undoVorher + 15);
    EXPECT_EQ(UndoRedo->UndoItem(UndoRedo->UndoCount() - 1)->Text(), QStringLiteral("neu (aus Zwischenablage)"));
}

TEST_F(FrmMainDruckTest, PastedFromTheSheetPopupTheyGoWhereTheMouseIs)
{
    auto form = Starte();
    // Area 1 takes 30 percent of the 2100 height, so area 2 begins at 630 on the page.
    form->LayoutKalender()->SetProzHoehe1(0.3f);
    TKalenderSeite* seite = GetAktSeite();
    ASSERT_TRUE(seite && seite->Bereich2());
    ASSERT_FLOAT_EQ(seite->Bereich2()->PaintRect().Y, 630);
    const int32_t x = 300;
    const int32_t y = 630 + 200;
    // The page point 300, 830 lies 200 below the top of area 2. Pasting from the popup converts it
    // to area coordinates, giving the pictures object its 300, 200 position.
    form->SetLastMouse(x, y);
    JaAufAlles();

    BilderKopieren(2);
    // With true the target area is taken from the mouse position, not from the current object.
    form->AcEditPasteBildExecute(true);
    ASSERT_TRUE(AktFeld);
    EXPECT_EQ(AktFeld->Bereich(), seite->Bereich2());

    form->AcEditPasteBilderExecute(true);
    auto* bilder = dynamic_cast<TFeldKalBilder*>(AktFeld);
    ASSERT_TRUE(bilder);
    EXPECT_EQ(bilder->Bereich(), seite->Bereich2());
    EXPECT_FLOAT_EQ(bilder->PosX(), 300);
    EXPECT_FLOAT_EQ(bilder->PosY(), 200);
    EXPECT_FLOAT_EQ(bilder->Width(), 500);

    // From the menu, the pictures object is centred in the current object's area.
    form->AcEditPasteBilderExecute(false);
    // Centring rounds half the free space. For example, an area 2970 wide gives (2970 - 500) / 2 =
    // 1235.
    EXPECT_FLOAT_EQ(AktFeld->PosX(), std::round((seite->Bereich2()->Breite() - 500) / 2));
    EXPECT_FLOAT_EQ(AktFeld->PosY(), std::round((seite->Bereich2()->Hoehe() - 500) / 2));
}

TEST_F(FrmMainDruckTest, TemplateStartsNextYearWithoutAName)
{
    auto form = Starte();
    // The open-file dialog registered itself after the command was made.
    EXPECT_TRUE(form->ACDateiVorlagen->isEnabled());
    TLayoutKalender* kalender = form->LayoutKalender();

    // A template of another format, saved under its name.
    kalender->SetFormat(kfDIN_A4_Hochformat, -1);
    // Overriding SDLayout supplies the file name the save dialog would ask for, so the template is
    // written without a dialog.
    struct TSpeichern : TLayoutDateiForm {
        QString Datei;
        QString SDLayout(const QString&, const QString&) override { return Datei; }
    } speichern;
    speichern.Datei = Ordner.filePath(QStringLiteral("Familie.zkl"));
    ASSERT_TRUE(TLayoutDatei(&speichern).LayoutSpeichern(true));
    kalender->SetFormat(kfDIN_A4_Querformat, -1);

    int aufrufe = 0;
    QString ordner;
    int32_t ergebnis = 2;
    // The hook stands in for the template dialog. It reports the folder asked for, hands back the
    // saved file and returns ergebnis as the dialog result.
    MainHooks().VorlageWaehlen = [&](const QString& Folder, bool, QString& FileName) {
        ++aufrufe;
        ordner = Folder;
        FileName = speichern.Datei;
        return ergebnis;
    };

    // Cancelled: nothing changes.
    form->ACDateiVorlagenExecute();
    // A result of 2 reads nothing: the landscape format stays and the form still counts as an
    // automatic new layout.
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(ordner, VorlagenPath);
    EXPECT_EQ(kalender->KalenderFormat(), kfDIN_A4_Querformat);
    EXPECT_TRUE(form->AutoNew());

    // A result of 6 loads the template. Its portrait format returns, the start year moves to next
    // year and the layout keeps no name or file, so saving asks for a new one.
    ergebnis = 6;
    form->ACDateiVorlagenExecute();
    EXPECT_EQ(kalender->KalenderFormat(), kfDIN_A4_Hochformat);
    EXPECT_EQ(kalender->StartJahr(), QDate::currentDate().year() + 1);
    EXPECT_TRUE(AktLayoutName.isEmpty());
    EXPECT_TRUE(AktLayoutFile.isEmpty());
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(": [Vorlage = Familie]"))) << form->windowTitle().toStdString();
    EXPECT_FALSE(form->AutoNew());
}

TEST_F(FrmMainDruckTest, OutputHooksFollowTheirOwners)
{
    // With empty output hooks, printing is still wired but picture export and print export are
    // not, and the complete-page menu item stays disabled.
    AusgabeHooks() = TAusgabeHooks();
    {
        auto form = Starte();
        EXPECT_TRUE(MainHooks().KalenderDrucken);
        EXPECT_FALSE(MainHooks().BilderExportieren);
        EXPECT_FALSE(MainHooks().DruckExport);
        EXPECT_FALSE(form->MIDateiKomplSeite->isEnabled());
    }
    // The main hooks are reset so the next start wires them again from the output hooks set below.
    MainHooks() = TMainHooks();

    // An unnamed booklet exports under its kind's name into a folder of it.
    std::vector<std::pair<TBilderExportArt, QString>> exporte;
    TGPSize groesse{};
    // DruckAktiv must be true while the export runs. The form sets it before the call and clears
    // it afterwards.
    AusgabeHooks().BilderExportieren = [&](TBilderExportArt Art, const QString& Basis, const TGPSize& G) {
        exporte.emplace_back(Art, Basis);
        groesse = G;
        EXPECT_TRUE(DruckAktiv);
    };
    auto form = Starte();
    ASSERT_TRUE(MainHooks().BilderExportieren);
    form->LayoutKalender()->SetKalenderArt(kaHeftKalender);
    AktLayoutName.clear();
    const uint16_t monat = AktMonat;
    // An unnamed booklet uses its kind's name both as the folder and as the file base. The folder
    // is created before the hook runs, and the current month is restored afterwards.
    MainHooks().BilderExportieren(*form, BildGroesseGross);
    ASSERT_EQ(exporte.size(), 1u);
    EXPECT_EQ(exporte[0].first, TBilderExportArt::Heft);
    EXPECT_EQ(exporte[0].second, ExportPath + QStringLiteral("Heftkalender/Heftkalender"));
    EXPECT_TRUE(QDir(ExportPath + QStringLiteral("Heftkalender")).exists());
    EXPECT_EQ(groesse.Width, form->LayoutKalender()->GetBmpLargeSize().Width);
    EXPECT_FALSE(DruckAktiv);
    EXPECT_EQ(AktMonat, monat);

    // Saving is offered first; refusing stops the export.
    MainHooks().CheckSave = [](TFrmMain&) { return false; };
    // The surrounding spaces of the name are trimmed, so the export goes to "Mein Jahr/Mein Jahr".
    AktLayoutName = QStringLiteral("  Mein Jahr ");
    // CheckSave returning false stops the export before the hook is called, so the count stays at
    // one.
    form->BilderExportieren(form->LayoutKalender()->GetBmpPrintSize());
    EXPECT_EQ(exporte.size(), 1u);
    MainHooks().CheckSave = nullptr;
    form->BilderExportieren(form->LayoutKalender()->GetBmpPrintSize());
    ASSERT_EQ(exporte.size(), 2u);
    EXPECT_EQ(exporte[1].second, ExportPath + QStringLiteral("Mein Jahr/Mein Jahr"));
    AusgabeHooks() = TAusgabeHooks();
}

}  // namespace
