// SPDX-License-Identifier: MIT
// The program's own accessible interface of each kind, whenever the kind is given: before anything
// asked for the widget's interface, or after Qt had made its own.
#include "ui/accessibility/accessiblekind.h"
#include "ui/accessibility/ownaccessiblewidget.h"
#include "ui/dropdownwidget.h"
#include "ui/editwidget.h"
#include "ui/resultsboxwidget.h"

#include "uitestmain.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Qt makes a widget's interface the first time anything asks for it, and keeps it.
void AskForInterface(QWidget* widget)
{
    QAccessible::queryAccessibleInterface(widget);
}

QWidget* Given(QWidget* widget, AccessibleKind kind)
{
    GiveAccessibleKind(widget, kind);
    return widget;
}

QWidget* GivenAfterAsked(QWidget* widget, AccessibleKind kind)
{
    AskForInterface(widget);
    return Given(widget, kind);
}

// A button given the kind after its text was set, which makes Qt ask for its interface.
QWidget* ButtonGivenAfterText(QWidget* parent)
{
    return Given(new QPushButton(QStringLiteral("Go!"), parent), AccessibleKind::QueuedPress);
}

QWidget* ButtonGivenBeforeText(QWidget* parent)
{
    auto* button
        = static_cast<QPushButton*>(Given(new QPushButton(parent), AccessibleKind::QueuedPress));
    button->setText(QStringLiteral("Go!"));
    return button;
}

QWidget* ButtonGivenAfterAsked(QWidget* parent)
{
    return GivenAfterAsked(
        new QPushButton(QStringLiteral("Go!"), parent), AccessibleKind::QueuedPress);
}

struct KindRow
{
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    AccessibleKind kind;
    QAccessible::Role role;
};

const KindRow kKindRows[] = {
    { "group given before any question",
        [](QWidget* parent) { return Given(new QWidget(parent), AccessibleKind::Grouping); },
        AccessibleKind::Grouping, QAccessible::Grouping },
    { "group given after its interface was asked",
        [](QWidget* parent) {
            return GivenAfterAsked(new QWidget(parent), AccessibleKind::Grouping);
        },
        AccessibleKind::Grouping, QAccessible::Grouping },
    { "status line given after its interface was asked",
        [](QWidget* parent) {
            return GivenAfterAsked(new QWidget(parent), AccessibleKind::StatusBar);
        },
        AccessibleKind::StatusBar, QAccessible::StatusBar },
    { "notification given after its interface was asked",
        [](QWidget* parent) {
            return GivenAfterAsked(new QWidget(parent), AccessibleKind::Notification);
        },
        AccessibleKind::Notification, QAccessible::Notification },
    { "button given before its text", ButtonGivenBeforeText, AccessibleKind::QueuedPress,
        QAccessible::Button },
    { "button given after its text", ButtonGivenAfterText, AccessibleKind::QueuedPress,
        QAccessible::Button },
    { "button given after its interface was asked", ButtonGivenAfterAsked,
        AccessibleKind::QueuedPress, QAccessible::Button },
    { "button given another kind first",
        [](QWidget* parent) {
            auto* button = new QPushButton(QStringLiteral("Go!"), parent);
            GivenAfterAsked(button, AccessibleKind::Grouping);
            return GivenAfterAsked(button, AccessibleKind::QueuedPress);
        },
        AccessibleKind::QueuedPress, QAccessible::Button },
    { "text box given after its construction, which asks",
        [](QWidget* parent) {
            return GivenAfterAsked(new QPlainTextEdit(parent), AccessibleKind::LongText);
        },
        AccessibleKind::LongText, QAccessible::EditableText },
    { "results box, which gives itself its kind",
        [](QWidget* parent) { return new ResultsBoxWidget(parent); }, AccessibleKind::LongText,
        QAccessible::EditableText },
    { "drop-down, which gives itself its kind",
        [](QWidget* parent) { return new DropDownWidget({ QStringLiteral("kΩ") }, 23, parent); },
        AccessibleKind::DropDown, QAccessible::ComboBox },
    { "value field, which gives itself its kind",
        [](QWidget* parent) { return new EditWidget(parent); }, AccessibleKind::ValueField,
        QAccessible::EditableText },
};

using MakeButton = QWidget* (*)(QWidget* parent);

} // namespace

Q_DECLARE_METATYPE(MakeButton)

class AccessibleKindTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theInterfaceIsTheKinds_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kKindRows)); ++i)
            QTest::newRow(kKindRows[i].name) << i;
    }

    void theInterfaceIsTheKinds()
    {
        QFETCH(int, row);
        const KindRow& kind = kKindRows[row];
        QWidget window;
        QWidget* widget = kind.make(&window);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        const auto* own = dynamic_cast<const OwnAccessibleWidget*>(face);
        QVERIFY2(own, "the interface is Qt's own");
        QCOMPARE(own->kind(), kind.kind);
        QCOMPARE(face->role(), kind.role);
    }

    void aWidgetWithoutKindKeepsQtsInterface()
    {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Go!"), &window);
        const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        QVERIFY(face);
        QVERIFY(!dynamic_cast<const OwnAccessibleWidget*>(face));
        QCOMPARE(face->role(), QAccessible::Button);
    }

    // Assistive technology's presses come from the event loop, each of them, whenever the button
    // was given its kind.
    void pressesCountWheneverTheKindWasGiven_data()
    {
        QTest::addColumn<MakeButton>("make");
        QTest::newRow("given before its text") << MakeButton(&ButtonGivenBeforeText);
        QTest::newRow("given after its text") << MakeButton(&ButtonGivenAfterText);
        QTest::newRow("given after its interface was asked") << MakeButton(&ButtonGivenAfterAsked);
    }

    void pressesCountWheneverTheKindWasGiven()
    {
        QFETCH(MakeButton, make);
        QWidget window;
        auto* button = static_cast<QPushButton*>(make(&window));
        int clicks = 0;
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        QAccessibleActionInterface* actions
            = QAccessible::queryAccessibleInterface(button)->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 0);
        QTRY_COMPARE(clicks, 2);
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<AccessibleKindTest>(argc, argv);
}

#include "accessiblekind_test.moc"
