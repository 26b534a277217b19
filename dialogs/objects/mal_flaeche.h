#pragma once

// A surface whose painting its owner does: previews and diagrams of the
// object dialogs.

#include <QPainter>
#include <QWidget>

#include <functional>
#include <utility>

class TMalFlaeche : public QWidget {
public:
    using TPaint = std::function<void(QPainter& Canvas, const QRect& Client)>;

    TMalFlaeche(QWidget* Parent, TPaint Paint) : QWidget(Parent), FPaint(std::move(Paint)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FPaint(painter, rect());
    }

private:
    TPaint FPaint;
};
