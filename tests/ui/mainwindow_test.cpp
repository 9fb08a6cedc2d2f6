// SPDX-License-Identifier: MIT
// The main window as it opens: geometry, texts, colours, keyboard order, menu and start-up.
#include "engine/numbertext.h"
#include "engine/toleranceitems.h"
#include "engine/units.h"
#include "ui/appearance/captionfit.h"
#include "ui/errorreport.h"
#include "ui/resistors.h"

#include "boxanswerer.h"
#include "fixturedir.h"
#include "openedwindow.h"
#include "palettekeys.h"
#include "uitestmain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Placement
{
    const char* name;
    QRect geometry;
};

const Placement kPlacements[] = {
    { "rbResistor", { 10, 10, 193, 27 } },
    { "Label1", { 32, 52, 124, 23 } },
    { "edResistance", { 162, 48, 57, 31 } },
    { "cbUResistance", { 226, 48, 53, 31 } },
    { "Label3", { 314, 52, 72, 23 } },
    { "cbTolerance", { 393, 48, 58, 31 } },
    { "rbResistance", { 10, 104, 234, 27 } },
    { "Label2", { 32, 142, 222, 23 } },
    { "Shape1", { 290, 139, 81, 28 } },
    { "Shape2", { 266, 151, 25, 4 } },
    { "Shape3", { 371, 151, 25, 4 } },
    { "shRing1", { 299, 139, 10, 28 } },
    { "shRing2", { 316, 139, 10, 28 } },
    { "shRing3", { 333, 139, 10, 28 } },
    { "shRing4", { 352, 139, 10, 28 } },
    { "shBlack", { 38, 184, 25, 25 } },
    { "shBrown", { 80, 184, 25, 25 } },
    { "shRed", { 120, 184, 25, 25 } },
    { "shOrange", { 160, 184, 25, 25 } },
    { "shYellow", { 200, 184, 25, 25 } },
    { "shGreen", { 240, 184, 25, 25 } },
    { "shBlue", { 280, 184, 25, 25 } },
    { "shViolet", { 320, 184, 25, 25 } },
    { "shGray", { 360, 184, 25, 25 } },
    { "shWhite", { 400, 184, 25, 25 } },
    { "shGold", { 440, 184, 25, 25 } },
    { "shSilver", { 480, 184, 25, 25 } },
    { "btClear", { 520, 184, 50, 25 } },
    { "memoResults", { 10, 232, 415, 168 } },
    { "Shape4", { 465, 264, 81, 28 } },
    { "Shape5", { 441, 276, 25, 4 } },
    { "Shape6", { 545, 276, 25, 4 } },
    { "shRRing1", { 474, 264, 10, 28 } },
    { "shRRing2", { 491, 264, 10, 28 } },
    { "shRRing3", { 508, 264, 10, 28 } },
    { "shRRing4", { 527, 264, 10, 28 } },
    { "btGo", { 376, 424, 90, 31 } },
    { "btReset", { 481, 424, 90, 31 } },
};

struct Fill
{
    const char* name;
    QColor color;
};

const Fill kFills[] = {
    { "Shape1", kBody },
    { "Shape2", Qt::black },
    { "Shape3", Qt::black },
    { "shRing1", kBody },
    { "shRing4", kBody },
    { "Shape4", kBody },
    { "shRRing1", kBody },
    { "shRRing4", kBody },
};

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The shapes of a drawn resistor lie in its group; the layout gives client coordinates.
QRect InClient(QWidget* widget)
{
    return { widget->mapTo(widget->window()->findChild<QWidget*>("client"), QPoint()),
        widget->size() };
}

// The layout was made for Carlito; in a wider face a caption may grow to its text or take a
// smaller size (the captions test checks that it fits and covers nothing).
bool InLayoutFace(const QWidget& window)
{
    return QFontInfo(window.font()).family() == QLatin1String("Carlito");
}

// The captions as the menus show them: without the mark of the mnemonic, which is the first
// letter of each.
QStringList MenuTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions) {
        texts << QString(action->text()).remove(u'&');
        if (!action->text().startsWith(u'&'))
            texts.back() += QStringLiteral(" (no mnemonic)");
    }
    return texts;
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensWithItsTitleSizeAndPlace()
    {
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Tarnvik"));
        QCOMPARE(window.centralWidget()->size(), QSize(581, 467));
        QCOMPARE(window.pos(), QPoint(262, 152));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Resizing moves nothing.
        window.resize(800, 600);
        QCOMPARE(window.findChild<QWidget*>("btReset")->geometry(), QRect(481, 424, 90, 31));
    }

    void placesEveryControlAsLaidOut()
    {
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const bool layoutFace = InLayoutFace(window);
        for (const auto& placement : kPlacements) {
            auto* widget = window.findChild<QWidget*>(QString::fromLatin1(placement.name));
            QVERIFY2(widget, placement.name);
            if (layoutFace || !IsCaption(widget)) {
                QCOMPARE(InClient(widget), placement.geometry);
            } else {
                QCOMPARE(InClient(widget).topLeft(), placement.geometry.topLeft());
                QCOMPARE(widget->height(), placement.geometry.height());
                QVERIFY2(widget->width() >= placement.geometry.width(), placement.name);
            }
            QVERIFY2(widget->isVisible(), placement.name);
        }
    }

    void clientTextsAreLargeButtonsAndMenuNormal()
    {
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const bool layoutFace = InLayoutFace(window);
        for (const char* name : { "rbResistor", "Label1", "edResistance", "cbUResistance", "Label3",
                 "cbTolerance", "rbResistance", "Label2", "memoResults" }) {
            const QWidget* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
            if (layoutFace || !IsCaption(widget))
                QCOMPARE(widget->font().pixelSize(), 17);
            else
                QVERIFY2(widget->font().pixelSize() <= 17, name);
        }
        // The large size is inherited from the client area; the buttons and menu must not take it.
        const int normalSize = QFontInfo(window.font()).pixelSize();
        QVERIFY(normalSize < 17);
        for (const char* name : { "btClear", "btGo", "btReset", "mMenu" })
            QCOMPARE(QFontInfo(opened.widget(name)->font()).pixelSize(), normalSize);
    }

    // The menu bar takes its class font only when it is polished, which may be after the
    // window took its size; the client keeps its size whatever that font is.
    void clientSizeWhateverTheMenuFont_data()
    {
        QTest::addColumn<int>("pixelSize");
        for (const int size : { 8, 15, 24 })
            QTest::addRow("%d px", size) << size;
    }
    void clientSizeWhateverTheMenuFont()
    {
        QFETCH(int, pixelSize);
        const QFont before = QApplication::font("QMenuBar");
        const auto restore = qScopeGuard([&] { QApplication::setFont(before, "QMenuBar"); });
        QFont menuFont = before;
        menuFont.setPixelSize(pixelSize);
        QApplication::setFont(menuFont, "QMenuBar");
        OpenedWindow opened;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        QCOMPARE(QFontInfo(opened.window->menuBar()->font()).pixelSize(), pixelSize);
        QCOMPARE(opened.window->centralWidget()->size(), QSize(581, 467));
    }

    // A platform theme may set the application's font once the window shows; the buttons take
    // its face and size as the menu does, and the client's texts its face at their large size.
    void followsAThemeFont()
    {
        OpenedWindow opened;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] { QGuiApplication::setFont(before); });
        QFont theme(QStringLiteral("DejaVu Sans"));
        theme.setPixelSize(QFontInfo(before).pixelSize() + 3);
        QApplication::setFont(theme);
        const QFontInfo expected(theme);
        // The change reaches the windows through posted events.
        QTRY_COMPARE(QFontInfo(opened.window->font()).family(), expected.family());
        QTest::qWait(0);
        for (const char* name :
            { "btClear", "btGo", "btReset", "mMenu", "Label1", "memoResults" }) {
            const QFontInfo shown(opened.widget(name)->font());
            QVERIFY2(shown.family() == expected.family(), name);
            const bool large = name == QByteArray("Label1") || name == QByteArray("memoResults");
            QVERIFY2(shown.pixelSize() == (large ? 17 : expected.pixelSize())
                    || (large && shown.pixelSize() < 17),
                name);
        }
    }

    // Every plugin of the Windows program is built in, and the folder Qt was built for may be
    // anybody's: only the program's own folder is left. Elsewhere the system's Qt keeps its own
    // folder, from which a desktop's platform theme and styles load once the window is set up.
    void searchesOnlyThePluginFoldersItNeeds()
    {
#ifdef Q_OS_WIN
        // Qt adds the program's own folder once the application is made.
        for (const QString& path : QCoreApplication::libraryPaths())
            QCOMPARE(path, QCoreApplication::applicationDirPath());
#else
        QVERIFY(QCoreApplication::libraryPaths().contains(
            QLibraryInfo::path(QLibraryInfo::PluginsPath)));
#endif
    }

    void showsItsTextsAndDefaults()
    {
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        const auto radio = [&](const char* name) { return window.findChild<QRadioButton*>(name); };
        QCOMPARE(radio("rbResistor")->text(), QStringLiteral(" Find standard resistor"));
        QCOMPARE(radio("rbResistance")->text(), QStringLiteral(" Determine resistance value"));
        QVERIFY(radio("rbResistor")->isChecked());
        QVERIFY(!radio("rbResistance")->isChecked());
        QCOMPARE(window.findChild<QLabel*>("Label1")->text(), QStringLiteral("Resistance value"));
        QCOMPARE(window.findChild<QLabel*>("Label2")->text(),
            QStringLiteral("Choose color of resistor rings"));
        QCOMPARE(window.findChild<QLabel*>("Label3")->text(), QStringLiteral("Tolerance"));
        QCOMPARE(window.findChild<QLineEdit*>("edResistance")->text(), QString());
        const auto* unit = window.findChild<QComboBox*>("cbUResistance");
        // The engine's tests hold the texts; the drop-downs show its lists in order.
        QStringList units;
        for (const engine::Unit& item : engine::kUnits)
            units << QString::fromUtf8(item.text.data(), item.text.size());
        QCOMPARE(Items(unit), units);
        QCOMPARE(unit->currentText(), u"k\u03A9"_s);
        QVERIFY(!unit->isEditable());
        const auto* tolerance = window.findChild<QComboBox*>("cbTolerance");
        QStringList tolerances;
        for (const engine::ToleranceItem& item : engine::kToleranceItems)
            tolerances << QString::fromUtf8(item.text.data(), item.text.size());
        QCOMPARE(Items(tolerance), tolerances);
        QCOMPARE(tolerance->currentText(), QStringLiteral("-----"));
        const auto* results = window.findChild<QPlainTextEdit*>("memoResults");
        QVERIFY(results->isReadOnly());
        QCOMPARE(results->toPlainText(), QString());
        QCOMPARE(results->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(results->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(window.findChild<QPushButton*>("btGo")->text(), QStringLiteral("Go!"));
        QCOMPARE(window.findChild<QPushButton*>("btReset")->text(), QStringLiteral("Reset"));
        QCOMPARE(window.findChild<QPushButton*>("btClear")->text(), QStringLiteral("Clear"));
        // No ring is taken: in the determine mode the first press paints the first ring.
        QTest::mouseClick(window.findChild<QWidget*>("rbResistance"), Qt::LeftButton);
        QCOMPARE(RingsTaken(&window), 0);
    }

    void dropDownRowsAreTwentyThreePixelsHigh()
    {
        OpenedWindow opened;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        for (const char* name : { "cbUResistance", "cbTolerance" }) {
            auto* box = opened.window->findChild<QComboBox*>(name);
            box->showPopup();
            for (int row = 0; row < box->count(); ++row)
                QCOMPARE(box->view()->visualRect(box->model()->index(row, 0)).height(), 23);
            box->hidePopup();
        }
    }

    void paintsShapesWithOutlines()
    {
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.centralWidget()->grab().toImage();
        QList<Fill> fills(std::begin(kFills), std::end(kFills));
        for (const PaletteKey& square : kPaletteKeys)
            fills.append({ square.square, square.shown });
        for (const Fill& fill : fills) {
            const QRect shape = InClient(window.findChild<QWidget*>(fill.name));
            QCOMPARE(QColor(image.pixel(shape.center())), fill.color);
            QCOMPARE(QColor(image.pixel(shape.topLeft())), QColor(Qt::black));
            QCOMPARE(QColor(image.pixel(shape.bottomRight())), QColor(Qt::black));
        }
    }

    void tabVisitsTheControlsInOrder()
    {
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(opened.activate());
        window.findChild<QWidget*>("rbResistor")->setFocus();
        const auto visit = [&](int steps) {
            QStringList names;
            for (int i = 0; i < steps; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                names << QApplication::focusWidget()->objectName();
            }
            return names;
        };
        QCOMPARE(visit(7),
            QStringList({ "edResistance", "cbUResistance", "btClear", "btGo", "cbTolerance",
                "btReset", "rbResistor" }));
        // Only the checked radio button is a tab stop.
        QTest::mouseClick(window.findChild<QWidget*>("rbResistance"), Qt::LeftButton);
        QCOMPARE(visit(4), QStringList({ "btClear", "btGo", "cbTolerance", "btReset" }));
        QCOMPARE(visit(3), QStringList({ "edResistance", "cbUResistance", "rbResistance" }));
    }

    void findWritesThePointOfThePointLocale()
    {
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(window.findChild<QWidget*>("edResistance"), QStringLiteral("4,6"));
        QTest::mouseClick(window.findChild<QWidget*>("btGo"), Qt::LeftButton);
        QCOMPARE(window.findChild<QPlainTextEdit*>("memoResults")->toPlainText(),
            u" Resistance = 4.6 k\u03A9\n Nearest standard resistance = 4.7 k\u03A9"_s);
    }

    // A change of the regional settings reaches the window as an event, which reads the
    // separator again; a stale one stands in for the separator read before the change.
    void findReadsTheSeparatorAgainWhenTheSettingsChange()
    {
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        engine::SetDecimalSeparator("#");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&window, &change);
        QTest::keyClicks(window.findChild<QWidget*>("edResistance"), QStringLiteral("4,6"));
        QTest::mouseClick(window.findChild<QWidget*>("btGo"), Qt::LeftButton);
        QCOMPARE(window.findChild<QPlainTextEdit*>("memoResults")->toPlainText(),
            u" Resistance = 4.6 k\u03A9\n Nearest standard resistance = 4.7 k\u03A9"_s);
    }

    void menuHasFileAndHelp()
    {
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QAction*> top = window.menuBar()->actions();
        QCOMPARE(MenuTexts(top), QStringList({ "File", "Help" }));
        QCOMPARE(MenuTexts(top[0]->menu()->actions()), QStringList({ "Exit" }));
        QCOMPARE(MenuTexts(top[1]->menu()->actions()), QStringList({ "Help", "About" }));
#ifndef Q_OS_WIN
        // The letters work unmarked, as the captions stand.
        QCOMPARE(window.menuBar()->style()->styleHint(QStyle::SH_UnderlineShortcut), 0);
#endif
        window.findChild<QAction*>("mMenuFileExit")->trigger();
        QVERIFY(!window.isVisible());
    }

    void startUpReportAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("aborts");
        QTest::newRow("OK goes on") << int(QMessageBox::Ok) << false;
        QTest::newRow("Escape goes on") << int(QMessageBox::Escape) << false;
        QTest::newRow("Abort ends") << int(QMessageBox::Abort) << true;
    }

    void startUpReportAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, aborts);
        FixtureDir dir;
        bool aborted = false;
        SetErrorReportAbort([&] { aborted = true; });
        BoxAnswerer boxes({ QMessageBox::StandardButton(answer) });
        TfResistors window;
        SetErrorReportAbort([] { std::abort(); });
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(aborted, aborts);
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<MainWindowTest>(argc, argv);
}

#include "mainwindow_test.moc"
