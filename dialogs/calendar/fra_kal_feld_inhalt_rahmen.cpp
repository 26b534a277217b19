// The "Rahmen", "Füllung" and "Ausrichtung" tabs of the cell content page:
// the four frame lines with their preview, the fills by kind of day and
// the placement of a picture in its rectangle.

#include "dialogs/calendar/fra_kal_feld_inhalt.h"

#include "calendar/tag_inhalte.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/planer_gruppen.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/fill/fra_fuellung3.h"
#include "platform/vcl/math_utils.h"

#include <QLabel>
#include <QPainter>

namespace {

// The preview's rectangles: the outer one inside the client area, the
// line edges inside the outer one.
constexpr int RandAussen = 5;
// The inner rectangle lies 10 more pixels inside the outer one and marks where the frame lines
// run. For the 200 by 200 preview, the outer rectangle spans 5 to 194 on both axes and the inner
// one 15 to 184.
constexpr int RandInnen = 10;
const QColor Silber(192, 192, 192);
// Help context given to each of the four fill frames on the "Füllung" tab.
constexpr int32_t FuellungHilfe = 88;

// Unpacks an ARGB value with alpha in the top byte, then red, green and blue: 0xFF102030 gives red
// 16, green 32, blue 48 and alpha 255.
QColor AlsQColor(ARGB Farbe)
{
    return QColor(int((Farbe >> 16) & 0xFF), int((Farbe >> 8) & 0xFF), int(Farbe & 0xFF), int(Farbe >> 24));
}

}  // namespace

// Only keeps the frame. The frame does the drawing because it owns the side controls the picture
// is taken from, and its friend declaration lets this widget call the private paint method.
TRahmenVorschau::TRahmenVorschau(TFraKalFeldInhalt* Frame, QWidget* Parent) : QWidget(Parent), FFrame(Frame) {}

void TRahmenVorschau::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    FFrame->PnTagRahmenVorschauPaint(canvas, rect());
}

// Builds one row per side in TSeite order, so an array index and a TSeite value name the same
// side. The rows sit 32 pixels apart, at y 30, 62, 94 and 126.
void TFraKalFeldInhalt::ErzeugeRahmen()
{
    PnTagRahmen = AddPanel(TSTagRahmen, QRect(0, 0, 418, 384));
    AddLabel(PnTagRahmen, QStringLiteral("Dicke (in mm):"), 96, 8);
    AddLabel(PnTagRahmen, QStringLiteral("Farbe:"), 196, 8);
    const std::array<QString, 4> seiten = {QStringLiteral("links:"), QStringLiteral("oben:"),
                                           QStringLiteral("rechts:"), QStringLiteral("unten:")};
    for (size_t seite = 0; seite < seiten.size(); ++seite) {
        const int y = 30 + int(seite) * 32;
        CBTagRahmen[seite] = AddCheckBox(PnTagRahmen, seiten[seite], QRect(8, y + 2, 80, 20));
        PnTagRahmenSeite[seite] = AddPanel(PnTagRahmen, QRect(92, y, 230, 26));
        FITagRahmen[seite] =
            AddFloatInput(PnTagRahmenSeite[seite], QRect(4, 0, 64, 22), 0.1, 1.0, 0.1, 1, MsgRangeError.get());
        FITagRahmen[seite]->SetValue(0.1);
        CBxTagRahmen[seite] = AddColorBox(PnTagRahmenSeite[seite], QRect(104, 0, 110, 24));
        // A side's thickness and colour stay disabled until its box is checked while the whole
        // panel is enabled, as the check handler below recomputes.
        PnTagRahmenSeite[seite]->SetEnabled(false);
        const auto s = TSeite(seite);
        // Each handler does nothing while no kind is picked, so Linie is only reached with
        // FInhaltInfo set. After writing, it repaints the preview.
        VerbindeCheckBox(CBTagRahmen[seite], [this, s](bool Wert) {
            if (!FInhaltInfo)
                return;
            Linie(s).SetZeigen(Wert);
            PnTagRahmenSeite[s]->SetEnabled(PnTagRahmen->Enabled() && Wert);
            PnTagRahmenVorschau->update();
        });
        VerbindeLaenge(FITagRahmen[seite], [this, s](float Wert) {
            if (!FInhaltInfo)
                return;
            Linie(s).SetDicke(Wert);
            PnTagRahmenVorschau->update();
        });
        VerbindeFarbe(CBxTagRahmen[seite], [this, s](ARGB Farbe) {
            if (!FInhaltInfo)
                return;
            Linie(s).SetFarbe(Farbe);
            PnTagRahmenVorschau->update();
        });
    }
    PnTagRahmen->OnChange = [this](TObject*) { RahmenFreigabe(); };
    // The handlers above call update on PnTagRahmenVorschau, so the preview has to exist before
    // any of them runs.
    PnTagRahmenVorschau = new TRahmenVorschau(this, PnTagRahmen);
    PnTagRahmenVorschau->setGeometry(8, 170, 200, 200);
}

// Paints from the controls' current state, not from the stored lines, so it works with no kind
// picked. Silver guides cross the white outer area along the inner rectangle's edges.
void TFraKalFeldInhalt::PnTagRahmenVorschauPaint(QPainter& Canvas, const QRect& Client) const
{
    const QRect aussen = Client.adjusted(RandAussen, RandAussen, -RandAussen, -RandAussen);
    Canvas.fillRect(aussen, Qt::white);
    const QRect innen = aussen.adjusted(RandInnen, RandInnen, -RandInnen, -RandInnen);
    Canvas.setPen(QPen(Silber, 1));
    Canvas.drawLine(aussen.left(), innen.top(), aussen.right(), innen.top());
    Canvas.drawLine(aussen.left(), innen.bottom(), aussen.right(), innen.bottom());
    Canvas.drawLine(innen.left(), aussen.top(), innen.left(), aussen.bottom());
    Canvas.drawLine(innen.right(), aussen.top(), innen.right(), aussen.bottom());
    // Listed in TSeite order: left, top, right, bottom.
    const std::array<QLine, 4> kanten = {
        QLine(innen.left(), innen.top(), innen.left(), innen.bottom()),
        QLine(innen.left(), innen.top(), innen.right(), innen.top()),
        QLine(innen.right(), innen.top(), innen.right(), innen.bottom()),
        QLine(innen.left(), innen.bottom(), innen.right(), innen.bottom()),
    };
    for (size_t seite = 0; seite < kanten.size(); ++seite) {
        if (!CBTagRahmen[seite]->isChecked())
            continue;
        // The pen width in pixels is ten times the thickness in mm, rounded: 0.3 mm draws 3 pixels
        // wide. A side whose width rounds to 0 is skipped.
        const int breite = int(Round(FITagRahmen[seite]->Value() * 10));
        if (breite <= 0)
            continue;
        QPen pen(AlsQColor(CBxTagRahmen[seite]->GPColor()), breite);
        // A flat cap ends each line exactly at its end points, so the lines do not reach past the
        // inner rectangle's corners.
        pen.setCapStyle(Qt::FlatCap);
        Canvas.setPen(pen);
        Canvas.drawLine(kanten[seite]);
    }
}

// Stacks four fill frames 92 pixels apart, at y 4, 96, 188 and 280. The first one, for all days,
// keeps its own caption. Their changes only raise DoChanged here.
void TFraKalFeldInhalt::ErzeugeFuellung()
{
    const std::array<QString, 4> titel = {QString(), QStringLiteral("Samstag:"), QStringLiteral("Sonntag:"),
                                          QStringLiteral("Feiertag:")};
    for (size_t art = 0; art < FraTagFuellung.size(); ++art) {
        auto* fuellung = new TFraFuellung3(TSFuellung);
        fuellung->setGeometry(4, 4 + int(art) * 92, 410, 88);
        SetWidgetHelpContext(fuellung, FuellungHilfe);
        if (!titel[art].isEmpty())
            fuellung->CPFuellung->SetCaption(titel[art]);
        fuellung->OnChange = [this](TObject*) { DoChanged(); };
        FraTagFuellung[art] = fuellung;
    }
}

// In each group the chosen button's index is cast to TRectAlign, so the button order decides which
// value is stored: the first button gives ordinal 0, the last gives 2.
void TFraKalFeldInhalt::ErzeugeBildAusr()
{
    auto* text = new QLabel(QStringLiteral("Falls das auszugebende Bild die Ausgabefläche nicht komplett ausfüllt, "
                                           "dann wird das Bild im Bezug auf diese Fläche wie folgt ausgerichtet:"),
                            TSBildAusr);
    text->setWordWrap(true);
    text->setGeometry(8, 8, 400, 48);
    TLumGroupBox* horz = AddGroupBox(TSBildAusr, QStringLiteral("Horizontale Ausrichtung:"), QRect(8, 64, 196, 100));
    TLumGroupBox* vert = AddGroupBox(TSBildAusr, QStringLiteral("Vertikale Ausrichtung:"), QRect(212, 64, 196, 100));
    const std::array<QString, 3> h = {QStringLiteral("am linken Rand"), QStringLiteral("zentriert"),
                                      QStringLiteral("am rechten Rand")};
    const std::array<QString, 3> v = {QStringLiteral("am oberen Rand"), QStringLiteral("zentriert"),
                                      QStringLiteral("am unteren Rand")};
    for (size_t i = 0; i < h.size(); ++i) {
        RBHAlign[i] = AddRadio(horz, h[i], QRect(8, 22 + int(i) * 24, 180, 20));
        RBVAlign[i] = AddRadio(vert, v[i], QRect(8, 22 + int(i) * 24, 180, 20));
    }
    VerbindeRadioGruppe({RBHAlign.begin(), RBHAlign.end()}, [this](int32_t Wahl) {
        if (FInhaltInfo)
            FInhaltInfo->SetBildHAlign(TRectAlign(Wahl));
    });
    VerbindeRadioGruppe({RBVAlign.begin(), RBVAlign.end()}, [this](int32_t Wahl) {
        if (FInhaltInfo)
            FInhaltInfo->SetBildVAlign(TRectAlign(Wahl));
    });
}
