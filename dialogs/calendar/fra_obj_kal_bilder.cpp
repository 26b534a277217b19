/*
 * Shows the twelve month rows of a picture calendar field, each holding a picture, a graphic,
 * another object or nothing, with per-row buttons to add, edit, delete and paste. FShowIndex is
 * the shown row, drawn bold: ShowInfos sets it, ZeileZeigen moves it and reports the page month to
 * the editor hooks, and the popup menu and the list's own drag move or swap the object of that
 * row. After each change ZeileAktualisieren renews a row's text, font and buttons and
 * KnoepfeAktualisieren redraws the buttons. SetInfos must come first, since most methods use FFeld
 * without checking it.
 */
#include "dialogs/calendar/fra_obj_kal_bilder.h"

#include "calendar/kal_bilder.h"
#include "calendar_data/datum_texte.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/num_input.h"
#include "controls/panels.h"
#include "dialogs/calendar/planer_gruppen.h"
#include "dialogs/calendar_data/meldungen.h"
#include "dialogs/editors/editor_hooks.h"
#include "dialogs/objects/dlg_feld_bild.h"
#include "dialogs/objects/dlg_feld_grafik.h"
#include "base/environment.h"
#include "base/program_identity.h"
#include "document/felder.h"
#include "document/layout_window.h"
#include "document/status_fenster.h"
#include "objects/feld_bild.h"
#include "objects/feld_grafik.h"
#include "pictures/bild_infos.h"
#include "pictures/ext_clipboard.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/string_list.h"
#include "platform/win/clipboard_formats.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int32_t Monate = 12;
// Height of one row; eight rows in view make the list 8 × 30 + 4 = 244 pixels high.
constexpr int32_t ZeilenHoehe = 30;
// The list's own drag: the row dragged, understood by this list only.
const QString ZeilenMime = QStringLiteral("application/x-zeitkorb-kalbild-zeile");

// 1..12 from any month number.
int32_t Umlauf(int32_t Monat) { return ((Monat - 1) % Monate + Monate) % Monate + 1; }

QString MonatsZeile(int32_t Monat)
{
    // The month is padded to two digits: 3 gives "03: " followed by its name.
    return QString::asprintf("%.02d: ", Monat) + MonatsnameDeutsch(Monat, false);
}

TMultiSpeedBtn* ZeilenKnopf(TPanels* Liste, int32_t Links, const QString& Hinweis)
{
    // Each button sits at Links in every row, 3 pixels below the row's top, 24 pixels square.
    auto* knopf = new TMultiSpeedBtn(Liste);
    knopf->setGeometry(Links, 3, 24, 24);
    knopf->setToolTip(Hinweis);
    return knopf;
}

}  // namespace

TFraObjKalBilder::TFraObjKalBilder(QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(420, 340);
    PnMonate = new TPanels(this);
    // Eight of the twelve rows in view.
    PnMonate->setGeometry(8, 8, 404, 8 * ZeilenHoehe + 4);
    PnMonate->SetPanelsHeight(ZeilenHoehe);
    PnMonate->SetFramed(true);
    PnMonate->SetRightClickSelect(true);
    PnMonate->installEventFilter(this);
    PnMonate->setAcceptDrops(true);

    LbMonat = new TMultiLabel(PnMonate);
    // The month is plain text; the text beside it looks like a read-only field.
    LbMonat->SetTransparent(true);
    LbMonat->setGeometry(6, 8, 30, 16);
    TxtName = new TMultiLabel(PnMonate);
    TxtName->SetAutoSize(false);
    TxtName->SetTransparent(false);
    TxtName->SetColor(clWhite);
    TxtName->SetShowEllipsis(true);
    TxtName->setGeometry(38, 6, 220, 18);
    BtnNeuBild = ZeilenKnopf(PnMonate, 262, QStringLiteral("Fügt ein neues Bild ein."));
    BtnNeuGrafik = ZeilenKnopf(PnMonate, 288, QStringLiteral("Fügt eine neue Grafik ein"));
    BtnAendern = ZeilenKnopf(PnMonate, 314, QString());
    BtnLoeschen = ZeilenKnopf(PnMonate, 340, QString());
    BtnPaste = ZeilenKnopf(PnMonate, 366, QStringLiteral("Fügt ein neues Bild aus der Zwischenablage ein."));
    PnMonate->SetCount(Monate);
    // A label placed on the list shows its rows only once it is made visible.
    LbMonat->SetVisible(true);
    TxtName->SetVisible(true);
    for (int32_t i = 0; i < Monate; ++i) {
        LbMonat->Labels(i)->Caption = QString::asprintf("%.02d:", i + 1);
        for (TMultiSpeedBtn* knopf : {BtnNeuBild, BtnNeuGrafik, BtnAendern, BtnLoeschen, BtnPaste}) {
            knopf->Buttons(i)->DefaultImages = true;
            // Each row's button takes the tooltip given to ZeilenKnopf.
            knopf->Buttons(i)->Hint = knopf->toolTip();
        }
        BtnNeuBild->Buttons(i)->EnabledIndex = bkImageAdd - 1;
        BtnNeuGrafik->Buttons(i)->EnabledIndex = bkPictureAdd - 1;
        BtnPaste->Buttons(i)->EnabledIndex = bkPaste - 1;
    }
    // The sending button's Tag carries the row that was clicked.
    const auto zeile = [](TObject* Sender) { return static_cast<TMultiSpeedBtn*>(Sender)->Tag(); };
    BtnNeuBild->OnClick = [this, zeile](TObject* Sender) { BtnNeuBildClick(zeile(Sender)); };
    BtnNeuGrafik->OnClick = [this, zeile](TObject* Sender) { BtnNeuGrafikClick(zeile(Sender)); };
    BtnAendern->OnClick = [this, zeile](TObject* Sender) { BtnAendernClick(zeile(Sender)); };
    BtnLoeschen->OnClick = [this, zeile](TObject* Sender) { BtnLoeschenClick(zeile(Sender)); };
    BtnPaste->OnClick = [this, zeile](TObject* Sender) { BtnPasteClick(zeile(Sender)); };
    PnMonate->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int X, int Y) {
        // A press outside the rows does nothing; any press on a row shows it, and only a left
        // press arms a drag from that row.
        const int32_t row = PnMonate->IndexAt(X, Y);
        if (row < 0)
            return;
        if (Button == mbLeft) {
            FClicked = true;
            FDragStart = row;
        }
        ZeileZeigen(row);
    };
    PnMonate->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
        // Releasing disarms the drag.
        FClicked = false;
        FDragStart = -1;
    };
    PnMonate->OnMouseMove = [this](TObject*, TShiftState, int X, int Y) {
        // The drag starts only once an armed press moves onto another row. FClicked is cleared
        // first, so one press starts at most one drag. The data carry the start row, understood
        // only by DropZiel.
        if (!FClicked || PnMonate->IndexAt(X, Y) == FDragStart || PnMonate->IndexAt(X, Y) < 0)
            return;
        FClicked = false;
        auto* drag = new QDrag(PnMonate);
        auto* daten = new QMimeData;
        daten->setData(ZeilenMime, QByteArray::number(FDragStart));
        drag->setMimeData(daten);
        drag->exec(Qt::MoveAction);
    };

    AddLabel(this, QStringLiteral("Der Ausgabemonat wird um die folgende"), 8, 262);
    AddLabel(this, QStringLiteral("Anzahl von Monaten verschoben:"), 8, 280);
    // Each change of the offset is written into the field and renews the month hints.
    IIOffset = AddIntInput(this, QRect(220, 276, 60, 22), -12, 23);
    VerbindeZahl(IIOffset, [this](int32_t Wert) {
        FFeld->SetMonOffset(Wert);
        MonatsHinweise();
    });
    AddLabel(this, QStringLiteral("dies entspricht:"), 8, 308);
    TxtEntspricht = new QLabel(this);
    TxtEntspricht->setGeometry(110, 308, 200, 18);

    PMMonate = new QMenu(this);
    QMenu* verschieben = PMMonate->addMenu(QStringLiteral("Verschieben nach "));
    QMenu* tauschen = PMMonate->addMenu(QStringLiteral("Tauschen mit"));
    for (int32_t i = 0; i < Monate; ++i) {
        FPMMoveSubs[size_t(i)] = verschieben->addAction(MonatsZeile(i + 1));
        FPMMoveSubs[size_t(i)]->setObjectName(QString::asprintf("PMVerschieben%.02d", i + 1));
        connect(FPMMoveSubs[size_t(i)], &QAction::triggered, this, [this, i] { Verschieben(i); });
        FPMExchSubs[size_t(i)] = tauschen->addAction(MonatsZeile(i + 1));
        FPMExchSubs[size_t(i)]->setObjectName(QString::asprintf("PMTauschen%.02d", i + 1));
        connect(FPMExchSubs[size_t(i)], &QAction::triggered, this, [this, i] { Tauschen(i); });
    }
    connect(PMMonate, &QMenu::aboutToShow, this, [this] { MenuOeffnen(); });
    PnMonate->SetPopupMenu(PMMonate);

    // The two %s are filled with the kind of object and the month's name.
    DlgLoeschen = NeueFrage(this, QStringLiteral("Bestätigung?"), {"Soll %s für den Monat %s ", "wirklich entfernt werden?"});
    // The two %d are filled with the number of files and the number of free months less one.
    DlgMultiPaste = NeueFrage(this, QStringLiteral("Einfügen aus der Zwischenablage:"),
                              {"In der Zwischenablage befinden sich Informationen zu %d Bilddateien. ", "",
                               "Sollen die weiteren Bilder in die übrigen %d freien Monate", "eingefügt werden?", "",
                               "Bei \"Nein\" wird nur das erste Bild in den ausgewählten Monat eingefügt!"});
    MsgPasteFehler = NeueMeldung(this, QStringLiteral("Fehler beim Einfügen!"), mtError,
                                 {"Die Bilddatei", "\"%s\"", "konnte nicht geladen werden."});
}

TFraObjKalBilder::~TFraObjKalBilder() = default;

void TFraObjKalBilder::SetInfos(TFeldKalBilder* Feld, TLayoutWindow* Preview, QWidget* ParentDlg)
{
    FFeld = Feld;
    FPreview = Preview;
    FParentDlg = ParentDlg;
    Laden();
}

void TFraObjKalBilder::ShowInfos()
{
    if (!FFeld)
        return;
    IIOffset->SetValue(FFeld->MonOffset());
    MonatsHinweise();
    // The row of the current month after the offset: month 11 with offset 3 gives Umlauf(14) = 2,
    // row 1.
    FShowIndex = Umlauf(AktMonat + FFeld->MonOffset()) - 1;
    for (int32_t i = 0; i < Monate; ++i)
        ZeileAktualisieren(i);
    // Scrolls so the shown row is at the top of the list.
    PnMonate->ScrollBy(FShowIndex - PnMonate->TopPanel());
    KnoepfeAktualisieren();
}

void TFraObjKalBilder::MonatsHinweise()
{
    // The offset input allows -12 to 23, so one addition lifts any month below 1 and the loop
    // brings any above 12 down: month 11 with offset 3 gives 14, then February of the next year.
    int32_t monat = AktMonat + FFeld->MonOffset();
    int32_t jahr = AktJahr;
    if (monat < 1) {
        monat += Monate;
        --jahr;
    }
    while (monat > Monate) {
        monat -= Monate;
        ++jahr;
    }
    TxtEntspricht->setText(MonatsnameDeutsch(monat, false) + u' ' + QString::number(jahr));
    // Row i's hint names the month and year i steps after the shifted current month, running into
    // January of the next year after December.
    for (int32_t i = 0; i < Monate; ++i) {
        LbMonat->Labels(i)->Hint = MonatsnameDeutsch(monat, false) + u' ' + QString::number(jahr);
        if (++monat > Monate) {
            monat = 1;
            ++jahr;
        }
    }
}

void TFraObjKalBilder::ZeileAktualisieren(int32_t Row)
{
    // The name column shows the file of a picture or graphic, the field's name for another object
    // and nothing for an empty row.
    const TFeldBasis* feld = FFeld->Bilder(Row);
    TMultiLabelInfo& name = *TxtName->Labels(Row);
    const auto* bild = dynamic_cast<const TFeldBild*>(feld);
    const auto* grafik = dynamic_cast<const TFeldGrafik*>(feld);
    if (bild) {
        name.Caption = bild->BildInfos().Datei();
        name.Hint = bild->BildInfos().FullName();
    } else if (grafik) {
        name.Caption = grafik->Datei();
        name.Hint = grafik->FullName();
    } else if (feld) {
        name.Caption = feld->GetFeldName();
        name.Hint.clear();
    } else {
        name.Caption.clear();
        name.Hint.clear();
    }
    // A new picture is offered only where the row holds no picture, a new graphic only where it
    // holds no graphic; editing and deleting need an object.
    BtnNeuBild->Buttons(Row)->Enabled = !bild;
    BtnNeuGrafik->Buttons(Row)->Enabled = !grafik;
    BtnAendern->Buttons(Row)->Enabled = feld != nullptr;
    BtnLoeschen->Buttons(Row)->Enabled = feld != nullptr;
    BtnAendern->Buttons(Row)->EnabledIndex = (grafik ? bkPictureEdit : bkImageEdit) - 1;
    BtnLoeschen->Buttons(Row)->EnabledIndex = (grafik ? bkPictureDel : bkImageDel) - 1;
    QFont schrift = font();
    // Only the shown row is drawn bold.
    schrift.setBold(Row == FShowIndex);
    LbMonat->Labels(Row)->Font = schrift;
    name.Font = schrift;
    PnMonate->update();
}

void TFraObjKalBilder::KnoepfeAktualisieren()
{
    UpdateBtnPaste();
    for (TMultiSpeedBtn* knopf : {BtnNeuBild, BtnNeuGrafik, BtnAendern, BtnLoeschen})
        knopf->UpdateButtons();
}

void TFraObjKalBilder::UpdateBtnPaste()
{
    if (!FFeld)
        return;
    // Paste is offered only when the clipboard holds a graphic, and only on rows that hold no
    // picture.
    const bool grafik = ExtClipboard().HasGraphic();
    for (int32_t i = 0; i < Monate; ++i)
        BtnPaste->Buttons(i)->Enabled = grafik && !dynamic_cast<const TFeldBild*>(FFeld->Bilder(i));
    BtnPaste->UpdateButtons();
}

// Maps a row to its page month: row 0 with offset 3 gives Umlauf(-2) = 10, October.
int32_t TFraObjKalBilder::SeitenMonat(int32_t Row) const { return Umlauf(Row + 1 - FFeld->MonOffset()); }

void TFraObjKalBilder::ZeileZeigen(int32_t Row)
{
    // Showing the shown row again does nothing, so it raises no change.
    if (!FFeld || Row < 0 || Row >= Monate || Row == FShowIndex)
        return;
    const int32_t alt = FShowIndex;
    FShowIndex = Row;
    ZeileAktualisieren(alt);
    ZeileAktualisieren(Row);
    if (EditorHooks().AktMonatSetzen)
        EditorHooks().AktMonatSetzen(SeitenMonat(Row));
    MonatsHinweise();
    DoChanged();
}

bool TFraObjKalBilder::Bearbeite(int32_t Row)
{
    if (auto* bild = dynamic_cast<TFeldBild*>(FFeld->Bilder(Row))) {
        // The dialog may change the all-pictures flag, which is stored back even when the dialog
        // is cancelled; only a confirmed dialog with the flag set calls UpdateAlleBilder for this
        // row.
        bool alle = FFeld->AlleBilder();
        const bool ja = TDlgFeldBild::Execute(*bild, FPreview, FParentDlg, MonatsnameDeutsch(Row + 1, false), alle);
        FFeld->SetAlleBilder(alle);
        if (ja && alle)
            FFeld->UpdateAlleBilder(Row);
        return ja;
    }
    if (auto* grafik = dynamic_cast<TFeldGrafik*>(FFeld->Bilder(Row)))
        return TDlgFeldGrafik::Execute(*grafik, FPreview, FParentDlg);
    return false;
}

void TFraObjKalBilder::NeuesObjekt(int32_t Row, bool Bild)
{
    ZeileZeigen(Row);
    // The old object is copied first, so cancelling the dialog can put it back.
    std::unique_ptr<TFeldBasis> alt = CopyBildFeld(FFeld->Bilder(Row));
    TLayoutBereich* bereich = FFeld->Bereich();
    if (Bild)
        FFeld->SetBilder(Row, std::make_unique<TFeldBild>(bereich, FFeld->Preview(), 0, 0));
    else
        FFeld->SetBilder(Row, std::make_unique<TFeldGrafik>(bereich, FFeld->Preview(), 0, 0));
    if (Bearbeite(Row)) {
        ZeileAktualisieren(Row);
        KnoepfeAktualisieren();
        DoChanged();
        return;
    }
    // Cancelled: the copy goes back into the row; the preview is redrawn only when DlgAutoUpdate
    // is set and a preview exists.
    FFeld->SetBilder(Row, std::move(alt));
    ZeileAktualisieren(Row);
    KnoepfeAktualisieren();
    if (DlgAutoUpdate && FPreview)
        FPreview->LayoutUpdate();
}

void TFraObjKalBilder::BtnNeuBildClick(int32_t Row) { NeuesObjekt(Row, true); }

void TFraObjKalBilder::BtnNeuGrafikClick(int32_t Row) { NeuesObjekt(Row, false); }

void TFraObjKalBilder::BtnAendernClick(int32_t Row)
{
    ZeileZeigen(Row);
    // The change is reported whatever the dialog returned.
    Bearbeite(Row);
    ZeileAktualisieren(Row);
    KnoepfeAktualisieren();
    DoChanged();
}

void TFraObjKalBilder::BtnLoeschenClick(int32_t Row)
{
    ZeileZeigen(Row);
    const TFeldBasis* feld = FFeld->Bilder(Row);
    if (!feld)
        return;
    // The word for the object, used in the confirmation question.
    const QString was = dynamic_cast<const TFeldBild*>(feld)      ? QStringLiteral("das Bild")
                        : dynamic_cast<const TFeldGrafik*>(feld) ? QStringLiteral("die Grafik")
                                                                  : QStringLiteral("das Objekt");
    if (DlgLoeschen->ExecuteParams({was, MonatsnameDeutsch(Row + 1, false)}) != mrYes)
        return;
    FFeld->SetBilder(Row, nullptr);
    DoChanged();
    ZeileAktualisieren(Row);
    KnoepfeAktualisieren();
}

void TFraObjKalBilder::BtnPasteClick(int32_t Row)
{
    ZeileZeigen(Row);
    TLayoutBereich* bereich = FFeld->Bereich();
    // A bitmap on the clipboard goes first and fills only this row.
    if (ExtClipboard().HasFormat(CF_BITMAP)) {
        TGPBitmap bitmap(QApplication::clipboard()->image());
        FFeld->SetBilder(Row, std::make_unique<TFeldBild>(bitmap, bereich, FFeld->Preview(), 0, 0));
        ZeileAktualisieren(Row);
        KnoepfeAktualisieren();
        DoChanged();
        return;
    }
    TStringList dateien;
    // Otherwise a list of graphic files is needed; with none, nothing happens.
    if (!ExtClipboard().GetGraphicFiles(dateien) || dateien.Count() == 0)
        return;
    std::vector<int> frei;
    FFeld->GetUnusedMonths(frei);
    std::vector<int32_t> ziele{Row};
    // The question is asked only with at least two files and two free months; any other answer
    // keeps only this row as a target.
    if (dateien.Count() >= 2 && frei.size() >= 2 &&
        DlgMultiPaste->ExecuteParams({dateien.Count(), int32_t(frei.size()) - 1}) == mrYes) {
        // Up to as many targets as there are files and free months. This row is dropped from the
        // free ones so it is not taken twice. The walk goes forward from it, wrapping after row
        // 11: row 10, free {0, 3, 10} and three files give targets 10, 0 and 3.
        const int32_t anzahl = std::min(dateien.Count(), int32_t(frei.size()));
        frei.erase(std::remove(frei.begin(), frei.end(), Row), frei.end());
        int32_t monat = Row;
        // The empty check keeps the inner search from running forever once no free row is left.
        while (int32_t(ziele.size()) < anzahl && !frei.empty()) {
            do
                monat = (monat + 1) % Monate;
            while (std::find(frei.begin(), frei.end(), monat) == frei.end());
            frei.erase(std::find(frei.begin(), frei.end(), monat));
            ziele.push_back(monat);
        }
    }
    bool eingefuegt = false;
    {
        // The status window has a caption only for several pictures and closes at the end of this
        // block, before the change is reported.
        const TStatusFenster status(ziele.size() > 1 ? QString::asprintf("%d Bilder aus Zwischenablage einfügen ...",
                                                                         int(ziele.size()))
                                                     : QString(),
                                    int32_t(ziele.size()));
        for (size_t i = 0; i < ziele.size(); ++i) {
            // File i goes into target i; there are never more targets than files.
            const QString datei = dateien[int32_t(i)];
            std::unique_ptr<TFeldBild> bild;
            try {
                // A load that throws and a load that yields no image are both treated as a failed
                // file.
                bild = std::make_unique<TFeldBild>(datei, bereich, FFeld->Preview(), 0, 0);
            } catch (const std::exception&) {
                bild.reset();
            }
            if (!bild || !bild->HasImage()) {
                // A file that cannot be read stops the paste; what is in stays.
                MsgPasteFehler->ExecuteParams({datei});
                break;
            }
            FFeld->SetBilder(ziele[i], std::move(bild));
            ZeileAktualisieren(ziele[i]);
            eingefuegt = true;
            status.Schritt();
        }
    }
    // A change is reported only when at least one picture went in.
    if (eingefuegt) {
        KnoepfeAktualisieren();
        DoChanged();
    }
}

void TFraObjKalBilder::MenuOeffnen()
{
    for (int32_t i = 0; i < Monate; ++i) {
        // The shown row cannot be its own target.
        FPMMoveSubs[size_t(i)]->setEnabled(i != FShowIndex);
        FPMExchSubs[size_t(i)]->setEnabled(i != FShowIndex);
    }
}

void TFraObjKalBilder::Verschieben(int32_t Ziel)
{
    if (!FFeld || Ziel == FShowIndex || Ziel < 0 || Ziel >= Monate)
        return;
    FFeld->MoveBilder(FShowIndex, Ziel);
    // Every row from the lower to the higher of the two indexes is renewed.
    for (int32_t i = std::min(FShowIndex, Ziel); i <= std::max(FShowIndex, Ziel); ++i)
        ZeileAktualisieren(i);
    KnoepfeAktualisieren();
    DoChanged();
}

void TFraObjKalBilder::Tauschen(int32_t Ziel)
{
    if (!FFeld || Ziel == FShowIndex || Ziel < 0 || Ziel >= Monate)
        return;
    FFeld->ExchangeBilder(FShowIndex, Ziel);
    ZeileAktualisieren(FShowIndex);
    ZeileAktualisieren(Ziel);
    KnoepfeAktualisieren();
    DoChanged();
}

int32_t TFraObjKalBilder::DropZiel(const QObject* Quelle, const QMimeData* Daten, QPoint At) const
{
    // Only drags from this list carrying the row format count.
    if (Quelle != PnMonate || !Daten || !Daten->hasFormat(ZeilenMime))
        return -1;
    const int32_t ziel = PnMonate->IndexAt(At.x(), At.y());
    // A drop outside the rows or on the shown row gives -1 and is refused.
    return ziel == FShowIndex ? -1 : ziel;
}

bool TFraObjKalBilder::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == PnMonate) {
        if (Event->type() == QEvent::DragEnter || Event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(Event);
            if (DropZiel(drag->source(), drag->mimeData(), drag->position().toPoint()) >= 0)
                drag->acceptProposedAction();
            else
                drag->ignore();
            // The filter takes every drag event on the list, accepted or not.
            return true;
        }
        if (Event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(Event);
            const int32_t ziel = DropZiel(drop->source(), drop->mimeData(), drop->position().toPoint());
            if (ziel >= 0) {
                drop->acceptProposedAction();
                // The move starts from FShowIndex, which the press that began the drag set to the
                // dragged row.
                Verschieben(ziel);
            }
            return true;
        }
    }
    return TKalenderFrame::eventFilter(Watched, Event);
}
