// SPDX-License-Identifier: MIT
// A filled rectangle with a one-pixel black outline: resistor bodies, leads, rings and squares.
#pragma once

#include "engine/windowinterfaces.h"

#include <QWidget>

class ShapeWidget : public QWidget, public engine::Shape
{
    Q_OBJECT
public:
    enum class Naming { None, ByColor };

    // Shapes named by colour carry their colour's name as tooltip and accessible name. A shape
    // with a key is a palette square: its tooltip and accessible description name the key too,
    // and assistive technology can press it.
    ShapeWidget(engine::Rgb fill, Naming naming, QWidget* parent, const QString& key = {});

    engine::Rgb fillColor() const override { return m_fill; }
    void setFillColor(engine::Rgb color) override;
    void setShown(bool shown) override { setVisible(shown); }

    const QString& key() const { return m_key; }
    // A ring's accessible name says its position too, "ring 2: violet"; the tooltip stays the
    // colour's name.
    void setRingPosition(int position);

Q_SIGNALS:
    // Any mouse button, the square's key, or a press action of assistive technology.
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void nameColor();

    engine::Rgb m_fill;
    Naming m_naming;
    QString m_key;
    int m_ringPosition = 0;
};
