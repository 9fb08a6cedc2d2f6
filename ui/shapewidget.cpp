// SPDX-License-Identifier: MIT
#include "ui/shapewidget.h"

#include "ui/appearance/devicepixels.h"
#include "ui/appearance/outlinecolor.h"
#include "ui/utf8.h"

#include <QPainter>

ShapeWidget::ShapeWidget(engine::Rgb fill, Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_kind(kind)
{
    nameColor();
}

void ShapeWidget::setFillColor(engine::Rgb color)
{
    if (color == m_fill)
        return;
    m_fill = color;
    nameColor();
    update();
}

void ShapeWidget::setRingPosition(int position)
{
    m_ringPosition = position;
    nameColor();
}

void ShapeWidget::nameColor()
{
    if (m_kind != Kind::Ring)
        return;
    const QString name = FromUtf8(engine::ColorNameOf(m_fill));
    setAccessibleName(
        m_ringPosition ? QStringLiteral("ring %1: %2").arg(m_ringPosition).arg(name) : name);
    setToolTip(name);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    // Chosen at each paint, so that a palette or theme changed while the program runs shows.
    const QColor outline = OutlineColor(palette());
    QPainter painter(this);
    PaintOutlinedRect(painter, size(),
        m_kind == Kind::Lead ? outline : QColor(m_fill.r, m_fill.g, m_fill.b), outline);
}
