// SPDX-License-Identifier: MIT
#include "ui/outlinedrect.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

void PaintOutlinedRect(QPainter& painter, QSize size, const QColor& fill, const QColor& outline)
{
    // Where the widget lies on its device (a window's backing store or a grabbed image): its
    // logical position there times the scale, fractional between whole pixels.
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m11();
    const QPointF topLeft = toDevice.map(QPointF(0, 0));
    const QPointF bottomRight = topLeft + QPointF(size.width(), size.height()) * scale;
    const QRect device(QPoint(qRound(topLeft.x()), qRound(topLeft.y())),
        QPoint(qRound(bottomRight.x()) - 1, qRound(bottomRight.y()) - 1));
    const int thickness = std::max(1, qRound(scale));

    painter.save();
    // Paint in the device's own pixels, so that nothing is scaled into fractions.
    painter.setWorldTransform(toDevice.inverted(), true);
    painter.fillRect(device, outline);
    painter.fillRect(device.adjusted(thickness, thickness, -thickness, -thickness), fill);
    painter.restore();
}
