// SPDX-License-Identifier: MIT
// Both jobs driven on the real window with mouse and keys.
#include "ui/resistors.h"

#include "boxanswerer.h"
#include "openedwindow.h"
#include "palettekeys.h"
#include "uitestmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class JobsTest : public QObject
{
    Q_OBJECT

private:
    static void press(
        const OpenedWindow& opened, const char* name, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(opened.widget(name), button);
    }

private Q_SLOTS:
    void findPaintsTheResultRings()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        QTest::keyClicks(opened.widget("edResistance"), QStringLiteral("4,6"));
        // From "-----" three steps up is "  5%".
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(opened.widget("cbTolerance"), Qt::Key_Up);
        press(opened, "btGo");
        QCOMPARE(opened.lines(),
            QStringList({ u" Resistance = 4,6 k\u03A9"_s,
                u" Nearest standard resistance = 4,7 k\u03A9"_s }));
        QCOMPARE(opened.shownRings("shRRing"),
            QList<QColor>({ Shown("yellow"), Shown("violet"), Shown("red"), Shown("gold") }));
        QCOMPARE(QApplication::focusWidget(), opened.widget("edResistance"));
    }

    void findWarnsAndGoesOn()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        BoxAnswerer boxes({ QMessageBox::Ok });
        QTest::keyClicks(opened.widget("edResistance"), QStringLiteral("150"));
        QTest::keyClick(opened.widget("cbUResistance"), Qt::Key_End);
        press(opened, "btGo");
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].caption, QStringLiteral("Resistance out of range"));
        QCOMPARE(boxes.seen[0].text, u"Largest standard resistor = 91 G\u03A9!"_s);
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes.seen[0].buttons, QMessageBox::Ok);
        QCOMPARE(opened.lines().last(), u" Nearest standard resistance = 91 G\u03A9"_s);
    }

    void goWithAnEmptyEntryRefusesIt()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        BoxAnswerer boxes({ QMessageBox::Ok });
        press(opened, "btGo");
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].caption, QStringLiteral("Invalid resistance"));
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Resistance must have positive value!"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(opened.lines(), QStringList({ QString() }));
        // The window holds the focus for the edit until it is active again after the box.
        QCOMPARE(opened.window->focusWidget(), opened.widget("edResistance"));
    }

    void determineDecodesPressedSquares()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        press(opened, "rbResistance");
        press(opened, "shYellow");
        press(opened, "shViolet", Qt::RightButton);
        press(opened, "shRed", Qt::MiddleButton);
        press(opened, "shGold");
        press(opened, "shBlue"); // a fifth colour is ignored
        QCOMPARE(RingsTaken(opened.window.get()), 4);
        QCOMPARE(opened.shownRings("shRing"),
            QList<QColor>({ Shown("yellow"), Shown("violet"), Shown("red"), Shown("gold") }));
        press(opened, "btGo");
        QCOMPARE(opened.lines(),
            QStringList({ " 1st ring = yellow; 1st digit value = 4",
                " 2nd ring = violet; 2nd digit value = 7", " 3rd ring = red; multiplier = 100",
                " 4th ring = gold; tolerance = 5%", "", u" Resistance = 4,7 k\u03A9"_s }));
        QVERIFY(!opened.widget("Shape4")->isVisible());
        QVERIFY(!opened.widget("shRRing1")->isVisible());
        QCOMPARE(RingsTaken(opened.window.get()), 0);
    }

    void clearRefusalAndReset()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        BoxAnswerer boxes({ QMessageBox::Ok });
        press(opened, "rbResistance");
        press(opened, "shBrown");
        press(opened, "shBlack");
        press(opened, "btClear");
        QCOMPARE(
            opened.shownRings("shRing"), QList<QColor>({ Shown("brown"), kBody, kBody, kBody }));
        press(opened, "shBlack");
        press(opened, "shRed");
        press(opened, "shWhite");
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].caption, QStringLiteral("Invalid color"));
        QCOMPARE(boxes.seen[0].text, QStringLiteral("white is n/a for 4th ring!"));
        QCOMPARE(ShownColor(opened.widget("shRing4")), kBody);
        QCOMPARE(RingsTaken(opened.window.get()), 3);
        press(opened, "btReset");
        QCOMPARE(opened.shownRings("shRing"), QList<QColor>({ kBody, kBody, kBody, kBody }));
        QCOMPARE(RingsTaken(opened.window.get()), 0);
    }

    void findAfterRingsEmptiesThemAndShowsTheResistor()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        press(opened, "rbResistance");
        press(opened, "shBrown");
        press(opened, "shBlack");
        press(opened, "shRed");
        press(opened, "btGo");
        QVERIFY(!opened.widget("Shape4")->isVisible());
        press(opened, "rbResistor");
        QTest::keyClicks(opened.widget("edResistance"), QStringLiteral("2200"));
        QTest::keyClick(opened.widget("cbUResistance"), Qt::Key_Home);
        press(opened, "btGo");
        QVERIFY(opened.widget("Shape4")->isVisible());
        QVERIFY(opened.widget("shRRing3")->isVisible());
        QCOMPARE(opened.shownRings("shRing"), QList<QColor>({ kBody, kBody, kBody, kBody }));
        QCOMPARE(
            opened.lines().last(), u" Nearest standard resistance = 2200 \u03A9 = 2,2 k\u03A9"_s);
        QCOMPARE(opened.shownRings("shRRing"),
            QList<QColor>({ Shown("red"), Shown("red"), Shown("red"), kBody }));
    }

    void noEntryBringsUpTheErrorReport_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("exponent form") << "1e18";
        QTest::newRow("infinity") << "inf";
        QTest::newRow("not a number") << "nan";
        QTest::newRow("overflow") << "1e400";
        QTest::newRow("tiny") << "1e-320";
        QTest::newRow("huge") << "1,79e308";
        QTest::newRow("long") << QString(300, u'9');
    }
    void noEntryBringsUpTheErrorReport()
    {
        QFETCH(QString, entry);
        OpenedWindow opened;
        QVERIFY(opened.activate());
        BoxAnswerer boxes({ QMessageBox::Ok });
        QTest::keyClicks(opened.widget("edResistance"), entry);
        press(opened, "btGo");
        // A refusal or a range warning, never the error report.
        const QStringList answers { "Invalid resistance", "Resistance out of range" };
        for (const SeenBox& box : boxes.seen)
            QVERIFY2(answers.contains(box.caption), qPrintable(box.caption));
        QVERIFY(!opened.lines().join(u'\n').contains(u"Inf"));
        QVERIFY(!opened.lines().join(u'\n').contains(u"Nan"));
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<JobsTest>(argc, argv);
}

#include "jobs_test.moc"
