// SPDX-License-Identifier: MIT
// A filled rectangle with a black outline: the resistor bodies, leads and rings.
#pragma once

#include "engine/windowinterfaces.h"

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

    // A ring's accessible name says its position too, "ring 2: violet"; the tooltip stays the
    // colour's name.
    void setRingPosition(int position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void nameColor();

    engine::Rgb m_fill;
    Naming m_naming;
    int m_ringPosition = 0;
};
