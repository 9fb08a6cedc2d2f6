// SPDX-License-Identifier: MIT
#include "ui/appearance/captionfit.h"

#include "ui/appearance/textfit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <optional>

namespace {

// What a caption keeps clear of the next control, so that its text never touches that frame.
constexpr int kGap = 2;

QEvent::Type FitEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool IsDropDown(const QWidget* control)
{
    return qobject_cast<const QComboBox*>(control) != nullptr;
}

// The width a label's or radio button's text needs at its present font.
int TextWidthNeeded(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const int margins = label->width() - label->contentsRect().width();
        return label->fontMetrics().horizontalAdvance(label->text()) + margins;
    }
    return control->sizeHint().width();
}

// The device pixel columns that hold any ink in the rows from top to bottom: from left up to, not
// including, right; both 0 when there is none.
struct InkColumns
{
    int left;
    int right;
    int width() const { return right - left; }
};

InkColumns InkIn(const QImage& image, int top, int bottom)
{
    const int width = image.width();
    int left = width;
    int right = 0;
    // Most rows hold no ink: all their bytes are 0, which a comparison of the whole row finds fast.
    const std::vector<QRgb> blank(width, 0);
    for (int y = top; y < bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::memcmp(line, blank.data(), width * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < left; ++x) {
            if (qAlpha(line[x]) != 0) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x >= right; --x) {
            if (qAlpha(line[x]) != 0) {
                right = x + 1;
                break;
            }
        }
    }
    return right <= left ? InkColumns { 0, 0 } : InkColumns { left, right };
}

// The ink of each text as the drop-down's style draws it as the current item at the given width,
// every text in a row of one image.
std::vector<InkColumns> DrawnInk(const QComboBox* box, const QStringList& texts, int width)
{
    const qreal ratio = box->devicePixelRatioF();
    const int height = box->height();
    QImage image(QSize(width, height * texts.size()) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(box->font());
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.frame = box->hasFrame();
    for (int i = 0; i < texts.size(); ++i) {
        option.rect = QRect(0, i * height, width, height);
        option.currentText = texts[i];
        box->style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, box);
    }
    painter.end();
    std::vector<InkColumns> inks;
    for (int i = 0; i < texts.size(); ++i)
        inks.push_back(InkIn(image, qFloor(i * height * ratio), qFloor((i + 1) * height * ratio)));
    return inks;
}

// The drop-down's item whose ink reaches farthest as its style draws it at a width with room to
// spare, with that ink. Styles set off the text from the edit field by margins of their own, so
// the ink is what they draw; the items start alike, at any width, so no other item is cut more
// and the ink is the same at every width with room to spare.
struct WidestItem
{
    QString text;
    InkColumns ink;
};

std::optional<WidestItem> WidestItemOf(const QComboBox* box)
{
    QStringList items;
    qsizetype longest = 0;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
        longest = std::max(longest, items.back().size());
    }
    if (items.isEmpty())
        return std::nullopt;
    const int roomy = box->width() + box->fontMetrics().maxWidth() * int(longest);
    const std::vector<InkColumns> whole = DrawnInk(box, items, roomy);
    const auto farthest = std::ranges::max_element(whole, {}, &InkColumns::right);
    return WidestItem { items[farthest - whole.begin()], *farthest };
}

// The ink of the widest item at the drop-down's present width, and how many logical pixels of
// it the style leaves out there.
struct ShownItem
{
    InkColumns ink;
    int shortfall;
};

ShownItem ShownAtPresentWidth(const QComboBox* box, const WidestItem& widest)
{
    const InkColumns shown = DrawnInk(box, { widest.text }, box->width())[0];
    return { shown, qCeil((widest.ink.width() - shown.width()) / box->devicePixelRatioF()) };
}

// A drop-down grows to show its widest item whole, as far as its room, else takes the largest
// size at which it shows it whole there.
void FitDropDown(QComboBox* box, int room)
{
    const std::optional<WidestItem> widest = WidestItemOf(box);
    if (!widest)
        return;
    ShownItem shown = ShownAtPresentWidth(box, *widest);
    while (shown.shortfall > 0 && box->width() < room) {
        box->resize(std::min(box->width() + shown.shortfall, room), box->height());
        shown = ShownAtPresentWidth(box, *widest);
    }
    if (shown.shortfall <= 0)
        return;
    // The ink's width follows the size about in proportion.
    const int start = PixelSize(box);
    const int size = LargestFittingSize(
        start, start * shown.ink.width() / widest->ink.width(), [box](int size) {
            SetPixelSize(box, size);
            return ShownAtPresentWidth(box, *WidestItemOf(box)).shortfall <= 0;
        });
    if (PixelSize(box) != size)
        SetPixelSize(box, size);
}

} // namespace

bool IsCaption(const QWidget* control)
{
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QRadioButton*>(control)
        || IsDropDown(control);
}

CaptionFit::CaptionFit(QWidget* client, int clientWidth)
    : QObject(client)
    , m_client(client)
    , m_clientWidth(clientWidth)
{
    client->installEventFilter(this);
    client->window()->installEventFilter(this);
    for (auto* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!IsCaption(control))
            continue;
        m_captions.push_back({ control, control->geometry() });
        control->installEventFilter(this);
    }
}

void CaptionFit::fit()
{
    m_fitPending = false;
    m_fitting = true;
    // Every caption starts from its layout and the font it inherits.
    for (const Caption& caption : m_captions) {
        caption.control->setGeometry(caption.layout);
        caption.control->setFont(QFont());
    }
    const std::vector<int> rooms = this->rooms();
    fitTexts(rooms);
    fitDropDowns(rooms);
    m_fitting = false;
}

// The room of each caption: up to the next control on its row, or the client's edge.
std::vector<int> CaptionFit::rooms() const
{
    std::vector<int> rooms;
    for (const Caption& caption : m_captions) {
        int limit = m_clientWidth;
        for (const auto* other : m_client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect theirs = other->geometry();
            if (other != caption.control && theirs.left() > caption.layout.left()
                && theirs.top() <= caption.layout.bottom()
                && theirs.bottom() >= caption.layout.top())
                limit = std::min(limit, theirs.left());
        }
        rooms.push_back(std::max(caption.layout.width(), limit - kGap - caption.layout.left()));
    }
    return rooms;
}

// Labels and radio buttons: the largest size at which every one fits its room, shared by all.
// Each is measured at most once at each size.
void CaptionFit::fitTexts(const std::vector<int>& rooms)
{
    std::vector<std::map<int, int>> needed(m_captions.size());
    const auto neededAt = [&](std::size_t i, int size) {
        const auto [measured, isNew] = needed[i].try_emplace(size);
        if (isNew) {
            QWidget* control = m_captions[i].control;
            if (PixelSize(control) != size)
                SetPixelSize(control, size);
            measured->second = TextWidthNeeded(control);
        }
        return measured->second;
    };
    int shared = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        if (IsDropDown(m_captions[i].control))
            continue;
        // A caption that fits at the size shared so far fits at every smaller one.
        const int start = std::min(PixelSize(m_captions[i].control), shared);
        const auto fits = [&](int size) { return neededAt(i, size) <= rooms[i]; };
        // The width needed follows the size about in proportion.
        shared = fits(start)
            ? start
            : LargestFittingSize(start, start * rooms[i] / neededAt(i, start), fits);
    }
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        QWidget* control = m_captions[i].control;
        if (IsDropDown(control))
            continue;
        if (PixelSize(control) != shared)
            SetPixelSize(control, shared);
        control->resize(
            std::clamp(neededAt(i, shared), control->width(), rooms[i]), control->height());
    }
}

void CaptionFit::fitDropDowns(const std::vector<int>& rooms)
{
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        if (auto* box = qobject_cast<QComboBox*>(m_captions[i].control))
            FitDropDown(box, rooms[i]);
    }
}

bool CaptionFit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Shown, the window is polished. Its mapping need not wait for the fit, but its first
        // paint must: the fit is queued, and made at the expose if that comes first. A fit made
        // at once fails no test but delays the map (docs/performance.md);
        // captionsFittedByTheirFirstPaint holds that no caption is painted unfitted.
        if (watched == m_client->window()) {
            QWindow* handle = m_client->window()->windowHandle();
            if (handle && handle != m_handle) {
                handle->installEventFilter(this);
                m_handle = handle;
            }
            fitLater();
        }
        break;
    case QEvent::Expose:
        if (watched == m_handle && m_fitPending)
            fit();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        if (!m_fitting)
            fitLater();
        break;
    default:
        break;
    }
    return false;
}

// A change reaches every widget in turn; one fit follows them all, before the next paint.
void CaptionFit::fitLater()
{
    if (m_fitPending)
        return;
    m_fitPending = true;
    QCoreApplication::postEvent(this, new QEvent(FitEventType()), Qt::HighEventPriority);
}

void CaptionFit::customEvent(QEvent* event)
{
    if (event->type() == FitEventType() && m_fitPending)
        fit();
}
