/*
 * Edits the effect settings of a TSchriftInfo on five tab pages: effects, outlines, fill, text
 * background and dancing characters, the last delegated to TFraTanzendeZeichen. Controls write
 * straight into the TSchriftInfo given to SetInfos, mostly through setter member pointers bound in
 * small factory helpers, and most then raise OnChange through Notify; text edits in number fields
 * raise OnChangeInput. SetInfos loads every control under FChanging, so the handlers that test it
 * stay quiet. The Enabling methods then switch the panels to match the chosen kind. The two
 * multicolour lists share one set of methods, and each TColorList's Outline flag chooses between
 * the outline colours and the fill colours.
 */
#include "dialogs/editors/text/fra_schrift_effekte.h"

#include "base/basics_forms.h"
#include "base/color_names.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/dlg_colors.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "dialogs/editors/dlg_image_lists.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/list_grid.h"
#include "platform/vcl/string_list.h"
#include "text/schrift_info.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStackedWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Help context ids for the frame and for each of its pages.
constexpr int HelpFrame = 98;
constexpr int HelpEffekte = 45;
constexpr int HelpUmriss = 56;
constexpr int HelpFuellung = 46;
constexpr int HelpHintergrund = 55;
constexpr int HelpTanzende = 49;
// Pixel width of one colour column in the two colour-list grids.
constexpr int ColorColWidth = 36;

// The fill preview; a double click presses the fill button.
class TPreviewBox : public QWidget {
public:
    TPreviewBox(QWidget* Parent, std::function<void(QPainter&, const QRect&)> Paint, std::function<void()> DblClick)
        : QWidget(Parent), FPaint(std::move(Paint)), FDblClick(std::move(DblClick))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FPaint(painter, rect());
    }
    // A double click anywhere in the box runs the callback.
    void mouseDoubleClickEvent(QMouseEvent*) override { FDblClick(); }

private:
    std::function<void(QPainter&, const QRect&)> FPaint;
    std::function<void()> FDblClick;
};

TImgButton* AddTextButton(QWidget* Parent, const QString& Caption, const QRect& Geometry)
{
    auto* button = new TImgButton(Parent);
    button->setText(Caption);
    button->setGeometry(Geometry);
    return button;
}

TDataComboBox* AddCombo(QWidget* Parent, const QRect& Geometry, const QStringList& Items)
{
    auto* box = new TDataComboBox(Parent);
    box->SetStyle(csDropDownList);
    box->setGeometry(Geometry);
    for (int i = 0; i < Items.size(); ++i)
        box->Items().AddObject(Items[i], i);
    return box;
}

TMyTabSheet* AddPage(TMyPageControl* Pages, const QString& Name, const QString& Caption, int32_t Help)
{
    auto* page = new TMyTabSheet(Pages);
    page->setObjectName(Name);
    page->SetCaption(Caption);
    page->SetPageControl(Pages);
    // Each page keeps its own help context, which PageChanged copies to the frame.
    SetWidgetHelpContext(page, Help);
    return page;
}

}  // namespace

int32_t CountTextChars(const QString& Text)
{
    // Counts the characters above code 32, so spaces and control characters are left out. "Hi you"
    // gives 5; "a b" gives 2, which is raised to the minimum of 4.
    const auto count = int32_t(std::count_if(Text.begin(), Text.end(), [](QChar c) { return c.unicode() > 32; }));
    return std::max(count, 4);
}

TFraSchriftEffekte::TFraSchriftEffekte(QWidget* Parent) : QWidget(Parent)
{
    resize(480, 340);
    SetWidgetHelpContext(this, HelpFrame);
    PCSchriftEffekte = new TMyPageControl(this);
    PCSchriftEffekte->setGeometry(0, 0, 480, 340);
    TSEffekte = AddPage(PCSchriftEffekte, QStringLiteral("TSEffekte"), QStringLiteral("Effekte"), HelpEffekte);
    TSUmriss = AddPage(PCSchriftEffekte, QStringLiteral("TSUmriss"), QStringLiteral("Umrisslinien"), HelpUmriss);
    TSFuellung = AddPage(PCSchriftEffekte, QStringLiteral("TSFuellung"), QStringLiteral("Füllung"), HelpFuellung);
    TSHintergrunrd = AddPage(PCSchriftEffekte, QStringLiteral("TSHintergrunrd"), QStringLiteral("Texthintergrund"),
                             HelpHintergrund);
    TSTanzende = AddPage(PCSchriftEffekte, QStringLiteral("TSTanzende"), QStringLiteral("Tanzende Zeichen"),
                         HelpTanzende);
    CreateEffectPage();
    CreateOutlinePage();
    CreateFillPage();
    CreateBackgroundPage();

    // The dancing-character page is a frame of its own. Its two events are relayed with this frame
    // as sender, and its character count comes from CharCount.
    FraTanzendeZeichen = new TFraTanzendeZeichen(TSTanzende);
    FraTanzendeZeichen->move(2, 2);
    FraTanzendeZeichen->OnChangeZeichen = [this](TObject*) {
        if (OnChange)
            OnChange(this);
    };
    FraTanzendeZeichen->OnChangeInput = [this](TObject*) {
        if (OnChangeInput)
            OnChangeInput(this);
    };
    FraTanzendeZeichen->OnGetCharCount = [this](QWidget*) { return CharCount(); };

    // The page-change handler is attached only after the first page is chosen, so that choice does
    // not run PageChanged.
    PCSchriftEffekte->SetActivePage(TSEffekte);
    PCSchriftEffekte->OnChange = [this](TObject*) { PageChanged(); };
    ScaleFrameToDPI(this);
}

// ---- Building blocks

TMyRadioButton* TFraSchriftEffekte::AddKind(QWidget* Parent, const QString& Caption, const QRect& Geometry,
                                            std::function<void()> Click)
{
    TMyRadioButton* radio = AddRadio(Parent, Caption, Geometry);
    // The radio is captured so its state can be read after the click. The kind-specific Click runs
    // only outside loads, with an info present and this radio checked.
    radio->OnClick = [this, radio, Click = std::move(Click)](TObject*) {
        if (FChanging || !FInfo || !radio->Checked())
            return;
        Click();
        Notify();
    };
    return radio;
}

TLumColorBox* TFraSchriftEffekte::AddEffectColorBox(QWidget* Parent, const QRect& Geometry,
                                                    void (TSchriftInfo::*Setter)(ARGB))
{
    TLumColorBox* box = AddColorBox(Parent, Geometry);
    box->SetNewStyle(true);
    // Changed is cleared first, so a suppressed click reports no change; during a load the colour
    // dialog is not opened.
    box->OnBtnClick = [this](TObject* Sender, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = false;
        if (!FChanging)
            ColorDialogClick()(Sender, Color, Alpha, Changed);
    };
    // Writes the box's colour through the setter bound at creation, for example SetFarbeSchatten
    // for the shadow box.
    box->OnChanged = [this, box, Setter](TObject*) {
        if (!FInfo)
            return;
        (FInfo->*Setter)(box->GPColor());
        Notify();
    };
    return box;
}

TFloatInput* TFraSchriftEffekte::AddWidthInput(QWidget* Parent, const QRect& Geometry,
                                               void (TSchriftInfo::*Setter)(float))
{
    // The field shows millimetres from 0.1 to 6.0 in steps of 0.1. The stored value is ten times
    // that, so 0.5 mm is stored as 5, and SetInfos divides by 10 again.
    TFloatInput* input = AddFloatInput(Parent, Geometry, 0.1, 6.0, 0.1, 1, nullptr);
    input->OnChangeValue = [this, input, Setter](TObject*) {
        if (!FInfo)
            return;
        (FInfo->*Setter)(float(input->Value() * 10.0));
        Notify();
    };
    // Passed on for each edit of the field's text.
    input->OnChangeText = [this](TObject*) {
        if (OnChangeInput)
            OnChangeInput(this);
    };
    return input;
}

TFloatInput* TFraSchriftEffekte::AddPercentInput(QWidget* Parent, const QRect& Geometry, double Min,
                                                 void (TSchriftInfo::*Setter)(float))
{
    // Whole percent from Min to 100, stored as a fraction: 25 % becomes 0.25, and SetInfos
    // multiplies by 100 again.
    TFloatInput* input = AddFloatInput(Parent, Geometry, Min, 100, 1, 0, nullptr);
    input->OnChangeValue = [this, input, Setter](TObject*) {
        if (!FInfo)
            return;
        (FInfo->*Setter)(float(input->Value() / 100.0));
        Notify();
    };
    input->OnChangeText = [this](TObject*) {
        if (OnChangeInput)
            OnChangeInput(this);
    };
    return input;
}

void TFraSchriftEffekte::Notify()
{
    if (OnChange)
        OnChange(this);
}

// ---- The pages

void TFraSchriftEffekte::CreateEffectPage()
{
    QWidget* p = TSEffekte;
    // Returns a fresh closure for each radio with its effect kind bound in. The closure stores the
    // kind and then refreshes which panels are enabled.
    const auto kind = [this](TTextEffekt Kind) {
        return [this, Kind] {
            FInfo->SetTextEffekt(Kind);
            EffectEnabling();
        };
    };
    RBOhneEffekt = AddKind(p, QStringLiteral("Ohne"), QRect(10, 10, 120, 20), kind(teOhne));
    RBSchatten = AddKind(p, QStringLiteral("Schattiert:"), QRect(10, 36, 120, 20), kind(teSchatten));
    RBRelief = AddKind(p, QStringLiteral("Relief:"), QRect(10, 66, 120, 20), kind(teRelief));
    RBGravur = AddKind(p, QStringLiteral("Gravur:"), QRect(10, 96, 120, 20), kind(teGravur));
    RBGluehen = AddKind(p, QStringLiteral("Glühen:"), QRect(10, 156, 120, 20), kind(teGluehen));
    RBExtruiert = AddKind(p, QStringLiteral("Extruiert:"), QRect(10, 186, 120, 20), kind(teExtruiert));

    // Each width panel carries the labels that surround a width field placed at x 50.
    const auto widthPanel = [p](const QRect& Geometry) {
        TLumPanel* panel = AddPanel(p, Geometry);
        AddLabel(panel, QStringLiteral("Stärke:"), 0, 4);
        AddLabel(panel, QStringLiteral("mm"), 106, 4);
        return panel;
    };
    PnSchatten = widthPanel(QRect(136, 32, 330, 26));
    FISchatten = AddWidthInput(PnSchatten, QRect(50, 0, 54, 22), &TSchriftInfo::SetBreiteSchatten);
    CBSchatten = AddEffectColorBox(PnSchatten, QRect(140, 0, 74, 24), &TSchriftInfo::SetFarbeSchatten);

    // One panel serves both relief and engraving, as EffectEnabling shows.
    PnRelief = widthPanel(QRect(136, 62, 330, 86));
    FIRelief = AddWidthInput(PnRelief, QRect(50, 0, 54, 22), &TSchriftInfo::SetBreiteRelief);
    AddLabel(PnRelief, QStringLiteral("„Helle“ Farbe:"), 140, 4);
    CBReliefHell = AddEffectColorBox(PnRelief, QRect(240, 0, 74, 24), &TSchriftInfo::SetFarbeHell);
    AddLabel(PnRelief, QStringLiteral("„Dunkle“ Farbe:"), 140, 34);
    CBReliefDunkel = AddEffectColorBox(PnRelief, QRect(240, 30, 74, 24), &TSchriftInfo::SetFarbeDunkel);

    PnGluehen = widthPanel(QRect(136, 152, 330, 26));
    FIGluehen = AddWidthInput(PnGluehen, QRect(50, 0, 54, 22), &TSchriftInfo::SetBreiteGluehen);
    CBGluehen = AddEffectColorBox(PnGluehen, QRect(140, 0, 74, 24), &TSchriftInfo::SetFarbeGluehen);

    PnExtruiert = widthPanel(QRect(136, 182, 330, 26));
    FIExtruiert = AddWidthInput(PnExtruiert, QRect(50, 0, 54, 22), &TSchriftInfo::SetBreiteExtrude);
    CBExtruiert = AddEffectColorBox(PnExtruiert, QRect(140, 0, 74, 24), &TSchriftInfo::SetFarbeExtrude);

    GBEffekte = new TLumGroupBox(p);
    GBEffekte->SetCaption(QStringLiteral("Weitere Angaben:"));
    GBEffekte->setGeometry(10, 220, 456, 84);
    AddLabel(GBEffekte, QStringLiteral("Effekt-Richtung:"), 10, 30);
    TCustomImageList* pictures = DlgImageList(TImageList::ILSchatten22, 4);
    // Each entry links a member button to its tooltip and direction. The direction value also
    // serves as the image index, and SetInfos indexes the buttons in this same order by
    // EffektRichtung.
    const std::array<std::pair<TImgSpeedBtn**, std::pair<const char*, TGPShadowDirection>>, 4> directions = {{
        {&BtnRichtungUR, {"Schatten unten-rechts", sdBottomRight}},
        {&BtnRichtungUL, {"Schatten unten-links", sdBottomLeft}},
        {&BtnRichtungOL, {"Schatten oben-links", sdTopLeft}},
        {&BtnRichtungOR, {"Schatten oben-rechts", sdTopRight}},
    }};
    int left = 120;
    for (const auto& [button, direction] : directions) {
        *button = new TImgSpeedBtn(GBEffekte);
        (*button)->SetGroupIndex(1);
        (*button)->SetEnabledImages(pictures);
        (*button)->SetEnabledIndex(direction.second);
        (*button)->setToolTip(QString::fromUtf8(direction.first));
        (*button)->setGeometry(left, 22, 28, 28);
        // The value is copied out before the capture because the array is local to this function.
        const TGPShadowDirection value = direction.second;
        (*button)->OnClick = [this, value](TObject*) {
            if (FChanging || !FInfo)
                return;
            FInfo->SetEffektRichtung(value);
            Notify();
        };
        // The buttons sit 30 pixels apart, at x 120, 150, 180 and 210.
        left += 30;
    }
    CBHarterRand = AddCheckBox(GBEffekte, QStringLiteral("Harter Rand"), QRect(260, 28, 150, 20));
    CBHarterRand->OnClick = [this](TObject*) {
        if (FChanging || !FInfo)
            return;
        // The box asks for a hard edge, while the info stores the opposite, a soft effect.
        FInfo->SetWeicherEffekt(!CBHarterRand->Checked());
        Notify();
    };
}

void TFraSchriftEffekte::CreateOutlinePage()
{
    QWidget* p = TSUmriss;
    const auto kind = [this](TTextOutline Kind) {
        return [this, Kind] {
            FInfo->SetTextOutline(Kind);
            OutlineEnabling();
        };
    };
    RBOhneUmriss = AddKind(p, QStringLiteral("Ohne"), QRect(10, 8, 200, 20), kind(toNormal));
    RBEinfLinie = AddKind(p, QStringLiteral("Einfarbige Linie"), QRect(10, 28, 200, 20), kind(toOutline));
    RBDoppelLinie = AddKind(p, QStringLiteral("Doppelte Linie"), QRect(10, 48, 200, 20), kind(toDblOutline));
    RBGluehLinie = AddKind(p, QStringLiteral("Glühende Linie"), QRect(10, 68, 200, 20), kind(toGlowing));
    RBMehrfLinie = AddKind(p, QStringLiteral("Einfache Linie,  unterschiedliche Farben:"), QRect(10, 88, 300, 20),
                           kind(toMultiColor));
    // OutlineEnabling enables rounding for every outline kind except none.
    CBAbgerundet = AddCheckBox(p, QStringLiteral("Linien werden abgerundet"), QRect(240, 8, 220, 20));
    CBAbgerundet->OnClick = [this](TObject*) {
        if (FChanging || !FInfo)
            return;
        FInfo->SetULRounded(CBAbgerundet->Checked());
        Notify();
    };

    // Y shifts the labels; every caller passes 0.
    const auto linePanel = [](QWidget* Parent, const QString& Caption, const QRect& Geometry, int Y) {
        TLumPanel* panel = AddPanel(Parent, Geometry);
        AddLabel(panel, Caption, 0, Y + 4);
        AddLabel(panel, QStringLiteral("Stärke:"), 90, Y + 4);
        AddLabel(panel, QStringLiteral("mm"), 196, Y + 4);
        return panel;
    };
    PnLinie1 = linePanel(p, QStringLiteral("Äußere Linie:"), QRect(240, 30, 230, 26), 0);
    FIBreiteUL1 = AddWidthInput(PnLinie1, QRect(140, 0, 54, 22), &TSchriftInfo::SetBreiteUL1);
    // Created without a size. The panel is then widened to 300, and the box is placed at x 222
    // like the other line colour boxes.
    CBFarbeUl1 = AddEffectColorBox(PnLinie1, QRect(220, 0, 0, 0), &TSchriftInfo::SetFarbeUL1);
    PnLinie1->resize(300, 26);
    CBFarbeUl1->setGeometry(222, 0, 74, 24);
    PnLinie2 = linePanel(p, QStringLiteral("Innere Linie:"), QRect(240, 58, 300, 26), 0);
    FIBreiteUL2 = AddWidthInput(PnLinie2, QRect(140, 0, 54, 22), &TSchriftInfo::SetBreiteUL2);
    CBFarbeUL2 = AddEffectColorBox(PnLinie2, QRect(222, 0, 74, 24), &TSchriftInfo::SetFarbeUL2);
    PnGluehLinie = linePanel(p, QStringLiteral("Linie:"), QRect(10, 112, 460, 54), 0);
    FIBreiteGL1 = AddWidthInput(PnGluehLinie, QRect(140, 0, 54, 22), &TSchriftInfo::SetBreiteGL1);
    CBFarbeGL1 = AddEffectColorBox(PnGluehLinie, QRect(222, 0, 74, 24), &TSchriftInfo::SetFarbeGL1);
    AddLabel(PnGluehLinie, QStringLiteral("Glüheffekt:"), 0, 32);
    AddLabel(PnGluehLinie, QStringLiteral("Stärke:"), 90, 32);
    AddLabel(PnGluehLinie, QStringLiteral("mm"), 196, 32);
    FIBreiteGL2 = AddWidthInput(PnGluehLinie, QRect(140, 28, 54, 22), &TSchriftInfo::SetBreiteGL2);
    CBFarbeGL2 = AddEffectColorBox(PnGluehLinie, QRect(222, 28, 74, 24), &TSchriftInfo::SetFarbeGL2);

    // Set before CreateColorList, so this list's handlers work on the outline colours; FMFF is not
    // set here and works on the fill colours.
    FMUL.Outline = true;
    CreateColorList(FMUL, p, QRect(10, 170, 460, 136));
    // The list's controls are also published under their own member names.
    PnMehrfLinie = FMUL.Panel;
    BtnMULColorAppend = FMUL.BtnAppend;
    BtnMULColorInsert = FMUL.BtnInsert;
    BtnMULColorDelete = FMUL.BtnDelete;
    CBMULCurrentColor = FMUL.CBCurrent;
    DGMULColors = FMUL.Grid;
    CBMULOszilieren = FMUL.CBOszilieren;
    BtnMULAnzahl = FMUL.BtnAnzahl;
    BtnMULZufall = FMUL.BtnZufall;
    CBMULColorRange = FMUL.CBRange;
    CBMULGrayAllowed = FMUL.CBGray;
}

void TFraSchriftEffekte::CreateFillPage()
{
    QWidget* p = TSFuellung;
    const auto kind = [this](TTextFuellung Kind) {
        return [this, Kind] {
            FInfo->SetTextFuellung(Kind);
            FillEnabling();
        };
    };
    RBMaske = AddKind(p, QStringLiteral("Objekthintergrund"), QRect(10, 8, 150, 20), kind(tfMaske));
    RBHintergrund = AddKind(p, QStringLiteral("Objektfüllung"), QRect(160, 8, 150, 20), kind(tfHintergrund));
    RBOhneFuellung = AddKind(p, QStringLiteral("Ohne"), QRect(310, 8, 150, 20), kind(tfOhne));
    RBSchriftfarbe = AddKind(p, QStringLiteral("Schriftfarbe"), QRect(10, 30, 150, 20), kind(tfSchriftFarbe));
    RBFuellung = AddKind(p, QStringLiteral("Füllung:"), QRect(10, 52, 150, 20), kind(tfFuellung));
    RBMehrfarbig = AddKind(p, QStringLiteral("Mehrfarbig:"), QRect(10, 150, 150, 20), kind(tfMehrfarbig));

    PnTextFuelllung = AddPanel(p, QRect(30, 74, 440, 72));
    // A double click presses BtnFuellung. The pointer is read at click time, so assigning it after
    // this call works.
    PBPreview = new TPreviewBox(
        PnTextFuelllung, [this](QPainter& Canvas, const QRect& Rect) { PaintPreview(Canvas, Rect); },
        [this] { BtnFuellung->Click(); });
    PBPreview->setGeometry(0, 0, 110, 70);
    BtnFuellung = AddPictureButton(PnTextFuelllung, bkEdit, QStringLiteral("Füllung bearbeiten"),
                                   QRect(88, 48, 22, 22));
    BtnFuellung->OnClick = [this](TObject*) { BtnFuellungClick(); };
    CBRotFuellung = AddCombo(PnTextFuelllung, QRect(118, 0, 320, 22),
                             {QStringLiteral("Die Füllung wird nicht gedreht"),
                              QStringLiteral("Die Füllung hat die gleiche Drehung wie das Objekt"),
                              QStringLiteral("Die Füllung hat die gleiche Drehung wie der Text"),
                              QStringLiteral("Jedes Zeichen wird einzeln gefüllt und entsprechend gedreht")});
    CBRotFuellung->OnChange = [this](TObject*) {
        if (FChanging || !FInfo)
            return;
        // The item index is taken as the TTextRotFuellung value, following the order of the four
        // captions.
        FInfo->SetTextRotFuellung(TTextRotFuellung(CBRotFuellung->Value()));
        Notify();
    };

    CreateColorList(FMFF, p, QRect(10, 172, 460, 136));
    PnMehrfFuellung = FMFF.Panel;
    BtnMFFColorAppend = FMFF.BtnAppend;
    BtnMFFColorInsert = FMFF.BtnInsert;
    BtnMFFColorDelete = FMFF.BtnDelete;
    CBMFFCurrentColor = FMFF.CBCurrent;
    DGMFFColors = FMFF.Grid;
    CBMFFOszilieren = FMFF.CBOszilieren;
    BtnMFFAnzahl = FMFF.BtnAnzahl;
    BtnMFFZufall = FMFF.BtnZufall;
    CBMFFColorRange = FMFF.CBRange;
    CBMFFGrayAllowed = FMFF.CBGray;
}

void TFraSchriftEffekte::CreateBackgroundPage()
{
    QWidget* p = TSHintergrunrd;
    AddLabel(p, QStringLiteral("(Alle Angaben relativ zur aktuellen Schriftgröße)"), 10, 6);
    const auto kind = [this](TTextHintergrund Kind) {
        return [this, Kind] {
            FInfo->SetTextHG(Kind);
            BackgroundEnabling();
        };
    };
    RBHGOhne = AddKind(p, QStringLiteral("Ohne"), QRect(10, 26, 110, 20), kind(thOhne));
    RBHGGluehen = AddKind(p, QStringLiteral("Glühen:"), QRect(10, 50, 110, 20), kind(thGluehen));
    RBHGOversized = AddKind(p, QStringLiteral("Übergröße:"), QRect(10, 76, 110, 20), kind(thOversized));
    RBHGPolygon = AddKind(p, QStringLiteral("Fläche:"), QRect(10, 102, 110, 20), kind(thPolygon));

    const auto relPanel = [p](const QRect& Geometry) {
        TLumPanel* panel = AddPanel(p, Geometry);
        AddLabel(panel, QStringLiteral("Rel. Stärke:"), 0, 4);
        AddLabel(panel, QStringLiteral("%"), 136, 4);
        return panel;
    };
    PnHGGluehen = relPanel(QRect(120, 46, 340, 26));
    // The glow and oversize strengths start at 1 %.
    FIHGGluehen = AddPercentInput(PnHGGluehen, QRect(80, 0, 54, 22), 1, &TSchriftInfo::SetRelSizeHGGluehen);
    CBHGGluehen = AddEffectColorBox(PnHGGluehen, QRect(170, 0, 74, 24), &TSchriftInfo::SetFarbeHGGluehen);
    PnHGOversized = relPanel(QRect(120, 72, 340, 26));
    FIHGOversized = AddPercentInput(PnHGOversized, QRect(80, 0, 54, 22), 1, &TSchriftInfo::SetRelSizeHGOversized);
    CBHGOversized = AddEffectColorBox(PnHGOversized, QRect(170, 0, 74, 24), &TSchriftInfo::SetFarbeHGOversized);

    PnHGPolygon = AddPanel(p, QRect(30, 124, 440, 186));
    AddLabel(PnHGPolygon, QStringLiteral("Form:"), 0, 4);
    CBHGPolygonForm = AddCombo(PnHGPolygon, QRect(50, 0, 300, 22),
                               {QStringLiteral("Normales Rechteck"), QStringLiteral("Abgerundetes Rechteck"),
                                QStringLiteral("Rechteck mit abgeflachten Ecken"),
                                QStringLiteral("Sechseck, die vertikalen Seiten laufen spitz zusammen"),
                                QStringLiteral("Oval, die vertikalen Seiten sind halbrund"),
                                QStringLiteral("Seiten links und rechts sind Rundungen")});
    CBHGPolygonForm->OnChange = [this](TObject*) {
        if (FChanging || !FInfo)
            return;
        // A new form needs its own size field, so the matching size page is shown before
        // notifying.
        FInfo->SetTextHGForm(TGPBkgrShapeForm(CBHGPolygonForm->Value()));
        ShowFormSize();
        Notify();
    };
    CBHGPolygon = AddEffectColorBox(PnHGPolygon, QRect(360, 0, 74, 24), &TSchriftInfo::SetFarbeHGPolygon);
    AddLabel(PnHGPolygon, QStringLiteral("Horizontaler Überstand:"), 0, 32);
    // The overhangs and the blend width may be 0 %.
    FIHGPolySizeX = AddPercentInput(PnHGPolygon, QRect(170, 28, 54, 22), 0, &TSchriftInfo::SetRelSizeHGPolygonX);
    AddLabel(PnHGPolygon, QStringLiteral("%"), 228, 32);
    AddLabel(PnHGPolygon, QStringLiteral("Vertikaler Überstand:"), 0, 58);
    FIHGPolySizeY = AddPercentInput(PnHGPolygon, QRect(170, 54, 54, 22), 0, &TSchriftInfo::SetRelSizeHGPolygonY);
    AddLabel(PnHGPolygon, QStringLiteral("%"), 228, 58);
    AddLabel(PnHGPolygon, QStringLiteral("Verlaufsbreite:"), 0, 84);
    FIHGPolyVerlauf = AddPercentInput(PnHGPolygon, QRect(170, 80, 54, 22), 0, &TSchriftInfo::SetSmoothHGPolygon);
    AddLabel(PnHGPolygon, QStringLiteral("%"), 228, 84);
    CBHGPolyKomplett = AddCheckBox(PnHGPolygon, QStringLiteral("Fläche umfasst den kompletten (mehrzeiligen) Text"),
                                   QRect(0, 108, 430, 20));
    CBHGPolyKomplett->OnClick = [this](TObject*) {
        if (FChanging || !FInfo)
            return;
        FInfo->SetTextHGKomplett(CBHGPolyKomplett->Checked());
        Notify();
    };

    // The stacked pages show only the size field that belongs to the current form; ShowFormSize
    // picks the page.
    PCFormSize = new QStackedWidget(PnHGPolygon);
    PCFormSize->setGeometry(0, 132, 440, 30);
    // Builds one page with a captioned percent field and hands the new field back through Input,
    // so SetInfos can load it.
    const auto sizePage = [this](const QString& Name, const QString& Caption, const QString& Unit, double Min,
                                 void (TSchriftInfo::*Setter)(float), TFloatInput*& Input) {
        auto* page = new QWidget(PCFormSize);
        page->setObjectName(Name);
        PCFormSize->addWidget(page);
        AddLabel(page, Caption, 0, 6);
        Input = AddPercentInput(page, QRect(170, 2, 54, 22), Min, Setter);
        AddLabel(page, Unit, 228, 6);
        return page;
    };
    // The empty page stands for forms that take no extra size.
    TSNoSize = new QWidget(PCFormSize);
    TSNoSize->setObjectName(QStringLiteral("TSNoSize"));
    PCFormSize->addWidget(TSNoSize);
    TSRoundSize = sizePage(QStringLiteral("TSRoundSize"), QStringLiteral("Größe der Rundung:"),
                           QStringLiteral("% der kleinsten Flächenseite"), 1, &TSchriftInfo::SetHGPolyRoundSize,
                           FIHGRoundSize);
    TSLevelSize = sizePage(QStringLiteral("TSLevelSize"), QStringLiteral("Größe der Abflachung:"),
                           QStringLiteral("% der kleinsten Seitenlänge"), 1, &TSchriftInfo::SetHGPolyLevelSize,
                           FIHGLevelSize);
    TSHexaSize = sizePage(QStringLiteral("TSHexaSize"), QStringLiteral("Größe der Ausbuchtung:"),
                          QStringLiteral("% der halben Formhöhe"), 1, &TSchriftInfo::SetHGPolyHexaSize, FIHGHexaSize);
    // The bulge size starts at 5 %, the other form sizes at 1 %.
    TSBulgeSize = sizePage(QStringLiteral("TSBulgeSize"), QStringLiteral("Größe der Ausbuchtung:"),
                           QStringLiteral("% zur Flächenhöhe"), 5, &TSchriftInfo::SetHGPolyBulgeSize, FIHGBulgeSize);
}

void TFraSchriftEffekte::CreateColorList(TColorList& List, QWidget* Parent, const QRect& Geometry)
{
    // The handlers below capture List by reference, so it must outlive its controls; the callers
    // pass the members FMUL and FMFF.
    List.Panel = AddPanel(Parent, Geometry);
    QWidget* p = List.Panel;
    List.BtnAppend = AddPictureButton(p, bkNew, QStringLiteral("Hinzufügen einer weiteren Farbe"), QRect(0, 0, 22, 22));
    List.BtnAppend->OnClick = [this, &List](TObject*) { ColorAppend(List, false); };
    List.BtnInsert = AddPictureButton(
        p, bkPaste, QStringLiteral("Fügt eine weitere Farbe\nan der aktuelle Position ein."), QRect(23, 0, 22, 22));
    List.BtnInsert->OnClick = [this, &List](TObject*) { ColorAppend(List, true); };
    List.BtnDelete = AddPictureButton(p, bkEditDelete, QStringLiteral("Entfernt die aktuelle Farbe"),
                                      QRect(46, 0, 22, 22));
    List.BtnDelete->OnClick = [this, &List](TObject*) { ColorDelete(List); };
    AddLabel(p, QStringLiteral("Aktuell ausgewählt:"), 80, 4);
    List.CBCurrent = AddColorBox(p, QRect(200, 0, 74, 24));
    List.CBCurrent->SetNewStyle(true);
    List.CBCurrent->OnChanged = [this, &List](TObject*) { CurrentColorChanged(List); };
    List.CBOszilieren = AddCheckBox(p, QStringLiteral("Oszillierend"), QRect(290, 2, 160, 20));
    List.CBOszilieren->OnClick = [this, &List](TObject*) {
        if (FChanging || !FInfo)
            return;
        if (List.Outline)
            FInfo->SetMFUmrissOsz(List.CBOszilieren->Checked());
        else
            FInfo->SetMFFuellOsz(List.CBOszilieren->Checked());
        Notify();
    };

    List.Grid = new TListGrid(p);
    List.Grid->setGeometry(0, 28, 456, 44);
    // One row only; each colour gets a column, so the column count tracks the number of colours.
    List.Grid->SetRowCount(1);
    List.Grid->SetDefaultColWidth(ColorColWidth);
    List.Grid->SetMoves(lgmDragGrid);
    // Selecting a cell shows that column's colour in the current-colour box.
    List.Grid->OnSelectCell = [this, &List](TListGrid*, int32_t, int32_t) { ColorSelect(List); };
    // A double click presses the current-colour box's button, as if the box itself were clicked.
    List.Grid->OnDblClick = [&List](TObject*) { List.CBCurrent->BtnClick(); };
    // Moving a column is reported here, and ColorMoved reorders the stored colours to match.
    List.Grid->OnColumnMoved = [this, &List](TListGrid*, int32_t FromIndex, int32_t ToIndex) {
        ColorMoved(List, FromIndex, ToIndex);
    };
    List.Grid->OnDrawCell = [this, &List](TListGrid*, int32_t ACol, int32_t, QPainter& Canvas, const QRect& Rect,
                                          TGridDrawState State) {
        DrawColorCell(List, ACol, Canvas, Rect, State & gdSelected);
    };

    List.BtnAnzahl = AddTextButton(p, QStringLiteral("Farbenanzahl = Zeichenanzahl"), QRect(0, 78, 200, 26));
    List.BtnAnzahl->OnClick = [this, &List](TObject*) { ColorAnzahl(List); };
    AddLabel(p, QStringLiteral("Zufall:"), 0, 114);
    List.BtnZufall = AddTextButton(p, QStringLiteral("Zufällige Farben"), QRect(50, 108, 150, 26));
    List.BtnZufall->OnClick = [this, &List](TObject*) { ColorZufall(List); };
    TStringList ranges;
    // Range names come from FillColorRanges; through AddCombo, their index is the
    // TRandomColorRange value.
    FillColorRanges(ranges);
    QStringList names;
    for (int i = 0; i < ranges.Count(); ++i)
        names << ranges[i];
    List.CBRange = AddCombo(p, QRect(210, 80, 240, 22), names);
    // Range and grey settings only steer RandomListColor; they raise no OnChange and do not test
    // FChanging.
    List.CBRange->OnChange = [this, &List](TObject*) {
        if (!FInfo)
            return;
        const auto range = TRandomColorRange(List.CBRange->Value());
        if (List.Outline)
            FInfo->SetMULFarbenBereich(range);
        else
            FInfo->SetMFFFarbenBereich(range);
    };
    List.CBGray = AddCheckBox(p, QStringLiteral("Graustufen erlaubt"), QRect(210, 110, 200, 20));
    List.CBGray->OnClick = [this, &List](TObject*) {
        if (!FInfo)
            return;
        if (List.Outline)
            FInfo->SetMULGrauErlaubt(List.CBGray->Checked());
        else
            FInfo->SetMFFGrauErlaubt(List.CBGray->Checked());
    };
}

// ---- Loading

void TFraSchriftEffekte::SetInfos(TSchriftInfo* Info)
{
    // Held for the whole load, including the colour-list and dancing-character parts.
    QScopedValueRollback<bool> changing(FChanging, true);
    FInfo = Info;
    // A null info only clears FInfo; the controls keep what they showed.
    if (!Info)
        return;
    // Indexed by the TTextEffekt value, so this order must follow that enum. It differs from the
    // order the radios are built in, where glow comes before extrusion.
    TMyRadioButton* const effects[] = {RBOhneEffekt, RBSchatten, RBRelief, RBGravur, RBExtruiert, RBGluehen};
    effects[Info->TextEffekt()]->setChecked(true);
    // Stored widths are ten times the millimetres shown.
    FISchatten->SetValue(Info->BreiteSchatten() / 10.0);
    FIRelief->SetValue(Info->BreiteRelief() / 10.0);
    FIGluehen->SetValue(Info->BreiteGluehen() / 10.0);
    FIExtruiert->SetValue(Info->BreiteExtrude() / 10.0);
    CBSchatten->SetGPColor(Info->FarbeSchatten());
    CBReliefHell->SetGPColor(Info->FarbeHell());
    CBReliefDunkel->SetGPColor(Info->FarbeDunkel());
    CBGluehen->SetGPColor(Info->FarbeGluehen());
    CBExtruiert->SetGPColor(Info->FarbeExtrude());
    TImgSpeedBtn* const directions[] = {BtnRichtungUR, BtnRichtungUL, BtnRichtungOL, BtnRichtungOR};
    directions[Info->EffektRichtung()]->SetDown(true);
    CBHarterRand->SetChecked(!Info->WeicherEffekt());
    // The enabling reads the kind just loaded from FInfo.
    EffectEnabling();

    TMyRadioButton* const outlines[] = {RBOhneUmriss, RBEinfLinie, RBDoppelLinie, RBGluehLinie, RBMehrfLinie};
    outlines[Info->TextOutline()]->setChecked(true);
    CBAbgerundet->SetChecked(Info->ULRounded());
    FIBreiteUL1->SetValue(Info->BreiteUL1() / 10.0);
    FIBreiteUL2->SetValue(Info->BreiteUL2() / 10.0);
    FIBreiteGL1->SetValue(Info->BreiteGL1() / 10.0);
    FIBreiteGL2->SetValue(Info->BreiteGL2() / 10.0);
    CBFarbeUl1->SetGPColor(Info->FarbeUL1());
    CBFarbeUL2->SetGPColor(Info->FarbeUL2());
    CBFarbeGL1->SetGPColor(Info->FarbeGL1());
    CBFarbeGL2->SetGPColor(Info->FarbeGL2());
    CBMULOszilieren->SetChecked(Info->MFUmrissOsz());
    // Selects the first colour and shows it in the current box; the row height is fitted after the
    // enabling below.
    LoadColorList(FMUL);
    CBMULColorRange->SetValue(Info->MULFarbenBereich());
    CBMULGrayAllowed->SetChecked(Info->MULGrauErlaubt());
    OutlineEnabling();
    SetRowHeight(FMUL);

    TMyRadioButton* const fills[] = {RBMaske, RBHintergrund, RBOhneFuellung, RBSchriftfarbe, RBFuellung, RBMehrfarbig};
    fills[Info->TextFuellung()]->setChecked(true);
    CBRotFuellung->SetValue(Info->TextRotFuellung());
    CBMFFOszilieren->SetChecked(Info->MFFuellOsz());
    LoadColorList(FMFF);
    CBMFFColorRange->SetValue(Info->MFFFarbenBereich());
    CBMFFGrayAllowed->SetChecked(Info->MFFGrauErlaubt());
    FillEnabling();
    SetRowHeight(FMFF);
    PBPreview->update();

    TMyRadioButton* const backgrounds[] = {RBHGOhne, RBHGGluehen, RBHGOversized, RBHGPolygon};
    backgrounds[Info->TextHG()]->setChecked(true);
    // Stored fractions are shown as percent, for example 0.25 as 25.
    FIHGGluehen->SetValue(Info->RelSizeHGGluehen() * 100.0);
    FIHGOversized->SetValue(Info->RelSizeHGOversized() * 100.0);
    FIHGPolySizeX->SetValue(Info->RelSizeHGPolygonX() * 100.0);
    FIHGPolySizeY->SetValue(Info->RelSizeHGPolygonY() * 100.0);
    FIHGPolyVerlauf->SetValue(Info->SmoothHGPolygon() * 100.0);
    FIHGRoundSize->SetValue(Info->HGPolyRoundSize() * 100.0);
    FIHGLevelSize->SetValue(Info->HGPolyLevelSize() * 100.0);
    FIHGHexaSize->SetValue(Info->HGPolyHexaSize() * 100.0);
    FIHGBulgeSize->SetValue(Info->HGPolyBulgeSize() * 100.0);
    CBHGPolygonForm->SetValue(Info->TextHGForm());
    CBHGPolyKomplett->SetChecked(Info->TextHGKomplett());
    CBHGGluehen->SetGPColor(Info->FarbeHGGluehen());
    CBHGOversized->SetGPColor(Info->FarbeHGOversized());
    CBHGPolygon->SetGPColor(Info->FarbeHGPolygon());
    BackgroundEnabling();
    // Runs after the form is loaded, since it switches pages by FInfo's form.
    ShowFormSize();

    FraTanzendeZeichen->SetInfos(Info);
}

void TFraSchriftEffekte::ChangeEnabled(bool Value)
{
    // Does nothing when the state is unchanged; the page control is switched together with the
    // frame.
    if (Value == isEnabled())
        return;
    setEnabled(Value);
    PCSchriftEffekte->setEnabled(Value);
}

int32_t TFraSchriftEffekte::CharCount()
{
    // Without a callback the count is 4, the same floor that CountTextChars uses.
    return OnGetCharCount ? OnGetCharCount(this) : 4;
}

int32_t TFraSchriftEffekte::HelpTopic() const { return WidgetHelpContext(this); }

void TFraSchriftEffekte::PageChanged()
{
    TMyTabSheet* page = PCSchriftEffekte->ActivePage();
    if (!page)
        return;
    // The frame takes the active page's help context.
    SetWidgetHelpContext(this, WidgetHelpContext(page));
    // When the frame sits inside another window, that window gets the same topic.
    if (window() != this)
        SetWidgetHelpContext(window(), HelpTopic());
}

// ---- Enabling

void TFraSchriftEffekte::EffectEnabling()
{
    const TTextEffekt kind = FInfo->TextEffekt();
    PnSchatten->SetEnabled(kind == teSchatten);
    // Relief and engraving share one panel.
    PnRelief->SetEnabled(kind == teRelief || kind == teGravur);
    PnGluehen->SetEnabled(kind == teGluehen);
    PnExtruiert->SetEnabled(kind == teExtruiert);
    // Direction and hard edge apply to shadow, relief, engraving and extrusion, but not to glow or
    // to no effect.
    GBEffekte->SetEnabled(kind == teSchatten || kind == teRelief || kind == teGravur || kind == teExtruiert);
}

void TFraSchriftEffekte::OutlineEnabling()
{
    const TTextOutline kind = FInfo->TextOutline();
    CBAbgerundet->setEnabled(kind != toNormal);
    PnLinie1->SetEnabled(kind == toOutline || kind == toDblOutline || kind == toMultiColor);
    // The multicolour line takes its colours from the list, only its width here.
    CBFarbeUl1->SetEnabled(kind == toOutline || kind == toDblOutline);
    PnLinie2->SetEnabled(kind == toDblOutline);
    PnGluehLinie->SetEnabled(kind == toGlowing);
    PnMehrfLinie->SetEnabled(kind == toMultiColor);
    // Runs after the panel switch, because the delete rule reads the panel's enabled state.
    UpdateDeleteRule(FMUL);
}

void TFraSchriftEffekte::FillEnabling()
{
    const TTextFuellung kind = FInfo->TextFuellung();
    PnTextFuelllung->SetEnabled(kind == tfFuellung);
    PnMehrfFuellung->SetEnabled(kind == tfMehrfarbig);
    UpdateDeleteRule(FMFF);
}

void TFraSchriftEffekte::BackgroundEnabling()
{
    const TTextHintergrund kind = FInfo->TextHG();
    PnHGGluehen->SetEnabled(kind == thGluehen);
    PnHGOversized->SetEnabled(kind == thOversized);
    PnHGPolygon->SetEnabled(kind == thPolygon);
}

void TFraSchriftEffekte::ShowFormSize()
{
    // Each form that has its own size maps to its page; every other form shows the empty page.
    switch (FInfo->TextHGForm()) {
    case sfRoundRect:
        PCFormSize->setCurrentWidget(TSRoundSize);
        break;
    case sfLeveled:
        PCFormSize->setCurrentWidget(TSLevelSize);
        break;
    case sfHexagon:
        PCFormSize->setCurrentWidget(TSHexaSize);
        break;
    case sfRoundedSides:
        PCFormSize->setCurrentWidget(TSBulgeSize);
        break;
    default:
        PCFormSize->setCurrentWidget(TSNoSize);
        break;
    }
}

// ---- The colour lists

const TGPColors& TFraSchriftEffekte::Colors(const TColorList& List) const
{
    // The outline list uses MehrfarbenUL; the fill list uses Mehrfarben.
    return List.Outline ? FInfo->MehrfarbenUL() : FInfo->Mehrfarben();
}

void TFraSchriftEffekte::SetColors(const TColorList& List, const TGPColors& Colors)
{
    if (List.Outline)
        FInfo->SetMehrfarbenUL(Colors);
    else
        FInfo->SetMehrfarben(Colors);
}

ARGB TFraSchriftEffekte::RandomListColor(const TColorList& List) const
{
    const TColor color = List.Outline ? RandomColor(FInfo->MULFarbenBereich(), FInfo->MULGrauErlaubt())
                                      : RandomColor(FInfo->MFFFarbenBereich(), FInfo->MFFGrauErlaubt());
    // Random list colours are always fully opaque.
    return MakeARGB(255, color);
}

void TFraSchriftEffekte::LoadColorList(TColorList& List)
{
    // One column per colour; the first column is selected and shown in the current box.
    List.Grid->SetColCount(int32_t(Colors(List).size()));
    List.Grid->SetCol(0);
    ColorSelect(List);
}

void TFraSchriftEffekte::ColorListLengthChanged(TColorList& List)
{
    // Called after each change in a list's length: resizes the grid, refreshes the delete rule and
    // row height, repaints and notifies.
    List.Grid->SetColCount(int32_t(Colors(List).size()));
    UpdateDeleteRule(List);
    SetRowHeight(List);
    List.Grid->viewport()->update();
    Notify();
}

void TFraSchriftEffekte::ColorAppend(TColorList& List, bool Insert)
{
    if (!FInfo)
        return;
    // The dialog starts from a random colour of the list's own range and grey setting.
    const ARGB start = RandomListColor(List);
    TColor color = ARGBToColor(start);
    uint8_t alpha = 255;
    // FInfo is checked again after the modal dialog returns.
    if (!TDlgColors::Execute(color, alpha) || !FInfo)
        return;
    const ARGB value = MakeARGB(alpha, color);
    int32_t col = List.Grid->Col();
    if (Insert) {
        // With no column selected, Col is -1 and becomes position 0.
        col = std::max(col, 0);
        if (List.Outline)
            FInfo->MULFarbeInsert(value, col);
        else
            FInfo->MFFFarbeInsert(value, col);
    } else {
        if (List.Outline)
            FInfo->MULFarbeAdd(value);
        else
            FInfo->MFFFarbeAdd(value);
        // The appended colour gets selected; with 3 colours before, col becomes 3.
        col = int32_t(Colors(List).size()) - 1;
    }
    // The column count is set before SetCol, so the chosen column already exists.
    List.Grid->SetColCount(int32_t(Colors(List).size()));
    List.Grid->SetCol(col);
    ColorSelect(List);
    ColorListLengthChanged(List);
}

void TFraSchriftEffekte::ColorDelete(TColorList& List)
{
    const int32_t col = List.Grid->Col();
    // The last remaining colour cannot be deleted, and nothing happens without a selected column.
    if (!FInfo || Colors(List).size() <= 1 || col < 0)
        return;
    if (List.Outline)
        FInfo->MULFarbeDelete(col);
    else
        FInfo->MFFFarbeDelete(col);
    // The grid shrinks to the new count before the current box is reloaded.
    List.Grid->SetColCount(int32_t(Colors(List).size()));
    ColorSelect(List);
    ColorListLengthChanged(List);
}

void TFraSchriftEffekte::ColorAnzahl(TColorList& List)
{
    if (!FInfo)
        return;
    // The list is never set shorter than one colour.
    const int32_t n = std::max(CharCount(), 1);
    TGPColors colors = Colors(List);
    const auto old = int32_t(colors.size());
    // An unchanged length leaves the list alone and raises nothing.
    if (old == n)
        return;
    // resize drops trailing colours or adds new ones, and only the added ones are random. With 3
    // colours and 7 characters, 4 random colours are added; with 10 colours, the first 7 are kept.
    colors.resize(size_t(n));
    for (int32_t i = old; i < n; ++i)
        colors[size_t(i)] = RandomListColor(List);
    SetColors(List, colors);
    ColorSelect(List);
    ColorListLengthChanged(List);
}

void TFraSchriftEffekte::ColorZufall(TColorList& List)
{
    if (!FInfo)
        return;
    TGPColors colors = Colors(List);
    // The length stays the same, so a repaint and Notify are enough, without
    // ColorListLengthChanged.
    for (ARGB& color : colors)
        color = RandomListColor(List);
    SetColors(List, colors);
    ColorSelect(List);
    List.Grid->viewport()->update();
    Notify();
}

void TFraSchriftEffekte::ColorSelect(TColorList& List)
{
    if (!FInfo)
        return;
    // The current box's change handler returns early meanwhile, so showing a colour does not write
    // it back.
    QScopedValueRollback<bool> changing(FChanging, true);
    const TGPColors& colors = Colors(List);
    const int32_t col = List.Grid->Col();
    // A column outside the list shows 0.
    List.CBCurrent->SetGPColor(col >= 0 && col < int32_t(colors.size()) ? colors[size_t(col)] : 0);
}

void TFraSchriftEffekte::CurrentColorChanged(TColorList& List)
{
    const int32_t col = List.Grid->Col();
    if (FChanging || !FInfo || col < 0 || col >= int32_t(Colors(List).size()))
        return;
    // The colours are copied, changed at one place and written back as a whole.
    TGPColors colors = Colors(List);
    colors[size_t(col)] = List.CBCurrent->GPColor();
    SetColors(List, colors);
    List.Grid->viewport()->update();
    Notify();
}

void TFraSchriftEffekte::ColorMoved(TColorList& List, int32_t FromIndex, int32_t ToIndex)
{
    if (!FInfo)
        return;
    if (List.Outline)
        FInfo->MULFarbeMove(FromIndex, ToIndex);
    else
        FInfo->MFFFarbeMove(FromIndex, ToIndex);
    List.Grid->viewport()->update();
    Notify();
}

void TFraSchriftEffekte::UpdateDeleteRule(TColorList& List)
{
    // Deleting needs an enabled panel, an info and more than one colour.
    List.BtnDelete->setEnabled(List.Panel->Enabled() && FInfo && Colors(List).size() > 1);
}

void TFraSchriftEffekte::SetRowHeight(TColorList& List)
{
    // Row 0 gets the height that FitRowHeight gives for 40 DPI-scaled pixels.
    List.Grid->SetRowHeights(0, List.Grid->FitRowHeight(ScaleToDPI(40)));
}

void TFraSchriftEffekte::DrawColorCell(const TColorList& List, int32_t ACol, QPainter& Canvas, const QRect& Rect,
                                       bool Selected)
{
    // Cells past the end of the list are left undrawn.
    if (!FInfo || ACol >= int32_t(Colors(List).size()))
        return;
    const QColor penColor = ColorToQColor(Selected ? clHighlight : List.Grid->Color());
    // A white background, grown by one pixel on each side, goes under the frame.
    Canvas.fillRect(Rect.adjusted(-1, -1, 1, 1), Qt::white);
    Canvas.setBrush(Qt::NoBrush);
    Canvas.setPen(QPen(penColor, 2));
    // A cell 36 pixels wide gets a 30-wide frame, a 26-wide white ring and a 24-wide swatch of the
    // colour.
    const QRect frame = Rect.adjusted(3, 3, -3, -3);
    Canvas.drawRect(frame);
    const QRect white = frame.adjusted(2, 2, -2, -2);
    Canvas.setPen(QPen(Qt::white, 2));
    Canvas.drawRect(white);
    // The ARGB value goes through fromRgba, so its alpha is kept.
    Canvas.fillRect(white.adjusted(1, 1, -1, -1), QColor::fromRgba(Colors(List)[size_t(ACol)]));
}

// ---- The fill of the letters

void TFraSchriftEffekte::PaintPreview(QPainter& Canvas, const QRect& Rect)
{
    // With no info loaded, FillPaintBox receives null.
    TFillInfo::FillPaintBox(FInfo ? &FInfo->Fuellung() : nullptr, Canvas, Rect);
}

void TFraSchriftEffekte::BtnFuellungClick()
{
    if (!FInfo || FChanging)
        return;
    // The dialog edits the fill in place; the preview is repainted and the change announced only
    // when it succeeds.
    if (!TDlgFuellung::Execute(FInfo->Fuellung(), nullptr))
        return;
    PBPreview->update();
    Notify();
}
