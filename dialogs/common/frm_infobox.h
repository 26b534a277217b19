#pragma once

// The info box: the program's picture with its version and rights notice,
// captioned with the program's title.

#include "controls/forms.h"

#include <memory>

class QLabel;
class TGPBitmap;
class TPicturePaintBox;

class TFrmInfobox : public TForm {
    Q_OBJECT
public:
    explicit TFrmInfobox(QWidget* Parent = nullptr);
    ~TFrmInfobox() override;

    // Made for each call, shown modally and freed.
    static void Execute();

    TPicturePaintBox* PaintBox1;
    QLabel* LbVersion;
    QLabel* LbRechte;

private:
    std::unique_ptr<TGPBitmap> FGraphic;
};
