// SPDX-License-Identifier: MIT
// The yardstick for the first paint: the main window's controls, captions and geometry in its
// faces and sizes, built as a plain Qt form: no fitting, styles or accessible interfaces.
#include "engine/colorcode.h"
#include "engine/toleranceitems.h"
#include "engine/units.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>
#include <string_view>

namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

template <typename Control> Control* Add(Control* control, QRect geometry)
{
    control->setGeometry(geometry);
    return control;
}

// A drawing or a palette square: an outlined rectangle of one colour.
void AddFilled(QWidget* client, QRect geometry, engine::Rgb fill)
{
    auto* shape = Add(new QFrame(client), geometry);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, QColor(fill.r, fill.g, fill.b));
    shape->setPalette(palette);
    shape->setAutoFillBackground(true);
}

void AddResistor(QWidget* client, QPoint body, std::initializer_list<int> ringLefts)
{
    AddFilled(client, { body.x() - 24, body.y() + 12, 25, 4 }, engine::clLead);
    AddFilled(client, { body.x() + 80, body.y() + 12, 25, 4 }, engine::clLead);
    AddFilled(client, { body, QSize(81, 28) }, engine::clBody);
    for (int left : ringLefts)
        AddFilled(client, { left, body.y(), 10, 28 }, engine::clBody);
}

void AddLabel(QWidget* client, const QString& text, QRect geometry)
{
    Add(new QLabel(text, client), geometry)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void AddButton(QWidget* client, const QString& text, QRect geometry, const QFont& font)
{
    Add(new QPushButton(text, client), geometry)->setFont(font);
}

// The buttons' text has the window's size, the rest the client's.
void AddControls(QWidget* client, const QFont& buttons)
{
    Add(new QRadioButton(QStringLiteral(" Find standard resistor"), client), { 10, 10, 193, 27 })
        ->setChecked(true);
    AddLabel(client, QStringLiteral("Resistance value"), { 32, 52, 124, 23 });
    Add(new QLineEdit(client), { 162, 48, 57, 31 });
    auto* units = Add(new QComboBox(client), { 226, 48, 53, 31 });
    for (const auto& unit : engine::kUnits)
        units->addItem(Text(unit.text));
    units->setCurrentIndex(1);
    AddLabel(client, QStringLiteral("Tolerance"), { 314, 52, 72, 23 });
    auto* tolerances = Add(new QComboBox(client), { 393, 48, 58, 31 });
    for (const auto& item : engine::kToleranceItems)
        tolerances->addItem(Text(item.text));
    tolerances->setCurrentIndex(tolerances->count() - 1);
    Add(new QRadioButton(QStringLiteral(" Determine resistance value"), client),
        { 10, 104, 234, 27 });
    AddLabel(client, QStringLiteral("Choose color of resistor rings"), { 32, 142, 222, 23 });
    AddResistor(client, { 290, 139 }, { 299, 316, 333, 352 });
    constexpr int kSquareLefts[engine::kColorCount]
        = { 38, 80, 120, 160, 200, 240, 280, 320, 360, 400, 440, 480 };
    for (engine::ColorCode code = 0; code < engine::kColorCount; ++code)
        AddFilled(client, { kSquareLefts[code], 184, 25, 25 }, engine::DisplayColor(code));
    AddButton(client, QStringLiteral("Clear"), { 520, 184, 50, 25 }, buttons);
    auto* results = Add(new QPlainTextEdit(client), { 10, 232, 415, 168 });
    results->setReadOnly(true);
    results->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AddResistor(client, { 465, 264 }, { 474, 491, 508, 527 });
    AddButton(client, QStringLiteral("Go!"), { 376, 424, 90, 31 }, buttons);
    AddButton(client, QStringLiteral("Reset"), { 481, 424, 90, 31 }, buttons);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Exit"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Help"))->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(QStringLiteral("&About"));
    // The menus keep the system's face, as the program's do; the client takes the program's.
    auto* client = new QWidget(&window);
    QFont face;
    face.setPointSizeF(window.font().pointSizeF());
    const QStringList families = QFontDatabase::families();
    for (const QString& family : { QStringLiteral("Segoe UI"), QStringLiteral("Carlito") }) {
        if (families.contains(family)) {
            face.setFamily(family);
            break;
        }
    }
    QFont large = face;
    large.setPixelSize(17);
    client->setFont(large);
    window.setCentralWidget(client);
    AddControls(client, face);
    window.resize(581, 467 + window.menuBar()->sizeHint().height());
    window.move(262, 152);
    window.show();
    return app.exec();
}
