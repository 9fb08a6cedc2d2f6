// SPDX-License-Identifier: MIT
// What assistive technology is told to say: the results of Go! and every change made away from
// the focus, since screen readers read no text that changes there.
#pragma once

#include <QTimer>
#include <QWidget>

#include <deque>
#include <utility>

class Announcement : public QWidget
{
    Q_OBJECT
public:
    explicit Announcement(QWidget* parent);

    // Says text, after title where one is given; nothing for an empty text.
    void say(const QString& text, const QString& title = {});
    // Whether something said is still waiting for its turn.
    bool hasWaiting() const { return !m_waiting.empty(); }

private:
    void tell(const QString& text, const QString& title);
    void showNext();

    // Before Qt 6.8, what waits for its turn, the title first.
    std::deque<std::pair<QString, QString>> m_waiting;
    QTimer m_turn;
};
