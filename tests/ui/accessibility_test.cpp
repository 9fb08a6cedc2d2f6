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

        const char* squares[][3] = { { "shBlack", "black", "0" }, { "shBrown", "brown", "1" },
            { "shRed", "red", "2" }, { "shOrange", "orange", "3" }, { "shYellow", "yellow", "4" },
            { "shGreen", "green", "5" }, { "shBlue", "blue", "6" }, { "shViolet", "violet", "7" },
            { "shGray", "gray", "8" }, { "shWhite", "white", "9" }, { "shGold", "gold", "G" },
            { "shSilver", "silver", "S" } };
        for (const auto& [name, colour, key] : squares) {
            QWidget* square = window.findChild<QWidget*>(name);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(square);
            const QString withKey = QStringLiteral("%1 (%2)").arg(colour, key);
            QCOMPARE(face->text(QAccessible::Name), QString::fromLatin1(colour));
            QCOMPARE(face->text(QAccessible::Description), withKey);
            QCOMPARE(square->toolTip(), withKey);
            QCOMPARE(face->role(), QAccessible::Button);
            QVERIFY(face->actionInterface());
            QCOMPARE(face->actionInterface()->keyBindingsForAction(
                         QAccessibleActionInterface::pressAction()),
                QStringList { key });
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

    void assistiveTechnologyPressesSquares()
    {
        BoxAnswerer boxes({ QMessageBox::Ok });
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto pressSquare = [&](const char* name) {
            QAccessibleInterface* face
                = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(name));
            QVERIFY(face->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        // In the find mode a press changes nothing, as with the mouse.
        pressSquare("shRed");
        QCOMPARE(names(window, "shRing"), QStringList({ "empty", "empty", "empty", "empty" }));

        QTest::mouseClick(window.findChild<QWidget*>("rbResistance"), Qt::LeftButton);
        for (const char* name : { "shRed", "shRed", "shBlack", "shBlue" })
            pressSquare(name);
        QCOMPARE(names(window, "shRing"), QStringList({ "red", "red", "black", "empty" }));
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, QStringLiteral("blue is n/a for 4th ring!"));
        // Rings and other shapes offer nothing to press.
        QAccessibleInterface* ring
            = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("shRing1"));
        QVERIFY(!ring->actionInterface()
            || !ring->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<AccessibilityTest>(argc, argv);
}

#include "accessibility_test.moc"
