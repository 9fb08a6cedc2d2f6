// SPDX-License-Identifier: MIT
// The search for the largest size at which a text fits gives what stepping down from the start
// gives, whatever its first guess, and asks about each size once at most.
#include "ui/appearance/textfit.h"

#include "uitestmain.h"

#include <QTest>

#include <algorithm>

class TextFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchFindsWhatSteppingFinds_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("largestFitting"); // 0: the text fits at no size
        QTest::newRow("one size smaller") << 17 << 16;
        QTest::newRow("some sizes smaller") << 17 << 13;
        QTest::newRow("only at the smallest") << 17 << kMinimumPixelSize;
        QTest::newRow("at none") << 17 << 0;
        QTest::newRow("starting just above the smallest") << kMinimumPixelSize + 1 << 0;
        QTest::newRow("starting at the smallest") << kMinimumPixelSize << 0;
    }
    void searchFindsWhatSteppingFinds()
    {
        QFETCH(int, start);
        QFETCH(int, largestFitting);
        int stepped = start;
        const int expected = ShrinkUntilFits(
            start, [&](int size) { stepped = size; }, [&] { return stepped <= largestFitting; });
        for (int guess = 0; guess <= start + 2; ++guess) {
            QList<int> asked;
            const int found = LargestFittingSize(start, guess, [&](int size) {
                asked << size;
                return size <= largestFitting;
            });
            QCOMPARE(found, expected);
            QVERIFY(!asked.contains(start));
            std::sort(asked.begin(), asked.end());
            QVERIFY(std::adjacent_find(asked.begin(), asked.end()) == asked.end());
        }
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<TextFitTest>(argc, argv);
}

#include "textfit_test.moc"
