// SPDX-License-Identifier: MIT
// A filled rectangle with an outline that stands out from the window: the resistor bodies, leads
// and rings.
#pragma once

#include "engine/windowinterfaces.h"

#include <QWidget>

class ShapeWidget : public QWidget, public engine::Shape
{
    Q_OBJECT
public:
    // A ring carries its colour's name as tooltip and accessible name. A lead is a line, not a
    // colour that means something: it is painted wholly in the outline's colour, so that it stands
    // out wherever the outlines do, while fillColor() still tells the colour it was given.
    enum class Kind { Body, Lead, Ring };

    ShapeWidget(engine::Rgb fill, Kind kind, QWidget* parent);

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
    Kind m_kind;
    int m_ringPosition = 0;
};
