/*
 * Builds and runs the "Sprachen ..." dialog, which edits the dialog's own copies of the month and
 * weekday language records and hands them back from Execute only when the user accepts. The
 * constructor builds two identical groups through Gruppe, and each TGruppe links one record to its
 * eight language lists, its line count input, its separator edit and its preview. Each edit goes
 * from a control's handler straight into the group's record and then repaints that group's
 * preview. SetInfos and Zeigen push the records into the controls while FUpdating is set, so the
 * handlers ignore those echoes.
 */
#include "dialogs/calendar/dlg_sprachen.h"

#include "base/basics_forms.h"
#include "base/program_identity.h"
#include "calendar_data/datum_texte.h"
#include "controls/data_combo_box.h"
#include "controls/dlg_colors.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace {

// Longest separator, in characters, that the separator edit accepts.
constexpr int TrennerLaenge = 5;
// Width in pixels of each group box; the lists, the separator edit, the preview and the dialog's
// own width are all derived from it.
constexpr int GruppeBreite = 330;

// The languages of the list, "<Keine ausgewählt>" first when MitKeine.
void SprachenFuellen(TDataComboBox* Box, bool Monate, bool MitKeine)
{
    // Filled by the calendar-data routines; each string's object is turned into the language value
    // that the box stores for that entry.
    TStringList namen;
    if (Monate)
        FuelleMonatsSprachen(namen, MitKeine, false);
    else
        FuelleWochentagSprachen(namen, MitKeine, false);
    for (int i = 0; i < namen.Count(); ++i)
        Box->Items().AddObject(namen[i], SpracheDesObjekts(namen.Objects(i)));
}

// Lines centred one below the other from the top, inside a 2-pixel margin.
void VorschauMalen(QPainter& Canvas, const QWidget* Box, const QString& Text)
{
    Canvas.fillRect(Box->rect(), Qt::white);
    Canvas.setPen(Qt::black);
    QString zeilen = Text;
    // The text marks its line breaks with ZeilenUmbruch; turning them into newlines lets drawText
    // break the lines.
    zeilen.replace(ZeilenUmbruch, QStringLiteral("\n"));
    Canvas.drawText(Box->rect().adjusted(2, 2, -2, -2), Qt::AlignHCenter | Qt::AlignTop, zeilen);
}

}  // namespace

TDlgSprachen::TDlgSprachen(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Sprachen ..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Info points at the dialog's copy of the record and Sprachen at the public combo array that
    // Gruppe fills; the other three pointers are set by Gruppe.
    FMonGruppe = {&FMonSprachen, &CBMonSprache, nullptr, nullptr, nullptr};
    FTagGruppe = {&FTagSprachen, &CBTagSprache, nullptr, nullptr, nullptr};

    auto* monate = new QGroupBox(QStringLiteral("Monate:"), this);
    monate->setGeometry(8, 8, GruppeBreite, 400);
    Gruppe(monate, FMonGruppe, true);
    auto* tage = new QGroupBox(QStringLiteral("Wochentage:"), this);
    tage->setGeometry(16 + GruppeBreite, 8, GruppeBreite, 400);
    Gruppe(tage, FTagGruppe, false);
    // The public control members can only be copied here, after Gruppe has created the controls.
    IIMonSprZeilen = FMonGruppe.Zeilen;
    EdtMonSprTrenner = FMonGruppe.Trenner;
    PBMonSprachen = FMonGruppe.Vorschau;
    IITagSprZeilen = FTagGruppe.Zeilen;
    EdtTagSprTrenner = FTagGruppe.Trenner;
    PBTagSprachen = FTagGruppe.Vorschau;

    // Two groups plus three 8-pixel margins give 24 + 2 * 330 = 684. The buttons are placed from
    // the right in 112-pixel steps: OK at 348, Cancel at 460 and Help at 572, which ends at 676, 8
    // pixels from the edge.
    const int breite = 24 + 2 * GruppeBreite;
    BtnOK = new TImgButton(this);
    BtnOK->SetKind(bkYes);
    BtnOK->SetCaption(QStringLiteral("Übernehmen"));
    BtnOK->SetDefault(true);
    BtnOK->SetModalResult(mrYes);
    BtnOK->setGeometry(breite - 3 * 112, 418, 104, 27);
    BtnCancel = new TImgButton(this);
    BtnCancel->SetKind(bkNo);
    BtnCancel->SetCaption(QStringLiteral("Verwerfen"));
    BtnCancel->SetCancel(true);
    BtnCancel->SetModalResult(mrNo);
    BtnCancel->setGeometry(breite - 2 * 112, 418, 104, 27);
    ImgButton1 = new TImgButton(this);
    ImgButton1->SetKind(bkHelp);
    ImgButton1->SetCaption(QStringLiteral("Hilfe"));
    // The help button gets no modal result, so clicking it does not close the dialog.
    ImgButton1->setGeometry(breite - 112, 418, 104, 27);
    setFixedSize(breite, 453);
}

TDlgSprachen::~TDlgSprachen() = default;

void TDlgSprachen::Gruppe(QWidget* Parent, TGruppe& G, bool Monate)
{
    // Eight slots per group, matching the eight-element combo arrays and the eight entries of
    // siSprache.
    for (int slot = 0; slot < 8; ++slot) {
        AddLabel(Parent, QStringLiteral("%1. Sprache:").arg(slot + 1), 10, 28 + slot * 28);
        auto* box = new TDataComboBox(Parent);
        box->SetStyle(csDropDownList);
        box->setGeometry(100, 24 + slot * 28, GruppeBreite - 112, 22);
        // Only the first slot lacks the "none" entry, so the first language can never be left
        // empty.
        SprachenFuellen(box, Monate, slot > 0);
        // G is one of the dialog's own TGruppe members, so the reference captured here stays valid
        // for as long as the dialog exists.
        box->OnChange = [this, &G, slot](TObject*) { SpracheChange(G, slot); };
        (*G.Sprachen)[size_t(slot)] = box;
    }
    QLabel* zeilen = AddLabel(Parent, QStringLiteral("Namen auf          Zeilen aufteilen"), 10, 258);
    G.Zeilen = new TIntInput(Parent);
    G.Zeilen->setGeometry(72, 254, 44, 22);
    SplitLabelAroundInputs(zeilen, {G.Zeilen});
    G.Zeilen->SetMin(1);
    // This upper bound of 8 only holds until Zeigen or SpracheChange sets it to the record's
    // language count.
    G.Zeilen->SetMax(8);
    G.Zeilen->SetAutoRange(true);
    G.Zeilen->OnChangeValue = [this, &G](TObject*) {
        if (FUpdating)
            return;
        // The value goes straight into the dialog's copy of the record; the caller's record is not
        // touched until Execute copies back.
        G.Info->siZeilen = G.Zeilen->Value();
        G.Vorschau->update();
    };
    QLabel* trenner = AddLabel(Parent, QStringLiteral("Trenner zwischen den Namen einer Zeile:"), 10, 290);
    G.Trenner = new QLineEdit(Parent);
    G.Trenner->setGeometry(GruppeBreite - 72, 286, 60, 22);
    PlaceBeside(trenner, G.Trenner);
    G.Trenner->setMaxLength(TrennerLaenge);
    connect(G.Trenner, &QLineEdit::textChanged, this, [this, &G](const QString& Text) {
        if (FUpdating)
            return;
        G.Info->siTrenner = Text;
        G.Vorschau->update();
    });
    auto* vorschau = new TDlgPaintBox(Parent);
    vorschau->setGeometry(10, 318, GruppeBreite - 20, 72);
    // Monate picks the preview's text function once, at construction; the text itself is built
    // from the records on every paint.
    vorschau->OnPaint = [this, vorschau, Monate](QPainter& Canvas) {
        VorschauMalen(Canvas, vorschau, Monate ? MonatsVorschau() : WochentagsVorschau());
    };
    G.Vorschau = vorschau;
}

bool TDlgSprachen::Execute(TSprachenInfo& MonSprachen, TSprachenInfo& TagSprachen)
{
    // The form lives on the stack, and the caller's records are written only after "Übernehmen",
    // so any other way of closing leaves them unchanged.
    TDlgSprachen form;
    form.SetInfos(MonSprachen, TagSprachen);
    CenterFormOnMainForm(form);
    if (form.ShowModal() != mrYes)
        return false;
    MonSprachen = form.FMonSprachen;
    TagSprachen = form.FTagSprachen;
    return true;
}

void TDlgSprachen::SetInfos(const TSprachenInfo& MonSprachen, const TSprachenInfo& TagSprachen)
{
    FMonSprachen = MonSprachen;
    FTagSprachen = TagSprachen;
    Zeigen(FMonGruppe);
    Zeigen(FTagGruppe);
}

void TDlgSprachen::Zeigen(const TGruppe& G)
{
    // The previous flag is restored rather than cleared, so a call made during another update
    // keeps the guard on.
    const bool warLadend = FUpdating;
    FUpdating = true;
    for (size_t slot = 0; slot < 8; ++slot)
        (*G.Sprachen)[slot]->SetValue(G.Info->siSprache[slot]);
    // At least 1, so the maximum never falls below the input's minimum of 1, even when the record
    // counts no language.
    G.Zeilen->SetMax(std::max(G.Info->siSprachen, 1));
    G.Zeilen->SetValue(G.Info->siZeilen);
    G.Trenner->setText(G.Info->siTrenner);
    FUpdating = warLadend;
    G.Vorschau->update();
}

void TDlgSprachen::SpracheChange(const TGruppe& G, int Slot)
{
    if (FUpdating)
        return;
    TSprachenInfo& info = *G.Info;
    // The combo's value is the language stored for the picked entry by SprachenFuellen.
    info.siSprache[size_t(Slot)] = uint8_t((*G.Sprachen)[size_t(Slot)]->Value());
    // Gaps between chosen slots stay; the text routines skip them.
    int32_t anzahl = 1;
    // Slot 0 always counts; the later slots count only when their value is above 1. Example: the
    // values 3, 0, 5, 0, 0, 0, 0, 0 give anzahl 2.
    for (size_t slot = 1; slot < 8; ++slot)
        if (info.siSprache[slot] > 1)
            ++anzahl;
    info.siSprachen = anzahl;
    // The line count is cut to the language count: with 4 lines and 2 languages, siZeilen becomes
    // 2.
    if (info.siZeilen > anzahl)
        info.siZeilen = anzahl;
    // The guard keeps the line input's change handler from writing back while its range and value
    // are adjusted.
    FUpdating = true;
    G.Zeilen->SetMax(anzahl);
    G.Zeilen->SetValue(info.siZeilen);
    FUpdating = false;
    G.Vorschau->update();
}

QString TDlgSprachen::MonatsVorschau() const
{
    // The month preview always uses the full month name, whatever format the calendar itself uses.
    return MonatsText(AktMonat, FMonSprachen, mfName, mnKomplett, false);
}

QString TDlgSprachen::WochentagsVorschau() const
{
    // AktWochentag is clamped to 1..7 and shifted to the zero-based index 0..6, so a 7 yields 6.
    return WochentagsText(std::clamp(int(AktWochentag), 1, 7) - 1, FTagSprachen, tnKomplett, false);
}
