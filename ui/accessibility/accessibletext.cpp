// SPDX-License-Identifier: MIT
#include "ui/accessibility/accessibletext.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Where the items of one kind begin and end: 0 first, the text's length last. Word items are
// words and the gaps between them; a line is the whole text, which never holds a line break.
QList<qsizetype> ItemEdges(const QString& text, QAccessible::TextBoundaryType boundary)
{
    QList<qsizetype> edges { 0 };
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
    case QAccessible::CharBoundary:
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    default:
        edges << text.size();
        return edges;
    }
    constexpr auto kItemEdge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    QTextBoundaryFinder finder(type, text);
    // Only forward, and only while the finder moves forward: it answers -1 past the end.
    for (qsizetype at = finder.toNextBoundary(); at > edges.back() && at <= text.size();
        at = finder.toNextBoundary()) {
        if (finder.boundaryReasons() & kItemEdge)
            edges << at;
    }
    if (edges.back() != text.size())
        edges << text.size();
    return edges;
}

QString Item(const QString& text, qsizetype start, qsizetype end, int* startOffset, int* endOffset)
{
    *startOffset = int(start);
    *endOffset = int(end);
    return text.mid(start, end - start);
}

// -1 means the end of the text and -2 the cursor; false for an offset outside the text.
bool ResolveOffset(const QString& text, int cursor, int& offset)
{
    if (offset == -1)
        offset = int(text.size());
    else if (offset == -2)
        offset = cursor;
    return offset >= 0 && offset <= text.size();
}

} // namespace

QString TextItemAround(const QString& text, int offset, int cursor,
    QAccessible::TextBoundaryType boundary, TextItem which, int* startOffset, int* endOffset)
{
    *startOffset = *endOffset = -1;
    if (!ResolveOffset(text, cursor, offset))
        return {};
    if (boundary == QAccessible::NoBoundary) {
        if (which != TextItem::At)
            return Item(text, offset, offset, startOffset, endOffset);
        return Item(text, 0, text.size(), startOffset, endOffset);
    }
    const QList<qsizetype> edges = ItemEdges(text, boundary);
    const qsizetype items = edges.size() - 1;
    // The item that holds the offset; at the end of the text there is no character, but the
    // last word, sentence or line ends there.
    qsizetype at = std::upper_bound(edges.begin(), edges.end(), offset) - edges.begin() - 1;
    if (at == items && boundary != QAccessible::CharBoundary)
        at = items - 1;
    qsizetype wanted = at;
    if (which == TextItem::Before)
        wanted = at - 1;
    else if (which == TextItem::After)
        wanted = at + 1;
    if (wanted < 0 || wanted >= items)
        return Item(text, offset, offset, startOffset, endOffset);
    return Item(text, edges[wanted], edges[wanted + 1], startOffset, endOffset);
}

QString WholeTextAttributes(
    const QString& text, int offset, int cursor, int* startOffset, int* endOffset)
{
    *startOffset = *endOffset = -1;
    if (ResolveOffset(text, cursor, offset)) {
        *startOffset = 0;
        *endOffset = int(text.size());
    }
    return {};
}
