// SPDX-License-Identifier: MIT
#include "ui/windowicon.h"

#include <QDir>
#include <QGuiApplication>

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
    QGuiApplication::setWindowIcon(TarnvikIcon());
#ifdef Q_OS_LINUX
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarnvik.Tarnvik"));
#endif
}
