/*
 * Builds the editor for one day note: a properties tab with date and text, a tab with the font
 * values and the fill, and the two buttons. SetInfos loads a note into the controls and copies its
 * fill into FFuellung; GetInfos writes controls and that copy back, so until then edits touch only
 * the copy. BtnOKClick checks the text and the date and then only raises OnClickOK; it writes
 * nothing itself. SchriftFreigabe keeps each font control enabled only while the font group is
 * enabled and its own check box is ticked.
 */
#include "dialogs/calendar/fra_notiz.h"

#include "dialogs/common/range_message.h"
#include "base/layout_fonts.h"
#include "calendar/tag_notizen.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/date_time_picker.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "dialogs/calendar/kalender_frame.h"
#include "dialogs/calendar/planer_gruppen.h"
#include "dialogs/calendar_data/daten_dialog.h"
#include "dialogs/calendar_data/meldungen.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/modal_result.h"

#include <QPlainTextEdit>
#include <QTabWidget>

#include <cmath>

namespace {

// The memo shows line feeds; the note keeps its lines as the layout files
// have them, ended by carriage return and line feed.
QString MemoText(const QString& Text)
{
    // A copy is needed because replace works in place and Text is const.
    QString text = Text;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString NotizText(const QString& Memo)
{
    // Trimming comes first, so leading and trailing blanks and line ends go: "a\nb\n" becomes
    // "a\r\nb".
    QString text = Memo.trimmed();
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

}  // namespace

TFraNotiz::TFraNotiz(QWidget* Parent)
    : QWidget(Parent), FFuellung(std::make_unique<TFillInfo>(false, frtReadFirst))
{
    resize(400, 330);
    MsgRangeError = CreateMsgRangeError(this);
    MsgNameLeer =
        NeueMeldung(this, QStringLiteral("Fehler!"), mtInformation, {"Das Feld \"Name\" darf nicht leer sein!"});
    DlgInVergangenheit = NeueMeldung(this, QStringLiteral("Warnung!"), mtWarning,
                                     {"Das Datum liegt in der Vergangenheit!", "", "Trotzdem übernehmen?"});
    DlgInVergangenheit->SetBtnSystem(BtnSet({mbYes, mbNo}));
    DlgInVergangenheit->SetBtnDefault(2);

    PCNotiz = new QTabWidget(this);
    PCNotiz->setGeometry(0, 0, 400, 290);
    auto* eigenschaften = new QWidget;
    PCNotiz->addTab(eigenschaften, QStringLiteral("Eigenschaften"));
    PnEigenschaften = AddPanel(eigenschaften, QRect(4, 4, 388, 250));
    AddLabel(PnEigenschaften, QStringLiteral("Datum:"), 6, 10);
    DTPDatum = new TDateTimePicker(PnEigenschaften);
    DTPDatum->setGeometry(60, 6, 110, 24);
    BtnDatum = DatumButton(PnEigenschaften, DTPDatum);
    BtnDatum->move(172, 7);
    AddLabel(PnEigenschaften, QStringLiteral("Text:"), 6, 40);
    MmText = new QPlainTextEdit(PnEigenschaften);
    MmText->setGeometry(60, 38, 320, 200);
    MmText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MmText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MmText->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* schrift = new QWidget;
    PCNotiz->addTab(schrift, QStringLiteral("Schrift / Markierung"));
    GBSchrift = AddGroupBox(schrift, QStringLiteral("Schrift:"), QRect(4, 4, 384, 136));
    CBSchriftArt = AddCheckBox(GBSchrift, QStringLiteral("Art:"), QRect(10, 22, 80, 20));
    CoBSchriftArt = SchriftNamenCombo(GBSchrift, QRect(94, 20, 200, 22));
    CBSchriftSchnitt = AddCheckBox(GBSchrift, QStringLiteral("Schnitt:"), QRect(10, 48, 80, 20));
    CoBSchriftSchnitt = SchriftStilCombo(GBSchrift, QRect(94, 46, 200, 22));
    CBSchriftGroesse = AddCheckBox(GBSchrift, QStringLiteral("Größe:"), QRect(10, 74, 80, 20));
    // A size outside the input's range is reported through MsgRangeError.
    FISchriftGroesse = AddFloatInput(GBSchrift, QRect(94, 72, 60, 22), 4, 72, 1, 1, MsgRangeError.get());
    CBSchriftFarbe = AddCheckBox(GBSchrift, QStringLiteral("Farbe:"), QRect(10, 100, 80, 20));
    CobSchriftFarbe = AddColorBox(GBSchrift, QRect(94, 98, 110, 24));
    CPFuellung = AddCheckPanel(schrift, QStringLiteral("Füllung:"), QRect(4, 148, 384, 60));
    const TFuellKnopf fuellung = ErzeugeFuellKnopf(CPFuellung, 20, 24);
    PBFuellung = fuellung.Box;
    BtnFuellung = fuellung.Btn;
    // The preview paints the working copy, so it shows edits not yet written into the note.
    PBFuellung->Fuellung = [this] { return FFuellung.get(); };

    BtnOK = new TImgButton(this);
    BtnOK->SetCaption(QStringLiteral("&Übernehmen"));
    BtnOK->SetDefault(true);
    BtnOK->setGeometry(196, 298, 98, 27);
    BtnCancel = new TImgButton(this);
    BtnCancel->SetCaption(QStringLiteral("&Verwerfen"));
    BtnCancel->SetCancel(true);
    BtnCancel->setGeometry(300, 298, 98, 27);

    for (TMyCheckBox* box : {CBSchriftArt, CBSchriftSchnitt, CBSchriftGroesse, CBSchriftFarbe})
        box->OnClick = [this](TObject*) { SchriftFreigabe(); };
    CoBSchriftArt->OnChange = [this](TObject*) {
        // The face and the style currently picked are passed on, so the style list is shown for
        // the new face.
        ZeigeSchrift(CoBSchriftArt, CoBSchriftSchnitt, CoBSchriftArt->currentText(),
                     TFontStyles::FromBits(uint8_t(DataComboFontStyle(*CoBSchriftSchnitt))));
    };
    // Only the working copy's DoFill changes; the note gets it in GetInfos.
    CPFuellung->OnChecked = [this](TObject*) { FFuellung->SetDoFill(CPFuellung->Checked()); };
    BtnFuellung->OnClick = [this](TObject*) {
        // The dialog edits the working copy; the preview is repainted only when it returns true.
        if (TDlgFuellung::Execute(*FFuellung, nullptr))
            PBFuellung->update();
    };
    // A double click on the preview does what the fill button does.
    PBFuellung->OnDblClick = [this] { BtnFuellung->OnClick(BtnFuellung); };
    BtnOK->OnClick = [this](TObject*) { BtnOKClick(); };
    BtnCancel->OnClick = [this](TObject*) {
        if (OnClickCancel)
            OnClickCancel(this);
    };
}

TFraNotiz::~TFraNotiz() = default;

void TFraNotiz::SetInfos(const TNotizInfo& Notiz)
{
    // floor drops the time of day, so the picker holds the day alone.
    DTPDatum->SetDateTime(std::floor(Notiz.Datum()));
    MmText->setPlainText(MemoText(Notiz.Text()));
    CBSchriftArt->setChecked(Notiz.SArtEigen());
    CBSchriftGroesse->setChecked(Notiz.SGroesseEigen());
    CBSchriftSchnitt->setChecked(Notiz.SStyleEigen());
    CBSchriftFarbe->setChecked(Notiz.SFarbeEigen());
    ZeigeSchrift(CoBSchriftArt, CoBSchriftSchnitt, Notiz.SArt(), Notiz.SStyle());
    FISchriftGroesse->SetValue(Notiz.SGroesse());
    CobSchriftFarbe->SetGPColor(Notiz.SFarbe());
    // Copying keeps the note's own fill untouched until GetInfos.
    FFuellung->Copy(&Notiz.Fuellung());
    CPFuellung->SetChecked(FFuellung->DoFill());
    PBFuellung->update();
    // Runs after the check boxes are set, so each font control follows its box.
    SchriftFreigabe();
}

void TFraNotiz::GetInfos(TNotizInfo& Notiz) const
{
    // The date is written as a whole day, with no time of day.
    Notiz.SetDatum(std::floor(DTPDatum->DateTime()));
    Notiz.SetText(NotizText(MmText->toPlainText()));
    Notiz.SetSArtEigen(CBSchriftArt->isChecked());
    Notiz.SetSArt(CoBSchriftArt->currentText());
    Notiz.SetSGroesseEigen(CBSchriftGroesse->isChecked());
    Notiz.SetSGroesse(float(FISchriftGroesse->Value()));
    Notiz.SetSFarbeEigen(CBSchriftFarbe->isChecked());
    Notiz.SetSFarbe(CobSchriftFarbe->GPColor());
    Notiz.SetSStyleEigen(CBSchriftSchnitt->isChecked());
    Notiz.SetSStyle(TFontStyles::FromBits(uint8_t(DataComboFontStyle(*CoBSchriftSchnitt))));
    Notiz.Fuellung().Copy(FFuellung.get());
}

void TFraNotiz::DoEdit(bool Edit)
{
    PnEigenschaften->SetEnabled(Edit);
    GBSchrift->SetEnabled(Edit);
    CPFuellung->SetEnabled(Edit);
    BtnOK->setEnabled(Edit);
    BtnCancel->setEnabled(Edit);
    // Must follow the group's switch, because SchriftFreigabe reads whether GBSchrift is enabled.
    SchriftFreigabe();
}

void TFraNotiz::MoveFocus(QWidget* Control)
{
    // The properties tab is opened first, so the focused control is on the visible tab.
    PCNotiz->setCurrentIndex(0);
    Control->setFocus();
}

void TFraNotiz::SchriftFreigabe()
{
    const bool an = GBSchrift->Enabled();
    CoBSchriftArt->setEnabled(an && CBSchriftArt->isChecked());
    CoBSchriftSchnitt->setEnabled(an && CBSchriftSchnitt->isChecked());
    FISchriftGroesse->setEnabled(an && CBSchriftGroesse->isChecked());
    CobSchriftFarbe->setEnabled(an && CBSchriftFarbe->isChecked());
}

void TFraNotiz::BtnOKClick()
{
    // A text of only blanks counts as empty; the message is shown and the memo gets focus.
    if (MmText->toPlainText().trimmed().isEmpty()) {
        MsgNameLeer->Execute();
        MoveFocus(MmText);
        return;
    }
    // Today and later days pass; an earlier day needs Yes, and any other answer returns to the
    // date picker without raising OnClickOK.
    if (std::floor(DTPDatum->DateTime()) < Date() && DlgInVergangenheit->Execute() != mrYes) {
        MoveFocus(DTPDatum);
        return;
    }
    if (OnClickOK)
        OnClickOK(this);
}
