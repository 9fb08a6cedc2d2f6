// SPDX-License-Identifier: MIT
// Broken data files, tried as a new user would: each gives its answer and the program stays
// usable after OK; a hang is ended by CTest's timeout.
#include "ui/help.h"
#include "ui/resistors.h"

#include "boxanswerer.h"
#include "fixturedir.h"
#include "openedwindow.h"
#include "uitestmain.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kReportEnd = QStringLiteral(
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");

enum class Kind { File, Missing, Directory };

QByteArray Values(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += QByteArray::number(i) + '\n';
    return bytes;
}

} // namespace

class BrokenFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the table's grammar reads is the engine's to test; here is what only the window
    // shows: the report, how quickly it comes, and that the program goes on with what was read.
    void brokenTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // empty: no report
        QTest::addColumn<QString>("found"); // what a find of 4,6 kΩ gives after OK
        const auto row = [](const char* name, Kind kind, const QByteArray& bytes,
                             const QString& message, const QString& found) {
            QTest::newRow(name) << int(kind) << bytes << message << found;
        };
        // With no value read, the find gives the entry itself. %1 is the folder looked in.
        row("missing", Kind::Missing, {}, "File not found: \"resistors.txt\" in %1.",
            u"4.6 k\u03A9"_s);
        row("empty", Kind::File, "", {}, u"4.6 k\u03A9"_s);
        // The values before the invalid line stay in the table.
        row("invalid line", Kind::File, "10\n11\nabc\n12\n", "\"abc\" is an invalid integer.",
            u"1.1 k\u03A9"_s);
        // Bytes that are not UTF-8 reach the box as replacement characters, a byte-order mark
        // after the start as itself; one at the start is skipped.
        row("binary bytes", Kind::File, "\x01\x02\xFF\xFE\n",
            u"\"\uFFFD\uFFFD\uFFFD\uFFFD\" is an invalid integer."_s, u"4.6 k\u03A9"_s);
        row("byte-order mark first", Kind::File,
            "\xEF\xBB\xBF"
            "10\n11\n",
            {}, u"1.1 k\u03A9"_s);
        row("byte-order mark later", Kind::File,
            "10\n\xEF\xBB\xBF"
            "11\n",
            u"\"\uFEFF"
            "11\" is an invalid integer."_s,
            u"1 k\u03A9"_s);
        // Notepad's "Unicode" is read as the text it is; without its mark, as bytes.
        row("UTF-16 with its mark", Kind::File,
            QByteArray("\xFF\xFE"
                       "1\0"
                       "0\0\r\0\n\0"
                       "1\0"
                       "1\0",
                14),
            {}, u"1.1 k\u03A9"_s);
        row("UTF-16 without a mark", Kind::File,
            QByteArray("1\0"
                       "0\0\r\0\n\0",
                8),
            u"\"1\uFFFD"
            "0\uFFFD\" is an invalid integer."_s,
            u"4.6 k\u03A9"_s);
        row("more than 24", Kind::File, FixtureDir::e24() + "99\n",
            "resistors.txt holds more than 24 values.", u"4.7 k\u03A9"_s);
        // Large files come quickly to their report.
        row("10000 values", Kind::File, Values(10'000), "resistors.txt holds more than 24 values.",
            u"2.4 k\u03A9"_s);
        row("ten million digits", Kind::File, "10\n" + QByteArray(10'000'000, '7'),
            "\"" + QString(60, u'7') + u"\u2026\" is an invalid integer."_s, u"1 k\u03A9"_s);
    }

    void brokenTable()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, found);
        FixtureDir dir;
        message.replace(u"%1"_s, QDir::toNativeSeparators(QDir::currentPath()));
        if (Kind(kind) == Kind::File)
            dir.write("resistors.txt", bytes);
        dir.write("help.txt", "Help text\n");

        BoxAnswerer boxes({ QMessageBox::Ok });
        TfResistors window;
        if (message.isEmpty()) {
            QCOMPARE(boxes.seen.size(), 0);
        } else {
            QCOMPARE(boxes.seen.size(), 1);
            const SeenBox& box = boxes.seen.front();
            QCOMPARE(
                box.caption, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
            QCOMPARE(box.text, message + kReportEnd);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Abort);
            QCOMPARE(box.defaultButton, QMessageBox::Ok);
        }

        // Still usable after OK, with the values read before the fault.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(window.findChild<QWidget*>("edResistance"), QStringLiteral("4,6"));
        QTest::mouseClick(window.findChild<QWidget*>("btGo"), Qt::LeftButton);
        QCOMPARE(window.findChild<QPlainTextEdit*>("memoResults")->toPlainText(),
            u" Resistance = 4.6 k\u03A9\n Nearest standard resistance = "_s + found);
        // The start goes on as without a fault: no ring taken, the help still to be read.
        QTest::mouseClick(window.findChild<QWidget*>("rbResistance"), Qt::LeftButton);
        QCOMPARE(RingsTaken(&window), 0);
        TfHelp help;
        Choose(window.findChild<QAction*>("mMenuHelpHelp"));
        QCOMPARE(help.findChild<QPlainTextEdit*>("memoHelp")->toPlainText(),
            QStringLiteral("Help text"));
    }

    void brokenHelp_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reported");
        QTest::newRow("missing") << int(Kind::Missing) << QByteArray() << true;
        QTest::newRow("a directory") << int(Kind::Directory) << QByteArray() << true;
        QTest::newRow("empty") << int(Kind::File) << QByteArray() << false;
        QTest::newRow("invalid UTF-8") << int(Kind::File) << QByteArray("\xC3\x28\xFF\n") << false;
        QByteArray large;
        const QByteArray line = QByteArray(99, 'x') + '\n';
        large.reserve(50'000'000);
        while (large.size() < 50'000'000)
            large += line;
        QTest::newRow("50 MB") << int(Kind::File) << large << false;
    }

    void brokenHelp()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reported);
        FixtureDir dir;
        dir.write("resistors.txt", FixtureDir::e24());
        if (Kind(kind) == Kind::File)
            dir.write("help.txt", bytes);
        if (Kind(kind) == Kind::Directory)
            QDir(dir.path({})).mkdir("help.txt");
        TfResistors window;
        TfHelp help;
        window.show();
        BoxAnswerer boxes({ QMessageBox::Ok });
        Choose(window.findChild<QAction*>("mMenuHelpHelp"));
        QCOMPARE(boxes.seen.size(), reported ? 1 : 0);
        QCOMPARE(help.isVisible(), !reported);
        if (reported) {
            QCOMPARE(boxes.seen[0].text,
                QStringLiteral("Unable to open file \"help.txt\" in %1.")
                        .arg(QDir::toNativeSeparators(QDir::currentPath()))
                    + kReportEnd);
        } else {
            const QString text = help.findChild<QPlainTextEdit*>("memoHelp")->toPlainText();
            QCOMPARE(text.size() > 0, bytes.size() > 0);
        }
        // A reported file is read again on the next Help once it is there; a read one is not.
        QDir(dir.path({})).rmdir("help.txt");
        dir.write("help.txt", "again");
        if (help.isVisible())
            Choose(window.findChild<QAction*>("mMenuHelpHelp"));
        Choose(window.findChild<QAction*>("mMenuHelpHelp"));
        QVERIFY(help.isVisible());
        QCOMPARE(help.findChild<QPlainTextEdit*>("memoHelp")->toPlainText() == u"again", reported);
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<BrokenFilesTest>(argc, argv);
}

#include "brokenfiles_test.moc"
