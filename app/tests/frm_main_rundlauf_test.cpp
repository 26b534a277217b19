// Objects of every kind drawn on the page as the user draws them, each
// confirmed in its own dialog with the values the dialog offers: the
// layout saved, opened and saved again gives the same bytes. The preview
// picture at the head of the file shows the first page painted after
// reading, so an object that paints differently once read shows there.

#include "app/layout_datei.h"
#include "dialogs/open_file/dlg_open_file.h"
#include "dialogs/open_file/fra_open_file.h"
#include "app/tests/frm_main_form_fixture.h"

#include "base/cursors.h"
#include "base/environment.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "dialogs/objects/dlg_feld_basis.h"
#include "dialogs/objects/fra_dlg_buttons.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "dialogs/pictures/fra_bf_original.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layout_window.h"
#include "document/preview.h"
#include "objects/feld_bild.h"
#include "objects/feld_grafik.h"
#include "pictures/bild_infos.h"
#include "platform/gdiplus/tests/metafile_bytes.h"
#include "testing/test_env.h"

#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <utility>

namespace {

struct FrmMainRundlaufTest : FrmMainFormTest {
    // The class names of windows the test did not expect; closed.
    QStringList Fremde;

    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        if (HasFatalFailure())
            return;
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(100);
    }
    void TearDown() override
    {
        SetScreenCursorNumber(crDefault);
        FrmMainFormTest::TearDown();
    }

    // Stands in for the user while a test runs: each object dialog is
    // confirmed as it shows, a new picture takes the one file of its folder
    // (or the clipboard's picture when BildAusAblage), a new graphic the one
    // file of its folder, and any question is answered with its first
    // button.
    QTimer Nutzer;
    bool BildAusAblage = false;

    void Antworte()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<TDlgFeldBasis*>(modal)) {
            dialog->FraDlgButtons->BtnUebernehmen->Click();
        } else if (auto* quelle = qobject_cast<TDlgBildQuelle*>(modal)) {
            if (BildAusAblage) {
                quelle->FraBFOriginal()->BtnBQZwAblage->click();
            } else {
                // The file dialog opens within this answer.
                QTimer::singleShot(0, zk::testing::TestContext(), [this] { Antworte(); });
                quelle->FraBFOriginal()->BtnBQDatei->click();
            }
            quelle->BtnUebernehmen->click();
        } else if (auto* datei = dynamic_cast<TDlgOpenFile*>(modal)) {
            if (datei->Frames().size() != 1) {
                Fremde << QStringLiteral("%1 Dateien").arg(datei->Frames().size());
                datei->BtnButton1->click();
                return;
            }
            TFraOpenFile* kachel = datei->Frames().front();
            kachel->OnClickFrame(kachel->FileInfo());
        } else if (auto* frage = qobject_cast<TExtDlgWindow*>(modal)) {
            frage->Buttons.front()->click();
        } else {
            Fremde << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(':') + modal->windowTitle();
            modal->close();
        }
    }

    // Draws an object of kind Typ over the rectangle.
    void Zeichne(TFeldType Typ, int X, int Y, int W, int H)
    {
        Form->SetNeuesFeld(Typ, crObjFlaeche);
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, X, Y);
        Form->LWPreviewLayoutMouseMove(ssLeft, X + W, Y + H);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, X + W, Y + H);
    }

    QByteArray Speichere(const QString& Name)
    {
        Form->Preview()->Preview()->Paint();
        AktLayoutName = Name;
        AktLayoutFile = Wurzel() + QStringLiteral("Layouts/") + Name;
        EXPECT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
        QFile datei(AktLayoutFile + QStringLiteral(".zkl"));
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        return datei.readAll();
    }
};

QString Unterschied(const QByteArray& A, const QByteArray& B)
{
    qsizetype i = 0;
    while (i < A.size() && i < B.size() && A[i] == B[i])
        ++i;
    return QStringLiteral("%1 / %2 Bytes, erster Unterschied bei %3").arg(A.size()).arg(B.size()).arg(i);
}

TEST_F(FrmMainRundlaufTest, ObjectsOfEveryKindDrawnAndConfirmedComeBackByteForByte)
{
    // A photo, a metafile of two rectangles, and a placeable WMF of them,
    // each alone in its folder.
    QImage foto(157, 113, QImage::Format_RGB32);
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x)
            foto.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 2 % 256));
    QApplication::clipboard()->setImage(foto);
    QTemporaryDir fotos, emfs, wmfs;
    ASSERT_TRUE(foto.save(fotos.filePath(QStringLiteral("Foto.jpg")), "JPG", 80));
    metafile_bytes::TEmf emf(1997, 1013);
    emf.Record(39, {1, 0, 0x0000FF, 0});  // a red brush
    emf.Record(37, {1});
    emf.Record(43, {10, 10, 120, 80});
    emf.Record(39, {2, 0, 0xFF0000, 0});  // a blue brush
    emf.Record(37, {2});
    emf.Record(43, {90, 40, 190, 95});
    metafile_bytes::TWmf wmf;
    for (const auto& [farbe, rechteck] : {std::pair{0x0000FFu, std::array<int16_t, 4>{80, 120, 10, 10}},
                                          std::pair{0xFF0000u, std::array<int16_t, 4>{95, 190, 40, 90}}}) {
        metafile_bytes::TBytes pinsel;
        pinsel.U16(0).U32(farbe).U16(0);
        wmf.Record(0x02FC, pinsel.Data());  // CREATEBRUSHINDIRECT, into slot 0
        wmf.Record(0x012D, {0});            // SELECTOBJECT
        wmf.Record(0x041B, {rechteck[0], rechteck[1], rechteck[2], rechteck[3]});  // RECTANGLE
        wmf.Record(0x01F0, {0});            // DELETEOBJECT
    }
    const auto schreibe = [](const QString& Name, const QByteArray& Bytes) {
        QFile datei(Name);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(Bytes);
    };
    schreibe(emfs.filePath(QStringLiteral("Zeichnung.emf")), emf.Finish());
    schreibe(wmfs.filePath(QStringLiteral("Zeichnung.wmf")), wmf.Finish(true, 203, 101, 1440, 1));
    struct TArt {
        TFeldType Typ;
        const QTemporaryDir* Ordner;
        bool Ablage;
    };
    const TArt arten[] = {
        {ftText},  {ftBild, &fotos}, {ftBild, nullptr, true}, {ftFlaeche}, {ftForm}, {ftLinie},
        {ftGrafik, &emfs}, {ftGrafik, &wmfs}, {ftObjekt}, {ftDynRahmen}, {ftKalender}, {ftKalBilder}, {ftNotizen},
        {ftMengenText}, {ftShape}, {ftGrafikText}, {ftStrichCode}, {ftPassepartout}, {ftWochenKal},
    };
    Nutzer.setInterval(0);
    QObject::connect(&Nutzer, &QTimer::timeout, [this] { Antworte(); });
    Nutzer.start();
    int spalte = 0, zeile = 0;
    for (const TArt& art : arten) {
        SCOPED_TRACE(int(art.Typ));
        if (art.Ordner)
            (art.Typ == ftBild ? OldPicturePath : OldGraphicsPath) = art.Ordner->path() + QLatin1Char('/');
        BildAusAblage = art.Ablage;
        const int vorher = GetFelder()->Count();
        Zeichne(art.Typ, 103 + spalte * 701, 107 + zeile * 403, 597, 347);
        EXPECT_EQ(GetFelder()->Count(), vorher + 1);
        EXPECT_TRUE(Fremde.isEmpty()) << Fremde.join(u' ').toStdString();
        Fremde.clear();
        if (++spalte == 4) {
            spalte = 0;
            ++zeile;
        }
    }
    const int anzahl = GetFelder()->Count();

    const QByteArray erste = Speichere(QStringLiteral("Alle"));
    // Opening drops the drawing's undo steps, whose copies of the objects
    // hold pictures of the store being emptied.
    ASSERT_TRUE(Form->LayoutDatei().LayoutOeffnen(AktLayoutFile + QStringLiteral(".zkl")));
    ASSERT_EQ(GetFelder()->Count(), anzahl);
    int bilder = 0, grafiken = 0;
    for (int i = 0; i < anzahl; ++i) {
        const TFeldBasis* feld = GetFelder()->Items(i);
        if (const auto* bild = dynamic_cast<const TFeldBild*>(feld)) {
            ++bilder;
            EXPECT_TRUE(bild->BildInfos().OriginalBild().MemImage()) << "Bild " << bilder;
        } else if (const auto* grafik = dynamic_cast<const TFeldGrafik*>(feld)) {
            ++grafiken;
            EXPECT_TRUE(grafik->HasGraphic()) << "Grafik " << grafiken;
        }
    }
    EXPECT_EQ(bilder, 2);
    EXPECT_EQ(grafiken, 2);
    const QByteArray zweite = Speichere(QStringLiteral("Alle-2"));
    ASSERT_FALSE(erste.isEmpty());
    EXPECT_TRUE(erste == zweite) << Unterschied(erste, zweite).toStdString();
    EXPECT_TRUE(Fremde.isEmpty()) << Fremde.join(u' ').toStdString();
}

}  // namespace
