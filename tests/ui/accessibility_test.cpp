// SPDX-License-Identifier: MIT
// What assistive technology finds: colour names for people who cannot tell the colours apart,
// and names, labels and groups for people who hear the window rather than see it.
#include "ui/aboutnotice.h"
#include "ui/accessibility/announcement.h"
#include "ui/help.h"
#include "ui/resistors.h"

#include "boxanswerer.h"
#include "openedwindow.h"
#include "palettekeys.h"
#include "uitestmain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// What assistive technology is told to say, in order: each announcement that Qt raises, and
// each showing of a notification (its name, then its description), which screen readers speak
// as it shows. The install test reads the notice through the real bridge.
class SaidWatch : public QObject
{
public:
    SaidWatch()
    {
        qApp->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        s_watch = this;
        QAccessible::installUpdateHandler(&SaidWatch::update);
#endif
    }
    ~SaidWatch() override
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessible::installUpdateHandler(nullptr);
        s_watch = nullptr;
#endif
    }
    QStringList said;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(watched);
        if (face && face->role() == QAccessible::Notification) {
            const QString name = face->text(QAccessible::Name);
            const QString description = face->text(QAccessible::Description);
            said << (name.isEmpty() ? description : name + u'\n' + description);
        }
        return false;
    }

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    static void update(QAccessibleEvent* event)
    {
        if (event->type() == QAccessible::Announcement)
            s_watch->said << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
    static inline SaidWatch* s_watch = nullptr;
#endif
};

// Whether everything said has been told to assistive technology: before Qt 6.8 they take turns.
bool NothingWaitsToBeSaid()
{
    const QWidgetList widgets = QApplication::allWidgets();
    return std::none_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
        const auto* announcement = qobject_cast<Announcement*>(widget);
        return announcement && announcement->hasWaiting();
    });
}

QAccessibleInterface* Face(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every interface below root, depth first.
void Walk(QAccessibleInterface* root, QList<QAccessibleInterface*>& found)
{
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            found << child;
            Walk(child, found);
        }
    }
}

// Every palette key, each followed by Clear, and what a screen reader says to them.
std::pair<QList<int>, QStringList> EveryColourEachCleared()
{
    QList<int> keys;
    QStringList said;
    for (const PaletteKey& palette : kPaletteKeys) {
        keys << palette.key << Qt::Key_Backspace;
        said << u"ring 1: "_s + QString::fromLatin1(palette.colour) << "ring 1 cleared";
    }
    return { keys, said };
}

// A box that a job or a file opens, and what leads to it.
struct BoxScenario
{
    const char* name;
    bool helpFile;
    void (*leadIn)(OpenedWindow&);
    void (*open)(OpenedWindow&);
};

void Paint(OpenedWindow& opened, std::initializer_list<const char*> squares)
{
    QTest::mouseClick(opened.widget("rbResistance"), Qt::LeftButton);
    for (const char* square : squares)
        QTest::mouseClick(opened.widget(square), Qt::LeftButton);
}

const BoxScenario kBoxScenarios[] = {
    { "a found value at the limit", true,
        [](OpenedWindow& opened) {
            QTest::keyClicks(opened.widget("edResistance"), QStringLiteral("150"));
            QTest::keyClick(opened.widget("cbUResistance"), Qt::Key_End);
        },
        [](OpenedWindow& opened) { QTest::mouseClick(opened.widget("btGo"), Qt::LeftButton); } },
    { "an invalid 4th ring", true,
        [](OpenedWindow& opened) { Paint(opened, { "shBrown", "shBlack", "shRed" }); },
        [](OpenedWindow& opened) { QTest::mouseClick(opened.widget("shBlue"), Qt::LeftButton); } },
    { "two black rings", true,
        [](OpenedWindow& opened) { Paint(opened, { "shBlack", "shBlack" }); },
        [](OpenedWindow& opened) { QTest::mouseClick(opened.widget("btGo"), Qt::LeftButton); } },
    { "a missing file", false, [](OpenedWindow&) {},
        [](OpenedWindow& opened) { Choose(opened.window->findChild<QAction*>("mMenuHelpHelp")); } },
};

// What a run leaves behind in the windows and what was said on the way.
struct Outcome
{
    QStringList lines;
    QList<QColor> rings;
    QList<QColor> resultRings;
    QStringList said;
    QStringList boxes;
    QList<bool> shown; // the main window, the help, the About notice
    QString value;
    bool determine;
};

// Every button that assistive technology presses by a queued click, the other mode, the value
// field's text and the items of the Help menu (Exit would leave the box without its window).
void PressEverything(OpenedWindow& opened, TfHelp& help)
{
    for (QWidget* button : { opened.widget("btGo"), opened.widget("btReset"),
             opened.widget("btClear"), opened.widget("shRed"), opened.widget("pAboutClose"),
             help.findChild<QWidget*>("btClose") })
        Face(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The mode that is not checked, and a value typed in.
    const char* mode
        = opened.widget("rbResistor")->property("checked").toBool() ? "rbResistance" : "rbResistor";
    Face(opened.widget(mode))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    Face(opened.widget("edResistance"))
        ->editableTextInterface()
        ->insertText(0, QStringLiteral("4"));
    Face(opened.widget("edResistance"))->setText(QAccessible::Value, QStringLiteral("47"));
    for (const char* item : { "mMenuHelpAbout", "mMenuHelpHelp" })
        opened.window->findChild<QAction*>(item)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// The scenario with the About notice and, where it has its file, the help open; with the
// presses behind its box or without them.
Outcome RunBehindABox(const BoxScenario& scenario, bool pressBehind)
{
    BoxAnswerer boxes({ QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok });
    OpenedWindow opened;
    if (scenario.helpFile)
        opened.dir.write("help.txt", "HELP\n");
    TfHelp help;
    scenario.leadIn(opened);
    opened.window->findChild<QAction*>("mMenuHelpAbout")->trigger();
    if (scenario.helpFile)
        Choose(opened.window->findChild<QAction*>("mMenuHelpHelp"));
    if (!QTest::qWaitFor(NothingWaitsToBeSaid))
        qWarning("something said is still waiting");
    const SaidWatch watch;
    if (pressBehind)
        boxes.whileOpen = [&] { PressEverything(opened, help); };
    scenario.open(opened);
    QCoreApplication::processEvents();
    if (!QTest::qWaitFor(NothingWaitsToBeSaid))
        qWarning("something said is still waiting");
    Outcome outcome { opened.lines(), opened.shownRings("shRing"), opened.shownRings("shRRing"),
        watch.said, {},
        { opened.window->isVisible(), help.isVisible(), opened.widget("pAbout")->isVisible() },
        opened.widget("edResistance")->property("text").toString(),
        opened.widget("rbResistance")->property("checked").toBool() };
    // The fixture's folder, which a missing file's report names in the system's separators, is
    // another in each run.
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    for (const SeenBox& box : boxes.seen)
        outcome.boxes << QString(box.text).replace(folder, QStringLiteral("DIR"));
    return outcome;
}

// Answers of the results box after a determine of yellow, violet and red, its caret at the end,
// and of the help's text "HELP\n\nKEYBOARD\nF1 opens this window.", its caret at the start. The
// results' longer lines wrap in the wider face that the tests see under wine, so only their short
// last lines are asked for by line.
struct TextAnswer
{
    const char* name;
    const char* box;
    QString (QAccessibleTextInterface::*question)(
        int, QAccessible::TextBoundaryType, int*, int*) const;
    int offset;
    QAccessible::TextBoundaryType boundary;
    const char16_t* item;
    int start;
    int end;
};

constexpr auto kBefore = &QAccessibleTextInterface::textBeforeOffset;
constexpr auto kAt = &QAccessibleTextInterface::textAtOffset;
constexpr auto kAfter = &QAccessibleTextInterface::textAfterOffset;

const TextAnswer kTextAnswers[] = {
    { "help: a line break is a character", "memoHelp", kAt, 4, QAccessible::CharBoundary, u"\n", 4,
        5 },
    { "help: the first line", "memoHelp", kAt, 0, QAccessible::LineBoundary, u"HELP\n", 0, 5 },
    { "help: an empty line", "memoHelp", kAt, 5, QAccessible::LineBoundary, u"\n", 5, 6 },
    { "help: the line before an empty one", "memoHelp", kBefore, 5, QAccessible::LineBoundary,
        u"HELP\n", 0, 5 },
    { "help: the line after an empty one", "memoHelp", kAfter, 5, QAccessible::LineBoundary,
        u"KEYBOARD\n", 6, 15 },
    { "help: the last line at the end", "memoHelp", kAt, -1, QAccessible::LineBoundary,
        u"F1 opens this window.", 15, 36 },
    { "help: no line after the last", "memoHelp", kAfter, 20, QAccessible::LineBoundary, u"", 20,
        20 },
    { "help: the word at the caret", "memoHelp", kAt, -2, QAccessible::WordBoundary, u"HELP", 0,
        4 },
    { "help: the word before the full stop", "memoHelp", kBefore, -1, QAccessible::WordBoundary,
        u"window", 29, 35 },
    { "help: the whole text", "memoHelp", kAt, 10, QAccessible::NoBoundary,
        u"HELP\n\nKEYBOARD\nF1 opens this window.", 0, 36 },
    { "results: a sentence is a line", "memoResults", kAt, 45, QAccessible::SentenceBoundary,
        u" 2nd ring = violet; 2nd digit value = 7\n", 40, 80 },
    { "results: the line at the caret, the last", "memoResults", kAt, -2, QAccessible::LineBoundary,
        u" Resistance = 4.7 k\u03A9", 169, 189 },
    { "results: the empty line before the last", "memoResults", kBefore, -2,
        QAccessible::LineBoundary, u"\n", 168, 169 },
    { "results: no line after the last", "memoResults", kAfter, -1, QAccessible::LineBoundary, u"",
        189, 189 },
    { "results: the last character", "memoResults", kBefore, -1, QAccessible::CharBoundary,
        u"\u03A9", 188, 189 },
    { "results: no character at the end", "memoResults", kAt, 189, QAccessible::CharBoundary, u"",
        189, 189 },
};

// Whatever the question, an offset outside the text gets nothing, and any other an item that is
// the text between the offsets it names.
void CheckItem(const QString& whole, int offset, const QString& item, int start, int end)
{
    if (offset < -2 || offset > whole.size()) {
        QCOMPARE(item, QString());
        QCOMPARE(std::pair(start, end), std::pair(-1, -1));
        return;
    }
    QVERIFY2(0 <= start && start <= end && end <= whole.size(),
        qPrintable(u"%1 to %2"_s.arg(start).arg(end)));
    QCOMPARE(item, whole.mid(start, end - start));
}

// A character of the text lies where the box shows it, a line break too, with a width of its
// own; an offset outside the text has no place.
void CheckCharacterRect(QPlainTextEdit* box, QAccessibleTextInterface* text, int offset)
{
    const QRect rect = text->characterRect(offset);
    if (offset < 0 || offset >= text->characterCount()) {
        QCOMPARE(rect, QRect());
        return;
    }
    QTextCursor at(box->document());
    at.setPosition(offset);
    QVERIFY2(!rect.isEmpty(), qPrintable(u"offset %1"_s.arg(offset)));
    QCOMPARE(rect.topLeft(), box->viewport()->mapToGlobal(box->cursorRect(at).topLeft()));
}

// Every question on the box's text, by every boundary, at offsets around its start, its end and
// its line breaks, and outside it.
void AskEverything(QPlainTextEdit* box)
{
    QAccessibleTextInterface* text = Face(box)->textInterface();
    const QString whole = box->toPlainText();
    const int count = text->characterCount();
    QCOMPARE(text->text(0, count), whole);
    QList<int> offsets { -5, -2, -1, 0, 1, count - 1, count, count + 7 };
    for (qsizetype at = whole.indexOf(u'\n'); at >= 0; at = whole.indexOf(u'\n', at + 1))
        offsets << int(at);
    for (int offset : offsets) {
        for (int boundary = QAccessible::CharBoundary; boundary <= QAccessible::NoBoundary;
            ++boundary) {
            for (auto question : { kBefore, kAt, kAfter }) {
                int start = 0;
                int end = 0;
                const QString item = (text->*question)(
                    offset, QAccessible::TextBoundaryType(boundary), &start, &end);
                CheckItem(whole, offset, item, start, end);
            }
        }
        int start = 0;
        int end = 0;
        QCOMPARE(text->attributes(offset, &start, &end), QString());
        const bool inside = offset >= -2 && offset <= count;
        QCOMPARE(std::pair(start, end), inside ? std::pair(0, count) : std::pair(-1, -1));
        CheckCharacterRect(box, text, offset);
    }
}
} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private:
    static QString accessibleName(QWidget* widget)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }
    // The colours of the rings prefix1 to prefix4 as their tooltips and names tell them.
    static QStringList names(TfResistors& window, const char* prefix)
    {
        QStringList result;
        for (int i = 1; i <= 4; ++i) {
            QWidget* ring = window.findChild<QWidget*>(prefix + QString::number(i));
            // A name that says something else than the tooltip is a fault too.
            const QString named = QStringLiteral("ring %1: %2").arg(i).arg(ring->toolTip());
            result << (accessibleName(ring) == named ? ring->toolTip()
                                                     : u"named "_s + accessibleName(ring));
        }
        return result;
    }

private Q_SLOTS:
    void squaresAndRingsAreNamedByColour()
    {
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (const PaletteKey& palette : kPaletteKeys) {
            QWidget* square = window.findChild<QWidget*>(palette.square);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(square);
            const QString key = QString::fromLatin1(palette.keyText);
            const QString withKey = QStringLiteral("%1 (%2)").arg(palette.colour, key);
            QCOMPARE(face->text(QAccessible::Name), QString::fromLatin1(palette.colour));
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
        BoxAnswerer boxes({ QMessageBox::Ok, QMessageBox::Ok });
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto press = [&](const char* name) {
            QAccessibleInterface* face = Face(window.findChild<QAbstractButton*>(name));
            QVERIFY(face->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        // In the find mode a press changes nothing, as with the mouse.
        press("shRed");
        QCoreApplication::processEvents();
        QCOMPARE(names(window, "shRing"), QStringList({ "empty", "empty", "empty", "empty" }));

        // Presses as quick as a tool sends them each count, in order.
        QTest::mouseClick(window.findChild<QWidget*>("rbResistance"), Qt::LeftButton);
        for (const char* name : { "shRed", "shRed", "shBlack" })
            press(name);
        QTRY_COMPARE(names(window, "shRing"), QStringList({ "red", "red", "black", "empty" }));
        // The action has returned before its box opens, so the tool has its answer at once.
        press("shBlue");
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(boxes.seen.size(), 0);
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, QStringLiteral("blue is n/a for 4th ring!"));
        QCOMPARE(names(window, "shRing"), QStringList({ "red", "red", "black", "empty" }));
        // Clear, Go! and Reset answer as the squares do, and count each press too.
        for (const char* name : { "btClear", "btClear" })
            press(name);
        QTRY_COMPARE(names(window, "shRing"), QStringList({ "red", "empty", "empty", "empty" }));
        press("btGo");
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(boxes.seen.size(), 1);
        QTRY_COMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[1].caption, QStringLiteral("Invalid ring colors"));
        // Rings and other shapes offer nothing to press.
        QAccessibleInterface* ring
            = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("shRing1"));
        QVERIFY(!ring->actionInterface()
            || !ring->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
    }

    // Help may report a missing file in a box: its menu item, pressed by assistive technology,
    // answers before the box opens.
    void assistiveTechnologyChoosesHelpWithoutWaitingForItsBox()
    {
        BoxAnswerer boxes({ QMessageBox::Ok });
        OpenedWindow opened;
        TfHelp help;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        QAccessibleInterface* menu
            = QAccessible::queryAccessibleInterface(opened.window->findChild<QMenu*>("mMenuHelp"));
        QAccessibleInterface* item = nullptr;
        for (int i = 0; i < menu->childCount(); ++i) {
            if (menu->child(i)->text(QAccessible::Name).remove(u'&') == QLatin1String("Help"))
                item = menu->child(i);
        }
        QVERIFY(item && item->actionInterface());
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(boxes.seen.size(), 0);
        QTRY_COMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen[0].text.startsWith(QStringLiteral("Unable to open file \"help.txt\"")));
        QVERIFY(!help.isVisible());
    }

    void controlsAreNamedAndLabelled_data()
    {
        QTest::addColumn<bool>("determine");
        QTest::newRow("find mode") << false;
        QTest::newRow("determine mode") << true;
    }
    void controlsAreNamedAndLabelled()
    {
        QFETCH(bool, determine);
        OpenedWindow opened;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        if (determine)
            QTest::mouseClick(opened.widget("rbResistance"), Qt::LeftButton);

        const char* named[][2] = { { "rbResistor", "Find standard resistor" },
            { "rbResistance", "Determine resistance value" },
            { "edResistance", "Resistance value" }, { "cbUResistance", "Unit" },
            { "cbTolerance", "Tolerance" }, { "memoResults", "Results" }, { "btClear", "Clear" },
            { "btGo", "Go!" }, { "btReset", "Reset" } };
        for (const auto& [name, text] : named)
            QCOMPARE(accessibleName(opened.widget(name)), QString::fromUtf8(text));
        // The drop-downs show their item as value and as text, where screen readers look, the
        // dashes in words.
        for (const auto& [name, item] : { std::pair { "cbUResistance", u"k\u03A9"_s },
                 std::pair { "cbTolerance", u"no tolerance"_s } }) {
            QAccessibleInterface* face = Face(opened.widget(name));
            QCOMPARE(face->role(), QAccessible::ComboBox);
            QCOMPARE(face->text(QAccessible::Value), item);
            QVERIFY(face->textInterface());
            QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()), item);
        }

        // The labels label their fields.
        for (const auto& [field, label] :
            { std::pair { "edResistance", "Label1" }, std::pair { "cbTolerance", "Label3" } }) {
            const auto labels = Face(opened.widget(field))->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.front().first->object(), opened.widget(label));
        }
    }

    void drawingsAreGroupsAndNothingFocusableIsNameless_data()
    {
        controlsAreNamedAndLabelled_data();
    }
    void drawingsAreGroupsAndNothingFocusableIsNameless()
    {
        QFETCH(bool, determine);
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (determine)
            QTest::mouseClick(opened.widget("rbResistance"), Qt::LeftButton);

        // Each drawn resistor is a named group holding its four rings in order.
        for (const auto& [prefix, group] : { std::pair { "shRing", "Rings to decode" },
                 std::pair { "shRRing", "Standard resistor" } }) {
            QAccessibleInterface* parent = Face(opened.widget(prefix + QByteArray("1")))->parent();
            QCOMPARE(parent->role(), QAccessible::Grouping);
            QCOMPARE(parent->text(QAccessible::Name), QString::fromLatin1(group));
            int previous = -1;
            for (int i = 1; i <= 4; ++i) {
                QAccessibleInterface* ring = Face(opened.widget(prefix + QByteArray::number(i)));
                QCOMPARE(ring->parent()->object(), parent->object());
                QVERIFY(parent->indexOfChild(ring) > previous);
                previous = parent->indexOfChild(ring);
                QCOMPARE(ring->text(QAccessible::Name), QStringLiteral("ring %1: empty").arg(i));
            }
        }

        // Nothing that takes the focus is nameless; nor is any shape of the drawings.
        QList<QAccessibleInterface*> all;
        Walk(Face(&window), all);
        for (QAccessibleInterface* face : all) {
            const bool shape = face->parent() && face->parent()->role() == QAccessible::Grouping;
            if (face->state().focusable || shape) {
                QVERIFY2(!face->text(QAccessible::Name).isEmpty(),
                    qPrintable(face->object() ? face->object()->objectName() : u"?"_s));
            }
        }
    }

    void itemsChosenThroughTheirActionBecomeTheDropDownsItem()
    {
        OpenedWindow opened;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        auto* tolerance = opened.window->findChild<QComboBox*>("cbTolerance");
        QAccessibleInterface* list = Face(tolerance)->child(0);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Tolerance"));
        const auto toggle = [&](const QString& text) {
            for (int i = 0; i < list->childCount(); ++i) {
                if (list->child(i)->text(QAccessible::Name) == text) {
                    list->child(i)->actionInterface()->doAction(
                        QAccessibleActionInterface::toggleAction());
                    return;
                }
            }
            QFAIL(qPrintable(text));
        };
        // With the list closed, as a screen reader finds it, and open.
        toggle(QStringLiteral("  5%"));
        QTRY_COMPARE(tolerance->currentText(), QStringLiteral("  5%"));
        tolerance->showPopup();
        toggle(QStringLiteral("20%"));
        QTRY_COMPARE(tolerance->currentText(), QStringLiteral("20%"));
        QTRY_VERIFY(!tolerance->view()->isVisible());
        // Moving through the open list by key chooses nothing until Enter, as before.
        tolerance->showPopup();
        QTest::keyClick(tolerance->view(), Qt::Key_Up);
        QCoreApplication::processEvents();
        QCOMPARE(tolerance->currentText(), QStringLiteral("20%"));
        QTest::keyClick(tolerance->view(), Qt::Key_Escape);
        QTRY_VERIFY(!tolerance->view()->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(tolerance->currentText(), QStringLiteral("20%"));
    }

    void goAnnouncesTheResults_data()
    {
        QTest::addColumn<bool>("determine");
        QTest::newRow("find mode") << false;
        QTest::newRow("determine mode") << true;
    }
    void goAnnouncesTheResults()
    {
        QFETCH(bool, determine);
        OpenedWindow opened;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        if (determine) {
            QTest::mouseClick(opened.widget("rbResistance"), Qt::LeftButton);
            for (const char* name : { "shYellow", "shViolet", "shRed" })
                QTest::mouseClick(opened.widget(name), Qt::LeftButton);
        } else {
            QTest::keyClicks(opened.widget("edResistance"), QStringLiteral("4,6"));
        }
        QWidget* notice = opened.widget("announcement");
        QCOMPARE(Face(notice)->role(), QAccessible::Notification);
        QTRY_VERIFY(NothingWaitsToBeSaid());
        const SaidWatch watch;
        QTest::mouseClick(opened.widget("btGo"), Qt::LeftButton);
        QCOMPARE(opened.lines().size(), determine ? 6 : 2);
        // A find's rings follow its lines, as the lower drawing shows them.
        const QString results = u"Results\n"_s + opened.lines().join(u'\n')
            + (determine ? u""_s : u"\nrings: yellow, violet, red, no tolerance ring"_s);
        QTRY_VERIFY(NothingWaitsToBeSaid());
        QCOMPARE(watch.said, QStringList { results });
        // Each Go! again, with the same results.
        QTest::mouseClick(opened.widget("btGo"), Qt::LeftButton);
        QTRY_VERIFY(NothingWaitsToBeSaid());
        QCOMPARE(watch.said, QStringList({ results, results }));
        // Nobody sees it or reaches it by key or mouse.
        QVERIFY(notice->size().isEmpty());
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    }

    void tabbingIntoTheEmptyValueFieldTellsOfNoSelection()
    {
        OpenedWindow opened;
        QVERIFY(opened.activate());
        opened.widget("rbResistor")->setFocus(Qt::TabFocusReason);
        // Qt tells screen readers of each selection change, before it tells them of the focus,
        // and they then move their focus without a word.
        const QSignalSpy selections(opened.widget("edResistance"), SIGNAL(selectionChanged()));
        QTest::keyClick(opened.widget("rbResistor"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), opened.widget("edResistance"));
        QCOMPARE(selections.count(), 0);
        // With a text, Tab still selects it all.
        QTest::keyClicks(opened.widget("edResistance"), QStringLiteral("4,6"));
        QTest::keyClick(opened.widget("edResistance"), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(opened.widget("edResistance")->property("selectedText").toString(), u"4,6"_s);
    }

    // What each action by key makes a screen reader say, once; RESULTS stands for the lines of
    // the results box.
    void eachChangeIsAnnouncedOnce_data()
    {
        QTest::addColumn<bool>("determine");
        QTest::addColumn<QByteArray>("focus");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("said");
        const auto row = [](const char* name, bool determine, const char* focus,
                             const QList<int>& keys, const QStringList& said) {
            QTest::newRow(name) << determine << QByteArray(focus) << keys << said;
        };
        row("unit, Down", false, "cbUResistance", { Qt::Key_Down }, { u"M\u03A9"_s });
        row("unit, G", false, "cbUResistance", { Qt::Key_G }, { u"G\u03A9"_s });
        row("tolerance, Up and Down", true, "cbTolerance", { Qt::Key_Up, Qt::Key_Down },
            { "20%", "no tolerance" });
        row("tolerance, 5", false, "cbTolerance", { Qt::Key_5 }, { "5%" });
        row("tolerance, Down past the last item", false, "cbTolerance", { Qt::Key_Down }, {});
        // A key pressed again at once paints the next ring too.
        row("one key twice", true, "rbResistance", { Qt::Key_1, Qt::Key_1 },
            { "ring 1: brown", "ring 2: brown" });
        row("four rings", true, "rbResistance", { Qt::Key_4, Qt::Key_7, Qt::Key_2, Qt::Key_G },
            { "ring 1: yellow", "ring 2: violet", "ring 3: red", "ring 4: gold" });
        const auto [everyColour, everyColourSaid] = EveryColourEachCleared();
        row("every colour, each cleared", true, "btClear", everyColour, everyColourSaid);
        row("a fifth colour", true, "btGo",
            { Qt::Key_1, Qt::Key_0, Qt::Key_2, Qt::Key_G, Qt::Key_S },
            { "ring 1: brown", "ring 2: black", "ring 3: red", "ring 4: gold",
                "four rings already" });
        row("Clear with no ring", true, "btGo", { Qt::Key_Backspace }, { "no ring to clear" });
        row("keys in the find mode", false, "btGo", { Qt::Key_4, Qt::Key_Backspace }, {});
        row("Reset", true, "btReset", { Qt::Key_1, Qt::Key_Space }, { "ring 1: brown", "reset" });
        row("Go! finds", false, "edResistance",
            { Qt::Key_4, Qt::Key_Comma, Qt::Key_6, Qt::Key_Return },
            { "RESULTS\nrings: yellow, violet, red, no tolerance ring" });
        row("Go! twice", false, "edResistance", { Qt::Key_4, Qt::Key_Return, Qt::Key_Return },
            { "RESULTS\nrings: orange, white, red, no tolerance ring",
                "RESULTS\nrings: orange, white, red, no tolerance ring" });
        // After Go! the count starts again, which the next colour tells, with the rings that stay
        // painted, as they are seen.
        row("Go! determines, then ring 1 again", true, "btGo",
            { Qt::Key_4, Qt::Key_7, Qt::Key_2, Qt::Key_Space, Qt::Key_1, Qt::Key_0 },
            { "ring 1: yellow", "ring 2: violet", "ring 3: red", "RESULTS",
                "ring 1: brown; still painted from before: ring 2: violet, ring 3: red",
                "ring 2: black; still painted from before: ring 3: red" });
        row("Go! determines, then Clear", true, "btGo",
            { Qt::Key_4, Qt::Key_7, Qt::Key_2, Qt::Key_G, Qt::Key_Space, Qt::Key_Backspace },
            { "ring 1: yellow", "ring 2: violet", "ring 3: red", "ring 4: gold", "RESULTS",
                "no ring to clear; still painted from before: ring 1: yellow, ring 2: violet, "
                "ring 3: red, ring 4: gold" });
    }
    void eachChangeIsAnnouncedOnce()
    {
        QFETCH(bool, determine);
        QFETCH(QByteArray, focus);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, said);
        OpenedWindow opened;
        QVERIFY(opened.activate());
        if (determine)
            QTest::mouseClick(opened.widget("rbResistance"), Qt::LeftButton);
        opened.widget(focus.constData())->setFocus(Qt::TabFocusReason);
        QVERIFY(opened.widget("announcement"));
        const SaidWatch watch;
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        said.replaceInStrings(u"RESULTS"_s, u"Results\n"_s + opened.lines().join(u'\n'));
        QTRY_VERIFY(NothingWaitsToBeSaid());
        QCOMPARE(watch.said, said);
    }

    void theAboutNoticeAndTheHelpAreAnnouncedAsTheyShow()
    {
        OpenedWindow opened;
        opened.dir.write("help.txt", "HELP\n\nKEYBOARD\nF1 opens this window.");
        TfHelp help;
        const SaidWatch watch;
        opened.window->findChild<QAction*>("mMenuHelpAbout")->trigger();
        QCOMPARE(watch.said.size(), 1);
        QVERIFY2(watch.said[0].startsWith(u"About Tarnvik\nElectronics application:\n"
                                          u"Tarnvik calculator\n\nVersion 1.0"_s),
            qPrintable(watch.said[0]));
        // Its going is said too, by the menu and by Escape alike.
        opened.window->findChild<QAction*>("mMenuHelpAbout")->trigger();
        opened.window->findChild<QAction*>("mMenuHelpAbout")->trigger();
        QVERIFY(opened.activate());
        QTest::keyClick(opened.window.get(), Qt::Key_Escape);
        QVERIFY(!opened.widget("pAbout")->isVisible());
        QTRY_VERIFY(NothingWaitsToBeSaid());
        QCOMPARE(watch.said.mid(1),
            QStringList({ u"About Tarnvik closed"_s, watch.said[0], u"About Tarnvik closed"_s }));

        // Each opening of the help says how to read on, not the text, nor the title that the
        // window's activation says.
        QVERIFY(help.findChild<QWidget*>("announcement"));
        for (int opening = 1; opening <= 2; ++opening) {
            Choose(opened.window->findChild<QAction*>("mMenuHelpHelp"));
            help.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&help));
            QTRY_VERIFY(NothingWaitsToBeSaid());
            QCOMPARE(watch.said.size(), 4 + opening);
            QCOMPARE(watch.said.back(),
                u"Read the help line by line with the arrow keys; Escape closes it."_s);
            QCOMPARE(QApplication::focusWidget(), help.findChild<QWidget*>("memoHelp"));
            QVERIFY(opened.activate());
            Choose(opened.window->findChild<QAction*>("mMenuHelpHelp"));
            QVERIFY(!help.isVisible());
        }
    }

    // The help's text is read from its caret, line by line, each line where the screen shows
    // it, also the lines far below the view, which review of the screen and say-all go through.
    void theHelpIsReadLineByLineFromItsCaret()
    {
        OpenedWindow opened;
        QByteArray text;
        for (int line = 1; line <= 120; ++line)
            text += "line " + QByteArray::number(line) + " of the help\n";
        text += "last";
        opened.dir.write("help.txt", text);
        TfHelp help;
        Choose(opened.window->findChild<QAction*>("mMenuHelpHelp"));
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        auto* memo = help.findChild<QPlainTextEdit*>("memoHelp");
        QAccessibleInterface* face = Face(memo);
        QCOMPARE(face->text(QAccessible::Name), u"Help text"_s);
        QVERIFY(face->state().readOnly);
        QAccessibleTextInterface* reading = face->textInterface();
        QVERIFY(reading);
        int start = 0;
        int end = 0;
        QCOMPARE(reading->textAtOffset(-2, QAccessible::LineBoundary, &start, &end),
            u"line 1 of the help\n"_s);
        QTest::keyClick(memo, Qt::Key_Down);
        QCOMPARE(reading->cursorPosition(), 19);
        QCOMPARE(reading->textAtOffset(-2, QAccessible::LineBoundary, &start, &end),
            u"line 2 of the help\n"_s);
        QCOMPARE(reading->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), u"line"_s);
        QCOMPARE(reading->textAfterOffset(-2, QAccessible::LineBoundary, &start, &end),
            u"line 3 of the help\n"_s);
        QCOMPARE(reading->textBeforeOffset(-2, QAccessible::LineBoundary, &start, &end),
            u"line 1 of the help\n"_s);
        QCOMPARE(reading->textAtOffset(-1, QAccessible::LineBoundary, &start, &end), u"last"_s);

        // Line by line to the end, each line below the one before, a line's height apart, and
        // the caret's line where the box shows the caret; from the top of the text, then scrolled
        // to its end, with the lines above the view.
        const int height = reading->characterRect(0).height();
        QVERIFY(height > 0);
        for (const bool scrolled : { false, true }) {
            if (scrolled)
                QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QList<int> tops;
            for (int offset = 0; offset < reading->characterCount(); offset = end) {
                reading->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
                QCOMPARE(start, offset);
                tops << reading->characterRect(offset).top();
            }
            QCOMPARE(tops.size(), 121);
            for (int line = 1; line < tops.size(); ++line)
                QCOMPARE(tops[line] - tops[line - 1], height);
            QTextCursor lineStart = memo->textCursor();
            lineStart.movePosition(QTextCursor::StartOfBlock);
            QCOMPARE(scrolled ? tops.back() : tops[1],
                memo->viewport()->mapToGlobal(memo->cursorRect(lineStart).topLeft()).y());
        }
        // Offsets outside the text ask for nothing.
        QCOMPARE(reading->characterRect(-3), QRect());
        QCOMPARE(reading->characterRect(1 << 20), QRect());
        QCOMPARE(
            reading->textAtOffset(1 << 20, QAccessible::LineBoundary, &start, &end), QString());
        QCOMPARE(reading->text(-4, 1 << 20), memo->toPlainText());
    }

    // Every question on the results box and the help's text is answered, whatever its offset
    // and boundary, with the text between the offsets it gives; where the text is known, with the
    // item that a screen reader is to read.
    void everyTextQuestionIsAnswered()
    {
        OpenedWindow opened;
        opened.dir.write("help.txt", "HELP\n\nKEYBOARD\nF1 opens this window.\n");
        TfHelp help;
        Paint(opened, { "shYellow", "shViolet", "shRed" });
        QTest::mouseClick(opened.widget("btGo"), Qt::LeftButton);
        Choose(opened.window->findChild<QAction*>("mMenuHelpHelp"));
        auto* results = opened.window->findChild<QPlainTextEdit*>("memoResults");
        auto* helpText = help.findChild<QPlainTextEdit*>("memoHelp");
        for (QPlainTextEdit* box : { results, helpText }) {
            AskEverything(box);
            if (QTest::currentTestFailed())
                return;
        }
        for (const TextAnswer& row : kTextAnswers) {
            QPlainTextEdit* box = QByteArrayView(row.box) == "memoHelp" ? helpText : results;
            int start = 0;
            int end = 0;
            const QString item = (Face(box)->textInterface()->*row.question)(
                row.offset, row.boundary, &start, &end);
            QVERIFY2(std::tuple(item, start, end)
                    == std::tuple(QString::fromUtf16(row.item), row.start, row.end),
                qPrintable(u"%1: \"%2\" from %3 to %4"_s.arg(row.name, item).arg(start).arg(end)));
        }
    }

    // Qt gives a window behind a message box no click and no key, and so nothing that assistive
    // technology does there may change it either: every press behind each box leaves the
    // results, the rings, the windows and what was said as they are without it.
    void pressesBehindABoxChangeNothing_data()
    {
        QTest::addColumn<int>("scenario");
        for (int i = 0; i < int(std::size(kBoxScenarios)); ++i)
            QTest::newRow(kBoxScenarios[i].name) << i;
    }
    void pressesBehindABoxChangeNothing()
    {
        QFETCH(int, scenario);
        const Outcome alone = RunBehindABox(kBoxScenarios[scenario], false);
        QCOMPARE(alone.boxes.size(), 1);
        const Outcome pressed = RunBehindABox(kBoxScenarios[scenario], true);
        QCOMPARE(pressed.boxes, alone.boxes);
        QCOMPARE(pressed.lines, alone.lines);
        QCOMPARE(pressed.rings, alone.rings);
        QCOMPARE(pressed.resultRings, alone.resultRings);
        QCOMPARE(pressed.said, alone.said);
        QCOMPARE(pressed.shown, alone.shown);
        QCOMPARE(pressed.value, alone.value);
        QCOMPARE(pressed.determine, alone.determine);
    }

    void theNoticesCloseButtonCanBePressed()
    {
        OpenedWindow opened;
        auto* notice = opened.window->findChild<AboutNotice*>("pAbout");
        opened.window->findChild<QAction*>("mMenuHelpAbout")->trigger();
        QVERIFY(notice->isVisible());
        QAccessibleInterface* close = Face(notice->findChild<QWidget*>("pAboutClose"));
        QCOMPARE(close->role(), QAccessible::Button);
        QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Close"));
        QVERIFY(close->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!notice->isVisible());
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<AccessibilityTest>(argc, argv);
}

#include "accessibility_test.moc"
