#pragma once

// Printing a calendar into PDF files: a printer whose every job becomes a
// numbered PDF file titled with the job (its duplex request kept), a
// calendar whose pages carry a marker object, the print dialog driven
// while it shows, and the poppler tools to read the files back.

#include "base/program_identity.h"
#include "base/status.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/datum_texte.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "document/feld_basis.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"
#include "drawing/my_graphics.h"
#include "output/print/dlg_drucken.h"
#include "output/print/drucke_kalender.h"
#include "output/printer/lum_printers.h"
#include "output/printer/printer_drivers.h"
#include "output/tests/marken_farben.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/vcl/exceptions.h"
#include "testing/test_env.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// One job as the printer started it.
struct TJobAufzeichnung {
    QString Datei;
    QString Titel;
    bool Duplex;
};

// Every job into a file of its own, job-1.pdf, job-2.pdf, ….
class TPdfJobDriver : public TPrinterDriver {
public:
    TPdfJobDriver(QString Ordner, std::shared_ptr<std::vector<TJobAufzeichnung>> Jobs)
        : TPrinterDriver(std::make_unique<QPrinter>(QPrinter::HighResolution)), FOrdner(std::move(Ordner)),
          FJobs(std::move(Jobs))
    {
        Settings().setOutputFormat(QPrinter::PdfFormat);
        Settings().setResolution(300);
        Settings().setPageSize(QPageSize(QPageSize::A4));
        Settings().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }

    bool BeginJob(QPainter& Canvas) override
    {
        const QString datei = QDir(FOrdner).filePath(QStringLiteral("job-%1.pdf").arg(FJobs->size() + 1));
        Settings().setOutputFileName(datei);
        FJobs->push_back({datei, Settings().docName(), Duplex() != QPrinter::DuplexNone});
        return TPrinterDriver::BeginJob(Canvas);
    }

private:
    QString FOrdner;
    std::shared_ptr<std::vector<TJobAufzeichnung>> FJobs;
};

// The layout sees the test's printer.
class TLayoutPrinterVon : public TLayoutPrinter {
public:
    explicit TLayoutPrinterVon(TPrinter& P) : FP(P) { SetLayoutPrinter(this); }
    ~TLayoutPrinterVon() override { SetLayoutPrinter(nullptr); }
    TLayoutPrinterVon(const TLayoutPrinterVon&) = delete;
    TLayoutPrinterVon& operator=(const TLayoutPrinterVon&) = delete;

    QString PrinterName() const override { return FP.PrinterName(); }
    int32_t SheetWidth() const override { return FP.SheetWidth(); }
    int32_t SheetHeight() const override { return FP.SheetHeight(); }
    int32_t LogOffsetLeft() const override { return FP.LogOffsetLeft(); }
    int32_t LogOffsetTop() const override { return FP.LogOffsetTop(); }
    int32_t LogOffsetRight() const override { return FP.LogOffsetRight(); }
    int32_t LogOffsetBottom() const override { return FP.LogOffsetBottom(); }
    TRect PrintableRect() const override { return FP.PrintableRect(); }
    TSheetSize SheetSize() const override { return FP.SheetSize(); }
    bool SheetSizeAvailable(TSheetSize Size) const override { return FP.SheetSizeAvailable(Size); }
    TPrinterOrientation Orientation() const override { return FP.Orientation(); }
    void SetOrientation(TPrinterOrientation Value) override { FP.SetOrientation(Value); }

private:
    TPrinter& FP;
};

// What a marker painted: the page's text and the status line then.
struct TMarkeAufzeichnung {
    QString Text;
    QString Status;
    uint16_t Woche;
};

// Writes the current month and year (or its label) and fills the top
// left corner of the page and of the page's lower half, 30 mm square, in
// the page's colour: a month's colour on calendar pages.
class TMarkeFeld : public TFeldBasis {
public:
    TMarkeFeld(TLayoutBereich* Bereich, TPrinter* Drucker, QString Label, QRgb Farbe, float HalbeHoehe,
               std::vector<TMarkeAufzeichnung>* Log)
        : TFeldBasis(Bereich, nullptr, 0, 0), FDrucker(Drucker), FLabel(std::move(Label)), FFarbe(Farbe),
          FHalbeHoehe(HalbeHoehe), FLog(Log)
    {
        SetWidth(300);
        SetHeight(300);
    }

    void Paint(TMyGraphics& Graphics) override
    {
        if (FehlerImMonat == AktMonat)
            throw Exception(QStringLiteral("Testfehler"));
        const QString text =
            FLabel.isEmpty() ? QStringLiteral("%1 %2").arg(MonatsnameDeutsch(AktMonat, false)).arg(AktJahr) : FLabel;
        FLog->push_back({text, FrmStatus ? FrmStatus->TxtMsg->Caption() : QString(), AktWoche});
        const QRgb farbe = FLabel.isEmpty() ? MonatsFarbe(AktMonat) : FFarbe;
        TGPSolidBrush brush(0xFF000000u | farbe);
        Graphics.FillRectangle(&brush, 0.0f, 0.0f, 300.0f, 300.0f);
        Graphics.FillRectangle(&brush, 0.0f, FHalbeHoehe, 300.0f, 300.0f);
        QPainter& painter = *FDrucker->Canvas();
        painter.save();
        painter.setTransform(Graphics.WorldToDevice());
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(60);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(400, 200), text);
        painter.restore();
    }

    static inline int FehlerImMonat = -1;

private:
    TPrinter* FDrucker;
    QString FLabel;
    QRgb FFarbe;
    float FHalbeHoehe;
    std::vector<TMarkeAufzeichnung>* FLog;
};

// Answers the message dialog that the next step shows with its button
// Knopf and keeps its text.
inline void Antworte(TExtDialog& Meldung, int Knopf, QString* Text)
{
    QTimer::singleShot(0, zk::testing::TestContext(), [&Meldung, Knopf, Text] {
        ASSERT_TRUE(Meldung.Window());
        *Text = Meldung.Text();
        Meldung.Window()->Buttons.at(size_t(Knopf))->click();
    });
}

// The test's printer with A4 paper at 300 dpi, a calendar of the kind
// and format with markers on all its pages, the status window and the
// print dialog.
class DruckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ordner.isValid());
        Jobs = std::make_shared<std::vector<TJobAufzeichnung>>();
        std::vector<TListedPrinterSystem::TEntry> entries;
        entries.push_back({QStringLiteral("PDF"), [this] {
                               return std::unique_ptr<TPrinterDriver>(
                                   std::make_unique<TPdfJobDriver>(Ordner.path(), Jobs));
                           }});
        P = std::make_unique<TPrinter>(true, std::make_unique<TListedPrinterSystem>(std::move(entries), QString()));
        P->SetScaling(cscMM10);
        LayoutDrucker = std::make_unique<TLayoutPrinterVon>(*P);
        Status = std::make_unique<TFrmStatus>();
        FrmStatus = Status.get();
        SetFelder(&Felder);
        TMarkeFeld::FehlerImMonat = -1;
    }

    void TearDown() override
    {
        OnDruckeRueckseiten = nullptr;
        FreeDlgDrucken();
        Felder.ClearList();
        Kalender.reset();
        SetFelder(nullptr);
        FrmStatus = nullptr;
        Status.reset();
        LayoutDrucker.reset();
        P.reset();
    }

    // A calendar of 2021 from January, the printer on the sheet and in
    // the orientation given.
    TLayoutKalender& NeuerKalender(TKalenderArt Art, TKalenderFormat Format, TSheetSize Blatt,
                                   TPrinterOrientation Orientierung,
                                   const std::function<void(TLayoutKalender&)>& Zeitraum = {})
    {
        if (Kalender) {
            Felder.ClearList();
            FreeDlgDrucken();
            Kalender.reset();
        }
        P->SetSheetSize(Blatt);
        Kalender = std::make_unique<TLayoutKalender>(nullptr, Format);
        Kalender->SetKalenderArt(Art);
        Kalender->SetAnfangJahr(2021);
        if (Zeitraum)
            Zeitraum(*Kalender);
        Kalender->UpdateKalenderEnde();
        Kalender->SetSelBlattFormat(Blatt);
        // As the main window does before the print dialog.
        P->SetOrientation(Orientierung);
        const float halb = Kalender->Hoehe() / 2;
        const auto markiere = [&](TKalenderSeite* Seite, const QString& Label, QRgb Farbe) {
            if (Seite && Seite->Layers() && Seite->Layers()->Count() > 0)
                Seite->Layers()->GetLayer(0)->AddFeld(
                    std::make_unique<TMarkeFeld>(Seite->Bereich1(), P.get(), Label, Farbe, halb, &Gemalt), nullptr);
        };
        for (int32_t i = 0; i < Kalender->GetBlatt(0)->AnzSeiten(); ++i)
            markiere(Kalender->GetKalenderSeite(i), QString(), 0);
        markiere(Kalender->Titelseite(), QStringLiteral("Titelseite"), TitelFarbe);
        markiere(Kalender->Sonderseite(), QStringLiteral("Sonderseite"), SonderFarbe);
        return *Kalender;
    }

    // Runs the print dialog; Act sets it up while it shows and closes it.
    bool Dialog(const std::function<void(TDlgDrucken&)>& Act)
    {
        QTimer::singleShot(0, zk::testing::TestContext(), [Act] {
            auto* dialog = qobject_cast<TDlgDrucken*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            Act(*dialog);
            if (dialog->isVisible())
                dialog->SetModalResult(mrCancel);
        });
        return TDlgDrucken::Execute(Kalender.get(), *P);
    }

    // Confirms the dialog after Setup changed it.
    void Bestaetigen(const std::function<void(TDlgDrucken&)>& Setup = {})
    {
        ASSERT_TRUE(Dialog([Setup](TDlgDrucken& D) {
            if (Setup)
                Setup(D);
            D.BtnOK->click();
        }));
    }

    static int Seiten(const QString& Datei)
    {
        for (const QString& zeile : zk::testing::ToolOutput(QStringLiteral("pdfinfo"), {Datei}).split(u'\n'))
            if (zeile.startsWith(QStringLiteral("Pages:")))
                return zeile.mid(6).trimmed().toInt();
        return -1;
    }

    static QString Titel(const QString& Datei)
    {
        for (const QString& zeile : zk::testing::ToolOutput(QStringLiteral("pdfinfo"), {Datei}).split(u'\n'))
            if (zeile.startsWith(QStringLiteral("Title:")))
                return zeile.mid(6).trimmed();
        return QString();
    }

    // The text of every page, page by page.
    static QStringList Texte(const QString& Datei)
    {
        QStringList seiten = zk::testing::ToolOutput(QStringLiteral("pdftotext"),
                                                     {QStringLiteral("-layout"), Datei, QStringLiteral("-")})
                                 .split(u'\f');
        if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
            seiten.removeLast();
        for (QString& seite : seiten)
            seite = seite.simplified();
        return seiten;
    }

    // The pages at 20 dots per inch.
    std::vector<QImage> Bilder(const QString& Datei)
    {
        const QString prefix = QDir(Ordner.path()).filePath(QFileInfo(Datei).baseName() + QStringLiteral("-bild"));
        zk::testing::ToolOutput(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), Datei, prefix});
        std::vector<QImage> bilder;
        const QStringList namen =
            QDir(Ordner.path())
                .entryList({QFileInfo(prefix).fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
        for (const QString& name : namen)
            bilder.emplace_back(QDir(Ordner.path()).filePath(name));
        return bilder;
    }

    // The colour at (X, Y) tenths of a millimetre of a 20 dpi page.
    static QRgb Farbe(const QImage& Bild, float X, float Y)
    {
        const int px = int(X / 254.0f * 20.0f);
        const int py = int(Y / 254.0f * 20.0f);
        if (px < 0 || py < 0 || px >= Bild.width() || py >= Bild.height())
            return 0;
        return Bild.pixel(px, py) | 0xFF000000u;
    }

    static bool Gleich(QRgb A, QRgb B)
    {
        return std::abs(qRed(A) - qRed(B)) < 24 && std::abs(qGreen(A) - qGreen(B)) < 24 &&
               std::abs(qBlue(A) - qBlue(B)) < 24;
    }

    QTemporaryDir Ordner;
    std::shared_ptr<std::vector<TJobAufzeichnung>> Jobs;
    std::unique_ptr<TPrinter> P;
    std::unique_ptr<TLayoutPrinterVon> LayoutDrucker;
    std::unique_ptr<TFrmStatus> Status;
    TFelder Felder{nullptr};
    std::unique_ptr<TLayoutKalender> Kalender;
    std::vector<TMarkeAufzeichnung> Gemalt;
};
