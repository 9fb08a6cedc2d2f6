// SPDX-License-Identifier: MIT
#include "ui/palettesquare.h"

#include "ui/accessibility/accessiblekind.h"
#include "ui/appearance/devicepixels.h"
#include "ui/appearance/outlinecolor.h"
#include "ui/utf8.h"

#include <QMouseEvent>
#include <QPainter>

PaletteSquare::PaletteSquare(engine::Rgb fill, const QKeySequence& key, QWidget* parent)
    : QAbstractButton(parent)
    , m_fill(fill)
{
    GiveAccessibleKind(this, AccessibleKind::QueuedPress);
    // The squares are pressed, never visited: the keyboard reaches them by their keys.
    setFocusPolicy(Qt::NoFocus);
    setShortcut(key);
    nameColor();
}

void PaletteSquare::setFillColor(engine::Rgb color)
{
    if (color == m_fill)
        return;
    m_fill = color;
    nameColor();
    update();
}

void PaletteSquare::nameColor()
{
    const QString name = FromUtf8(engine::ColorNameOf(m_fill));
    const QString withKey
        = QStringLiteral("%1 (%2)").arg(name, shortcut().toString(QKeySequence::PortableText));
    setAccessibleName(name);
    setAccessibleDescription(withKey);
    setToolTip(withKey);
}

bool PaletteSquare::event(QEvent* event)
{
    // A button's own shortcut animates a click for a tenth of a second and drops a second press
    // of the key within it; a typed colour counts at once, every time. Seen on Qt 6.4.2 and
    // 6.8.2: without it ui_accessibility_test fails (eachChangeIsAnnouncedOnce, one key twice).
    if (event->type() == QEvent::Shortcut) {
        Q_EMIT pressed();
        return true;
    }
    return QAbstractButton::event(event);
}

void PaletteSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintOutlinedRect(
        painter, size(), QColor(m_fill.r, m_fill.g, m_fill.b), OutlineColor(palette()));
}

// Any mouse button presses the square, at once, with no pressed look to wait for.
void PaletteSquare::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT pressed();
}

void PaletteSquare::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
