// SPDX-License-Identifier: MIT
// A filled rectangle with a one-pixel black outline: resistor bodies, leads, rings and squares.
#pragma once

#include "engine/controls.h"

#include <QWidget>

class ShapeWidget : public QWidget, public engine::Shape
{
    Q_OBJECT
public:
    ShapeWidget(engine::Rgb fill, QWidget* parent);

    engine::Rgb fillColor() const override { return m_fill; }
    void setFillColor(engine::Rgb color) override;
    void setShown(bool shown) override { setVisible(shown); }

Q_SIGNALS:
    // Any mouse button.
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    engine::Rgb m_fill;
};
