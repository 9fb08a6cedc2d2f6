// SPDX-License-Identifier: MIT
// Where the help window opens on screens of several sizes; each run has one screen
// (tests/ui/CMakeLists.txt), and takes the row made for it.
#include "ui/help.h"

#include "uitestmain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <iterator>

namespace {

struct Row
{
    const char* name;
    QSize screen;
    QPoint frameTopLeft;
    QSize client;
};

// The offscreen platform frames a window with 2 device pixels on each side, 1 px at 150 %.
const Row kRows[] = {
    { "1600 x 1000: at its fixed place", { 1600, 1000 }, { 416, 257 }, { 1056, 523 } },
    { "1366 x 768: moved up and left", { 1366, 768 }, { 306, 241 }, { 1056, 523 } },
    { "1920 x 1080 at 150 %: moved up and left", { 1280, 720 }, { 222, 195 }, { 1056, 523 } },
    { "1024 x 600: narrower, at the left edge", { 1024, 600 }, { 0, 73 }, { 1020, 523 } },
    { "800 x 800: narrower, at its fixed height", { 800, 800 }, { 0, 257 }, { 796, 523 } },
};

bool ForThisScreen(const Row& row)
{
    return row.screen == QGuiApplication::primaryScreen()->availableGeometry().size();
}

} // namespace

class HelpPlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(std::any_of(std::begin(kRows), std::end(kRows), ForThisScreen),
            qPrintable(QStringLiteral("no row for a screen of %1 x %2")
                    .arg(screen.width())
                    .arg(screen.height())));
    }

    void opensOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("frameTopLeft");
        QTest::addColumn<QSize>("client");
        for (const Row& row : kRows) {
            if (ForThisScreen(row))
                QTest::newRow(row.name) << row.frameTopLeft << row.client;
        }
    }
    void opensOnTheScreen()
    {
        QFETCH(QPoint, frameTopLeft);
        QFETCH(QSize, client);
        TfHelp help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const QRect area = help.screen()->availableGeometry();
        QVERIFY2(area.contains(help.frameGeometry()),
            qPrintable(QStringLiteral("frame %1, %2 %3 x %4 beyond the screen")
                    .arg(help.frameGeometry().x())
                    .arg(help.frameGeometry().y())
                    .arg(help.frameGeometry().width())
                    .arg(help.frameGeometry().height())));
        QCOMPARE(help.frameGeometry().topLeft(), frameTopLeft);
        QCOMPARE(help.size(), client);
        // Moved by the user, hidden and shown again, it stays where the user put it.
        const QPoint moved = area.topLeft() + QPoint(5, 5);
        help.move(moved);
        QTRY_COMPARE(help.frameGeometry().topLeft(), moved);
        help.hide();
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(help.frameGeometry().topLeft(), moved);
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<HelpPlacementTest>(argc, argv);
}

#include "helpplacement_test.moc"
