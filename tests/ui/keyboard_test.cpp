// SPDX-License-Identifier: MIT
// Both jobs by keyboard alone: the palette keys, Backspace for Clear, Enter on buttons and in the
// value field, letters and digits in the drop-downs, Alt+F, Alt+H and F10 for the menus, Right,
// Left and the letters in them, F1 and Escape for the help window and the notice, and the keys
// that scroll and read the help.
#include "ui/help.h"
#include "ui/resistors.h"

#include "boxanswerer.h"
#include "openedwindow.h"
#include "palettekeys.h"
#include "uitestmain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {

const QColor kYellow = Shown("yellow");
const QColor kViolet = Shown("violet");
const QColor kRed = Shown("red");
const QColor kGold = Shown("gold");
const QColor kBrown = Shown("brown");

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private:
    static QColor shownRing(const OpenedWindow& opened, int ring)
    {
        return ShownInputRings(opened.window.get())[ring - 1];
    }
    static QList<QColor> shownRings(const OpenedWindow& opened)
    {
        return ShownInputRings(opened.window.get());
    }
    // Keys go to the focus widget, as a person's typing does, and what a key queued runs before
    // the next, as between a person's keys.
    static void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    static void focusOn(const OpenedWindow& opened, const char* name)
    {
        opened.widget(name)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), opened.widget(name));
    }
    static void determineMode(const OpenedWindow& opened)
    {
        focusOn(opened, "rbResistor");
        type(Qt::Key_Down); // the arrow keys move the check between the two radio buttons
        QVERIFY(opened.widget("rbResistance")->property("checked").toBool());
    }

    // A help text of 140 numbered lines and a last one.
    static QByteArray longHelpText()
    {
        QByteArray text;
        for (int line = 1; line <= 140; ++line)
            text += "line " + QByteArray::number(line) + '\n';
        return text + "KEYBOARD";
    }
    // The long help text, opened by F1; true once its window is active.
    static bool openLongHelp(const OpenedWindow& opened, TfHelp& help)
    {
        opened.dir.write("help.txt", longHelpText());
        type(Qt::Key_F1);
        help.activateWindow();
        return QTest::qWaitForWindowActive(&help);
    }

    // The menu keys from the value field and a drop-down, which take letters, and from a button,
    // which does not.
    static void addMenuKeyFocusRows()
    {
        QTest::addColumn<QByteArray>("focus");
        QTest::newRow("value field") << QByteArray("edResistance");
        QTest::newRow("unit drop-down") << QByteArray("cbUResistance");
        QTest::newRow("Go!") << QByteArray("btGo");
    }

private Q_SLOTS:
    void everyKeyPaintsItsColourWhereverTheFocusIsButTheValueField_data()
    {
        QTest::addColumn<QByteArray>("focus");
        QTest::addColumn<bool>("keypad");
        for (const char* focus : { "rbResistance", "btGo", "btReset", "memoResults" })
            QTest::newRow(focus) << QByteArray(focus) << false;
        QTest::newRow("keypad digits") << QByteArray("btClear") << true;
    }
    void everyKeyPaintsItsColourWhereverTheFocusIsButTheValueField()
    {
        QFETCH(QByteArray, focus);
        QFETCH(bool, keypad);
        OpenedWindow opened;
        QVERIFY(opened.activate());
        determineMode(opened);
        focusOn(opened, focus.constData());
        for (const PaletteKey& palette : kPaletteKeys) {
            const bool digit = palette.key <= Qt::Key_9;
            type(palette.key, keypad && digit ? Qt::KeypadModifier : Qt::NoModifier);
            QCOMPARE(shownRing(opened, 1), ShownColor(opened.widget(palette.square)));
            QCOMPARE(RingsTaken(opened.window.get()), 1);
            type(Qt::Key_Backspace);
            QCOMPARE(shownRing(opened, 1), kBody);
            QCOMPARE(RingsTaken(opened.window.get()), 0);
        }
        QCOMPARE(QApplication::focusWidget(), opened.widget(focus.constData()));
    }

    // A screen reader may check a radio button without moving the focus there; Tab then visits
    // the checked one and passes the other by.
    void tabVisitsTheRadioButtonCheckedWithoutTheFocus()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        focusOn(opened, "cbUResistance");
        qobject_cast<QRadioButton*>(opened.widget("rbResistance"))->setChecked(true);
        QCOMPARE(QApplication::focusWidget(), opened.widget("cbUResistance"));
        type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), opened.widget("rbResistance"));
        focusOn(opened, "btReset");
        type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), opened.widget("edResistance"));
    }

    void determineJobByKeysAlone()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        BoxAnswerer boxes({ QMessageBox::Ok });
        determineMode(opened);
        for (Qt::Key key : { Qt::Key_4, Qt::Key_7, Qt::Key_2, Qt::Key_5 })
            type(key);
        // Green has no tolerance meaning, exactly as a press on its square.
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].caption, QStringLiteral("Invalid color"));
        QCOMPARE(boxes.seen[0].text, QStringLiteral("green is n/a for 4th ring!"));
        QCOMPARE(RingsTaken(opened.window.get()), 3);
        // A window manager activates the window again after the box; here the test does.
        QVERIFY(opened.activate());
        QCOMPARE(QApplication::focusWidget(), opened.widget("rbResistance"));
        type(Qt::Key_G);
        type(Qt::Key_S); // a fifth colour is ignored
        QCOMPARE(shownRings(opened), QList<QColor>({ kYellow, kViolet, kRed, kGold }));
        // Tab from the radio button reaches Go after Clear; Space presses it.
        type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), opened.widget("btClear"));
        type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), opened.widget("btGo"));
        type(Qt::Key_Space);
        QCOMPARE(opened.lines().last(), u" Resistance = 4,7 k\u03A9"_s);
        QCOMPARE(opened.lines().size(), 6);
    }

    void keysDoNothingInTheFindMode()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        focusOn(opened, "btGo");
        for (const PaletteKey& palette : kPaletteKeys)
            type(palette.key);
        type(Qt::Key_Backspace);
        QCOMPARE(shownRings(opened), QList<QColor>({ kBody, kBody, kBody, kBody }));
        // Nothing was counted either: in the determine mode the next press paints the first ring.
        determineMode(opened);
        QCOMPARE(RingsTaken(opened.window.get()), 0);
    }

    // As in any drop-down, a letter or digit picks the next item that starts with it.
    void lettersAndDigitsPickItemsInTheDropDowns_data()
    {
        QTest::addColumn<QByteArray>("dropDown");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("item");
        const auto row = [](const char* name, const char* dropDown, const QList<int>& keys,
                             const QString& item) {
            QTest::newRow(name) << QByteArray(dropDown) << keys << item;
        };
        row("G picks G\u03A9", "cbUResistance", { Qt::Key_G }, u"G\u03A9"_s);
        row("M picks M\u03A9", "cbUResistance", { Qt::Key_M }, u"M\u03A9"_s);
        row("G then K", "cbUResistance", { Qt::Key_G, Qt::Key_K }, u"k\u03A9"_s);
        row("5 picks 5 %", "cbTolerance", { Qt::Key_5 }, u"  5%"_s);
        row("1 twice picks 10 %", "cbTolerance", { Qt::Key_1, Qt::Key_1 }, u"10%"_s);
        row("2 three times comes round", "cbTolerance", { Qt::Key_2, Qt::Key_2, Qt::Key_2 },
            u"  2%"_s);
        row("S matches nothing", "cbTolerance", { Qt::Key_S }, u"-----"_s);
    }
    void lettersAndDigitsPickItemsInTheDropDowns()
    {
        QFETCH(QByteArray, dropDown);
        QFETCH(QList<int>, keys);
        QFETCH(QString, item);
        OpenedWindow opened;
        QVERIFY(opened.activate());
        determineMode(opened);
        focusOn(opened, dropDown.constData());
        for (int key : keys)
            type(Qt::Key(key));
        QCOMPARE(opened.widget(dropDown.constData())->property("currentText").toString(), item);
        // The palette keys paint nothing there.
        QCOMPARE(shownRings(opened), QList<QColor>({ kBody, kBody, kBody, kBody }));
        QCOMPARE(RingsTaken(opened.window.get()), 0);
        QCOMPARE(QApplication::focusWidget(), opened.widget(dropDown.constData()));
    }

    void theValueFieldKeepsItsKeys_data()
    {
        QTest::addColumn<bool>("determine");
        QTest::newRow("find mode") << false;
        QTest::newRow("determine mode") << true;
    }
    void theValueFieldKeepsItsKeys()
    {
        QFETCH(bool, determine);
        OpenedWindow opened;
        QVERIFY(opened.activate());
        if (determine) {
            determineMode(opened);
            type(Qt::Key_1);
        }
        QTest::mouseClick(opened.widget("edResistance"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), opened.widget("edResistance"));
        for (Qt::Key key : { Qt::Key_4, Qt::Key_G, Qt::Key_9, Qt::Key_S, Qt::Key_Backspace,
                 Qt::Key_Comma, Qt::Key_7 })
            type(key);
        QTest::keyClick(opened.widget("edResistance"), Qt::Key_0, Qt::KeypadModifier);
        QCOMPARE(
            opened.widget("edResistance")->property("text").toString(), QStringLiteral("4g9,70"));
        const QColor first = determine ? kBrown : kBody;
        QCOMPARE(shownRings(opened), QList<QColor>({ first, kBody, kBody, kBody }));
        if (!determine)
            determineMode(opened);
        QCOMPARE(RingsTaken(opened.window.get()), determine ? 1 : 0);
    }

    void findJobByKeysAlone()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        QTest::mouseClick(opened.widget("edResistance"), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("96"));
        type(Qt::Key_Tab); // the unit
        type(Qt::Key_Home);
        for (int i = 0; i < 3; ++i)
            type(Qt::Key_Tab); // past Clear and Go to the tolerance
        QCOMPARE(QApplication::focusWidget(), opened.widget("cbTolerance"));
        for (int i = 0; i < 3; ++i)
            type(Qt::Key_Up);
        type(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), opened.widget("btGo"));
        type(Qt::Key_Space);
        QCOMPARE(opened.lines(),
            QStringList(
                { u" Resistance = 96 \u03A9"_s, u" Nearest standard resistance = 100 \u03A9"_s }));
        QCOMPARE(QApplication::focusWidget(), opened.widget("edResistance"));
    }

    void f1TogglesTheHelpWindowFromAnywhere()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        opened.dir.write("help.txt", "Help text\n");
        TfHelp help;
        QTest::mouseClick(opened.widget("edResistance"), Qt::LeftButton);
        type(Qt::Key_F1);
        QVERIFY(help.isVisible());
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        type(Qt::Key_F1);
        QVERIFY(!help.isVisible());
        QVERIFY(opened.activate());
        focusOn(opened, "btReset");
        type(Qt::Key_F1);
        QVERIFY(help.isVisible());
        QCOMPARE(opened.widget("edResistance")->property("text").toString(), QString());
    }

    // Return and Enter press the focused button exactly as Space does: the same results, rings
    // and focus afterwards.
    void enterPressesTheFocusedButtonAsSpaceDoes_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<bool>("determine");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const struct
        {
            const char* name;
            const char* button;
            bool determine;
        } cases[] = { { "Go! finds", "btGo", false }, { "Go! determines", "btGo", true },
            { "Clear", "btClear", true }, { "Reset, find mode", "btReset", false },
            { "Reset, determine mode", "btReset", true } };
        for (const auto& row : cases) {
            QTest::addRow("%s, Return", row.name) << QByteArray(row.button) << row.determine
                                                  << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::addRow("%s, keypad Enter", row.name)
                << QByteArray(row.button) << row.determine << int(Qt::Key_Enter)
                << int(Qt::KeypadModifier);
        }
    }
    void enterPressesTheFocusedButtonAsSpaceDoes()
    {
        QFETCH(QByteArray, button);
        QFETCH(bool, determine);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto press = [&](Qt::Key pressKey, Qt::KeyboardModifiers pressModifiers) {
            OpenedWindow opened;
            if (!opened.activate())
                return QStringList { "the window is not active" };
            if (determine) {
                determineMode(opened);
                for (Qt::Key colour : { Qt::Key_4, Qt::Key_7, Qt::Key_2 })
                    type(colour);
            } else {
                QTest::keyClicks(opened.widget("edResistance"), QStringLiteral("4,6"));
            }
            focusOn(opened, button.constData());
            type(pressKey, pressModifiers);
            QStringList outcome = opened.lines();
            outcome << QApplication::focusWidget()->objectName();
            for (const QColor& colour : shownRings(opened) + opened.shownRings("shRRing"))
                outcome << colour.name();
            return outcome;
        };
        const QStringList bySpace = press(Qt::Key_Space, Qt::NoModifier);
        const QStringList byEnter = press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(byEnter, bySpace);
        // Each press did its job.
        const QStringList untouched = press(Qt::Key_Shift, Qt::NoModifier);
        QVERIFY(byEnter != untouched);
    }

    // A held key repeats its press; the repeats must not press again, or Clear would take every
    // ring at once.
    void heldEnterPressesOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void heldEnterPressesOnce()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        OpenedWindow opened;
        QVERIFY(opened.activate());
        determineMode(opened);
        for (Qt::Key colour : { Qt::Key_4, Qt::Key_7, Qt::Key_2 })
            type(colour);
        focusOn(opened, "btClear");
        for (bool repeat : { false, true, true }) {
            QKeyEvent held(
                QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), u"\r"_s, repeat);
            QApplication::sendEvent(QApplication::focusWidget(), &held);
        }
        QTest::keyRelease(
            QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shownRings(opened), QList<QColor>({ kYellow, kViolet, kBody, kBody }));
    }

    void enterInTheValueFieldPressesGo_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterInTheValueFieldPressesGo()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        OpenedWindow opened;
        QVERIFY(opened.activate());
        QTest::mouseClick(opened.widget("edResistance"), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4,6"));
        type(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(opened.lines(),
            QStringList({ u" Resistance = 4,6 k\u03A9"_s,
                u" Nearest standard resistance = 4,7 k\u03A9"_s }));
        QCOMPARE(QApplication::focusWidget(), opened.widget("edResistance"));
        // An empty field answers as Go! does.
        BoxAnswerer invalid({ QMessageBox::Ok });
        opened.widget("edResistance")->setProperty("text", QString());
        type(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(invalid.seen.size(), 1);
        QCOMPARE(invalid.seen[0].caption, QStringLiteral("Invalid resistance"));
    }

    void altAndTheFirstLetterOpenTheMenus_data() { addMenuKeyFocusRows(); }
    void altAndTheFirstLetterOpenTheMenus()
    {
        QFETCH(QByteArray, focus);
        OpenedWindow opened;
        QVERIFY(opened.activate());
        for (const auto& [key, menu] :
            { std::pair { Qt::Key_F, "mMenuFile" }, std::pair { Qt::Key_H, "mMenuHelp" } }) {
            focusOn(opened, focus.constData());
            type(key, Qt::AltModifier);
            QTRY_COMPARE(QApplication::activePopupWidget(), opened.window->findChild<QMenu*>(menu));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        QCOMPARE(opened.widget("edResistance")->property("text").toString(), QString());
    }

    // In an open menu, Right and Left go to the other menu, at its first item, and the first
    // letter of an item chooses it.
    void openMenusAreWalkedAndChosenByKey_data() { addMenuKeyFocusRows(); }
    void openMenusAreWalkedAndChosenByKey()
    {
        QFETCH(QByteArray, focus);
        OpenedWindow opened;
        QVERIFY(opened.activate());
        auto* file = opened.window->findChild<QMenu*>("mMenuFile");
        auto* help = opened.window->findChild<QMenu*>("mMenuHelp");
        auto* about = opened.window->findChild<QWidget*>("pAbout");
        focusOn(opened, focus.constData());
        type(Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
        QTest::keyClick(file, Qt::Key_Right);
        QTRY_COMPARE(QApplication::activePopupWidget(), help);
        QCOMPARE(help->activeAction(), opened.window->findChild<QAction*>("mMenuHelpHelp"));
        QTest::keyClick(help, Qt::Key_Left);
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
        QCOMPARE(file->activeAction(), opened.window->findChild<QAction*>("mMenuFileExit"));
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // Escape leaves the menu bar; a second one, the menus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), opened.widget(focus.constData()));

        type(Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), help);
        QTest::keyClick(help, Qt::Key_A);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(about->isVisible());
        QCOMPARE(opened.widget("edResistance")->property("text").toString(), QString());
    }

    // Each menu opens with its first item active, so that Return chooses it, and Down the next.
    void theHelpMenuOpensAtItsFirstItem_data() { addMenuKeyFocusRows(); }
    void theHelpMenuOpensAtItsFirstItem()
    {
        QFETCH(QByteArray, focus);
        OpenedWindow opened;
        QVERIFY(opened.activate());
        opened.dir.write("help.txt", "Help text\n");
        TfHelp help;
        auto* about = opened.window->findChild<QWidget*>("pAbout");
        focusOn(opened, focus.constData());
        type(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QTRY_VERIFY(help.isVisible());
        QVERIFY(!about->isVisible());
        QVERIFY(opened.activate());
        focusOn(opened, focus.constData());
        type(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QVERIFY(about->isVisible());
        QVERIFY(help.isVisible());
        // The Help item shows its key.
        QCOMPARE(opened.window->findChild<QAction*>("mMenuHelpHelp")->shortcut(),
            QKeySequence(Qt::Key_F1));
        QCOMPARE(opened.widget("edResistance")->property("text").toString(), QString());
    }

    void f10OpensTheFileMenuAtItsFirstItem_data() { addMenuKeyFocusRows(); }
    void f10OpensTheFileMenuAtItsFirstItem()
    {
        QFETCH(QByteArray, focus);
        OpenedWindow opened;
        QVERIFY(opened.activate());
        focusOn(opened, focus.constData());
        type(Qt::Key_F10);
        QTRY_COMPARE(
            QApplication::activePopupWidget(), opened.window->findChild<QMenu*>("mMenuFile"));
        QCOMPARE(opened.window->findChild<QMenu*>("mMenuFile")->activeAction(),
            opened.window->findChild<QAction*>("mMenuFileExit"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(opened.widget("edResistance")->property("text").toString(), QString());
    }

    void escapeClosesTheHelpWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QByteArray>("focus");
        QTest::newRow("Escape in the text") << int(Qt::Key_Escape) << 0 << QByteArray("memoHelp");
        QTest::newRow("Escape on Close") << int(Qt::Key_Escape) << 0 << QByteArray("btClose");
        QTest::newRow("Return on Close") << int(Qt::Key_Return) << 0 << QByteArray("btClose");
        QTest::newRow("keypad Enter on Close")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QByteArray("btClose");
    }
    void escapeClosesTheHelpWindow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QByteArray, focus);
        OpenedWindow opened;
        QVERIFY(opened.activate());
        opened.dir.write("help.txt", "Help text\n");
        TfHelp help;
        type(Qt::Key_F1);
        QVERIFY(help.isVisible());
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        help.findChild<QWidget*>(focus.constData())->setFocus(Qt::MouseFocusReason);
        type(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!help.isVisible());
        // F1 opens it again.
        QVERIFY(opened.activate());
        type(Qt::Key_F1);
        QVERIFY(help.isVisible());
    }

    // The text is no tab stop, so the scrolling keys scroll it from the Close button too.
    void theHelpScrollsByKeyboardFromClose()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        TfHelp help;
        QVERIFY(openLongHelp(opened, help));
        auto* memo = help.findChild<QPlainTextEdit*>("memoHelp");
        QCOMPARE(memo->focusPolicy(), Qt::ClickFocus);
        help.findChild<QWidget*>("btClose")->setFocus(Qt::MouseFocusReason);
        const auto lastLineShown = [memo] {
            return memo->cursorForPosition(memo->viewport()->rect().bottomLeft())
                .block()
                .text()
                .startsWith(u"KEYBOARD"_s);
        };
        const auto firstLine
            = [memo] { return memo->cursorForPosition(QPoint(0, 0)).block().text(); };
        QCOMPARE(firstLine(), u"line 1"_s);
        type(Qt::Key_Down);
        QCOMPARE(firstLine(), u"line 2"_s);
        type(Qt::Key_PageDown);
        const QString afterPage = firstLine();
        QVERIFY2(afterPage.mid(5).toInt() > 20, qPrintable(afterPage));
        type(Qt::Key_PageUp);
        type(Qt::Key_Up);
        QCOMPARE(firstLine(), u"line 1"_s);
        for (const auto& [toEnd, toStart] :
            { std::pair { QKeyCombination(Qt::Key_End), QKeyCombination(Qt::Key_Home) },
                std::pair { Qt::CTRL | Qt::Key_End, Qt::CTRL | Qt::Key_Home } }) {
            type(toEnd.key(), toEnd.keyboardModifiers());
            QVERIFY(lastLineShown());
            type(toStart.key(), toStart.keyboardModifiers());
            QCOMPARE(firstLine(), u"line 1"_s);
        }
        QVERIFY(help.isVisible());
    }

    // The text takes the focus as the window opens and is read from its caret, which the keys of
    // a text move, scrolling as it leaves the view; Tab still reaches only Close, and Shift+Tab
    // goes back from it.
    void theHelpTextIsReadFromItsCaret()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        TfHelp help;
        QVERIFY(openLongHelp(opened, help));
        auto* memo = help.findChild<QPlainTextEdit*>("memoHelp");
        QCOMPARE(QApplication::focusWidget(), memo);
        const auto caretLine = [memo] { return memo->textCursor().block().text(); };
        const auto firstLine
            = [memo] { return memo->cursorForPosition(QPoint(0, 0)).block().text(); };
        QCOMPARE(caretLine(), u"line 1"_s);
        type(Qt::Key_Down);
        QCOMPARE(caretLine(), u"line 2"_s);
        type(Qt::Key_Right);
        QCOMPARE(memo->textCursor().positionInBlock(), 1);
        type(Qt::Key_End);
        QCOMPARE(memo->textCursor().positionInBlock(), 6);
        type(Qt::Key_PageDown);
        QVERIFY2(firstLine().mid(5).toInt() > 20, qPrintable(firstLine()));
        QVERIFY(memo->viewport()->rect().contains(memo->cursorRect()));
        type(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(caretLine(), u"KEYBOARD"_s);
        type(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(caretLine(), u"line 1"_s);
        QCOMPARE(firstLine(), u"line 1"_s);
        QCOMPARE(memo->toPlainText(), QString::fromLatin1(longHelpText()));
        type(Qt::Key_Down);
        type(Qt::Key_Right);
        const int caret = memo->textCursor().position();
        type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), help.findChild<QWidget*>("btClose"));
        type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), help.findChild<QWidget*>("btClose"));
        // The way back that a screen reader's user tries first, to where the caret was.
        type(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), memo);
        QCOMPARE(memo->textCursor().position(), caret);
        QVERIFY(!memo->textCursor().hasSelection());
    }

    void escapeHidesTheAboutNotice()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        auto* notice = opened.window->findChild<QWidget*>("pAbout");
        auto* about = opened.window->findChild<QAction*>("mMenuHelpAbout");
        QTest::mouseClick(opened.widget("edResistance"), Qt::LeftButton);
        about->trigger();
        QVERIFY(notice->isVisible());
        type(Qt::Key_Escape); // the focus is in the main window
        QVERIFY(!notice->isVisible());
        about->trigger();
        QVERIFY(notice->isVisible());
        QTest::keyClick(notice, Qt::Key_Escape); // the notice has the focus
        QVERIFY(!notice->isVisible());
        QCOMPARE(QApplication::focusWidget(), opened.widget("edResistance"));
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<KeyboardTest>(argc, argv);
}

#include "keyboard_test.moc"
