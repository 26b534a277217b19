// The fill editor "Füllung bearbeiten:" itself: opening it (the working
// copies of every pattern and tile, the pages loaded) against building the
// fourteen patterns and six tiles bare from the same fill, drawing the
// pattern into the preview's rectangle once and showing a bare modal window
// of the editor's size; and one repaint
// of the preview per pattern kind against the kind's own drawing into a
// bitmap of the preview's size.

#include "bench/bench_common.h"
#include "bench/fill_editor_util.h"
#include "controls/image_buttons.h"
#include "controls/my_tab_ctrls.h"
#include "controls/std_images.h"
#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "decoration/pattern_flower.h"
#include "decoration/pattern_kinds.h"
#include "decoration/pattern_konfetti.h"
#include "decoration/pattern_quadrate.h"
#include "decoration/pattern_rays.h"
#include "decoration/pattern_shapes.h"
#include "decoration/pattern_star.h"
#include "decoration/pattern_stripes.h"
#include "decoration/pattern_tartan.h"
#include "decoration/pattern_texture.h"
#include "decoration/pattern_tile_board.h"
#include "decoration/pattern_tile_hex.h"
#include "decoration/pattern_tile_rect.h"
#include "decoration/pattern_tiles.h"
#include "decoration/pattern_vichy.h"
#include "decoration/pattern_xmas.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "drawing/gp_shared.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"
#include "pictures/image_infos.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

using namespace zk::bench;

namespace {

// What the editor copies when it opens: every pattern kind and every tile
// kind from the fill's pattern.
void BuildBare(const TPatternBasic& Pattern)
{
    std::vector<std::unique_ptr<TPatternBasic>> patterns;
    patterns.push_back(std::make_unique<TPatternFlower>(Pattern));
    patterns.push_back(std::make_unique<TPatternStar>(Pattern));
    patterns.push_back(std::make_unique<TPatternCircles>(Pattern));
    patterns.push_back(std::make_unique<TPatternRays>(Pattern));
    patterns.push_back(std::make_unique<TPatternStripes>(Pattern));
    patterns.push_back(std::make_unique<TPatternThreads>(Pattern));
    patterns.push_back(std::make_unique<TPatternVichy>(Pattern));
    patterns.push_back(std::make_unique<TPatternTartan>(Pattern));
    patterns.push_back(std::make_unique<TPatternKonfetti>(Pattern));
    patterns.push_back(std::make_unique<TPatternQuadrate>(Pattern));
    patterns.push_back(std::make_unique<TPatternShapes>(Pattern));
    patterns.push_back(std::make_unique<TPatternRauten>(Pattern));
    patterns.push_back(std::make_unique<TPatternXmasStar>(Pattern));
    patterns.push_back(std::make_unique<TPatternTexture>(Pattern));
    std::vector<std::unique_ptr<TPatternTileBasic>> tiles;
    tiles.push_back(std::make_unique<TPatternTileRechteck>());
    tiles.push_back(std::make_unique<TPatternTileRaute>());
    tiles.push_back(std::make_unique<TPatternTileSechseck>());
    tiles.push_back(std::make_unique<TPatternTileAchteck>());
    tiles.push_back(std::make_unique<TPatternTileEllenbogen>());
    tiles.push_back(std::make_unique<TPatternTileParkett>());
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    UseHome(home.path());
    QApplication app(argc, argv);
    InitGPShared();
    InitGPTextures();
    InitFillTypes();
    InitEmptyPattern();
    InitPatternKinds();
    InitStrukturen();
    InitBildFilter();
    InitStdImages();
    InitImageButtons();

    const TPatternFlower flower;
    {
        TFillInfo fill(true, frtReadFirst);
        fill.SetPattern(&flower);
        fill.SetDrawStructure(false);
        const TSideBySide times = SecondsSideBySide(
            [&] {
                QTimer::singleShot(0, [] { TDlgFuellung::Instance().BtnCancel->Click(); });
                TDlgFuellung::Execute(fill, nullptr);
            },
            [&] {
                BuildBare(flower);
                // The pattern drawn once into the preview's rectangle, as the
                // shown editor paints it.
                TPatternFlower bare(static_cast<const TPatternBasic&>(flower));
                BarePreview(TDlgFuellung::Instance().Preview->size(),
                            [&](TMyGraphics& G, const TGPRectF& R) { bare.Draw(G, R); });
                // Any modal window of the editor's size is shown and closed.
                QDialog window;
                window.resize(TDlgFuellung::Instance().size());
                QTimer::singleShot(0, &window, &QDialog::reject);
                window.exec();
            });
        Report("opening the editor", times.Ours, times.Bare, 1.3);
    }

    WithEditor(flower, [](TDlgFuellung& Dialog) {
        const QSize size = Dialog.Preview->size();
        for (int kind = ptFlower; kind < PatternTypeCount; ++kind) {
            if (kind == ptTiles)
                continue;
            Dialog.PCMuster->SetActivePage(Dialog.PatternPage(TPatternType(kind)));
            TPatternBasic& working = *Dialog.WorkingPattern(TPatternType(kind));
            const TSideBySide times = SecondsSideBySide(
                [&] { PaintedPreview(Dialog); },
                [&] { BarePreview(size, [&](TMyGraphics& G, const TGPRectF& R) { working.Draw(G, R); }); });
            const std::string name = "preview repaint: " + Dialog.PatternPage(TPatternType(kind))->Caption().toStdString();
            Report(name.c_str(), times.Ours, times.Bare, 1.2);
        }
        Dialog.PCMuster->SetActivePage(Dialog.PatternPage(ptTiles));
        const TSideBySide times = SecondsSideBySide(
            [&] { PaintedPreview(Dialog); },
            [&] {
                BarePreview(size, [&](TMyGraphics& G, const TGPRectF& R) { Dialog.WorkingTile(pttRechteck)->Draw(G, R); });
            });
        Report("preview repaint: Kacheln", times.Ours, times.Bare, 1.2);
    });
    TDlgFuellung::FreeInstance();
    return 0;
}
