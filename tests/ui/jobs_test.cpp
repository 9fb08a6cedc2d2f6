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

class JobsTest : public OpenedWindowTest
{
    Q_OBJECT

private:
    QList<QColor> shownRings(const char* prefix) const { return m_opened->shownRings(prefix); }
    void press(const char* name, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(widget(name), button);
    }

private Q_SLOTS:
    void findPaintsTheResultRings()
    {
        QTest::keyClicks(widget("edResistance"), QStringLiteral("4,6"));
        // From "-----" three steps up is "  5%".
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(widget("cbTolerance"), Qt::Key_Up);
        press("btGo");
        QCOMPARE(lines(),
            QStringList({ u" Resistance = 4,6 k\u03A9"_s,
                u" Nearest standard resistance = 4,7 k\u03A9"_s }));
        QCOMPARE(shownRings("shRRing"),
            QList<QColor>({ Shown("yellow"), Shown("violet"), Shown("red"), Shown("gold") }));
        QCOMPARE(QApplication::focusWidget(), widget("edResistance"));
    }

    void findWarnsAndGoesOn()
    {
        BoxAnswerer boxes({ QMessageBox::Ok });
        QTest::keyClicks(widget("edResistance"), QStringLiteral("150"));
        QTest::keyClick(widget("cbUResistance"), Qt::Key_End);
        press("btGo");
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].caption, QStringLiteral("Resistance out of range"));
        QCOMPARE(boxes.seen[0].text, u"Largest standard resistor = 91 G\u03A9!"_s);
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes.seen[0].buttons, QMessageBox::Ok);
        QCOMPARE(lines().last(), u" Nearest standard resistance = 91 G\u03A9"_s);
    }

    void goWithAnEmptyEntryRefusesIt()
    {
        BoxAnswerer boxes({ QMessageBox::Ok });
        press("btGo");
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].caption, QStringLiteral("Invalid resistance"));
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Resistance must have positive value!"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(lines(), QStringList({ QString() }));
        // The window holds the focus for the edit until it is active again after the box.
        QCOMPARE(m_window->focusWidget(), widget("edResistance"));
    }

    void determineDecodesPressedSquares()
    {
        press("rbResistance");
        press("shYellow");
        press("shViolet", Qt::RightButton);
        press("shRed", Qt::MiddleButton);
        press("shGold");
        press("shBlue"); // a fifth colour is ignored
        QCOMPARE(RingsTaken(m_window), 4);
        QCOMPARE(shownRings("shRing"),
            QList<QColor>({ Shown("yellow"), Shown("violet"), Shown("red"), Shown("gold") }));
        press("btGo");
        QCOMPARE(lines(),
            QStringList({ " 1st ring = yellow; 1st digit value = 4",
                " 2nd ring = violet; 2nd digit value = 7", " 3rd ring = red; multiplier = 100",
                " 4th ring = gold; tolerance = 5%", "", u" Resistance = 4,7 k\u03A9"_s }));
        QVERIFY(!widget("Shape4")->isVisible());
        QVERIFY(!widget("shRRing1")->isVisible());
        QCOMPARE(RingsTaken(m_window), 0);
    }

    void clearRefusalAndReset()
    {
        BoxAnswerer boxes({ QMessageBox::Ok });
        press("rbResistance");
        press("shBrown");
        press("shBlack");
        press("btClear");
        QCOMPARE(shownRings("shRing"), QList<QColor>({ Shown("brown"), kBody, kBody, kBody }));
        press("shBlack");
        press("shRed");
        press("shWhite");
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].caption, QStringLiteral("Invalid color"));
        QCOMPARE(boxes.seen[0].text, QStringLiteral("white is n/a for 4th ring!"));
        QCOMPARE(shownColor("shRing4"), kBody);
        QCOMPARE(RingsTaken(m_window), 3);
        press("btReset");
        QCOMPARE(shownRings("shRing"), QList<QColor>({ kBody, kBody, kBody, kBody }));
        QCOMPARE(RingsTaken(m_window), 0);
    }

    void findAfterRingsEmptiesThemAndShowsTheResistor()
    {
        press("rbResistance");
        press("shBrown");
        press("shBlack");
        press("shRed");
        press("btGo");
        QVERIFY(!widget("Shape4")->isVisible());
        press("rbResistor");
        QTest::keyClicks(widget("edResistance"), QStringLiteral("2200"));
        QTest::keyClick(widget("cbUResistance"), Qt::Key_Home);
        press("btGo");
        QVERIFY(widget("Shape4")->isVisible());
        QVERIFY(widget("shRRing3")->isVisible());
        QCOMPARE(shownRings("shRing"), QList<QColor>({ kBody, kBody, kBody, kBody }));
        QCOMPARE(lines().last(), u" Nearest standard resistance = 2200 \u03A9 = 2,2 k\u03A9"_s);
        QCOMPARE(shownRings("shRRing"),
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
        BoxAnswerer boxes({ QMessageBox::Ok });
        QTest::keyClicks(widget("edResistance"), entry);
        press("btGo");
        // A refusal or a range warning, never the error report.
        const QStringList answers { "Invalid resistance", "Resistance out of range" };
        for (const SeenBox& box : boxes.seen)
            QVERIFY2(answers.contains(box.caption), qPrintable(box.caption));
        QVERIFY(!lines().join(u'\n').contains(u"Inf"));
        QVERIFY(!lines().join(u'\n').contains(u"Nan"));
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<JobsTest>(argc, argv);
}

#include "jobs_test.moc"
