// The options page of the family planner: columns and months, the heading
// row, the date column, the year, the month names, the row backgrounds
// and the separator lines. The page scrolls vertically.

#include "calendar/fam_planer_infos.h"
#include "calendar/feld_kalender.h"
#include "calendar/zell_infos.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "dialogs/calendar/fra_obj_kalender.h"
#include "text/font_info.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Captions for the month size group when month names get their own row: the group title, then the
// three radio labels in order.
const std::array<QString, 4> MonZeileTexte = {QStringLiteral("Höhe der Monatszeile:"),
                                              QStringLiteral("Höhe wie übrige Zeilen"),
                                              QStringLiteral("Relative Höhe (in %):"),
                                              QStringLiteral("Feste Höhe (in mm):")};
// The same four captions, for when month names get their own column.
const std::array<QString, 4> MonSpalteTexte = {QStringLiteral("Breite der Monatsspalte:"),
                                               QStringLiteral("Breite wie übrige Spalten"),
                                               QStringLiteral("Relative Breite (in %):"),
                                               QStringLiteral("Feste Breite (in mm):")};

}  // namespace

// Builds the family planner page. Every handler reaches the planner data through fp, which reads
// FFeld anew on each call. Sections sit at fixed places in a 480 × 1170 content widget: the
// heading row from 32 to 432, the date column and year side by side from 440, month names from 556
// to 746, row fills from 752 to 984, and the two line groups from 990 to 1156.
void TFraObjKalender::ErzeugeFamPlaner()
{
    // Not resizable, so the content keeps its fixed size and scrolls inside the page. The layout
    // makes the scroll area fill the whole page.
    auto* scroll = new QScrollArea(TSFamPlaner);
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(TSFamPlaner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    auto* p = new QWidget;
    p->resize(480, 1170);
    scroll->setWidget(p);
    auto fp = [this] { return &FFeld->FamPlaInfos(); };

    AddLabel(p, QStringLiteral("Zusätzliche Spalten:"), 8, 8);
    // Allows 1 to 10 extra columns. After the count is stored, OnSpalten is told the new number if
    // a handler is set.
    IIFPSpalten = AddIntInput(p, QRect(150, 4, 60, 22), 1, 10);
    VerbindeZahl(IIFPSpalten, [this, fp](int32_t Anzahl) {
        fp()->SetCount(Anzahl);
        if (OnSpalten)
            OnSpalten(this, Anzahl);
    });
    AddLabel(p, QStringLiteral("Anzahl Monate:"), 260, 8);
    IIFPMonate = AddIntInput(p, QRect(380, 4, 60, 22), 1, 12);
    VerbindeZahl(IIFPMonate, [fp](int32_t Anzahl) { fp()->SetMonate(Anzahl); });

    auto* kopf = AddGroupBox(p, QStringLiteral("Überschriftenzeile:"), QRect(4, 32, 470, 400));
    FPSpKFont = std::make_unique<TSchriftGruppe>(kopf, QRect(8, 20, 310, 130));
    VerbindeSchrift(*FPSpKFont, [fp] { return &fp()->SpKopfFont(); });
    FPSpKGroesse = std::make_unique<TGroesseGruppe>(
        kopf, QRect(8, 156, 260, 100),
        std::array<QString, 4>{QStringLiteral("Höhe der Zeile:"), QStringLiteral("Höhe wie übrige Zeilen"),
                               QStringLiteral("Relative Höhe (in %):"), QStringLiteral("Feste Höhe (in mm):")});
    // The radio index is cast straight to TSpZeGroesse, so the radio order must match that enum's
    // order.
    VerbindeGroesse(
        *FPSpKGroesse, [fp](int32_t Wahl) { fp()->SetSpKGroesse(TSpZeGroesse(Wahl)); },
        [fp](float Wert) { fp()->SetSpKRelativ(Wert); }, [fp](float Wert) { fp()->SetSpKFest(Wert); });
    // The check panel switches DoFill of the heading fill, and the fill button inside it edits
    // that same fill.
    CPFPSpKFuellen = AddCheckPanel(kopf, QStringLiteral("Füllen:"), QRect(276, 156, 180, 56));
    VerbindeCheckPanel(CPFPSpKFuellen, [fp](bool Wert) { fp()->SpKFuellung().SetDoFill(Wert); });
    FPSpKFuellung = ErzeugeFuellKnopf(CPFPSpKFuellen, 10, 24);
    VerbindeFuellung(FPSpKFuellung.Btn, FPSpKFuellung.Box, [fp] { return &fp()->SpKFuellung(); });
    auto* kopfAusr = AddGroupBox(kopf, QStringLiteral("Text-Ausrichtung:"), QRect(8, 262, 300, 80));
    AddLabel(kopfAusr, QStringLiteral("Horizontal:"), 10, 24);
    CBFPSpKHorzAusr = AusrichtungsCombo(kopfAusr, QRect(100, 20, 120, 22), true);
    VerbindeCombo(CBFPSpKHorzAusr, [fp](int32_t Wert) { fp()->SetSpKHorzAusr(StringAlignment(Wert)); });
    AddLabel(kopfAusr, QStringLiteral("Vertikal:"), 10, 52);
    CBFPSpKVertAusr = AusrichtungsCombo(kopfAusr, QRect(100, 48, 120, 22), false);
    VerbindeCombo(CBFPSpKVertAusr, [fp](int32_t Wert) { fp()->SetSpKVertAusr(StringAlignment(Wert)); });

    FPDatSp = std::make_unique<TGroesseGruppe>(
        p, QRect(4, 440, 260, 100),
        std::array<QString, 4>{QStringLiteral("Breite der Datumspalte:"), QStringLiteral("Breite wie übrige Spalten"),
                               QStringLiteral("Relative Breite (in %):"), QStringLiteral("Feste Breite (in mm):")});
    VerbindeGroesse(
        *FPDatSp, [fp](int32_t Wahl) { fp()->SetDatGroesse(TSpZeGroesse(Wahl)); },
        [fp](float Wert) { fp()->SetDatRelativ(Wert); }, [fp](float Wert) { fp()->SetDatFest(Wert); });

    CPFPJahrAnzeigen = AddCheckPanel(p, QStringLiteral("Jahr anzeigen:"), QRect(272, 440, 200, 110));
    VerbindeCheckPanel(CPFPJahrAnzeigen, [fp](bool Wert) { fp()->SetZeigeJahr(Wert); });
    AddLabel(CPFPJahrAnzeigen, QStringLiteral("Textausrichtung:"), 10, 24);
    AddLabel(CPFPJahrAnzeigen, QStringLiteral("Horizontal:"), 10, 50);
    CBFPJahrHorzAusr = AusrichtungsCombo(CPFPJahrAnzeigen, QRect(90, 46, 100, 22), true);
    VerbindeCombo(CBFPJahrHorzAusr, [fp](int32_t Wert) { fp()->SetJahrHorzAusr(StringAlignment(Wert)); });
    AddLabel(CPFPJahrAnzeigen, QStringLiteral("Vertikal:"), 10, 78);
    CBFPJahrVertAusr = AusrichtungsCombo(CPFPJahrAnzeigen, QRect(90, 74, 100, 22), false);
    VerbindeCombo(CBFPJahrVertAusr, [fp](int32_t Wert) { fp()->SetJahrVertAusr(StringAlignment(Wert)); });

    auto* monate = AddGroupBox(p, QStringLiteral("Monatsnamen:"), QRect(4, 556, 470, 190));
    RBFPMonNein = AddRadio(monate, QStringLiteral("nicht anzeigen"), QRect(10, 22, 130, 20));
    RBFPMonZeile = AddRadio(monate, QStringLiteral("in extra Zeile"), QRect(10, 46, 130, 20));
    RBFPMonSpalte = AddRadio(monate, QStringLiteral("in extra Spalte"), QRect(10, 70, 130, 20));
    // The radio order (none, row, column) is the index cast to TFamPlaZeigeMonat and the value
    // that ZeigeRadio gets back in ZeigeFamPlaner.
    FFPZeigeMonat = {RBFPMonNein, RBFPMonZeile, RBFPMonSpalte};
    VerbindeRadioGruppe(
        FFPZeigeMonat, [fp](int32_t Wahl) { fp()->SetZeigeMonat(TFamPlaZeigeMonat(Wahl)); },
        [this] { FPMonCaptions(); });
    FPMonGroesse = std::make_unique<TGroesseGruppe>(
        monate, QRect(150, 16, 260, 100),
        std::array<QString, 4>{QStringLiteral("Größe der Monatszeile/-spalte:"), QStringLiteral("Größe wie Spaltenbreite"),
                               QStringLiteral("Relative Größe (in %):"), QStringLiteral("Feste Größe (in mm):")});
    VerbindeGroesse(
        *FPMonGroesse, [fp](int32_t Wahl) { fp()->SetMonGroesse(TSpZeGroesse(Wahl)); },
        [fp](float Wert) { fp()->SetMonRelativ(Wert); }, [fp](float Wert) { fp()->SetMonFest(Wert); });
    CPFPMonFuellen = AddCheckPanel(monate, QStringLiteral("Füllen:"), QRect(150, 124, 180, 56));
    VerbindeCheckPanel(CPFPMonFuellen, [fp](bool Wert) { fp()->MonFuellung().SetDoFill(Wert); });
    FPMonFuellung = ErzeugeFuellKnopf(CPFPMonFuellen, 10, 24);
    VerbindeFuellung(FPMonFuellung.Btn, FPMonFuellung.Box, [fp] { return &fp()->MonFuellung(); });

    // The row fill group is bound to ZeiFuellung for its fill kind, its always-fill and its
    // day-kind fills, and to ZeiFuellen for its panel check.
    FPZeiFuellung = std::make_unique<TTagFuellGruppe>(p, QRect(4, 752, 470, 232),
                                                      QStringLiteral("Hintergrundfüllung der Zeilen ..."));
    VerbindeTagFuellung(
        *FPZeiFuellung, [fp] { return &fp()->ZeiFuellung(); }, [fp](bool Wert) { fp()->SetZeiFuellen(Wert); });

    FPHTL = std::make_unique<TLinienGruppe>(p, QRect(4, 990, 250, 80), QStringLiteral("horizontale Trennlinie(n):"));
    // Each line group binds a thickness flag and value and a colour flag and value to the matching
    // planner setters.
    VerbindeLinien(
        *FPHTL, [fp](bool Wert) { fp()->SetHTLVwDicke(Wert); }, [fp](float Wert) { fp()->SetHTLDicke(Wert); },
        [fp](bool Wert) { fp()->SetHTLVwFarbe(Wert); }, [fp](ARGB Wert) { fp()->SetHTLFarbe(Wert); });
    FPVTL = std::make_unique<TLinienGruppe>(p, QRect(4, 1076, 250, 80), QStringLiteral("vertikale Trennlinie(n):"));
    VerbindeLinien(
        *FPVTL, [fp](bool Wert) { fp()->SetVTLVwDicke(Wert); }, [fp](float Wert) { fp()->SetVTLDicke(Wert); },
        [fp](bool Wert) { fp()->SetVTLVwFarbe(Wert); }, [fp](ARGB Wert) { fp()->SetVTLFarbe(Wert); });
}

// Enables the month size group and fill panel only while month names are shown, then lets the
// group recompute its inner states. Captions switch between row and column texts only while names
// are shown; when hidden, the group keeps the last captions set.
void TFraObjKalender::FPMonCaptions()
{
    const bool zeigen = !RBFPMonNein->isChecked();
    FPMonGroesse->Box->SetEnabled(zeigen);
    CPFPMonFuellen->SetEnabled(zeigen);
    FPMonGroesse->Freigabe();
    if (zeigen)
        FPMonGroesse->SetCaptions(RBFPMonZeile->isChecked() ? MonZeileTexte : MonSpalteTexte);
}

void TFraObjKalender::ZeigeFamPlaner()
{
    const TFamPlanerInfos& fp = FFeld->FamPlaInfos();
    IIFPSpalten->SetValue(fp.Count());
    IIFPMonate->SetValue(fp.Monate());
    FPSpKFont->Zeige(fp.SpKopfFont());
    CBFPSpKHorzAusr->SetValue(fp.SpKHorzAusr());
    CBFPSpKVertAusr->SetValue(fp.SpKVertAusr());
    ZeigeGroesse(*FPSpKGroesse, fp.SpKGroesse(), fp.SpKRelativ(), fp.SpKFest());
    CPFPSpKFuellen->SetChecked(fp.SpKFuellung().DoFill());
    ZeigeGroesse(*FPDatSp, fp.DatGroesse(), fp.DatRelativ(), fp.DatFest());
    CPFPJahrAnzeigen->SetChecked(fp.ZeigeJahr());
    CBFPJahrHorzAusr->SetValue(fp.JahrHorzAusr());
    CBFPJahrVertAusr->SetValue(fp.JahrVertAusr());
    ZeigeRadio(FFPZeigeMonat, fp.ZeigeMonat());
    ZeigeGroesse(*FPMonGroesse, fp.MonGroesse(), fp.MonRelativ(), fp.MonFest());
    CPFPMonFuellen->SetChecked(fp.MonFuellung().DoFill());
    // Runs after ZeigeRadio and ZeigeGroesse, so it reads the loaded choice and its enabling and
    // captions are applied last.
    FPMonCaptions();
    ZeigeTagFuellung(*FPZeiFuellung, fp.ZeiFuellen(), fp.ZeiFuellung());
    ZeigeLinien(*FPHTL, fp.HTLVwDicke(), fp.HTLDicke(), fp.HTLVwFarbe(), fp.HTLFarbe());
    ZeigeLinien(*FPVTL, fp.VTLVwDicke(), fp.VTLDicke(), fp.VTLVwFarbe(), fp.VTLFarbe());
}
