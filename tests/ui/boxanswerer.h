// SPDX-License-Identifier: MIT
// The modal-box guard of every ui test: a box that no BoxAnswerer expects fails the test and is
// closed at once, so that a test fails instead of hanging in the box's event loop.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

struct SeenBox
{
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

class BoxAnswerer;

// One for the whole test program, created in main before any window (see RunUiTest).
class BoxGuard : public QObject
{
public:
    BoxGuard()
    {
        if (s_guard)
            qFatal("a second BoxGuard");
        s_guard = this;
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    ~BoxGuard() override { s_guard = nullptr; }
    BoxGuard(const BoxGuard&) = delete;
    BoxGuard& operator=(const BoxGuard&) = delete;

    static bool installed() { return s_guard != nullptr; }

private:
    friend class BoxAnswerer;
    void poll();

    static inline BoxGuard* s_guard = nullptr;
    std::vector<BoxAnswerer*> m_answerers; // the innermost last
    QTimer m_timer;
};

// The boxes a test expects while it lives: each answer is the button to press on the next box;
// a box beyond them fails the test.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(std::deque<QMessageBox::StandardButton> answers = {})
        : m_answers(std::move(answers))
    {
        if (!BoxGuard::installed())
            qFatal("BoxAnswerer without a BoxGuard: run the test through RunUiTest");
        BoxGuard::s_guard->m_answerers.push_back(this);
    }
    ~BoxAnswerer() { std::erase(BoxGuard::s_guard->m_answerers, this); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    QList<SeenBox> seen;
    // Runs once, while the next box is open, before it is seen and answered: what a user or a
    // tool does behind it.
    std::function<void()> whileOpen;

private:
    friend class BoxGuard;
    // Records the box and presses the next answer; false when none is left.
    bool answer(QMessageBox* box)
    {
        // From the box's own event loop, apart from the guard's poll, which Qt does not run again
        // while it runs: a box that opens behind this one is answered too.
        if (const auto behind = std::exchange(whileOpen, nullptr)) {
            QTimer::singleShot(0, box, behind);
            return true;
        }
        QMessageBox::StandardButton dflt = QMessageBox::NoButton;
        if (box->defaultButton())
            dflt = box->standardButton(box->defaultButton());
        seen.append({ box->windowTitle(), box->text(), box->icon(), box->standardButtons(), dflt });
        if (m_answers.empty())
            return false;
        const auto answer = m_answers.front();
        m_answers.pop_front();
        if (answer == QMessageBox::Escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(answer)->click();
        return true;
    }

    std::deque<QMessageBox::StandardButton> m_answers;
};

inline void BoxGuard::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && !m_answerers.empty() && m_answerers.back()->answer(box))
        return;
    const QString what = box ? box->windowTitle() + QStringLiteral(": ") + box->text()
                             : QString::fromLatin1(modal->metaObject()->className());
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
    QTest::qFail(qPrintable(QStringLiteral("a box nobody expected: ") + what), __FILE__, __LINE__);
}
