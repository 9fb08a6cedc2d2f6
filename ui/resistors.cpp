// SPDX-License-Identifier: MIT
#include "ui/resistors.h"

#include "engine/job.h"
#include "engine/numbertext.h"
#include "engine/ringselection.h"
#include "engine/spokenrings.h"
#include "engine/toleranceitems.h"
#include "engine/units.h"
#include "ui/aboutnotice.h"
#include "ui/accessibility/accessiblekind.h"
#include "ui/accessibility/announcement.h"
#include "ui/accessibility/queuedpress.h"
#include "ui/appearance/captionfit.h"
#include "ui/appearance/windowtextsize.h"
#include "ui/decimalseparator.h"
#include "ui/dropdownwidget.h"
#include "ui/editwidget.h"
#include "ui/errorreport.h"
#include "ui/help.h"
#include "ui/modalmessageboxes.h"
#include "ui/palettesquare.h"
#include "ui/pressonenter.h"
#include "ui/radiobuttonwidget.h"
#include "ui/release.h"
#include "ui/resultsboxwidget.h"
#include "ui/shapewidget.h"
#include "ui/utf8.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

TfResistors* fResistors = nullptr;

namespace {

constexpr QSize kClientSize { 581, 467 };
constexpr QPoint kPosition { 262, 152 };
constexpr int kLargeFont = 17;
constexpr int kItemHeight = 23;

// The publisher as the licence names it, but in the middle of a sentence; the date kept on one
// line; and the Qt the program runs on, which on Windows is the one built into it.
QString VersionLine()
{
    QString publisher = QString::fromUtf8(kReleasePublisher);
    if (publisher.startsWith(QLatin1String("The ")))
        publisher[0] = u't';
    const QString date = QString::fromUtf8(kReleaseDate).replace(u' ', QChar::Nbsp);
    return QStringLiteral("Version %1, by %2, released %3, on Qt %4")
        .arg(QLatin1String(kReleaseVersion), publisher, date, QLatin1String(qVersion()));
}

constexpr int kSquareLefts[engine::kColorCount]
    = { 38, 80, 120, 160, 200, 240, 280, 320, 360, 400, 440, 480 };
constexpr int kInputRingLefts[engine::kRingCount] = { 299, 316, 333, 352 };
constexpr int kResultRingLefts[engine::kRingCount] = { 474, 491, 508, 527 };

// shBlack, shBrown, ... shSilver.
QString SquareName(engine::ColorCode code)
{
    const QString name = FromUtf8(engine::colorNames[code]);
    return QStringLiteral("sh") + name.front().toUpper() + name.mid(1);
}

// The key that presses a palette square: the digit of its colour, G for gold, S for silver.
QKeySequence SquareKey(engine::ColorCode code)
{
    if (const auto digit = engine::Digit(code))
        return QKeySequence(Qt::Key_0 + *digit);
    return QKeySequence(code == engine::kGold ? Qt::Key_G : Qt::Key_S);
}

// A drop-down's items: the texts of one of the engine's lists.
template <typename List> QStringList ItemTexts(const List& list)
{
    QStringList items;
    for (const auto& entry : list)
        items << FromUtf8(entry.text);
    return items;
}

// Large text comes from the client area, inherited as each widget is built (see
// ui/appearance/windowtextsize.h); buttons keep the window's normal size; the drawings show no
// text.
enum class TextSize { Large, Normal, None };

void Place(QWidget* widget, const QString& name, QRect geometry, TextSize size)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    if (size == TextSize::Normal)
        KeepWindowTextSize(widget);
}

QLabel* AddLabel(QWidget* client, const QString& name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, client);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, name, geometry, TextSize::Large);
    return label;
}

// A button that Return and Enter press, and assistive technology without waiting for it.
QPushButton* AddButton(QWidget* client, const char* name, const QString& text, QRect geometry)
{
    auto* button = new QPushButton(text, client);
    GiveAccessibleKind(button, AccessibleKind::QueuedPress);
    Place(button, QLatin1String(name), geometry, TextSize::Normal);
    PressOnEnter(button);
    return button;
}

// Screen readers hear the caption without the blank that sets it off from the button, and
// assistive technology toggles it as a click does.
RadioButtonWidget* AddRadioButton(QWidget* client, const QString& caption)
{
    auto* button = new RadioButtonWidget(caption, client);
    GiveAccessibleKind(button, AccessibleKind::QueuedPress);
    button->setAccessibleName(caption.trimmed());
    return button;
}

ShapeWidget* AddShape(
    QWidget* parent, const QString& name, QRect geometry, engine::Rgb fill, ShapeWidget::Kind kind)
{
    auto* shape = new ShapeWidget(fill, kind, parent);
    Place(shape, name, geometry, TextSize::None);
    return shape;
}

// A drawn resistor: body and leads, then four rings named prefix1 to prefix4, in a group of its
// own, so that assistive technology tells which drawing a ring belongs to.
struct DrawnResistor
{
    std::array<ShapeWidget*, 3> bodyAndLeads;
    std::array<ShapeWidget*, engine::kRingCount> rings;
};

struct NamedRect
{
    const char* name;
    QRect geometry;
};

DrawnResistor AddResistor(QWidget* client, const char* groupName, const QString& groupText,
    NamedRect body, NamedRect leftLead, NamedRect rightLead,
    const int (&ringLefts)[engine::kRingCount], const char* ringPrefix)
{
    // The group draws nothing and covers the body and leads, so that its shapes keep their
    // places in the client area.
    const QRect covered = body.geometry.united(leftLead.geometry).united(rightLead.geometry);
    auto* area = new QWidget(client);
    area->setObjectName(QLatin1String(groupName));
    area->setGeometry(covered);
    GiveAccessibleKind(area, AccessibleKind::Grouping);
    area->setAccessibleName(groupText);
    const QPoint origin = covered.topLeft();
    const auto add
        = [&](NamedRect shape, engine::Rgb fill, ShapeWidget::Kind kind, const QString& text) {
              ShapeWidget* added
                  = AddShape(area, shape.name, shape.geometry.translated(-origin), fill, kind);
              added->setAccessibleName(text);
              return added;
          };
    using Kind = ShapeWidget::Kind;
    DrawnResistor resistor {};
    resistor.bodyAndLeads = { add(body, engine::clBody, Kind::Body, QStringLiteral("body")),
        add(leftLead, engine::clLead, Kind::Lead, QStringLiteral("lead")),
        add(rightLead, engine::clLead, Kind::Lead, QStringLiteral("lead")) };
    for (int i = 0; i < engine::kRingCount; ++i) {
        const QRect ring(ringLefts[i], body.geometry.top(), 10, body.geometry.height());
        resistor.rings[i] = AddShape(area, ringPrefix + QString::number(i + 1),
            ring.translated(-origin), engine::clBody, Kind::Ring);
        resistor.rings[i]->setRingPosition(i + 1);
    }
    return resistor;
}

// A menu of the bar, its first letter its mnemonic, named without the ampersand.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(u'&' + caption);
    menu->setObjectName(QLatin1String(name));
    menu->setAccessibleName(caption);
    return menu;
}

// The tolerance drop-down, with its label; its dashes mean no fourth ring.
DropDownWidget* AddToleranceDropDown(QWidget* client)
{
    QLabel* label = AddLabel(
        client, QStringLiteral("Label3"), QStringLiteral("Tolerance"), { 314, 52, 72, 23 });
    auto* cbTolerance = new DropDownWidget(ItemTexts(engine::kToleranceItems), kItemHeight, client);
    Place(cbTolerance, QStringLiteral("cbTolerance"), { 393, 48, 58, 31 }, TextSize::Large);
    cbTolerance->setCurrentIndex(cbTolerance->count() - 1);
    // The dashes mean no fourth ring, which is what a screen reader is to say for them.
    cbTolerance->setItemData(
        cbTolerance->count() - 1, QStringLiteral("no tolerance"), Qt::AccessibleTextRole);
    // The label names it as well, but its open list takes its name from here.
    cbTolerance->setAccessibleName(QStringLiteral("Tolerance"));
    label->setBuddy(cbTolerance);
    return cbTolerance;
}

// The Tab key visits only the checked one of the two radio buttons.
void TabOnlyWhenChecked(QRadioButton* button)
{
    const auto followCheck = [button] {
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    followCheck();
    QObject::connect(button, &QRadioButton::toggled, button, followCheck);
}

} // namespace

struct TfResistors::TabStops
{
    QWidget* rbResistor = nullptr;
    QWidget* edResistance = nullptr;
    QWidget* cbUResistance = nullptr;
    QWidget* cbTolerance = nullptr;
    QWidget* rbResistance = nullptr;
    QWidget* btClear = nullptr;
    QWidget* btGo = nullptr;
    QWidget* btReset = nullptr;
};

TfResistors::TfResistors(QWidget* parent)
    : QMainWindow(parent)
    , m_messages(std::make_unique<ModalMessageBoxes>(this))
{
    fResistors = this;
    setObjectName(QStringLiteral("fResistors"));
    setWindowTitle(QStringLiteral("Tarnvik"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QFont large = font();
    large.setPixelSize(kLargeFont);
    client->setFont(large);
    setCentralWidget(client);
    createControls(client);
    createMenu();
    // The main window's layout gives the menu bar its height for the window's width, which on
    // Windows is a pixel more than its size hint; the bar takes its own class font only when it
    // is polished, so it is measured polished.
    // Seen on Qt 6.8.2 under wine 8: with the size hint, or unpolished, ui_mainwindow_test fails
    // (clientSizeWhateverTheMenuFont).
    menuBar()->ensurePolished();
    resize(
        kClientSize.width(), kClientSize.height() + menuBar()->heightForWidth(kClientSize.width()));
    move(kPosition);
    engine::SetDecimalSeparator(SystemDecimalSeparator());
    FormCreate();
}

TfResistors::~TfResistors()
{
    if (fResistors == this)
        fResistors = nullptr;
}

void TfResistors::createControls(QWidget* client)
{
    TabStops stops;
    createFindControls(client, stops);
    createDetermineControls(client, stops);
    createResultControls(client, stops);
    new CaptionFit(client, kClientSize.width());
    setKeyboardOrder(stops);
    m_form.messages = m_messages.get();
    pAbout = new AboutNotice(this);
    // Its showing is said, so its going is too: it never has the focus to lose.
    connect(pAbout, &AboutNotice::hidden, m_announcement, [announcement = m_announcement] {
        announcement->say(QStringLiteral("About Tarnvik closed"));
    });
}

void TfResistors::createFindControls(QWidget* client, TabStops& stops)
{
    auto* rbResistor = AddRadioButton(client, QStringLiteral(" Find standard resistor"));
    Place(rbResistor, QStringLiteral("rbResistor"), { 10, 10, 193, 27 }, TextSize::Large);
    rbResistor->setChecked(true);
    TabOnlyWhenChecked(rbResistor);
    QLabel* valueLabel = AddLabel(
        client, QStringLiteral("Label1"), QStringLiteral("Resistance value"), { 32, 52, 124, 23 });
    auto* edResistance = new EditWidget(client);
    Place(edResistance, QStringLiteral("edResistance"), { 162, 48, 57, 31 }, TextSize::Large);
    valueLabel->setBuddy(edResistance);
    auto* cbUResistance = new DropDownWidget(ItemTexts(engine::kUnits), kItemHeight, client);
    Place(cbUResistance, QStringLiteral("cbUResistance"), { 226, 48, 53, 31 }, TextSize::Large);
    cbUResistance->setCurrentIndex(1);
    cbUResistance->setAccessibleName(QStringLiteral("Unit"));
    DropDownWidget* cbTolerance = AddToleranceDropDown(client);
    // A key changes the item without moving the focus, so screen readers would not say it.
    for (DropDownWidget* dropDown : { cbUResistance, cbTolerance }) {
        connect(dropDown, &DropDownWidget::changedByKey, this,
            [this, dropDown] { m_announcement->say(dropDown->spokenText().trimmed()); });
    }

    m_form.rbResistor = rbResistor;
    m_edResistance = edResistance;
    m_form.edResistance = edResistance;
    m_form.cbUResistance = cbUResistance;
    m_form.cbTolerance = cbTolerance;
    stops.rbResistor = rbResistor;
    stops.edResistance = edResistance;
    stops.cbUResistance = cbUResistance;
    stops.cbTolerance = cbTolerance;
}

void TfResistors::createDetermineControls(QWidget* client, TabStops& stops)
{
    auto* rbResistance = AddRadioButton(client, QStringLiteral(" Determine resistance value"));
    Place(rbResistance, QStringLiteral("rbResistance"), { 10, 104, 234, 27 }, TextSize::Large);
    TabOnlyWhenChecked(rbResistance);
    m_form.rbResistance = rbResistance;
    AddLabel(client, QStringLiteral("Label2"), QStringLiteral("Choose color of resistor rings"),
        { 32, 142, 222, 23 });
    const DrawnResistor input
        = AddResistor(client, "ringsToDecode", QStringLiteral("Rings to decode"),
            { "Shape1", { 290, 139, 81, 28 } }, { "Shape2", { 266, 151, 25, 4 } },
            { "Shape3", { 371, 151, 25, 4 } }, kInputRingLefts, "shRing");
    std::copy(input.rings.begin(), input.rings.end(), m_form.ringShapes.begin());
    createPalette(client);

    QPushButton* btClear
        = AddButton(client, "btClear", QStringLiteral("Clear"), { 520, 184, 50, 25 });
    connect(btClear, &QPushButton::clicked, this, Guarded(this, &TfResistors::btClearClick));
    // Backspace is the value field's own too, so there it still deletes a character.
    auto* clearKey = new QShortcut(QKeySequence(Qt::Key_Backspace), this);
    connect(clearKey, &QShortcut::activated, btClear, &QPushButton::click);
    stops.rbResistance = rbResistance;
    stops.btClear = btClear;
}

void TfResistors::createPalette(QWidget* client)
{
    // A square's key presses it wherever the focus is but in the value field, which takes those
    // keys as text before any shortcut sees them.
    for (engine::ColorCode code = 0; code < engine::kColorCount; ++code) {
        auto* square = new PaletteSquare(engine::DisplayColor(code), SquareKey(code), client);
        Place(square, SquareName(code), { kSquareLefts[code], 184, 25, 25 }, TextSize::None);
        m_form.colorShapes[code] = square;
        connect(square, &PaletteSquare::pressed, this, [this, code] {
            const std::int32_t before = m_ringCount;
            RunGuarded([&] { engine::RingColorClick(m_form, m_ringCount, code); });
            announceRings(before, code);
        });
    }
}

void TfResistors::createResultControls(QWidget* client, TabStops& stops)
{
    auto* memoResults = new ResultsBoxWidget(client);
    Place(memoResults, QStringLiteral("memoResults"), { 10, 232, 415, 168 }, TextSize::Large);
    memoResults->setFocusPolicy(Qt::ClickFocus);
    memoResults->setAccessibleName(QStringLiteral("Results"));
    m_memoResults = memoResults;
    m_form.memoResults = memoResults;
    m_announcement = new Announcement(client);
    const DrawnResistor result
        = AddResistor(client, "standardResistor", QStringLiteral("Standard resistor"),
            { "Shape4", { 465, 264, 81, 28 } }, { "Shape5", { 441, 276, 25, 4 } },
            { "Shape6", { 545, 276, 25, 4 } }, kResultRingLefts, "shRRing");
    std::copy(result.bodyAndLeads.begin(), result.bodyAndLeads.end(), m_form.resultBody.begin());
    std::copy(
        result.rings.begin(), result.rings.end(), m_form.ringShapes.begin() + engine::kRingCount);

    QPushButton* btGo = AddButton(client, "btGo", QStringLiteral("Go!"), { 376, 424, 90, 31 });
    connect(btGo, &QPushButton::clicked, this, Guarded(this, &TfResistors::btGoClick));
    QPushButton* btReset
        = AddButton(client, "btReset", QStringLiteral("Reset"), { 481, 424, 90, 31 });
    connect(btReset, &QPushButton::clicked, this, Guarded(this, &TfResistors::btResetClick));
    // Typing a value and pressing Enter is what nearly everybody tries first.
    connect(m_edResistance, &QLineEdit::returnPressed, btGo, &QPushButton::click);
    stops.btGo = btGo;
    stops.btReset = btReset;
}

void TfResistors::setKeyboardOrder(const TabStops& stops)
{
    QWidget* const order[] = { stops.rbResistor, stops.edResistance, stops.cbUResistance,
        stops.rbResistance, stops.btClear, stops.btGo, stops.cbTolerance, stops.btReset };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QAction* TfResistors::addMenuItem(QMenu* menu, const char* name, const QString& text,
    void (TfResistors::*handler)(), Qt::ConnectionType type)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    // Assistive technology chooses items of a menu behind a message box too.
    connect(
        action, &QAction::triggered, this,
        [this, handler] {
            if (!BehindModalWindow(this))
                RunGuarded([&] { (this->*handler)(); });
        },
        type);
    return action;
}

void TfResistors::createMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mMenu"));
    // Each caption's first letter is its mnemonic: Alt and the letter open a menu with its first
    // item active, and the letter alone picks an item of an open menu, through the menu bar's own
    // keyboard handling, which screen readers follow as on any desktop.
    QMenu* file = AddMenu(bar, "mMenuFile", QStringLiteral("File"));
    addMenuItem(file, "mMenuFileExit", QStringLiteral("&Exit"), &TfResistors::mMenuFileExitClick);
    QMenu* help = AddMenu(bar, "mMenuHelp", QStringLiteral("Help"));
    // Help may report a missing file in a box: queued, so that assistive technology that chose
    // the item has its answer before the box opens.
    QAction* helpItem = addMenuItem(help, "mMenuHelpHelp", QStringLiteral("&Help"),
        &TfResistors::mMenuHelpHelpClick, Qt::QueuedConnection);
    addMenuItem(
        help, "mMenuHelpAbout", QStringLiteral("&About"), &TfResistors::mMenuHelpAboutClick);
    // F10 opens the first menu as its mnemonic does, which the menu bar has no key for: a key
    // sent by the program goes through the shortcuts as a typed one does.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, bar, [bar] {
        QKeyEvent altF(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
        QCoreApplication::sendEvent(bar, &altF);
    });
    // F1 works from the help window too, so that it closes it again.
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    helpItem->setShortcutContext(Qt::ApplicationShortcut);
}

void TfResistors::FormCreate()
{
    // The table's errors are reported here and creation goes on with what was read.
    RunGuarded([this] { engine::ReadStdValues(m_stdValues); });
    m_ringCount = 0;
    m_helpPending = true;
}

void TfResistors::btGoClick()
{
    engine::RunJob(m_form, m_stdValues, m_ringCount);
    const std::string results = m_memoResults->toPlainText().toStdString();
    m_announcement->say(FromUtf8(engine::GoSaid(m_form, results)), QStringLiteral("Results"));
}

void TfResistors::btClearClick()
{
    const std::int32_t before = m_ringCount;
    engine::RingColorClick(m_form, m_ringCount, engine::kClearRing);
    announceRings(before, engine::kClearRing);
}

void TfResistors::btResetClick()
{
    engine::ResetRings(m_form, m_ringCount);
    m_announcement->say(QStringLiteral("reset"));
}

void TfResistors::announceRings(std::int32_t before, std::int32_t code)
{
    m_announcement->say(FromUtf8(engine::RingChangeSaid(m_form, before, m_ringCount, code)));
}

void TfResistors::mMenuFileExitClick()
{
    close();
}

void TfResistors::mMenuHelpHelpClick()
{
    if (!fHelp)
        return;
    if (m_helpPending) {
        fHelp->loadText();
        m_helpPending = false;
    }
    fHelp->setVisible(!fHelp->isVisible());
}

void TfResistors::mMenuHelpAboutClick()
{
    if (pAbout->isVisible()) {
        pAbout->hide();
        return;
    }
    const QString title = QStringLiteral("About Tarnvik");
    const QString text
        = QStringLiteral("Electronics application:\rTarnvik calculator\r\r") + VersionLine();
    pAbout->setTitle(title);
    pAbout->setText(text);
    pAbout->showNotice();
    // The notice never takes the focus, so screen readers would not read it.
    m_announcement->say(QString(text).replace(u'\r', u'\n'), title);
}

void TfResistors::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        engine::SetDecimalSeparator(SystemDecimalSeparator());
    QMainWindow::changeEvent(event);
}
