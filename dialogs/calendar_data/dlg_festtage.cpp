/*
 * Manages personal festivals within appointment groups on top of TDatenDialog, whose overrides
 * here supply the list filtered by the current group, new and copied entries, field display and
 * take-over, and the input check. The field panel holds the text, with the name label derived from
 * it, day, month and an optional year whose "Einmalig" and "X. Mal" boxes exclude each other,
 * display flags and a picture. Picture actions work directly on the current entry's BildInfos
 * rather than through FelderUebernehmen, so they raise the change flag themselves. Festivals from
 * version 2 files can be imported into the current group.
 */
#include "dialogs/calendar_data/dlg_festtage.h"

#include "dialogs/common/range_message.h"
#include "base/basics_folders.h"
#include "calendar_data/festtage.h"
#include "calendar_data/termin_gruppen.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/dlg_datum_monat.h"
#include "dialogs/calendar_data/meldungen.h"
#include "dialogs/objects/dlg_bild_info.h"
#include "drawing/my_graphics.h"
#include "pictures/bild_infos.h"
#include "platform/vcl/string_list.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace {

constexpr int32_t FesttageHelpContext = 2411;
// Height of the row the import button takes below the list.
constexpr int ZeilenHoehe = 31;

TFesttagInfo* Festtag(TObject* Info)
{
    return static_cast<TFesttagInfo*>(Info);
}

const TFesttagInfo* Festtag(const TObject* Info)
{
    return static_cast<const TFesttagInfo*>(Info);
}

// An entry has a picture only if BildInfos exists and is not empty; a null entry gives false, so
// the button logic also works with no entry shown.
bool HatBild(const TFesttagInfo* Info)
{
    return Info && Info->BildInfos && !Info->BildInfos->Empty();
}

TIntInput* Zahl(QWidget* Parent, int32_t Min, int32_t Max, const QRect& Rect)
{
    auto* input = new TIntInput(Parent);
    input->SetMin(Min);
    input->SetMax(Max);
    input->setGeometry(Rect);
    return input;
}

// The preview of the entry's picture: drawn by its owner, a double click
// edits the picture.
class TBildVorschau : public QWidget {
public:
    using QWidget::QWidget;
    // Both callbacks are set by the dialog; while unset, nothing is drawn and double clicks are
    // ignored.
    std::function<void(QPainter&)> OnPaint;
    std::function<void()> OnDblClick;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (OnPaint)
            OnPaint(painter);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        if (OnDblClick)
            OnDblClick();
    }
};

}  // namespace

TDlgFesttage::TDlgFesttage(QWidget* Parent)
    : TDatenDialog(Parent, TTeile{.Gruppen = true, .Kopieren = true, .AlteLoeschen = false})
{
    setWindowTitle(QStringLiteral("Verwaltung der Persönlichen Festtage (z.B. Geburtstage):"));
    SetWidgetHelpContext(this, FesttageHelpContext);
    PnInfo->setObjectName(QStringLiteral("PnPersTag"));
    BtnCopy->SetCaption(QStringLiteral("Infos kopieren"));
    BtnPaste->SetCaption(QStringLiteral("Infos einfügen"));
    BtnPTDatei = AddButton(this, QStringLiteral("Festtage von Version 2 importieren ..."), QRect());

    AddLabel(PnInfo, QStringLiteral("Name:"), 10, 12);
    TxtName = new QLabel(PnInfo);
    TxtName->setGeometry(110, 12, 300, 18);
    AddLabel(PnInfo, QStringLiteral("Text:"), 10, 40);
    EdtText = new QLineEdit(PnInfo);
    EdtText->setGeometry(110, 36, 250, 22);
    BtnTrennstelle = TrennstelleButton(PnInfo, EdtText, false);
    BtnTrennstelle->move(364, 36);
    BtnMainBreak = TrennstelleButton(PnInfo, EdtText, true);
    BtnMainBreak->move(390, 36);
    AddLabel(PnInfo, QStringLiteral("Tag:"), 10, 70);
    IITag = Zahl(PnInfo, 1, 31, QRect(110, 66, 60, 22));
    IITag->SetAutoRange(true);
    AddLabel(PnInfo, QStringLiteral("Monat:"), 186, 70);
    IIMonat = Zahl(PnInfo, 1, 12, QRect(240, 66, 60, 22));
    BtnDate = new TImgButton(PnInfo);
    BtnDate->SetCaption(QStringLiteral("..."));
    BtnDate->setGeometry(306, 66, 22, 22);
    CBVerwJahr = GrauerHaken(PnInfo, QStringLiteral("Jahr:"), QRect(10, 98, 90, 20));
    PnJahr = AddPanel(PnInfo, QRect(106, 94, 320, 28));
    IIJahr = Zahl(PnJahr, 1900, 2099, QRect(4, 2, 70, 22));
    CBEinmalig = GrauerHaken(PnJahr, QStringLiteral("Einmalig"), QRect(90, 4, 100, 20));
    CBXMal = GrauerHaken(PnJahr, QStringLiteral("X. Mal"), QRect(200, 4, 100, 20));
    CBAnzeigen = GrauerHaken(PnInfo, QStringLiteral("Anzeigen:"), QRect(10, 128, 120, 20));
    CBHervorheben = GrauerHaken(PnInfo, QStringLiteral("Hervorheben:"), QRect(150, 128, 140, 20));
    CPBild = new TLumCheckPanel(PnInfo);
    CPBild->SetCaption(QStringLiteral("Bild anzeigen:"));
    CPBild->setGeometry(10, 156, 420, 150);
    auto* vorschau = new TBildVorschau(CPBild);
    vorschau->setGeometry(12, 24, 180, 116);
    PBBild = vorschau;
    BtnBildNew = AddButton(CPBild, QStringLiteral("Neues Bild ..."), QRect(206, 24, 200, 27));
    BtnBildEdit = AddButton(CPBild, QStringLiteral("Bild bearbeiten ..."), QRect(206, 56, 200, 27));
    BtnBildDel = AddButton(CPBild, QStringLiteral("Bild entfernen"), QRect(206, 88, 200, 27));

    // The import button takes a row below the list.
    SetzeGroesse(440, 312);
    // The list loses one row, its buttons move up, and the import button takes the freed row under
    // BtnCopy at the list's width.
    LBListe->resize(LBListe->width(), LBListe->height() - ZeilenHoehe);
    for (QWidget* w : std::initializer_list<QWidget*>{BtnNeu, BtnAendern, BtnLoeschen, BtnCopy, BtnPaste})
        w->move(w->x(), w->y() - ZeilenHoehe);
    BtnPTDatei->setGeometry(BtnCopy->x(), BtnCopy->y() + ZeilenHoehe, LBListe->width(), BtnCopy->height());

    // All three inputs report range errors through the one shared message and know the Cancel
    // button.
    for (TIntInput* input : {IITag, IIMonat, IIJahr}) {
        input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
        input->SetCancelButton(BtnCancel);
    }
    DlgBildDel = NeueFrage(this, QStringLiteral("Bild entfernen?"), {"Möchten Sie das Bild wirklich entfernen?"});
    MsgLeseFehler = NeueMeldung(this, QStringLiteral("Persönliche Festtage importieren ..."), mtError,
                                {"Beim Lesen der Datei \"%s\" ist ein Fehler aufgetreten!",
                                 "Es wurden keine Daten importiert."});

    connect(EdtText, &QLineEdit::textChanged, this,
            [this](const QString& Text) { TxtName->setText(QString(Text).remove(QChar(0x00AC)).remove(QChar(0x00A6))); });
    // Each month change caps the day input at that month's number of days.
    IIMonat->OnChangeValue = [this](TObject*) { SetzeTagesMaximum(IITag, IIMonat->Value()); };
    for (QCheckBox* box : {CBVerwJahr, CBEinmalig, CBXMal})
        connect(box, &QCheckBox::stateChanged, this, [this] { AbhaengigeSchalten(); });
    CPBild->OnChecked = [this](TObject*) { CPBildChecked(); };
    vorschau->OnPaint = [this](QPainter& Painter) { PaintPBBild(Painter); };
    vorschau->OnDblClick = [this] { BtnBildEditClick(); };
    BtnBildNew->OnClick = [this](TObject*) { BtnBildNewClick(); };
    BtnBildEdit->OnClick = [this](TObject*) { BtnBildEditClick(); };
    BtnBildDel->OnClick = [this](TObject*) { BtnBildDelClick(); };
    BtnDate->OnClick = [this](TObject*) { BtnDateClick(); };
    BtnPTDatei->OnClick = [this](TObject*) { BtnPTDateiClick(); };
}

TDlgFesttage::~TDlgFesttage() = default;

bool TDlgFesttage::Execute(TTerminGruppe* AktGruppe)
{
    TDlgFesttage form;
    form.Ausfuehren(AktGruppe);
    return true;
}

void TDlgFesttage::SetEditing(bool Editing)
{
    TDatenDialog::SetEditing(Editing);
    BtnPTDatei->setEnabled(!Editing && !Gesperrt());
    AbhaengigeSchalten();
}

void TDlgFesttage::AbhaengigeSchalten()
{
    // A partly ticked year box counts as unticked. Einmalig and X. Mal exclude each other: ticking
    // Einmalig disables X. Mal until it is unticked again, and the other way round.
    const bool jahr = FEditing && CBVerwJahr->checkState() == Qt::Checked;
    PnJahr->SetEnabled(jahr);
    CBEinmalig->setEnabled(jahr && CBXMal->checkState() != Qt::Checked);
    CBXMal->setEnabled(jahr && CBEinmalig->checkState() != Qt::Checked);
    CPBild->SetEnabled(FEditing);
    BilderSchalten();
}

void TDlgFesttage::BilderSchalten()
{
    // New is offered only without a picture, Edit and Remove only with one, and all three only
    // while editing with the picture panel ticked.
    const bool aktiv = FEditing && CPBild->Checked();
    const bool bild = HatBild(Festtag(FAktInfo));
    BtnBildNew->setEnabled(aktiv && !bild);
    BtnBildEdit->setEnabled(aktiv && bild);
    BtnBildDel->setEnabled(aktiv && bild);
}

void TDlgFesttage::BildGeaendert()
{
    // A new entry is not in the list yet, so it raises no change flag; an existing one is marked
    // changed before the preview repaints and the buttons are updated.
    if (!FNeuInfo)
        SetChangedFlag();
    PBBild->update();
    BilderSchalten();
}

void TDlgFesttage::BildBearbeiten()
{
    TFesttagInfo* info = Festtag(FAktInfo);
    // The picture is edited only while editing, with an entry shown and the picture panel ticked;
    // TDlgBildInfo works on the entry's BildInfos in place.
    if (!FEditing || !info || !CPBild->Checked())
        return;
    if (TDlgBildInfo::Execute(false, info->BildInfos))
        BildGeaendert();
}

void TDlgFesttage::BtnBildNewClick()
{
    // Same rule as the button enabling; this matters because the preview's double click also lands
    // in BtnBildEditClick.
    if (!HatBild(Festtag(FAktInfo)))
        BildBearbeiten();
}

void TDlgFesttage::BtnBildEditClick()
{
    if (HatBild(Festtag(FAktInfo)))
        BildBearbeiten();
}

void TDlgFesttage::BtnBildDelClick()
{
    TFesttagInfo* info = Festtag(FAktInfo);
    // Removing needs editing, an existing picture and a confirmed question; reset drops the
    // picture.
    if (!FEditing || !HatBild(info) || DlgBildDel->Execute() != mrYes)
        return;
    info->BildInfos.reset();
    BildGeaendert();
}

void TDlgFesttage::CPBildChecked()
{
    // While FelderZeigen sets the tick nothing happens; a user's tick on an entry without a
    // picture opens the picture dialog at once.
    if (FZeigen)
        return;
    BilderSchalten();
    if (FEditing && CPBild->Checked() && !HatBild(Festtag(FAktInfo)))
        BildBearbeiten();
}

void TDlgFesttage::PaintPBBild(QPainter& Painter)
{
    const QRect rect = PBBild->rect();
    TFesttagInfo* info = Festtag(FAktInfo);
    // A picture is painted scaled to the whole preview; otherwise the area is white with a grey
    // frame, shrunk by one pixel so the frame stays inside.
    if (HatBild(info)) {
        TMyGraphics graphics(&Painter, false, true);
        info->BildInfos->PaintBild(graphics, TGPRectF(0, 0, float(rect.width()), float(rect.height())));
        return;
    }
    Painter.fillRect(rect, Qt::white);
    Painter.setPen(Qt::gray);
    Painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void TDlgFesttage::BtnDateClick()
{
    TDateTime datum = 0;
    // Inputs that form no valid date, such as day 31 with month 2 or empty fields, fall back to
    // today.
    if (!TryEncodeDate(IIJahr->Value(), IIMonat->Value(), IITag->Value(), datum))
        datum = Date();
    if (!TDlgDatumMonat::Execute(BtnDate, datum))
        return;
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(datum, jahr, monat, tag);
    // The year is clamped to the input's range, and the day is capped only after the month's
    // maximum is set, in case that maximum is lower than the picked day.
    IIJahr->SetValue(std::clamp<int32_t>(jahr, IIJahr->Min(), IIJahr->Max()));
    IIMonat->SetValue(monat);
    SetzeTagesMaximum(IITag, monat);
    IITag->SetValue(std::min<int32_t>(tag, IITag->Max()));
}

void TDlgFesttage::BtnPTDateiClick()
{
    if (FEditing || Gesperrt())
        return;
    QFileDialog dialog(this, QStringLiteral("Persönliche Festtage importieren ..."), DatenVerzeichnis,
                       QStringLiteral("Festtage-Dateien (*.dzkft)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        AltImportieren(dialog.selectedFiles().first());
}

void TDlgFesttage::AltImportieren(const QString& Datei)
{
    // Imported festivals go into the current group; on failure the message shows the path and the
    // list is left as it was here.
    if (!Festtage->Import(Datei, FAktGruppe)) {
        MsgLeseFehler->ExecuteParams({Datei});
        return;
    }
    SetChangedFlag();
    FillList();
}

TKalenderListe* TDlgFesttage::Liste() const
{
    return Festtage.get();
}

void TDlgFesttage::FuelleListe(TStringList& Strings)
{
    Festtage->FuelleListe(Strings, FAktGruppe);
}

std::unique_ptr<TObject> TDlgFesttage::NeuerEintrag()
{
    // A new festival starts on today: the inputs take no day or month 0.
    auto info = std::make_unique<TFesttagInfo>(FAktGruppe);
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Date(), jahr, monat, tag);
    info->SetMonat(monat);
    info->SetTag(std::min<uint16_t>(tag, uint16_t(MonatsTage(monat))));
    return info;
}

std::unique_ptr<TObject> TDlgFesttage::KopieEintrag(const TObject& Quelle)
{
    // The copy belongs to the current group, not to the source's group.
    return std::make_unique<TFesttagInfo>(FAktGruppe, *Festtag(&Quelle));
}

void TDlgFesttage::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    Festtage->AddInfo(std::unique_ptr<TFesttagInfo>(Festtag(Info.release())));
}

void TDlgFesttage::EintragLoeschen(TObject* Info)
{
    Festtage->DeleteInfo(Festtag(Info));
}

QString TDlgFesttage::EintragName(const TObject* Info) const
{
    return Festtag(Info)->Name();
}

void TDlgFesttage::NachUebernehmen()
{
    Festtage->Sort();
}

void TDlgFesttage::NachSchreiben()
{
    PTTermine->Reset();
}

void TDlgFesttage::GruppeGewechselt()
{
    // The shown entry is cleared first because it belongs to the previous group's list.
    ShowInfo(nullptr);
    FillList();
}

void TDlgFesttage::FelderZeigen(const TObject* Info)
{
    const TFesttagInfo* info = Festtag(Info);
    // Showing an entry's tick opens no picture dialog.
    FZeigen = true;
    if (!info) {
        TxtName->clear();
        EdtText->clear();
        for (TIntInput* input : {IITag, IIMonat, IIJahr})
            input->SetText(QString());
        // With no entry, every box shows the partial state and every input is empty.
        for (QCheckBox* box : {CBVerwJahr, CBEinmalig, CBXMal, CBAnzeigen, CBHervorheben})
            box->setCheckState(Qt::PartiallyChecked);
        CPBild->SetChecked(false);
    } else {
        EdtText->setText(info->Text());
        TxtName->setText(info->Name());
        SetzeHaken(CBAnzeigen, info->Anzeigen());
        SetzeHaken(CBHervorheben, info->Hervorheben());
        SetzeHaken(CBVerwJahr, info->VerwJahr());
        SetzeHaken(CBEinmalig, info->Einmalig());
        SetzeHaken(CBXMal, info->XMal());
        // Month and day maximum are set before the day, so a day such as 31 is not refused by the
        // previous month's maximum.
        IIMonat->SetValue(info->Monat());
        SetzeTagesMaximum(IITag, info->Monat());
        IITag->SetValue(info->Tag());
        IIJahr->SetValue(info->Jahr());
        CPBild->SetChecked(info->VerwBild());
    }
    FZeigen = false;
    // Runs after FZeigen is cleared, so the preview and the enabling follow the newly shown entry.
    PBBild->update();
    AbhaengigeSchalten();
}

void TDlgFesttage::FelderUebernehmen(TObject* Info)
{
    TFesttagInfo* info = Festtag(Info);
    info->SetText(EdtText->text());
    // A partly ticked box is stored as false; the year is stored even when the year box is
    // unticked.
    info->SetAnzeigen(CBAnzeigen->checkState() == Qt::Checked);
    info->SetHervorheben(CBHervorheben->checkState() == Qt::Checked);
    info->SetTag(uint16_t(IITag->Value()));
    info->SetMonat(uint16_t(IIMonat->Value()));
    info->SetJahr(uint16_t(IIJahr->Value()));
    info->SetVerwJahr(CBVerwJahr->checkState() == Qt::Checked);
    info->SetEinmalig(CBEinmalig->checkState() == Qt::Checked);
    info->SetXMal(CBXMal->checkState() == Qt::Checked);
    info->SetVerwBild(CPBild->Checked());
}

QLineEdit* TDlgFesttage::NameEdit() const
{
    return EdtText;
}

bool TDlgFesttage::EingabenPruefen()
{
    // The base check runs first; the three inputs' ranges are checked only if it passes.
    return TDatenDialog::EingabenPruefen() && InputsInRange({IITag, IIMonat, IIJahr});
}
