// SPDX-License-Identifier: MIT
// The main window's drawings and frames on the device pixels of whatever display scale the
// test runs at (QT_SCALE_FACTOR in its environment): every body, lead, ring and palette square
// outlined on all four sides, equally thick, filled only inside, and of a size with its sisters;
// the frames of the text boxes, drop-downs, their open lists and buttons whole on all four sides,
// as the screen shows them.
#include "engine/windowinterfaces.h"
#include "ui/resistors.h"

#include "openedwindow.h"
#include "uitestmain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMap>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

enum class Side { Left, Right, Top, Bottom };

// What a walk from just outside one side of a shape inwards finds: the first outline pixel (as a
// device coordinate of the shape's outer edge), the outline's thickness, and the pixels on
// either side of it.
struct SideSeen
{
    int edge = 0;
    int thickness = 0;
    QColor beyond;
    QColor inside;
};

class Grab
{
public:
    explicit Grab(QWidget* window)
        : Grab(window, window->grab().toImage())
    {
    }
    Grab(QWidget* window, const QImage& image)
        : m_window(window)
        , m_image(image)
        , m_scale(m_image.devicePixelRatio())
    {
    }

    qreal scale() const { return m_scale; }
    QColor at(int x, int y) const { return QColor(m_image.pixel(x, y)); }
    std::optional<QColor> within(int x, int y) const
    {
        if (!m_image.valid(x, y))
            return std::nullopt;
        return at(x, y);
    }

    // The widget's rectangle in the window's logical pixels.
    QRect logical(const QWidget* widget) const
    {
        return { widget->mapTo(m_window, QPoint()), widget->size() };
    }

    // Walks along the line through logical coordinate `across` towards the inside of the side.
    std::optional<SideSeen> walk(const QRect& rect, Side side, qreal across) const
    {
        const bool horizontal = side == Side::Left || side == Side::Right;
        const bool backwards = side == Side::Right || side == Side::Bottom;
        const qreal exactEdge = m_scale
            * (side == Side::Left         ? rect.left()
                    : side == Side::Right ? rect.right() + 1
                    : side == Side::Top   ? rect.top()
                                          : rect.bottom() + 1);
        const int line = int(std::floor(across * m_scale));
        const int step = backwards ? -1 : 1;
        const auto pixel
            = [&](int along) { return horizontal ? at(along, line) : at(line, along); };
        const int start = int(backwards ? std::ceil(exactEdge) + 1 : std::floor(exactEdge) - 2);
        const int reach = int(std::ceil(m_scale)) + 4;
        for (int along = start; std::abs(along - start) <= reach; along += step) {
            if (pixel(along) != Qt::black)
                continue;
            SideSeen seen;
            seen.edge = backwards ? along + 1 : along;
            seen.beyond = pixel(along - step);
            int end = along;
            while (pixel(end) == Qt::black && std::abs(end - along) < 2 * reach)
                end += step;
            seen.thickness = std::abs(end - along);
            seen.inside = pixel(end);
            if (std::abs(seen.edge - exactEdge) >= 1)
                return std::nullopt;
            return seen;
        }
        return std::nullopt;
    }

private:
    QWidget* m_window;
    QImage m_image;
    qreal m_scale;
};

struct Shape
{
    const QWidget* widget;
    const engine::Shape* painted;
    QRect rect;
};

// The middle of the longest stretch of [from, to) that none of the given intervals touches.
std::optional<qreal> FreeMiddle(int from, int to, const QList<std::pair<int, int>>& taken)
{
    int bestStart = 0;
    int bestLength = 0;
    int runStart = from;
    for (int at = from; at <= to; ++at) {
        bool free = at < to;
        for (const auto& [start, end] : taken)
            free = free && !(at >= start && at < end);
        if (free)
            continue;
        if (at - runStart > bestLength) {
            bestStart = runStart;
            bestLength = at - runStart;
        }
        runStart = at + 1;
    }
    if (bestLength < 3)
        return std::nullopt;
    return bestStart + bestLength / 2.0;
}

QString Describe(const QString& name, Side side)
{
    static const char* const names[] = { "left", "right", "top", "bottom" };
    return name + QLatin1Char(' ') + QLatin1String(names[int(side)]);
}

QString Describe(const Shape& shape, Side side)
{
    return Describe(shape.widget->objectName(), side);
}

QColor FillOf(const Shape& shape)
{
    const engine::Rgb color = shape.painted->fillColor();
    return { color.r, color.g, color.b };
}

// Every painted shape of the window, in the order they paint.
QList<Shape> PaintedShapes(QWidget* window, const Grab& grab)
{
    QList<Shape> shapes;
    for (const auto* widget : window->findChildren<QWidget*>()) {
        if (const auto* painted = dynamic_cast<const engine::Shape*>(widget))
            shapes.append({ widget, painted, grab.logical(widget) });
    }
    return shapes;
}

// Where to walk across one side of shape i, if anywhere, and the fill of a shape it lies on.
struct Probe
{
    std::optional<qreal> across;
    std::optional<QColor> beneath;
};

Probe ProbeSide(const QList<Shape>& shapes, qsizetype i, Side side)
{
    const QRect& r = shapes[i].rect;
    const bool horizontal = side == Side::Left || side == Side::Right;
    const bool blackFill = FillOf(shapes[i]) == Qt::black;
    // Probe where no shape painted later lies over this side, and beyond a black shape's side
    // only where nothing lies, since its outline is its fill.
    const QRect band = side == Side::Left ? QRect(r.left() - 2, r.top(), 4, r.height())
        : side == Side::Right             ? QRect(r.right() - 1, r.top(), 4, r.height())
        : side == Side::Top               ? QRect(r.left(), r.top() - 2, r.width(), 4)
                                          : QRect(r.left(), r.bottom() - 1, r.width(), 4);
    const QRect outside = side == Side::Left ? band.adjusted(0, 0, -2, 0)
        : side == Side::Right                ? band.adjusted(2, 0, 0, 0)
        : side == Side::Top                  ? band.adjusted(0, 0, 0, -2)
                                             : band.adjusted(0, 2, 0, 0);
    QList<std::pair<int, int>> taken;
    Probe probe;
    for (qsizetype j = 0; j < shapes.size(); ++j) {
        const QRect& other = shapes[j].rect;
        if (j == i)
            continue;
        const bool over = j > i && other.intersects(band);
        if (over || (blackFill && other.intersects(outside))) {
            taken.append(horizontal ? std::pair(other.top(), other.bottom() + 1)
                                    : std::pair(other.left(), other.right() + 1));
        } else if (other.intersects(outside)) {
            probe.beneath = FillOf(shapes[j]);
        }
    }
    probe.across = horizontal ? FreeMiddle(r.top(), r.bottom() + 1, taken)
                              : FreeMiddle(r.left(), r.right() + 1, taken);
    return probe;
}

// What is wrong with the outline and fill of shape i, or nothing; each side probed goes in seen.
QString OutlineFault(
    const Grab& grab, const QList<Shape>& shapes, qsizetype i, QMap<QString, SideSeen>& seen)
{
    const QColor fill = FillOf(shapes[i]);
    const int maxThickness = int(std::ceil(grab.scale()));
    std::optional<int> thickness;
    for (const Side side : { Side::Left, Side::Right, Side::Top, Side::Bottom }) {
        const Probe probe = ProbeSide(shapes, i, side);
        if (!probe.across)
            continue;
        const QString where = Describe(shapes[i], side);
        const auto found = grab.walk(shapes[i].rect, side, *probe.across);
        if (!found)
            return where + QStringLiteral(": no outline at its edge");
        seen[where] = *found;
        // An empty ring on the body has the body's colour on both sides of its outline.
        if (probe.beneath != fill && found->beyond == fill)
            return where + QStringLiteral(": fill outside the outline");
        if (fill == Qt::black)
            continue;
        if (found->thickness < 1 || found->thickness > maxThickness)
            return where + QStringLiteral(": outline %1 px").arg(found->thickness);
        if (found->inside != fill)
            return where + QStringLiteral(": no fill inside the outline");
        if (thickness && found->thickness != *thickness) {
            return where
                + QStringLiteral(": outline %1 px, elsewhere %2 px")
                      .arg(found->thickness)
                      .arg(*thickness);
        }
        thickness = found->thickness;
    }
    return {};
}

// Sisters of equal logical size, and the gaps of equal logical width between them, that differ
// by more than a device pixel, or nothing.
QString SistersFault(
    const Grab& grab, const OpenedWindow& opened, const QMap<QString, SideSeen>& seen)
{
    const auto edge = [&](const QByteArray& name, const char* side) {
        const QString key = QLatin1String(name) + QLatin1Char(' ') + QLatin1String(side);
        if (!seen.contains(key))
            qFatal("%s was not probed", qPrintable(key));
        return seen[key].edge;
    };
    QMap<QString, QList<int>> spans; // by what they are and their logical size
    const auto addRow = [&](const QStringList& names) {
        for (qsizetype k = 0; k < names.size(); ++k) {
            const QByteArray name = names[k].toLatin1();
            const QRect a = grab.logical(opened.widget(name));
            spans[QStringLiteral("width %1").arg(a.width())].append(
                edge(name, "right") - edge(name, "left"));
            spans[QStringLiteral("height %1").arg(a.height())].append(
                edge(name, "bottom") - edge(name, "top"));
            if (k + 1 == names.size())
                continue;
            const QByteArray next = names[k + 1].toLatin1();
            const QRect b = grab.logical(opened.widget(next));
            spans[QStringLiteral("gap %1").arg(b.left() - a.right() - 1)].append(
                edge(next, "left") - edge(name, "right"));
        }
    };
    addRow({ "shRing1", "shRing2", "shRing3", "shRing4" });
    addRow({ "shRRing1", "shRRing2", "shRRing3", "shRRing4" });
    addRow({ "shBlack", "shBrown", "shRed", "shOrange", "shYellow", "shGreen", "shBlue", "shViolet",
        "shGray", "shWhite", "shGold", "shSilver" });
    for (auto it = spans.cbegin(); it != spans.cend(); ++it) {
        const auto [low, high] = std::minmax_element(it->cbegin(), it->cend());
        if (*high - *low > 1)
            return QStringLiteral("%1: device %2 to %3").arg(it.key()).arg(*low).arg(*high);
    }
    return {};
}

// What the screen shows of a top-level window: a style that draws native theme parts straight
// on the window's surface does so only there, not in QWidget::grab(). The offscreen platform
// reads windows back at their logical size, so there the window's own rendering stands in.
Grab Shown(QWidget* window)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return Grab(window);
    return { window, window->screen()->grabWindow(window->winId()).toImage() };
}

// The menu bar's class font at the pixel size (0: the system's) until the guard ends: each size
// moves the controls below the bar to another fraction of a device pixel.
[[nodiscard]] auto MenuBarPixelSize(int size)
{
    const QFont before = QApplication::font("QMenuBar");
    if (size > 0) {
        QFont font = before;
        font.setPixelSize(size);
        QApplication::setFont(font, "QMenuBar");
    }
    return qScopeGuard([before] { QApplication::setFont(before, "QMenuBar"); });
}

// The window at the top left of its screen, where all of it can be read back even at 200 %.
void ShowWholeOnScreen(QWidget* window)
{
    window->hide();
    window->move(window->screen()->availableGeometry().topLeft());
    window->show();
}

QString HexOf(const std::optional<QColor>& color)
{
    return color.value_or(QColor()).name();
}

// Where rect's side lies between logical pixels: the right and bottom ones past the last.
int OuterEdge(const QRect& r, Side side)
{
    return side == Side::Left ? r.left()
        : side == Side::Right ? r.right() + 1
        : side == Side::Top   ? r.top()
                              : r.bottom() + 1;
}

// What is wrong with one side of the frame one logical pixel wide just inside rect, or nothing.
// Its band of device pixels has its edges rounded; the frame starts at the band's outer edge in
// the colour frame holds (the first side sets it), and ends within the band, followed by nothing
// but the colour of what it encloses.
QString PlainSideFault(const Grab& grab, const QRect& r, Side side, std::optional<QColor>& frame,
    const QString& name, int& width)
{
    const qreal scale = grab.scale();
    const bool horizontal = side == Side::Left || side == Side::Right;
    const bool backwards = side == Side::Right || side == Side::Bottom;
    const int edge = OuterEdge(r, side);
    const int step = backwards ? -1 : 1;
    // The band's first device pixel from outside, and the first one past it.
    const int first = qRound(edge * scale) + (backwards ? -1 : 0);
    const int inside = qRound((edge + step) * scale) + (backwards ? -1 : 0);
    const int line = int(std::floor((horizontal ? r.center().y() : r.center().x()) * scale));
    const auto pixel = [&](int along) {
        return horizontal ? grab.within(along, line) : grab.within(line, along);
    };
    const QString where = Describe(name, side);
    if (!frame)
        frame = pixel(first);
    if (pixel(first) != frame) {
        return where
            + QStringLiteral(": device pixel %1 at its edge is %2, not the frame's %3")
                  .arg(first)
                  .arg(HexOf(pixel(first)), HexOf(frame));
    }
    if (pixel(first - step) == frame)
        return where + QStringLiteral(": the frame's colour goes on outside its edge");
    if (pixel(inside) == frame)
        return where + QStringLiteral(": the frame's colour goes on inside the band");
    int along = first;
    while (pixel(along) == frame)
        along += step;
    width = (along - first) * step;
    for (; along != inside; along += step) {
        if (pixel(along) != pixel(inside)) {
            return where
                + QStringLiteral(": device pixel %1 between the frame and what it encloses is %2, "
                                 "not %3")
                      .arg(along)
                      .arg(HexOf(pixel(along)), HexOf(pixel(inside)));
        }
    }
    return {};
}

// What is wrong with the frame one logical pixel wide just inside rect, as the grab shows it, or
// nothing: on every side it is plain, in one colour the same all round.
QString PlainFrameFault(
    const Grab& grab, const QRect& r, const QString& name, bool evenSides = false)
{
    std::optional<QColor> frame;
    QList<int> widths;
    for (const Side side : { Side::Left, Side::Right, Side::Top, Side::Bottom }) {
        int width = 0;
        if (const QString fault = PlainSideFault(grab, r, side, frame, name, width);
            !fault.isEmpty())
            return fault;
        widths << width;
    }
    // As thick on every side, as a frame is drawn; a list's highlighted item may fill its edge.
    if (evenSides && std::ranges::count(widths, widths.front()) != widths.size()) {
        return name
            + QStringLiteral(": the frame is %1, %2, %3 and %4 device pixels wide left, right, "
                             "top and bottom")
                  .arg(widths[0])
                  .arg(widths[1])
                  .arg(widths[2])
                  .arg(widths[3]);
    }
    return {};
}

} // namespace

class DrawnShapesTest : public QObject
{
    Q_OBJECT

private:
    // Both drawn resistors painted: four input rings by the palette, the result by a find.
    static void paintBothResistors(OpenedWindow& opened)
    {
        QTest::keyClicks(opened.widget("edResistance"), QStringLiteral("4,7"));
        QTest::mouseClick(opened.widget("btGo"), Qt::LeftButton);
        QTest::mouseClick(opened.widget("rbResistance"), Qt::LeftButton);
        for (const char* name : { "shBrown", "shGreen", "shBlue", "shGold" })
            QTest::mouseClick(opened.widget(name), Qt::LeftButton);
    }

    // The system's menu font and two other sizes, as other machines' faces give: the controls below
    // the bar at other fractions of a device pixel each.
    static void menuBarFonts()
    {
        QTest::addColumn<int>("menuPixelSize");
        QTest::addRow("system menu font") << 0;
        for (const int size : { 8, 15 })
            QTest::addRow("%d-px menu font", size) << size;
    }

private Q_SLOTS:
    void shapesAreExactOnDevicePixels()
    {
        OpenedWindow opened;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        paintBothResistors(opened);
        const Grab grab(opened.window.get());
        qInfo("device pixel ratio %g", grab.scale());
        const QList<Shape> shapes = PaintedShapes(opened.window.get(), grab);
        QCOMPARE(shapes.size(), 26);
        QMap<QString, SideSeen> seen;
        for (qsizetype i = 0; i < shapes.size(); ++i) {
            const QString fault = OutlineFault(grab, shapes, i, seen);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        const QString fault = SistersFault(grab, opened, seen);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void framesAreWholeOnEverySide_data() { menuBarFonts(); }
    void framesAreWholeOnEverySide()
    {
        QFETCH(int, menuPixelSize);
        const auto menuFont = MenuBarPixelSize(menuPixelSize);
        OpenedWindow opened;
        ShowWholeOnScreen(opened.window.get());
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        const Grab grab = Shown(opened.window.get());
        const qreal scale = grab.scale();
        for (const char* name : { "memoResults", "edResistance", "cbUResistance", "cbTolerance",
                 "btClear", "btGo", "btReset" }) {
            const QRect r = grab.logical(opened.widget(name));
            const QRectF exact(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale);
            // A frame pixel is clearly darker than both the window and the control's inside.
            const auto framed = [&](int fromX, int fromY, int dx, int dy) {
                for (int k = -1; k <= int(std::ceil(scale)) + 1; ++k) {
                    if (qGray(grab.at(fromX + k * dx, fromY + k * dy).rgb()) < 0xdd)
                        return true;
                }
                return false;
            };
            const int midX = int(exact.center().x());
            const int midY = int(exact.center().y());
            const int left = qRound(exact.left());
            const int top = qRound(exact.top());
            const int right = qRound(exact.right()) - 1;
            const int bottom = qRound(exact.bottom()) - 1;
            QVERIFY2(framed(left, midY, 1, 0), name);
            QVERIFY2(framed(right, midY, -1, 0), name);
            QVERIFY2(framed(midX, top, 0, 1), name);
            QVERIFY2(framed(midX, bottom, 0, -1), name);
        }
    }

    // The results box and the drop-downs' open lists: a frame around a view that fills the rest.
    void plainFramesMeetWhatTheyEnclose_data() { menuBarFonts(); }
    void plainFramesMeetWhatTheyEnclose()
    {
        QFETCH(int, menuPixelSize);
        // The lists shown at once, not rolled out.
        QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
        const auto menuFont = MenuBarPixelSize(menuPixelSize);
        OpenedWindow opened;
        ShowWholeOnScreen(opened.window.get());
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        const Grab window = Shown(opened.window.get());
        QStringList faults { PlainFrameFault(window, window.logical(opened.widget("memoResults")),
            QStringLiteral("memoResults"), true) };
        for (const char* name : { "cbUResistance", "cbTolerance" }) {
            auto* box = opened.window->findChild<QComboBox*>(name);
            QTest::mouseClick(box, Qt::LeftButton);
            QWidget* list = box->view()->window();
            QTRY_VERIFY(list->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(list));
            faults << PlainFrameFault(
                Shown(list), list->rect(), QLatin1String(name) + QStringLiteral("'s list"));
            QTest::keyClick(box->view(), Qt::Key_Escape);
            QTRY_VERIFY(!list->isVisible());
        }
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<DrawnShapesTest>(argc, argv);
}

#include "drawnshapes_test.moc"
