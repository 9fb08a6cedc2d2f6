// SPDX-License-Identifier: MIT
#include "ui/wholepixelstyle.h"

#include "ui/devicepixels.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The colour of a frame's sides as the style paints them, read where they fall on whole device
// pixels: at the corner of a small image of the widget's scale. Invalid where it paints none.
QColor FrameColor(const QStyle& style, QStyleOptionFrame frame, const QWidget* widget, qreal scale)
{
    frame.rect = QRect(0, 0, 8, 8);
    QImage image(frame.rect.size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_Frame, &frame, &painter, widget);
    painter.end();
    const QColor side = image.pixelColor(0, image.height() / 2);
    return side.alpha() == 0 ? QColor() : side;
}

// A plain frame (the results box, the help text, a drop-down's open list) loses a side, or leaves a
// gap before what it encloses, at display scales above 100 %: Fusion strokes it with a pen one
// logical pixel wide centred on the widget's edge, windowsvista scales its theme's border a device
// pixel inside the edge or keeps it one device pixel thin. Wherever a logical pixel is not one
// device pixel, such a frame is painted here as the band one logical pixel wide on whole device
// pixels, in the style's own colour for it.
class WholePixelStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const qreal scale = painter->device()->devicePixelRatio();
        const QColor color = element == PE_Frame && frame && scale != 1
            ? FrameColor(*baseStyle(), *frame, widget, scale)
            : QColor();
        if (color.isValid())
            PaintFrame(*painter, option->rect, color);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

void UseWholePixelFrames()
{
    const QString name = QApplication::style()->name();
    for (const char* style : { "fusion", "windowsvista" }) {
        if (name.compare(QLatin1String(style), Qt::CaseInsensitive) == 0)
            QApplication::setStyle(new WholePixelStyle(QStyleFactory::create(name)));
    }
}
