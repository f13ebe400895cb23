#pragma once
// A plain widget whose painting a control does itself (panels, images, labels' backgrounds).
#include <QPaintEvent>
#include <QWidget>
#include <functional>

class QPainter;

class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(QWidget* parent = nullptr) : QWidget(parent) {}
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent* event) override;
};
