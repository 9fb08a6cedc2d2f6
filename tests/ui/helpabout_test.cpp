// SPDX-License-Identifier: MIT
// The help window and the About notice, reached from the Help menu.
#include "ui/aboutnotice.h"
#include "ui/help.h"
#include "ui/resistors.h"

#include "boxanswerer.h"
#include "fixturedir.h"
#include "openedwindow.h"
#include "uitestmain.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// The help file of every function: two lines, the first ended as on Windows, the second as on
// Linux.
constexpr char kHelpText[] = "first\r\nsecond\n";

} // namespace

class HelpAboutTest : public QObject
{
    Q_OBJECT

private:
    static void choose(const OpenedWindow& opened, const char* action)
    {
        Choose(opened.window->findChild<QAction*>(action));
    }
    static QString helpText(const TfHelp& help)
    {
        return help.findChild<QPlainTextEdit*>("memoHelp")->toPlainText();
    }

private Q_SLOTS:
    void helpWindowLayout()
    {
        OpenedWindow opened;
        opened.dir.write("help.txt", kHelpText);
        TfHelp help;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        QCOMPARE(help.windowTitle(), QStringLiteral("Tarnvik Help"));
        QCOMPARE(help.size(), QSize(1056, 523));
        QVERIFY(!help.isVisible());
        QVERIFY(!(help.windowFlags() & Qt::WindowMaximizeButtonHint));
        const auto* memo = help.findChild<QPlainTextEdit*>("memoHelp");
        QCOMPARE(memo->geometry(), QRect(9, 10, 1038, 454));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->font().pixelSize(), 15);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!(memo->focusPolicy() & Qt::TabFocus));
        const auto* close = help.findChild<QPushButton*>("btClose");
        QCOMPARE(close->geometry(), QRect(953, 480, 94, 31));
        QCOMPARE(close->text(), QStringLiteral("Close"));
        // At its fixed place where its whole frame fits the screen, else on the screen all the
        // same (ui_helpplacement_test has the screens).
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // Fixed-pitch as it shows, whatever face the system's fixed font resolves to
        // (ui_helpabout_test_proportionalmonospace has a proportional one).
        const QFontMetrics metrics(memo->font());
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiii")),
            metrics.horizontalAdvance(QStringLiteral("WWWW")));
        QCOMPARE(memo->font().pixelSize(), 15);
        const QRect frame = help.frameGeometry();
        const QSize margins = frame.size() - help.size();
        const QRect area = help.screen()->availableGeometry();
        if (area.contains(QRect(QPoint(416, 257), QSize(1056, 523) + margins)))
            QCOMPARE(frame.topLeft(), QPoint(416, 257));
        else
            QVERIFY(area.contains(frame));
    }

    void helpTogglesAndReadsOnce()
    {
        OpenedWindow opened;
        opened.dir.write("help.txt", kHelpText);
        TfHelp help;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        choose(opened, "mMenuHelpHelp");
        QVERIFY(help.isVisible());
        QCOMPARE(helpText(help), QStringLiteral("first\nsecond"));
        // Read once: a changed file does not show.
        opened.dir.write("help.txt", "changed");
        choose(opened, "mMenuHelpHelp");
        QVERIFY(!help.isVisible());
        choose(opened, "mMenuHelpHelp");
        QVERIFY(help.isVisible());
        QCOMPARE(helpText(help), QStringLiteral("first\nsecond"));
        QTest::mouseClick(help.findChild<QPushButton*>("btClose"), Qt::LeftButton);
        QVERIFY(!help.isVisible());
        choose(opened, "mMenuHelpHelp");
        QVERIFY(help.isVisible());
        help.close();
        QVERIFY(!help.isVisible());
    }

    void helpTextIsLaidOutInTheHelpFont_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("opened from the menu") << true;
        QTest::newRow("shown directly") << false;
    }
    void helpTextIsLaidOutInTheHelpFont()
    {
        QFETCH(bool, byMenu);
        OpenedWindow opened;
        opened.dir.write("help.txt", kHelpText);
        TfHelp help;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        if (byMenu)
            choose(opened, "mMenuHelpHelp");
        else
            help.show();
        const auto* memo = help.findChild<QPlainTextEdit*>("memoHelp");
        QCOMPARE(memo->document()->defaultFont(), memo->font());
    }

    void invalidUtf8BecomesReplacementCharacters()
    {
        OpenedWindow opened;
        opened.dir.write("help.txt", kHelpText);
        TfHelp help;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        opened.dir.write("help.txt", "ok\n\xFF\xFEz\r\u00e9");
        choose(opened, "mMenuHelpHelp");
        QCOMPARE(helpText(help), u"ok\n\uFFFD\uFFFDz\n\u00e9"_s);
    }

    void missingHelpIsReportedAndTriedAgain()
    {
        OpenedWindow opened;
        opened.dir.write("help.txt", kHelpText);
        TfHelp help;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        opened.dir.remove("help.txt");
        {
            BoxAnswerer boxes({ QMessageBox::Ok });
            choose(opened, "mMenuHelpHelp");
            QCOMPARE(boxes.seen.size(), 1);
            // The report names the folder the file was looked for in, as the table's does.
            QCOMPARE(boxes.seen[0].text,
                QStringLiteral("Unable to open file \"help.txt\" in %1.\n\nPress OK to ignore and "
                               "risk data corruption.\nPress Abort to kill the program.")
                    .arg(QDir::toNativeSeparators(QDir::currentPath())));
            QCOMPARE(boxes.seen[0].buttons, QMessageBox::Ok | QMessageBox::Abort);
        }
        QVERIFY(!help.isVisible());
        // Still to be read: the next Help reads the file again.
        opened.dir.write("help.txt", "back");
        choose(opened, "mMenuHelpHelp");
        QVERIFY(help.isVisible());
        QCOMPARE(helpText(help), QStringLiteral("back"));
    }

    void aboutToggles()
    {
        OpenedWindow opened;
        opened.dir.write("help.txt", kHelpText);
        TfHelp help;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        AboutNotice* notice = opened.window->findChild<AboutNotice*>("pAbout");
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());
        choose(opened, "mMenuHelpAbout");
        QVERIFY(notice->isVisible());
        // What the notice shows, its carriage returns as line breaks.
        QCOMPARE(
            notice->findChild<QLabel*>("pAboutTitle")->text(), QStringLiteral("About Tarnvik"));
        const QString text = notice->findChild<QLabel*>("pAboutText")->text();
        QVERIFY(text.startsWith(
            QStringLiteral("Electronics application:\nTarnvik calculator\n\nVersion 1.0")));
        // The Qt inside, whose licence the program carries.
        QVERIFY2(text.endsWith(u", on Qt "_s + QLatin1String(qVersion())), qPrintable(text));
        QCOMPARE(notice->size(), QSize(325, 110));
        QCOMPARE(notice->pos(), QGuiApplication::primaryScreen()->geometry().topLeft());
        // The background, in the margin left of the text, which fills the notice's lines.
        QCOMPARE(notice->grab().toImage().pixelColor(10, 100), QColor(255, 255, 220));
        choose(opened, "mMenuHelpAbout");
        QVERIFY(!notice->isVisible());
    }

    void aClickAnywhereHidesTheNotice_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::newRow("close button") << QPoint(310, 15);
        QTest::newRow("title") << QPoint(40, 12);
        QTest::newRow("text") << QPoint(60, 50);
        QTest::newRow("background") << QPoint(5, 100);
    }
    void aClickAnywhereHidesTheNotice()
    {
        QFETCH(QPoint, where);
        OpenedWindow opened;
        opened.dir.write("help.txt", kHelpText);
        TfHelp help;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        AboutNotice* notice = opened.window->findChild<AboutNotice*>("pAbout");
        QVERIFY(notice);
        choose(opened, "mMenuHelpAbout");
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        QWidget* target = notice->childAt(where) ? notice->childAt(where) : notice;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(notice, where));
        QVERIFY(!notice->isVisible());
        choose(opened, "mMenuHelpAbout");
        QVERIFY(notice->isVisible());
    }

    void closingTheMainWindowEndsTheProgram()
    {
        OpenedWindow opened;
        opened.dir.write("help.txt", kHelpText);
        TfHelp help;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        choose(opened, "mMenuHelpHelp");
        choose(opened, "mMenuHelpAbout");
        QVERIFY(help.isVisible());
        // The event loop ends when the main window closes, though the other two stay open.
        QTimer::singleShot(0, opened.window.get(), [&opened] { opened.window->close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<HelpAboutTest>(argc, argv);
}

#include "helpabout_test.moc"
