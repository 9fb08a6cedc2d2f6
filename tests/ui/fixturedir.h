// SPDX-License-Identifier: MIT
// A temporary current directory holding the files the program reads.
#pragma once

#include "boxanswerer.h"
#include "tests/support/e24.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class FixtureDir
{
public:
    FixtureDir()
        : m_previous(QDir::currentPath())
    {
        // Every window is built in a fixture, so this is where a missing guard shows.
        if (!BoxGuard::installed())
            qFatal("a ui test without the box guard: run it through RunUiTest");
        if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
            qFatal("no fixture directory: %s", qPrintable(m_dir.errorString()));
    }
    ~FixtureDir() { QDir::setCurrent(m_previous); }
    FixtureDir(const FixtureDir&) = delete;
    FixtureDir& operator=(const FixtureDir&) = delete;

    // A file that cannot be written fails the test.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_dir.filePath(name));
        QVERIFY2(file.open(QIODevice::WriteOnly),
            qPrintable(file.fileName() + QStringLiteral(": ") + file.errorString()));
        QCOMPARE(file.write(bytes), bytes.size());
        QVERIFY2(file.flush(), qPrintable(file.errorString()));
    }
    void remove(const QString& name) const { QFile::remove(m_dir.filePath(name)); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The table as the supplied resistors.txt holds it, one value a line.
    static QByteArray e24()
    {
        QByteArray text;
        for (const int value : kE24)
            text += QByteArray::number(value) + '\n';
        return text;
    }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};
