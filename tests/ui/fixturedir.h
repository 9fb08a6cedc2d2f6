// SPDX-License-Identifier: MIT
// A temporary current directory holding the files the program reads.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class FixtureDir
{
public:
    FixtureDir()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    ~FixtureDir() { QDir::setCurrent(m_previous); }
    FixtureDir(const FixtureDir&) = delete;
    FixtureDir& operator=(const FixtureDir&) = delete;

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    void remove(const QString& name) const { QFile::remove(m_dir.filePath(name)); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    static QByteArray e24()
    {
        return "10\n11\n12\n13\n15\n16\n18\n20\n22\n24\n27\n30\n33\n36\n39\n43\n47\n51\n56\n62\n68"
               "\n"
               "75\n82\n91\n";
    }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};
