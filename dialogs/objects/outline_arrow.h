#pragma once

// A filled arrow pointing up, down, left or right, beside the inputs of
// the bulge frame: which side of the outline an input bends.

#include <QWidget>

enum TArrowDirection { adUp, adDown, adLeft, adRight };

class TOutlineArrow : public QWidget {
    Q_OBJECT
public:
    TOutlineArrow(TArrowDirection Direction, QWidget* Parent);

    TArrowDirection Direction() const { return FDirection; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TArrowDirection FDirection;
};
