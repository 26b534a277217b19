/*
 * Manages single appointments on top of TDatenDialog. This class supplies the ETermine list,
 * creates and copies TETerminInfo entries, and shows and takes fields through TETerminFelder. It
 * draws each list entry itself on two lines and adds deletion of past appointments, text import
 * and export, and import of .dzket files. Every exchange action and the deletion of old entries
 * first checks FEditing and Gesperrt. After a bulk change, NachImport or BtnETLoeschenClick marks
 * the data changed, drops the current entry and refills the list.
 */
#include "dialogs/calendar_data/dlg_termine_einzelne.h"

#include "base/basics_folders.h"
#include "base/basics_forms.h"
#include "calendar_data/etermine.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "dialogs/calendar_data/dlg_text_export.h"
#include "dialogs/calendar_data/dlg_text_import.h"
#include "dialogs/calendar_data/etermin_felder.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/string_list.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr int32_t TermineHelpContext = 2404;

// The base dialog's objects are treated as TETerminInfo with no check.
TETerminInfo* Termin(TObject* Info)
{
    return static_cast<TETerminInfo*>(Info);
}

const TETerminInfo* Termin(const TObject* Info)
{
    return static_cast<const TETerminInfo*>(Info);
}

TImgButton* Knopf(QWidget* Parent, const QString& Caption)
{
    auto* button = new TImgButton(Parent);
    button->SetCaption(Caption);
    return button;
}

// Starts in the data folder and accepts only an existing file; cancelling returns an empty string,
// which the callers treat as "do nothing".
QString OeffneDatei(QWidget* Parent, const QString& Titel, const QString& Filter)
{
    QFileDialog dialog(Parent, Titel, DatenVerzeichnis, Filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

}  // namespace

TDlgTermineEinzelne::TDlgTermineEinzelne(QWidget* Parent)
    : TDatenDialog(Parent, TTeile{.Gruppen = true, .Kopieren = true, .AlteLoeschen = true})
{
    setWindowTitle(QStringLiteral("Verwaltung der Einzelnen Termine:"));
    SetWidgetHelpContext(this, TermineHelpContext);
    BtnNeu->SetCaption(QStringLiteral("&Neu"));
    BtnAendern->SetCaption(QStringLiteral("&Ändern"));
    BtnLoeschen->SetCaption(QStringLiteral("&Löschen"));
    BtnSchliessen->SetCaption(QStringLiteral("&Schließen"));
    BtnHilfe->SetCaption(QStringLiteral("&Hilfe"));
    BtnCopy->setToolTip(
        QStringLiteral("Übernimmt die angezeigten Informationen\nzum Kopieren in eine andere Termingruppe."));
    BtnPaste->setToolTip(
        QStringLiteral("Erzeugt mit den kopierten Informationen\neinen neuen Eintrag in der aktuellen Termingruppe."));
    BtnDeleteOld->SetCaption(QStringLiteral("Abgelaufene Termine löschen"));
    BtnDeleteOld->setToolTip(QString());
    BtnDeleteOld->OnClick = [this](TObject*) { BtnETLoeschenClick(); };

    // The height leaves room for the two text lines that ZeichneEintrag draws.
    LBListe->SetItemHeight(ScaleToDPI(34));
    LBListe->OnDrawItem = [this](TMyListBox*, int Index, const QRect& Rect, TOwnerDrawState State) {
        ZeichneEintrag(Index, Rect, State & odSelected);
    };

    constexpr int PanelBreite = 420;
    constexpr int PanelHoehe = 200;
    SetzeGroesse(PanelBreite, PanelHoehe);
    Felder = new TETerminFelder(PnInfo);

    // The exchange buttons below the list and the panel.
    const int y = height() - 4;
    BtnETImport = Knopf(this, QStringLiteral("Importieren ..."));
    BtnETImport->setGeometry(8, y, 120, 27);
    BtnETExport = Knopf(this, QStringLiteral("Exportieren ..."));
    BtnETExport->setGeometry(134, y, 120, 27);
    BtnImport2 = Knopf(this, QStringLiteral("Termine von Version 2 importieren ..."));
    BtnImport2->setGeometry(266, y, 250, 27);
    setFixedSize(width(), height() + 31);

    DlgAlteLoeschen = NeueFrage(this, QStringLiteral("Termine löschen?"),
                                {"Sollen alle in der Vergangenheit liegenden Termine gelöscht werden?"});
    MsgLeseFehler = NeueMeldung(this, QStringLiteral("Fehler beim Lesen!"), mtWarning,
                                {"Beim Lesen der Datei \"%s\" ist ein Fehler aufgetreten!", "",
                                 "Es wurden keine Daten importiert."});
    // The %s is filled with the exception message from the text import.
    MsgImportFehler = NeueMeldung(this, QStringLiteral("Fehler!"), mtError, {"%s"});

    BtnETImport->OnClick = [this](TObject*) {
        const QString datei = OeffneDatei(this, QStringLiteral("Termine importieren: Text-Datei auswählen ..."),
                                          QStringLiteral("Text-Dateien (*.txt);;Alle Dateien (*)"));
        if (!datei.isEmpty())
            TextImportieren(datei);
    };
    BtnETExport->OnClick = [this](TObject*) { BtnETExportClick(); };
    BtnImport2->OnClick = [this](TObject*) {
        const QString datei =
            OeffneDatei(this, QStringLiteral("Einzelne Termine ..."), QStringLiteral("Termin-Dateien (*.dzket)"));
        if (!datei.isEmpty())
            AltImportieren(datei);
    };
}

TDlgTermineEinzelne::~TDlgTermineEinzelne() = default;

bool TDlgTermineEinzelne::Execute(TTerminGruppe* AktGruppe)
{
    TDlgTermineEinzelne dialog;
    // The base dialog saves or discards on its own, so the result is always true.
    dialog.Ausfuehren(AktGruppe);
    return true;
}

TKalenderListe* TDlgTermineEinzelne::Liste() const
{
    return ETermine.get();
}

void TDlgTermineEinzelne::FuelleListe(TStringList& Strings)
{
    ETermine->FuelleListe(Strings, FAktGruppe);
}

std::unique_ptr<TObject> TDlgTermineEinzelne::NeuerEintrag()
{
    // New appointments are shown and marked by default.
    auto info = std::make_unique<TETerminInfo>(FAktGruppe);
    info->SetAnzeigen(true);
    info->SetMarkieren(true);
    return info;
}

std::unique_ptr<TObject> TDlgTermineEinzelne::KopieEintrag(const TObject& Quelle)
{
    return std::make_unique<TETerminInfo>(FAktGruppe, *Termin(&Quelle));
}

void TDlgTermineEinzelne::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    ETermine->AddInfo(std::unique_ptr<TETerminInfo>(Termin(Info.release())));
}

void TDlgTermineEinzelne::EintragLoeschen(TObject* Info)
{
    ETermine->DeleteInfo(Termin(Info));
}

QString TDlgTermineEinzelne::EintragName(const TObject* Info) const
{
    return Termin(Info)->Text();
}

void TDlgTermineEinzelne::NachUebernehmen()
{
    // A changed begin moves the appointment within the store's order.
    ETermine->Sort();
}

void TDlgTermineEinzelne::FelderZeigen(const TObject* Info)
{
    Felder->Zeigen(Termin(Info));
}

void TDlgTermineEinzelne::FelderUebernehmen(TObject* Info)
{
    Felder->Uebernehmen(*Termin(Info));
}

QLineEdit* TDlgTermineEinzelne::NameEdit() const
{
    return Felder->EdtETText;
}

// Passes true where TDlgTerminEinzel passes false, so the end rule differs between the two
// dialogs.
bool TDlgTermineEinzelne::EingabenPruefen()
{
    return Felder->Pruefen(true, Now());
}

bool TDlgTermineEinzelne::EintragVergangen(const TObject* Info) const
{
    // A null entry never counts as past.
    return Info && Termin(Info)->Vorbei(Now());
}

void TDlgTermineEinzelne::GruppeGewechselt()
{
    FillList();
    UpdateListButtons();
}

void TDlgTermineEinzelne::SetEditing(bool Editing)
{
    TDatenDialog::SetEditing(Editing);
    // Imports are locked while an entry is being edited, because they refill the list.
    BtnETImport->setEnabled(!Editing && !Gesperrt());
    BtnImport2->setEnabled(!Editing && !Gesperrt());
    Felder->Schalten(Editing);
    UpdateListButtons();
}

void TDlgTermineEinzelne::UpdateListButtons()
{
    // The cached flag also guards BtnETLoeschenClick, so it must be refreshed after every list
    // change.
    FAlteTermine = ETermine->HatAlteTermine(FAktGruppe);
    const bool frei = !FEditing && !Gesperrt();
    BtnDeleteOld->setEnabled(FAlteTermine && frei);
    // Export needs at least one entry in the current group's list.
    BtnETExport->setEnabled(LBListe->Count() > 0 && frei);
}

void TDlgTermineEinzelne::ZeichneEintrag(int Index, const QRect& Rect, bool Ausgewaehlt)
{
    QPainter& canvas = *LBListe->Canvas();
    // The whole rectangle is filled first, so nothing from earlier drawing shows through, even for
    // a missing entry.
    canvas.fillRect(Rect, canvas.brush());
    const TETerminInfo* info = Termin(ListenObjekt(Index));
    if (!info)
        return;
    QString datum, zeit, text;
    ETerminListText(*info, datum, zeit, text);
    // Past appointments are greyed out, except the selected one.
    if (info->Vorbei(Now()) && !Ausgewaehlt)
        canvas.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    const QRect innen = Rect.adjusted(2, 1, -2, -1);
    const QFontMetrics metrics = canvas.fontMetrics();
    // The first line shows the date and the time; the second shows the text, indented by the
    // date's width and cut with an ellipsis to fit.
    canvas.drawText(innen.topLeft() + QPoint(0, metrics.ascent()), datum + zeit);
    const int einzug = metrics.horizontalAdvance(datum);
    canvas.drawText(innen.topLeft() + QPoint(einzug, metrics.height() + metrics.ascent()),
                    metrics.elidedText(text, Qt::ElideRight, innen.width() - einzug));
}

void TDlgTermineEinzelne::BtnETLoeschenClick()
{
    // The conditions are checked again because the button may still be enabled from an earlier
    // state.
    if (FEditing || Gesperrt() || !FAlteTermine || DlgAlteLoeschen->Execute() != mrYes)
        return;
    ETermine->LoescheAlteTermine(FAktGruppe);
    SetChangedFlag();
    // The selected appointment may have been among those deleted, so it is dropped before the list
    // is refilled.
    FAktInfo = nullptr;
    FillList();
    UpdateListButtons();
}

void TDlgTermineEinzelne::NachImport()
{
    SetChangedFlag();
    FAktInfo = nullptr;
    FillList();
    UpdateListButtons();
}

void TDlgTermineEinzelne::TextImportieren(const QString& Datei)
{
    if (FEditing || Gesperrt())
        return;
    // Errors raised during the text import are shown as a message instead of leaving this handler.
    try {
        if (TFrmTextImport::Execute(FAktGruppe, Datei))
            NachImport();
    } catch (const Exception& E) {
        MsgImportFehler->ExecuteParams({E.Message()});
    }
}

void TDlgTermineEinzelne::BtnETExportClick()
{
    if (!FEditing && !Gesperrt())
        TFrmTextExport::Execute(FAktGruppe);
}

void TDlgTermineEinzelne::AltImportieren(const QString& Datei)
{
    if (FEditing || Gesperrt())
        return;
    // A failed read imports nothing, as the message tells the user; only a successful import
    // refills the list.
    if (ETermine->Import(Datei, FAktGruppe))
        NachImport();
    else
        MsgLeseFehler->ExecuteParams({Datei});
}
