// SPDX-License-Identifier: MIT
// A palette square: a button painted as a square of its colour, pressed by its key too.
#pragma once

#include "engine/windowinterfaces.h"

#include <QAbstractButton>

class PaletteSquare : public QAbstractButton, public engine::Shape
{
    Q_OBJECT
public:
    // The colour's name is the accessible name; tooltip and accessible description name the key.
    PaletteSquare(engine::Rgb fill, const QKeySequence& key, QWidget* parent);

    engine::Rgb fillColor() const override { return m_fill; }
    void setFillColor(engine::Rgb color) override;
    void setShown(bool shown) override { setVisible(shown); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void nameColor();

    engine::Rgb m_fill;
};
