// SPDX-License-Identifier: MIT
#include "ui/accessibility/announcement.h"

#include "ui/accessibility/accessiblekind.h"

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
    GiveAccessibleKind(line, AccessibleKind::StatusBar);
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
    GiveAccessibleKind(this, AccessibleKind::Notification);
    // No size: it is never seen and never takes a click.
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // Orca reads a notification when it comes to its showing, and by then one shown within
    // about 50 ms has taken its text, so that three rings painted 20 ms apart were heard as
    // one; a turn shorter than 150 ms still lost some under load (docs/performance.md).
    // Seen on Qt 6.4.2 with Orca 43: without it no test fails, but Orca, listened to, says half
    // of the changes typed at once.
    m_turn.setSingleShot(true);
    m_turn.setInterval(150);
    connect(&m_turn, &QTimer::timeout, this, &Announcement::showNext);
}

void Announcement::say(const QString& text, const QString& title)
{
    if (text.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    tell(text, title);
#else
    m_waiting.emplace_back(title, text);
    if (!m_turn.isActive())
        showNext();
#endif
}

void Announcement::showNext()
{
    if (m_waiting.empty())
        return;
    const auto [title, text] = m_waiting.front();
    m_waiting.pop_front();
    tell(text, title);
    m_turn.start();
}

void Announcement::tell(const QString& text, const QString& title)
{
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
