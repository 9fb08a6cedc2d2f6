// SPDX-License-Identifier: MIT
// The program's icon on its windows, drawn from the SVG, and the desktop entry named for docks.
#include "ui/help.h"

#include "uitestmain.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <algorithm>

class WindowIconTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The icon's images are read once the first window has been drawn, which does not wait for
    // them.
    void initTestCase()
    {
        QVERIFY(QApplication::windowIcon().isNull());
        TfHelp first;
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
    }

    void everyWindowCarriesTheIconAtEverySize()
    {
        const QIcon icon = QApplication::windowIcon();
        // The largest, for the Explorer's largest view, is in the .ico only.
        const QList<QSize> expected = { { 16, 16 }, { 20, 20 }, { 24, 24 }, { 32, 32 }, { 40, 40 },
            { 48, 48 }, { 64, 64 } };
        QList<QSize> sizes = icon.availableSizes();
        std::ranges::sort(sizes, {}, &QSize::width);
        QCOMPARE(sizes, expected);
        for (const QSize& size : expected) {
            // A missing or unreadable rendering would come out as a null or scaled pixmap.
            QCOMPARE(icon.pixmap(size).size(), size);
        }
        TfHelp help;
        QCOMPARE(help.windowIcon().cacheKey(), icon.cacheKey());
    }

    // Points of the SVG's 128-unit drawing, taken at half the scale in the window's largest
    // rendering.
    void theIconIsTheSvgsDrawing()
    {
        struct Point
        {
            const char* name;
            int x, y;
            QColor color;
        };
        const Point points[] = {
            { "corner", 0, 0, QColor(0, 0, 0, 0) },
            { "above the body", 32, 10, QColor(0, 0, 0, 0) },
            { "lead wire", 2, 32, QColor(0x3c, 0x3c, 0x3c) },
            { "body", 14, 32, QColor(0xcd, 0x85, 0x3f) },
            { "first ring, yellow", 19, 32, QColor(0xff, 0xff, 0x00) },
            { "second ring, violet", 27, 32, QColor(0xff, 0x00, 0xff) },
            { "third ring, red", 35, 32, QColor(0xff, 0x00, 0x00) },
            { "tolerance ring, gold", 45, 32, QColor(0xff, 0xd7, 0x00) },
        };
        const QImage image = QApplication::windowIcon().pixmap(64, 64).toImage().convertToFormat(
            QImage::Format_ARGB32);
        for (const Point& point : points) {
            const QColor seen = image.pixelColor(point.x, point.y);
            const auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
            QVERIFY2(near(seen.alpha(), point.color.alpha())
                    && (point.color.alpha() == 0
                        || (near(seen.red(), point.color.red())
                            && near(seen.green(), point.color.green())
                            && near(seen.blue(), point.color.blue()))),
                qPrintable(QStringLiteral("%1: %2").arg(point.name, seen.name(QColor::HexArgb))));
        }
    }

    void theDesktopEntryIsNamedOnLinux()
    {
#ifdef Q_OS_LINUX
        // The name of the entry that the package installs.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(TARNVIK_DESKTOP_ID));
#else
        QSKIP("only Linux desktops match windows to their entries by this name");
#endif
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<WindowIconTest>(argc, argv);
}

#include "windowicon_test.moc"
