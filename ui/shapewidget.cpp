// SPDX-License-Identifier: MIT
#include "ui/shapewidget.h"

#include "ui/devicepixels.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A palette square as a button that screen readers can press.
class SquareAccessible : public QAccessibleWidget
{
public:
    explicit SquareAccessible(ShapeWidget* square)
        : QAccessibleWidget(square, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            Q_EMIT square()->pressed();
    }
    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        return actionName == pressAction() ? QStringList { square()->key() } : QStringList {};
    }

private:
    ShapeWidget* square() const { return static_cast<ShapeWidget*>(widget()); }
};

QAccessibleInterface* SquareAccessibleFactory(const QString& className, QObject* object)
{
    auto* shape = qobject_cast<ShapeWidget*>(object);
    if (className == QLatin1String("ShapeWidget") && shape && !shape->key().isEmpty())
        return new SquareAccessible(shape);
    return nullptr;
}

} // namespace

ShapeWidget::ShapeWidget(engine::Rgb fill, Naming naming, QWidget* parent, const QString& key)
    : QWidget(parent)
    , m_fill(fill)
    , m_naming(naming)
    , m_key(key)
{
    static const bool factoryInstalled
        = (QAccessible::installFactory(&SquareAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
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
    if (m_naming != Naming::ByColor)
        return;
    const std::string_view name = engine::ColorNameOf(m_fill);
    const QString text = QString::fromLatin1(name.data(), qsizetype(name.size()));
    setAccessibleName(
        m_ringPosition ? QStringLiteral("ring %1: %2").arg(m_ringPosition).arg(text) : text);
    if (m_key.isEmpty()) {
        setToolTip(text);
        return;
    }
    const QString withKey = QStringLiteral("%1 (%2)").arg(text, m_key);
    setToolTip(withKey);
    setAccessibleDescription(withKey);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintOutlinedRect(painter, size(), QColor(m_fill.r, m_fill.g, m_fill.b), Qt::black);
}

void ShapeWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT pressed();
}
