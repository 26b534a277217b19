// Picture and graphics files dropped on the page: new objects on an empty
// spot, or the picture, graphic or fill of the object they fall on.

#include "app/frm_main.h"
#include "app/frm_main_datei.h"
#include "base/environment.h"
#include "base/status.h"
#include "calendar/kal_bilder.h"
#include "controls/ext_dlg.h"
#include "document/document_state.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "document/layout_window.h"
#include "document/status_fenster.h"
#include "document/undo_redo.h"
#include "objects/feld_bild.h"
#include "objects/feld_grafik.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/modal_result.h"
#include "platform/vcl/string_list.h"

#include <QFileInfo>

namespace {

// The answers of the question how several pictures are placed, and of
// the question which positions of a pictures object are filled.
constexpr int32_t AntwortBildObjekte = 1;
// Values 1 and 2 belong to the first two buttons that DropEinrichten adds. Callers treat any other
// answer, such as the cancel button, as cancel.
constexpr int32_t AntwortKalenderBilder = 2;
constexpr int32_t AntwortAlleErsetzen = 1;
constexpr int32_t AntwortNurFreie = 2;
// A pictures object made from dropped files takes at most a year.
constexpr int32_t MaxKalenderBilder = 12;

// One undo text for every object made by a drop.
QString UndoText() { return QStringLiteral("hinzugefügt"); }

}  // namespace

// Creates the five drop questions. The two three-way questions get their own buttons through
// knoepfe; the three yes/no questions get SetBtnDefault(2).
void TFrmMain::DropEinrichten()
{
    // The %d takes the picture count from MeldungMitWerten in LWPreviewDropFiles.
    DlgDropBilder = NeueMeldung(this, QStringLiteral("Bilder einfügen ..."), mtConfirmation,
                                {QStringLiteral("Sollen %d Bild-Objekte erzeugt werden oder"),
                                 QStringLiteral("soll ein Kalenderbilder-Objekt mit den Bilder erzeugt werden?")},
                                0);
    DlgBilderErsetzen = NeueMeldung(
        this, QStringLiteral("Bilder / Grafiken ersetzen?"), mtConfirmation,
        {QStringLiteral("Bei dem ausgewählten Kalender-Bilderobjekt sind bereits bei"),
         QStringLiteral("folgenden Positionen Bilder oder Grafiken vorhanden:"), QStringLiteral("%s"),
         QStringLiteral("sollen diese ebenfalls ersetzt werden oder sollen nur"),
         QStringLiteral("die noch freien Positionen belegt werden?")},
        0);
    // Appends the captions in order, so the order here fixes the answer values above.
    const auto knoepfe = [](TExtDialog& Dialog, const QStringList& Beschriftungen) {
        for (const QString& beschriftung : Beschriftungen)
            Dialog.DlgButtons().Add()->Caption = beschriftung;
        Dialog.SetBtnSystem(0);
    };
    knoepfe(*DlgDropBilder, {QStringLiteral("Bild-Objekte erzeugen"), QStringLiteral("Neues Kalenderbilder-Objekt"),
                             QStringLiteral("Abbrechen")});
    knoepfe(*DlgBilderErsetzen, {QStringLiteral("Alle ersetzen"), QStringLiteral("Nur freie Positionen belegen"),
                                 QStringLiteral("Abbrechen")});
    DlgGrafikErsetzen = NeueMeldung(this, QStringLiteral("Grafik ersetzen?"), mtConfirmation,
                                    {QStringLiteral("Soll die aktuelle Grafik des ausgewählten Grafikfeldes"),
                                     QStringLiteral("durch die Grafik \"%s\""), QStringLiteral("ersetzt werden?")},
                                    BtnSet({mbYes, mbNo}));
    DlgBildErsetzen = NeueMeldung(this, QStringLiteral("Bild ersetzen?"), mtConfirmation,
                                  {QStringLiteral("Soll das aktuelle Bild des ausgewählten Bildfeldes"),
                                   QStringLiteral("durch das Bild \"%s\""), QStringLiteral("ersetzt werden?")},
                                  BtnSet({mbYes, mbNo}));
    DlgNeueFuellung = NeueMeldung(this, QStringLiteral("Füllung ersetzen?"), mtConfirmation,
                                  {QStringLiteral("Soll die aktuelle Füllung des ausgewählten Feldes"),
                                   QStringLiteral("durch das Bild ersetzt werden?")},
                                  BtnSet({mbYes, mbNo}));
    for (TExtDialog* frage : {DlgGrafikErsetzen.get(), DlgBildErsetzen.get(), DlgNeueFuellung.get()})
        frage->SetBtnDefault(2);
}

// Splits the dropped files into pictures and graphics, then either hands them to the object under
// the drop point or makes new objects at it. Nothing happens if the split fails or there is no
// current area.
void TFrmMain::LWPreviewDropFiles(const QStringList& Files, const TPoint& DropPos)
{
    TStringList dateien;
    for (const QString& datei : Files)
        dateien.Add(datei);
    TStringList bilderListe;
    TStringList grafikListe;
    if (!SplitPictureFiles(dateien, bilderListe, grafikListe) || !FAktBereich1)
        return;
    const QStringList bilder = bilderListe.ToQStringList();
    const QStringList grafiken = grafikListe.ToQStringList();
    const int32_t x = DropPos.X;
    const int32_t y = DropPos.Y;
    // The second area takes the drop only if the point lies inside it; otherwise the first area
    // does.
    TLayoutBereich* bereich =
        FAktBereich2 && FAktBereich2->PtIsInBereichRect(TGPPointF{float(x), float(y)}) ? FAktBereich2 : FAktBereich1;
    TFeldBasis* ziel = nullptr;
    // The current object in the current areas is tested first, then the layer's object at that
    // point.
    if (InBereichen(AktFeld) && AktFeld->IsHit(TPoint{x, y}))
        ziel = AktFeld;
    else if (TLayer* layer = GetAktLayer())
        ziel = layer->IsHit(x, y, FAktBereich1, FAktBereich2, nullptr);
    if (ziel) {
        DropAufFeld(*ziel, bilder, grafiken);
        return;
    }

    TLayer* layer = GetAktLayer();
    if (!layer)
        return;
    const TStatusFenster status;
    // New single objects are placed relative to the area's paint origin. Example: drop X 1500 on
    // an area at X 1000.4 gives 500.
    const int32_t bx = x - int32_t(Round(bereich->PaintRect().X));
    const int32_t by = y - int32_t(Round(bereich->PaintRect().Y));
    const auto bildMacher = [this](const QString& Datei, TLayoutBereich* Ziel, float PX,
                                   float PY) -> std::unique_ptr<TFeldBasis> {
        return std::make_unique<TFeldBild>(Datei, Ziel, LWPreview->Preview(), PX, PY);
    };
    const auto grafikMacher = [this](const QString& Datei, TLayoutBereich* Ziel, float PX,
                                     float PY) -> std::unique_ptr<TFeldBasis> {
        return std::make_unique<TFeldGrafik>(Datei, Ziel, LWPreview->Preview(), PX, PY);
    };
    TFeldBasis* letztes = nullptr;
    // Pictures take precedence: when any are dropped, the graphics are left out.
    if (bilder.size() == 1) {
        letztes = ObjekteEinfuegen(bilder, bereich, bx, by, bildMacher, QString(), UndoText());
    } else if (bilder.size() > 1) {
        const int32_t antwort = MeldungMitWerten(*DlgDropBilder, {QString::number(bilder.size())});
        if (antwort == AntwortBildObjekte) {
            letztes = ObjekteEinfuegen(bilder, bereich, bx, by, bildMacher,
                                       QStringLiteral("%1 Bild-Objekte erzeugen ...").arg(bilder.size()), UndoText());
        } else if (antwort == AntwortKalenderBilder) {
            // The status text reports at most twelve pictures. The object still gets the whole
            // picture list and the absolute drop point, not bx/by.
            const int32_t anzahl = std::min<int32_t>(int32_t(bilder.size()), MaxKalenderBilder);
            status.Zeige(QStringLiteral("%1 Bilder in Kalenderbilder-Objekt einfügen ...").arg(anzahl));
            letztes = layer->AddFeld(std::make_unique<TFeldKalBilder>(bilderListe, bereich, LWPreview->Preview(),
                                                                      float(x), float(y)),
                                     nullptr);
            NachEinfuegen(letztes, UndoText());
        } else {
            return;
        }
    } else if (grafiken.size() > 0) {
        letztes = ObjekteEinfuegen(
            grafiken, bereich, bx, by, grafikMacher,
            grafiken.size() > 1 ? QStringLiteral("%1 Grafik-Objekte einfügen ...").arg(grafiken.size()) : QString(),
            UndoText());
    }
    // When nothing was made, there is no selection, redraw or change flag.
    if (!letztes)
        return;
    EingefuegtWaehlen(*letztes);
    FPreviewUpdate = true;
    ShowFeldInfos();
    LWPreview->LayoutUpdate();
    LayoutGeaendert = true;
    CheckItems();
}

// Puts dropped files into an existing object: the positions of a calendar pictures object, the
// first graphic into a graphic object, or the first picture into a picture object or a fill.
void TFrmMain::DropAufFeld(TFeldBasis& Ziel, const QStringList& Bilder, const QStringList& Grafiken)
{
    const auto auswaehlen = [this, &Ziel] { ChangeFeld(&Ziel, true, true, false); };
    if (auto* kalBilder = dynamic_cast<TFeldKalBilder*>(&Ziel)) {
        TStringList dateien;
        // Pictures are used if there are any; otherwise the graphics.
        for (const QString& datei : Bilder.isEmpty() ? Grafiken : Bilder)
            dateien.Add(datei);
        // Indexed file names load directly, with no selection and no question.
        if (TFeldKalBilder::IsIndexed(dateien[0])) {
            kalBilder->LoadFromFiles(dateien);
        } else {
            auswaehlen();
            std::vector<int> frei;
            // An empty object loads into all positions. Otherwise the question offers "Alle
            // ersetzen", which empties the free list, or "Nur freie", which keeps only the unused
            // months.
            if (!kalBilder->Empty()) {
                kalBilder->GetUnusedMonths(frei);
                const int32_t antwort = MeldungMitWerten(*DlgBilderErsetzen, {kalBilder->ShowUsed(frei)});
                if (antwort == AntwortAlleErsetzen)
                    frei.clear();
                else if (antwort != AntwortNurFreie)
                    return;
            }
            kalBilder->LoadFromFiles(dateien, frei);
        }
        DropFertig();
        return;
    }
    // Selects the target first and asks only when it already holds content. It records the undo
    // step before loading, and a "No" leaves the object unchanged.
    const auto ersetzen = [&](TExtDialog& Frage, const QStringList& Werte, bool Vorhanden, const QString& Undo,
                              const std::function<void()>& Laden) {
        auswaehlen();
        if (Vorhanden && MeldungMitWerten(Frage, Werte) != mrYes)
            return;
        if (UndoRedo)
            UndoRedo->AddUndoChanged(Undo, Ziel, true);
        Laden();
        DropFertig();
    };
    // A graphic object takes only the first graphic; dropped pictures never replace it.
    if (auto* grafik = dynamic_cast<TFeldGrafik*>(&Ziel); grafik && !Grafiken.isEmpty()) {
        ersetzen(*DlgGrafikErsetzen, {QFileInfo(Grafiken[0]).fileName()}, grafik->HasGraphic(),
                 QStringLiteral("Grafik ersetzt"), [&] { grafik->LoadFromFile(Grafiken[0]); });
        return;
    }
    // With no pictures, other objects receive nothing.
    if (Bilder.isEmpty())
        return;
    if (auto* bild = dynamic_cast<TFeldBild*>(&Ziel)) {
        ersetzen(*DlgBildErsetzen, {QFileInfo(Bilder[0]).fileName()}, bild->HasImage(),
                 QStringLiteral("Bild ersetzt"), [&] { bild->LoadFromFile(Bilder[0]); });
    } else if (Ziel.CanBeFilled()) {
        ersetzen(*DlgNeueFuellung, {}, Ziel.HasFilling(), QStringLiteral("Füllung durch Bild ersetzt"),
                 [&] { Ziel.NewFilling(Bilder[0]); });
    }
}

// Redraws the layout and marks it changed after a drop onto an existing object.
void TFrmMain::DropFertig()
{
    LWPreview->LayoutUpdate();
    LayoutGeaendert = true;
    CheckItems();
}
