/*
 * Builds one editor page for each tile kind and binds every control to the dialog's working tile
 * of that kind. The constructor lays out the controls that all kinds share: joint width, joint
 * colour, and rotation with its preset buttons. A per-kind build function then adds the kind's own
 * rows through AddLength, AddChoice, AddFlag, AddTileFill and AddTurnBox. These stack the rows in
 * a column and each pushes a loader into FLoaders. LoadControls fills the shared controls, runs
 * the loaders in the order they were added and then runs the turn rules, which decide which turn
 * boxes are enabled.
 */
#include "dialogs/editors/fill/page_kacheln.h"

#include "controls/color_stuff.h"
#include "controls/expand_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/pattern_fill.h"
#include "decoration/pattern_tile_board.h"
#include "decoration/pattern_tile_hex.h"
#include "decoration/pattern_tile_rect.h"
#include "dialogs/editors/fill/dlg_fuellung.h"

namespace {

// The page's own controls stand in a column right of the common ones.
constexpr int OwnLeft = 300;
// Height that AddLength, AddChoice and AddTileFill reserve per row; flags and turn boxes reserve
// 26 pixels instead.
constexpr int RowHeight = 30;
// Offset of an input from its label's left edge, so a label at x 300 gets its input at x 430.
constexpr int InputLeft = 130;

// Every choice group of the tile pages has its own group index.
int NextChoiceGroup = 1;

}  // namespace

// Prefix goes into the names of the shared controls, so "TRe" gives "FITReFugenBreite" and
// "CBTReFugenFarbe". Kind selects the working tile that Tile returns.
TPageKachel::TPageKachel(TDlgFuellung& Dialog, QWidget* Parent, TPatternTileType Kind, const QString& Prefix)
    : TFillEditorPage(Dialog, Parent), FKind(Kind), FPrefix(Prefix)
{
    resize(826, 250);
    AddLabel(this, QStringLiteral("Fugenbreite:"), 8, 12);
    // For the rectangle kind this input writes the tile's SizeF instead of its FugenBreite.
    // LoadControls reads SizeF back for that kind, so store and load stay paired.
    FugenBreite = AddValueInput(this, QStringLiteral("FI%1FugenBreite").arg(Prefix), QRect(100, 8, 70, 22), 0, 100,
                                TValueUnit::MM, [this](float Value) {
                                    if (FKind == pttRechteck)
                                        TileAs<TPatternTileRechteck>().SetSizeF(Value);
                                    else
                                        Tile()->SetFugenBreite(Value);
                                });
    AddLabel(this, QStringLiteral("Fugenfarbe:"), 8, 42);
    FugenFarbe = AddPatternColorBox(this, QStringLiteral("CB%1FugenFarbe").arg(Prefix), QRect(100, 38, 120, 24),
                                    [this](ARGB Value) { Tile()->SetFugenFarbe(Value); });
    AddLabel(this, QStringLiteral("Drehung:"), 8, 72);
    Drehung = AddValueInput(this, QStringLiteral("FI%1Drehung").arg(Prefix), QRect(100, 68, 70, 22), -180, 180,
                            TValueUnit::Plain, [this](float Value) { Tile()->SetDrehung(Value); });
    // Adds one preset button per listed angle, in the order -90, -45, 0, 45, 90, each bound to the
    // rotation input. The names below are assigned in that same order.
    const std::vector<TImgButton*> turns = AddRotationButtons(this, QRect(8, 98, 52, 24), Drehung, {-90, -45, 0, 45, 90});
    // The hexagon page's buttons have names of their own.
    const QStringList names = Prefix == QStringLiteral("TSe")
                                  ? QStringList{QStringLiteral("BtnTSeDrerhungM90"), QStringLiteral("BtnTSeDrehungm45"),
                                                QStringLiteral("BtnTSeDrehung0"), QStringLiteral("BtnTSeDrehungP45"),
                                                QStringLiteral("BtnTSeDrehungP90")}
                                  : QStringList{QStringLiteral("Btn%1DrehungM90").arg(Prefix),
                                                QStringLiteral("Btn%1DrehungM45").arg(Prefix),
                                                QStringLiteral("Btn%1Drehung0").arg(Prefix),
                                                QStringLiteral("Btn%1DrehungP45").arg(Prefix),
                                                QStringLiteral("Btn%1DrehungP90").arg(Prefix)};
    // Pairs buttons and names by index, so both lists must keep five entries in matching order.
    for (size_t i = 0; i < turns.size(); ++i)
        turns[i]->setObjectName(names[qsizetype(i)]);
}

// Is null when the dialog holds no working tile of this kind. Bound then reports false.
TPatternTileBasic* TPageKachel::Tile() const { return Dialog().WorkingTile(FKind); }

bool TPageKachel::Bound() const { return Tile() != nullptr; }

// Calls CreateTexture before the base Refresh, so the repaint draws from the texture that was just
// rebuilt.
void TPageKachel::Refresh()
{
    Tile()->CreateTexture();
    TFillEditorPage::Refresh();
}

// Returns the top-left corner of the next row in the own column and reserves Height pixels below
// it. The first call gives (300, 8); after a 30-pixel row the next call gives (300, 38).
QPoint TPageKachel::NextPlace(int Height)
{
    const QPoint place(OwnLeft, 8 + FRow);
    FRow += Height;
    return place;
}

TFloatInput* TPageKachel::AddLength(const QString& Name, const QString& Caption, std::function<void(float)> Store,
                                    std::function<float()> Stored)
{
    const QPoint at = NextPlace(RowHeight);
    // The label sits 4 pixels lower than the row so its text lines up with the 22-pixel input.
    AddLabel(this, Caption, at.x(), at.y() + 4);
    // Lengths are limited to 5 through 100 millimetres. Store receives the input's value on each
    // change.
    TFloatInput* input = AddValueInput(this, Name, QRect(at.x() + InputLeft, at.y(), 70, 22), 5, 100, TValueUnit::MM,
                                       std::move(Store));
    // Converts the tile's stored length with ShownValue for millimetres, so opening the page shows
    // the tile's current value.
    FLoaders.push_back([input, Stored] { input->SetValue(ShownValue(TValueUnit::MM, Stored())); });
    return input;
}

std::vector<TImgSpeedBtn*> TPageKachel::AddChoice(const QString& Caption, const QStringList& Names,
                                                  const QStringList& Captions, std::function<void(int)> Store,
                                                  std::function<int()> Stored)
{
    const QPoint at = NextPlace(RowHeight);
    AddLabel(this, Caption, at.x(), at.y() + 4);
    std::vector<TImgSpeedBtn*> buttons;
    // Takes a fresh group index on every call, so no two choice groups on any tile page share one.
    // The counter is never reset.
    const int group = NextChoiceGroup++;
    for (int i = 0; i < Names.size(); ++i) {
        auto* button = new TImgSpeedBtn(this);
        button->setObjectName(Names[i]);
        button->SetCaption(Captions[i]);
        // Buttons are 60 pixels wide on a 62-pixel pitch. The fifth of Parkett's Versatz buttons
        // therefore starts 248 pixels right of the input column.
        button->setGeometry(at.x() + InputLeft + i * 62, at.y(), 60, 24);
        button->SetGroupIndex(group);
        // Store receives the button's position in the list. The build functions cast it to the
        // tile's enum or compare it with 1, so caption order must match those values.
        button->OnClick = [this, button, i, Store](TObject*) {
            // Store runs only when the button ends up down, so a click that releases a button
            // stores nothing.
            if (button->Down())
                Changed([&] { Store(i); });
        };
        buttons.push_back(button);
    }
    // Presses the button whose index equals Stored's value and releases all others. For Rechteck's
    // Versatz, a stored 2 presses "1/2"; a value outside 0 through n-1 leaves every button
    // released.
    FLoaders.push_back([buttons, Stored] {
        const int chosen = Stored();
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->SetDown(int(i) == chosen);
    });
    return buttons;
}

TExpandBox* TPageKachel::AddTileFill(const QString& Name, const QString& Caption, std::function<TPatternFill&()> Fill,
                                     std::function<QString()> LineCaption)
{
    const QPoint at = NextPlace(RowHeight);
    AddLabel(this, Caption, at.x(), at.y() + 4);
    TFillBoxSpec spec;
    // The tile fill offers random colours on every tile page except the Raute page.
    spec.RandomColors = FKind != pttRaute;
    spec.Flag1 = TFillBoxFlag{QStringLiteral("Reihenweise"), [Fill] { return Fill().LineByLine(); },
                              [this, Fill](bool Value) {
                                  Fill().SetLineByLine(Value);
                                  ApplyTurnRules();
                              },
                              nullptr};
    if (LineCaption)
        spec.Flag1->CaptionNow = std::move(LineCaption);
    TExpandBox* box = AddFillBox(this, Name, QRect(at.x() + InputLeft, at.y(), 150, 25),
                                 [this, Fill]() -> TPatternFill* { return Bound() ? &Fill() : nullptr; }, spec);
    // The box has no value of its own to set, so loading only repaints it from the fill's current
    // state.
    FLoaders.push_back([box] { box->update(); });
    return box;
}

TMyCheckBox* TPageKachel::AddTurnBox(const QString& Name, std::function<TPatternFill&()> Fill)
{
    const QPoint at = NextPlace(26);
    TMyCheckBox* box = AddFlagBox(this, Name, QStringLiteral("um 90° drehen"),
                                  QRect(at.x() + InputLeft, at.y(), 150, 20),
                                  [Fill](bool Value) { Fill().SetTilt(Value); });
    // Loading and enabling are kept apart: the turn rule also runs after each LineByLine change,
    // while the loader runs only when the page loads.
    FLoaders.push_back([box, Fill] { box->SetChecked(Fill().Tilt()); });
    FTurnRules.push_back([box, Fill] { box->setEnabled(Fill().CanTilt()); });
    return box;
}

void TPageKachel::ApplyTurnRules()
{
    for (const auto& rule : FTurnRules)
        rule();
}

// The page must be bound, because the tile is dereferenced without a check.
void TPageKachel::LoadControls()
{
    TPatternTileBasic& tile = *Tile();
    FugenBreite->SetValue(ShownValue(
        TValueUnit::MM, FKind == pttRechteck ? TileAs<TPatternTileRechteck>().SizeF() : tile.FugenBreite()));
    FugenFarbe->SetGPColor(tile.FugenFarbe());
    Drehung->SetValue(tile.Drehung());
    // Loaders run in the order the build function added them, which is top to bottom in the
    // column.
    for (const auto& loader : FLoaders)
        loader();
    // Turn rules run after every loader, so the enabled states reflect the fills as just loaded.
    ApplyTurnRules();
}

TMyCheckBox* TPageKachel::AddFlag(const QString& Name, const QString& Caption, std::function<void(bool)> Store,
                                  std::function<bool()> Stored)
{
    const QPoint at = NextPlace(26);
    // Flags get a 260-pixel box so longer captions such as "Fortlaufend über mehrere Reihen" fit.
    TMyCheckBox* box = AddFlagBox(this, Name, Caption, QRect(at.x() + InputLeft, at.y(), 260, 20), std::move(Store));
    FLoaders.push_back([box, Stored] { box->SetChecked(Stored()); });
    return box;
}

namespace {

// Converts the literals as UTF-8, so names and captions with umlauts keep their characters.
QStringList Strings(std::initializer_list<const char*> Texts)
{
    QStringList list;
    for (const char* text : Texts)
        list << QString::fromUtf8(text);
    return list;
}

// The rectangle page adds width, height, a four-step row offset, continuous rows and one tile
// fill.
void BuildRechteck(TPageKachel& Page)
{
    using T = TPatternTileRechteck;
    // The width input is given 5 right after creation; the loader replaces this value whenever the
    // page loads.
    Page.AddLength(
            QStringLiteral("FITReKachelBreite"), QStringLiteral("Kachelbreite:"),
            [&Page](float Value) { Page.TileAs<T>().SetSizeX(Value); }, [&Page] { return Page.TileAs<T>().SizeX(); })
        ->SetValue(5);
    Page.AddLength(
        QStringLiteral("FITReKachelHoehe"), QStringLiteral("Kachelhöhe:"),
        [&Page](float Value) { Page.TileAs<T>().SetSizeY(Value); }, [&Page] { return Page.TileAs<T>().SizeY(); });
    // Button indices 0 through 3 are cast straight to the rectangle's offset enum, with the
    // captions naming quarter steps.
    Page.AddChoice(
        QStringLiteral("Versatz:"), Strings({"BtnTReVersatz0", "BtnTReVersatz25", "BtnTReVersatz50", "BtnTReVersatz75"}),
        Strings({"0", "1/4", "1/2", "3/4"}),
        [&Page](int Value) { Page.TileAs<T>().SetVersatz(TPatternTileRechteckVersatz(Value)); },
        [&Page] { return int(Page.TileAs<T>().Versatz()); });
    Page.AddFlag(
        QStringLiteral("CBTReFortlaufend"), QStringLiteral("Fortlaufend über mehrere Reihen"),
        [&Page](bool Value) { Page.TileAs<T>().SetFortlaufend(Value); },
        [&Page] { return Page.TileAs<T>().Fortlaufend(); });
    Page.AddTileFill(QStringLiteral("EBTReKachelFuellung"), QStringLiteral("Kachelfüllung:"),
                     [&Page]() -> TPatternFill& { return Page.TileAs<T>().KachelFuellung(); });
}

// The rhombus page has two lengths and one fill, with no choice buttons or flags.
void BuildRaute(TPageKachel& Page)
{
    using T = TPatternTileRaute;
    Page.AddLength(
        QStringLiteral("FITRaRautenBreite"), QStringLiteral("Rautenbreite:"),
        [&Page](float Value) { Page.TileAs<T>().SetRautenBreite(Value); },
        [&Page] { return Page.TileAs<T>().RautenBreite(); });
    Page.AddLength(
        QStringLiteral("FITRaRautenHoehe"), QStringLiteral("Rautenhöhe:"),
        [&Page](float Value) { Page.TileAs<T>().SetRautenHoehe(Value); },
        [&Page] { return Page.TileAs<T>().RautenHoehe(); });
    Page.AddTileFill(QStringLiteral("EBTRaRautenFuellung"), QStringLiteral("Rautenfüllung:"),
                     [&Page]() -> TPatternFill& { return Page.TileAs<T>().RautenFuellung(); });
}

void BuildSechseck(TPageKachel& Page)
{
    using T = TPatternTileSechseck;
    // The hexagon page maps button 1 ("Spitze") to AufSpitze true and button 0 ("Seite") to false;
    // loading maps back the same way.
    Page.AddLength(
        QStringLiteral("FITSeGroesse"), QStringLiteral("Sechseckgröße:"),
        [&Page](float Value) { Page.TileAs<T>().SetGroesse(Value); }, [&Page] { return Page.TileAs<T>().Groesse(); });
    Page.AddChoice(
        QStringLiteral("Grundform:"), Strings({"BtnTSeAufSeite", "BtnTSeAufSpitze"}),
        Strings({"Seite", "Spitze"}), [&Page](int Value) { Page.TileAs<T>().SetAufSpitze(Value == 1); },
        [&Page] { return Page.TileAs<T>().AufSpitze() ? 1 : 0; });
    Page.AddTileFill(QStringLiteral("EBTSeFuellung"), QStringLiteral("Sechseckfüllung:"),
                     [&Page]() -> TPatternFill& { return Page.TileAs<T>().Fuellung(); });
}

void BuildAchteck(TPageKachel& Page)
{
    using T = TPatternTileAchteck;
    // The octagon page maps button 1 ("Quadrat") to Gedreht true. It has two fills, one for the
    // octagons and one for the squares between them.
    Page.AddLength(
        QStringLiteral("FITAcGroesse"), QStringLiteral("Achteckgröße:"),
        [&Page](float Value) { Page.TileAs<T>().SetGroesse(Value); }, [&Page] { return Page.TileAs<T>().Groesse(); });
    Page.AddChoice(
        QStringLiteral("Anordnung:"), Strings({"BtnTAcRaute", "BtnTAcQuadrat"}), Strings({"Raute", "Quadrat"}),
        [&Page](int Value) { Page.TileAs<T>().SetGedreht(Value == 1); },
        [&Page] { return Page.TileAs<T>().Gedreht() ? 1 : 0; });
    Page.AddTileFill(QStringLiteral("EBTAcFuellungA"), QStringLiteral("Achteckfüllung:"),
                     [&Page]() -> TPatternFill& { return Page.TileAs<T>().FuellungA(); });
    Page.AddTileFill(QStringLiteral("EBTAcFuellungQ"), QStringLiteral("Quadratfüllung:"),
                     [&Page]() -> TPatternFill& { return Page.TileAs<T>().FuellungQ(); });
}

void BuildEllenbogen(TPageKachel& Page)
{
    using T = TPatternTileEllenbogen;
    // The elbow page has one length, a normal or mirrored layout, and fills for the H and V
    // stones.
    Page.AddLength(
        QStringLiteral("FITElLaenge"), QStringLiteral("Steinlänge:"),
        [&Page](float Value) { Page.TileAs<T>().SetLaenge(Value); }, [&Page] { return Page.TileAs<T>().Laenge(); });
    Page.AddChoice(
        QStringLiteral("Anordnung:"), Strings({"BtnTElNormal", "BtnTElGespiegelt"}),
        Strings({"Normal", "Gespiegelt"}), [&Page](int Value) { Page.TileAs<T>().SetGespiegelt(Value == 1); },
        [&Page] { return Page.TileAs<T>().Gespiegelt() ? 1 : 0; });
    Page.AddTileFill(QStringLiteral("EBTElFuellungH"), QStringLiteral("Füllung Stein H:"),
                     [&Page]() -> TPatternFill& { return Page.TileAs<T>().FuellungH(); });
    // One getter serves both the V fill box and its turn box, so both act on FuellungV. The H fill
    // gets no turn box.
    const auto v = [&Page]() -> TPatternFill& { return Page.TileAs<T>().FuellungV(); };
    Page.AddTileFill(QStringLiteral("EBTElFuellungV"), QStringLiteral("Füllung Stein V:"), v);
    Page.AddTurnBox(QStringLiteral("CBTElKippenV"), v);
}

void BuildParkett(TPageKachel& Page)
{
    using T = TPatternTileParkett;
    Page.AddLength(
        QStringLiteral("FITPaLaenge"), QStringLiteral("Steinlänge:"),
        [&Page](float Value) { Page.TileAs<T>().SetLaenge(Value); }, [&Page] { return Page.TileAs<T>().Laenge(); });
    // Both choice groups of the Parkett page cast the button index into the tile's enum, so
    // caption order must follow each enum.
    Page.AddChoice(
        QStringLiteral("Anordnung:"), Strings({"BtnTPaHHVV", "BtnTPaVVHH"}), Strings({"HHVV", "VVHH"}),
        [&Page](int Value) { Page.TileAs<T>().SetAnordnung(TTileParkettAnordnung(Value)); },
        [&Page] { return int(Page.TileAs<T>().Anordnung()); });
    Page.AddChoice(
        QStringLiteral("Versatz:"),
        Strings({"BtnTPaVersatzOhne", "BtnTPaVersatzRechts", "BtnTPaVersatzLinks", "BtnTPaVersatzUnten",
                 "BtnTPaVersatzOben"}),
        Strings({"Ohne", "Rechts", "Links", "Unten", "Oben"}),
        [&Page](int Value) { Page.TileAs<T>().SetVersatz(TTileParkettVersatz(Value)); },
        [&Page] { return int(Page.TileAs<T>().Versatz()); });
    // Gives the LineByLine flag the caption "Reihenweise" while the tile is horizontal and
    // "Spaltenweise" otherwise. All four fills of this page share it.
    const auto lines = [&Page] {
        return Page.TileAs<T>().Horizontal() ? QStringLiteral("Reihenweise") : QStringLiteral("Spaltenweise");
    };
    Page.AddTileFill(QStringLiteral("EBTPaFuellungH1"), QStringLiteral("Füllung Stein"),
                     [&Page]() -> TPatternFill& { return Page.TileAs<T>().FuellungH1(); }, lines);
    const auto v1 = [&Page]() -> TPatternFill& { return Page.TileAs<T>().FuellungV1(); };
    Page.AddTileFill(QStringLiteral("EBTPaFuellungV1"), QStringLiteral("Füllung Stein"), v1, lines);
    // Only the two V fills get a turn box; the H fills have none.
    Page.AddTurnBox(QStringLiteral("CBTPaKippenV1"), v1);
    Page.AddTileFill(QStringLiteral("EBTPaFuellungH2"), QStringLiteral("Füllung Stein"),
                     [&Page]() -> TPatternFill& { return Page.TileAs<T>().FuellungH2(); }, lines);
    const auto v2 = [&Page]() -> TPatternFill& { return Page.TileAs<T>().FuellungV2(); };
    Page.AddTileFill(QStringLiteral("EBTPaFuellungV2"), QStringLiteral("Füllung Stein"), v2, lines);
    Page.AddTurnBox(QStringLiteral("CBTPaKippenV2"), v2);
}

}  // namespace

// Creates the six tile pages, each parented into the dialog's sheet for its kind.
void CreateTilePages(TDlgFuellung& Dialog)
{
    struct TKind {
        const char* Prefix;
        void (*Build)(TPageKachel&);
    };
    // The loop casts its index to TPatternTileType, so this list must follow that enum's order
    // from 0. The count of 6 in the loop must match the list's length.
    const TKind kinds[] = {{"TRe", BuildRechteck}, {"TRa", BuildRaute},      {"TSe", BuildSechseck},
                           {"TAc", BuildAchteck},  {"TEl", BuildEllenbogen}, {"TPa", BuildParkett}};
    for (int kind = 0; kind < 6; ++kind) {
        auto* page = new TPageKachel(Dialog, Dialog.TilePage(TPatternTileType(kind)), TPatternTileType(kind),
                                     QLatin1String(kinds[kind].Prefix));
        // The build function runs after construction, so the kind's own rows fill the right column
        // from the top while the shared controls stay on the left.
        kinds[kind].Build(*page);
        // The loader captures the page pointer and only calls Load. Load in turn relies on Bound
        // and LoadControls.
        Dialog.SetTileLoader(TPatternTileType(kind), [page](TDlgFuellung&) { page->Load(); });
    }
}
