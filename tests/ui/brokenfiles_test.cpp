// SPDX-License-Identifier: MIT
// Broken data files, tried as a new user would: each gives its answer quickly and the program
// stays usable after OK.
#include "ui/help.h"
#include "ui/resistors.h"

#include "boxanswerer.h"
#include "fixturedir.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// A guard against hangs, not a benchmark: the 50 MB help text takes about 2 s here, longer on a
// loaded or sanitized build.
constexpr qint64 kQuickly = 30'000; // milliseconds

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
    void brokenTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // empty: no report
        QTest::addColumn<int>("valuesRead");
        const auto row
            = [](const char* name, Kind kind, const QByteArray& bytes, const QString& message,
                  int values) { QTest::newRow(name) << int(kind) << bytes << message << values; };
        row("missing", Kind::Missing, {}, "File not found.", 0);
        row("empty", Kind::File, "", {}, 0);
        row("a directory", Kind::Directory, {}, "File not found.", 0);
        row("only blank lines", Kind::File, "\n\r\n\r\n\n", {}, 0);
        row("binary bytes", Kind::File, "\x01\x02\xFF\xFE\n",
            u"\"\uFFFD\uFFFD\uFFFD\uFFFD\" is an invalid integer."_qs, 0);
        row("NUL bytes", Kind::File,
            QByteArray("10\n1\0"
                       "1\n",
                6),
            u"\"1\uFFFD"
            "1\" is an invalid integer."_qs,
            1);
        row("byte-order mark", Kind::File,
            "\xEF\xBB\xBF"
            "10\n11\n",
            QString::fromUtf8("\"\xEF\xBB\xBF"
                              "10\" is an invalid integer."),
            0);
        row("CR-only line ends", Kind::File, QByteArray(FixtureDir::e24()).replace('\n', '\r'), {},
            24);
        row("Ctrl-Z in the middle", Kind::File,
            "10\n11\n\x1A"
            "12\n",
            {}, 2);
        row("25 values", Kind::File, Values(25), "resistors.txt holds more than 24 values.", 24);
        row("10000 values", Kind::File, Values(10'000), "resistors.txt holds more than 24 values.",
            24);
        row("ten million digits", Kind::File, "10\n" + QByteArray(10'000'000, '7'),
            "\"" + QString(60, u'7') + u"\u2026\" is an invalid integer."_qs, 1);
        row("trailing blank", Kind::File, "10\n11 \n", "\"11 \" is an invalid integer.", 1);
        row("hex value", Kind::File, "$1F\n", {}, 1);
    }

    void brokenTable()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(int, valuesRead);
        FixtureDir dir;
        if (Kind(kind) == Kind::File)
            dir.write("resistors.txt", bytes);
        if (Kind(kind) == Kind::Directory)
            QDir(dir.path({})).mkdir("resistors.txt");

        BoxAnswerer boxes({ QMessageBox::Ok, QMessageBox::Ok });
        QElapsedTimer clock;
        clock.start();
        TfResistors window;
        QVERIFY(clock.elapsed() < kQuickly);
        if (message.isEmpty()) {
            QCOMPARE(boxes.seen.size(), 0);
        } else {
            QCOMPARE(boxes.seen.size(), 1);
            QCOMPARE(boxes.seen[0].text, message + kReportEnd);
        }
        int read = 0;
        for (const int value : window.stdValues())
            read += value != 0;
        QCOMPARE(read, valuesRead);

        // Still usable: a find writes its two lines, with the entry itself at worst.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(window.findChild<QWidget*>("edResistance"), QStringLiteral("4.6"));
        QTest::mouseClick(window.findChild<QWidget*>("btGo"), Qt::LeftButton);
        QCOMPARE(window.findChild<QPlainTextEdit*>("memoResults")->toPlainText().count(u'\n'), 1);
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
        QElapsedTimer clock;
        clock.start();
        window.findChild<QAction*>("mMenuHelpHelp")->trigger();
        QVERIFY2(clock.elapsed() < kQuickly, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(boxes.seen.size(), reported ? 1 : 0);
        QCOMPARE(help.isVisible(), !reported);
        QCOMPARE(window.helpPending(), reported);
        if (reported) {
            QCOMPARE(boxes.seen[0].text, "Unable to open file \"help.txt\"." + kReportEnd);
        } else {
            const QString text = help.findChild<QPlainTextEdit*>("memoHelp")->toPlainText();
            QCOMPARE(text.size() > 0, bytes.size() > 0);
        }
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<BrokenFilesTest>(argc, argv);
}

#include "brokenfiles_test.moc"
