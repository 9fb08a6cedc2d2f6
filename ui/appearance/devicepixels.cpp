// SPDX-License-Identifier: MIT
#include "ui/appearance/devicepixels.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Where a logical rectangle lies on the painter's device (a window's backing store or a grabbed
// image), its edges rounded to whole device pixels.
QRect DeviceRect(const QPainter& painter, const QRectF& logical)
{
    const QRectF exact = painter.deviceTransform().mapRect(logical);
    return QRect(QPoint(qRound(exact.left()), qRound(exact.top())),
        QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
}

// Paints in the device's own pixels while it lives, so that nothing is scaled into fractions.
class DevicePixels
{
public:
    explicit DevicePixels(QPainter& painter)
        : m_painter(painter)
    {
        m_painter.save();
        m_painter.setWorldTransform(m_painter.deviceTransform().inverted(), true);
    }
    ~DevicePixels() { m_painter.restore(); }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

private:
    QPainter& m_painter;
};

// Fills what lies between inner and outer, both in device pixels.
void FillRing(QPainter& painter, const QRect& outer, const QRect& inner, const QColor& color)
{
    painter.fillRect(QRect(outer.topLeft(), QPoint(outer.right(), inner.top() - 1)), color);
    painter.fillRect(QRect(QPoint(outer.left(), inner.bottom() + 1), outer.bottomRight()), color);
    painter.fillRect(
        QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())), color);
    painter.fillRect(
        QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())),
        color);
}

} // namespace

void PaintOutlinedRect(QPainter& painter, QSize size, const QColor& fill, const QColor& outline)
{
    const QRect device = DeviceRect(painter, QRectF(QPointF(0, 0), size));
    const int thickness = std::max(1, qRound(painter.deviceTransform().m11()));
    const DevicePixels devicePixels(painter);
    painter.fillRect(device, outline);
    painter.fillRect(device.adjusted(thickness, thickness, -thickness, -thickness), fill);
}

void PaintFrame(QPainter& painter, const QRect& rect, const QColor& color)
{
    const QRect outer = DeviceRect(painter, rect);
    const QRect inner = DeviceRect(painter, rect.adjusted(1, 1, -1, -1));
    const DevicePixels devicePixels(painter);
    FillRing(painter, outer, inner, color);
}

void PaintPlainFrame(
    QPainter& painter, const QRect& rect, const QColor& color, const QColor& inside)
{
    const QRect outer = DeviceRect(painter, rect);
    const QRect inner = DeviceRect(painter, rect.adjusted(1, 1, -1, -1));
    // A logical pixel rounded at both of its edges spans the scale rounded down or up.
    const int thickness = std::max(1, int(std::floor(painter.deviceTransform().m11())));
    const DevicePixels devicePixels(painter);
    FillRing(painter, outer, inner, inside);
    FillRing(painter, outer, outer.adjusted(thickness, thickness, -thickness, -thickness), color);
}
