#pragma once

// The tile pages of the fill editor, one per tile kind under "Kacheln":
// the joints, the rotation and each kind's own sizes, choices and element
// fills. Every change rebuilds the tile's texture before the repaint.

#include "dialogs/editors/fill/fill_editor_page.h"

#include "decoration/pattern_tile.h"

#include <vector>

class TImgSpeedBtn;

// Builds the six tile pages into their tab sheets and registers their loaders.
void CreateTilePages(TDlgFuellung& Dialog);

class TPageKachel : public TFillEditorPage {
    Q_OBJECT
public:
    // Prefix names the page's controls ("TRe": FITReFugenBreite ...).
    TPageKachel(TDlgFuellung& Dialog, QWidget* Parent, TPatternTileType Kind, const QString& Prefix);

    // Rebuilds the tile's texture, then repaints.
    void Refresh() override;

    TPatternTileBasic* Tile() const;
    template <class T>
    T& TileAs() const
    {
        return static_cast<T&>(*Tile());
    }

    // A length input of the page in millimetres.
    TFloatInput* AddLength(const QString& Name, const QString& Caption, std::function<void(float)> Store,
                           std::function<float()> Stored);
    // A group of choice buttons, one per caption, acting only when one
    // goes down; loading presses the one of Stored's value (none outside).
    std::vector<TImgSpeedBtn*> AddChoice(const QString& Caption, const QStringList& Names,
                                         const QStringList& Captions, std::function<void(int)> Store,
                                         std::function<int()> Stored);
    // An element fill with the drop-down's "Reihenweise" (or what
    // LineCaption gives at the opening) bound to its LineByLine.
    TExpandBox* AddTileFill(const QString& Name, const QString& Caption, std::function<TPatternFill&()> Fill,
                            std::function<QString()> LineCaption = nullptr);
    // A check box of the page's own, set from Stored on loading.
    TMyCheckBox* AddFlag(const QString& Name, const QString& Caption, std::function<void(bool)> Store,
                         std::function<bool()> Stored);
    // "um 90° drehen" for a fill: stores its Tilt, enabled while it can turn.
    TMyCheckBox* AddTurnBox(const QString& Name, std::function<TPatternFill&()> Fill);

    TFloatInput* FugenBreite;
    TLumColorBox* FugenFarbe;
    TFloatInput* Drehung;

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    // The next free row of the page's own controls.
    QPoint NextPlace(int Height);
    void ApplyTurnRules();

    TPatternTileType FKind;
    QString FPrefix;
    int FRow = 0;
    std::vector<std::function<void()>> FLoaders;
    std::vector<std::function<void()>> FTurnRules;
};
