// SPDX-License-Identifier: MIT
#include "ui/shapewidget.h"

#include <QMouseEvent>
#include <QPainter>

ShapeWidget::ShapeWidget(engine::Rgb fill, Naming naming, QWidget* parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_naming(naming)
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

void ShapeWidget::nameColor()
{
    if (m_naming != Naming::ByColor)
        return;
    const std::string_view name = engine::ColorNameOf(m_fill);
    const QString text = QString::fromLatin1(name.data(), qsizetype(name.size()));
    setToolTip(text);
    setAccessibleName(text);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(m_fill.r, m_fill.g, m_fill.b));
    painter.setPen(Qt::black);
    // The outline lies on the outermost pixels, inside the shape's own rectangle.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ShapeWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT pressed();
}
