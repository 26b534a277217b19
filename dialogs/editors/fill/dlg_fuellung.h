#pragma once

// The editor of a composite fill, "Füllung bearbeiten:": the background
// fill, one of the fifteen pattern kinds with the fill of its elements,
// the structure laid over everything and a preview at 40 per cent. It
// edits working copies of every fill kind, pattern kind and tile kind side
// by side, so that switching a kind loses nothing, and writes only the
// chosen ones back on "Übernehmen". One form serves the whole run.

#include "controls/forms.h"
#include "decoration/fill_kinds.h"
#include "decoration/pattern_basic.h"
#include "decoration/pattern_tile.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPaintEvent;
class QTableWidget;
class QWidget;
class TCustomImageList;
class TExtDialog;
class TFillInfo;
class TFraFuellung;
class TFraFuellungStoffStreifen;
class TFraFuellungStreifen;
class TFraFuellungTartanBand;
class TImgButton;
class TLayoutBereich;
class TLumCheckPanel;
class TMyPageControl;
class TMyTabSheet;
class TStruktur;
class TPatternFlower;
class TPatternStar;
class TPatternCircles;
class TPatternRays;
class TPatternStripes;
class TPatternThreads;
class TPatternVichy;
class TPatternTartan;
class TPatternKonfetti;
class TPatternQuadrate;
class TPatternShapes;
class TPatternRauten;
class TPatternXmasStar;
class TPatternTexture;

class TDlgFuellung : public TForm {
    Q_OBJECT
public:
    explicit TDlgFuellung(QWidget* Parent = nullptr);
    ~TDlgFuellung() override;

    // Edits FillInfo; true when the user confirmed, and only then is the
    // fill changed. Bereich is the area the fill belongs to, or null.
    // Without BildErlaubt the background offers no picture.
    static bool Execute(TFillInfo& FillInfo, TLayoutBereich* Bereich, bool BildErlaubt = true);
    // The form of the run, made on first use.
    static TDlgFuellung& Instance();
    static void FreeInstance();

    // The pattern kind each page stands for, its tag; -1 for no page.
    int32_t PatternPageTag(const TMyTabSheet* Page) const;
    TMyTabSheet* PatternPage(TPatternType Kind) const { return FPatternPages[Kind]; }
    TMyTabSheet* TilePage(TPatternTileType Kind) const { return FTilePages[Kind]; }
    TMyTabSheet* XmasStarPage(int32_t Typ) const { return FXmasStarPages[size_t(Typ)]; }
    // The help context the dialog shows now (follows the page).
    int32_t CurrentHelpContext() const;

    // The loader of a pattern page (or, with the tile pages, of a tile
    // page) that sets the page's controls from its working copy; the
    // pages register them, a page without one keeps its controls.
    using TPageLoader = std::function<void(TDlgFuellung& Dialog)>;
    void SetPatternLoader(TPatternType Kind, TPageLoader Loader);
    void SetTileLoader(TPatternTileType Kind, TPageLoader Loader);

    // Draws the fill being edited into Canvas's ClientRect at 40 per cent.
    void PaintPreview(QPainter& Canvas, const QRect& ClientRect);
    // Adds a picture file to the structures (copied into the structures
    // folder when it lies elsewhere) and selects it; a file that cannot be
    // copied or read gives a message naming it and adds nothing.
    bool AddStructureFile(const QString& Filename);

    // The working state of one Execute.
    bool FUpdating = false;
    TFillType FFillBGType = ftNone;
    std::unique_ptr<TFillImage> FFillBGImage;
    std::unique_ptr<TFillBlending> FFillBGBlending;
    std::unique_ptr<TFillTexture> FFillBGTexture;
    std::unique_ptr<TFillHatch> FFillBGHatch;
    TFillType FFillPFType = ftNone;
    std::unique_ptr<TFillImage> FFillPFImage;
    std::unique_ptr<TFillBlending> FFillPFBlending;
    std::unique_ptr<TFillTexture> FFillPFTexture;
    std::unique_ptr<TFillHatch> FFillPFHatch;
    TPatternType FPatternType = ptNone;
    std::unique_ptr<TPatternFlower> FPatternFlower;
    std::unique_ptr<TPatternStar> FPatternStar;
    std::unique_ptr<TPatternCircles> FPatternCircles;
    std::unique_ptr<TPatternRays> FPatternRays;
    std::unique_ptr<TPatternStripes> FPatternStripes;
    std::unique_ptr<TPatternThreads> FPatternThreads;
    std::unique_ptr<TPatternVichy> FPatternVichy;
    std::unique_ptr<TPatternTartan> FPatternTartan;
    std::unique_ptr<TPatternKonfetti> FPatternKonfetti;
    std::unique_ptr<TPatternQuadrate> FPatternQuadrate;
    std::unique_ptr<TPatternShapes> FPatternShapes;
    std::unique_ptr<TPatternRauten> FPatternRauten;
    std::unique_ptr<TPatternXmasStar> FPatternXmasStar;
    std::unique_ptr<TPatternTexture> FPatternTexture;
    TPatternTileType FTileType = pttRechteck;
    std::array<std::unique_ptr<TPatternTileBasic>, 6> FTiles;
    bool FDrawStructure = false;
    TStruktur* FStructure = nullptr;
    bool FPainting = false;
    TMyTabSheet* FLastTartanSheet = nullptr;
    // The frames of the stripes, Vichy and tartan pages, rebuilt by their
    // loaders on every call.
    std::vector<TFraFuellungStreifen*> FStripeFrames;
    std::vector<TFraFuellungStoffStreifen*> FVichyFramesH;
    std::vector<TFraFuellungStoffStreifen*> FVichyFramesV;
    std::vector<TFraFuellungTartanBand*> FTartanFrames;
    std::vector<TMyTabSheet*> FTartanSheets;

    // The working pattern of a kind (null for ptNone and ptTiles).
    TPatternBasic* WorkingPattern(TPatternType Kind) const;
    TPatternTileBasic* WorkingTile(TPatternTileType Kind) const { return FTiles[Kind].get(); }
    TFillBasic* WorkingBGFill() const;
    TFillBasic* WorkingPFFill() const;
    // The kinds whose elements take the pattern-foreground fill.
    static bool TakesPatternFill(TPatternType Kind);

    TMyPageControl* PCMuster;
    TMyPageControl* PCKacheln;
    TMyPageControl* PCWeihnachten;
    TMyPageControl* PCFuellung;
    TMyTabSheet* TSBGFuellung;
    TMyTabSheet* TSMusterFuellung;
    TFraFuellung* FraBGFuellung;
    TFraFuellung* FraPFFuellung;
    TLumCheckPanel* CPStruktur;
    QTableWidget* SGStruktur;
    TImgButton* BtnStrukturAdd;
    QLabel* TxtKeineStrukturen;
    QWidget* Preview;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;
    TImgButton* BtnHelp;
    std::unique_ptr<TExtDialog> DlgDeleteTartanBand;
    std::unique_ptr<TExtDialog> MsgStrukturFehler;
    // The pattern tabs' pictures: each kind's default drawn small.
    std::unique_ptr<TCustomImageList> ILFuellungen;

    void PCMusterChange();
    void PCKachelnChange();
    void BtnHelpClick();
    void CPStrukturChecked();
    void SGStrukturSelectCell(int Column);
    void BtnStrukturAddClick();
    void RepaintPreview();

private:
    void FormCreate();
    void CreatePatternPages();
    void CreateStructureControls();
    void LoadWorkingCopies(const TFillInfo& FillInfo, bool BildErlaubt);
    void LoadPages();
    void StoreInto(TFillInfo& FillInfo) const;
    void FreeWorkingCopies();
    // Selects Struktur in the grid, else the first column's or the default.
    void SelectStructure(TStruktur* Struktur);
    void SGStrukturDrawCell(QPainter& Painter, const QRect& Rect, int Column, bool Selected);

    std::array<TMyTabSheet*, PatternTypeCount> FPatternPages{};
    std::array<TMyTabSheet*, 6> FTilePages{};
    std::array<TMyTabSheet*, 3> FXmasStarPages{};
    std::array<TPageLoader, PatternTypeCount> FPatternLoaders;
    std::array<TPageLoader, 6> FTileLoaders;
    int32_t FHelpContext = 1000;
};
