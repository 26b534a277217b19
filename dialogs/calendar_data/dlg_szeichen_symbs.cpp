/*
 * Lets the user pick a symbol font and, from a grid of the characters that font draws, the
 * character for one zodiac sign. SternzeichenSymbole then gives the following signs the following
 * codes. Oeffnen loads the state with FUpdate set, so the signal handlers ignore the combo and
 * grid changes it makes itself. FuelleGitter builds one cell per drawable code and stores the code
 * in CodeRole, and ZeigeFont draws the cells and the preview through SymbolSchriftZeichen. A cell
 * click or a sign change rebuilds FSymbole through BaueSymbole, while a font change only redraws.
 * Execute runs the dialog modally and copies the state back only on mrYes.
 */
#include "dialogs/calendar_data/dlg_szeichen_symbs.h"

#include "base/layout_fonts.h"
#include "calendar_data/sternzeichen.h"
#include "controls/app_help.h"
#include "controls/image_buttons.h"
#include "platform/vcl/string_list.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int32_t SymbsHelpContext = 177;
constexpr int Spalten = 10;
constexpr int ZellGroesse = 36;
// The grid offers the codes 33 to 255, which is 223 codes; SternzeichenSymbole wraps within this
// same range.
constexpr int32_t ErsterCode = 33;
constexpr int32_t LetzterCode = 255;
// The cell text comes from SymbolSchriftZeichen and may differ from the code, so the code itself
// is kept in this role and read back on clicks and redraws.
constexpr int CodeRole = Qt::UserRole + 1;

// The grid, the preview and the width test in FuelleGitter all use this 22-pixel font, so a code
// is measured the way it is drawn.
QFont SymbolFont(const QString& Font)
{
    QFont font(Font);
    font.setPixelSize(22);
    return font;
}

}  // namespace

// Example with twelve signs, Start 11 and Code 254: sign index 10 gets 254 and index 11 gets 255,
// then index 0 gets 256 - 223 = 33 and index 1 gets 34, and so on up to index 9.
QString SternzeichenSymbole(QString Symbole, int32_t Start, int32_t Code)
{
    // Padding makes indices 0..11 valid; characters beyond the twelfth are left as they are.
    if (Symbole.size() < SternzeichenAnzahl)
        Symbole = Symbole.leftJustified(SternzeichenAnzahl, u' ');
    for (int i = 0; i < SternzeichenAnzahl; ++i) {
        const int zeichen = (Start - 1 + i) % SternzeichenAnzahl;
        int32_t code = Code + i;
        // A single subtraction is enough while Code is at most 255, since Code + 11 then wraps to
        // at most 43.
        if (code > LetzterCode)
            code -= LetzterCode - ErsterCode + 1;
        Symbole[zeichen] = QChar(char16_t(code));
    }
    return Symbole;
}

TDlgSZeichenSymbs::TDlgSZeichenSymbs(QWidget* Parent) : TForm(Parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Symbole für Sternzeichen festlegen ..."));
    SetWidgetHelpContext(this, SymbsHelpContext);
    auto* fontLabel = new QLabel(QStringLiteral("Symbolschrift:"), this);
    fontLabel->setGeometry(8, 10, 120, 20);
    CBFontName = new QComboBox(this);
    CBFontName->setGeometry(130, 8, 260, 24);
    SGZeichen = new QTableWidget(this);
    SGZeichen->setColumnCount(Spalten);
    SGZeichen->horizontalHeader()->hide();
    SGZeichen->verticalHeader()->hide();
    SGZeichen->horizontalHeader()->setDefaultSectionSize(ZellGroesse);
    SGZeichen->verticalHeader()->setDefaultSectionSize(ZellGroesse);
    SGZeichen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGZeichen->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid shows six rows of 36 pixels; more rows scroll.
    SGZeichen->setGeometry(8, 40, Spalten * ZellGroesse + 20, 6 * ZellGroesse + 4);
    auto* signLabel = new QLabel(QStringLiteral("Ausgewähltes Symbol entspricht dem Sternzeichen:"), this);
    signLabel->setGeometry(8, 272, 300, 20);
    CBSternzeichen = new QComboBox(this);
    CBSternzeichen->setGeometry(8, 294, 180, 24);
    TStringList namen;
    FuelleSternzeichen(namen);
    for (int i = 0; i < namen.Count(); ++i)
        CBSternzeichen->addItem(namen[i]);
    PnPreview = new QLabel(this);
    PnPreview->setFrameShape(QFrame::StyledPanel);
    PnPreview->setAlignment(Qt::AlignCenter);
    PnPreview->setGeometry(8, 326, Spalten * ZellGroesse + 20, 44);
    BtnOK = new TImgButton(this);
    BtnOK->SetCaption(QStringLiteral("&Übernehmen"));
    // Execute takes the values only on mrYes, so this result, not mrOk, marks acceptance.
    BtnOK->SetModalResult(mrYes);
    BtnOK->SetDefault(true);
    BtnOK->setGeometry(Spalten * ZellGroesse - 160, 380, 88, 27);
    BtnCancel = new TImgButton(this);
    BtnCancel->SetCaption(QStringLiteral("&Verwerfen"));
    BtnCancel->SetModalResult(mrNo);
    BtnCancel->SetCancel(true);
    BtnCancel->setGeometry(Spalten * ZellGroesse - 64, 380, 88, 27);
    setFixedSize(Spalten * ZellGroesse + 36, 416);

    // Every handler returns early while FUpdate is set, so the changes Oeffnen makes do not
    // trigger BaueSymbole.
    connect(SGZeichen, &QTableWidget::cellClicked, this, &TDlgSZeichenSymbs::SGZeichenClick);
    connect(CBSternzeichen, &QComboBox::currentIndexChanged, this, [this] { CBSternzeichenChange(); });
    connect(CBFontName, &QComboBox::currentIndexChanged, this, [this] { CBFontNameChange(); });
}

// Oeffnen must run before ShowModal; the reference parameters stay untouched unless the user
// accepts.
bool TDlgSZeichenSymbs::Execute(QString& FontName, QString& Symbole, int32_t& Start)
{
    TDlgSZeichenSymbs form;
    form.Oeffnen(FontName, Symbole, Start);
    if (form.ShowModal() != mrYes)
        return false;
    FontName = form.FontName();
    Symbole = form.Symbole();
    Start = form.Start();
    return true;
}

void TDlgSZeichenSymbs::Oeffnen(const QString& FontName, const QString& Symbole, int32_t Start)
{
    // clear, addItems and setCurrentIndex below emit currentIndexChanged; FUpdate keeps the
    // handlers from acting on them.
    FUpdate = true;
    FFontName = FontName;
    FSymbole = Symbole;
    // An out-of-range start is clamped, so start 0 becomes sign 1 and start 15 becomes sign 12.
    FStart = std::clamp(Start, 1, SternzeichenAnzahl);
    // The chosen cell is the character already stored at the start sign. It is 0 when the string
    // is too short, which leaves no cell selected and makes BaueSymbole do nothing.
    FZchnIdx = FStart <= FSymbole.size() ? FSymbole[FStart - 1].unicode() : 0;
    CBSternzeichen->setCurrentIndex(FStart - 1);
    // The symbol fonts, and the current one whether installed or not.
    CBFontName->clear();
    CBFontName->addItems(SymbolFonts().ToQStringList());
    // This guarantees that findText below finds the entry, so the combo always has a current
    // index.
    if (CBFontName->findText(FFontName) < 0)
        CBFontName->addItem(FFontName);
    CBFontName->setCurrentIndex(CBFontName->findText(FFontName));
    // The grid must exist before ZeigeFont, which only sets the fonts and texts of cells that are
    // already there.
    FuelleGitter();
    ZeigeFont();
    FUpdate = false;
}

// The codes kept are measured only in the font given to Oeffnen; CBFontNameChange redraws these
// cells without rebuilding them.
void TDlgSZeichenSymbs::FuelleGitter()
{
    SGZeichen->clear();
    SGZeichen->setRowCount(0);
    int zelle = 0;
    for (int32_t code = ErsterCode; code <= LetzterCode; ++code) {
        const TSternzeichenSymbol symbol = SymbolSchriftZeichen(FFontName, QChar(char16_t(code)));
        // A code whose text has zero width in its font gets no cell, and later cells move up to
        // fill the gap.
        if (QFontMetrics(SymbolFont(symbol.Font)).horizontalAdvance(symbol.Text) <= 0)
            continue;
        // A row is added when a cell starts a new row: cell 10 sets the row count to 2, so the
        // last row may be only partly filled.
        if (zelle % Spalten == 0)
            SGZeichen->setRowCount(zelle / Spalten + 1);
        auto* item = new QTableWidgetItem;
        item->setData(CodeRole, code);
        item->setTextAlignment(Qt::AlignCenter);
        SGZeichen->setItem(zelle / Spalten, zelle % Spalten, item);
        // Selects the cell of the character found for the start sign in Oeffnen.
        if (code == FZchnIdx)
            SGZeichen->setCurrentCell(zelle / Spalten, zelle % Spalten);
        ++zelle;
    }
}

void TDlgSZeichenSymbs::ZeigeFont()
{
    for (int zeile = 0; zeile < SGZeichen->rowCount(); ++zeile)
        for (int spalte = 0; spalte < Spalten; ++spalte)
            if (QTableWidgetItem* item = SGZeichen->item(zeile, spalte)) {
                const TSternzeichenSymbol symbol =
                    SymbolSchriftZeichen(FFontName, QChar(char16_t(item->data(CodeRole).toInt())));
                item->setFont(SymbolFont(symbol.Font));
                item->setText(symbol.Text);
            }
    // The preview font is the font of the last character's symbol, or FFontName when FSymbole is
    // empty.
    QString vorschau;
    QString font = FFontName;
    for (const QChar zeichen : FSymbole) {
        const TSternzeichenSymbol symbol = SymbolSchriftZeichen(FFontName, zeichen);
        vorschau += symbol.Text;
        font = symbol.Font;
    }
    PnPreview->setFont(SymbolFont(font));
    PnPreview->setText(vorschau);
}

void TDlgSZeichenSymbs::BaueSymbole()
{
    // A value below 33, including the 0 for "no cell", means no character has been chosen, so the
    // symbols stay unchanged.
    if (FZchnIdx < ErsterCode)
        return;
    FSymbole = SternzeichenSymbole(FSymbole, FStart, FZchnIdx);
    ZeigeFont();
}

void TDlgSZeichenSymbs::SGZeichenClick(int Zeile, int Spalte)
{
    const QTableWidgetItem* item = SGZeichen->item(Zeile, Spalte);
    // Cells left empty in the last row have no item and are ignored.
    if (FUpdate || !item)
        return;
    FZchnIdx = item->data(CodeRole).toInt();
    BaueSymbole();
}

void TDlgSZeichenSymbs::CBSternzeichenChange()
{
    // The index is -1 while the combo is empty.
    if (FUpdate || CBSternzeichen->currentIndex() < 0)
        return;
    // The chosen character now goes to the new sign, and every other sign moves along with it.
    FStart = CBSternzeichen->currentIndex() + 1;
    BaueSymbole();
}

void TDlgSZeichenSymbs::CBFontNameChange()
{
    // Only the drawing changes; the codes in FSymbole stay the same.
    if (FUpdate || CBFontName->currentIndex() < 0)
        return;
    FFontName = CBFontName->currentText();
    ZeigeFont();
}
