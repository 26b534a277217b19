#pragma once

// The notes page of a calendar object: every note in date order, the
// picked note's date and a preview of it at half size in the object's
// text font and the alignment of its note content.

#include "dialogs/calendar/tag_listen_frame.h"

class TFraKalTagNotizen : public TTagListenFrame {
    Q_OBJECT
public:
    explicit TFraKalTagNotizen(QWidget* Parent = nullptr);

protected:
    void FillStrings(TStringList& Strings) const override;
    TDateTime EintragDatum(const TObject* Eintrag) const override;
    bool Bearbeite(TObject* Eintrag) override;
    void Loesche(TObject* Eintrag) override;
    void LoescheAlte() override;
    void PaintVorschau(QPainter& Canvas, const QRect& Rect) override;
};
