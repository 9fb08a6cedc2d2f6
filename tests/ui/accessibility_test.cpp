// SPDX-License-Identifier: MIT
// What assistive technology finds: colour names for people who cannot tell the colours apart,
// and names, labels and groups for people who hear the window rather than see it.
#include "ui/aboutnotice.h"
#include "ui/resistors.h"

#include "boxanswerer.h"
#include "openedwindow.h"
#include "palettekeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QTest>

namespace {

// Counts the times a widget is shown, with its accessible description each time.
class ShowWatch : public QObject
{
public:
    explicit ShowWatch(QWidget* widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    QStringList descriptions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            descriptions << static_cast<QWidget*>(watched)->accessibleDescription();
        return false;
    }
};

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
                                                     : u"named "_qs + accessibleName(ring));
        }
        return result;
    }

private Q_SLOTS:
    void squaresAndRingsAreNamedByColour()
    {
        BoxAnswerer boxes;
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
        BoxAnswerer boxes({ QMessageBox::Ok });
        OpenedWindow opened;
        TfResistors& window = *opened.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto pressSquare = [&](const char* name) {
            auto* square = window.findChild<QAbstractButton*>(name);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(square);
            QVERIFY(face->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // The press action shows a button's click for a moment, as the platform's do; a
            // second press comes after it, as a screen reader's next command would.
            QTRY_VERIFY(!square->isDown());
        };
        // In the find mode a press changes nothing, as with the mouse.
        pressSquare("shRed");
        QCOMPARE(names(window, "shRing"), QStringList({ "empty", "empty", "empty", "empty" }));

        QTest::mouseClick(window.findChild<QWidget*>("rbResistance"), Qt::LeftButton);
        for (const char* name : { "shRed", "shRed", "shBlack", "shBlue" })
            pressSquare(name);
        QCOMPARE(names(window, "shRing"), QStringList({ "red", "red", "black", "empty" }));
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, QStringLiteral("blue is n/a for 4th ring!"));
        // Rings and other shapes offer nothing to press.
        QAccessibleInterface* ring
            = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("shRing1"));
        QVERIFY(!ring->actionInterface()
            || !ring->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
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
        BoxAnswerer boxes;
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
        // The drop-downs show their item as value and as text, where screen readers look.
        for (const auto& [name, item] : { std::pair { "cbUResistance", u"k\u03A9"_qs },
                 std::pair { "cbTolerance", u"-----"_qs } }) {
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
        BoxAnswerer boxes;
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
                    qPrintable(face->object() ? face->object()->objectName() : u"?"_qs));
            }
        }
    }

    void itemsChosenThroughTheirActionBecomeTheDropDownsItem()
    {
        BoxAnswerer boxes;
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
        BoxAnswerer boxes;
        OpenedWindow opened;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        if (determine) {
            QTest::mouseClick(opened.widget("rbResistance"), Qt::LeftButton);
            for (const char* name : { "shYellow", "shViolet", "shRed" })
                QTest::mouseClick(opened.widget(name), Qt::LeftButton);
        } else {
            QTest::keyClicks(opened.widget("edResistance"), QStringLiteral("4,6"));
        }
        QWidget* notice = opened.widget("resultsNotice");
        QCOMPARE(Face(notice)->role(), QAccessible::Notification);
        QCOMPARE(Face(notice)->text(QAccessible::Name), QStringLiteral("Results"));
        const ShowWatch watch(notice);
        QTest::mouseClick(opened.widget("btGo"), Qt::LeftButton);
        QCOMPARE(opened.lines().size(), determine ? 6 : 2);
        // Qt tells assistive technology of each showing, and screen readers speak a notification
        // as it shows; the install test reads the notice through the real bridge.
        QCOMPARE(watch.descriptions, QStringList { opened.lines().join(u'\n') });
        // Nobody sees it or reaches it by key or mouse.
        QVERIFY(notice->size().isEmpty());
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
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
