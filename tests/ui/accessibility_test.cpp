// SPDX-License-Identifier: MIT
// Colour names for people who cannot tell the colours apart: tooltips and accessible names.
#include "ui/resistors.h"

#include "boxanswerer.h"
#include "openedwindow.h"

#include <QAccessible>
#include <QTest>

class AccessibilityTest : public QObject
{
    Q_OBJECT

private:
    static QString accessibleName(QWidget* widget)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }
    static QStringList names(TfResistors& window, const char* prefix)
    {
        QStringList result;
        for (int i = 1; i <= 4; ++i) {
            QWidget* ring = window.findChild<QWidget*>(prefix + QString::number(i));
            // A tooltip that says something else than the screen reader is a fault too.
            result << (ring->toolTip() == accessibleName(ring) ? accessibleName(ring)
                                                               : QStringLiteral("tooltip differs"));
        }
        return result;
    }

private Q_SLOTS:
    void squaresAndRingsAreNamedByColour()
    {
        BoxAnswerer boxes;
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const char* squares[][2]
            = { { "shBlack", "black" }, { "shBrown", "brown" }, { "shRed", "red" },
                  { "shOrange", "orange" }, { "shYellow", "yellow" }, { "shGreen", "green" },
                  { "shBlue", "blue" }, { "shViolet", "violet" }, { "shGray", "gray" },
                  { "shWhite", "white" }, { "shGold", "gold" }, { "shSilver", "silver" } };
        for (const auto& [name, colour] : squares) {
            QWidget* square = window.findChild<QWidget*>(name);
            QCOMPARE(accessibleName(square), QString::fromLatin1(colour));
            QCOMPARE(square->toolTip(), QString::fromLatin1(colour));
        }
        const QStringList empty { "empty", "empty", "empty", "empty" };
        QCOMPARE(names(window, "shRing"), empty);
        QCOMPARE(names(window, "shRRing"), empty);

        QTest::mouseClick(window.findChild<QWidget*>("rbResistance"), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QWidget*>("shYellow"), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QWidget*>("shViolet"), Qt::LeftButton);
        QCOMPARE(names(window, "shRing"), QStringList({ "yellow", "violet", "empty", "empty" }));
        QTest::mouseClick(window.findChild<QWidget*>("btClear"), Qt::LeftButton);
        QCOMPARE(names(window, "shRing"), QStringList({ "yellow", "empty", "empty", "empty" }));

        QTest::mouseClick(window.findChild<QWidget*>("rbResistor"), Qt::LeftButton);
        QTest::keyClicks(window.findChild<QWidget*>("edResistance"), QStringLiteral("4,6"));
        QTest::mouseClick(window.findChild<QWidget*>("btGo"), Qt::LeftButton);
        QCOMPARE(names(window, "shRRing"), QStringList({ "yellow", "violet", "red", "empty" }));
        QCOMPARE(names(window, "shRing"), empty);
        QTest::mouseClick(window.findChild<QWidget*>("btReset"), Qt::LeftButton);
        QCOMPARE(names(window, "shRRing"), empty);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
