/*
 * Edits one passepartout form (outer or inner). A grid shows each catalogue form by its preview,
 * and a stack below it holds the values of the chosen form's kind. Selecting a cell sets the form
 * on the bound TPassepartoutInfo, and ShowDetails then loads and shows the matching page. The
 * cross page writes through Edit. The sub-frames write their own values and report through
 * OnChange. Both routes end in Changed, which drops the form's cached outline and then fires
 * OnChanged. Edit does nothing while SetInfos loads under FUpdating or while nothing is bound.
 */
#include "dialogs/objects/fra_pp_form_info.h"

#include "dialogs/common/range_message.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/lum_grids.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/objects/fra_buchtung.h"
#include "dialogs/objects/fra_polygon_infos.h"
#include "dialogs/objects/fra_rundungen.h"
#include "dialogs/objects/fra_shape.h"
#include "dialogs/objects/frame_loading.h"
#include "drawing/shape_params.h"
#include "objects/passepartout_formen.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "shapes/ext_polygons.h"

#include <QPainter>
#include <QStackedWidget>

#include <algorithm>

namespace {

// The help context of the form page as a whole. Crosses use their own contexts instead.
constexpr int32_t FormenHelpContext = 236;
// The cross's indentation as a share of the shorter side stops here.
constexpr int32_t MaxKreuzRelativ = 45;

// Each cross kind has its own help context. pptKreuz3 and any other kind get 27.
int32_t KreuzHelpContext(TPassepartoutTyp Typ)
{
    switch (Typ) {
    case pptKreuz1:
        return 28;
    case pptKreuz2:
        return 29;
    default:
        return 27;
    }
}

}  // namespace

TFraPPFormInfo::TFraPPFormInfo(QWidget* Parent) : QWidget(Parent)
{
    SetWidgetHelpContext(this, FormenHelpContext);
    resize(430, 420);
    MsgRangeError = CreateMsgRangeError(this);
    GBForm = new TLumGroupBox(this);
    GBForm->SetCaption(QStringLiteral("Umriss der Form:"));
    GBForm->setGeometry(4, 2, 422, 250);
    BGForm = new TBitmapGrid(GBForm);
    // The width fits the six 60-pixel columns plus 24 pixels.
    BGForm->setGeometry(8, 20, 6 * 60 + 24, 222);
    BGForm->SetColCount(6);
    BGForm->SetDefaultColWidth(60);
    BGForm->SetDefaultRowHeight(70);
    BGForm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without a loaded catalogue the grid stays empty, and the draw and select handlers find no
    // form.
    if (PassepartoutFormen)
        PassepartoutFormen->FillBitmapGrid(*BGForm);
    // The form's bitmap is scaled into the cell. Cells without a catalogue form or bitmap stay
    // empty.
    BGForm->OnDrawCell = [](TBitmapGrid* Sender, int32_t, int32_t, intptr_t Data, TRect OutRect, TGridDrawState) {
        const TPassepartoutForm* form = PassepartoutFormen ? PassepartoutFormen->GetForm(int32_t(Data)) : nullptr;
        if (Sender->Canvas() && form && form->Bitmap())
            Sender->Canvas()->drawImage(QRect(OutRect.Left, OutRect.Top, OutRect.Width(), OutRect.Height()),
                                        form->Bitmap()->NativeImage());
    };
    BGForm->OnSelectCell = [this](TBitmapGrid*, int32_t, int32_t, intptr_t Data) {
        TPassepartoutForm* form = PassepartoutFormen ? PassepartoutFormen->GetForm(int32_t(Data)) : nullptr;
        if (!form)
            return;
        // Going through Edit means a selection made while loading changes nothing. ShowDetails
        // switches to the page of the new form's kind.
        Edit([&] {
            FInfos->SetPPForm(form);
            ShowDetails();
        });
    };

    PCDetails = new QStackedWidget(this);
    PCDetails->setGeometry(4, 258, 422, 158);
    TSRundungen = AddPage();
    FraRundungen = new TFraRundungen(TSRundungen);
    TSPolygon = AddPage();
    FraPolygonInfos = new TFraPolygonInfos(TSPolygon);
    // The cross page is built in place between the polygon page and the bulge page. The stack
    // shows pages by widget, never by index.
    CreateKreuz();
    TSBuchtung = AddPage();
    FraBuchtung = new TFraBuchtung(TSBuchtung);
    TSShape = AddPage();
    FraShape = new TFraShape(TSShape);
    ScaleFrameToDPI(this);

    // One range message serves the three sub-frames that take a handler. The shape frame gets
    // none.
    const TInputRangeError range = RangeErrorHandler(MsgRangeError.get());
    FraRundungen->SetOnRangeError(range);
    FraPolygonInfos->SetOnRangeError(range);
    FraBuchtung->SetOnRangeError(range);
    // The sub-frames wrote their value already.
    FraRundungen->OnChange = [this](TObject*) { Changed(); };
    FraPolygonInfos->OnChange = [this](TObject*) { Changed(); };
    FraBuchtung->OnChange = [this](TObject*) { Changed(); };
    FraShape->OnChange = [this](TObject*) { Changed(); };
}

TFraPPFormInfo::~TFraPPFormInfo() = default;

QWidget* TFraPPFormInfo::AddPage()
{
    auto* page = new QWidget;
    PCDetails->addWidget(page);
    return page;
}

void TFraPPFormInfo::CreateKreuz()
{
    TSKreuz = AddPage();
    AddLabel(TSKreuz, QStringLiteral("Einbuchtung:"), 8, 8);
    RBKrFest = AddRadio(TSKreuz, QStringLiteral("Fest:"), QRect(24, 32, 90, 20));
    PnKrFest = AddPanel(TSKreuz, QRect(116, 28, 300, 28));
    // The fixed indentation is 0 to 30 mm and is stored in tenths as the form's first rounding:
    // 12.5 mm becomes 125.
    FIKrFest = AddFloatInput(PnKrFest, QRect(0, 2, 70, 22), 0, 30, 1, 1, MsgRangeError.get());
    FIKrFest->SetValue(30);
    AddLabel(PnKrFest, QStringLiteral("mm"), 76, 6);
    RBKrRelativ = AddRadio(TSKreuz, QStringLiteral("Relativ:"), QRect(24, 64, 90, 20));
    PnKrRelativ = AddPanel(TSKreuz, QRect(116, 60, 300, 28));
    IIKrRelativ = new TIntInput(PnKrRelativ);
    IIKrRelativ->setGeometry(0, 2, 60, 22);
    IIKrRelativ->SetMin(0);
    // The relative indentation is limited to 45 % of the shorter side.
    IIKrRelativ->SetMax(MaxKreuzRelativ);
    IIKrRelativ->SetIncrement(1);
    IIKrRelativ->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    AddLabel(PnKrRelativ, QStringLiteral("% der kürzeren Seite"), 66, 6);

    // Each radio enables only its own panel and writes whether the indentation is relative.
    for (TMyRadioButton* knopf : {RBKrFest, RBKrRelativ})
        knopf->OnClick = [this](TObject*) {
            PnKrFest->SetEnabled(RBKrFest->Checked());
            PnKrRelativ->SetEnabled(RBKrRelativ->Checked());
            Edit([this] { FInfos->FormInfos().SetRelativ(RBKrRelativ->Checked()); });
        };
    FIKrFest->OnChangeValue = [this](TObject*) {
        Edit([this] { FInfos->Rundungen().SetRundungA(float(FIKrFest->Value() * 10)); });
    };
    IIKrRelativ->OnChangeValue = [this](TObject*) {
        // The value is clamped again to 45 before it is written.
        Edit([this] { FInfos->FormInfos().SetRelValue(std::min(IIKrRelativ->Value(), MaxKreuzRelativ)); });
    };
}

void TFraPPFormInfo::SetInfos(TPassepartoutInfo* Infos)
{
    TLadeSperre sperre(FUpdating);
    FInfos = Infos;
    // With no info bound the controls keep their values, and Edit ignores every change.
    if (!Infos)
        return;
    BGForm->SetValue(intptr_t(Infos->PPTyp()));
    FIKrFest->SetValue(Infos->Rundungen().RundungA() / 10.0);
    // A stored relative value above 45 is shown as 45.
    IIKrRelativ->SetValue(std::min(Infos->FormInfos().RelValue(), MaxKreuzRelativ));
    const bool relativ = Infos->FormInfos().Relativ();
    (relativ ? RBKrRelativ : RBKrFest)->SetChecked(true);
    PnKrFest->SetEnabled(!relativ);
    PnKrRelativ->SetEnabled(relativ);
    ShowDetails();
}

// Needs a bound FInfos. The page and the help context follow the form kind, and each sub-frame is
// loaded only when its page is shown.
void TFraPPFormInfo::ShowDetails()
{
    const TPassepartoutTyp typ = FInfos->PPTyp();
    QWidget* seite = nullptr;
    int32_t hilfe = FormenHelpContext;
    switch (typ) {
    case pptRoundRect:
    case pptAchteck:
        // Rounded rectangles and octagons share the page. The flag tells the frame which of the
        // two it has.
        FraRundungen->SetInfos(&FInfos->Rundungen(), typ == pptRoundRect);
        seite = TSRundungen;
        break;
    case pptPolygon:
    case pptSternPoly:
    case pptSternKonkav:
    case pptSternWeihn:
        FraPolygonInfos->SetInfos(&FInfos->FormInfos(), typ);
        seite = TSPolygon;
        break;
    case pptKreuz1:
    case pptKreuz2:
    case pptKreuz3:
        // The cross controls were already loaded by SetInfos, so only the page and help context
        // change.
        seite = TSKreuz;
        hilfe = KreuzHelpContext(typ);
        break;
    case pptKissen:
    case pptZylinder:
        FraBuchtung->SetInfos(&FInfos->Buchtungen(), false, false);
        seite = TSBuchtung;
        break;
    case pptRectHKoncav:
    case pptRectVKoncav:
    case pptRectKoncav:
    case pptRectHKonvex:
    case pptRectVKonvex:
    case pptRectKonvex:
        // The form's count of adjustable values is the kind of adjustment.
        FraShape->SetInfos(&FInfos->ShapeInfos(), TGPExtAlterValues(FInfos->PPForm()->GetAlterValues()));
        seite = TSShape;
        break;
    default:
        break;
    }
    SetWidgetHelpContext(this, hilfe);
    // Kinds without values hide the whole stack and fall back to the general help context.
    PCDetails->setVisible(seite != nullptr);
    if (seite)
        PCDetails->setCurrentWidget(seite);
}

void TFraPPFormInfo::Edit(const std::function<void()>& Action)
{
    if (FUpdating || !FInfos)
        return;
    Action();
    Changed();
}

void TFraPPFormInfo::Changed()
{
    // The cached outline follows only a new rectangle or the form's own
    // values, not a shape's adjustable values; drop it for any change.
    FInfos->Invalidate();
    if (OnChanged)
        OnChanged(this);
}
