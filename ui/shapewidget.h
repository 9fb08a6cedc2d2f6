// SPDX-License-Identifier: MIT
// A filled rectangle with a one-pixel black outline: resistor bodies, leads, rings and squares.
#pragma once

#include "engine/controls.h"

#include <QWidget>

class ShapeWidget : public QWidget, public engine::Shape
{
    Q_OBJECT
public:
    enum class Naming { None, ByColor };

    // Shapes named by colour carry their colour's name as tooltip and accessible name.
    ShapeWidget(engine::Rgb fill, Naming naming, QWidget* parent);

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
    void nameColor();

    engine::Rgb m_fill;
    Naming m_naming;
};
