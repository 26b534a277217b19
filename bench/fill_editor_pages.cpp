// The fill editor's pages from a change to the finished preview: a new
// thread count (10,000 threads, pattern size 1024), a new hexagon size,
// "Neu verteilen" on 1,000,000 confetti leaves and "Farben ändern" on
// 500 × 500 squares. The bare reference asks the pattern itself for the
// same work (CreateTexture, Verteilen, Faerben) and draws it into the same
// preview rectangle at 40 per cent. The page should rebuild and paint once.

#include "bench/bench_common.h"
#include "bench/fill_editor_util.h"
#include "controls/image_buttons.h"
#include "controls/my_tab_ctrls.h"
#include "controls/std_images.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "decoration/pattern_basic.h"
#include "decoration/pattern_kinds.h"
#include "decoration/pattern_konfetti.h"
#include "decoration/pattern_quadrate.h"
#include "decoration/pattern_stripes.h"
#include "decoration/pattern_tile_hex.h"
#include "decoration/pattern_tiles.h"
#include "dialogs/editors/fill/color_pages.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/page_faeden.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"
#include "pictures/image_infos.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>

using namespace zk::bench;

namespace {

// The user gives Input a new value: the value alternates between two.
void Change(TCustomInput& Input, double A, double B, const std::function<double()>& Value,
            const std::function<void(double)>& Set)
{
    // Set receives B when the current value equals A, and A otherwise, so repeated runs alternate
    // and each run is a real change. For example, at 10000 the thread count goes to 9990, then
    // back to 10000. The handler is then called directly, as for a user edit; with no handler,
    // only the value changes.
    Set(Value() == A ? B : A);
    if (Input.OnChangeValue)
        Input.OnChangeValue(&Input);
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    // The temporary folder lives until main returns, so the home it provides stays valid for the
    // whole run.
    UseHome(home.path());
    QApplication app(argc, argv);
    // The subsystems start after QApplication exists and before any dialog is opened.
    InitGPShared();
    InitGPTextures();
    InitFillTypes();
    InitEmptyPattern();
    InitPatternKinds();
    InitStrukturen();
    InitBildFilter();
    InitStdImages();
    InitImageButtons();

    // The pattern is configured before WithEditor hands it to the fill the editor opens on.
    TPatternThreads threads;
    threads.SetAnzahl(10000);
    threads.SetPatternSize(1024);
    WithEditor(threads, [](TDlgFuellung& Dialog) {
        Dialog.PCMuster->SetActivePage(Dialog.PatternPage(ptThreads));
        // The thread-count input is reached through the threads page's member.
        TIntInput& input = *Dialog.findChild<TPageFaeden*>()->IIThreadsAnzahl;
        // The bare copy is made from the editor's working pattern, so both sides start from the
        // same settings. The cast picks the constructor that takes a TPatternBasic.
        TPatternThreads bare(static_cast<const TPatternBasic&>(*Dialog.FPatternThreads));
        const QSize size = Dialog.Preview->size();
        const TSideBySide times = SecondsSideBySide(
            [&] {
                Change(
                    input, 10000, 9990, [&] { return double(input.Value()); },
                    [&](double Value) { input.SetValue(int32_t(Value)); });
                PaintedPreview(Dialog);
            },
            [&] {
                // The bare side alternates the same two counts as Change does, so both sides do a
                // rebuild on each run.
                bare.SetAnzahl(bare.Anzahl() == 10000 ? 9990 : 10000);
                bare.CreateTexture();
                BarePreview(size, [&](TMyGraphics& G, const TGPRectF& R) { bare.Draw(G, R); });
            },
            5);
        Report("threads page: thread count changed", times.Ours, times.Bare, 1.1);
    });

    // The fill's pattern is a tile pattern built from a hexagon tile.
    const TPatternTiles hexagons{TPatternTileSechseck()};
    WithEditor(hexagons, [](TDlgFuellung& Dialog) {
        Dialog.PCMuster->SetActivePage(Dialog.PatternPage(ptTiles));
        Dialog.PCKacheln->SetActivePage(Dialog.TilePage(pttSechseck));
        // Unlike the thread count, the size input is found by its object name.
        TFloatInput& input = *Dialog.findChild<TFloatInput*>(QStringLiteral("FITSeGroesse"));
        // WorkingTile gives the editor's copy of the hexagon tile, so the bare tile starts from
        // the settings the page shows.
        TPatternTileSechseck bare(*Dialog.WorkingTile(pttSechseck));
        const QSize size = Dialog.Preview->size();
        const TSideBySide times = SecondsSideBySide(
            [&] {
                // The input alternates between 10 and 12, while the bare side below alternates
                // Groesse between 100 and 120.
                Change(
                    input, 10, 12, [&] { return input.Value(); }, [&](double Value) { input.SetValue(Value); });
                PaintedPreview(Dialog);
            },
            [&] {
                bare.SetGroesse(bare.Groesse() == 100 ? 120 : 100);
                bare.CreateTexture();
                BarePreview(size, [&](TMyGraphics& G, const TGPRectF& R) { bare.Draw(G, R); });
            });
        Report("hexagon tile page: size changed", times.Ours, times.Bare, 1.1);
    });

    TPatternKonfetti konfetti;
    konfetti.SetBlaettchenMenge(1000000);
    WithEditor(konfetti, [](TDlgFuellung& Dialog) {
        Dialog.PCMuster->SetActivePage(Dialog.PatternPage(ptKonfetti));
        TImgButton& button = *Dialog.findChild<TPageKonfetti*>()->BtnKonfVerteilen;
        TPatternKonfetti bare(static_cast<const TPatternBasic&>(*Dialog.FPatternKonfetti));
        const QSize size = Dialog.Preview->size();
        const TSideBySide times = SecondsSideBySide(
            [&] {
                // Click runs the button's action as a user click would, and PaintedPreview then
                // paints the result. One run is therefore the redistribution plus one repaint.
                button.Click();
                PaintedPreview(Dialog);
            },
            [&] {
                // Verteilen is asked of the bare copy directly, without the page in between.
                bare.Verteilen();
                BarePreview(size, [&](TMyGraphics& G, const TGPRectF& R) { bare.Draw(G, R); });
            },
            5);
        Report("confetti page: \"Neu verteilen\", 1,000,000 leaves", times.Ours, times.Bare, 1.1);
    });

    TPatternQuadrate quadrate;
    quadrate.SetSpalten(500);
    quadrate.SetReihen(500);
    quadrate.SetFarben(pqfZufaellig);
    WithEditor(quadrate, [](TDlgFuellung& Dialog) {
        Dialog.PCMuster->SetActivePage(Dialog.PatternPage(ptQuadrate));
        TImgButton& button = *Dialog.findChild<TPageQuadrate*>()->BtnQuadZFFaerben;
        // As with the other pages, the bare copy comes from the editor's working pattern, which
        // holds the 500 × 500 random-coloured squares set above.
        TPatternQuadrate bare(static_cast<const TPatternBasic&>(*Dialog.FPatternQuadrate));
        const QSize size = Dialog.Preview->size();
        const TSideBySide times = SecondsSideBySide(
            [&] {
                button.Click();
                PaintedPreview(Dialog);
            },
            [&] {
                bare.Faerben();
                BarePreview(size, [&](TMyGraphics& G, const TGPRectF& R) { bare.Draw(G, R); });
            },
            5);
        Report("squares page: \"Farben ändern\", 500 x 500 squares", times.Ours, times.Bare, 1.1);
    });

    // The dialog instance is freed first. The subsystems then shut down in the reverse order of
    // the Init calls.
    TDlgFuellung::FreeInstance();
    DoneImageButtons();
    DoneStdImages();
    DoneBildFilter();
    DoneStrukturen();
    DonePatternKinds();
    DoneEmptyPattern();
    DoneFillTypes();
    DoneGPTextures();
    DoneGPShared();
    return 0;
}
