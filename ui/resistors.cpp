// SPDX-License-Identifier: MIT
#include "ui/resistors.h"

#include "engine/job.h"
#include "engine/numbertext.h"
#include "engine/ringselection.h"
#include "engine/units.h"
#include "ui/aboutnotice.h"
#include "ui/controls.h"
#include "ui/decimalseparator.h"
#include "ui/errorreport.h"
#include "ui/help.h"
#include "ui/interfacefont.h"
#include "ui/messageboxes.h"
#include "ui/shapewidget.h"

#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

TfResistors* fResistors = nullptr;

namespace {

constexpr QSize kClientSize { 581, 467 };
constexpr QPoint kPosition { 262, 152 };
constexpr int kLargeFont = 17;
constexpr int kItemHeight = 23;

const QString kVersionLine
    = QStringLiteral("Version 1.0, by the Tarnvik developers, released 22 December 2026");

constexpr const char* kSquareNames[engine::kColorCount]
    = { "shBlack", "shBrown", "shRed", "shOrange", "shYellow", "shGreen", "shBlue", "shViolet",
          "shGray", "shWhite", "shGold", "shSilver" };
constexpr int kSquareLefts[engine::kColorCount]
    = { 38, 80, 120, 160, 200, 240, 280, 320, 360, 400, 440, 480 };
constexpr int kInputRingLefts[engine::kInputRingCount] = { 299, 316, 333, 352 };
constexpr int kResultRingLefts[engine::kInputRingCount] = { 474, 491, 508, 527 };

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Large text comes from the client area, inherited as each widget is built, so that no text
// widget lays itself out twice at start-up; the others keep the window's normal size.
void Place(QWidget* widget, const char* name, QRect geometry, bool largeFont)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    if (!largeFont) {
        // Every property counts as set, or the size would still come from the client area.
        QFont normal = widget->window()->font();
        normal.setResolveMask(QFont::AllPropertiesResolved);
        widget->setFont(normal);
    }
}

QLabel* AddLabel(QWidget* client, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, client);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, name, geometry, true);
    return label;
}

} // namespace

TfResistors::TfResistors(QWidget* parent)
    : QMainWindow(parent)
    , m_messages(std::make_unique<MessageBoxes>(this))
{
    fResistors = this;
    setObjectName(QStringLiteral("fResistors"));
    setWindowTitle(QStringLiteral("Tarnvik"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(InterfaceFont(font()));
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    QFont large = font();
    large.setPixelSize(kLargeFont);
    m_client->setFont(large);
    setCentralWidget(m_client);
    createControls(m_client);
    createMenu();
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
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
    using engine::clBody;
    using engine::clLead;

    rbResistor = new RadioButton(QStringLiteral(" Find standard resistor"), client);
    Place(rbResistor, "rbResistor", { 10, 10, 193, 27 }, true);
    rbResistor->setChecked(true);
    AddLabel(client, "Label1", QStringLiteral("Resistance value"), { 32, 52, 124, 23 });
    edResistance = new ValueEdit(client);
    Place(edResistance, "edResistance", { 162, 48, 57, 31 }, true);
    cbUResistance = new DropDown({ FromUtf8(engine::kOhm), FromUtf8(engine::kKiloOhm),
                                     FromUtf8(engine::kMegaOhm), FromUtf8(engine::kGigaOhm) },
        kItemHeight, client);
    Place(cbUResistance, "cbUResistance", { 226, 48, 53, 31 }, true);
    cbUResistance->setCurrentIndex(1);
    AddLabel(client, "Label3", QStringLiteral("Tolerance"), { 314, 52, 72, 23 });
    cbTolerance
        = new DropDown({ QStringLiteral("  1%"), QStringLiteral("  2%"), QStringLiteral("  3%"),
                           QStringLiteral("  4%"), QStringLiteral("  5%"), QStringLiteral("10%"),
                           QStringLiteral("20%"), QStringLiteral("-----") },
            kItemHeight, client);
    Place(cbTolerance, "cbTolerance", { 393, 48, 58, 31 }, true);
    cbTolerance->setCurrentIndex(cbTolerance->count() - 1);

    rbResistance = new RadioButton(QStringLiteral(" Determine resistance value"), client);
    Place(rbResistance, "rbResistance", { 10, 104, 234, 27 }, true);
    AddLabel(
        client, "Label2", QStringLiteral("Choose color of resistor rings"), { 32, 142, 222, 23 });

    addShape("Shape1", { 290, 139, 81, 28 }, clBody, false);
    addShape("Shape2", { 266, 151, 25, 4 }, clLead, false);
    addShape("Shape3", { 371, 151, 25, 4 }, clLead, false);
    for (int i = 0; i < engine::kInputRingCount; ++i) {
        const auto name = QByteArray("shRing") + QByteArray::number(i + 1);
        m_form.ringShapes[i]
            = addShape(name.constData(), { kInputRingLefts[i], 139, 10, 28 }, clBody, true);
    }
    for (engine::ColorCode code = 0; code < engine::kColorCount; ++code) {
        ShapeWidget* square = addShape(kSquareNames[code], { kSquareLefts[code], 184, 25, 25 },
            engine::DisplayColor(code), true);
        m_form.colorShapes[code] = square;
        connect(square, &ShapeWidget::pressed, this, [this, code] {
            RunGuarded([&] { engine::RingColorClick(m_form, m_ringCount, code); });
        });
    }
    btClear = new QPushButton(QStringLiteral("Clear"), client);
    Place(btClear, "btClear", { 520, 184, 50, 25 }, false);

    memoResults = new ResultsBox(client);
    Place(memoResults, "memoResults", { 10, 232, 415, 168 }, true);
    memoResults->setFocusPolicy(Qt::ClickFocus);

    m_form.resultBody = { addShape("Shape4", { 465, 264, 81, 28 }, clBody, false),
        addShape("Shape5", { 441, 276, 25, 4 }, clLead, false),
        addShape("Shape6", { 545, 276, 25, 4 }, clLead, false) };
    for (int i = 0; i < engine::kInputRingCount; ++i) {
        const auto name = QByteArray("shRRing") + QByteArray::number(i + 1);
        m_form.ringShapes[engine::kInputRingCount + i]
            = addShape(name.constData(), { kResultRingLefts[i], 264, 10, 28 }, clBody, true);
    }

    btGo = new QPushButton(QStringLiteral("Go!"), client);
    Place(btGo, "btGo", { 376, 424, 90, 31 }, false);
    btReset = new QPushButton(QStringLiteral("Reset"), client);
    Place(btReset, "btReset", { 481, 424, 90, 31 }, false);

    connect(btClear, &QPushButton::clicked, this, Guarded(this, &TfResistors::btClearClick));
    connect(btGo, &QPushButton::clicked, this, Guarded(this, &TfResistors::btGoClick));
    connect(btReset, &QPushButton::clicked, this, Guarded(this, &TfResistors::btResetClick));

    // The Tab key visits only the checked one of the two radio buttons.
    const auto followCheck = [](RadioButton* button) {
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (RadioButton* button : { rbResistor, rbResistance }) {
        followCheck(button);
        connect(
            button, &QRadioButton::toggled, this, [followCheck, button] { followCheck(button); });
    }
    QWidget* order[] = { rbResistor, edResistance, cbUResistance, rbResistance, btClear, btGo,
        cbTolerance, btReset };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    m_form.rbResistor = rbResistor;
    m_form.rbResistance = rbResistance;
    m_form.edResistance = edResistance;
    m_form.cbUResistance = cbUResistance;
    m_form.cbTolerance = cbTolerance;
    m_form.memoResults = memoResults;
    m_form.messages = m_messages.get();

    pAbout = new AboutNotice(this);
}

ShapeWidget* TfResistors::addShape(
    const char* name, QRect geometry, engine::Rgb fill, bool namedByColor)
{
    using Naming = ShapeWidget::Naming;
    auto* shape = new ShapeWidget(fill, namedByColor ? Naming::ByColor : Naming::None, m_client);
    Place(shape, name, geometry, false);
    return shape;
}

void TfResistors::createMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mMenu"));
    const auto addItem = [this](QMenu* menu, const char* name, const QString& text,
                             void (TfResistors::*handler)()) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, Guarded(this, handler));
    };
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mMenuFile"));
    addItem(file, "mMenuFileExit", QStringLiteral("Exit"), &TfResistors::mMenuFileExitClick);
    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("mMenuHelp"));
    addItem(help, "mMenuHelpHelp", QStringLiteral("Help"), &TfResistors::mMenuHelpHelpClick);
    addItem(help, "mMenuHelpAbout", QStringLiteral("About"), &TfResistors::mMenuHelpAboutClick);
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
}

void TfResistors::btClearClick()
{
    engine::RingColorClick(m_form, m_ringCount, engine::kClearRing);
}

void TfResistors::btResetClick()
{
    engine::ResetRings(m_form, m_ringCount);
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
    pAbout->setTitle(QStringLiteral("About Tarnvik"));
    pAbout->setText(
        QStringLiteral("Electronics application:\rTarnvik calculator\r\r") + kVersionLine);
    pAbout->showNotice();
}

void TfResistors::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        engine::SetDecimalSeparator(SystemDecimalSeparator());
    QMainWindow::changeEvent(event);
}
