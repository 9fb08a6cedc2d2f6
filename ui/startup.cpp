// SPDX-License-Identifier: MIT
#include "ui/startup.h"

#include "ui/interfacefont.h"
#include "ui/wholepixelstyle.h"
#include "ui/windowicon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QToolTip>
#include <QWidget>

// Sets the application's font, frame style and icon, and lets single widgets keep another font
// size or put off a font change. HeldFontChange filters the events of a box and its window: it
// swallows the box's font changes until release, which the window's first show also triggers.
void SetUpApplication()
{
    UseInterfaceFont();
    UseWholePixelFrames();
    UseWindowIcon();
}

void UseInterfaceFont()
{
    // These fonts are read before the application's font changes, so that they can be put back
    // afterwards.
    const QFont menu = QApplication::font(QMenu::staticMetaObject.className());
    const QFont box = QApplication::font(QMessageBox::staticMetaObject.className());
    const QFont tip = QToolTip::font();
    const QFont help = QApplication::font("TfHelp");
    // QGuiApplication's setter, unlike QApplication's, keeps the class fonts of the platform.
    QGuiApplication::setFont(InterfaceFont(QGuiApplication::font()));
    QApplication::setFont(menu, QMenu::staticMetaObject.className());
    QApplication::setFont(box, QMessageBox::staticMetaObject.className());
    QToolTip::setFont(tip);
    QApplication::setFont(help, "TfHelp");
}

void KeepWindowFont(QWidget* widget)
{
    // Every property counts as set, or the size would still come from the client area.
    QFont normal = widget->window()->font();
    normal.setResolveMask(QFont::AllPropertiesResolved);
    widget->setFont(normal);
}

HeldFontChange::HeldFontChange(QWidget* box, QWidget* window)
    : QObject(box)
    , m_box(box)
    , m_window(window)
{
    box->installEventFilter(this);
    window->installEventFilter(this);
}

void HeldFontChange::release()
{
    if (!m_held)
        return;
    // Cleared before the event is sent, or the box would not get it; one event stands for however
    // many were swallowed, and a second release does nothing.
    m_held = false;
    m_box->removeEventFilter(this);
    m_window->removeEventFilter(this);
    QEvent change(QEvent::FontChange);
    QCoreApplication::sendEvent(m_box, &change);
}

bool HeldFontChange::eventFilter(QObject* watched, QEvent* event)
{
    // True stops the event here: the box already has its new font, and only its reaction waits.
    if (watched == m_box && event->type() == QEvent::FontChange)
        return m_held;
    if (watched == m_window && event->type() == QEvent::Show)
        release();
    return false;
}
