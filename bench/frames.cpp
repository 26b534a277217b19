// An A4 frame at 300 dpi of each kind (three frame lines, a textured and
// bevelled picture frame, three coloured pattern strips, shape symbols)
// and an A4 passepartout, each painted by the object, next to the bare
// painter filling and stroking the same outlines.

#include "bench/bench_common.h"
#include "controls/line_style.h"
#include "decoration/fill_info.h"
#include "decoration/rahmen_linien.h"
#include "document/document_services.h"
#include "drawing/my_graphics.h"
#include "drawing/texture_library.h"
#include "objects/feld_passepartout.h"
#include "objects/feld_rahmen.h"
#include "objects/passepartout_formen.h"
#include "objects/rahmen_muster.h"
#include "objects/shape_info.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"
#include "shapes/ext_polygons.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

using namespace zk::bench;

namespace {

// 300 dpi in tenths of a millimetre; A4 in tenths of a millimetre.
constexpr float Scale = 300.0f / 254.0f;
// A4 in tenths of a millimetre, 2100 x 2970. Under the scale of 300/254 this becomes about 2480 x
// 3508 device pixels.
const TGPRectF A4(0, 0, 2100, 2970);

// Moves every side of R inward by D, so the width and the height each lose 2 * D. For example,
// Inset(A4, 8) gives (8, 8, 2084, 2954). A negative D grows the rectangle instead, as the inner
// passepartout line below uses with -2.
TGPRectF Inset(const TGPRectF& R, float D) { return TGPRectF(R.X + D, R.Y + D, R.Width - 2 * D, R.Height - 2 * D); }

// Copies the four fields so that the bare painter works on exactly the rectangles the objects get.
QRectF Q(const TGPRectF& R) { return QRectF(R.X, R.Y, R.Width, R.Height); }

// Ours: the painting on a page bitmap at 300 dpi.
double Ours(TGPBitmap& Page, const std::function<void(TMyGraphics&)>& Paint)
{
    // Every timed run builds a fresh TMyGraphics on the same page, clears it, and then sets
    // antialiasing and the 300 dpi scale before Paint. The setup is therefore part of each timing,
    // just as the bare side constructs its QPainter inside the timed lambda.
    return Seconds([&] {
        TMyGraphics g(&Page);
        g.Clear(0);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        g.ScaleTransform(Scale, Scale);
        Paint(g);
    });
}

double Bare(QImage& Image, const std::function<void(QPainter&)>& Paint)
{
    // Mirrors Ours step for step: fill with 0, antialiasing, the same scale. The two timings then
    // differ only in what the Paint callbacks do.
    return Seconds([&] {
        Image.fill(0);
        QPainter painter(&Image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(Scale, Scale);
        Paint(painter);
    });
}

// The wave run of one strip round R, as the strips build it.
QPainterPath StripPath(const TRMusterInfo& Info, const TGPRectF& R)
{
    // Builds the path once outside any timing. It starts inset by HoeheO plus Dicke from R's
    // top-left corner. It then appends a horizontal and a vertical pattern run with the flag
    // false, and the same pair with it true. CloseFigure joins the last run back to the start
    // before the path is converted for Qt.
    const float t = Info.Dicke(), o = Info.HoeheO(), u = Info.HoeheU();
    TGPGraphicsPath path;
    StartMusterPath(path, TGPPointF(R.X + o + t, R.Y + o + t));
    Info.DrawMusterH(path, R, false, o, u, Info.Laenge(), t);
    Info.DrawMusterV(path, R, false, o, u, Info.Laenge(), t);
    Info.DrawMusterH(path, R, true, o, u, Info.Laenge(), t);
    Info.DrawMusterV(path, R, true, o, u, Info.Laenge(), t);
    path.CloseFigure();
    return path.ToQPainterPath();
}

}  // namespace

int main(int argc, char** argv)
{
    // The application object lives for the whole of main. The document services and passepartout
    // forms are initialised before any frame object is made.
    const auto app = MakeApplication(argc, argv);
    InitDocumentServices();
    InitPassepartoutFormen();
    {
        // Both targets have the same pixel size, so each object and its bare counterpart cover the
        // same area.
        TGPBitmap page(PageWidth, PageHeight);
        QImage image(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied);

        // Three frame lines.
        TFeldRahmen linien(nullptr, nullptr, 0, 0);
        // The frame keeps its default line infos. The bare side reads the same infos, so both draw
        // the same number of lines with the same colours and widths.
        const double oursLinien = Ours(page, [&](TMyGraphics& g) { linien.PaintRahmen(g, A4); });
        const double bareLinien = Bare(image, [&](QPainter& p) {
            TGPRectF r = A4;
            // Each line is a rectangle inset by half its thickness, so the stroke lies inside r.
            // Then r steps inward by the line's Breite for the next line. For example, a line of
            // thickness 10 is drawn on r inset by 5 and covers 0 to 10.
            for (int i = 0; i < linien.LinienInfos().Count(); ++i) {
                const TRLinienInfo& l = *linien.LinienInfos().Linie(i);
                p.setPen(QPen(QColor::fromRgba(l.Farbe()), l.Dicke()));
                p.drawRect(Q(Inset(r, l.Dicke() / 2)));
                r = Inset(r, l.Breite());
            }
        });
        // The last argument of Report is the allowed ratio of ours to bare. Every object in this
        // file gets 3.
        Report("line frame, three lines (ms per object)", oursLinien, bareLinien, 3);

        // A textured picture frame with its bevel.
        QTemporaryDir dir;
        // A 64 x 64 tile whose red runs 120..183 across and green 80..143 down, with blue fixed at
        // 60. It is saved into the temporary directory and registered with GPTextures. The picture
        // frame below refers to it by the file's base name, holz.
        QImage tile(64, 64, QImage::Format_ARGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                tile.setPixel(x, y, qRgb(120 + x, 80 + y, 60));
        tile.save(dir.path() + "/holz.png");
        GPTextures->AddItem(dir.path() + "/holz.png");
        TFeldRahmen bild(nullptr, nullptr, 0, 0);
        bild.SetRahmenType(rtBild);
        bild.SetBilderRahmenBreite(150);
        bild.SetBilderRahmenFuellung(fueMuster);
        bild.SetBilderRahmenName(QStringLiteral("holz"));
        const double oursBild = Ours(page, [&](TMyGraphics& g) { bild.PaintRahmen(g, A4); });
        const double bareBild = Bare(image, [&](QPainter& p) {
            // b matches the frame width of 150 set on bild. The four quads are the left, top,
            // right and bottom trapezoids, meeting on the diagonals at the corners.
            const float b = 150, w = A4.Width, h = A4.Height;
            const QPolygonF quads[4] = {
                QPolygonF({QPointF(0, 0), QPointF(b, b), QPointF(b, h - b), QPointF(0, h)}),
                QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(w - b, b), QPointF(b, b)}),
                QPolygonF({QPointF(w - b, b), QPointF(w, 0), QPointF(w, h), QPointF(w - b, h - b)}),
                QPolygonF({QPointF(b, h - b), QPointF(w - b, h - b), QPointF(w, h), QPointF(0, h)})};
            // Translucent white over the left and top sides and translucent black over the right
            // and bottom sides, alpha 48 or 64.
            const QColor bevel[4] = {QColor(255, 255, 255, 48), QColor(255, 255, 255, 64), QColor(0, 0, 0, 48),
                                     QColor(0, 0, 0, 64)};
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 4; ++i) {
                QBrush brush(tile);
                // Even indices are the left and right sides, and their texture brush is turned by
                // 90 degrees. Each quad is filled twice: first with the texture, then with its
                // bevel overlay.
                if (i % 2 == 0)
                    brush.setTransform(QTransform().rotate(90));
                p.setBrush(brush);
                p.drawPolygon(quads[i]);
                p.setBrush(bevel[i]);
                p.drawPolygon(quads[i]);
            }
        });
        Report("picture frame, textured (ms per object)", oursBild, bareBild, 3);

        // Three coloured pattern strips.
        TFeldRahmen muster(nullptr, nullptr, 0, 0);
        // The first strip is made coloured and 8 thick before the copies are taken, so both
        // appended strips inherit these settings. Each copy differs only in its Steigung at index
        // 0 and its Abschnitt at index 1.
        muster.SetRahmenType(rtMuster);
        muster.MusterInfos().GetInfo(0)->SetColored(true);
        muster.MusterInfos().GetInfo(0)->SetDicke(8);
        for (int i = 0; i < 2; ++i) {
            auto strip = std::make_unique<TRMusterInfo>(*muster.MusterInfos().GetInfo(0));
            strip->SetSteigung(0, TRSteigType(rstTypeD + i));
            strip->SetAbschnitt(1, 0.1f);
            muster.MusterInfos().Add(std::move(strip));
        }
        std::vector<QPainterPath> strips;
        {
            // The strip outlines are built before timing, so the bare side measures only the
            // stroking. r starts 8 inside the page, the Dicke set above. Each next strip lies
            // inside the previous one, spaced by Abstand plus Dicke.
            TGPRectF r = Inset(A4, 8);
            for (int i = 0; i < muster.MusterInfos().Count(); ++i) {
                const TRMusterInfo& info = *muster.MusterInfos().GetInfo(i);
                strips.push_back(StripPath(info, r));
                const float d = info.Abstand() + info.Dicke();
                r = TGPRectF(r.X + d + info.Dicke(), r.Y + d + info.Dicke(), r.Width - 2 * d, r.Height - 2 * d);
            }
        }
        const double oursMuster = Ours(page, [&](TMyGraphics& g) { muster.PaintRahmen(g, A4); });
        const double bareMuster = Bare(image, [&](QPainter& p) {
            for (const QPainterPath& s : strips) {
                // A 100-unit gradient with ReflectSpread repeats red, yellow and dark green along
                // the whole strip. It is stroked 8 wide, the Dicke given to the strips.
                QLinearGradient bands(QPointF(0, 0), QPointF(100, 0));
                bands.setSpread(QGradient::ReflectSpread);
                bands.setColorAt(0, Qt::red);
                bands.setColorAt(0.5, Qt::yellow);
                bands.setColorAt(1, Qt::darkGreen);
                p.strokePath(s, QPen(QBrush(bands), 8));
            }
        });
        Report("pattern frame, three coloured strips (ms)", oursMuster, bareMuster, 3);

        // Shape symbols round the page.
        TFeldRahmen symbole(nullptr, nullptr, 0, 0);
        symbole.SetRahmenType(rtSymbol);
        symbole.SetSymbolArt(rsaShape);
        TShapeInfo& shape = symbole.SShapeInfoH();
        // The symbols are laid out along all four page edges, using the shape's own width and
        // height for the cells. Each place's cell then yields one outline through the shape's
        // GetPath.
        const TRSymbolLayout layout = LayoutShapeSymbols(A4, shape.Width(), shape.Height(), shape.Width(),
                                                         shape.Height(), TRSymbolSettings());
        std::vector<QPainterPath> outlines;
        for (const auto* run : {&layout.Top, &layout.Bottom, &layout.Left, &layout.Right})
            for (const TRSymbolPlace& place : *run) {
                TGPGraphicsPath path;
                shape.Shape().GetPath(path, place.Cell);
                outlines.push_back(path.ToQPainterPath());
            }
        const double oursSymbole = Ours(page, [&](TMyGraphics& g) { symbole.PaintRahmen(g, A4); });
        const double bareSymbole = Bare(image, [&](QPainter& p) {
            for (const QPainterPath& o : outlines) {
                // Each outline is filled with a radial gradient centred on its bounding box, with
                // a radius of half its width, going from light to dark green.
                QRadialGradient ring(o.boundingRect().center(), o.boundingRect().width() / 2);
                ring.setColorAt(0, QColor(144, 238, 144));
                ring.setColorAt(1, QColor(0, 100, 0));
                p.fillPath(o, ring);
            }
        });
        Report("symbol frame, shape symbols (ms)", oursSymbole, bareSymbole, 3);

        // A passepartout: rounded mat with an oval cut-out and both lines.
        TFeldPassepartout pp(nullptr, nullptr, 0, 0);
        // Both passepartout lines are switched on at width 10, so the object paints the mat and
        // two lines like the bare side.
        pp.OuterLine().SetUsed(true);
        pp.OuterLine().SetWidth(10);
        pp.InnerLine().SetUsed(true);
        pp.InnerLine().SetWidth(10);
        const double oursPP = Ours(page, [&](TMyGraphics& g) { pp.PaintPassepartout(g, A4); });
        // The bare outlines come from the object's own forms. The mat is the outer form 8 inside
        // the page plus the inner form on InnerRect, and the odd-even fill rule turns the inner
        // form into a hole.
        QPainterPath mat = pp.OuterForm().CreatePath(Inset(A4, 8))->ToQPainterPath();
        const QPainterPath cut = pp.InnerForm().CreatePath(pp.InnerRect())->ToQPainterPath();
        mat.addPath(cut);
        mat.setFillRule(Qt::OddEvenFill);
        // A stroke of width 10 centred 5 inside the page covers the band from 0 to 10. The inner
        // line's path runs 2 outside InnerRect.
        const QPainterPath outerLine = pp.OuterForm().CreatePath(Inset(A4, 5))->ToQPainterPath();
        const QPainterPath innerLine = pp.InnerForm().CreatePath(Inset(pp.InnerRect(), -2))->ToQPainterPath();
        const double barePP = Bare(image, [&](QPainter& p) {
            // Centred at half the page size, (1050, 1485) out of 2100 x 2970.
            QRadialGradient fill(QPointF(1050, 1485), 1800);
            fill.setColorAt(0, QColor(0x5F, 0x9E, 0xA0));
            fill.setColorAt(1, QColor(0x00, 0x80, 0x80));
            p.fillPath(mat, fill);
            p.strokePath(outerLine, QPen(QColor(0x46, 0x82, 0xB4), 10));
            p.strokePath(innerLine, QPen(QColor(0x46, 0x82, 0xB4), 10));
        });
        Report("passepartout (ms per object)", oursPP, barePP, 3);
    }
    // The block that holds the bitmaps and frame objects has closed by now. They are therefore
    // destroyed while the services are still initialised.
    DonePassepartoutFormen();
    DoneDocumentServices();
    return 0;
}
