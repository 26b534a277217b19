/*
 * Builds the repeat group of a motif page: a stagger check box and four millimetre inputs for
 * offset and distance. Each control is named from Prefix and created through the page's builders.
 * Every control gets a setter that calls Pattern() at change time, so the value goes to whatever
 * repeat pattern the page is working on then. Load copies a pattern's values back into the
 * controls.
 */
#include "dialogs/editors/fill/fra_verteilung.h"

#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/pattern_basic.h"
#include "dialogs/editors/fill/fill_editor_page.h"

TFraVerteilung::TFraVerteilung(TFillEditorPage& Page, QWidget* Parent, const QString& Prefix,
                               std::function<TPatternRepeat*()> Pattern, const QString& DeltaCaption)
    : QWidget(Parent)
{
    resize(200, 150);
    auto* group = new TLumGroupBox(this);
    group->setGeometry(0, 0, 200, 150);
    group->SetCaption(QStringLiteral("Verteilung:"));
    // Pattern is captured and called on each change rather than once here, so a pattern replaced
    // later still receives the value.
    CBStagger = Page.AddFlagBox(group, QStringLiteral("CB%1Stagger").arg(Prefix),
                                QStringLiteral("Jede 2. Reihe und Spalte versetzt"), QRect(8, 24, 188, 20),
                                [Pattern](bool Value) { Pattern()->SetStagger(Value); });
    AddLabel(group, QStringLiteral("Offset:"), 8, 56);
    // Offsets and distances range from -100 to 100 in millimetres.
    FIOffsetX = Page.AddValueInput(group, QStringLiteral("FI%1OffsetX").arg(Prefix), QRect(64, 52, 62, 22), -100, 100,
                                   TValueUnit::MM, [Pattern](float Value) { Pattern()->SetOffsetX(Value); });
    FIOffsetY = Page.AddValueInput(group, QStringLiteral("FI%1OffsetY").arg(Prefix), QRect(130, 52, 62, 22), -100, 100,
                                   TValueUnit::MM, [Pattern](float Value) { Pattern()->SetOffsetY(Value); });
    AddLabel(group, DeltaCaption, 8, 88);
    FIDeltaX = Page.AddValueInput(group, QStringLiteral("FI%1DeltaX").arg(Prefix), QRect(64, 84, 62, 22), -100, 100,
                                  TValueUnit::MM, [Pattern](float Value) { Pattern()->SetDeltaX(Value); });
    FIDeltaY = Page.AddValueInput(group, QStringLiteral("FI%1DeltaY").arg(Prefix), QRect(130, 84, 62, 22), -100, 100,
                                  TValueUnit::MM, [Pattern](float Value) { Pattern()->SetDeltaY(Value); });
}

void TFraVerteilung::Load(const TPatternRepeat& Pattern)
{
    CBStagger->SetChecked(Pattern.Stagger());
    // Values pass through ShownValue with the same MM unit the inputs were created with.
    FIOffsetX->SetValue(ShownValue(TValueUnit::MM, Pattern.OffsetX()));
    FIOffsetY->SetValue(ShownValue(TValueUnit::MM, Pattern.OffsetY()));
    FIDeltaX->SetValue(ShownValue(TValueUnit::MM, Pattern.DeltaX()));
    FIDeltaY->SetValue(ShownValue(TValueUnit::MM, Pattern.DeltaY()));
}
