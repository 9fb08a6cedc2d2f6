// SPDX-License-Identifier: MIT
#include "ui/aboutnotice.h"

#include "ui/accessibility/accessiblekind.h"
#include "ui/appearance/textfit.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>

namespace {

constexpr QSize kSize { 325, 110 };
constexpr int kScreenMargin = 10;
constexpr QRect kTitle { 10, 5, 310, 20 };
constexpr QRect kText { 25, 30, 295, 75 };
// What the labels keep clear of the notice's right edge.
constexpr int kRightMargin = kSize.width() - kText.x() - kText.width();
constexpr QColor kBackground { 255, 255, 220 };
constexpr QRect kCloseButton { 300, 5, 20, 20 };

// The close button as assistive technology sees it: a button named "Close" that it can press.
// The notice paints it and takes its mouse presses, as it does everywhere else on it.
class CloseButton : public QAbstractButton
{
public:
    explicit CloseButton(QWidget* notice)
        : QAbstractButton(notice)
    {
        GiveAccessibleKind(this, AccessibleKind::QueuedPress);
        setObjectName(QStringLiteral("pAboutClose"));
        setAccessibleName(QStringLiteral("Close"));
        setGeometry(kCloseButton);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override { }
};

} // namespace

AboutNotice::AboutNotice(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("pAbout"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(QToolTip::font());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("pAboutTitle"));
    m_title->setGeometry(kTitle);

    m_body = new QLabel(this);
    m_body->setObjectName(QStringLiteral("pAboutText"));
    m_body->setGeometry(kText);
    m_body->setWordWrap(true);
    m_body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFont(font());

    // Clicks on the labels reach the notice, which hides on any of them.
    for (QLabel* label : { m_title, m_body })
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* close = new CloseButton(this);
    connect(close, &QAbstractButton::clicked, this, &QWidget::hide);
    // A shortcut of the owner's window, since the notice never takes the focus itself; a key
    // sent to the notice reaches it too.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), owner);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
}

void AboutNotice::setTitle(const QString& title)
{
    m_title->setText(title);
}

void AboutNotice::setText(const QString& text)
{
    QString shown = text;
    shown.replace(u'\r', u'\n');
    m_body->setText(shown);
}

void AboutNotice::showNotice()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    QSize size = kSize;
    if (screen && screen->geometry().width() < kSize.width() + kScreenMargin)
        size.setWidth(screen->geometry().width() - kScreenMargin);
    resize(size);
    // On a narrow screen the labels end where the notice does.
    const QRect inside(QPoint(0, 0), size.shrunkBy(QMargins(0, 0, kRightMargin, 0)));
    m_title->setGeometry(kTitle & inside);
    m_body->setGeometry(kText & inside);
    fitText();
    move(screen ? screen->geometry().topLeft() : QPoint(0, 0));
    show();
    raise();
}

void AboutNotice::fitText()
{
    // From the notice's own font each time, so that a font it is given later is fitted too.
    QFont text = font();
    setTextFont(text);
    ShrinkUntilFits(
        QFontInfo(text).pixelSize(),
        [&](int size) {
            text.setPixelSize(size);
            setTextFont(text);
        },
        [&] { return LabelShowsWhole(m_title) && LabelShowsWhole(m_body); });
}

void AboutNotice::setTextFont(const QFont& text)
{
    m_body->setFont(text);
    QFont bold = text;
    bold.setBold(true);
    m_title->setFont(bold);
}

void AboutNotice::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        Q_EMIT hidden();
}

void AboutNotice::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    hide();
}

void AboutNotice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF button = QRectF(kCloseButton).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.setBrush(QColor(240, 240, 220));
    painter.drawRoundedRect(button, 4, 4);
    painter.setPen(QPen(QColor(64, 64, 64), 2, Qt::SolidLine, Qt::RoundCap));
    const QRectF cross = button.adjusted(6, 6, -6, -6);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}
