/*
 * Edits one day picture of a calendar: its date, its name and its picture. A single dialog,
 * created on demand and kept, serves every call. Execute reaches Bearbeite, which either points at
 * an existing picture or creates and owns a new one, loads the controls and runs the dialog
 * modally. Changes from the picture button are written into the day picture at once. The OK
 * handler checks the date, then writes back the date and name and either moves the new picture
 * into the calendar's list or re-sorts the existing one. After the modal run, the new-picture
 * owner and the current pointer are cleared.
 */
#include "dialogs/calendar/dlg_bild.h"

#include "calendar/feld_kalender.h"
#include "calendar/tag_inhalte.h"
#include "calendar/tag_notizen.h"
#include "calendar_data/datum.h"
#include "controls/date_time_picker.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "dialogs/calendar/tag_listen_frame.h"
#include "dialogs/calendar_data/daten_dialog.h"
#include "dialogs/calendar_data/meldungen.h"
#include "dialogs/objects/dlg_bild_info.h"
#include "drawing/my_graphics.h"
#include "pictures/bild_infos.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/modal_result.h"

#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace {

// Holds the single dialog. Instance creates it on first use, and FreeInstance destroys it.
std::unique_ptr<TDlgBild> Dialog;

}  // namespace

// With a non-empty picture it paints through TMyGraphics into the rectangle converted to float,
// and the return skips the placeholder.
void PaintTagBild(QPainter& Canvas, const QRect& Rect, TTagBildInfo* Bild)
{
    if (Bild && !Bild->BildInfo().Empty()) {
        TMyGraphics graphics(&Canvas, true, true);
        Bild->BildInfo().PaintBild(graphics, TGPRectF(float(Rect.x()), float(Rect.y()), float(Rect.width()),
                                                      float(Rect.height())),
                                   true);
        return;
    }
    Canvas.fillRect(Rect, Qt::white);
    Canvas.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    Canvas.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one pixel at the right and bottom because a one-pixel outline of
    // a QRect reaches one pixel beyond its right and bottom edges.
    Canvas.drawRect(Rect.adjusted(0, 0, -1, -1));
}

TDlgBild::TDlgBild()
{
    setObjectName(QStringLiteral("DlgBild"));
    AddLabel(this, QStringLiteral("Datum:"), 10, 14);
    DTPBildDatum = new TDateTimePicker(this);
    DTPBildDatum->setGeometry(70, 10, 110, 24);
    BtnBildDatum = DatumButton(this, DTPBildDatum);
    BtnBildDatum->move(182, 11);
    AddLabel(this, QStringLiteral("Name:"), 10, 46);
    EdtBildName = new QLineEdit(this);
    EdtBildName->setGeometry(70, 42, 260, 22);
    PBBild = new TVorschauBox(this);
    PBBild->setGeometry(70, 74, 230, 170);
    BtnBildEdit = AddPictureButton(this, bkEdit, QStringLiteral("Bild bearbeiten"), QRect(306, 74, 24, 24));
    BtnBildOK = new TImgButton(this);
    BtnBildOK->SetCaption(QStringLiteral("&Übernehmen"));
    BtnBildOK->SetDefault(true);
    BtnBildOK->setGeometry(132, 256, 98, 27);
    BtnBildCancel = new TImgButton(this);
    BtnBildCancel->SetCaption(QStringLiteral("&Verwerfen"));
    BtnBildCancel->SetCancel(true);
    // Cancel ends with mrNo. Bearbeite counts anything other than mrYes as not taken over.
    BtnBildCancel->SetModalResult(mrNo);
    BtnBildCancel->setGeometry(236, 256, 98, 27);
    setFixedSize(344, 292);

    // BtnBildOKClick fills the three %s slots with "ein Bild", the date, and "ein Bild".
    MsgDatumDoppelt = NeueMeldung(this, QString(), mtInformation,
                                  {"Pro Tag kann nur %s angegeben werden!", "",
                                   "Am angegebenen Datum (%s) gibt es bereits %s. ", "",
                                   "Ändern Sie das Datum oder verwerfen Sie die Eingabe."});
    DlgInVergangenheit = NeueMeldung(this, QStringLiteral("Warnung!"), mtWarning,
                                     {"Das Datum liegt in der Vergangenheit!", "", "Trotzdem übernehmen?"});
    DlgInVergangenheit->SetBtnSystem(BtnSet({mbYes, mbNo}));
    DlgInVergangenheit->SetBtnDefault(2);

    // The paint callback reads FAktBild at paint time. Between runs it is null, so the placeholder
    // box is drawn.
    PBBild->OnPaint = [this](QPainter& Canvas) { PaintTagBild(Canvas, PBBild->rect(), FAktBild); };
    PBBild->OnDblClick = [this] { BtnBildEditClick(); };
    BtnBildEdit->OnClick = [this](TObject*) { BtnBildEditClick(); };
    BtnBildOK->OnClick = [this](TObject*) { BtnBildOKClick(); };
}

TDlgBild::~TDlgBild() = default;

TDlgBild& TDlgBild::Instance()
{
    if (!Dialog)
        Dialog = std::make_unique<TDlgBild>();
    return *Dialog;
}

bool TDlgBild::HasInstance() { return bool(Dialog); }

void TDlgBild::FreeInstance() { Dialog.reset(); }

bool TDlgBild::Execute(TFeldKalender& Feld, TTagBildInfo* Bild, TDateTime Datum, bool& BildGeaendert)
{
    return Instance().Bearbeite(Feld, Bild, Datum, BildGeaendert);
}

bool TDlgBild::Bearbeite(TFeldKalender& Feld, TTagBildInfo* Bild, TDateTime Datum, bool& BildGeaendert)
{
    FFeld = &Feld;
    // Reset on every run, so a picture change from an earlier run is not reported again.
    FBildGeaendert = false;
    if (Bild) {
        FAktBild = Bild;
        setWindowTitle(QStringLiteral("Bild bearbeiten:"));
    } else {
        FNeuBild = std::make_unique<TTagBildInfo>();
        // floor drops the time of day (45000.75 becomes 45000). When Datum is 0, the new picture
        // keeps its own date.
        if (Datum != 0)
            FNeuBild->SetDatum(std::floor(Datum));
        FAktBild = FNeuBild.get();
        setWindowTitle(QStringLiteral("Neues Bild:"));
    }
    DTPBildDatum->SetDateTime(std::floor(FAktBild->Datum()));
    EdtBildName->setText(FAktBild->Name());
    PBBild->update();
    // A new picture opens the picture dialog before the date dialog appears. If that dialog is
    // cancelled, the date dialog still opens with an empty picture.
    if (!Bild)
        BtnBildEditClick();
    const bool uebernommen = ShowModal() == mrYes;
    // A new day picture not taken into the list goes.
    FNeuBild.reset();
    FAktBild = nullptr;
    // Reported only for an existing picture. For a new one it is always false.
    BildGeaendert = Bild && FBildGeaendert;
    return uebernommen;
}

void TDlgBild::BtnBildEditClick()
{
    if (!FAktBild)
        return;
    // The picture dialog works on a clone, so cancelling it leaves the day picture untouched.
    // Accepting copies the clone back at once, and Verwerfen does not undo that copy.
    std::unique_ptr<TBildInfos> kopie = FAktBild->BildInfo().Clone();
    if (!TDlgBildInfo::Execute(true, kopie))
        return;
    FAktBild->BildInfo().Assign(*kopie);
    FBildGeaendert = true;
    PBBild->update();
}

void TDlgBild::BtnBildOKClick()
{
    const TDateTime tag = std::floor(DTPBildDatum->DateTime());
    // Only the day is compared. Any earlier day needs Yes from the warning, or focus returns to
    // the date.
    if (tag < Date() && DlgInVergangenheit->Execute() != mrYes) {
        DTPBildDatum->setFocus();
        return;
    }
    TTagBilder& bilder = FFeld->Bilder();
    // One picture per day, also when an existing one moves to another day.
    const TTagBildInfo* anderes = nullptr;
    // A new picture conflicts with any picture on that day. An existing one is searched for only
    // if its day changes, and FindAnderen is given FAktBild to skip. An unchanged day needs no
    // search.
    if (FNeuBild)
        anderes = bilder.FindBild(tag);
    else if (TagesNummer(tag) != TagesNummer(FAktBild->Datum()))
        anderes = bilder.FindAnderen(tag, FAktBild);
    if (anderes) {
        const QString einBild = QStringLiteral("ein Bild");
        MsgDatumDoppelt->ExecuteParams({einBild, DateToStr(tag), einBild});
        DTPBildDatum->setFocus();
        return;
    }
    // Date and name are written only after both checks have passed, so a rejected OK leaves the
    // picture as it was.
    FAktBild->SetDatum(tag);
    FAktBild->SetName(EdtBildName->text());
    if (FNeuBild) {
        // Ownership moves into the list, leaving FNeuBild empty. Pictures are also switched on for
        // display, so the new one is shown.
        bilder.AddBild(std::move(FNeuBild));
        FFeld->TagInhaltInfos().Items(tiBild).SetAnzeigen(true);
    } else {
        // A changed date may change the picture's place in the list.
        bilder.Umsortieren(FAktBild);
    }
    // Setting the result ends ShowModal in Bearbeite with mrYes.
    SetModalResult(mrYes);
}
