// SPDX-License-Identifier: MIT
// Every caption, drop-down item and button text of the main window shows whole in the face that
// this system gives (Segoe UI on Windows, Carlito elsewhere, whatever wine offers under wine),
// after a theme's font arrives and after a move to another screen. A text counts as whole when a
// grab of its control shows as much of it as a grab of the control made wide enough to spare.
#include "ui/appearance/captionfit.h"
#include "ui/appearance/textfit.h"
#include "ui/help.h"
#include "ui/resistors.h"

#include "openedwindow.h"
#include "uitestmain.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWindow>

namespace {

// The device pixels where two grabs of one control differ: where its text's ink lies.
QRect InkBounds(const QImage& withText, const QImage& without)
{
    QRect bounds;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            if (withText.pixel(x, y) != without.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QString TextOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return qobject_cast<const QComboBox*>(control)->currentText();
}

void SetTextOf(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* box = qobject_cast<QComboBox*>(control))
        box->setItemText(box->currentIndex(), text);
}

// The ink of the control's text as it shows at the control's present width.
QRect ShownInk(QWidget* control)
{
    const QString text = TextOf(control);
    const QImage withText = control->grab().toImage();
    SetTextOf(control, QString());
    const QImage without = control->grab().toImage();
    SetTextOf(control, text);
    return InkBounds(withText, without);
}

// How much of the control's text is cut: the ink it lacks against the same control drawn wide.
QString CutOf(QWidget* control)
{
    const QRect shown = ShownInk(control);
    // Centred text moves by half the added width: by whole device pixels at every tested scale
    // when that is a multiple of eight.
    const QSize size = control->size();
    const int spare = 2 * control->fontMetrics().horizontalAdvance(TextOf(control));
    control->resize(size.width() + (spare / 8 + 1) * 8, size.height());
    const QRect whole = ShownInk(control);
    control->resize(size);
    if (whole.isEmpty())
        return QStringLiteral("no text drawn");
    if (shown.width() < whole.width() || shown.height() < whole.height())
        return QStringLiteral("%1 of %2 device pixels shown").arg(shown.width()).arg(whole.width());
    return {};
}

// Each cut text among the controls of parent named, with its control; drop-downs in each of
// their items.
QStringList CutTexts(const QWidget* parent)
{
    QStringList cut;
    const auto check = [&](QWidget* control) {
        if (TextOf(control).isEmpty())
            return;
        const QString found = CutOf(control);
        if (!found.isEmpty()) {
            cut << QStringLiteral("%1 \"%2\" at %3 px: %4")
                       .arg(control->objectName(), TextOf(control))
                       .arg(control->font().pixelSize())
                       .arg(found);
        }
    };
    for (auto* label : parent->findChildren<QLabel*>())
        check(label);
    for (auto* button : parent->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QRadioButton*>(button) || qobject_cast<QPushButton*>(button))
            check(button);
    }
    for (auto* box : parent->findChildren<QComboBox*>()) {
        const int current = box->currentIndex();
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            check(box);
        }
        box->setCurrentIndex(current);
    }
    return cut;
}

// What each watched control is like as it paints for the first time.
class FirstPaints : public QObject
{
public:
    struct Seen
    {
        QRect geometry;
        int pixelSize;
        bool operator==(const Seen&) const = default;
        static Seen of(const QWidget* control)
        {
            return { control->geometry(), QFontInfo(control->font()).pixelSize() };
        }
    };

    void watch(QWidget* control) { control->installEventFilter(this); }
    Seen seen(const QWidget* control) const { return m_seen.value(control); }
    bool painted(const QWidget* control) const { return m_seen.contains(control); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen.contains(watched))
            m_seen.insert(watched, Seen::of(static_cast<QWidget*>(watched)));
        return false;
    }

private:
    QHash<const QObject*, Seen> m_seen;
};

char* toString(const FirstPaints::Seen& seen)
{
    const QRect& r = seen.geometry;
    return qstrdup(qPrintable(QStringLiteral("%1,%2 %3x%4 at %5 px")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(seen.pixelSize)));
}

} // namespace

class CaptionsFitTest : public QObject
{
    Q_OBJECT

private:
    // Nothing cut, no caption over another control or past the client, none below the smallest
    // readable size; the sizes chosen are logged, so a run in another face shows what it got.
    static void checkWindow(const TfResistors* window)
    {
        const QWidget* client = window->findChild<QWidget*>("client");
        const QList<QWidget*> controls = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QStringList sizes;
        QSet<int> textSizes;
        for (const QWidget* caption : controls) {
            if (!IsCaption(caption))
                continue;
            if (!qobject_cast<const QComboBox*>(caption))
                textSizes << caption->font().pixelSize();
            QVERIFY2(
                client->rect().contains(caption->geometry()), qPrintable(caption->objectName()));
            for (const QWidget* other : controls)
                QVERIFY2(other == caption || !other->geometry().intersects(caption->geometry()),
                    qPrintable(
                        caption->objectName() + QStringLiteral(" covers ") + other->objectName()));
            QVERIFY2(caption->font().pixelSize() >= kMinimumPixelSize,
                qPrintable(caption->objectName()));
            sizes << QStringLiteral("%1 %2 px wide, text %3 px")
                         .arg(caption->objectName())
                         .arg(caption->width())
                         .arg(caption->font().pixelSize());
        }
        qInfo("face %s at scale %g: %s", qPrintable(QFontInfo(client->font()).family()),
            window->devicePixelRatioF(), qPrintable(sizes.join(QStringLiteral("; "))));
        // The labels and radio buttons read as one set of captions, in one size.
        QCOMPARE(textSizes.size(), 1);
        const QStringList cut = CutTexts(client);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

private Q_SLOTS:
    // A platform theme may set the application's font once the window shows, as qt6ct does.
    void mainWindowTextsWhole_data()
    {
        QTest::addColumn<QString>("themeFamily");
        QTest::newRow("the interface face") << QString();
        QTest::newRow("a theme's DejaVu Sans") << QStringLiteral("DejaVu Sans");
        QTest::newRow("a theme's Carlito") << QStringLiteral("Carlito");
    }
    void mainWindowTextsWhole()
    {
        QFETCH(QString, themeFamily);
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] { QGuiApplication::setFont(before); });
        OpenedWindow opened;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        if (!themeFamily.isEmpty()) {
            QFont theme(themeFamily);
            theme.setPointSize(10);
            QApplication::setFont(theme);
            QTRY_COMPARE(
                QFontInfo(opened.widget("Label1")->font()).family(), QFontInfo(theme).family());
            QTest::qWait(0);
        }
        checkWindow(opened.window.get());
    }
    // Another screen may give the text other device pixels; Linux runs this with two screens of
    // different ratios, and skips it on one.
    void mainWindowTextsWholeOnAnotherScreen()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("one screen");
        // Qt 6.8's offscreen platform gives every window a ratio of 1, whatever its screen's.
        QWindow bare(screens[1]);
        bare.create();
        if (bare.devicePixelRatio() != screens[1]->devicePixelRatio())
            QSKIP("this platform gives no window its screen's device pixel ratio");
        OpenedWindow opened;
        TfResistors* window = opened.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->screen(), screens[0]);
        window->move(screens[1]->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(window->screen(), screens[1]);
        QCOMPARE(window->devicePixelRatioF(), screens[1]->devicePixelRatio());
        QTest::qWait(0);
        checkWindow(window);
    }
    // Nobody sees a caption before it is fitted: its first paint shows it as it stays.
    void captionsFittedByTheirFirstPaint()
    {
        FixtureDir dir;
        dir.write("resistors.txt", FixtureDir::e24());
        TfResistors window;
        const QWidget* client = window.findChild<QWidget*>("client");
        QList<QWidget*> captions;
        FirstPaints firstPaints;
        for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (IsCaption(control)) {
                captions << control;
                firstPaints.watch(control);
            }
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QWidget* caption : captions)
            QTRY_VERIFY2(firstPaints.painted(caption), qPrintable(caption->objectName()));
        // Time for a fit that came after the first paint to show.
        QTest::qWait(50);
        for (const QWidget* caption : captions)
            QCOMPARE(firstPaints.seen(caption), FirstPaints::Seen::of(caption));
    }
    // A drop-down whose item needs more than its place grows up to the next control on its row,
    // keeping 2 px clear of that control's frame, and then takes a smaller size.
    void aDropDownGrowsUpToTheGapBeforeTheNextControl()
    {
        OpenedWindow opened;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        auto* unit = static_cast<QComboBox*>(opened.widget("cbUResistance"));
        const QWidget* next = opened.widget("Label3");
        const int before = unit->font().pixelSize();
        unit->setItemText(unit->currentIndex(), QStringLiteral("k\u03A9 k\u03A9 k\u03A9 k\u03A9"));
        QEvent refit(QEvent::FontChange);
        QCoreApplication::sendEvent(unit, &refit);
        QTRY_COMPARE(unit->geometry().right() + 1, next->geometry().left() - 2);
        QVERIFY(unit->font().pixelSize() < before);
        checkWindow(opened.window.get());
    }
    void helpWindowTextsWhole()
    {
        TfHelp help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const QStringList cut = CutTexts(&help);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<CaptionsFitTest>(argc, argv);
}

#include "captionsfit_test.moc"
