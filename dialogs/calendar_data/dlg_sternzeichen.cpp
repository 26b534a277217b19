/*
 * Edits the zodiac signs through TDatenDialog without a list object and without new or deleted
 * entries. FuelleSternzeichen gives the list. The panel shows a sign's period, name, symbol,
 * colour, pattern and visibility. The buttons below switch the zodiac file, save it under another
 * name or pick the symbols' font. The shared values SZeichenDatei, SZSymbolFont, SZSymbole and
 * SZStart are changed directly. FChanged marks unsaved changes, which AenderungenSichern offers to
 * write before a file switch and Execute writes at the end. With a print file loaded, changing
 * signs, switching files and picking fonts are disabled.
 */
#include "dialogs/calendar_data/dlg_sternzeichen.h"

#include "base/basics_folders.h"
#include "calendar_data/datum_texte.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/sternzeichen.h"
#include "controls/app_help.h"
#include "controls/cb_spezial.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/dlg_colors.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "dialogs/calendar_data/dlg_szeichen_symbs.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/string_list.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int32_t SternzeichenHelpContext = 2401;
// Both file dialogs filter on this extension, and the save dialog adds it. DateiName drops it
// again, so a file is known by its base name alone.
const QString Filter = QStringLiteral("Sternzeichen-Dateien (*.dzksz)");

const TSternzeichen* Zeichen(const TObject* Info)
{
    return static_cast<const TSternzeichen*>(Info);
}

QLabel* Label(QWidget* Parent, const QString& Text, const QRect& Rect)
{
    auto* label = new QLabel(Text, Parent);
    label->setGeometry(Rect);
    return label;
}

// The name of a chosen file: without folder and extension.
QString DateiName(const QString& Datei)
{
    // completeBaseName drops the folder and only the last suffix: "/x/Herbst.v2.dzksz" gives
    // "Herbst.v2".
    return QFileInfo(Datei).completeBaseName();
}

}  // namespace

TDlgSternzeichen::TDlgSternzeichen(QWidget* Parent) : TDatenDialog(Parent, TTeile{false, false, false, false})
{
    setWindowTitle(QStringLiteral("Verwaltung der Sternzeichen"));
    SetWidgetHelpContext(this, SternzeichenHelpContext);
    BtnNeu->hide();
    BtnLoeschen->hide();
    BtnAendern->SetCaption(QStringLiteral("&Ändern"));
    BtnOK->SetCaption(QStringLiteral("&Übernehmen"));
    BtnCancel->SetCaption(QStringLiteral("&Verwerfen"));

    // The panel's widgets have fixed pixel rectangles. SetzeGroesse then sizes the dialog, and the
    // lower rows start from that height.
    TxtSternzeichen = Label(PnInfo, QString(), QRect(10, 8, 330, 20));
    Label(PnInfo, QStringLiteral("&Bezeichnung:"), QRect(10, 38, 90, 20));
    EdtBezeichnung = new QLineEdit(PnInfo);
    EdtBezeichnung->setGeometry(104, 36, 180, 22);
    TxtSymbol = Label(PnInfo, QString(), QRect(292, 30, 40, 36));
    TxtSymbol->setAlignment(Qt::AlignCenter);
    auto* markierung = new QGroupBox(QStringLiteral("Markierung:"), PnInfo);
    markierung->setGeometry(10, 70, 320, 90);
    Label(markierung, QStringLiteral("Farbe:"), QRect(10, 24, 60, 20));
    CBFarbe = new TLumColorBox(markierung);
    CBFarbe->setGeometry(80, 22, 120, 24);
    // The signs keep the class library's colours, without opacity.
    CBFarbe->OnBtnClick = [](TObject*, TColor& Color, uint8_t&, bool& Changed) {
        // false keeps opacity out of the colour dialog, so the alpha argument stays untouched.
        // Changed tells the box whether to take Color.
        Changed = TDlgColors::Execute(Color, false);
    };
    Label(markierung, QStringLiteral("Muster:"), QRect(10, 56, 60, 20));
    CBMuster = new TCBBrushStyles(markierung);
    // The pattern box offers only these seven brush styles.
    CBMuster->SetShowStyles(BrushStyleBit(bsSolid) | BrushStyleBit(bsHorizontal) | BrushStyleBit(bsVertical)
                            | BrushStyleBit(bsFDiagonal) | BrushStyleBit(bsBDiagonal) | BrushStyleBit(bsCross)
                            | BrushStyleBit(bsDiagCross));
    CBMuster->setGeometry(80, 54, 160, 24);
    CBAnzeigen = new QCheckBox(QStringLiteral("Anzeigen:"), PnInfo);
    // RightToLeft places the check box after its caption.
    CBAnzeigen->setLayoutDirection(Qt::RightToLeft);
    CBAnzeigen->setGeometry(10, 168, 100, 20);
    SetzeGroesse(340, 200);

    // The file and the symbols' font below the list and the panel.
    const int y = height();
    // y is the height left by SetzeGroesse, so the file row starts at the old bottom edge.
    // setFixedSize adds 94 pixels for that row and the font box.
    Label(this, QStringLiteral("Datei:"), QRect(8, y, 50, 20));
    TxtSZDatei = Label(this, QString(), QRect(60, y, 180, 20));
    BtnSZDatei = AddButton(this, QStringLiteral("Andere Datei ..."), QRect(250, y - 4, 130, 27));
    BtnSZSpeichern = AddButton(this, QStringLiteral("Speichern unter ..."), QRect(390, y - 4, 140, 27));
    auto* symbole = new QGroupBox(QStringLiteral("Symbole aus Zeichensatz:"), this);
    symbole->setGeometry(8, y + 30, width() - 16, 56);
    TxtFontname = Label(symbole, QString(), QRect(10, 24, 240, 20));
    BtnZeichensatz = AddButton(symbole, QStringLiteral("Anderer Zeichensatz ..."), QRect(260, 20, 170, 27));
    setFixedSize(width(), y + 94);

    MsgNameLeer->Info.Clear();
    MsgNameLeer->Info.Add(QStringLiteral("Das Feld \"Bezeichnung\" darf nicht leer sein!"));
    DlgSpeichern = NeueFrage(this, QStringLiteral("Speichern?"),
                             {"Sollen die Änderungen in die ", "Datei \"%s\" geschrieben werden?"});
    DlgSpeichern->SetBtnDefault(1);
    // The two %s take the file that failed and the file still in use, in AndereDatei's order.
    MsgLeseFehler = NeueMeldung(this, QStringLiteral("Fehler beim Lesen!"), mtWarning,
                                {"Beim Lesen der Datei \"%s\" ist ein Fehler aufgetreten!", "",
                                 "Es wird weiter die ursprünglich", "ausgewählte Datei (\"%s\") verwendet."});

    BtnSZDatei->OnClick = [this](TObject*) { BtnSZDateiClick(); };
    BtnSZSpeichern->OnClick = [this](TObject*) { BtnSZSpeichernClick(); };
    BtnZeichensatz->OnClick = [this](TObject*) { BtnZeichensatzClick(); };
}

bool TDlgSternzeichen::Execute()
{
    TDlgSternzeichen form;
    // Oeffnen must run before ShowModal to fill the file name, the font and the list.
    form.Oeffnen();
    form.ShowModal();
    // Changes not written by a file switch or by "Speichern unter" go into whatever SZeichenDatei
    // names at this point.
    if (form.Changed())
        SchreibeSternzeichen();
    return true;
}

void TDlgSternzeichen::Oeffnen()
{
    TxtSZDatei->setText(SZeichenDatei);
    ZeigeFont();
    Init();
}

void TDlgSternzeichen::SetEditing(bool Editing)
{
    TDatenDialog::SetEditing(Editing);
    // During editing, each file and font control is off, so the file cannot change under an open
    // edit. With a print file loaded, only saving under another name stays available.
    const bool druck = DruckdateiGeladen();
    BtnAendern->setEnabled(!Editing && FAktInfo && !druck);
    BtnSZDatei->setEnabled(!Editing && !druck);
    BtnSZSpeichern->setEnabled(!Editing);
    TxtSZDatei->setEnabled(!Editing);
    BtnZeichensatz->setEnabled(!Editing && !druck);
}

void TDlgSternzeichen::ZeigeFont()
{
    TxtFontname->setText(SZSymbolFont);
}

void TDlgSternzeichen::ZeigeSymbol(const TObject* Info)
{
    const TSternzeichenSymbol symbol = Info ? SternzeichenSymbol(*Zeichen(Info)) : TSternzeichenSymbol{};
    // A sign without its own font uses SZSymbolFont. With a null Info the text is empty, and the
    // shared font is still set.
    QFont font(symbol.Font.isEmpty() ? SZSymbolFont : symbol.Font);
    font.setPixelSize(24);
    TxtSymbol->setFont(font);
    TxtSymbol->setText(symbol.Text);
}

TKalenderListe* TDlgSternzeichen::Liste() const
{
    // There is no list object; the signs come from FuelleSternzeichen alone.
    return nullptr;
}

void TDlgSternzeichen::FuelleListe(TStringList& Strings)
{
    FuelleSternzeichen(Strings);
}

// The twelve signs are fixed: "Neu" and "Löschen" are hidden, so nothing
// is made, added or deleted.
std::unique_ptr<TObject> TDlgSternzeichen::NeuerEintrag()
{
    return nullptr;
}

void TDlgSternzeichen::EintragHinzufuegen(std::unique_ptr<TObject>)
{
}

void TDlgSternzeichen::EintragLoeschen(TObject*)
{
}

QString TDlgSternzeichen::EintragName(const TObject* Info) const
{
    // The list shows the fixed szName, while the editable text is szBezeichnung.
    return Zeichen(Info)->szName;
}

QLineEdit* TDlgSternzeichen::NameEdit() const
{
    return EdtBezeichnung;
}

void TDlgSternzeichen::FelderZeigen(const TObject* Info)
{
    const TSternzeichen* zeichen = Zeichen(Info);
    ZeigeSymbol(Info);
    // A null Info clears each field: no colour, no pattern, unchecked.
    if (!zeichen) {
        TxtSternzeichen->clear();
        EdtBezeichnung->clear();
        CBFarbe->SetInnerColor(clNone);
        CBMuster->setCurrentIndex(-1);
        CBAnzeigen->setChecked(false);
        return;
    }
    // Shows szName with its first and last day, each given as day and month through TTMMText.
    TxtSternzeichen->setText(QStringLiteral("%1 (%2 - %3)")
                                 .arg(zeichen->szName, TTMMText(zeichen->szVonTag, zeichen->szVonMonat),
                                      TTMMText(zeichen->szBisTag, zeichen->szBisMonat)));
    EdtBezeichnung->setText(zeichen->szBezeichnung);
    CBFarbe->SetInnerColor(zeichen->szFuellFarbe);
    // The stored pattern number is cast to TBrushStyle for the box; FelderUebernehmen stores the
    // box's Value back.
    CBMuster->SetValue(TBrushStyle(zeichen->szFuellMuster));
    CBAnzeigen->setChecked(zeichen->szAnzeigen);
}

void TDlgSternzeichen::FelderUebernehmen(TObject* Info)
{
    auto* zeichen = static_cast<TSternzeichen*>(Info);
    zeichen->szBezeichnung = EdtBezeichnung->text().trimmed();
    zeichen->szFuellFarbe = CBFarbe->InnerColor();
    zeichen->szFuellMuster = CBMuster->Value();
    zeichen->szAnzeigen = CBAnzeigen->isChecked();
}

void TDlgSternzeichen::AenderungenSichern()
{
    // Nothing is asked without changes. Any answer but Yes returns early without writing, and
    // FChanged stays set.
    if (!FChanged || DlgSpeichern->ExecuteParams({SZeichenDatei}) != mrYes)
        return;
    SchreibeSternzeichen();
    FChanged = false;
}

void TDlgSternzeichen::BtnSZDateiClick()
{
    // Ignored while editing or with a print file, as SetEditing disables the button then.
    if (FEditing || DruckdateiGeladen())
        return;
    // Pending changes are offered for the current file before another file replaces the signs in
    // memory.
    AenderungenSichern();
    // An empty result means the dialog was cancelled.
    const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Sternzeichen ..."), DatenVerzeichnis, Filter);
    if (!datei.isEmpty())
        AndereDatei(datei);
}

void TDlgSternzeichen::AndereDatei(const QString& Datei)
{
    // The label holds the file in use; it feeds the error message and the restore on failure.
    const QString vorher = TxtSZDatei->text();
    // LeseSternzeichen takes no argument, so the new name must be set before reading; a failure
    // restores it below.
    SZeichenDatei = DateiName(Datei);
    if (LeseSternzeichen()) {
        TxtSZDatei->setText(SZeichenDatei);
        ZeigeFont();
        // Cleared before FillList, so no sign of the previous file stays selected.
        FAktInfo = nullptr;
        FillList();
        // The freshly read file has no pending changes.
        FChanged = false;
        return;
    }
    MsgLeseFehler->ExecuteParams({SZeichenDatei, vorher});
    SZeichenDatei = vorher;
}

void TDlgSternzeichen::BtnSZSpeichernClick()
{
    if (FEditing)
        return;
    AenderungenSichern();
    QFileDialog dialog(this, QStringLiteral("Sternzeichen speichern unter ..."), DatenVerzeichnis, Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("dzksz"));
    // selectedFiles is checked before its first entry is taken.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SpeichernUnter(dialog.selectedFiles().constFirst());
}

void TDlgSternzeichen::SpeichernUnter(const QString& Datei)
{
    // A name without characters has no file.
    const QString name = DateiName(Datei);
    if (name.isEmpty())
        return;
    // The signs are written under the new name, which becomes the file in use; being saved,
    // nothing is pending.
    SZeichenDatei = name;
    SchreibeSternzeichen();
    TxtSZDatei->setText(SZeichenDatei);
    FChanged = false;
}

void TDlgSternzeichen::BtnZeichensatzClick()
{
    // Ignored while editing or with a print file, as SetEditing disables the button then.
    if (FEditing || DruckdateiGeladen())
        return;
    // The dialog changes the font, symbols and start in place; false means there is nothing to
    // show or save.
    if (!TDlgSZeichenSymbs::Execute(SZSymbolFont, SZSymbole, SZStart))
        return;
    FChanged = true;
    ZeigeFont();
    // The current sign's symbol is drawn again with the possibly new font and characters.
    ZeigeSymbol(FAktInfo);
}
