// SPDX-License-Identifier: MIT
// Answers the modal boxes that appear, records them, and closes unexpected ones so that a
// test fails instead of hanging.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>

struct SeenBox
{
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

class BoxAnswerer : public QObject
{
public:
    // Each answer is the button to press on the next box; boxes beyond them are closed with
    // Escape and counted as unexpected.
    explicit BoxAnswerer(std::deque<QMessageBox::StandardButton> answers = {})
        : m_answers(std::move(answers))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    QList<SeenBox> seen;
    int unexpected = 0;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QMessageBox::StandardButton dflt = QMessageBox::NoButton;
        if (box->defaultButton())
            dflt = box->standardButton(box->defaultButton());
        seen.append({ box->windowTitle(), box->text(), box->icon(), box->standardButtons(), dflt });
        if (m_answers.empty()) {
            ++unexpected;
            box->reject();
            return;
        }
        const auto answer = m_answers.front();
        m_answers.pop_front();
        if (answer == QMessageBox::Escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(answer)->click();
    }

    std::deque<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
};
