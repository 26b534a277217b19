/*
 * Pastes pictures from the clipboard onto the current page as new objects. AcEditPasteBildExecute
 * turns a clipboard image into one picture object; when there is no image, it turns the
 * clipboard's graphic files into one picture object each, through BilderEinfuegen and the general
 * ObjekteEinfuegen, which lays them out in rows. AcEditPasteBilderExecute puts all the files into
 * a single TFeldKalBilder object instead. PasteZiel chooses the target area and start position for
 * both commands, and NachEinfuegen and EingefuegtWaehlen finish each new object. Every path needs
 * a current layer and an area, adds nothing without them, and writes the window's AktFeld,
 * FHitArea and LayoutGeaendert.
 */
#include "app/dm_zentral.h"
#include "app/frm_main.h"
#include "app/frm_main_datei.h"
#include "base/status.h"
#include "calendar/kal_bilder.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "controls/ext_dlg.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "document/layout_basis.h"
#include "document/status_fenster.h"
#include "document/undo_redo.h"
#include "objects/feld_bild.h"
#include "pictures/ext_clipboard.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/modal_result.h"
#include "platform/vcl/string_list.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <functional>

namespace {

// Pasted objects start as a 50 mm square; several are laid out with a
// gap of 1 mm.
constexpr float Kante = 500;
constexpr int32_t Abstand = 10;

// The undo caption given to every object added in this file, one undo entry per object.
QString UndoText() { return QStringLiteral("neu (aus Zwischenablage)"); }

// The area and start position of a paste, within the area: from the
// sheet popup the area under the last mouse position and that position;
// otherwise the current object's area (else the first area of the page)
// and Start of it.
struct TZiel {
    // Stays null when there is no current page, or when the chosen page has no first area; callers
    // then add nothing.
    TLayoutBereich* Bereich = nullptr;
    // X and Y are relative to the top left of the area's PaintRect; callers add PaintRect().X and
    // Y back to get page coordinates.
    int32_t X = 0;
    int32_t Y = 0;
};

// A null QImage means the clipboard has no data or no image, and AcEditPasteBildExecute then looks
// for graphic files instead.
QImage ZwischenablagenBild()
{
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    return daten && daten->hasImage() ? qvariant_cast<QImage>(daten->imageData()) : QImage();
}

// Start is called only for a paste not started from the sheet, and only once an area has been
// found. Example from the sheet: the mouse at 1200/300 inside a second area whose PaintRect begins
// at 1000/0 gives X 200 and Y 300.
TZiel PasteZiel(TFeldBasis* Aktuell, bool VomBlatt, int32_t MausX, int32_t MausY,
                const std::function<TGPPoint(const TLayoutBereich&)>& Start)
{
    TZiel ziel;
    TKalenderSeite* seite = GetAktSeite();
    if (!seite)
        return ziel;
    if (VomBlatt) {
        // Only the second area is tested against the mouse, so any point outside it, even one
        // outside both areas, falls to the first area.
        TLayoutBereich* zweiter = seite->Bereich2();
        const TGPPointF maus{float(MausX), float(MausY)};
        ziel.Bereich = zweiter && zweiter->PtIsInBereichRect(maus) ? zweiter : seite->Bereich1();
        if (ziel.Bereich) {
            // PaintRect's corner is rounded before the subtraction, so the offset is a whole
            // number.
            ziel.X = MausX - int32_t(Round(ziel.Bereich->PaintRect().X));
            ziel.Y = MausY - int32_t(Round(ziel.Bereich->PaintRect().Y));
        }
        return ziel;
    }
    // When there is no current object, or it has no area, the page's first area is used.
    ziel.Bereich = Aktuell && Aktuell->Bereich() ? Aktuell->Bereich() : seite->Bereich1();
    if (ziel.Bereich) {
        const TGPPoint p = Start(*ziel.Bereich);
        ziel.X = p.X;
        ziel.Y = p.Y;
    }
    return ziel;
}

}  // namespace

void TFrmMain::NachEinfuegen(TFeldBasis* Feld, const QString& Undo)
{
    // (A) of every pasted or dropped object: its size, current, on the
    // current layer, one undo step, shown at once.
    Feld->SetWidth(Kante);
    Feld->SetHeight(Kante);
    AktFeld = Feld;
    if (UndoRedo)
        UndoRedo->AddUndoNew(Undo, *Feld, true);
    LWPreview->update();
    // Lets the preview update be painted while a long run of files is still being added, without
    // handling clicks or keys in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A second argument of true to AddSelBuffer clears the selection first, as in ChangeFeld, so the
// new object is the only one selected; the hit area becomes the lower right handle, as in
// AcEditPasteBilderExecute.
void TFrmMain::EingefuegtWaehlen(TFeldBasis& Feld)
{
    if (EditHelper)
        EditHelper->AddSelBuffer(&Feld, true);
    Feld.SetSelected(true);
    AktFeld = &Feld;
    FHitArea = haBRight;
}

// The status text counts every file, even when ObjekteEinfuegen stops early because the area is
// full.
TFeldBasis* TFrmMain::BilderEinfuegen(const QStringList& Dateien, TLayoutBereich* Bereich, int32_t X, int32_t Y)
{
    return ObjekteEinfuegen(
        Dateien, Bereich, X, Y,
        [this](const QString& Datei, TLayoutBereich* Ziel, float PX, float PY) -> std::unique_ptr<TFeldBasis> {
            return std::make_unique<TFeldBild>(Datei, Ziel, LWPreview->Preview(), PX, PY);
        },
        QStringLiteral("%1 neue Bild-Objekte aus Zwischenablage einfügen ...").arg(Dateien.size()), UndoText());
}

// Lays the objects out in rows from X/Y, with Abstand between them, and returns the last object
// added, or null when the list is empty. Example: area width 2100, both margins 100, start X 100
// and objects 500 wide: after the first object X is 610, after the second 1120, and after the
// third 1630; 1630 + 500 exceeds 2000, so X goes back to 100 and Y grows by the height plus 10.
// When a new row would cross the bottom margin, the loop stops and the remaining files are not
// added.
TFeldBasis* TFrmMain::ObjekteEinfuegen(const QStringList& Dateien, TLayoutBereich* Bereich, int32_t X, int32_t Y,
                                       const TObjektMacher& Erzeugen, const QString& Status, const QString& Undo)
{
    TLayer* layer = GetAktLayer();
    if (!layer || !Bereich)
        return nullptr;
    const TStatusFenster status(Status, int32_t(Dateien.size()));
    const int32_t links = int32_t(Round(Bereich->RandLinks()));
    TFeldBasis* letztes = nullptr;
    for (const QString& datei : Dateien) {
        TFeldBasis* feld = layer->AddFeld(
            Erzeugen(datei, Bereich, float(X) + Bereich->PaintRect().X, float(Y) + Bereich->PaintRect().Y), nullptr);
        NachEinfuegen(feld, Undo);
        letztes = feld;
        // The wrap test takes the width of the object just placed as the width of the next one.
        X += int32_t(Round(feld->Width())) + Abstand;
        if (float(X) + feld->Width() > Bereich->Breite() - Bereich->RandRechts()) {
            X = links;
            Y += int32_t(Round(feld->Height())) + Abstand;
            if (float(Y) + feld->Height() > Bereich->Hoehe() - Bereich->RandUnten())
                break;
        }
        if (FrmStatus)
            FrmStatus->OneStep();
    }
    return letztes;
}

// New objects start at the area's left and top margins. A clipboard image comes before any files.
// Several files need a yes in DlgPasteBilder, whose text gets the file count for both of its
// placeholders, in order, from MeldungMitWerten.
void TFrmMain::AcEditPasteBildExecute(bool VomBlatt)
{
    const TZiel ziel = PasteZiel(AktFeld, VomBlatt, FLastMouseX, FLastMouseY, [](const TLayoutBereich& Bereich) {
        return TGPPoint(int32_t(Round(Bereich.RandLinks())), int32_t(Round(Bereich.RandOben())));
    });
    TLayer* layer = GetAktLayer();
    if (!ziel.Bereich || !layer)
        return;
    TFeldBasis* letztes = nullptr;
    const QImage bild = ZwischenablagenBild();
    if (!bild.isNull()) {
        // The QImage is converted into the bitmap type that the picture object's constructor
        // takes.
        TGPBitmap bitmap(bild);
        letztes = layer->AddFeld(
            std::make_unique<TFeldBild>(bitmap, ziel.Bereich, LWPreview->Preview(),
                                        float(ziel.X) + ziel.Bereich->PaintRect().X,
                                        float(ziel.Y) + ziel.Bereich->PaintRect().Y),
            nullptr);
        NachEinfuegen(letztes, UndoText());
    } else {
        TStringList liste;
        if (!ExtClipboard().GetGraphicFiles(liste) || liste.Count() == 0)
            return;
        const QStringList dateien = liste.ToQStringList();
        if (dateien.size() > 1) {
            const QString anzahl = QString::number(dateien.size());
            if (MeldungMitWerten(*DlgPasteBilder, {anzahl, anzahl}) != mrYes)
                return;
        }
        letztes = BilderEinfuegen(dateien, ziel.Bereich, ziel.X, ziel.Y);
    }
    // Null when BilderEinfuegen added nothing.
    if (!letztes)
        return;
    // Only the last object added ends up selected and current.
    EingefuegtWaehlen(*letztes);
    ShowFeldInfos();
    LWPreview->update();
    // Marks the layout as changed, so CheckSave asks before it is dropped.
    LayoutGeaendert = true;
    CheckItems();
}

// All the clipboard's files go into a single object. Its default start centres a 50 mm square in
// the area: an area of 2100 × 1500 gives 800/500. The files are read before the target is worked
// out, so nothing is computed when the clipboard has none.
void TFrmMain::AcEditPasteBilderExecute(bool VomBlatt)
{
    TStringList dateien;
    if (!ExtClipboard().GetGraphicFiles(dateien) || dateien.Count() == 0)
        return;
    const TZiel ziel = PasteZiel(AktFeld, VomBlatt, FLastMouseX, FLastMouseY, [](const TLayoutBereich& Bereich) {
        return TGPPoint(int32_t(Round((Bereich.Breite() - Kante) / 2)), int32_t(Round((Bereich.Hoehe() - Kante) / 2)));
    });
    TLayer* layer = GetAktLayer();
    if (!ziel.Bereich || !layer)
        return;
    TFeldBasis* feld = nullptr;
    {
        // The inner block limits the status window's lifetime to the creation of the object and
        // its undo entry.
        const TStatusFenster status(QStringLiteral("%1 Bilder aus Zwischenablage einfügen ...").arg(dateien.Count()),
                                    0);
        feld = layer->AddFeld(std::make_unique<TFeldKalBilder>(dateien, ziel.Bereich, LWPreview->Preview(),
                                                               float(ziel.X) + ziel.Bereich->PaintRect().X,
                                                               float(ziel.Y) + ziel.Bereich->PaintRect().Y),
                              nullptr);
        // Finishes the object in place instead of calling NachEinfuegen and EingefuegtWaehlen, so
        // there is no processEvents call here.
        feld->SetWidth(Kante);
        feld->SetHeight(Kante);
        AktFeld = feld;
        if (EditHelper)
            EditHelper->AddSelBuffer(feld, true);
        feld->SetSelected(true);
        if (UndoRedo)
            UndoRedo->AddUndoNew(UndoText(), *feld, true);
    }
    FHitArea = haBRight;
    ShowFeldInfos();
    LWPreview->update();
    LayoutGeaendert = true;
    CheckItems();
}
