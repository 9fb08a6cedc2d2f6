// SPDX-License-Identifier: MIT
#include "ui/wholepixelstyle.h"

#include "ui/devicepixels.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Fusion strokes a plain frame (the results box, the help text) with a pen one logical pixel
// wide centred on the widget's edge; at 125 %, 150 % or 175 % that line falls between device
// pixels and its left or bottom side vanishes.
class WholePixelStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        // A drop-down's open list keeps Fusion's own frame.
        const bool dropDownList = widget && qobject_cast<const QComboBox*>(widget->parentWidget());
        if (element != PE_Frame || dropDownList) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Fusion's own frame colour: its outline, lightened.
        PaintFrame(
            *painter, option->rect, option->palette.window().color().darker(140).lighter(108));
    }
};

} // namespace

void UseWholePixelFrames()
{
    const QString name = QApplication::style()->name();
    if (name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(new WholePixelStyle(QStyleFactory::create(name)));
}
