/*
 * Builds and runs the floating editor for a shape's text output rectangle. Every edge, centring
 * and reset button passes one member operation of the outline to Ausfuehren, which runs it on the
 * bound TGPExtPolygons and redraws the preview. ShowForm binds the outline and saves its rectangle
 * and standard flag. Uebernehmen only unbinds and hides, while Verwerfen first writes the saved
 * pair back. The window counts as editing while an outline is bound, from ShowForm until either
 * end.
 */
#include "dialogs/objects/frm_edit_text_rect.h"

#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/image_buttons.h"
#include "controls/my_img_list.h"
#include "dialogs/objects/text_rect_bilder.h"
#include "document/document_state.h"
#include "document/layout_window.h"
#include "platform/vcl/format.h"
#include "shapes/ext_polygons.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>

TFrmEditTextRect* FrmEditTextRect = nullptr;

namespace {

// Owns the single instance in a function-local static, made on first use and destroyed at exit if
// FreeFrmEditTextRect is never called.
std::unique_ptr<TFrmEditTextRect>& OwnedForm()
{
    static std::unique_ptr<TFrmEditTextRect> form;
    return form;
}

// Where the window shows in the main window's client area.

constexpr int KnopfGroesse = 30;
// Tooltip endings shared by the edge buttons and the centring buttons.
const QString AufStandard = QStringLiteral("auf den Rand des Standard-Rechtecks.");
const QString ImStandard = QStringLiteral("innerhalb des Standard-Rechtecks.");

}  // namespace

// Repeated calls keep the first window and only set the global again.
void CreateFrmEditTextRect()
{
    if (!OwnedForm())
        OwnedForm() = std::make_unique<TFrmEditTextRect>();
    FrmEditTextRect = OwnedForm().get();
}

// The global is cleared before the window goes, so it never points at a freed window.
void FreeFrmEditTextRect()
{
    FrmEditTextRect = nullptr;
    OwnedForm().reset();
}

// The picture list is made in the initialiser list, before any button that takes its images.
TFrmEditTextRect::TFrmEditTextRect()
    : ImageList1(CreateTextRectBilder())
{
    setWindowTitle(QStringLiteral("Ausgaberechteck für die Textausgabe bearbeiten:"));
    SetWidgetHelpContext(this, EditTextRectHelpContext);
    setFixedSize(300, 176);

    LbInfo = new QLabel(
        QStringLiteral("Die (roten) Ränder des Ausgaberechtecks können mit der Maus verschoben werden."), this);
    LbInfo->setWordWrap(true);
    LbInfo->setGeometry(8, 6, 284, 34);

    // Makes a square speed button at (X, Y) that runs Operation on click; each button's lambda
    // captures its own member pointer by value.
    const auto kante = [this](int Bild, const QString& Hinweis, int X, int Y,
                              void (TGPExtPolygons::*Operation)()) {
        auto* knopf = new TImgSpeedBtn(this);
        knopf->SetEnabledImages(ImageList1.get());
        knopf->SetEnabledIndex(Bild);
        knopf->setToolTip(Hinweis);
        knopf->setGeometry(X, Y, KnopfGroesse, KnopfGroesse);
        knopf->OnClick = [this, Operation](TObject*) { Ausfuehren(Operation); };
        return knopf;
    };
    // The edge buttons around the centring buttons, as the edges lie.
    BtnMoveUp = kante(7, QStringLiteral("Verschiebt den oberen Rand\n") + AufStandard, 40, 44,
                      &TGPExtPolygons::TextRectToTop);
    BtnMoveLeft = kante(5, QStringLiteral("Verschiebt den linken Rand\n") + AufStandard, 8, 76,
                        &TGPExtPolygons::TextRectToLeft);
    // Full centring sits in the middle cell of a 3×3 grid of 30-pixel buttons with columns 8, 40
    // and 72 and rows 44, 76 and 108, which are 32 pixels apart.
    BtnCenter = kante(2, QStringLiteral("Zentriert das Ausgaberechteck\n") + ImStandard, 40, 76,
                      &TGPExtPolygons::TextRectCenter);
    BtnMoveRight = kante(6, QStringLiteral("Verschiebt den rechten Rand\n") + AufStandard, 72, 76,
                         &TGPExtPolygons::TextRectToRight);
    BtnMoveDown = kante(8, QStringLiteral("Verschiebt den unteren Rand\n") + AufStandard, 40, 108,
                        &TGPExtPolygons::TextRectToBottom);
    BtnHCenter = kante(3, QStringLiteral("Zentriert das Ausgaberechteck horizontal\n") + ImStandard, 8, 108,
                       &TGPExtPolygons::TextRectCenterH);
    BtnVCenter = kante(4, QStringLiteral("Zentriert das Ausgaberechteck vertikal\n") + ImStandard, 72, 108,
                       &TGPExtPolygons::TextRectCenterV);

    // The two wide reset buttons stand right of the grid at x 112. Unlike the edge buttons they
    // carry a caption, and they take pictures 1 and 0 from the same list.
    const auto zuruecksetzen = [this](int Bild, const QString& Caption, const QString& Hinweis, int Y,
                                      void (TGPExtPolygons::*Operation)()) {
        auto* knopf = new TImgButton(this);
        knopf->SetImages(false, ImageList1.get(), nullptr, Bild, -1);
        knopf->SetCaption(Caption);
        knopf->setToolTip(Hinweis);
        knopf->setGeometry(112, Y, 180, 28);
        knopf->OnClick = [this, Operation](TObject*) { Ausfuehren(Operation); };
        return knopf;
    };
    BtnStandard = zuruecksetzen(1, QStringLiteral("Standard-Rechteck"),
                                QStringLiteral("Setzt das Ausgaberechteck\nauf das Standard-Rechteck"), 46,
                                &TGPExtPolygons::TextRectStandard);
    BtnFeldRand = zuruecksetzen(0, QStringLiteral("Äußerer Objektrand"),
                                QStringLiteral("Setzt das Ausgaberechteck\nauf die Objektränder."), 78,
                                &TGPExtPolygons::TextRectOuter);

    LbShapeName = new QLabel(this);
    LbShapeName->setGeometry(8, 146, 90, 20);
    LbShapeName->hide();
    // The designer aids start hidden, and ShowForm shows them only in DesignerMode.
    BtnCopy = BildKnopf(this, 40, QString(), 100, 140);
    BtnCopy->hide();
    BtnCopy->OnClick = [this](TObject*) { BtnCopyClick(); };

    ErzeugeSchlussKnoepfe(188, 140, EditTextRectHelpContext);
}

TFrmEditTextRect::~TFrmEditTextRect() = default;

// Bars separate the fields while Format runs, so that any decimal comma it writes can become a
// point without touching the separators; then the bars become commas. For example,
// 0,125|0,100|0,750|0,800 becomes FInnerRect := MakeRectF(0.125,0.100,0.750,0.800);
QString TFrmEditTextRect::InnerRectLine(const TGPRectF& Rect)
{
    QString zeile = Format(QStringLiteral("FInnerRect := MakeRectF(%.3f|%.3f|%.3f|%.3f);"),
                           {Rect.X, Rect.Y, Rect.Width, Rect.Height});
    zeile.replace(QLatin1Char(','), QLatin1Char('.'));
    zeile.replace(QLatin1Char('|'), QLatin1Char(','));
    return zeile;
}

void TFrmEditTextRect::ShowForm(TGPExtPolygons& Polygons, TLayoutWindow* Preview, QWidget* MainWindow)
{
    FPreview = Preview;
    FPolygons = &Polygons;
    // Both values are saved because Verwerfen restores both.
    FOldTextRect = Polygons.TextRect();
    FOldStandard = Polygons.StandardTR();
    // The outline engine names no shape form, so the designers see its number.
    LbShapeName->setText(QString::number(int(Polygons.ClipForm())));
    LbShapeName->setVisible(DesignerMode);
    BtnCopy->setVisible(DesignerMode);
    ZeigeUeber(MainWindow);
}

void TFrmEditTextRect::Ausfuehren(void (TGPExtPolygons::*Operation)())
{
    // With nothing bound, before ShowForm or after either end, a button click does nothing.
    if (!FPolygons)
        return;
    (FPolygons->*Operation)();
    if (FPreview)
        FPreview->LayoutUpdate();
}

void TFrmEditTextRect::Uebernehmen()
{
    // Keeping needs no copy-back because the outline already holds the result. Unbinding makes
    // Bearbeitet false, and later button clicks do nothing.
    LayoutGeaendert = true;
    FPolygons = nullptr;
    hide();
}

void TFrmEditTextRect::Verwerfen()
{
    // The restore happens only while an outline is bound, so a second Verwerfen, or one after
    // Uebernehmen, changes nothing.
    if (FPolygons) {
        FPolygons->SetTextRect(FOldTextRect);
        FPolygons->SetStandardTR(FOldStandard);
    }
    FPolygons = nullptr;
    hide();
}

void TFrmEditTextRect::BtnCopyClick()
{
    if (!FPolygons)
        return;
    // The text rectangle is taken for the frame (0, 0, 1, 1), and the copied line ends in a line
    // break.
    QGuiApplication::clipboard()->setText(InnerRectLine(FPolygons->GetTextRect({0, 0, 1, 1})) +
                                          QLatin1Char('\n'));
}
