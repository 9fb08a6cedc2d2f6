// SPDX-License-Identifier: MIT
// The main window opened on the supplied table, in a fixture directory of its own, and what a
// person sees of its rings.
#pragma once

#include "ui/resistors.h"

#include "fixturedir.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

struct OpenedWindow
{
    OpenedWindow()
    {
        dir.write("resistors.txt", FixtureDir::e24());
        window = std::make_unique<TfResistors>();
        window->show();
    }
    // Keys and focus go to the active window only, so a test that types or follows the focus
    // has the window activated first; true once it is active.
    bool activate()
    {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    QWidget* widget(const char* name) const { return window->findChild<QWidget*>(name); }
    QStringList lines() const
    {
        return window->findChild<QPlainTextEdit*>("memoResults")->toPlainText().split(u'\n');
    }
    // The colours on screen of the rings prefix1 to prefix4 (shRing or shRRing).
    QList<QColor> shownRings(const char* prefix) const;

    FixtureDir dir;
    std::unique_ptr<TfResistors> window;
};

// Chooses a menu item as a click does: its handler, which may be queued, has run on return.
inline void Choose(QAction* item)
{
    item->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// The colour on screen at the middle of a shape.
inline QColor ShownColor(QWidget* shape)
{
    return QColor(shape->grab().toImage().pixel(shape->rect().center()));
}

inline QList<QColor> ShownRings(const QWidget* window, const char* prefix)
{
    QList<QColor> colors;
    for (int i = 1; i <= 4; ++i)
        colors << ShownColor(window->findChild<QWidget*>(prefix + QString::number(i)));
    return colors;
}

inline QList<QColor> ShownInputRings(const QWidget* window)
{
    return ShownRings(window, "shRing");
}

inline QList<QColor> OpenedWindow::shownRings(const char* prefix) const
{
    return ShownRings(window.get(), prefix);
}

// How many input rings the palette has taken, told by the ring that the next press paints (4
// when that press is ignored); the probe is taken back with Clear, so the ring it painted is
// empty afterwards. Only in the determine mode; -1 otherwise.
inline int RingsTaken(const QWidget* window)
{
    if (!window->findChild<QWidget*>("rbResistance")->property("checked").toBool())
        return -1;
    const QList<QColor> before = ShownInputRings(window);
    // Each of these is valid for every ring, the fourth included, so no box comes up.
    for (const char* name : { "shBrown", "shRed", "shOrange", "shYellow", "shGold" }) {
        QWidget* square = window->findChild<QWidget*>(name);
        if (before.contains(ShownColor(square)))
            continue;
        QTest::mouseClick(square, Qt::LeftButton);
        const QList<QColor> after = ShownInputRings(window);
        for (int ring = 0; ring < 4; ++ring) {
            if (after[ring] != before[ring]) {
                window->findChild<QPushButton*>("btClear")->click();
                return ring;
            }
        }
        return 4;
    }
    return -1;
}
