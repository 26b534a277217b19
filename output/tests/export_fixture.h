#pragma once

// Exporting a calendar into picture files in a temporary folder: a
// calendar whose pages carry a marker in the page's colour (a month's
// colour on calendar pages) that records what it painted and the status
// text then, the status window and its progress line.

#include "base/program_identity.h"
#include "base/status.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "controls/info_label.h"
#include "controls/progress.h"
#include "document/feld_basis.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"
#include "drawing/my_graphics.h"
#include "output/tests/marken_farben.h"
#include "platform/gdiplus/gp_brush.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

struct TExportMarke {
    QString Text;
    QString Status;
};

// Fills a 30 mm square at the page's top left corner and one at the top
// left of its lower half in the page's colour.
class TExportMarkeFeld : public TFeldBasis {
public:
    TExportMarkeFeld(TLayoutBereich* Bereich, QString Label, QRgb Farbe, float HalbeHoehe,
                     std::vector<TExportMarke>* Log)
        : TFeldBasis(Bereich, nullptr, 0, 0), FLabel(std::move(Label)), FFarbe(Farbe), FHalbeHoehe(HalbeHoehe),
          FLog(Log)
    {
        SetWidth(300);
        SetHeight(300);
    }

    void Paint(TMyGraphics& Graphics) override
    {
        if (FehlerImMonat == AktMonat && FLabel.isEmpty())
            throw Exception(QStringLiteral("Testfehler"));
        const QString text = FLabel.isEmpty() ? QStringLiteral("%1/%2").arg(AktMonat).arg(AktJahr) : FLabel;
        FLog->push_back({text, FrmStatus ? FrmStatus->TxtMsg->Caption() : QString()});
        TGPSolidBrush brush(0xFF000000u | (FLabel.isEmpty() ? MonatsFarbe(AktMonat) : FFarbe));
        Graphics.FillRectangle(&brush, 0.0f, 0.0f, 300.0f, 300.0f);
        Graphics.FillRectangle(&brush, 0.0f, FHalbeHoehe, 300.0f, 300.0f);
    }

    static inline int FehlerImMonat = -1;

private:
    QString FLabel;
    QRgb FFarbe;
    float FHalbeHoehe;
    std::vector<TExportMarke>* FLog;
};

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ordner.isValid());
        InitProgress();
        Status = std::make_unique<TFrmStatus>();
        FrmStatus = Status.get();
        SetFelder(&Felder);
        TExportMarkeFeld::FehlerImMonat = -1;
    }

    void TearDown() override
    {
        Felder.ClearList();
        Kalender.reset();
        SetFelder(nullptr);
        FrmStatus = nullptr;
        Status.reset();
        DoneProgress();
    }

    // A calendar of 2021 from January with markers on all its pages.
    TLayoutKalender& NeuerKalender(TKalenderArt Art, TKalenderFormat Format,
                                   const std::function<void(TLayoutKalender&)>& Zeitraum = {})
    {
        if (Kalender) {
            Felder.ClearList();
            Kalender.reset();
        }
        Kalender = std::make_unique<TLayoutKalender>(nullptr, Format);
        Kalender->SetKalenderArt(Art);
        Kalender->SetAnfangJahr(2021);
        if (Zeitraum)
            Zeitraum(*Kalender);
        Kalender->UpdateKalenderEnde();
        const float halb = Kalender->Hoehe() / 2;
        const auto markiere = [&](TKalenderSeite* Seite, const QString& Label, QRgb Farbe) {
            if (Seite && Seite->Layers() && Seite->Layers()->Count() > 0)
                Seite->Layers()->GetLayer(0)->AddFeld(
                    std::make_unique<TExportMarkeFeld>(Seite->Bereich1(), Label, Farbe, halb, &Gemalt), nullptr);
        };
        for (int32_t i = 0; i < Kalender->GetBlatt(0)->AnzSeiten(); ++i)
            markiere(Kalender->GetKalenderSeite(i), QString(), 0);
        markiere(Kalender->Titelseite(), QStringLiteral("Titelseite"), TitelFarbe);
        markiere(Kalender->Sonderseite(), QStringLiteral("Sonderseite"), SonderFarbe);
        return *Kalender;
    }

    QString Pfad(const QString& Name) const { return QDir(Ordner.path()).filePath(Name); }

    // The files written, by name.
    QStringList Dateien() const { return QDir(Ordner.path()).entryList(QDir::Files, QDir::Name); }

    static bool Gleich(QRgb A, QRgb B, int Toleranz = 24)
    {
        return std::abs(qRed(A) - qRed(B)) < Toleranz && std::abs(qGreen(A) - qGreen(B)) < Toleranz &&
               std::abs(qBlue(A) - qBlue(B)) < Toleranz;
    }

    QTemporaryDir Ordner;
    std::unique_ptr<TFrmStatus> Status;
    TFelder Felder{nullptr};
    std::unique_ptr<TLayoutKalender> Kalender;
    std::vector<TExportMarke> Gemalt;
};
