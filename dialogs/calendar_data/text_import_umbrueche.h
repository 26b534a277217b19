#pragma once

// The column breaks of a fixed-width text, shown and edited over the
// text: a ruler on top, each break a red line with a small triangle. A
// click inserts a break at the nearest character boundary, dragging moves
// one between its neighbours, a double click deletes it.

#include <QStringList>
#include <QWidget>

#include <vector>

class QScrollBar;

class TUmbruchEditor : public QWidget {
    Q_OBJECT
public:
    explicit TUmbruchEditor(QWidget* Parent = nullptr);

    // The lines shown and the breaks edited (sorted); Laenge is the longest
    // line the breaks were found in, the horizontal scroll range.
    void Setze(const QStringList* Zeilen, std::vector<int>* Umbrueche, int Laenge);

    // The character boundary nearest to X.
    int Position(int X) const;
    // The break at the boundary, -1 when there is none.
    int UmbruchBei(int Position) const;
    int ZeichenBreite() const { return FZeichenBreite; }
    static constexpr int LinealHoehe = 25;

    QScrollBar* HorzBar;
    QScrollBar* VertBar;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    void Bereiche();

    const QStringList* FZeilen = nullptr;
    std::vector<int>* FUmbrueche = nullptr;
    int FLaenge = 0;
    int FZeichenBreite = 8;
    int FZeilenHoehe = 16;
    // The break being dragged (index), its limits and where it is now.
    int FZiehen = -1;
    int FVon = 0;
    int FBis = 0;
    int FZiehPos = 0;
    // The break the first press of a double click hit.
    int FGedrueckt = -1;
};
