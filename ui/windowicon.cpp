// SPDX-License-Identifier: MIT
#include "ui/windowicon.h"

#include <QDir>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace {

// Gives the application its icon once the first window has been drawn, and then goes.
class IconAfterFirstExpose : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow*>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so that the window's first paint, which this expose brings, comes first.
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::setWindowIcon(TarnvikIcon());
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

QIcon TarnvikIcon()
{
    QIcon icon;
    // Each size is its own rendering of the SVG, sharper than a scaled copy of one.
    for (const QFileInfo& file : QDir(QStringLiteral(":/icon")).entryInfoList(QDir::Files)) {
        const int size = file.baseName().toInt();
        icon.addFile(file.filePath(), QSize(size, size));
    }
    return icon;
}

void UseWindowIcon()
{
    // Reading the images is work for something the first window does not need in order to show;
    // Qt hands an icon set later to every window already open. ui_windowicon_test holds both:
    // no icon before the first window is drawn, and every window carrying it after.
    QCoreApplication::instance()->installEventFilter(
        new IconAfterFirstExpose(QCoreApplication::instance()));
#ifdef Q_OS_LINUX
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarnvik.Tarnvik"));
#endif
}
