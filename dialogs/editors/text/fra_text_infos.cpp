/*
 * Edits the layout settings of one TTextInfo: the text direction in a column of radio buttons, a
 * page of options for the circular, curved and shape-filling directions, and horizontal and
 * vertical alignment on a new and an old tab. SetInfos loads every control with FChanging set, so
 * their change signals do nothing; afterwards each user change goes through Edit, which writes
 * into the bound info and fires OnChange. UpdateControls derives from the info which option page
 * shows, which vertical-alignment controls are enabled and whether the old tab exists.
 * UpdateSingleLine enables the directions that need one line of text, using the text the text page
 * passes in through TextChanged, and the event filter explains disabled directions in a hint.
 */
#include "dialogs/editors/text/fra_text_infos.h"

#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_hint_window.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/text/dlg_sonderzeichen.h"
#include "dialogs/editors/text/text_pfad_typen.h"
#include "platform/vcl/string_list.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <array>

namespace {

constexpr int HelpFrame = 62;
constexpr TColor DisabledHintColor = 0xA6A6FF;
// The sign shown in place of a space in the line-feed replacement edit, as the label under that
// edit tells the user.
constexpr QChar BlankSign(0x02FD);

const QString& SingleLineHint()
{
    // Built once, on the first call.
    static const QString text = QStringLiteral("Option ist nur bei\reinzeiligem Text verfügbar!");
    return text;
}

// Each item carries its position as its data value (0, 1, 2, …), and Value and SetValue work with
// these numbers, so the text order must match the enumerations the values are cast to and from.
TDataComboBox* AddList(QWidget* Parent, const QRect& Geometry, std::initializer_list<const char*> Texts)
{
    auto* box = new TDataComboBox(Parent);
    box->SetStyle(csDropDownList);
    box->setGeometry(Geometry);
    int value = 0;
    for (const char* text : Texts)
        box->Items().AddObject(QString::fromUtf8(text), value++);
    return box;
}

// Spaces as the sign that shows them, and back.
QString ShownBlanks(QString Text) { return Text.replace(QChar(u' '), BlankSign); }
// The two are inverse only for text without the sign itself: a BlankSign stored in the info comes
// back as a space.
QString StoredBlanks(QString Text) { return Text.replace(BlankSign, QChar(u' ')); }

}  // namespace

TFraTextInfos::TFraTextInfos(QWidget* Parent) : QWidget(Parent)
{
    resize(570, 340);
    // Placed by coordinates: the lowest controls end at the designed height.
    setMinimumHeight(height());
    SetWidgetHelpContext(this, HelpFrame);
    CreateRichtung();
    CreateRichtungPages();
    CreateAusrichtung();
    ScaleFrameToDPI(this);
}

void TFraTextInfos::CreateRichtung()
{
    GBRichtung = new TLumGroupBox(this);
    GBRichtung->SetCaption(QStringLiteral(" Textrichtung: "));
    GBRichtung->setGeometry(0, 0, 220, 340);
    QWidget* g = GBRichtung;
    const std::array<std::pair<TMyRadioButton**, std::pair<const char*, const char*>>, 9> radios = {{
        {&RBRichtNormal, {"Normal", "Text wird normal\ndargestellt"}},
        {&RBRichtNachUnten, {"Von oben nach unten", "Entspricht einer Drehung\ndes Textes um -90 Grad"}},
        {&RBRichtNachOben, {"Von unten nach oben", "Entspricht einer Drehung\ndes Textes um 90 Grad"}},
        {&RBRichtSenkrecht, {"Senkrecht", "Der Text wird\nsenkrecht angezeigt"}},
        {&RBRichtGedreht, {"Gedreht", "Text wird innerhalb des\nFeldes gedreht angezeigt"}},
        {&RBRichtKreisfoermig, {"Kreisförmig", "Text wird kreisförmig angeordnet"}},
        {&RBRichtGeschwungen,
         {"Geschwungen", "Der Text wird dem Verlauf\neiner geschwungenen Linie\nangepasst."}},
        {&RBRichtFormFuellung,
         {"Text füllt die Form aus",
          "Der Text wird so formatiert,\ndass dieser möglichst komplett\ndie aktuelle Form ausfüllt."}},
        {&RBRichtDeformieren,
         {"Text wird der Form angepasst",
          "Der Text wird - je nach der ausgewählten Form - \nhorizontal, vertikal oder in beide Richtung den "
          "\nFormrändern entsprechend verzerrt."}},
    }};
    for (const auto& [radio, texts] : radios) {
        *radio = AddRadio(g, QString::fromUtf8(texts.first), QRect(10, 0, 200, 22));
        (*radio)->setToolTip(QString::fromUtf8(texts.second));
        // Qt sends no hover to a disabled button; the frame watches for it.
        (*radio)->setMouseTracking(true);
        (*radio)->installEventFilter(this);
        // Copied into a plain variable, since a structured binding cannot be captured before
        // C++20; the lambda keeps the button itself.
        TMyRadioButton* self = *radio;
        self->OnClick = [this, self](TObject*) { RichtungClick(self); };
    }

    // Its top, too, is set by ArrangeRichtungen, just under the rotated radio.
    PnGedreht = AddPanel(g, QRect(28, 0, 180, 26));
    AddLabel(PnGedreht, QStringLiteral("um"), 0, 5);
    FIGedreht = AddFloatInput(PnGedreht, QRect(26, 2, 70, 22), -90, 90, 1, 1, nullptr);
    AddLabel(PnGedreht, QStringLiteral("Grad"), 102, 5);
    FIGedreht->OnChangeValue = [this](TObject*) {
        Edit([this](TTextInfo& Info) {
            const float angle = float(FIGedreht->Value());
            // The input runs from -90 to 90 degrees, while a negative angle is stored as angle +
            // 360: -30 becomes 330. SetInfos maps it back.
            Info.SetTxtAngle(angle < 0 ? angle + 360 : angle);
        });
    };
    FIGedreht->OnChangeText = [this](TObject*) {
        // Reports typing before a value is taken; during loading FChanging keeps it silent.
        if (!FChanging && OnChangeInput)
            OnChangeInput(this);
    };
    ArrangeRichtungen();
}

void TFraTextInfos::CreateRichtungPages()
{
    // UpdateControls picks one of the four pages; TSLeer stays empty for directions without extra
    // options.
    PCTextRichtung = new QStackedWidget(this);
    PCTextRichtung->setGeometry(230, 0, 340, 150);
    TSLeer = new QWidget(PCTextRichtung);
    TSKreisfoermig = new QWidget(PCTextRichtung);
    TSGeschwungen = new QWidget(PCTextRichtung);
    TSTextFuellung = new QWidget(PCTextRichtung);
    for (QWidget* page : {TSLeer, TSKreisfoermig, TSGeschwungen, TSTextFuellung})
        PCTextRichtung->addWidget(page);

    GBKreisfoermig = new TLumGroupBox(TSKreisfoermig);
    GBKreisfoermig->SetCaption(QStringLiteral("Kreisförmiger Text:"));
    GBKreisfoermig->setGeometry(0, 0, 340, 150);
    QWidget* k = GBKreisfoermig;
    RBHalbOben = AddRadio(k, QStringLiteral("im Halbkreis oben"), QRect(10, 22, 150, 22));
    RBHalbUnten = AddRadio(k, QStringLiteral("im Halbkreis unten"), QRect(10, 46, 150, 22));
    RBVollkreis = AddRadio(k, QStringLiteral("ganzer Kreis"), QRect(10, 70, 150, 22));
    RBHalbOben->OnClick = [this](TObject*) { KreisTextArtClick(ktaHalbOben); };
    RBHalbUnten->OnClick = [this](TObject*) { KreisTextArtClick(ktaHalbUnten); };
    RBVollkreis->OnClick = [this](TObject*) { KreisTextArtClick(ktaVollkreis); };
    // The start and end angles apply only to the full circle; KreisTextArtClick and SetInfos
    // enable the panel only for ktaVollkreis.
    PnVollkreis = AddPanel(k, QRect(164, 18, 170, 56));
    AddLabel(PnVollkreis, QStringLiteral("Text beginnt bei:"), 0, 5);
    FIVonWinkel = AddFloatInput(PnVollkreis, QRect(98, 2, 44, 22), 0, 359, 1, 0, nullptr);
    AddLabel(PnVollkreis, QStringLiteral("Grad"), 146, 5);
    AddLabel(PnVollkreis, QStringLiteral("Text endet bei:"), 0, 31);
    FIBisWinkel = AddFloatInput(PnVollkreis, QRect(98, 28, 44, 22), 0, 359, 1, 0, nullptr);
    AddLabel(PnVollkreis, QStringLiteral("Grad"), 146, 31);
    FIVonWinkel->OnChangeValue = [this](TObject*) {
        Edit([this](TTextInfo& Info) { Info.SetVonWinkel(float(FIVonWinkel->Value())); });
    };
    FIBisWinkel->OnChangeValue = [this](TObject*) {
        Edit([this](TTextInfo& Info) { Info.SetBisWinkel(float(FIBisWinkel->Value())); });
    };
    for (TFloatInput* input : {FIVonWinkel, FIBisWinkel})
        input->OnChangeText = [this](TObject*) {
            if (!FChanging && OnChangeInput)
                OnChangeInput(this);
        };
    GBTextVerlauf = new TLumGroupBox(k);
    GBTextVerlauf->SetCaption(QStringLiteral("Textverlauf:"));
    GBTextVerlauf->setGeometry(10, 94, 324, 50);
    RBNormal = AddRadio(GBTextVerlauf, QStringLiteral("im Uhrzeigersinn"), QRect(10, 20, 140, 22));
    RBUmgekehrt = AddRadio(GBTextVerlauf, QStringLiteral("gegen den Uhrzeigersinn"), QRect(150, 20, 170, 22));
    RBNormal->OnClick = [this](TObject*) { Edit([](TTextInfo& Info) { Info.SetUmgekehrt(false); }); };
    RBUmgekehrt->OnClick = [this](TObject*) { Edit([](TTextInfo& Info) { Info.SetUmgekehrt(true); }); };

    GBGeschwungen = new TLumGroupBox(TSGeschwungen);
    GBGeschwungen->SetCaption(QStringLiteral("Geschwungener Text:"));
    GBGeschwungen->setGeometry(0, 0, 340, 150);
    AddLabel(GBGeschwungen, QStringLiteral("Der Verlauf des Textes wird bestimmt durch:"), 10, 24);
    CBTextPfadTyp = new TDataComboBox(GBGeschwungen);
    // A getter rather than the pointer, because FInfo is set later by SetInfos and can change with
    // every call.
    ZeichneTextPfadTypen(*CBTextPfadTyp, [this] { return FInfo; });
    CBTextPfadTyp->setGeometry(10, 44, 320, 24);
    // Without the global list the box stays empty; each item's data is the object stored with its
    // string, compared with Info.TextPfadTyp() in SetInfos.
    if (TextPfadTypTexte)
        for (int i = 0; i < TextPfadTypTexte->Count(); ++i)
            CBTextPfadTyp->Items().AddObject((*TextPfadTypTexte)[i],
                                             reinterpret_cast<intptr_t>(TextPfadTypTexte->Objects(i)));
    CBTextPfadTyp->OnChange = [this](TObject*) {
        Edit([this](TTextInfo& Info) {
            Info.SetTextPfadTyp(TTextPfadTyp(CBTextPfadTyp->Value()));
            // The path type can change what UpdateControls shows, and it runs before Edit fires
            // OnChange.
            UpdateControls();
        });
    };
    CBRotateChars = AddCheckBox(GBGeschwungen, QStringLiteral("Zeichen werden entsprechend dem Pfadverlauf gedreht"),
                                QRect(10, 78, 324, 22));
    CBRotateChars->OnClick = [this](TObject*) {
        Edit([this](TTextInfo& Info) { Info.SetRotateChars(CBRotateChars->Checked()); });
    };

    CPTextFuellung = new TLumCheckPanel(TSTextFuellung);
    CPTextFuellung->SetCaption(QStringLiteral("Zeilentrenner werden ersetzt ..."));
    CPTextFuellung->setGeometry(0, 0, 340, 100);
    AddLabel(CPTextFuellung, QStringLiteral("... durch folgende Zeichenfolge:"), 12, 26);
    EdtLFChars = new QLineEdit(CPTextFuellung);
    EdtLFChars->setGeometry(12, 46, 250, 24);
    EdtLFChars->installEventFilter(this);
    // textEdited ignores setText, so loading in SetInfos stores nothing back.
    connect(EdtLFChars, &QLineEdit::textEdited, this, [this] { EdtLFCharsChange(); });
    BtnSonderzeichen = new TImgSpeedBtn(CPTextFuellung);
    BtnSonderzeichen->SetCaption(QStringLiteral("Ω"));
    BtnSonderzeichen->setToolTip(QStringLiteral("Sonderzeichen auswählen ..."));
    BtnSonderzeichen->setGeometry(268, 46, 26, 24);
    BtnSonderzeichen->OnClick = [this](TObject*) { BtnSonderzeichenClick(); };
    AddLabel(CPTextFuellung, QStringLiteral("(˽ = Leerzeichen)"), 12, 74);
    CPTextFuellung->OnChecked = [this](TObject*) {
        Edit([this](TTextInfo& Info) { Info.SetLFExchange(CPTextFuellung->Checked()); });
    };
}

void TFraTextInfos::CreateAusrichtung()
{
    PCAusrichtung = new QTabWidget(this);
    PCAusrichtung->setGeometry(230, 156, 340, 184);
    // Created without a parent; addTab takes them into the tab widget.
    TSNeueAusricht = new QWidget;
    TSAlteAusricht = new QWidget;
    PCAusrichtung->addTab(TSNeueAusricht, QStringLiteral("Neue ..."));
    PCAusrichtung->addTab(TSAlteAusricht, QStringLiteral("Alte ..."));
    // SetInfos and UpdateControls switch tabs too; Edit ignores those while FChanging is set, so
    // only a switch by the user stores NeueAusricht.
    connect(PCAusrichtung, &QTabWidget::currentChanged, this, [this] { PCAusrichtungChange(); });

    GBNAusrichtung = new TLumGroupBox(TSNeueAusricht);
    GBNAusrichtung->SetCaption(QStringLiteral(" ... Textausrichtung:"));
    GBNAusrichtung->setGeometry(4, 4, 326, 146);
    QWidget* n = GBNAusrichtung;
    AddLabel(n, QStringLiteral("Horizontal:"), 10, 24);
    CBNHorzAusrichtung = AddList(n, QRect(80, 20, 110, 24), {"Links", "Mitte", "Rechts", "Blocksatz", "Blockfüllung"});
    LbNVertAusrichtung = AddLabel(n, QStringLiteral("Vertikal:"), 200, 24);
    CBNVertAusrichtung = AddList(n, QRect(250, 20, 70, 24), {"Oben", "Mitte", "Unten"});
    AddLabel(n, QStringLiteral("Zeilenhöhe:"), 10, 54);
    // Shown in percent from 50 to 200 and stored as a fraction: 150 % is stored as 1.5.
    FIZeilenhoehe = AddFloatInput(n, QRect(80, 50, 70, 22), 50, 200, 1, 1, nullptr);
    AddLabel(n, QStringLiteral("%"), 156, 54);
    CBVarCharWidth = AddCheckBox(n, QStringLiteral("Variable Zeichenbreite"), QRect(10, 78, 300, 20));
    CBVarCharWidth->setToolTip(QStringLiteral("Bei Blocksatz kann die\nZeichenbreite geändert werden."));
    CBTextFill = AddCheckBox(n, QStringLiteral("Text wiederholen"), QRect(10, 100, 300, 20));
    CBAddDescent =
        AddCheckBox(n, QStringLiteral("Platz für Unterlängen immer berücksichtigen"), QRect(10, 122, 310, 20));
    CBNHorzAusrichtung->OnChange = [this](TObject*) {
        Edit([this](TTextInfo& Info) {
            Info.SetJustification(TBTJustification(CBNHorzAusrichtung->Value()));
            TextAusrChanged();
        });
    };
    FIZeilenhoehe->OnChangeValue = [this](TObject*) {
        Edit([this](TTextInfo& Info) { Info.SetZeilenhoehe(float(FIZeilenhoehe->Value() / 100)); });
    };
    FIZeilenhoehe->OnChangeText = [this](TObject*) {
        if (!FChanging && OnChangeInput)
            OnChangeInput(this);
    };
    CBVarCharWidth->OnClick = [this](TObject*) {
        Edit([this](TTextInfo& Info) { Info.SetVarCharWidth(CBVarCharWidth->Checked()); });
    };
    CBAddDescent->OnClick = [this](TObject*) {
        Edit([this](TTextInfo& Info) { Info.SetAddDescent(CBAddDescent->Checked()); });
    };
    CBTextFill->OnClick = [this](TObject*) {
        Edit([this](TTextInfo& Info) {
            Info.SetTextFill(CBTextFill->Checked());
            UpdateControls();
        });
    };

    GBAAusrichtung = new TLumGroupBox(TSAlteAusricht);
    GBAAusrichtung->SetCaption(QStringLiteral(" ... Textausrichtung:"));
    GBAAusrichtung->setGeometry(4, 4, 326, 54);
    QWidget* a = GBAAusrichtung;
    AddLabel(a, QStringLiteral("Horizontal:"), 10, 24);
    CBAHorzAusrichtung = AddList(a, QRect(80, 20, 90, 24), {"Links", "Mitte", "Rechts"});
    LbVertAusrichtung = AddLabel(a, QStringLiteral("Vertikal:"), 180, 24);
    CBAVertAusrichtung = AddList(a, QRect(236, 20, 84, 24), {"Oben", "Mitte", "Unten"});
    CBAHorzAusrichtung->OnChange = [this](TObject*) {
        Edit([this](TTextInfo& Info) {
            Info.SetAlignmentH(StringAlignment(CBAHorzAusrichtung->Value()));
            TextAusrChanged();
        });
    };
    // One vertical list per tab, both showing the same value; VertAusrichtungChange keeps them
    // equal.
    for (TDataComboBox* box : {CBAVertAusrichtung, CBNVertAusrichtung})
        box->OnChange = [this, box](TObject*) { VertAusrichtungChange(box); };

    GBLangerText = new TLumGroupBox(TSAlteAusricht);
    GBLangerText->SetCaption(QStringLiteral(" Zu langen Text ... "));
    GBLangerText->setGeometry(4, 62, 326, 84);
    RBAbschneiden = AddRadio(GBLangerText, QStringLiteral("... abschneiden"), QRect(10, 20, 300, 22));
    RBUmbrechen =
        AddRadio(GBLangerText, QStringLiteral("... auf mehrere Zeilen\n    umbrechen"), QRect(10, 42, 300, 36));
    RBAbschneiden->OnClick = [this](TObject*) {
        Edit([this](TTextInfo& Info) {
            Info.SetWordBreak(false);
            // Whether long text wraps can decide whether the text has one line, so the single-line
            // directions are checked again.
            UpdateSingleLine();
        });
    };
    RBUmbrechen->OnClick = [this](TObject*) {
        Edit([this](TTextInfo& Info) {
            Info.SetWordBreak(true);
            UpdateSingleLine();
        });
    };
}

// Stacks the visible direction radios from top 20 in steps of 26, adding 30 for the angle panel
// after the rotated radio; a hidden radio leaves no gap. With all nine visible, Gedreht sits at
// 124, the panel at 150 and Kreisfoermig at 180.
void TFraTextInfos::ArrangeRichtungen()
{
    int top = 20;
    for (TMyRadioButton* radio : {RBRichtNormal, RBRichtNachUnten, RBRichtNachOben, RBRichtSenkrecht, RBRichtGedreht,
                                  RBRichtKreisfoermig, RBRichtGeschwungen, RBRichtFormFuellung, RBRichtDeformieren}) {
        // isHidden rather than isVisible: before the frame is shown no child counts as visible,
        // but only an explicitly hidden one counts as hidden.
        if (radio->isHidden())
            continue;
        radio->move(radio->x(), top);
        top += 26;
        if (radio == RBRichtGedreht) {
            PnGedreht->move(PnGedreht->x(), top);
            top += 30;
        }
    }
}

TTextRichtung TFraTextInfos::RichtungOf(const TMyRadioButton* Radio) const
{
    // Relies on trNormal to trDeformiert covering every direction without gaps; a button not found
    // gives trNormal.
    for (int r = trNormal; r <= trDeformiert; ++r)
        if (RadioOf(TTextRichtung(r)) == Radio)
            return TTextRichtung(r);
    return trNormal;
}

TMyRadioButton* TFraTextInfos::RadioOf(TTextRichtung Richtung) const
{
    switch (Richtung) {
    case trNormal: return RBRichtNormal;
    case trNachUnten: return RBRichtNachUnten;
    case trNachOben: return RBRichtNachOben;
    case trGedreht: return RBRichtGedreht;
    case trSenkrecht: return RBRichtSenkrecht;
    case trKreisfoermig: return RBRichtKreisfoermig;
    case trGeschwungen: return RBRichtGeschwungen;
    case trFormFuellung: return RBRichtFormFuellung;
    case trDeformiert: return RBRichtDeformieren;
    }
    // Reached only for a value outside the listed directions.
    return RBRichtNormal;
}

QString TFraTextInfos::TextPfadItemText(int Index) const
{
    return TextPfadTypText(*CBTextPfadTyp, Index, FInfo);
}

// ---- Loading

void TFraTextInfos::SetInfos(TTextInfo& Info, TTextRichtungen Erlaubt)
{
    // Every setValue and setChecked below fires its handler, which stops at the FChanging check;
    // the rollback restores the flag on return.
    QScopedValueRollback changing(FChanging, true);
    FInfo = &Info;
    PCAusrichtung->setCurrentWidget(Info.NeueAusricht() ? TSNeueAusricht : TSAlteAusricht);

    CBAHorzAusrichtung->SetValue(Info.AlignmentH());
    CBAVertAusrichtung->SetValue(Info.AlignmentV());
    (Info.WordBreak() ? RBUmbrechen : RBAbschneiden)->setChecked(true);
    CBNHorzAusrichtung->SetValue(Info.Justification());
    // Both tabs' vertical lists take the same AlignmentV.
    CBNVertAusrichtung->SetValue(Info.AlignmentV());
    // Fraction to percent: 1.2 shows as 120.
    FIZeilenhoehe->SetValue(double(Info.Zeilenhoehe()) * 100);
    CBVarCharWidth->setChecked(Info.VarCharWidth());
    CBTextFill->setChecked(Info.TextFill());
    CBAddDescent->setChecked(Info.AddDescent());

    RadioOf(Info.TextRichtung())->setChecked(true);
    const float angle = Info.TxtAngle();
    // A stored angle above 180 shows as negative, at least -90: 330 shows as -30, and 200 as -90.
    // Up to 180 it shows at most 90, so 120 shows as 90. Only the shown value is clipped; the info
    // keeps its angle.
    FIGedreht->SetValue(angle > 180 ? std::max(angle - 360.0f, -90.0f) : std::min(angle, 90.0f));

    const bool kreis = Erlaubt.Contains(trKreisfoermig);
    RBRichtKreisfoermig->setVisible(kreis);
    // When the direction is not allowed, its radio is hidden and the circle controls keep their
    // previous values.
    if (kreis) {
        (Info.KreisTextArt() == ktaHalbOben    ? RBHalbOben
         : Info.KreisTextArt() == ktaHalbUnten ? RBHalbUnten
                                               : RBVollkreis)
            ->setChecked(true);
        PnVollkreis->setEnabled(Info.KreisTextArt() == ktaVollkreis);
        FIVonWinkel->SetValue(Info.VonWinkel());
        FIBisWinkel->SetValue(Info.BisWinkel());
        (Info.Umgekehrt() ? RBUmgekehrt : RBNormal)->setChecked(true);
    }
    const bool geschwungen = Erlaubt.Contains(trGeschwungen);
    RBRichtGeschwungen->setVisible(geschwungen);
    if (geschwungen) {
        CBTextPfadTyp->SetValue(Info.TextPfadTyp());
        CBRotateChars->setChecked(Info.RotateChars());
    }
    RBRichtFormFuellung->setVisible(Erlaubt.Contains(trFormFuellung));
    RBRichtDeformieren->setVisible(Erlaubt.Contains(trDeformiert));
    // The radios' visibility may have changed above, so the column is stacked again.
    ArrangeRichtungen();

    CPTextFuellung->SetChecked(Info.LFExchange());
    EdtLFChars->setText(ShownBlanks(Info.LFExChars()));
    // Runs while FChanging is still set; on shape filling it may call SetNeueAusricht on the info
    // directly, without OnChange.
    UpdateControls();
}

void TFraTextInfos::UpdateControls()
{
    if (!FInfo)
        return;
    const TTextRichtung richtung = FInfo->TextRichtung();
    PnGedreht->setEnabled(richtung == trGedreht);
    // Vertical alignment is disabled for the circular, curved and shape-filling directions.
    const bool vertikal = richtung != trKreisfoermig && richtung != trGeschwungen && richtung != trFormFuellung;
    LbVertAusrichtung->setEnabled(vertikal);
    LbNVertAusrichtung->setEnabled(vertikal);
    CBAVertAusrichtung->setEnabled(vertikal);
    CBNVertAusrichtung->setEnabled(vertikal);

    // Circular and curved text get their own pages; the line-feed page shows for shape filling, or
    // for repeated text on the new tab unless the text is vertical; any other case shows the empty
    // page.
    QWidget* page = TSLeer;
    if (richtung == trKreisfoermig)
        page = TSKreisfoermig;
    else if (richtung == trGeschwungen)
        page = TSGeschwungen;
    else if (richtung == trFormFuellung
             || (PCAusrichtung->currentWidget() == TSNeueAusricht && CBTextFill->Checked() && richtung != trSenkrecht))
        page = TSTextFuellung;
    PCTextRichtung->setCurrentWidget(page);

    const int alte = PCAusrichtung->indexOf(TSAlteAusricht);
    // Shape filling always uses the new alignment: the tab is forced and hidden, and the info set.
    // The FChanging scope keeps this tab switch from running PCAusrichtungChange.
    if (richtung == trFormFuellung) {
        {
            QScopedValueRollback changing(FChanging, true);
            PCAusrichtung->setCurrentWidget(TSNeueAusricht);
        }
        FInfo->SetNeueAusricht(true);
        PCAusrichtung->setTabVisible(alte, false);
    } else {
        PCAusrichtung->setTabVisible(alte, true);
    }
}

void TFraTextInfos::UpdateSingleLine()
{
    if (!FInfo)
        return;
    // FText is the last text passed to TextChanged, and empty before the first call.
    const bool einzeilig = FInfo->OnlyOneLine(FText);
    RBRichtSenkrecht->setEnabled(einzeilig);
    RBRichtGeschwungen->setEnabled(einzeilig);
}

void TFraTextInfos::TextChanged(const QString& Text)
{
    FText = Text;
    UpdateSingleLine();
}

void TFraTextInfos::FormChanged(TTextRichtungen DoDisable)
{
    // Only these three directions depend on the form; other radios are left as they are. A
    // DoDisable holding only trGeschwungen enables the circular and shape-filling radios.
    for (TTextRichtung richtung : {trKreisfoermig, trGeschwungen, trFormFuellung})
        RadioOf(richtung)->setEnabled(!DoDisable.Contains(richtung));
}

void TFraTextInfos::ChangeEnabled(bool Value)
{
    // WA_Disabled is set only when this widget itself was disabled, so a disabled parent does not
    // count; an unchanged value does nothing.
    if (Value == !testAttribute(Qt::WA_Disabled))
        return;
    setEnabled(Value);
    for (QWidget* group : std::initializer_list<QWidget*>{GBRichtung, GBNAusrichtung, GBAAusrichtung, GBLangerText})
        group->setEnabled(Value);
    // Re-enabling keeps the angle panel off unless the rotated direction is chosen, as
    // UpdateControls does.
    PnGedreht->setEnabled(Value && RBRichtGedreht->Checked());
}

// ---- The handlers

void TFraTextInfos::Edit(const std::function<void(TTextInfo&)>& Apply)
{
    // Every user edit passes here: nothing happens while loading or unbound, and whatever Apply
    // updates is done before OnChange fires.
    if (FChanging || !FInfo)
        return;
    Apply(*FInfo);
    if (OnChange)
        OnChange(this);
}

void TFraTextInfos::RichtungClick(TMyRadioButton* Radio)
{
    Edit([this, Radio](TTextInfo& Info) {
        Info.SetTextRichtung(RichtungOf(Radio));
        UpdateControls();
    });
}

void TFraTextInfos::KreisTextArtClick(TKreisTextArt Art)
{
    Edit([this, Art](TTextInfo& Info) {
        // The panel follows at once, since no UpdateControls runs after a change of art.
        Info.SetKreisTextArt(Art);
        PnVollkreis->setEnabled(Art == ktaVollkreis);
    });
}

void TFraTextInfos::PCAusrichtungChange()
{
    Edit([this](TTextInfo& Info) {
        // The tab shown is the value stored, so the tab switch is itself the edit.
        Info.SetNeueAusricht(PCAusrichtung->currentWidget() == TSNeueAusricht);
        UpdateControls();
        UpdateSingleLine();
    });
}

void TFraTextInfos::VertAusrichtungChange(TDataComboBox* Box)
{
    if (FChanging || !FInfo)
        return;
    // The other list mirrors the choice; setting it under FChanging keeps its own OnChange from
    // running this handler again.
    TDataComboBox* other = Box == CBAVertAusrichtung ? CBNVertAusrichtung : CBAVertAusrichtung;
    {
        QScopedValueRollback changing(FChanging, true);
        other->SetValue(Box->Value());
    }
    // Must follow the rollback, since Edit does nothing while FChanging is set.
    Edit([this, Box](TTextInfo& Info) {
        Info.SetAlignmentV(StringAlignment(Box->Value()));
        TextAusrChanged();
    });
}

void TFraTextInfos::TextAusrChanged()
{
    // A separate event for alignment changes; called inside Edit, so it fires before OnChange.
    if (OnTextAusrChanged)
        OnTextAusrChanged(this);
}

void TFraTextInfos::EdtLFCharsChange()
{
    // The info gets real spaces in place of the shown signs.
    Edit([this](TTextInfo& Info) { Info.SetLFExChars(StoredBlanks(EdtLFChars->text())); });
}

void TFraTextInfos::BtnSonderzeichenClick()
{
    // The dialog offers the characters of the edit's own font family.
    QString fontname = EdtLFChars->font().family();
    QChar ch;
    if (TDlgSonderzeichen::Execute(fontname, ch, false, false) == mrCancel)
        return;
    // Inserting counts as an edit and stores the text.
    EdtLFChars->insert(ch == QChar(u' ') ? QString(BlankSign) : QString(ch));
}

// ---- The hint over a disabled direction

void TFraTextInfos::ShowDisabledHint(QWidget* Control)
{
    if (!MyHintWindow)
        return;
    // The default text speaks of single-line text; OnGetDisabledText lets the host give another
    // reason, for instance for a direction turned off by FormChanged.
    QString text = SingleLineHint();
    if (OnGetDisabledText)
        OnGetDisabledText(this, Control, text);
    MyHintWindow->ShowHint(Control, text, DisabledHintColor);
}

bool TFraTextInfos::eventFilter(QObject* Watched, QEvent* Event)
{
    // A space without Ctrl or Alt is swallowed and replaced by the sign; Ctrl+Space and Alt+Space
    // reach the edit unchanged.
    if (Watched == EdtLFChars && Event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Space
        && !(static_cast<QKeyEvent*>(Event)->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // A typed blank shows as its sign, so that it can be seen.
        EdtLFChars->insert(QString(BlankSign));
        return true;
    }
    auto* radio = qobject_cast<TMyRadioButton*>(Watched);
    // The parent test keeps the hint logic to the direction column.
    if (radio && radio->parentWidget() == GBRichtung) {
        switch (Event->type()) {
        case QEvent::MouseMove:
        case QEvent::Enter:
            // A disabled radio shows its hint; an enabled one closes a hint still open for another
            // direction radio, while hints of other controls stay.
            if (!radio->isEnabled()) {
                ShowDisabledHint(radio);
            } else if (MyHintWindow) {
                const QWidget* shown = MyHintWindow->HintControl();
                if (shown && shown->parentWidget() == GBRichtung)
                    MyHintWindow->Cancel();
            }
            break;
        case QEvent::Leave:
            // Leaving closes the hint only when it belongs to this radio.
            if (MyHintWindow && MyHintWindow->HintControl() == radio)
                MyHintWindow->Cancel();
            break;
        default:
            break;
        }
    }
    // Every event is passed on, so the watched controls still get their own handling.
    return QWidget::eventFilter(Watched, Event);
}
