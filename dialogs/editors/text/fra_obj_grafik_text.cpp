/*
 * Two editor frames for a graphic-text object. TFraTextFormatierung edits a TTextInfo it points
 * to. SetInfos loads every control with FUpdating set, so their handlers change nothing;
 * afterwards each handler goes through Edit, which applies one change and raises OnChangeFormat.
 * TFraObjGrafikText edits a TFeldGrafikText's text, graphic font, size and line spacing. Text is
 * stored on each keystroke, but the glyph reset and OnGrafikTextChanged wait for a 500 ms pause,
 * and the formatting frame is then told whether the text has one line. FeldEnde must be called
 * when an object goes away, so the frame drops its pointer to it.
 */
#include "dialogs/editors/text/fra_obj_grafik_text.h"

#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_hint_window.h"
#include "controls/num_input.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/text/dlg_graphic_fonts.h"
#include "dialogs/editors/text/text_memo.h"
#include "objects/feld_grafik_text.h"
#include "platform/vcl/string_list.h"
#include "text/graphic_font.h"
#include "text/text_info.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>

#include <array>

namespace {

constexpr int HelpGrafikText = 41;
constexpr int HelpFormat = 62;
constexpr int NoticeDelay = 500;
// Colour of the hint shown over a disabled direction button.
constexpr TColor DisabledHintColor = 0xA6A6FF;

// Each entry carries its position as value, 0, 1, 2; the alignment lists cast it to
// StringAlignment, so Links, Mitte, Rechts give near, center, far.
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

}  // namespace

// --- TFraTextFormatierung

TFraTextFormatierung::TFraTextFormatierung(QWidget* Parent) : QWidget(Parent)
{
    resize(570, 300);
    SetWidgetHelpContext(this, HelpFormat);
    CreateAusrichtung();
    CreateRichtung();
    CreateRichtungPages();
    // Runs last so it scales the geometry the Create methods set.
    ScaleFrameToDPI(this);
}

void TFraTextFormatierung::CreateAusrichtung()
{
    GBAAusrichtung = new TLumGroupBox(this);
    GBAAusrichtung->SetCaption(QStringLiteral("Textausrichtung:"));
    GBAAusrichtung->setGeometry(230, 0, 340, 54);
    AddLabel(GBAAusrichtung, QStringLiteral("Horizontal:"), 10, 24);
    CBHorzAusrichtung = AddList(GBAAusrichtung, QRect(80, 20, 90, 24), {"Links", "Mitte", "Rechts"});
    LbVertAusrichtung = AddLabel(GBAAusrichtung, QStringLiteral("Vertikal:"), 180, 24);
    CBVertAusrichtung = AddList(GBAAusrichtung, QRect(236, 20, 94, 24), {"Oben", "Mitte", "Unten"});
    // OnTextAusrChanged is raised inside Edit, so it is skipped while SetInfos loads or when no
    // object is set.
    CBHorzAusrichtung->OnChange = [this](TObject*) {
        Edit([this](TTextInfo& Info) {
            Info.SetAlignmentH(StringAlignment(CBHorzAusrichtung->Value()));
            if (OnTextAusrChanged)
                OnTextAusrChanged(this);
        });
    };
    CBVertAusrichtung->OnChange = [this](TObject*) {
        Edit([this](TTextInfo& Info) {
            Info.SetAlignmentV(StringAlignment(CBVertAusrichtung->Value()));
            if (OnTextAusrChanged)
                OnTextAusrChanged(this);
        });
    };
}

void TFraTextFormatierung::CreateRichtung()
{
    GBRichtung = new TLumGroupBox(this);
    GBRichtung->SetCaption(QStringLiteral(" Textrichtung: "));
    GBRichtung->setGeometry(0, 0, 220, 300);
    const std::array<std::pair<TMyRadioButton**, std::pair<const char*, const char*>>, 7> radios = {{
        {&RBRichtNormal, {"Normal", "Text wird normal\ndargestellt"}},
        {&RBRichtNachUnten, {"Von oben nach unten", "Entspricht einer Drehung\ndes Textes um -90 Grad"}},
        {&RBRichtNachOben, {"Von unten nach oben", "Entspricht einer Drehung\ndes Textes um 90 Grad"}},
        {&RBRichtSenkrecht, {"Senkrecht", "Der Text wird\nsenkrecht angezeigt"}},
        {&RBRichtGedreht, {"Gedreht", "Text wird innerhalb des\nFeldes gedreht angezeigt"}},
        {&RBRichtKreisfoermig, {"Kreisförmig", "Text wird kreisförmig angeordnet"}},
        {&RBRichtGeschwungen,
         {"Geschwungen", "Der Text wird dem Verlauf\neiner geschwungenen Linie\nangepasst."}},
    }};
    // Rows are 26 pixels apart from 20: Gedreht sits at 124, its angle panel at 150, and the next
    // button at 180 after the 30-pixel gap.
    int top = 20;
    for (const auto& [radio, texts] : radios) {
        *radio = AddRadio(GBRichtung, QString::fromUtf8(texts.first), QRect(10, top, 200, 22));
        (*radio)->setToolTip(QString::fromUtf8(texts.second));
        // Qt sends no hover to a disabled button; the frame watches for it.
        (*radio)->setMouseTracking(true);
        (*radio)->installEventFilter(this);
        TMyRadioButton* self = *radio;
        // The handler finds its direction by comparing its own button with RadioOf for every value
        // from trNormal to trGeschwungen.
        self->OnClick = [this, self](TObject*) {
            Edit([this, self](TTextInfo& Info) {
                for (int r = trNormal; r <= trGeschwungen; ++r)
                    if (RadioOf(r) == self)
                        Info.SetTextRichtung(TTextRichtung(r));
                // Runs after the new direction is stored, so panels and pages follow it before
                // OnChangeFormat is raised.
                UpdateControls();
            });
        };
        top += 26;
        if (radio == &RBRichtGedreht) {
            PnGedreht = AddPanel(GBRichtung, QRect(28, top, 180, 26));
            top += 30;
        }
    }
    // Circular text is not offered for graphic text.
    RBRichtKreisfoermig->hide();
    // Geschwungen takes the hidden button's place, moving from 206 to 180.
    RBRichtGeschwungen->move(RBRichtGeschwungen->x(), RBRichtKreisfoermig->y());

    AddLabel(PnGedreht, QStringLiteral("um"), 0, 5);
    FIGedreht = AddFloatInput(PnGedreht, QRect(26, 2, 70, 22), -90, 90, 1, 1, nullptr);
    AddLabel(PnGedreht, QStringLiteral("Grad"), 102, 5);
    FIGedreht->OnChangeValue = [this](TObject*) {
        Edit([this](TTextInfo& Info) {
            const float angle = float(FIGedreht->Value());
            // Negative input angles are stored as angle + 360: -30 becomes 330; SetInfos maps them
            // back.
            Info.SetTxtAngle(angle < 0 ? angle + 360 : angle);
        });
    };
    // Typing only reports through InputChanged; the value handler above does the storing.
    FIGedreht->OnChangeText = [this](TObject*) { InputChanged(); };
}

void TFraTextFormatierung::CreateRichtungPages()
{
    // Three pages: an empty one for straight directions, one for circular and one for curved text;
    // UpdateControls chooses among them.
    PCTextRichtung = new QStackedWidget(this);
    PCTextRichtung->setGeometry(230, 62, 340, 150);
    TSLeer = new QWidget(PCTextRichtung);
    TSKreisfoermig = new QWidget(PCTextRichtung);
    TSGeschwungen = new QWidget(PCTextRichtung);
    for (QWidget* page : {TSLeer, TSKreisfoermig, TSGeschwungen})
        PCTextRichtung->addWidget(page);

    auto* kreis = new TLumGroupBox(TSKreisfoermig);
    kreis->SetCaption(QStringLiteral("Kreisförmiger Text:"));
    kreis->setGeometry(0, 0, 340, 150);
    RBHalbOben = AddRadio(kreis, QStringLiteral("im Halbkreis oben"), QRect(10, 22, 150, 22));
    RBHalbUnten = AddRadio(kreis, QStringLiteral("im Halbkreis unten"), QRect(10, 46, 150, 22));
    RBVollkreis = AddRadio(kreis, QStringLiteral("ganzer Kreis"), QRect(10, 70, 150, 22));
    for (auto [radio, art] : {std::pair{RBHalbOben, ktaHalbOben}, std::pair{RBHalbUnten, ktaHalbUnten},
                              std::pair{RBVollkreis, ktaVollkreis}})
        radio->OnClick = [this, art = art](TObject*) {
            Edit([this, art](TTextInfo& Info) {
                Info.SetKreisTextArt(art);
                UpdateControls();
            });
        };
    AddLabel(kreis, QStringLiteral("Text beginnt bei:"), 164, 24);
    // Start and end angles are enabled only for the full circle; see UpdateControls.
    FIVonWinkel = AddFloatInput(kreis, QRect(262, 20, 44, 22), 0, 359, 1, 0, nullptr);
    AddLabel(kreis, QStringLiteral("Text endet bei:"), 164, 50);
    FIBisWinkel = AddFloatInput(kreis, QRect(262, 46, 44, 22), 0, 359, 1, 0, nullptr);
    FIVonWinkel->OnChangeValue = [this](TObject*) {
        Edit([this](TTextInfo& Info) { Info.SetVonWinkel(float(FIVonWinkel->Value())); });
    };
    FIBisWinkel->OnChangeValue = [this](TObject*) {
        Edit([this](TTextInfo& Info) { Info.SetBisWinkel(float(FIBisWinkel->Value())); });
    };
    for (TFloatInput* input : {FIVonWinkel, FIBisWinkel})
        input->OnChangeText = [this](TObject*) { InputChanged(); };
    auto* verlauf = new TLumGroupBox(kreis);
    verlauf->SetCaption(QStringLiteral("Textverlauf:"));
    verlauf->setGeometry(10, 94, 324, 50);
    RBNormal = AddRadio(verlauf, QStringLiteral("im Uhrzeigersinn"), QRect(10, 20, 140, 22));
    RBUmgekehrt = AddRadio(verlauf, QStringLiteral("gegen den Uhrzeigersinn"), QRect(150, 20, 170, 22));
    RBNormal->OnClick = [this](TObject*) { Edit([](TTextInfo& Info) { Info.SetUmgekehrt(false); }); };
    RBUmgekehrt->OnClick = [this](TObject*) { Edit([](TTextInfo& Info) { Info.SetUmgekehrt(true); }); };

    auto* geschwungen = new TLumGroupBox(TSGeschwungen);
    geschwungen->SetCaption(QStringLiteral("Geschwungener Text:"));
    geschwungen->setGeometry(0, 0, 340, 150);
    AddLabel(geschwungen, QStringLiteral("Der Verlauf des Textes wird bestimmt durch:"), 10, 24);
    CBTextPfadTyp = new TDataComboBox(geschwungen);
    CBTextPfadTyp->SetStyle(csDropDownList);
    CBTextPfadTyp->setGeometry(10, 44, 320, 24);
    // TextPfadTypTexte may be null, leaving the list empty; each entry keeps the object stored
    // with its text, which the change handler casts to TTextPfadTyp.
    if (TextPfadTypTexte)
        for (int i = 0; i < TextPfadTypTexte->Count(); ++i)
            CBTextPfadTyp->Items().AddObject((*TextPfadTypTexte)[i],
                                             reinterpret_cast<intptr_t>(TextPfadTypTexte->Objects(i)));
    CBTextPfadTyp->OnChange = [this](TObject*) {
        Edit([this](TTextInfo& Info) {
            Info.SetTextPfadTyp(TTextPfadTyp(CBTextPfadTyp->Value()));
            UpdateControls();
        });
    };
    CBRotateChars = AddCheckBox(geschwungen, QStringLiteral("Zeichen werden entsprechend dem Pfadverlauf gedreht"),
                                QRect(10, 78, 324, 22));
    CBRotateChars->OnClick = [this](TObject*) {
        Edit([this](TTextInfo& Info) { Info.SetRotateChars(CBRotateChars->Checked()); });
    };
}

// trNormal and every value not listed give RBRichtNormal.
TMyRadioButton* TFraTextFormatierung::RadioOf(int Richtung) const
{
    switch (Richtung) {
    case trNachUnten: return RBRichtNachUnten;
    case trNachOben: return RBRichtNachOben;
    case trGedreht: return RBRichtGedreht;
    case trSenkrecht: return RBRichtSenkrecht;
    case trKreisfoermig: return RBRichtKreisfoermig;
    case trGeschwungen: return RBRichtGeschwungen;
    default: return RBRichtNormal;
    }
}

void TFraTextFormatierung::SetInfos(TTextInfo& Info)
{
    // FUpdating stays true until return, so the change handlers fired by the setters below, all
    // routed through Edit or InputChanged, do nothing.
    QScopedValueRollback updating(FUpdating, true);
    FInfo = &Info;
    CBHorzAusrichtung->SetValue(Info.AlignmentH());
    CBVertAusrichtung->SetValue(Info.AlignmentV());
    RadioOf(Info.TextRichtung())->setChecked(true);
    const float angle = Info.TxtAngle();
    // Stored angles above 180 show as negatives clamped at -90 (330 shows -30, 200 shows -90);
    // others are clamped at 90, so 120 shows 90.
    FIGedreht->SetValue(angle > 180 ? std::max(angle - 360.0f, -90.0f) : std::min(angle, 90.0f));
    (Info.KreisTextArt() == ktaHalbOben    ? RBHalbOben
     : Info.KreisTextArt() == ktaHalbUnten ? RBHalbUnten
                                           : RBVollkreis)
        ->setChecked(true);
    FIVonWinkel->SetValue(Info.VonWinkel());
    FIBisWinkel->SetValue(Info.BisWinkel());
    (Info.Umgekehrt() ? RBUmgekehrt : RBNormal)->setChecked(true);
    CBTextPfadTyp->SetValue(Info.TextPfadTyp());
    CBRotateChars->setChecked(Info.RotateChars());
    UpdateControls();
}

void TFraTextFormatierung::UpdateControls()
{
    // Does nothing before the first SetInfos.
    if (!FInfo)
        return;
    const TTextRichtung richtung = FInfo->TextRichtung();
    // The angle panel is enabled only for trGedreht and vertical alignment only for straight
    // directions; start and end angles follow the circular kind whatever the direction is.
    PnGedreht->setEnabled(richtung == trGedreht);
    const bool vertikal = richtung != trKreisfoermig && richtung != trGeschwungen;
    LbVertAusrichtung->setEnabled(vertikal);
    CBVertAusrichtung->setEnabled(vertikal);
    const bool vollkreis = FInfo->KreisTextArt() == ktaVollkreis;
    FIVonWinkel->setEnabled(vollkreis);
    FIBisWinkel->setEnabled(vollkreis);
    PCTextRichtung->setCurrentWidget(richtung == trGeschwungen    ? TSGeschwungen
                                     : richtung == trKreisfoermig ? TSKreisfoermig
                                                                  : TSLeer);
}

void TFraTextFormatierung::UpdateTextRichtungen(const QString& Text)
{
    // Text containing a carriage return counts as more than one line; Senkrecht and Geschwungen
    // are then disabled, though a checked one stays checked.
    const bool einzeilig = !Text.contains(QChar(u'\r'));
    RBRichtSenkrecht->setEnabled(einzeilig);
    RBRichtGeschwungen->setEnabled(einzeilig);
}

void TFraTextFormatierung::Edit(const std::function<void(TTextInfo&)>& Apply)
{
    // Every format edit passes this gate: nothing happens while loading or without an object.
    if (FUpdating || !FInfo)
        return;
    Apply(*FInfo);
    if (OnChangeFormat)
        OnChangeFormat(this);
}

void TFraTextFormatierung::InputChanged()
{
    if (!FUpdating && OnChangeInput)
        OnChangeInput(this);
}

bool TFraTextFormatierung::eventFilter(QObject* Watched, QEvent* Event)
{
    // Only direction buttons of GBRichtung are handled, and only when a hint window exists.
    auto* radio = qobject_cast<TMyRadioButton*>(Watched);
    if (radio && radio->parentWidget() == GBRichtung && MyHintWindow) {
        switch (Event->type()) {
        case QEvent::MouseMove:
        case QEvent::Enter:
            // Over a disabled button the single-line notice is shown; over an enabled one any hint
            // belonging to this group's buttons is cancelled.
            if (!radio->isEnabled())
                MyHintWindow->ShowHint(radio, QStringLiteral("Option ist nur bei\reinzeiligem Text verfügbar!"),
                                       DisabledHintColor);
            else if (MyHintWindow->HintControl() && MyHintWindow->HintControl()->parentWidget() == GBRichtung)
                MyHintWindow->Cancel();
            break;
        case QEvent::Leave:
            // Leaving cancels the hint only if it belongs to this button.
            if (MyHintWindow->HintControl() == radio)
                MyHintWindow->Cancel();
            break;
        default: break;
        }
    }
    // The event is always passed on.
    return QWidget::eventFilter(Watched, Event);
}

// --- TFraObjGrafikText

TFraObjGrafikText::TFraObjGrafikText(QWidget* Parent) : QWidget(Parent)
{
    resize(500, 300);
    SetWidgetHelpContext(this, HelpGrafikText);
    MmText = new TPromptMemo(this);
    MmText->setGeometry(0, 0, 500, 150);
    MmText->SetPrompt(QStringLiteral("Geben Sie hier den Text ein."));
    MmText->SetPromptFocused(true);
    MmText->SetScrollBars(ssVertical);
    MmText->OnChange = [this](TObject*) { MmTextChange(); };

    AddLabel(this, QStringLiteral("Grafikschrift:"), 0, 164);
    CBSchrift = new TDataComboBox(this);
    CBSchrift->SetStyle(csOwnerDrawFixed);
    CBSchrift->SetItemHeight(40);
    CBSchrift->setGeometry(100, 158, 222, 46);
    CBSchrift->OnDrawItem = [this](TMyComboBox* Control, int Index, const QRect& Rect, TOwnerDrawState State) {
        CBSchriftDrawItem(Control, Index, Rect, State);
    };
    CBSchrift->OnChange = [this](TObject*) { CBSchriftChange(); };

    AddLabel(this, QStringLiteral("Zeichenhöhe:"), 0, 218);
    FIFontSize = AddFloatInput(this, QRect(100, 214, 70, 22), 5, 100, 1, 1, nullptr);
    AddLabel(this, QStringLiteral("in mm"), 176, 218);
    AddLabel(this, QStringLiteral("Zeilenabstand:"), 0, 248);
    FILineSpace = AddFloatInput(this, QRect(100, 244, 70, 22), 0, 100, 1, 1, nullptr);
    AddLabel(this, QStringLiteral("in % der Zeichenhöhe"), 176, 248);
    FIFontSize->OnChangeValue = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        // The object holds the height times ten: 12.5 entered is stored as 125, and SetInfos
        // divides by 10.
        FFeld->SetFontSize(float(FIFontSize->Value() * 10));
        Notify();
    };
    FILineSpace->OnChangeValue = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetLineSpace(float(FILineSpace->Value()));
        Notify();
    };
    // Typing in either input reports through OnInputChanged, except while loading.
    for (TFloatInput* input : {FIFontSize, FILineSpace})
        input->OnChangeText = [this](TObject*) {
            if (!FUpdating && OnInputChanged)
                OnInputChanged(this);
        };

    BtnSchriftNew = AddButton(this, QStringLiteral("Neue Grafikschrift ..."), QRect(330, 158, 170, 30));
    BtnSchriftNew->OnClick = [this](TObject*) { BtnSchriftNewClick(); };
    BtnSchriftEdit = AddButton(this, QStringLiteral("Grafikschrift bearbeiten ..."), QRect(330, 194, 170, 30));
    BtnSchriftEdit->OnClick = [this](TObject*) { BtnSchriftEditClick(); };

    // Single shot: each text change restarts it, so Timer1Timer runs once after typing pauses for
    // NoticeDelay milliseconds.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(NoticeDelay);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    FillSchriften();
    // No object is set yet, so the edit button starts disabled.
    UpdateSchriftEdit();
    ScaleFrameToDPI(this);
}

void TFraObjGrafikText::FillSchriften()
{
    CBSchrift->Items().Clear();
    // Without a pool the list stays empty; otherwise each entry carries its TGraphicFont as value.
    if (!GraphicsFontsPool)
        return;
    TStringList names;
    GraphicsFontsPool->FillStrings(names);
    for (int i = 0; i < names.Count(); ++i)
        CBSchrift->Items().AddObject(names[i], ItemValue(static_cast<TGraphicFont*>(names.Objects(i))));
}

void TFraObjGrafikText::CBSchriftDrawItem(TMyComboBox* Control, int Index, const QRect& Rect, uint16_t State)
{
    if (Index < 0 || Index >= Control->Items().Count() || !Control->Canvas())
        return;
    // The entry's font draws its own sample; entries without one stay blank.
    if (auto* font = reinterpret_cast<TGraphicFont*>(Control->Items().GetObject(Index)))
        font->DrawListItem(*Control->Canvas(), Bounds(Rect.x(), Rect.y(), Rect.width(), Rect.height()), State);
}

void TFraObjGrafikText::SetInfos(TFeldGrafikText& Feld, TFraTextFormatierung* TextFormatierung)
{
    // The notice of the last keystrokes belongs to the object they changed.
    if (Timer1->isActive())
        Timer1Timer();
    // Set after the pending notice above is flushed, so that notice still goes out for the
    // previous object.
    QScopedValueRollback updating(FUpdating, true);
    FFeld = &Feld;
    FFraTextFormatierung = TextFormatierung;
    MmText->setPlainText(TextToMemo(Feld.Text()));
    // Selects the entry whose value is the object's font.
    CBSchrift->SetData(ItemValue(Feld.GraphicFont()));
    FIFontSize->SetValue(Feld.FontSize() / 10);
    FILineSpace->SetValue(Feld.LineSpace());
    // The memo shows the alignment the page edits and the layout uses: the
    // older scheme's, whatever the text frame's newer one says.
    MmText->SetAlignment(MemoAlignment(Feld.TextInfo().AlignmentH()));
    UpdateSchriftEdit();
    if (TextFormatierung)
        TextFormatierung->UpdateTextRichtungen(Feld.Text());
}

void TFraObjGrafikText::UpdateSchriftEdit()
{
    // A missing font with an empty pool leaves the object without one.
    BtnSchriftEdit->setEnabled(FFeld && FFeld->GraphicFont());
}

void TFraObjGrafikText::TextAusrChanged()
{
    if (!FFeld)
        return;
    // The memo follows the object's horizontal alignment and the glyphs are rebuilt; nothing
    // happens without an object.
    MmText->SetAlignment(MemoAlignment(FFeld->TextInfo().AlignmentH()));
    FFeld->ResetTextChars();
}

void TFraObjGrafikText::MmTextChange()
{
    if (FUpdating || !FFeld)
        return;
    // The text is stored at once; restarting the timer delays the glyph reset and the notice until
    // typing pauses.
    Timer1->stop();
    FFeld->SetText(MemoToText(MmText->toPlainText()));
    Timer1->start();
}

void TFraObjGrafikText::FeldEnde(const TFeldBasis* Feld)
{
    // Only the object being edited is forgotten; the timer is stopped first, so no pending notice
    // fires for it.
    if (Feld != FFeld)
        return;
    Timer1->stop();
    FFeld = nullptr;
}

void TFraObjGrafikText::Timer1Timer()
{
    // Also stops the timer, because SetInfos calls this directly to flush a pending notice.
    Timer1->stop();
    if (!FFeld)
        return;
    FFeld->ResetTextChars();
    if (FFraTextFormatierung)
        FFraTextFormatierung->UpdateTextRichtungen(FFeld->Text());
    if (OnGrafikTextChanged)
        OnGrafikTextChanged(this);
}

void TFraObjGrafikText::Notify()
{
    // Needs FFeld set; every caller in this file checks it first.
    FFeld->ResetTextChars();
    if (OnGrafikTextChanged)
        OnGrafikTextChanged(this);
}

void TFraObjGrafikText::CBSchriftChange()
{
    if (FUpdating || !FFeld)
        return;
    // The selected entry's value is the TGraphicFont stored by FillSchriften.
    FFeld->SetGraphicFont(reinterpret_cast<TGraphicFont*>(CBSchrift->Data()));
    UpdateSchriftEdit();
    Notify();
}

void TFraObjGrafikText::BtnSchriftEditClick()
{
    if (FFeld && FFeld->GraphicFont() && TDlgGraphicFonts::Execute(*FFeld->GraphicFont()))
        Notify();
}

void TFraObjGrafikText::BtnSchriftNewClick()
{
    auto font = std::make_unique<TGraphicFont>();
    // The pool gets the font only when the dialog was accepted and the pool exists; otherwise it
    // is discarded.
    if (!TDlgGraphicFonts::Execute(*font) || !GraphicsFontsPool)
        return;
    // Read before the move, which leaves font empty.
    const QString name = font->Filename();
    GraphicsFontsPool->AddNewFont(std::move(font));
    FillSchriften();
    // The list is rebuilt, so the font is looked up again by file name, then applied through
    // CBSchriftChange as if the user had picked it.
    CBSchrift->SetData(ItemValue(GraphicsFontsPool->FindFont(name)));
    CBSchriftChange();
}
