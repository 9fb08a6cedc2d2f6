// SPDX-License-Identifier: MIT
// The items of a short text that screen readers ask for, around every kind of offset: the start,
// the middle, the end, the cursor and past the end, for each boundary type, before, at and after.
#include "ui/accessibility/accessibletext.h"

#include "uitestmain.h"

#include <QTest>

namespace {

// Words and the gap between them are items of their own: "ab", " ", "cd".
const QString kText = QStringLiteral("ab cd");
constexpr int kCursor = 3;

} // namespace

class AccessibleTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemAroundAnOffset_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
        QTest::addColumn<TextItem>("which");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        constexpr auto kChar = QAccessible::CharBoundary;
        constexpr auto kWord = QAccessible::WordBoundary;
        constexpr auto kSentence = QAccessible::SentenceBoundary;
        constexpr auto kLine = QAccessible::LineBoundary;
        constexpr auto kNone = QAccessible::NoBoundary;
        constexpr auto kBefore = TextItem::Before;
        constexpr auto kAt = TextItem::At;
        constexpr auto kAfter = TextItem::After;
        const struct
        {
            const char* name;
            int offset;
            QAccessible::TextBoundaryType boundary;
            TextItem which;
            const char* item;
            int start;
            int end;
        } rows[] = {
            { "char at the start", 0, kChar, kAt, "a", 0, 1 },
            { "char after the start", 0, kChar, kAfter, "b", 1, 2 },
            { "char before the start: none", 0, kChar, kBefore, "", 0, 0 },
            { "char at the end: none", 5, kChar, kAt, "", 5, 5 },
            { "char before the end", -1, kChar, kBefore, "d", 4, 5 },
            { "word at the start", 0, kWord, kAt, "ab", 0, 2 },
            { "word inside", 1, kWord, kAt, "ab", 0, 2 },
            { "gap between the words", 2, kWord, kAt, " ", 2, 3 },
            { "word at the end is the last", 5, kWord, kAt, "cd", 3, 5 },
            { "word at -1 is the last", -1, kWord, kAt, "cd", 3, 5 },
            { "word at -2 is at the cursor", -2, kWord, kAt, "cd", 3, 5 },
            { "word before the last", 3, kWord, kBefore, " ", 2, 3 },
            { "word before the end", 5, kWord, kBefore, " ", 2, 3 },
            { "word after the first", 0, kWord, kAfter, " ", 2, 3 },
            { "word after the last: none", 3, kWord, kAfter, "", 3, 3 },
            { "word before the first: none", 0, kWord, kBefore, "", 0, 0 },
            { "sentence at the start", 0, kSentence, kAt, "ab cd", 0, 5 },
            { "line inside", 2, kLine, kAt, "ab cd", 0, 5 },
            { "line at the end", 5, kLine, kAt, "ab cd", 0, 5 },
            { "line before the only one: none", 2, kLine, kBefore, "", 2, 2 },
            { "no boundary at: the whole text", 2, kNone, kAt, "ab cd", 0, 5 },
            { "no boundary after: none", 2, kNone, kAfter, "", 2, 2 },
            { "past the end", 6, kWord, kAt, "", -1, -1 },
            { "before the start", -3, kChar, kAt, "", -1, -1 },
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name) << row.offset << row.boundary << row.which
                                    << QString::fromLatin1(row.item) << row.start << row.end;
        }
    }

    void itemAroundAnOffset()
    {
        QFETCH(int, offset);
        QFETCH(QAccessible::TextBoundaryType, boundary);
        QFETCH(TextItem, which);
        QFETCH(QString, item);
        QFETCH(int, start);
        QFETCH(int, end);
        int startOffset = 0;
        int endOffset = 0;
        QCOMPARE(TextItemAround(kText, offset, kCursor, boundary, which, &startOffset, &endOffset),
            item);
        QCOMPARE(startOffset, start);
        QCOMPARE(endOffset, end);
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<AccessibleTextTest>(argc, argv);
}

#include "accessibletext_test.moc"
