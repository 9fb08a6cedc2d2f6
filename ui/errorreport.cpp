// SPDX-License-Identifier: MIT
#include "ui/errorreport.h"

#include "ui/utf8.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdlib>
#include <exception>

namespace {

std::function<void()>& AbortAction()
{
    // Abort means at once: no destructors, no further events.
    static std::function<void()> action = [] { std::_Exit(EXIT_FAILURE); };
    return action;
}

} // namespace

void SetErrorReportAbort(std::function<void()> abort)
{
    AbortAction() = std::move(abort);
}

void ShowErrorReport(const QString& message)
{
    QString text = message;
    if (!text.endsWith(u'.'))
        text += u'.';
    text += u"\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";
    const QString caption = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok | QMessageBox::Abort,
        QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // Closing the box by its title bar answers with the escape button, so only Abort ends.
    if (box.exec() == QMessageBox::Abort)
        AbortAction()();
}

void RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorReport(FromUtf8(error.what()));
    } catch (...) {
        ShowErrorReport(QStringLiteral("Unknown error"));
    }
}
