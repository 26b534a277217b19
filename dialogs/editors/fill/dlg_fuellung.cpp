/*
 * Runs the fill editor, a single form built once and reused for every call, where a fill's
 * background, pattern fill, pattern and overlay structure are chosen. Execute builds working
 * copies of every fill kind and every pattern kind from the given fill, and lets the registered
 * page loaders set the controls from them. The fill frames and the pages then edit those copies
 * while the form is shown. On confirmation StoreInto writes back only the kinds that are selected
 * at the end, and the pattern copies are freed on every exit. The preview paints the selected
 * copies, layer by layer, at a reduced scale.
 */
#include "dialogs/editors/fill/dlg_fuellung.h"

#include "dialogs/open_file/dlg_open_file.h"
#include "base/environment.h"
#include "base/file_stuff.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_tab_ctrls.h"
#include "controls/my_img_list.h"
#include "decoration/fill_info.h"
#include "decoration/pattern_flower.h"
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
#include "dialogs/editors/fill/color_pages.h"
#include "dialogs/editors/fill/fra_fuellung.h"
#include "dialogs/editors/fill/motif_pages.h"
#include "dialogs/editors/fill/page_bitmaps.h"
#include "dialogs/editors/fill/page_faeden.h"
#include "dialogs/editors/fill/page_kacheln.h"
#include "dialogs/editors/fill/page_streifen.h"
#include "dialogs/editors/fill/shape_pages.h"
#include "dialogs/editors/fill/woven_pages.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "drawing/structure_patterns.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <cmath>

namespace {

// This is the one form of the run, created by Instance and destroyed by FreeInstance.
std::unique_ptr<TDlgFuellung> DlgFuellung;

// The preview draws at this scale, so its rectangle in page units is the client size divided by
// it. For example, a 200 by 240 box becomes 500 by 600.
constexpr float PreviewScale = 0.4f;

struct TPatternPageInfo {
    const char* Name;
    const char* Caption;
    int32_t HelpContext;
};

// By tag, that is by pattern kind; the tiles page takes the help of its
// active tile page.
constexpr std::array<TPatternPageInfo, PatternTypeCount> PatternPageInfos{{
    {"TSOhneMuster", "Ohne Muster", 1000},
    {"TSBlumen", "Blumen", 1003},
    {"TSSterne", "Polygone/Sterne", 1013},
    {"TSKreise", "Kreise", 1012},
    {"TSStrahlen", "Strahlen", 1014},
    {"TSStreifen", "Streifen", 1015},
    {"TSFaeden", "Fäden", 1004},
    {"TSKacheln", "Kacheln", 0},
    {"TSVichy", "Vichy-Muster", 1017},
    {"TSTartan", "Tartan-Muster", 1016},
    {"TSKonfetti", "Konfetti", 207},
    {"TSQuadrate", "Quadrate", 209},
    {"TSShapes", "Shapes", 211},
    {"TSRauten", "Rauten", 214},
    {"TSWeihnachten", "Weihnachtssterne", 216},
    {"TSTexturen", "Bitmaps", 202},
}};

struct TTilePageInfo {
    const char* Name;
    const char* Caption;
    int32_t HelpContext;
};

// These entries are by tile kind, in the order of the tile tabs; each tile kind has its own help
// topic.
constexpr std::array<TTilePageInfo, 6> TilePageInfos{{
    {"TSTileRechteck", "Rechtecke", 1010},
    {"TSTileRaute", "Rauten", 1009},
    {"TSTileSechseck", "Sechsecke", 1011},
    {"TSTileAchteck", "Achtecke", 1006},
    {"TSTileEllenbogen", "Ellenbogenverband", 1007},
    {"TSTileParkett", "Parkettverband", 1008},
}};

// These are only the captions of the three star tabs.
constexpr std::array<const char*, 3> XmasStarCaptions{"Weihnachtsstern", "Abgerundeter Stern", "Konkaver Stern"};

// A new pattern of Kind with its defaults; none for no pattern.
std::unique_ptr<TPatternBasic> DefaultPattern(TPatternType Kind)
{
    // A kind that has no case here, ptNone among them, yields no pattern.
    switch (Kind) {
        case ptFlower: return std::make_unique<TPatternFlower>();
        case ptStar: return std::make_unique<TPatternStar>();
        case ptCircles: return std::make_unique<TPatternCircles>();
        case ptRays: return std::make_unique<TPatternRays>();
        case ptStripes: return std::make_unique<TPatternStripes>();
        case ptThreads: return std::make_unique<TPatternThreads>();
        case ptTiles: return std::make_unique<TPatternTiles>();
        case ptVichy: return std::make_unique<TPatternVichy>();
        case ptTartan: return std::make_unique<TPatternTartan>();
        case ptKonfetti: return std::make_unique<TPatternKonfetti>();
        case ptQuadrate: return std::make_unique<TPatternQuadrate>();
        case ptShapes: return std::make_unique<TPatternShapes>();
        case ptRauten: return std::make_unique<TPatternRauten>();
        case ptXmasStar: return std::make_unique<TPatternXmasStar>();
        case ptTexturen: return std::make_unique<TPatternTexture>();
        case ptNone: break;
    }
    return nullptr;
}

// One picture per pattern kind, by kind: its default pattern drawn at a
// tenth over the checkerboard.
std::unique_ptr<TCustomImageList> PatternPictures()
{
    // The picture is drawn in units ten times its size. At a scale of 0.1, the 22-pixel picture
    // covers a 220 by 220 rectangle.
    constexpr int Groesse = 22;
    constexpr float Massstab = 0.1f;
    auto bilder = std::make_unique<TCustomImageList>(Groesse, Groesse);
    for (int kind = 0; kind < PatternTypeCount; ++kind) {
        QImage bild(Groesse, Groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::white);
        {
            QPainter painter(&bild);
            TMyGraphics graphics(&painter, false, true);
            graphics.SetFaktor(Massstab);
            graphics.SetPageScale(Massstab);
            const TGPRectF rect = MakeRectF(0, 0, Groesse / Massstab, Groesse / Massstab);
            graphics.SetClip(rect, CombineModeReplace);
            graphics.FillRectangle(GPCheckerBrush.get(), rect);
            // For ptNone the picture keeps only the checkerboard.
            if (std::unique_ptr<TPatternBasic> muster = DefaultPattern(TPatternType(kind)))
                muster->Draw(graphics, rect);
        }
        bilder->AddImage(bild);
    }
    return bilder;
}

std::unique_ptr<TPatternTileBasic> MakeTile(TPatternTileType Kind, const TPatternTileBasic* Source)
{
    // Each tile kind is built from Source when there is one, and with its own defaults when there
    // is none.
    auto make = [Source]<class T>() -> std::unique_ptr<TPatternTileBasic> {
        return Source ? std::make_unique<T>(*Source) : std::make_unique<T>();
    };
    switch (Kind) {
        case pttRechteck: return make.operator()<TPatternTileRechteck>();
        case pttRaute: return make.operator()<TPatternTileRaute>();
        case pttSechseck: return make.operator()<TPatternTileSechseck>();
        case pttAchteck: return make.operator()<TPatternTileAchteck>();
        case pttEllenbogen: return make.operator()<TPatternTileEllenbogen>();
        case pttParkett: return make.operator()<TPatternTileParkett>();
    }
    // A kind outside the six tile kinds yields no tile.
    return nullptr;
}

// The structure cells are painted by the dialog.
class TStrukturDelegate : public QStyledItemDelegate {
public:
    using TPaint = std::function<void(QPainter&, const QRect&, int Column, bool Selected)>;
    TStrukturDelegate(TPaint Paint, QObject* Parent) : QStyledItemDelegate(Parent), FPaint(std::move(Paint)) {}
    // The style's own cell drawing is not used, so the selection frame comes only from
    // SGStrukturDrawCell.
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        FPaint(*Painter, Option.rect, Index.column(), Option.state.testFlag(QStyle::State_Selected));
    }

private:
    TPaint FPaint;
};

// Paints the preview through the dialog.
class TPreviewBox : public QWidget {
public:
    TPreviewBox(TDlgFuellung* Dialog, QWidget* Parent) : QWidget(Parent), FDialog(Dialog) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FDialog->PaintPreview(painter, rect());
    }

private:
    TDlgFuellung* FDialog;
};

TImgButton* MakeButton(QWidget* Parent, const QString& Caption, const QRect& Geometry)
{
    auto* button = new TImgButton(Parent);
    button->setText(Caption);
    button->setGeometry(Geometry);
    return button;
}

}  // namespace

// --- The form of the run

bool TDlgFuellung::Execute(TFillInfo& FillInfo, TLayoutBereich* Bereich, bool BildErlaubt)
{
    // The form is reused, so only what the loaders and the steps below set is reset from the last
    // call.
    TDlgFuellung& dialog = Instance();
    // Without a structure store the grid is hidden, and the notice below takes its place.
    if (GPStrukturen)
        GPStrukturen->FillGrid(*dialog.SGStruktur);
    else
        dialog.SGStruktur->hide();
    // The notice is visible exactly when the grid is hidden.
    dialog.TxtKeineStrukturen->setVisible(dialog.SGStruktur->isHidden());
    bool confirmed = false;
    // The working copies are freed both on the normal path and when something throws, and the
    // exception is then passed on.
    try {
        dialog.LoadWorkingCopies(FillInfo, BildErlaubt);
        dialog.FraBGFuellung->FBereich = Bereich;
        dialog.FDrawStructure = FillInfo.DrawStructure();
        dialog.CPStruktur->SetChecked(dialog.FDrawStructure);
        // This runs after the grid was filled above, so the search sees the current structures.
        dialog.SelectStructure(FillInfo.Structure());
        // The pages are activated first, and the two change handlers below run explicitly
        // afterwards. That way the kind, the help topic and the pattern-fill tab follow the loaded
        // fill even if activating a page fired no change.
        dialog.PCMuster->SetActivePage(dialog.FPatternPages[dialog.FPatternType]);
        dialog.PCKacheln->SetActivePage(dialog.FTilePages[dialog.FTileType]);
        dialog.LoadPages();
        dialog.PCMusterChange();
        dialog.PCKachelnChange();
        // Only Übernehmen gives mrOk, and only then is FillInfo written.
        confirmed = dialog.ShowModal() == mrOk;
        if (confirmed)
            dialog.StoreInto(FillInfo);
    } catch (...) {
        dialog.FreeWorkingCopies();
        throw;
    }
    dialog.FreeWorkingCopies();
    return confirmed;
}

TDlgFuellung& TDlgFuellung::Instance()
{
    if (!DlgFuellung)
        DlgFuellung = std::make_unique<TDlgFuellung>();
    return *DlgFuellung;
}

void TDlgFuellung::FreeInstance() { DlgFuellung.reset(); }

// --- Creation

TDlgFuellung::TDlgFuellung(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Füllung bearbeiten:"));
    setFixedSize(860, 640);
    SetWidgetHelpContext(this, 1000);

    PCMuster = new TMyPageControl(this);
    PCMuster->setGeometry(8, 8, 844, 330);
    // The dialog owns the pictures, and the destructor detaches the tabs from them before they go.
    ILFuellungen = PatternPictures();
    PCMuster->SetImages(ILFuellungen.get());
    CreatePatternPages();

    PCFuellung = new TMyPageControl(this);
    PCFuellung->setGeometry(8, 346, 470, 240);
    TSBGFuellung = new TMyTabSheet(PCFuellung);
    TSBGFuellung->setObjectName(QStringLiteral("TSBGFuellung"));
    TSBGFuellung->SetCaption(QStringLiteral("Hintergrundfüllung"));
    TSBGFuellung->SetPageControl(PCFuellung);
    SetWidgetHelpContext(TSBGFuellung, 1001);
    FraBGFuellung = new TFraFuellung(TSBGFuellung);
    FraBGFuellung->move(4, 4);
    TSMusterFuellung = new TMyTabSheet(PCFuellung);
    TSMusterFuellung->setObjectName(QStringLiteral("TSMusterFuellung"));
    TSMusterFuellung->SetCaption(QStringLiteral("Musterfüllung"));
    TSMusterFuellung->SetPageControl(PCFuellung);
    SetWidgetHelpContext(TSMusterFuellung, 1019);
    FraPFFuellung = new TFraFuellung(TSMusterFuellung);
    FraPFFuellung->move(4, 4);
    // The caption is blanked because the tab already names this fill.
    FraPFFuellung->GBFuellung->SetCaption(QString());

    CreateStructureControls();

    Preview = new TPreviewBox(this, this);
    Preview->setGeometry(652, 346, 200, 240);

    BtnOK = MakeButton(this, QStringLiteral("Übernehmen"), QRect(520, 600, 104, 30));
    BtnOK->SetModalResult(mrOk);
    BtnOK->SetDefault(true);
    BtnCancel = MakeButton(this, QStringLiteral("Verwerfen"), QRect(632, 600, 104, 30));
    BtnCancel->SetModalResult(mrCancel);
    BtnCancel->SetCancel(true);
    BtnHelp = MakeButton(this, QStringLiteral("Hilfe"), QRect(744, 600, 104, 30));
    BtnHelp->OnClick = [this](TObject*) { BtnHelpClick(); };

    DlgDeleteTartanBand = std::make_unique<TExtDialog>(this);
    DlgDeleteTartanBand->DialogType = mtConfirmation;
    DlgDeleteTartanBand->Title = QStringLiteral("Löschen?");
    DlgDeleteTartanBand->Info.Add(QStringLiteral("Wollen Sie das angezeigte Band"));
    DlgDeleteTartanBand->Info.Add(QStringLiteral("wirklich löschen?"));
    DlgDeleteTartanBand->SetBtnSystem(BtnSet({mbYes, mbNo}));

    // The text of this message is filled in for each failure by AddStructureFile.
    MsgStrukturFehler = std::make_unique<TExtDialog>(this);
    MsgStrukturFehler->DialogType = mtError;
    MsgStrukturFehler->SetBtnSystem(BtnSet({mbOK}));

    // This runs after every control exists, because the page builders place their pages into the
    // tab sheets made above.
    FormCreate();
}

TDlgFuellung::~TDlgFuellung()
{
    // The tabs must not point at the pictures while the page control goes.
    PCMuster->SetImages(nullptr);
}

void TDlgFuellung::CreatePatternPages()
{
    // The tab at each index belongs to the pattern kind with that value. PatternPageTag relies on
    // this, and so does the picture index, which follows the order of PatternPictures.
    for (int kind = 0; kind < PatternTypeCount; ++kind) {
        auto* page = new TMyTabSheet(PCMuster);
        page->setObjectName(QLatin1String(PatternPageInfos[size_t(kind)].Name));
        page->SetCaption(QString::fromUtf8(PatternPageInfos[size_t(kind)].Caption));
        page->SetImageIndex(kind);
        page->SetPageControl(PCMuster);
        FPatternPages[size_t(kind)] = page;
    }
    // The tile tabs sit inside the tiles tab, and the star tabs below sit inside the
    // Christmas-star tab.
    PCKacheln = new TMyPageControl(FPatternPages[ptTiles]);
    PCKacheln->setGeometry(4, 4, 830, 280);
    for (int kind = 0; kind < 6; ++kind) {
        auto* page = new TMyTabSheet(PCKacheln);
        page->setObjectName(QLatin1String(TilePageInfos[size_t(kind)].Name));
        page->SetCaption(QString::fromUtf8(TilePageInfos[size_t(kind)].Caption));
        page->SetPageControl(PCKacheln);
        FTilePages[size_t(kind)] = page;
    }
    PCWeihnachten = new TMyPageControl(FPatternPages[ptXmasStar]);
    PCWeihnachten->setGeometry(4, 4, 830, 280);
    for (int typ = 0; typ < 3; ++typ) {
        auto* page = new TMyTabSheet(PCWeihnachten);
        page->SetCaption(QString::fromUtf8(XmasStarCaptions[size_t(typ)]));
        page->SetPageControl(PCWeihnachten);
        FXmasStarPages[size_t(typ)] = page;
    }
}

void TDlgFuellung::CreateStructureControls()
{
    CPStruktur = new TLumCheckPanel(this);
    CPStruktur->setGeometry(486, 346, 158, 240);
    CPStruktur->SetCaption(QStringLiteral("Mit Struktur überlagern:"));
    CPStruktur->SetChecked(true);
    SetWidgetHelpContext(CPStruktur, 1018);

    // The grid starts with one row and no columns, and FillGrid adds a column per structure.
    SGStruktur = new QTableWidget(1, 0, CPStruktur);
    SGStruktur->setObjectName(QStringLiteral("SGStruktur"));
    SGStruktur->setGeometry(8, 28, 142, 60);
    SGStruktur->horizontalHeader()->hide();
    SGStruktur->verticalHeader()->hide();
    SGStruktur->horizontalHeader()->setDefaultSectionSize(40);
    SGStruktur->verticalHeader()->setDefaultSectionSize(40);
    SGStruktur->setShowGrid(false);
    SGStruktur->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGStruktur->setSelectionMode(QAbstractItemView::SingleSelection);
    // The structures form a single row of cells that scrolls sideways.
    SGStruktur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SGStruktur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGStruktur->setItemDelegate(new TStrukturDelegate(
        [this](QPainter& Painter, const QRect& Rect, int Column, bool Selected) {
            SGStrukturDrawCell(Painter, Rect, Column, Selected);
        },
        SGStruktur));
    connect(SGStruktur, &QTableWidget::currentCellChanged, this,
            [this](int Row, int Column) {
                // A cleared selection reports negative indices and is ignored.
                if (Row >= 0 && Column >= 0)
                    SGStrukturSelectCell(Column);
            });

    BtnStrukturAdd = MakeButton(CPStruktur, QStringLiteral("+"), QRect(8, 96, 30, 30));
    BtnStrukturAdd->setToolTip(QStringLiteral("Eine neue Struktur(-datei) hinzufügen."));
    BtnStrukturAdd->OnClick = [this](TObject*) { BtnStrukturAddClick(); };

    TxtKeineStrukturen = new QLabel(QStringLiteral("Es wurden keine Strukturen gefunden bzw. geladen!"), CPStruktur);
    TxtKeineStrukturen->setWordWrap(true);
    TxtKeineStrukturen->setGeometry(8, 28, 142, 60);
    TxtKeineStrukturen->hide();
}

void TDlgFuellung::FormCreate()
{
    // The frames report a change of fill kind, so the working fill the preview and StoreInto pick
    // follows the frame.
    FraBGFuellung->OnChange = [this](TObject*) {
        FFillBGType = FraBGFuellung->FillType();
        RepaintPreview();
    };
    FraPFFuellung->OnChange = [this](TObject*) {
        FFillPFType = FraPFFuellung->FillType();
        RepaintPreview();
    };
    PCMuster->OnChange = [this](TObject*) { PCMusterChange(); };
    PCKacheln->OnChange = [this](TObject*) { PCKachelnChange(); };
    CPStruktur->OnChecked = [this](TObject*) { CPStrukturChecked(); };
    // Each builder creates its pages and registers their loaders with SetPatternLoader or
    // SetTileLoader.
    CreateMotifPages(*this);
    CreateStripesPage(*this);
    CreateThreadsPage(*this);
    CreateTilePages(*this);
    CreateShapePages(*this);
    CreateColorPages(*this);
    CreateWovenPages(*this);
    CreateBitmapPage(*this);
}

// Gives the pattern kind of Page by its index, or -1 for any other page or for null.
int32_t TDlgFuellung::PatternPageTag(const TMyTabSheet* Page) const
{
    for (int kind = 0; kind < PatternTypeCount; ++kind)
        if (FPatternPages[size_t(kind)] == Page)
            return kind;
    return -1;
}

// A later loader for the same kind replaces the earlier one.
void TDlgFuellung::SetPatternLoader(TPatternType Kind, TPageLoader Loader) { FPatternLoaders[Kind] = std::move(Loader); }

void TDlgFuellung::SetTileLoader(TPatternTileType Kind, TPageLoader Loader) { FTileLoaders[Kind] = std::move(Loader); }

// --- The working copies

void TDlgFuellung::LoadWorkingCopies(const TFillInfo& FillInfo, bool BildErlaubt)
{
    // A working copy of every fill kind is built from the background fill. The frame can then
    // switch between kinds, and StoreInto takes the kind selected at the end.
    const TFillBasic& bg = *FillInfo.FillBG();
    FFillBGType = bg.FillType();
    FFillBGImage = std::make_unique<TFillImage>(bg);
    FFillBGBlending = std::make_unique<TFillBlending>(bg);
    FFillBGTexture = std::make_unique<TFillTexture>(bg);
    FFillBGHatch = std::make_unique<TFillHatch>(bg);
    FraBGFuellung->SetFillInfos(FFillBGType, FFillBGImage.get(), FFillBGBlending.get(), FFillBGTexture.get(),
                                FFillBGHatch.get(), BildErlaubt);
    const TFillBasic& pf = *FillInfo.FillPF();
    FFillPFType = pf.FillType();
    FFillPFImage = std::make_unique<TFillImage>(pf);
    FFillPFBlending = std::make_unique<TFillBlending>(pf);
    FFillPFTexture = std::make_unique<TFillTexture>(pf);
    FFillPFHatch = std::make_unique<TFillHatch>(pf);
    FraPFFuellung->SetFillInfos(FFillPFType, FFillPFImage.get(), FFillPFBlending.get(), FFillPFTexture.get(),
                                FFillPFHatch.get(), BildErlaubt);
    // The frame may have refused a picture that is not allowed.
    FFillBGType = FraBGFuellung->FillType();
    FFillPFType = FraPFFuellung->FillType();

    // Every pattern kind except tiles gets a copy here, and the tiles are kept per tile kind in
    // FTiles.
    const TPatternBasic& pattern = *FillInfo.Pattern();
    FPatternType = pattern.PatternType();
    FPatternFlower = std::make_unique<TPatternFlower>(pattern);
    FPatternStar = std::make_unique<TPatternStar>(pattern);
    FPatternCircles = std::make_unique<TPatternCircles>(pattern);
    FPatternRays = std::make_unique<TPatternRays>(pattern);
    FPatternStripes = std::make_unique<TPatternStripes>(pattern);
    FPatternThreads = std::make_unique<TPatternThreads>(pattern);
    FPatternVichy = std::make_unique<TPatternVichy>(pattern);
    FPatternTartan = std::make_unique<TPatternTartan>(pattern);
    FPatternKonfetti = std::make_unique<TPatternKonfetti>(pattern);
    FPatternQuadrate = std::make_unique<TPatternQuadrate>(pattern);
    FPatternShapes = std::make_unique<TPatternShapes>(pattern);
    FPatternRauten = std::make_unique<TPatternRauten>(pattern);
    FPatternXmasStar = std::make_unique<TPatternXmasStar>(pattern);
    FPatternTexture = std::make_unique<TPatternTexture>(pattern);

    // Only a tiles pattern gives its tile as the source for the six tile copies. Otherwise all six
    // start with their defaults, and the rectangle tab is selected.
    const TPatternTileBasic* tile = nullptr;
    if (FPatternType == ptTiles)
        tile = &static_cast<const TPatternTiles&>(pattern).Tile();
    FTileType = tile ? tile->TileType() : pttRechteck;
    for (int kind = 0; kind < 6; ++kind)
        FTiles[size_t(kind)] = MakeTile(TPatternTileType(kind), tile);
}

void TDlgFuellung::LoadPages()
{
    // The flag stays set while the loaders run. The guard below clears it on every exit, including
    // an exception thrown by a loader.
    FUpdating = true;
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FUpdating};
    // The loop starts after ptNone and skips ptTiles, since the tile pages have their own loaders,
    // which run below.
    for (int kind = ptFlower; kind < PatternTypeCount; ++kind)
        if (kind != ptTiles && FPatternLoaders[size_t(kind)])
            FPatternLoaders[size_t(kind)](*this);
    for (const TPageLoader& loader : FTileLoaders)
        if (loader)
            loader(*this);
}

void TDlgFuellung::StoreInto(TFillInfo& FillInfo) const
{
    // Any kind without a working copy stores the empty fill.
    switch (FFillBGType) {
        case ftImage: FillInfo.ChangeBGTo(*FFillBGImage); break;
        case ftBlending: FillInfo.ChangeBGTo(*FFillBGBlending); break;
        case ftTexture: FillInfo.ChangeBGTo(*FFillBGTexture); break;
        case ftHatched: FillInfo.ChangeBGTo(*FFillBGHatch); break;
        default: FillInfo.ChangeBGTo(TFillPtr(EmptyFill)); break;
    }
    switch (FFillPFType) {
        case ftImage: FillInfo.ChangePFTo(*FFillPFImage); break;
        case ftBlending: FillInfo.ChangePFTo(*FFillPFBlending); break;
        case ftTexture: FillInfo.ChangePFTo(*FFillPFTexture); break;
        case ftHatched: FillInfo.ChangePFTo(*FFillPFHatch); break;
        default: FillInfo.ChangePFTo(TFillPtr(EmptyFill)); break;
    }
    if (FPatternType == ptTiles) {
        // A tiles pattern is built around the tile of the selected tile kind; the copies of the
        // other tile kinds are not stored.
        const TPatternTiles tiles(*FTiles[FTileType]);
        FillInfo.SetPattern(&tiles);
    } else {
        FillInfo.SetPattern(WorkingPattern(FPatternType));
    }
    FillInfo.SetDrawStructure(FDrawStructure);
    // This may be the no-structure entry, when nothing could be selected.
    FillInfo.SetStructure(FStructure);
}

// The working fills stay until the next call replaces them: the fill
// frames keep pointing at them while the form is hidden.
void TDlgFuellung::FreeWorkingCopies()
{
    // Only the pattern and tile copies are freed here; the fill copies stay, as noted above.
    FPatternFlower.reset();
    FPatternStar.reset();
    FPatternCircles.reset();
    FPatternRays.reset();
    FPatternStripes.reset();
    FPatternThreads.reset();
    FPatternVichy.reset();
    FPatternTartan.reset();
    FPatternKonfetti.reset();
    FPatternQuadrate.reset();
    FPatternShapes.reset();
    FPatternRauten.reset();
    FPatternXmasStar.reset();
    FPatternTexture.reset();
    for (auto& tile : FTiles)
        tile.reset();
}

// There is no working pattern for tiles, since their copies live in FTiles; ptNone has none
// either.
TPatternBasic* TDlgFuellung::WorkingPattern(TPatternType Kind) const
{
    switch (Kind) {
        case ptFlower: return FPatternFlower.get();
        case ptStar: return FPatternStar.get();
        case ptCircles: return FPatternCircles.get();
        case ptRays: return FPatternRays.get();
        case ptStripes: return FPatternStripes.get();
        case ptThreads: return FPatternThreads.get();
        case ptVichy: return FPatternVichy.get();
        case ptTartan: return FPatternTartan.get();
        case ptKonfetti: return FPatternKonfetti.get();
        case ptQuadrate: return FPatternQuadrate.get();
        case ptShapes: return FPatternShapes.get();
        case ptRauten: return FPatternRauten.get();
        case ptXmasStar: return FPatternXmasStar.get();
        case ptTexturen: return FPatternTexture.get();
        case ptNone:
        case ptTiles: break;
    }
    return nullptr;
}

// The result is null when the frame shows no fill kind with a working copy.
TFillBasic* TDlgFuellung::WorkingBGFill() const
{
    switch (FFillBGType) {
        case ftImage: return FFillBGImage.get();
        case ftBlending: return FFillBGBlending.get();
        case ftTexture: return FFillBGTexture.get();
        case ftHatched: return FFillBGHatch.get();
        default: return nullptr;
    }
}

TFillBasic* TDlgFuellung::WorkingPFFill() const
{
    switch (FFillPFType) {
        case ftImage: return FFillPFImage.get();
        case ftBlending: return FFillPFBlending.get();
        case ftTexture: return FFillPFTexture.get();
        case ftHatched: return FFillPFHatch.get();
        default: return nullptr;
    }
}

// Only these seven kinds show the pattern-fill tab and draw with a pattern fill.
bool TDlgFuellung::TakesPatternFill(TPatternType Kind)
{
    switch (Kind) {
        case ptFlower:
        case ptStar:
        case ptCircles:
        case ptRays:
        case ptTiles:
        case ptShapes:
        case ptXmasStar: return true;
        default: return false;
    }
}

// --- Pages and help

void TDlgFuellung::PCMusterChange()
{
    const int32_t tag = PatternPageTag(PCMuster->ActivePage());
    // A page that is not one of the pattern tabs changes nothing.
    if (tag < 0)
        return;
    FPatternType = TPatternType(tag);
    const bool withPF = TakesPatternFill(FPatternType);
    // The pattern-fill tab is left before it is hidden, so a hidden tab never stays active.
    if (!withPF && PCFuellung->ActivePage() == TSMusterFuellung)
        PCFuellung->SetActivePage(TSBGFuellung);
    TSMusterFuellung->SetTabVisible(withPF);
    // The tiles tab takes the help topic of its active tile kind.
    if (FPatternType == ptTiles)
        FHelpContext = TilePageInfos[size_t(FTileType)].HelpContext;
    else
        FHelpContext = PatternPageInfos[size_t(FPatternType)].HelpContext;
    SetWidgetHelpContext(this, FHelpContext);
    RepaintPreview();
}

void TDlgFuellung::PCKachelnChange()
{
    const TMyTabSheet* page = PCKacheln->ActivePage();
    // If no tile tab matches, the tile kind stays as it was.
    for (int kind = 0; kind < 6; ++kind)
        if (FTilePages[size_t(kind)] == page)
            FTileType = TPatternTileType(kind);
    // The tile kind is always tracked, but the help topic changes only while the tiles tab is
    // shown.
    if (PCMuster->ActivePage() == FPatternPages[ptTiles]) {
        FHelpContext = TilePageInfos[size_t(FTileType)].HelpContext;
        SetWidgetHelpContext(this, FHelpContext);
    }
    RepaintPreview();
}

int32_t TDlgFuellung::CurrentHelpContext() const { return FHelpContext; }

void TDlgFuellung::BtnHelpClick() { HelpContext(FHelpContext); }

// --- Preview

void TDlgFuellung::RepaintPreview() { Preview->update(); }

void TDlgFuellung::PaintPreview(QPainter& Canvas, const QRect& ClientRect)
{
    // A paint that is already running is not entered again; the guard clears the flag on every
    // exit.
    if (FPainting)
        return;
    FPainting = true;
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FPainting};

    TMyGraphics graphics(&Canvas, false, true);
    graphics.SetFaktor(PreviewScale);
    graphics.SetPageScale(PreviewScale);
    // The rectangle keeps the client origin, and its size is divided by the scale, so the drawing
    // at 0.4 fills the whole box.
    const TGPRectF rect = MakeRectF(float(ClientRect.left()), float(ClientRect.top()),
                                    std::round(float(ClientRect.width()) / PreviewScale),
                                    std::round(float(ClientRect.height()) / PreviewScale));
    graphics.SetClip(rect, CombineModeReplace);
    // The layers go from bottom to top: checkerboard, background fill, pattern, and then the
    // structure.
    graphics.FillRectangle(GPCheckerBrush.get(), rect);
    if (TFillBasic* bg = WorkingBGFill())
        bg->Fill(graphics, rect, false);
    // A pattern fill is passed on only for the kinds that take one, even if the pattern-fill frame
    // still holds a fill.
    TFillBasic* pf = TakesPatternFill(FPatternType) ? WorkingPFFill() : nullptr;
    if (FPatternType == ptTiles) {
        if (TPatternTileBasic* tile = FTiles[FTileType].get()) {
            if (pf)
                tile->Draw(graphics, rect, *pf);
            else
                tile->Draw(graphics, rect);
        }
    } else if (TPatternBasic* pattern = WorkingPattern(FPatternType)) {
        if (pf)
            pattern->Draw(graphics, rect, *pf);
        else
            pattern->Draw(graphics, rect);
    }
    if (FDrawStructure && FStructure)
        FStructure->Fill(graphics, rect, false);
}

// --- Structures

void TDlgFuellung::CPStrukturChecked()
{
    FDrawStructure = CPStruktur->Checked();
    RepaintPreview();
}

void TDlgFuellung::SGStrukturSelectCell(int Column)
{
    FStructure = GridStruktur(*SGStruktur, Column);
    RepaintPreview();
}

void TDlgFuellung::SelectStructure(TStruktur* Struktur)
{
    // A hidden grid counts as having no columns.
    const int columns = SGStruktur->isHidden() ? 0 : SGStruktur->columnCount();
    int found = -1;
    // Null and the no-structure entry are never searched for. A structure that is not found falls
    // back to the first column, or to no structure when the grid is empty.
    if (Struktur && Struktur != GPNoStruktur.get())
        for (int column = 0; column < columns && found < 0; ++column)
            if (GridStruktur(*SGStruktur, column) == Struktur)
                found = column;
    if (found >= 0) {
        // Signals are blocked, so selecting the cell does not reach SGStrukturSelectCell;
        // FStructure is set here instead.
        const QSignalBlocker blocker(SGStruktur);
        SGStruktur->setCurrentCell(0, found);
        SGStruktur->scrollToItem(SGStruktur->item(0, found), QAbstractItemView::PositionAtTop);
        SGStruktur->horizontalScrollBar()->setValue(found);
        FStructure = Struktur;
    } else if (columns > 0) {
        FStructure = GridStruktur(*SGStruktur, 0);
    } else {
        FStructure = GPNoStruktur.get();
    }
    RepaintPreview();
}

void TDlgFuellung::SGStrukturDrawCell(QPainter& Painter, const QRect& Rect, int Column, bool Selected)
{
    TStruktur* struktur = GridStruktur(*SGStruktur, Column);
    // The painter's pen and brush are restored for the next cell.
    Painter.save();
    Painter.fillRect(Rect, Qt::white);
    // A 2-pixel white margin surrounds the picture, and the 3-pixel selection frame is drawn one
    // pixel outside it.
    const QRect picture = Rect.adjusted(2, 2, -2, -2);
    if (struktur) {
        TMyGraphics graphics(&Painter, false, true);
        struktur->Draw(graphics, MakeRectF(float(picture.left()), float(picture.top()), float(picture.width()),
                                           float(picture.height())));
    }
    if (Selected) {
        QPen pen(SGStruktur->palette().highlight().color(), 3);
        pen.setJoinStyle(Qt::MiterJoin);
        Painter.setPen(pen);
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(picture.adjusted(-1, -1, 1, 1));
    }
    Painter.restore();
}

void TDlgFuellung::BtnStrukturAddClick()
{
    QString showPath = StructurePath;
    if (!TDlgOpenFile::Execute(bfftImage, showPath, StructurePath,
                               QStringLiteral("Datei mit Strukturmuster hinzufügen:")))
        return;
    AddStructureFile(TDlgOpenFile::Instance().Filename());
}

bool TDlgFuellung::AddStructureFile(const QString& Filename)
{
    const QFileInfo source(Filename);
    const QString folder = QDir::cleanPath(StructurePath);
    QString name = source.fileName();
    // Only a file that Qt can read as an image is accepted.
    bool ok = QImageReader(Filename).canRead();
    // A file that is already in the structure folder is used in place; any other file is copied
    // there under a unique name.
    if (ok && QDir::cleanPath(source.absolutePath()) != folder) {
        QString newName;
        CopyFileUnique(Filename, StructurePath, newName);
        name = QFileInfo(newName).fileName();
        // The copy counts only if it produced a name and that file now exists in the folder.
        ok = !name.isEmpty() && QFileInfo::exists(QDir(folder).filePath(name));
    }
    if (!ok) {
        // The message is cleared first, so lines from earlier failures do not pile up.
        MsgStrukturFehler->Info.Clear();
        MsgStrukturFehler->Info.Add(QStringLiteral("Die Datei \"%1\" konnte nicht als Struktur hinzugefügt werden.")
                                        .arg(QDir::toNativeSeparators(Filename)));
        MsgStrukturFehler->Execute();
        return false;
    }
    // The new structure is added, the grid is refilled, and the structure is selected at once.
    TStruktur* struktur = GPStrukturen->AddItem(QDir(folder).filePath(name));
    GPStrukturen->FillGrid(*SGStruktur);
    SelectStructure(struktur);
    TxtKeineStrukturen->hide();
    return true;
}
