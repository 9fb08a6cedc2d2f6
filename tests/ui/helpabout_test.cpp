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

class HelpAboutTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedWindow> m_opened;
    FixtureDir* m_dir = nullptr;
    TfResistors* m_window = nullptr;
    std::unique_ptr<TfHelp> m_help;

    void choose(const char* action) { Choose(m_window->findChild<QAction*>(action)); }
    QString helpText() const
    {
        return m_help->findChild<QPlainTextEdit*>("memoHelp")->toPlainText();
    }

private Q_SLOTS:
    void init()
    {
        m_opened = std::make_unique<OpenedWindow>();
        m_dir = &m_opened->dir;
        m_window = m_opened->window.get();
        m_dir->write("help.txt", "first\r\nsecond\n");
        m_help = std::make_unique<TfHelp>();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        m_help.reset();
        m_opened.reset();
    }

    void helpWindowLayout()
    {
        QCOMPARE(m_help->windowTitle(), QStringLiteral("Tarnvik Help"));
        QCOMPARE(m_help->size(), QSize(1056, 523));
        QVERIFY(!m_help->isVisible());
        QVERIFY(!(m_help->windowFlags() & Qt::WindowMaximizeButtonHint));
        const auto* memo = m_help->findChild<QPlainTextEdit*>("memoHelp");
        QCOMPARE(memo->geometry(), QRect(9, 10, 1038, 454));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->font().pixelSize(), 15);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!(memo->focusPolicy() & Qt::TabFocus));
        const auto* close = m_help->findChild<QPushButton*>("btClose");
        QCOMPARE(close->geometry(), QRect(953, 480, 94, 31));
        QCOMPARE(close->text(), QStringLiteral("Close"));
        // At its fixed place where its whole frame fits the screen, else on the screen all the
        // same (ui_helpplacement_test has the screens).
        m_help->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_help.get()));
        // Fixed-pitch as it shows, whatever face the system's fixed font resolves to
        // (ui_helpabout_test_proportionalmonospace has a proportional one).
        const QFontMetrics metrics(memo->font());
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiii")),
            metrics.horizontalAdvance(QStringLiteral("WWWW")));
        QCOMPARE(memo->font().pixelSize(), 15);
        const QRect frame = m_help->frameGeometry();
        const QSize margins = frame.size() - m_help->size();
        const QRect area = m_help->screen()->availableGeometry();
        if (area.contains(QRect(QPoint(416, 257), QSize(1056, 523) + margins)))
            QCOMPARE(frame.topLeft(), QPoint(416, 257));
        else
            QVERIFY(area.contains(frame));
    }

    void helpTogglesAndReadsOnce()
    {
        choose("mMenuHelpHelp");
        QVERIFY(m_help->isVisible());
        QCOMPARE(helpText(), QStringLiteral("first\nsecond"));
        // Read once: a changed file does not show.
        m_dir->write("help.txt", "changed");
        choose("mMenuHelpHelp");
        QVERIFY(!m_help->isVisible());
        choose("mMenuHelpHelp");
        QVERIFY(m_help->isVisible());
        QCOMPARE(helpText(), QStringLiteral("first\nsecond"));
        QTest::mouseClick(m_help->findChild<QPushButton*>("btClose"), Qt::LeftButton);
        QVERIFY(!m_help->isVisible());
        choose("mMenuHelpHelp");
        QVERIFY(m_help->isVisible());
        m_help->close();
        QVERIFY(!m_help->isVisible());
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
        if (byMenu)
            choose("mMenuHelpHelp");
        else
            m_help->show();
        const auto* memo = m_help->findChild<QPlainTextEdit*>("memoHelp");
        QCOMPARE(memo->document()->defaultFont(), memo->font());
    }

    void invalidUtf8BecomesReplacementCharacters()
    {
        m_dir->write("help.txt", "ok\n\xFF\xFEz\r\u00e9");
        choose("mMenuHelpHelp");
        QCOMPARE(helpText(), u"ok\n\uFFFD\uFFFDz\n\u00e9"_s);
    }

    void missingHelpIsReportedAndTriedAgain()
    {
        m_dir->remove("help.txt");
        {
            BoxAnswerer boxes({ QMessageBox::Ok });
            choose("mMenuHelpHelp");
            QCOMPARE(boxes.seen.size(), 1);
            // The report names the folder the file was looked for in, as the table's does.
            QCOMPARE(boxes.seen[0].text,
                QStringLiteral("Unable to open file \"help.txt\" in %1.\n\nPress OK to ignore and "
                               "risk data corruption.\nPress Abort to kill the program.")
                    .arg(QDir::toNativeSeparators(QDir::currentPath())));
            QCOMPARE(boxes.seen[0].buttons, QMessageBox::Ok | QMessageBox::Abort);
        }
        QVERIFY(!m_help->isVisible());
        // Still to be read: the next Help reads the file again.
        m_dir->write("help.txt", "back");
        choose("mMenuHelpHelp");
        QVERIFY(m_help->isVisible());
        QCOMPARE(helpText(), QStringLiteral("back"));
    }

    void aboutToggles()
    {
        AboutNotice* notice = m_window->findChild<AboutNotice*>("pAbout");
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());
        choose("mMenuHelpAbout");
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
        choose("mMenuHelpAbout");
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
        AboutNotice* notice = m_window->findChild<AboutNotice*>("pAbout");
        QVERIFY(notice);
        choose("mMenuHelpAbout");
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        QWidget* target = notice->childAt(where) ? notice->childAt(where) : notice;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(notice, where));
        QVERIFY(!notice->isVisible());
        choose("mMenuHelpAbout");
        QVERIFY(notice->isVisible());
    }

    void closingTheMainWindowEndsTheProgram()
    {
        choose("mMenuHelpHelp");
        choose("mMenuHelpAbout");
        QVERIFY(m_help->isVisible());
        // The event loop ends when the main window closes, though the other two stay open.
        QTimer::singleShot(0, m_window, [this] { m_window->close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<HelpAboutTest>(argc, argv);
}

#include "helpabout_test.moc"
