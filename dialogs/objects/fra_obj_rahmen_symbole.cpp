/*
 * Builds and drives the symbol pages of the frame object's dialog, where the frame's symbols can
 * be a font character, a loaded graphic or a shape, each with a horizontal variant and an optional
 * vertical one. BuildSymbolPage creates the controls once and wires their handlers, and each
 * handler writes into the bound object FFeld through Write. FillSymbole copies the object's values
 * back into the controls. FGrafik holds the graphics that the graphic previews paint, one for each
 * direction. A vertical graphic stays in FGrafik after it is switched off, so GrafikVChecked can
 * bring it back. BuildSymbolPage must run before FillSymbole, and FillSymbole needs a bound FFeld.
 */
#include "dialogs/objects/fra_obj_rahmen.h"

#include "dialogs/open_file/dlg_open_file.h"
#include "base/environment.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/objects/dlg_rahmen_zeichen.h"
#include "dialogs/objects/dlg_shape_info.h"
#include "dialogs/objects/frame_loading.h"
#include "dialogs/objects/mal_flaeche.h"
#include "drawing/gp_colors.h"
#include "drawing/my_graphics.h"
#include "drawing/symbol_fonts.h"
#include "objects/feld_rahmen.h"
#include "objects/shape_info.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/vcl/math_utils.h"

#include <QFileInfo>

namespace {

// Side in pixels of each square symbol preview.
constexpr int Vorschau = 56;

// Turns a Qt integer rectangle into the float rectangle that TMyGraphics drawing calls take.
TGPRectF ToRectF(const QRect& R) { return TGPRectF(float(R.x()), float(R.y()), float(R.width()), float(R.height())); }

// The sides of the seven squares of a size entry, as steps of two pixels
// below the full side.
constexpr int GroessenStufen[RSVarGroesseCount][7] = {
    {0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 2, 1, 0}, {3, 2, 1, 0, 1, 2, 3}, {0, 1, 2, 3, 4, 5, 6},
    {6, 5, 4, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1, 0}};

}  // namespace

// The seite lambda builds the same layout on all three symbol sheets. In each array, index 0 is
// the horizontal control and index 1 is the vertical one, and the handlers below index them with a
// bool.
void TFraObjRahmen::BuildSymbolPage()
{
    // One page of a symbol kind: the horizontal symbol, and the vertical one
    // inside "vertikal anders:".
    const auto seite = [](TMyTabSheet* Sheet, std::array<QWidget*, 2>& Vorschauen,
                              std::array<TImgButton*, 2>& Knoepfe, TLumCheckPanel*& CPVertikal,
                              const std::function<void(QPainter&, const QRect&, bool)>& Paint) {
        // The horizontal group sits on the left and the vertical check panel on the right, at the
        // same size, so both previews line up.
        TLumGroupBox* horizontal = AddGroup(Sheet, QStringLiteral("horizontal:"), QRect(4, 4, 216, 164));
        CPVertikal = new TLumCheckPanel(Sheet);
        CPVertikal->SetCaption(QStringLiteral("vertikal anders:"));
        CPVertikal->setGeometry(228, 4, 216, 164);
        QWidget* eltern[] = {horizontal, CPVertikal};
        for (int v = 0; v < 2; ++v) {
            // Paint is captured by value because it refers to a temporary std::function that dies
            // when seite returns. v is captured so that one painter serves both previews.
            Vorschauen[size_t(v)] = new TMalFlaeche(eltern[v], [Paint, v](QPainter& Canvas, const QRect& R) {
                Paint(Canvas, R, v == 1);
            });
            Vorschauen[size_t(v)]->setGeometry(8, 22, Vorschau, Vorschau);
            // The choose button sits to the right of the 56-pixel preview.
            Knoepfe[size_t(v)] = AddButton(eltern[v], QStringLiteral("Auswählen ..."), QRect(72, 36, 120, 26));
        }
    };
    seite(TSZeichen, PBZeichen, BtnZeichen, CPZeichenV,
          [this](QPainter& Canvas, const QRect& R, bool V) { DrawZeichen(Canvas, R, V); });
    seite(TSGrafiken, PBGrafik, BtnGrafik, CPGrafikV,
          [this](QPainter& Canvas, const QRect& R, bool V) { DrawGrafik(Canvas, R, V); });
    seite(TSShapes, PBShape, BtnShape, CPShapeV,
          [this](QPainter& Canvas, const QRect& R, bool V) { DrawShape(Canvas, R, V); });
    // The graphic size inputs are added only to the graphic sheet, in the same parent as each
    // preview: the horizontal group or the vertical check panel.
    for (int v = 0; v < 2; ++v) {
        QWidget* eltern = PBGrafik[size_t(v)]->parentWidget();
        AddLabel(eltern, QStringLiteral("Breite:"), 8, 90);
        // The range is 2 to 30 mm in steps of 0.1, and the object stores tenths of a millimetre.
        // For example, 12.3 mm is written as Round(123.0) = 123.
        FIGrafikBreite[size_t(v)] = AddFloatInput(eltern, QRect(72, 86, 80, 24), 2.0, 30.0, 0.1, 1, MsgRangeError.get());
        AddLabel(eltern, QStringLiteral("Höhe:"), 8, 122);
        FIGrafikHoehe[size_t(v)] = AddFloatInput(eltern, QRect(72, 118, 80, 24), 2.0, 30.0, 0.1, 1, MsgRangeError.get());
        AddLabel(eltern, QStringLiteral("mm"), 158, 90);
        AddLabel(eltern, QStringLiteral("mm"), 158, 122);
        const bool vertikal = v == 1;
        // meta reads FFeld on each call, so a handler always reaches the info of the object bound
        // at the time of the change, not at build time.
        const auto meta = [this, vertikal] { return vertikal ? FFeld->SMetaInfoV() : FFeld->SMetaInfoH(); };
        FIGrafikBreite[size_t(v)]->OnChangeValue = [this, v, meta](TObject*) {
            // Nothing is written while the controls are being loaded, without an object, or when
            // this direction has no graphic.
            if (!FUpdating && FFeld && meta())
                Write([&] { meta()->SetWidth(Round(FIGrafikBreite[size_t(v)]->Value() * 10)); });
        };
        FIGrafikHoehe[size_t(v)]->OnChangeValue = [this, v, meta](TObject*) {
            if (!FUpdating && FFeld && meta())
                Write([&] { meta()->SetHeight(Round(FIGrafikHoehe[size_t(v)]->Value() * 10)); });
        };
        // The character dialog edits the object's character in place. On cancel, nothing is
        // repainted or reported.
        BtnZeichen[size_t(v)]->OnClick = [this, vertikal](TObject*) {
            if (!FFeld || !TDlgRahmenZeichen::Execute(vertikal ? FFeld->SFontCharV() : FFeld->SFontCharH()))
                return;
            PBZeichen[vertikal]->update();
            Changed();
        };
        BtnGrafik[size_t(v)]->OnClick = [this, vertikal](TObject*) { GrafikAuswaehlen(vertikal); };
        BtnShape[size_t(v)]->OnClick = [this, vertikal](TObject*) {
            if (!FFeld || !TDlgShapeInfo::Execute(vertikal ? FFeld->SShapeInfoV() : FFeld->SShapeInfoH(), false))
                return;
            PBShape[vertikal]->update();
            Changed();
        };
    }
    // The vertical character preview is repainted because DrawZeichen greys it out while this
    // panel is unchecked.
    CPZeichenV->OnChecked = [this](TObject*) {
        Write([&] { FFeld->SetSFontVert(CPZeichenV->Checked()); });
        PBZeichen[1]->update();
    };
    // Same as for characters: DrawShape is told whether the vertical shape is switched off.
    CPShapeV->OnChecked = [this](TObject*) {
        Write([&] { FFeld->SetSShapeVert(CPShapeV->Checked()); });
        PBShape[1]->update();
    };
    // Switching the vertical graphic creates or frees the object's vertical info, so it needs more
    // than a flag.
    CPGrafikV->OnChecked = [this](TObject*) { GrafikVChecked(); };

    // SymbolPageChange switches this caption between rotating and mirroring according to the
    // symbol kind.
    CBSRSpiegeln = AddCheckBox(TSSymbol, QStringLiteral("Symbole drehen"), QRect(8, 212, 200, 20));
    CBSRSpiegeln->OnClick = [this](TObject*) { Write([&] { FFeld->SetSSpiegeln(CBSRSpiegeln->Checked()); }); };
    AddLabel(TSSymbol, QStringLiteral("Abstand der Symbole: "), 8, 244);
    // 0 to 10 mm, stored in tenths of a millimetre like the graphic sizes.
    FISMinAbstand = AddFloatInput(TSSymbol, QRect(160, 240, 80, 24), 0.0, 10.0, 0.1, 1, MsgRangeError.get());
    AddLabel(TSSymbol, QStringLiteral("mm"), 246, 244);
    FISMinAbstand->OnChangeValue = [this](TObject*) {
        Write([&] { FFeld->SetSMinAbstand(Round(FISMinAbstand->Value() * 10)); });
    };
    TLumGroupBox* ganze =
        AddGroup(TSSymbol, QStringLiteral("Damit nur ganze Symbole ausgegeben werden ..."), QRect(8, 270, 440, 70));
    RBAbstaendeVergroessern =
        AddRadio(ganze, QStringLiteral("... die Abstände der Symbole ggf. vergrößern."), QRect(12, 22, 420, 20));
    RBRahmenVerkleinern = AddRadio(ganze, QStringLiteral("... die Breite bzw. die Höhe des Rahmens verkleinern."),
                                   QRect(12, 44, 420, 20));
    // Each radio writes only when it becomes checked. A true SFixAbstand means the frame shrinks,
    // and false means the gaps grow.
    for (TMyRadioButton* knopf : {RBAbstaendeVergroessern, RBRahmenVerkleinern})
        knopf->OnClick = [this, knopf](TObject*) {
            if (knopf->Checked())
                Write([&] { FFeld->SetSFixAbstand(knopf == RBRahmenVerkleinern); });
        };
    AddLabel(TSSymbol, QStringLiteral("Symbolgröße:"), 8, 356);
    // The entries carry no text, only their index as data. DrawGroesse paints each one as a row of
    // squares.
    CBSymbolGroesse = new TDataComboBox(TSSymbol);
    CBSymbolGroesse->SetStyle(csOwnerDrawFixed);
    CBSymbolGroesse->SetItemHeight(22);
    CBSymbolGroesse->setGeometry(110, 350, 150, 28);
    for (int i = 0; i < RSVarGroesseCount; ++i)
        CBSymbolGroesse->Items().AddObject(QString(), i);
    CBSymbolGroesse->OnDrawItem = [this](TMyComboBox*, int Index, const QRect& Rect, TOwnerDrawState) {
        DrawGroesse(Index, Rect);
    };
    PnVerkleinerung = AddPanel(TSSymbol, QRect(270, 350, 180, 28));
    AddLabel(PnVerkleinerung, QStringLiteral("Verkleinerung:"), 0, 6);
    // The shrinking is shown as a percentage from 20 to 80 and stored as the remaining size: 50 %
    // gives SMinGroesse 50, and 30 % gives 70.
    FIVerkleinerung = AddIntInput(PnVerkleinerung, QRect(92, 2, 60, 24), 20, 80, MsgRangeError.get());
    FIVerkleinerung->SetValue(50);
    AddLabel(PnVerkleinerung, QStringLiteral("%"), 158, 6);
    CBSymbolGroesse->OnChange = [this](TObject*) {
        const int index = CBSymbolGroesse->ItemIndex();
        // A negative index means nothing is selected, so nothing is written.
        if (index < 0)
            return;
        // Shrinking means nothing when all symbols have equal size, so its panel is disabled for
        // rsvGleich.
        PnVerkleinerung->setEnabled(index != rsvGleich);
        Write([&] { FFeld->SetSVarGroesse(TRSVarGroesse(index)); });
    };
    FIVerkleinerung->OnChangeValue = [this](TObject*) {
        Write([&] { FFeld->SetSMinGroesse(100 - FIVerkleinerung->Value()); });
    };
}

// Copies the bound object's symbol settings into the controls, then repaints all six previews.
void TFraObjRahmen::FillSymbole()
{
    PCSymbole->setCurrentIndex(FFeld->SymbolArt());
    CPZeichenV->SetChecked(FFeld->SFontVert());
    CPShapeV->SetChecked(FFeld->SShapeVert());
    for (const bool vertikal : {false, true}) {
        const TRSMetaInfo* meta = vertikal ? FFeld->SMetaInfoV() : FFeld->SMetaInfoH();
        // The previews get fresh graphics built from each direction's stored EMF, or none. This
        // drops any graphic loaded earlier for another object.
        FGrafik[vertikal] = meta ? std::make_unique<TGPMetafile>(meta->EMF()) : nullptr;
    }
    CPGrafikV->SetChecked(FFeld->SMetaInfoV() != nullptr);
    ShowGrafikGroesse(false);
    ShowGrafikGroesse(true);
    // The vertical graphic button is usable only while a vertical graphic exists, matching the
    // check state set just above.
    BtnGrafik[1]->setEnabled(FFeld->SMetaInfoV() != nullptr);
    // Called directly so that the caption of the rotate/mirror box follows the loaded symbol kind.
    SymbolPageChange();
    CBSRSpiegeln->SetChecked(FFeld->SSpiegeln());
    // Stored tenths are shown as millimetres, for example 15 becomes 1.5.
    FISMinAbstand->SetValue(FFeld->SMinAbstand() / 10.0);
    RBRahmenVerkleinern->SetChecked(FFeld->SFixAbstand());
    RBAbstaendeVergroessern->SetChecked(!FFeld->SFixAbstand());
    CBSymbolGroesse->SetItemIndex(FFeld->SVarGroesse());
    FIVerkleinerung->SetValue(100 - FFeld->SMinGroesse());
    PnVerkleinerung->setEnabled(FFeld->SVarGroesse() != rsvGleich);
    for (QWidget* w : {PBZeichen[0], PBZeichen[1], PBGrafik[0], PBGrafik[1], PBShape[0], PBShape[1]})
        w->update();
}

// The sheet index is the symbol kind: it is cast to TRSymbolArt and written back, and -1 (no
// sheet) is ignored.
void TFraObjRahmen::SymbolPageChange()
{
    const int art = PCSymbole->currentIndex();
    if (art < 0)
        return;
    CBSRSpiegeln->SetCaption(art == rsaEMFImage ? QStringLiteral("Symbole spiegeln")
                                                : QStringLiteral("Symbole drehen"));
    Write([&] { FFeld->SetSymbolArt(TRSymbolArt(art)); });
}

// Without a graphic, the inputs show 10 mm, which is the 100 tenths that LoadSymbolGrafik gives a
// new graphic, and they stay disabled.
void TFraObjRahmen::ShowGrafikGroesse(bool Vertikal)
{
    const TRSMetaInfo* meta = Vertikal ? FFeld->SMetaInfoV() : FFeld->SMetaInfoH();
    FIGrafikBreite[Vertikal]->SetValue(meta ? meta->Width() / 10.0 : 10.0);
    FIGrafikHoehe[Vertikal]->SetValue(meta ? meta->Height() / 10.0 : 10.0);
    FIGrafikBreite[Vertikal]->setEnabled(meta != nullptr);
    FIGrafikHoehe[Vertikal]->setEnabled(meta != nullptr);
}

// Returns without change when there is no object or the file dialog is cancelled.
void TFraObjRahmen::GrafikAuswaehlen(bool Vertikal)
{
    if (!FFeld
        || !TDlgOpenFile::Execute(bfftGraphic, OldSymbolPath, SymbolPath, QStringLiteral("Symbol auswählen:")))
        return;
    LoadSymbolGrafik(Vertikal, TDlgOpenFile::Instance().Filename());
}

// Returns false, with the object unchanged, if there is no object or the file is no usable
// graphic. Otherwise the object gets new meta info for the direction and the preview shows the
// graphic.
bool TFraObjRahmen::LoadSymbolGrafik(bool Vertikal, const QString& FileName)
{
    if (!FFeld)
        return false;
    auto grafik = std::make_unique<TGPMetafile>(FileName);
    // A graphic that loads but has zero width or height is treated like an unreadable one.
    if (grafik->GetLastStatus() != Ok || grafik->GetWidth() == 0 || grafik->GetHeight() == 0) {
        MsgGrafikFehler->Info.Clear();
        MsgGrafikFehler->Info.Add(
            QStringLiteral("Die Datei \"%1\" ist keine lesbare Grafik.").arg(QFileInfo(FileName).fileName()));
        MsgGrafikFehler->Execute();
        return false;
    }
    // A symbol the object has keeps its size with the new graphic.
    const TRSMetaInfo* alt = Vertikal ? FFeld->SMetaInfoV() : FFeld->SMetaInfoH();
    // A first graphic gets 100 tenths, that is 10 mm, per side.
    const int32_t breite = alt ? alt->Width() : 100;
    const int32_t hoehe = alt ? alt->Height() : 100;
    if (Vertikal)
        FFeld->CreateMetaInfoV(*grafik, breite, hoehe);
    else
        FFeld->CreateMetaInfoH(*grafik, breite, hoehe);
    // FGrafik takes ownership only after the object's info has been built from the graphic.
    FGrafik[Vertikal] = std::move(grafik);
    ShowGrafikGroesse(Vertikal);
    PBGrafik[Vertikal]->update();
    Changed();
    return true;
}

// Handles three cases. Unchecking frees the vertical info but keeps FGrafik[1]. Checking rebuilds
// the info from FGrafik[1] if one was loaded. Checking without any graphic only enables the choose
// button.
void TFraObjRahmen::GrafikVChecked()
{
    if (FUpdating || !FFeld)
        return;
    const bool an = CPGrafikV->Checked();
    BtnGrafik[1]->setEnabled(an);
    if (FFeld->SMetaInfoV()) {
        if (!an)
            FFeld->FreeMetaInfoV();
    } else if (an && FGrafik[1]) {
        // The graphic loaded before in this dialog comes back with the
        // sizes still shown.
        FFeld->CreateMetaInfoV(*FGrafik[1], Round(FIGrafikBreite[1]->Value() * 10),
                               Round(FIGrafikHoehe[1]->Value() * 10));
    }
    // The size inputs stay disabled while checked without a graphic, until one is loaded.
    const bool groesse = an && FFeld->SMetaInfoV();
    FIGrafikBreite[1]->setEnabled(groesse);
    FIGrafikHoehe[1]->setEnabled(groesse);
    PBGrafik[1]->update();
    Changed();
}

void TFraObjRahmen::DrawZeichen(QPainter& Canvas, const QRect& Client, bool Vertikal)
{
    if (!FFeld) {
        Canvas.fillRect(Client, Qt::white);
        return;
    }
    const TRSFontChar& zeichen = Vertikal ? FFeld->SFontCharV() : FFeld->SFontCharH();
    // Bright font colours (brightness 193 or more) get a grey background so that the character
    // stays visible.
    Canvas.fillRect(Client, ARGBBrightness(zeichen.FontColor()) >= 193 ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white));
    const TSymbolText text = SymbolFontText(zeichen.FontName(), QString(zeichen.Char()));
    QFont font(text.Font);
    font.setPointSizeF(10);
    Canvas.setFont(font);
    // A vertical character that is switched off is drawn in a fixed grey instead of its colour.
    const bool grau = Vertikal && !CPZeichenV->Checked();
    Canvas.setPen(QColor::fromRgba(grau ? 0xFFC0C0C0 : zeichen.FontColor()));
    Canvas.drawText(Client, Qt::AlignCenter, text.Text);
}

void TFraObjRahmen::DrawGrafik(QPainter& Canvas, const QRect& Client, bool Vertikal)
{
    Canvas.fillRect(Client, Qt::white);
    // A direction with no loaded graphic shows only the white background.
    if (!FGrafik[Vertikal])
        return;
    TMyGraphics graphics(&Canvas, false, true);
    graphics.DrawImage(FGrafik[Vertikal].get(), ToRectF(Client));
}

void TFraObjRahmen::DrawShape(QPainter& Canvas, const QRect& Client, bool Vertikal)
{
    Canvas.fillRect(Client, Qt::white);
    if (!FFeld)
        return;
    TMyGraphics graphics(&Canvas, false, true);
    TShapeInfo& shape = Vertikal ? FFeld->SShapeInfoV() : FFeld->SShapeInfoH();
    // The shape is inset by 2 pixels. The last argument is true when the vertical shape is
    // switched off.
    shape.Draw(graphics, ToRectF(Client.adjusted(2, 2, -2, -2)), Vertikal && !CPShapeV->Checked());
}

// Draws seven squares for a size entry. Each side shrinks by 2 pixels per step in GroessenStufen,
// and each square is centred in a cell as wide as the full side.
void TFraObjRahmen::DrawGroesse(int Index, const QRect& Rect)
{
    QPainter* canvas = CBSymbolGroesse->Canvas();
    if (!canvas || Index < 0 || Index >= RSVarGroesseCount)
        return;
    // The background uses the combo's current brush and the squares its pen colour, so a selected
    // entry is drawn in its own colours.
    canvas->fillRect(Rect, canvas->brush());
    const int seite = Rect.height() - 8;
    // For a 22-pixel item with top 0 and bottom 21, seite is 14 and mitte is 11. A square of step
    // 3 is then 8 pixels wide, set 3 pixels into its cell and from y 7, and each cell moves 16
    // pixels right.
    const int mitte = (Rect.top() + Rect.bottom() + 1) / 2;
    int x = Rect.left() + 4;
    for (int i = 0; i < 7; ++i) {
        const int s = seite - 2 * GroessenStufen[Index][i];
        canvas->fillRect(QRect(x + (seite - s) / 2, mitte - s / 2, s, s), canvas->pen().color());
        x += seite + 2;
    }
}
