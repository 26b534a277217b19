#pragma once

// The repeat group "Verteilung:" of the pages whose motifs repeat in rows
// and columns: staggering, offset and distance of the elements.

#include <QString>
#include <QWidget>

#include <functional>

class TFillEditorPage;
class TFloatInput;
class TMyCheckBox;
class TPatternRepeat;

class TFraVerteilung : public QWidget {
    Q_OBJECT
public:
    // Prefix names the controls as on its page ("Flower": CBFlowerStagger,
    // FIFlowerOffsetX ...); Pattern gives the page's working pattern;
    // DeltaCaption labels the distance inputs.
    TFraVerteilung(TFillEditorPage& Page, QWidget* Parent, const QString& Prefix,
                   std::function<TPatternRepeat*()> Pattern, const QString& DeltaCaption = QStringLiteral("Abstand:"));

    // Sets the controls; the page is loading.
    void Load(const TPatternRepeat& Pattern);

    TMyCheckBox* CBStagger;
    TFloatInput* FIOffsetX;
    TFloatInput* FIOffsetY;
    TFloatInput* FIDeltaX;
    TFloatInput* FIDeltaY;
};
