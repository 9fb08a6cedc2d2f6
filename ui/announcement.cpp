// SPDX-License-Identifier: MIT
#include "ui/announcement.h"

#include "ui/accessiblerole.h"

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace {

// Screen readers speak a notification's role before its text, except in a status bar; this one
// holds the notification and, like it, is never seen.
QWidget* StatusLine(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("statusLine"));
    GiveAccessibleRole(line, QAccessible::StatusBar);
    line->setGeometry(0, 0, 0, 0);
    line->setFocusPolicy(Qt::NoFocus);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

} // namespace

Announcement::Announcement(QWidget* parent)
    : QWidget(StatusLine(parent))
{
    setObjectName(QStringLiteral("announcement"));
    GiveAccessibleRole(this, QAccessible::Notification);
    // No size: it is never seen and never takes a click.
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcement::say(const QString& text, const QString& title)
{
    if (text.isEmpty())
        return;
    setAccessibleName(title);
    setAccessibleDescription(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, title.isEmpty() ? text : title + u'\n' + text);
    QAccessible::updateAccessibility(&event);
#else
    // Screen readers speak a notification as it appears.
    hide();
    show();
#endif
}
