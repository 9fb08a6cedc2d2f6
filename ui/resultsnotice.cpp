// SPDX-License-Identifier: MIT
#include "ui/resultsnotice.h"

#include "ui/accessiblerole.h"

#include <QPlainTextEdit>

ResultsNotice::ResultsNotice(const QPlainTextEdit* results, QWidget* parent)
    : QWidget(parent)
    , m_results(results)
{
    setObjectName(QStringLiteral("resultsNotice"));
    GiveAccessibleRole(this, QAccessible::Notification);
    setAccessibleName(QStringLiteral("Results"));
    // No size: it is never seen and never takes a click.
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ResultsNotice::announce()
{
    const QString results = m_results->toPlainText();
    if (results.isEmpty())
        return;
    setAccessibleDescription(results);
    // Screen readers speak a notification as it appears.
    hide();
    show();
}
