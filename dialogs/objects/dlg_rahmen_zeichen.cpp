/*
 * Lets the user choose a symbol font, a size, a colour and a character, keeping these four values
 * in fields of the dialog. The grid lists the characters the chosen font can draw, and a click on
 * one reports it through OnSelect. Each control's handler writes its field and repaints the
 * preview, which shows the character eight times. Execute writes all four fields back into the
 * caller's object only when the dialog closes with mrYes.
 */
#include "dialogs/objects/dlg_rahmen_zeichen.h"

#include "dialogs/common/range_message.h"
#include "base/basics_forms.h"
#include "base/font_lists.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/objects/mal_flaeche.h"
#include "drawing/symbol_fonts.h"
#include "objects/rahmen_symbole.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int HelpDialog = 176;
// Ten columns of 34-pixel cells make the grid 341 pixels wide, one extra pixel for the closing
// grid line.
constexpr int Spalten = 10;
constexpr int Zelle = 34;
// Pixels per millimetre on the screen.
constexpr double PixelJeMM = 96.0 / 25.4;

// A pixel size below 1 is raised to 1, and fractional sizes are cut down to whole pixels.
QFont SymbolFont(const QString& FontName, double PixelSize)
{
    QFont font(SymbolFontText(FontName, QString()).Font);
    font.setPixelSize(std::max(1, int(PixelSize)));
    return font;
}

}  // namespace

// ---- The character grid

TZeichenGitter::TZeichenGitter(QWidget* Parent) : QWidget(Parent)
{
    setFixedWidth(Spalten * Zelle + 1);
}

// Rebuilds the list from scratch, so a Selected character the new font lacks leaves no selection
// (-1).
void TZeichenGitter::Fill(const QString& FontName, QChar Selected)
{
    FFontName = FontName;
    FFont = SymbolFont(FontName, 20);
    const QFontMetricsF metrics(FFont);
    FZeichen.clear();
    FAuswahl = -1;
    for (int code = 33; code <= 255; ++code) {
        const QChar c(code);
        // Characters the font gives no width are skipped and never take a cell.
        if (metrics.horizontalAdvance(SymbolFontText(FontName, QString(c)).Text) <= 0)
            continue;
        if (c == Selected)
            FAuswahl = int(FZeichen.size());
        FZeichen.push_back(c);
    }
    // Rounds up to whole rows: 95 characters make 10 rows and a height of 341 pixels; an empty
    // font still keeps one row.
    const int zeilen = (int(FZeichen.size()) + Spalten - 1) / Spalten;
    setFixedHeight(std::max(1, zeilen) * Zelle + 1);
    update();
}

QRect TZeichenGitter::CellRect(int Index) const
{
    // Index 23 lies in column 3, row 2, at (102, 68).
    return QRect((Index % Spalten) * Zelle, (Index / Spalten) * Zelle, Zelle, Zelle);
}

void TZeichenGitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setFont(FFont);
    const int zeilen = (int(FZeichen.size()) + Spalten - 1) / Spalten;
    // Every cell of the last row gets its border, including the empty ones after the last
    // character.
    for (int i = 0; i < zeilen * Spalten; ++i) {
        const QRect r = CellRect(i);
        const bool gewaehlt = i == FAuswahl;
        if (gewaehlt)
            painter.fillRect(r, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(r);
        if (i >= int(FZeichen.size()))
            continue;
        painter.setPen(palette().color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(r, Qt::AlignCenter, SymbolFontText(FFontName, QString(FZeichen[size_t(i)])).Text);
    }
}

void TZeichenGitter::mousePressEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    // Clicks left of, above or right of the grid are ignored; a click below the rows yields an
    // index past the end and is dropped as an empty cell.
    if (p.x() < 0 || p.y() < 0 || p.x() >= Spalten * Zelle)
        return;
    const int index = (p.y() / Zelle) * Spalten + p.x() / Zelle;
    // An empty cell is no character.
    if (index >= int(FZeichen.size()))
        return;
    FAuswahl = index;
    update();
    // The selection is repainted even when no handler is attached.
    if (OnSelect)
        OnSelect(FZeichen[size_t(index)]);
}

// ---- The dialog

bool TDlgRahmenZeichen::Execute(TRSFontChar& RSFontChar)
{
    TDlgRahmenZeichen dialog(RSFontChar);
    if (dialog.ShowModal() != mrYes)
        return false;
    // Font name, size, colour and character are written back only on acceptance, each through its
    // own setter.
    RSFontChar.SetFontName(dialog.Schrift());
    RSFontChar.SetFontSize(dialog.Groesse());
    RSFontChar.SetFontColor(dialog.Farbe());
    RSFontChar.SetChar(dialog.Zeichen());
    return true;
}

TDlgRahmenZeichen::TDlgRahmenZeichen(const TRSFontChar& Zeichen, QWidget* Parent)
    : TForm(Parent), FName(Zeichen.FontName()), FSize(Zeichen.FontSize()), FColor(Zeichen.FontColor()),
      FChar(Zeichen.Char()), FVorschauText(QString(8, Zeichen.Char()))
{
    setWindowTitle(QStringLiteral("Rahmen-Zeichen festlegen ..."));
    setFixedSize(ScaleToDPI(372), ScaleToDPI(560));
    SetWidgetHelpContext(this, HelpDialog);
    MsgRangeError = CreateMsgRangeError(this);

    AddLabel(this, QStringLiteral("Schrift:"), 8, 12);
    CBSchrift = new TDataComboBox(this);
    CBSchrift->SetStyle(csDropDownList);
    CBSchrift->setGeometry(70, 8, 290, 24);
    for (int i = 0; i < SymbolFonts.Count(); ++i)
        CBSchrift->Items().Add(SymbolFonts[i]);
    CBSchrift->SetItemIndex(CBSchrift->Items().IndexOf(FName));
    AddLabel(this, QStringLiteral("Größe:"), 8, 44);
    FIGroesse = AddFloatInput(this, QRect(70, 40, 80, 24), 6.0, 100.0, 1, 1, MsgRangeError.get());
    // Starting values are set before any change handler is attached, so setting them fires none of
    // the handlers below.
    FIGroesse->SetValue(FSize);
    AddLabel(this, QStringLiteral("Farbe:"), 170, 44);
    CBFarbe = AddColorBox(this, QRect(220, 40, 140, 24));
    CBFarbe->SetGPColor(FColor);
    DGZeichen = new TZeichenGitter(this);
    DGZeichen->move(8, 72);
    DGZeichen->Fill(FName, FChar);
    PBVorschau = new TMalFlaeche(this, [this](QPainter& Canvas, const QRect& R) { PaintVorschau(Canvas, R); });
    // The preview is placed below the grid at the height the first Fill gave it.
    PBVorschau->setGeometry(8, 72 + DGZeichen->height() + 8, 344, 60);

    BtnUebernehmen = AddButton(this, QStringLiteral("&Übernehmen"), QRect(28, 520, 104, 28));
    BtnUebernehmen->SetDefault(true);
    BtnUebernehmen->OnClick = [this](TObject*) {
        if (InputCanExit(focusWidget()))
            SetModalResult(mrYes);
    };
    BtnVerwerfen = AddButton(this, QStringLiteral("&Verwerfen"), QRect(140, 520, 104, 28));
    BtnVerwerfen->SetModalResult(mrNo);
    BtnVerwerfen->SetCancel(true);
    BtnHilfe = AddButton(this, QStringLiteral("&Hilfe"), QRect(252, 520, 104, 28));
    BtnHilfe->OnClick = [](TObject*) { HelpContext(HelpDialog); };

    CBSchrift->OnChange = [this](TObject*) {
        if (CBSchrift->ItemIndex() < 0)
            return;
        FName = CBSchrift->Text();
        // Refilling tries to keep the current character selected; if the new font lacks it, FChar
        // stays unchanged but nothing is highlighted.
        DGZeichen->Fill(FName, FChar);
        PBVorschau->update();
    };
    FIGroesse->OnChangeValue = [this](TObject*) {
        FSize = float(FIGroesse->Value());
        PBVorschau->update();
    };
    CBFarbe->OnChanged = [this](TObject*) {
        FColor = CBFarbe->GPColor();
        PBVorschau->update();
    };
    DGZeichen->OnSelect = [this](QChar C) {
        FChar = C;
        FVorschauText = QString(8, C);
        PBVorschau->update();
    };
}

TDlgRahmenZeichen::~TDlgRahmenZeichen() = default;

// A symbol size of 30 gives a 15 mm preview, and 60 is capped at 20 mm.
float TDlgRahmenZeichen::VorschauGroesse() const { return std::min(FSize / 2, 20.0f); }

ARGB TDlgRahmenZeichen::VorschauGrund() const
{
    return ARGBBrightness(FColor) <= 192 ? ARGB(0xFFFFFFFF) : ARGB(0xFF808080);
}

void TDlgRahmenZeichen::PaintVorschau(QPainter& Canvas, const QRect& Client)
{
    Canvas.fillRect(Client, QColor::fromRgba(VorschauGrund()));
    // At 96/25.4 pixels per millimetre, a 15 mm preview becomes a font of 56 pixels.
    Canvas.setFont(SymbolFont(FName, VorschauGroesse() * PixelJeMM));
    Canvas.setPen(QColor::fromRgba(FColor));
    Canvas.drawText(Client, Qt::AlignCenter, SymbolFontText(FName, FVorschauText).Text);
}
