#pragma once

// The small picture dialog of holidays and anniversaries: the picture's
// vignette alone, on a working copy that the picture takes only when the
// user accepts. A missing picture is chosen first.

#include "controls/forms.h"

#include <memory>

class QPushButton;
class TBildInfos;
class TFraBild;

class TDlgBildInfo : public TForm {
    Q_OBJECT
public:
    TDlgBildInfo();
    ~TDlgBildInfo() override;

    // Edits BildInfos (InCache: a new picture enters the shared store);
    // without one, or with an empty one, the picture source dialog opens on
    // a new picture first, which BildInfos becomes only on "Übernehmen".
    // True for "Übernehmen".
    static bool Execute(bool InCache, std::unique_ptr<TBildInfos>& BildInfos);
    static TDlgBildInfo& Instance();
    static void FreeInstance();

    TFraBild* FraBild;
    QPushButton* BtnUebernehmen;
    QPushButton* BtnVerwerfen;
    QPushButton* BtnHilfe;
};
