// SPDX-License-Identifier: MIT
// The About notice shows its whole text within its fixed size, in the face and at the scale of
// the run (tests/ui/CMakeLists.txt runs it in each), whatever font it has when it is shown.
#include "ui/aboutnotice.h"
#include "ui/resistors.h"

#include "openedwindow.h"
#include "uitestmain.h"

#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

class AboutNoticeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeText_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");

        // 0: any size that keeps the text whole.
        QTest::newRow("its own font") << QFont() << QString() << 0;
        QFont large;
        large.setPixelSize(20);
        QTest::newRow("a large font set later") << large << QString() << 0;
        QFont points;
        points.setPointSizeF(13.5);
        QTest::newRow("a font in points set later") << points << QString() << 0;
        // Even the smallest readable size cannot hold this; it keeps that size.
        QTest::newRow("too long a text")
            << QFont() << QStringLiteral("Tarnvik calculator ").repeated(40) << 9;
    }
    void wholeText()
    {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        OpenedWindow opened;
        auto* notice = opened.window->findChild<AboutNotice*>("pAbout");
        if (font != QFont())
            notice->setFont(font);
        opened.window->findChild<QAction*>("mMenuHelpAbout")->trigger();
        if (!text.isEmpty()) {
            notice->setText(text);
            notice->showNotice();
        }
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        const auto* title = notice->findChild<QLabel*>("pAboutTitle");
        const auto* body = notice->findChild<QLabel*>("pAboutText");
        for (const QLabel* label : { title, body }) {
            QVERIFY2(notice->rect().contains(label->geometry()), qPrintable(label->objectName()));
            QVERIFY(QFontInfo(label->font()).pixelSize() >= 9);
        }
        const QSize titleNeeds = title->sizeHint();
        QVERIFY2(title->size().expandedTo(titleNeeds) == title->size(),
            qPrintable(QStringLiteral("the title needs %1 x %2 px")
                    .arg(titleNeeds.width())
                    .arg(titleNeeds.height())));
        if (pixelSize) {
            QCOMPARE(body->font().pixelSize(), pixelSize);
            return;
        }
        const int needed = body->heightForWidth(body->width());
        QVERIFY2(needed <= body->height(),
            qPrintable(QStringLiteral("the text in %1 %2 px needs %3 px of %4")
                    .arg(QFontInfo(body->font()).family())
                    .arg(QFontInfo(body->font()).pixelSize())
                    .arg(needed)
                    .arg(body->height())));
        // The release date stays on one line, wherever the text breaks.
        const QString shown = body->text();
        const QRegularExpression date(QStringLiteral("released ([^,]+),"));
        const QRegularExpressionMatch found = date.match(shown);
        QVERIFY2(found.hasMatch(), qPrintable(shown));
        QTextLayout layout(shown, body->font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(body->contentsRect().width());
        layout.endLayout();
        const int first = found.capturedStart(1);
        const int last = found.capturedEnd(1) - 1;
        QVERIFY2(layout.lineForTextPosition(first).lineNumber()
                == layout.lineForTextPosition(last).lineNumber(),
            qPrintable(
                QStringLiteral("the date \"%1\" breaks across lines").arg(found.captured(1))));
        qInfo("face %s at scale %g: text %d px, %d px of %d high",
            qPrintable(QFontInfo(body->font()).family()), notice->devicePixelRatioF(),
            QFontInfo(body->font()).pixelSize(), needed, body->height());
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<AboutNoticeTest>(argc, argv);
}

#include "aboutnotice_test.moc"
