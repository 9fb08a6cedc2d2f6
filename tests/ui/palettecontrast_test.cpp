// SPDX-License-Identifier: MIT
// The drawings on light, dark and contrast palettes, set before the window is built and while it
// runs: every outline, both leads of each drawn resistor and the black square's edge stand out at
// 3:1 or more from the window around them, and stay black where black does.
#include "engine/windowinterfaces.h"
#include "ui/appearance/outlinecolor.h"

#include "openedwindow.h"
#include "uitestmain.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF())
        + 0.0722 * linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const auto [dark, light] = std::minmax({ Luminance(a), Luminance(b) });
    return (light + 0.05) / (dark + 0.05);
}

// A palette as a theme sets it: the window, the boxes and the buttons in one colour, their
// texts in another.
QPalette Themed(const QColor& window, const QColor& text)
{
    QPalette palette = QApplication::palette();
    for (const auto role : { QPalette::Window, QPalette::Base, QPalette::Button })
        palette.setColor(role, window);
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(role, text);
    return palette;
}

enum class Set { Never, BeforeTheWindow, WhileItRuns };

// A line of a drawing as the screen shows it, beside the window just beyond it.
struct Sample
{
    QString where;
    QColor line;
    QColor around;
};

// The window as it paints itself, on the device pixels of the display scale.
class Shown
{
public:
    explicit Shown(QWidget* window)
        : m_window(window)
        , m_image(window->grab().toImage())
    {
    }

    QColor at(QPointF logical) const
    {
        const QPointF device = logical * m_image.devicePixelRatio();
        return QColor(m_image.pixel(int(std::floor(device.x())), int(std::floor(device.y()))));
    }

    QRectF logical(const QWidget* widget) const
    {
        return { QPointF(widget->mapTo(m_window, QPoint())), QSizeF(widget->size()) };
    }

private:
    QWidget* m_window;
    QImage m_image;
};

// The outline of shapes[i] where it meets the window, one logical pixel at a time along each side,
// each taken at a logical pixel's middle, which lies on the line's device pixels at any display
// scale. Where a later shape paints over the line, or another shape lies beyond it, the window is
// not there to compare with.
QList<Sample> OutlineSamples(const Shown& shown, const QList<const QWidget*>& shapes, qsizetype i)
{
    const QRectF r = shown.logical(shapes[i]);
    const QString name = shapes[i]->objectName();
    const auto paintedOver = [&](QPointF point) {
        for (qsizetype j = i + 1; j < shapes.size(); ++j) {
            if (shown.logical(shapes[j]).contains(point))
                return true;
        }
        return false;
    };
    const auto onShape = [&](QPointF point) {
        return std::any_of(shapes.cbegin(), shapes.cend(),
            [&](const QWidget* shape) { return shown.logical(shape).contains(point); });
    };
    QList<Sample> samples;
    const auto side = [&](const char* which, QPointF from, QPointF along, QPointF out, int length) {
        for (int k = 1; k + 1 < length; ++k) {
            const QPointF line = from + along * (k + 0.5);
            if (paintedOver(line) || onShape(line + out))
                continue;
            samples.append({ name + QLatin1Char(' ') + QLatin1String(which), shown.at(line),
                shown.at(line + out) });
        }
    };
    const int w = int(r.width());
    const int h = int(r.height());
    side("top", r.topLeft() + QPointF(0, 0.5), { 1, 0 }, { 0, -1 }, w);
    side("bottom", r.bottomLeft() - QPointF(0, 0.5), { 1, 0 }, { 0, 1 }, w);
    side("left", r.topLeft() + QPointF(0.5, 0), { 0, 1 }, { -1, 0 }, h);
    side("right", r.topRight() - QPointF(0.5, 0), { 0, 1 }, { 1, 0 }, h);
    return samples;
}

// Every outline where it meets the window, and the inside of each lead; unmeasured tells what
// could not be measured.
QList<Sample> Samples(QWidget* window, QString& unmeasured)
{
    const Shown shown(window);
    QList<const QWidget*> shapes;
    for (const auto* widget : window->findChildren<QWidget*>()) {
        if (dynamic_cast<const engine::Shape*>(widget) && widget->isVisible())
            shapes.append(widget);
    }
    if (shapes.size() != 26)
        unmeasured = QStringLiteral("%1 shapes shown").arg(shapes.size());
    QList<Sample> samples;
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        const QList<Sample> outline = OutlineSamples(shown, shapes, i);
        const QString name = shapes[i]->objectName();
        if (outline.isEmpty())
            unmeasured = name;
        samples += outline;
        if (shapes[i]->accessibleName() == QLatin1String("lead")) {
            const QRectF r = shown.logical(shapes[i]);
            samples.append({ name + QStringLiteral(" inside"), shown.at(r.center()),
                shown.at(QPointF(r.center().x(), r.top() - 0.5)) });
        }
    }
    return samples;
}

// The first line that stands out too little, or is not black where it must be, or beside something
// else than the window's background, or nothing.
QString ContrastFault(QWidget* window, const QColor& background, bool black)
{
    QString unmeasured;
    const QList<Sample> samples = Samples(window, unmeasured);
    if (!unmeasured.isEmpty())
        return QStringLiteral("not measured: ") + unmeasured;
    for (const Sample& sample : samples) {
        if (sample.around != background)
            return sample.where + QStringLiteral(": beside ") + sample.around.name();
        const double contrast = Contrast(sample.line, sample.around);
        if (contrast < 3 || (black && sample.line != Qt::black)) {
            return QStringLiteral("%1: %2 on %3, %4:1")
                .arg(sample.where, sample.line.name(), sample.around.name())
                .arg(contrast, 0, 'f', 2);
        }
    }
    return {};
}

} // namespace

class PaletteContrastTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_original = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(m_original); }

    // The guidelines' own examples pin the measure that the other tests judge by.
    void contrastIsTheGuidelinesRatio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.3;
        QTest::newRow("blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.44;
    }

    void contrastIsTheGuidelinesRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(std::round(Contrast(a, b) * 100) / 100, ratio);
    }

    // Each of the choice's branches, with windows on either side of the 3:1 line for black.
    void outlineColorForEachKindOfPalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("outline");
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        QTest::newRow("light window") << QColor(0xef, 0xef, 0xef) << black << black;
        QTest::newRow("mid grey, black 4.7:1") << QColor(0x77, 0x77, 0x77) << black << black;
        QTest::newRow("dark grey, black 2.6:1, black text")
            << QColor(0x50, 0x50, 0x50) << black << white;
        QTest::newRow("black window, white text") << black << white << white;
        QTest::newRow("dark grey, light text")
            << QColor(0x32, 0x32, 0x32) << QColor(0xdc, 0xdc, 0xdc) << QColor(0xdc, 0xdc, 0xdc);
        QTest::newRow("dark grey, dim text")
            << QColor(0x32, 0x32, 0x32) << QColor(0x5a, 0x5a, 0x5a) << white;
        // Coloured windows weigh the channels as the eye does: green is light, blue dark.
        QTest::newRow("green window") << QColor(Qt::green) << black << black;
        QTest::newRow("blue window") << QColor(Qt::blue) << black << white;
        QTest::newRow("light window, light text: black still")
            << QColor(0xe0, 0xe0, 0xe0) << QColor(0xf0, 0xf0, 0xf0) << black;
    }

    void outlineColorForEachKindOfPalette()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(QColor, outline);
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        QCOMPARE(OutlineColor(palette).name(), outline.name());
    }

    void linesStandOutFromTheWindow_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<Set>("set");
        QTest::addColumn<bool>("black");
        QTest::newRow("default") << QPalette() << Set::Never << true;
        const struct
        {
            const char* name;
            QColor window;
            QColor text;
            bool black;
        } themes[] = {
            { "black window, white text", Qt::black, Qt::white, false },
            { "white window, black text", Qt::white, Qt::black, true },
            { "dark grey", QColor(0x32, 0x32, 0x32), QColor(0xdc, 0xdc, 0xdc), false },
            { "dark grey, dim text", QColor(0x32, 0x32, 0x32), QColor(0x5a, 0x5a, 0x5a), false },
        };
        for (const auto& theme : themes) {
            const QPalette palette = Themed(theme.window, theme.text);
            QTest::addRow("%s, set before", theme.name)
                << palette << Set::BeforeTheWindow << theme.black;
            QTest::addRow("%s, set while running", theme.name)
                << palette << Set::WhileItRuns << theme.black;
        }
    }

    void linesStandOutFromTheWindow()
    {
        QFETCH(QPalette, palette);
        QFETCH(Set, set);
        QFETCH(bool, black);
        if (set == Set::BeforeTheWindow)
            QApplication::setPalette(palette);
        OpenedWindow opened;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        // Both drawn resistors painted, a black ring among the input rings.
        QTest::keyClicks(opened.widget("edResistance"), QStringLiteral("4.7"));
        QTest::mouseClick(opened.widget("btGo"), Qt::LeftButton);
        QTest::mouseClick(opened.widget("rbResistance"), Qt::LeftButton);
        for (const char* name : { "shBrown", "shBlack", "shRed", "shGold" })
            QTest::mouseClick(opened.widget(name), Qt::LeftButton);
        if (set == Set::WhileItRuns)
            QApplication::setPalette(palette);
        // A running window takes a new application palette by an event of its own.
        const QColor background = QApplication::palette().color(QPalette::Window);
        QTRY_COMPARE(opened.window->palette().color(QPalette::Window), background);
        const QString fault = ContrastFault(opened.window.get(), background, black);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

private:
    QPalette m_original;
};

int main(int argc, char* argv[])
{
    return RunUiTest<PaletteContrastTest>(argc, argv);
}

#include "palettecontrast_test.moc"
