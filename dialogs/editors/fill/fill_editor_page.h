#pragma once

// The base of the pattern and tile pages of the fill editor, with the
// handler families every page shares: each value control writes one
// property of the page's working pattern or tile as soon as it changes,
// converting units on the way, and then refreshes the page (a repaint of
// the preview, or a rebuilt texture first on pages that cache one).
// Loading a page sets its controls without writing anything back.

#include "controls/line_style.h"
#include "decoration/fill_kinds.h"
#include "platform/gdiplus/gp_image_types.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QRect;
class TDlgFuellung;
class TExpandBox;
class TExtDialog;
class TFloatInput;
class TImgButton;
class TIntInput;
class TLumColorBox;
class TMyCheckBox;
class TPatternFill;

// How a value is shown against how it is stored.
enum class TValueUnit {
    Plain,     // as stored: angles, counts, factors
    MM,        // millimetres shown, tenths stored
    Diameter,  // a diameter in millimetres shown, the radius in tenths stored
    Percent,   // per cent shown, a fraction stored
    Centre,    // -50 to 50 per cent from the middle shown, 0 to 1 stored
};
double ShownValue(TValueUnit Unit, double Stored);
double StoredValue(TValueUnit Unit, double Shown);

// One extra check box of the element-fill drop-down and the flag it edits.
struct TFillBoxFlag {
    QString Caption;
    std::function<bool()> Get;
    std::function<void(bool)> Set;
    std::function<bool()> Enabled;
    // When set, the caption at each opening instead of Caption.
    std::function<QString()> CaptionNow = nullptr;
};

// What the drop-down offers for one element fill.
struct TFillBoxSpec {
    bool MultiColor = true;
    bool RandomColors = true;
    std::optional<TFillBoxFlag> Flag1;
    std::optional<TFillBoxFlag> Flag2;
    QString ExtColorCaption;
    std::function<ARGB()> GetExtColor;
    std::function<void(ARGB)> SetExtColor;
    std::function<bool()> ExtColorEnabled;
};

class TFillEditorPage : public QWidget {
    Q_OBJECT
public:
    ~TFillEditorPage() override;

    // Sets the controls from the working copies of the dialog's Execute.
    void Load();

    TDlgFuellung& Dialog() const { return FDialog; }
    // True while Load sets the controls.
    bool Loading() const { return FLoading; }
    // After a stored change: repaints the preview (pages that cache a
    // texture rebuild it first).
    virtual void Refresh();

    // A number input whose change stores its value, converted by Unit.
    TFloatInput* AddValueInput(QWidget* Parent, const QString& Name, const QRect& Geometry, double Min, double Max,
                               TValueUnit Unit, std::function<void(float)> Store);
    TIntInput* AddCountInput(QWidget* Parent, const QString& Name, const QRect& Geometry, int32_t Min, int32_t Max,
                             std::function<void(int32_t)> Store);
    TMyCheckBox* AddFlagBox(QWidget* Parent, const QString& Name, const QString& Caption, const QRect& Geometry,
                            std::function<void(bool)> Store);
    // An expand box showing an element fill; opening it opens the
    // element-fill drop-down under it as Spec says.
    TExpandBox* AddFillBox(QWidget* Parent, const QString& Name, const QRect& Geometry,
                           std::function<TPatternFill*()> Fill, TFillBoxSpec Spec);
    // The outline of an element; its button runs the colour dialog with opacity.
    TLineStyleBox* AddLineBox(QWidget* Parent, const QString& Name, const QRect& Geometry,
                              std::function<TLineStyle*()> Line);
    // A colour box whose button runs the colour dialog with opacity and
    // whose change stores the ARGB colour.
    TLumColorBox* AddPatternColorBox(QWidget* Parent, const QString& Name, const QRect& Geometry,
                                     std::function<void(ARGB)> Store);
    // One button per angle ("-90°" ...) left to right from the top left
    // of Geometry, each Geometry's size: sets Input to its angle and runs
    // the input's change handler. The buttons in the order of Angles.
    std::vector<TImgButton*> AddRotationButtons(QWidget* Parent, const QRect& Geometry, TFloatInput* Input,
                                                std::initializer_list<double> Angles);

    std::unique_ptr<TExtDialog> MsgRangeError;

protected:
    TFillEditorPage(TDlgFuellung& Dialog, QWidget* Parent);

    // Sets the controls; runs with Loading set.
    virtual void LoadControls() = 0;
    // Whether the working copy the page edits exists (only during Execute).
    virtual bool Bound() const = 0;
    // Stores through Store and refreshes, unless the page is loading or unbound.
    void Changed(const std::function<void()>& Store);

private:
    void OpenFillBox(TExpandBox* Box, TPatternFill* Fill, const TFillBoxSpec& Spec);

    TDlgFuellung& FDialog;
    bool FLoading = false;
};
