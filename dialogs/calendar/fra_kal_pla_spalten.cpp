/*
 * Edits the columns of the field's TFamPlanerInfos, one column at a time, by overriding the entry
 * hooks of TPlanerEintragFrame: count, insert, remove, load and show. A column has a heading
 * (text, font, fill), an optional appointment group, and per info type a visibility flag and a
 * cell placement in a unit raster. FAktFPSpalte and FAktFPZellInfo hold the shown column and info
 * type, and the handlers write through them. TFPGitterBox draws the raster and forwards mouse
 * events. A press and drag select a rectangle of units in FFPEinhSelected, and only the release
 * stores it in the current info.
 */
#include "dialogs/calendar/fra_kal_pla_spalten.h"

#include "dialogs/common/range_message.h"
#include "base/basics_rects.h"
#include "calendar/fam_planer_infos.h"
#include "calendar/feld_kalender.h"
#include "calendar_data/termin_gruppen.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int32_t SeitenHelpContext = 217;
constexpr int32_t InfoTypenHelpContext = 133;
constexpr int32_t EinheitenHelpContext = 134;
// Upper limit for both unit inputs of the raster.
constexpr int32_t MaxEinheiten = 35;

}  // namespace

// Paint is delegated to the frame, and left-button press, drag and release become MausDown,
// MausMove and MausUp.
TFPGitterBox::TFPGitterBox(TFraKalPlaSpalten* Frame, QWidget* Parent) : QWidget(Parent), FFrame(Frame) {}

void TFPGitterBox::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    FFrame->PBFPGitterPaint(canvas);
}

void TFPGitterBox::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        FFrame->MausDown(Event->position().toPoint().x(), Event->position().toPoint().y());
}

void TFPGitterBox::mouseMoveEvent(QMouseEvent* Event)
{
    // Moves count only while the left button is held, so hovering never changes the selection.
    if (Event->buttons() & Qt::LeftButton)
        FFrame->MausMove(Event->position().toPoint().x(), Event->position().toPoint().y());
}

void TFPGitterBox::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        FFrame->MausUp();
}

TFraKalPlaSpalten::TFraKalPlaSpalten(QWidget* Parent)
    : TPlanerEintragFrame(Parent, QStringLiteral("Spalte"),
                          QStringLiteral("Fügt eine neue Spalte an\nder aktuellen Position ein."),
                          QStringLiteral("Entfernt die aktuell\nangezeigte Spalte."), MaxSpalten)
{
    resize(440, 720);
    SetWidgetHelpContext(this, SeitenHelpContext);
    // Reads FAktFPSpalte at call time, so the helpers always reach the column shown now.
    auto spalte = [this] { return FAktFPSpalte; };

    GBFPUeberschrift = AddGroupBox(this, QStringLiteral("Überschrift:"), QRect(4, 36, 430, 220));
    AddLabel(GBFPUeberschrift, QStringLiteral("Text:"), 10, 26);
    EdtFPUebText = new QLineEdit(GBFPUeberschrift);
    EdtFPUebText->setGeometry(60, 22, 350, 22);
    VerbindeText(EdtFPUebText, [spalte](const QString& Text) {
        if (spalte())
            spalte()->SetUebText(Text);
    });
    FPUebFont = std::make_unique<TSchriftGruppe>(GBFPUeberschrift, QRect(8, 50, 310, 130), true);
    VerbindeSchrift(*FPUebFont, [spalte] { return &spalte()->UebFont(); }, true);
    CBFPUebFuellen =
        AddCheckBox(GBFPUeberschrift, QStringLiteral("Überschriftenzelle füllen:"), QRect(10, 190, 180, 20));
    PnFPUebFuellung = AddPanel(GBFPUeberschrift, QRect(194, 186, 100, 24));
    FPUebFuellung = ErzeugeFuellKnopf(PnFPUebFuellung, 0, 0);
    VerbindeFuellung(FPUebFuellung.Btn, FPUebFuellung.Box, [spalte] { return &spalte()->UebFuellung(); });
    VerbindeCheckBox(
        CBFPUebFuellen, [spalte](bool Wert) { spalte()->UebFuellung().SetDoFill(Wert); }, {PnFPUebFuellung});

    CBFPGruppe = AddCheckBox(this, QStringLiteral("Termingruppe:"), QRect(10, 264, 130, 20));
    CoBFPGruppe = new TDataComboBox(this);
    CoBFPGruppe->SetStyle(csDropDownList);
    CoBFPGruppe->setGeometry(144, 262, 220, 22);
    // This check box is handled by hand because it also re-runs GruppenRegel. Writes made while
    // FUpdating is set, or with no column shown, are skipped.
    CBFPGruppe->OnClick = [this](TObject*) {
        if (FUpdating || !FAktFPSpalte)
            return;
        FAktFPSpalte->SetVerwGruppe(CBFPGruppe->isChecked());
        GruppenRegel();
        DoChanged();
    };
    CoBFPGruppe->OnChange = [this](TObject*) {
        Aendere([&] {
            // The combo's data holds an object pointer. dynamic_cast turns anything that is not a
            // TTerminGruppe into nullptr.
            FAktFPSpalte->SetGruppe(dynamic_cast<TTerminGruppe*>(reinterpret_cast<TObject*>(CoBFPGruppe->Data())));
        });
    };

    GBFPZellInfo = AddGroupBox(this, QStringLiteral("Eigenschaften der Zellen:"), QRect(4, 292, 430, 420));
    AddLabel(GBFPZellInfo, QStringLiteral("Informationen:"), 10, 22);
    CLBFPInfoTypes = new QListWidget(GBFPZellInfo);
    CLBFPInfoTypes->setGeometry(10, 40, 140, 200);
    SetWidgetHelpContext(CLBFPInfoTypes, InfoTypenHelpContext);
    // Items are added in the order given by FillFamPlaInfoTypen, so a row index doubles as a
    // TFamPlaInfoTyp, both in ZeigeEintrag and in InfoTypClick.
    TStringList typen;
    FillFamPlaInfoTypen(typen);
    for (int i = 0; i < typen.Count(); ++i) {
        auto* item = new QListWidgetItem(typen[i], CLBFPInfoTypes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    connect(CLBFPInfoTypes, &QListWidget::currentRowChanged, this, [this] { InfoTypClick(); });
    connect(CLBFPInfoTypes, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* Item) { InfoTypClickCheck(CLBFPInfoTypes->row(Item)); });

    PnFPInfoLage = AddPanel(GBFPZellInfo, QRect(156, 16, 266, 250));
    SetWidgetHelpContext(PnFPInfoLage, EinheitenHelpContext);
    AddLabel(PnFPInfoLage, QStringLiteral("Die Zellen werden in folgendes\nRaster unterteilt:"), 8, 4);
    AddLabel(PnFPInfoLage, QStringLiteral("Spalten:"), 8, 44);
    AddLabel(PnFPInfoLage, QStringLiteral("Zeilen:"), 136, 44);
    IIFPInfoBreite = AddIntInput(PnFPInfoLage, QRect(62, 40, 60, 22), 1, MaxEinheiten);
    IIFPInfoHoehe = AddIntInput(PnFPInfoLage, QRect(184, 40, 60, 22), 1, MaxEinheiten);
    for (TIntInput* input : {IIFPInfoBreite, IIFPInfoHoehe}) {
        input->SetAutoRange(false);
        input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
        // One handler serves both inputs and writes both counts, whichever input changed. The
        // repaint follows outside Aendere.
        input->OnChangeValue = [this](TObject*) {
            Aendere([&] {
                FAktFPSpalte->SetHorzEinheiten(IIFPInfoBreite->Value());
                FAktFPSpalte->SetVertEinheiten(IIFPInfoHoehe->Value());
            });
            PBFPGitter->update();
        };
    }
    CBFPGitterAnzeigen = AddCheckBox(PnFPInfoLage, QStringLiteral("Gitter anzeigen"), QRect(8, 68, 200, 20));
    CBFPGitterAnzeigen->setToolTip(QStringLiteral("Gitter anzeigen"));
    CBFPGitterAnzeigen->setChecked(true);
    CBFPGitterAnzeigen->OnClick = [this](TObject*) { PBFPGitter->update(); };
    AddLabel(PnFPInfoLage,
             QStringLiteral("Legen Sie die relative Lage und\nGröße des markierten Inhaltes\nmit der Maus fest:"), 8,
             90);
    PBFPGitter = new TFPGitterBox(this, PnFPInfoLage);
    PBFPGitter->setGeometry(8, 140, 250, 104);

    FPZellFont = std::make_unique<TSchriftGruppe>(GBFPZellInfo, QRect(8, 272, 310, 130), true);
    VerbindeSchrift(*FPZellFont, [spalte] { return &spalte()->ZellFont(); }, true);
}

TFraKalPlaSpalten::~TFraKalPlaSpalten() = default;

int32_t TFraKalPlaSpalten::Anzahl() const { return FFeld->FamPlaInfos().Count(); }

void TFraKalPlaSpalten::Einfuegen(int32_t Index) { FFeld->FamPlaInfos().InsertSpalte(Index); }

// The current pointers are cleared before removal because they may point into the removed column.
void TFraKalPlaSpalten::Entfernen(int32_t Index)
{
    FAktFPSpalte = nullptr;
    FAktFPZellInfo = nullptr;
    FFeld->FamPlaInfos().RemoveSpalte(Index);
}

void TFraKalPlaSpalten::AnzahlGeaendert(int32_t Anzahl)
{
    if (OnSpalten)
        OnSpalten(this, Anzahl);
}

// Before loading, the group combo is refilled from TerminGruppen and the first info type is made
// current. With no column set yet, InfoTypClick returns early.
void TFraKalPlaSpalten::VorDemLaden()
{
    FAktFPSpalte = nullptr;
    FAktFPZellInfo = nullptr;
    TStringList gruppen;
    if (TerminGruppen)
        TerminGruppen->FillStrings(gruppen, false);
    CoBFPGruppe->Items().Clear();
    for (int i = 0; i < gruppen.Count(); ++i)
        CoBFPGruppe->Items().AddObject(gruppen[i], ItemValue(gruppen.Objects(i)));
    CLBFPInfoTypes->setCurrentRow(0);
}

void TFraKalPlaSpalten::ZeigeEintrag(int32_t Index)
{
    TFamPlanerInfos& fp = FFeld->FamPlaInfos();
    // An index outside the columns leaves the page as it was.
    if (Index < 0 || Index >= fp.Count())
        return;
    TFamPlaSpalte& spalte = fp.Spalte(Index);
    FAktFPSpalte = &spalte;
    EdtFPUebText->setText(spalte.UebText());
    FPUebFont->Zeige(spalte.UebFont());
    FPZellFont->Zeige(spalte.ZellFont());
    CBFPUebFuellen->setChecked(spalte.UebFuellung().DoFill());
    PnFPUebFuellung->SetEnabled(spalte.UebFuellung().DoFill());
    FPUebFuellung.Box->update();
    CBFPGruppe->setChecked(spalte.VerwGruppe());
    CoBFPGruppe->SetData(ItemValue(static_cast<TObject*>(spalte.Gruppe())));
    IIFPInfoBreite->SetValue(spalte.HorzEinheiten());
    IIFPInfoHoehe->SetValue(spalte.VertEinheiten());
    // Row i is checked when info type i of the column is shown.
    for (int i = 0; i < CLBFPInfoTypes->count(); ++i)
        CLBFPInfoTypes->item(i)->setCheckState(
            spalte.GetZellInfo(TFamPlaInfoTyp(i)).Anzeigen() ? Qt::Checked : Qt::Unchecked);
    // Rebinds FAktFPZellInfo and the selection to the current info type of the newly shown column.
    InfoTypClick();
}

void TFraKalPlaSpalten::GruppenRegel()
{
    const bool gruppe = CBFPGruppe->isChecked();
    CoBFPGruppe->setEnabled(gruppe);
    GBFPZellInfo->SetEnabled(gruppe);
    // The placement panel is usable only with a group chosen and the current info type shown.
    PnFPInfoLage->SetEnabled(gruppe && FAktFPZellInfo && FAktFPZellInfo->Anzeigen());
    FPZellFont->Freigabe();
    PBFPGitter->update();
}

void TFraKalPlaSpalten::InfoTypClick()
{
    const int row = CLBFPInfoTypes->currentRow();
    if (!FAktFPSpalte || row < 0)
        return;
    FAktFPZellInfo = &FAktFPSpalte->GetZellInfo(TFamPlaInfoTyp(row));
    // The selection starts as a copy of the stored cell. A drag changes only the copy until
    // MausUp.
    FFPEinhSelected = FAktFPZellInfo->Zelle();
    RasterEinpassen();
    GruppenRegel();
}

void TFraKalPlaSpalten::InfoTypClickCheck(int Row)
{
    if (FUpdating || !FAktFPSpalte || Row < 0)
        return;
    if (CLBFPInfoTypes->currentRow() != Row)
        CLBFPInfoTypes->setCurrentRow(Row);
    FAktFPZellInfo->SetAnzeigen(CLBFPInfoTypes->item(Row)->checkState() == Qt::Checked);
    GruppenRegel();
    DoChanged();
}

void TFraKalPlaSpalten::RasterEinpassen()
{
    float breite = 0, hoehe = 0;
    if (FFeld) {
        // Without a field, width and height stay 0.
        breite = FFeld->FamPlaInfos().AktSpaWidth();
        hoehe = FFeld->FamPlaInfos().AktZeiHeight();
    }
    FRaster.Einpassen(TRect{0, 0, PBFPGitter->width(), PBFPGitter->height()}, breite, hoehe,
                      IIFPInfoBreite->Value(), IIFPInfoHoehe->Value());
}

void TFraKalPlaSpalten::PBFPGitterPaint(QPainter& Canvas)
{
    Canvas.fillRect(PBFPGitter->rect(), Qt::white);
    RasterEinpassen();
    // When the box is disabled, an invalid QColor is passed as the highlight.
    const QColor markierung = PBFPGitter->isEnabled()
                                  ? PBFPGitter->palette().color(QPalette::Active, QPalette::Highlight)
                                  : QColor();
    FRaster.Paint(Canvas, FFPEinhSelected, markierung, CBFPGitterAnzeigen->isChecked(), QColor(0, 0, 0));
}

void TFraKalPlaSpalten::MausDown(int X, int Y)
{
    RasterEinpassen();
    const TPoint p = FRaster.EinheitBei(X, Y);
    // A press starts a one-unit rectangle at the unit under the pointer.
    FFPEinhSelected = {p.X, p.Y, p.X, p.Y};
    PBFPGitter->update();
}

void TFraKalPlaSpalten::MausMove(int X, int Y)
{
    // Uses the raster as fitted at MausDown or at the last paint.
    const TPoint p = FRaster.EinheitBei(X, Y);
    // The repaint is skipped while the pointer stays in the same unit. Dragging left or up can
    // make Right less than Left.
    if (p.X == FFPEinhSelected.Right && p.Y == FFPEinhSelected.Bottom)
        return;
    FFPEinhSelected.Right = p.X;
    FFPEinhSelected.Bottom = p.Y;
    PBFPGitter->update();
}

void TFraKalPlaSpalten::MausUp()
{
    if (!FAktFPZellInfo)
        return;
    // Normalising orders the corners, so a drag from (4, 3) to (1, 1) stores (1, 1, 4, 3). With no
    // current info the selection is shown but never stored.
    FAktFPZellInfo->SetZelle(NormalizeRect(FFPEinhSelected));
    DoChanged();
}
