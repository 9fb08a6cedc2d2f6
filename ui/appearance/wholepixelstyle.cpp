// SPDX-License-Identifier: MIT
#include "ui/appearance/wholepixelstyle.h"

#include "ui/appearance/devicepixels.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The colour of the border that the style paints for the option's control, taken from a
// painting of the control at its own size and scale, at the left edge, where the border falls
// on whole device pixels; the same size keeps an animation (windowsvista's hover fade, the
// default button's pulse) at the frame it shows. Invalid where the style paints no border.
template <typename Option, typename Paint>
QColor BorderColor(Option sample, qreal scale, const Paint& paint)
{
    if (sample.rect.isEmpty())
        return {};
    sample.rect.moveTopLeft(QPoint());
    QImage image(sample.rect.size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(sample, painter);
    painter.end();
    const QColor side = image.pixelColor(0, image.height() / 2);
    return side.alpha() == 0 ? QColor() : side;
}

// A text box without scroll bars, as the results box is: its view is of one colour up to its
// frame, where a list's highlighted item or a scroll bar may reach the frame.
bool IsPlainTextView(const QWidget* widget)
{
    const auto* text = qobject_cast<const QPlainTextEdit*>(widget);
    return text && text->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
        && text->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
}

// Borders lose a side, or leave a gap before what they enclose, at display scales above 100 %.
// Fusion strokes a plain frame (the results box, the help text, a drop-down's open list) with a
// pen one logical pixel wide centred on the widget's edge. windowsvista draws its theme's borders
// (of those, and of the value field, the drop-downs and the buttons) a device pixel larger than
// the widget where it starts between device pixels, so that the far side is cut off, and one
// device pixel thin. Wherever a logical pixel is not one device pixel, such a border is painted
// here as the band one logical pixel wide on whole device pixels, in the style's own colour.
// Seen on Qt 6.4.2 and 6.8.2: without it ui_drawnshapes_test fails at 125 % to 300 %.
class WholePixelStyle : public QProxyStyle
{
public:
    // themed: the style draws the value field's, the drop-downs' and the buttons' borders from the
    // theme too.
    WholePixelStyle(QStyle* style, bool themed)
        : QProxyStyle(style)
        , m_themed(themed)
    {
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto paint = [&](const auto& sample, QPainter& onImage) {
            baseStyle()->drawPrimitive(element, &sample, &onImage, widget);
        };
        const qreal scale = painter->device()->devicePixelRatio();
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const bool border = element == PE_Frame || (m_themed && element == PE_FrameLineEdit);
        const QColor color
            = scale != 1 && frame && border ? BorderColor(*frame, scale, paint) : QColor();
        if (color.isValid() && element == PE_Frame && IsPlainTextView(widget))
            PaintPlainFrame(*painter, option->rect, color, option->palette.color(QPalette::Base));
        else if (color.isValid())
            PaintFrame(*painter, option->rect, color);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (m_themed && element == CE_PushButtonBevel && button)
            paintBorderOver(*button, painter, [&](const auto& sample, QPainter& onImage) {
                baseStyle()->drawControl(element, &sample, &onImage, widget);
            });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (m_themed && control == CC_ComboBox && box)
            paintBorderOver(*box, painter, [&](const auto& sample, QPainter& onImage) {
                baseStyle()->drawComplexControl(control, &sample, &onImage, widget);
            });
    }

private:
    // The band of a control's border over what the style painted of it, its face kept.
    template <typename Option, typename Paint>
    static void paintBorderOver(const Option& option, QPainter* painter, const Paint& paint)
    {
        const qreal scale = painter->device()->devicePixelRatio();
        if (scale == 1)
            return;
        const QColor color = BorderColor(option, scale, paint);
        if (color.isValid())
            PaintFrame(*painter, option.rect, color);
    }

    bool m_themed;
};

} // namespace

void UseWholePixelFrames()
{
    const QString name = QApplication::style()->name();
    const bool themed = name.compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0;
    if (themed || name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(new WholePixelStyle(QStyleFactory::create(name), themed));
}
