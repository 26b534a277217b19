#pragma once

// The day pictures page of a calendar object: every day picture in date
// order, the picked one's date and name and a preview of its picture.

#include "dialogs/calendar/tag_listen_frame.h"

class TFraKalBilder : public TTagListenFrame {
    Q_OBJECT
public:
    explicit TFraKalBilder(QWidget* Parent = nullptr);

    TInfoLabel* TxtName;

protected:
    void FillStrings(TStringList& Strings) const override;
    TDateTime EintragDatum(const TObject* Eintrag) const override;
    bool Bearbeite(TObject* Eintrag) override;
    void Loesche(TObject* Eintrag) override;
    void LoescheAlte() override;
    void ZeigeEintrag(const TObject* Eintrag) override;
    void PaintVorschau(QPainter& Canvas, const QRect& Rect) override;
};
