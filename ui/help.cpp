// SPDX-License-Identifier: MIT
#include "ui/help.h"

#include "engine/helptext.h"
#include "ui/accessibility/accessiblekind.h"
#include "ui/accessibility/announcement.h"
#include "ui/errorreport.h"
#include "ui/pressonenter.h"
#include "ui/utf8.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

TfHelp* fHelp = nullptr;

// Keeps a text box's new font from reaching its text until its window is first shown, or until
// release() when it is filled: laying out even the empty help box loads a monospaced face that
// start-up never draws. Seen on Qt 6.4.2 and 6.8.2: without it no test fails; only start-up
// pays.
class HeldFontChange : public QObject
{
public:
    HeldFontChange(QWidget* box, QWidget* window);
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_box;
    QWidget* m_window;
    bool m_held = true;
};

HeldFontChange::HeldFontChange(QWidget* box, QWidget* window)
    : QObject(box)
    , m_box(box)
    , m_window(window)
{
    box->installEventFilter(this);
    window->installEventFilter(this);
}

void HeldFontChange::release()
{
    if (!m_held)
        return;
    m_held = false;
    m_box->removeEventFilter(this);
    m_window->removeEventFilter(this);
    QEvent change(QEvent::FontChange);
    QCoreApplication::sendEvent(m_box, &change);
}

bool HeldFontChange::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::FontChange)
        return m_held;
    if (watched == m_window && event->type() == QEvent::Show)
        release();
    return false;
}

namespace {

constexpr QSize kClientSize { 1056, 523 };
constexpr QPoint kPosition { 416, 257 };
constexpr int kFontHeight = 15;

// Consolas where there is one (every Windows); else the system's fixed font, asked for as a
// fixed-pitch face.
QFont HelpFont()
{
    QFont font = QFontDatabase::families().contains(QStringLiteral("Consolas"))
        ? QFont(QStringLiteral("Consolas"))
        : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(kFontHeight);
    return font;
}

// The font itself where it resolves to a fixed-pitch face; else the first scalable fixed-pitch
// face in its place, so that the colour code's columns line up. The system's fixed font need not
// be one: under wine "Courier New" may resolve to a proportional face, and a desktop's settings
// (qt6ct's among them) may name one. Resolving the font loads its face, which start-up never
// needs, so it is done when the text is first read or shown.
QFont FixedPitchFace(QFont font)
{
    if (QFontInfo(font).fixedPitch())
        return font;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family) && QFontDatabase::isSmoothlyScalable(family)) {
            font.setFamily(family);
            break;
        }
    }
    return font;
}

// The frame moved just enough to lie on the available area of its screen, and made smaller
// where that area is smaller than it.
QRect OnScreen(const QRect& frame, const QScreen* fallback)
{
    // The screen that Qt gives a window: where its middle lies, else its corner.
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen)
        screen = fallback;
    if (!screen)
        return frame;
    const QRect area = screen->availableGeometry();
    QRect placed(frame.topLeft(), frame.size().boundedTo(area.size()));
    placed.moveTo(std::clamp(placed.x(), area.x(), area.x() + area.width() - placed.width()),
        std::clamp(placed.y(), area.y(), area.y() + area.height() - placed.height()));
    return placed;
}

// The caret keys of a text that has the focus are its own, before the window's shortcuts.
class CaretKeys : public QObject
{
public:
    explicit CaretKeys(QWidget* text)
        : QObject(text)
    {
        text->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        static constexpr Qt::Key kCaretKeys[] = { Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
            Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End };
        auto* key = static_cast<QKeyEvent*>(event);
        const bool other
            = key->modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier);
        if (!other
            && std::find(std::begin(kCaretKeys), std::end(kCaretKeys), key->key())
                != std::end(kCaretKeys))
            event->accept();
        return false;
    }
};

// Read-only, with a caret that the keys move, so that a screen reader reads the text by line,
// word and character; no tab stop all the same.
void ReadOnlyWithCaret(QPlainTextEdit* text)
{
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setFocusPolicy(Qt::ClickFocus);
    text->setAccessibleName(QStringLiteral("Help text"));
    new CaretKeys(text);
}

// The keys that scroll a text scroll it from anywhere else in the window too.
void ScrollFromAnywhere(QPlainTextEdit* text, QWidget* window)
{
    QScrollBar* scroll = text->verticalScrollBar();
    const std::pair<QKeySequence, QAbstractSlider::SliderAction> scrollKeys[] = {
        { QKeySequence(Qt::Key_Up), QAbstractSlider::SliderSingleStepSub },
        { QKeySequence(Qt::Key_Down), QAbstractSlider::SliderSingleStepAdd },
        { QKeySequence(Qt::Key_PageUp), QAbstractSlider::SliderPageStepSub },
        { QKeySequence(Qt::Key_PageDown), QAbstractSlider::SliderPageStepAdd },
        { QKeySequence(Qt::Key_Home), QAbstractSlider::SliderToMinimum },
        { QKeySequence(Qt::Key_End), QAbstractSlider::SliderToMaximum },
        { QKeySequence(Qt::CTRL | Qt::Key_Home), QAbstractSlider::SliderToMinimum },
        { QKeySequence(Qt::CTRL | Qt::Key_End), QAbstractSlider::SliderToMaximum },
    };
    for (const auto& [key, action] : scrollKeys) {
        auto* shortcut = new QShortcut(key, window);
        QObject::connect(shortcut, &QShortcut::activated, scroll,
            [scroll, action] { scroll->triggerAction(action); });
    }
}

} // namespace

TfHelp::TfHelp(QWidget* parent)
    : QWidget(parent,
          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    fHelp = this;
    setObjectName(QStringLiteral("fHelp"));
    setWindowTitle(QStringLiteral("Tarnvik Help"));
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    memoHelp = new QPlainTextEdit(this);
    GiveAccessibleKind(memoHelp, AccessibleKind::LongText);
    memoHelp->setObjectName(QStringLiteral("memoHelp"));
    memoHelp->setGeometry(9, 10, 1038, 454);
    ReadOnlyWithCaret(memoHelp);
    m_heldFont = new HeldFontChange(memoHelp, this);
    memoHelp->setFont(HelpFont());
    memoHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memoHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    btClose = new QPushButton(QStringLiteral("Close"), this);
    GiveAccessibleKind(btClose, AccessibleKind::QueuedPress);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setGeometry(953, 480, 94, 31);
    connect(btClose, &QPushButton::clicked, this, Guarded(this, &TfHelp::btCloseClick));
    PressOnEnter(btClose);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, Guarded(this, &TfHelp::btCloseClick));
    ScrollFromAnywhere(memoHelp, this);
    m_announcement = new Announcement(this);

    resize(kClientSize);
    move(kPosition);
}

TfHelp::~TfHelp()
{
    if (fHelp == this)
        fHelp = nullptr;
}

void TfHelp::loadText()
{
    const std::string text = engine::ReadHelpText();
    settleFont();
    // Invalid UTF-8 becomes replacement characters.
    memoHelp->setPlainText(FromUtf8(text));
}

void TfHelp::settleFont()
{
    if (m_fontSettled)
        return;
    m_fontSettled = true;
    memoHelp->setFont(FixedPitchFace(memoHelp->font()));
    m_heldFont->release();
}

void TfHelp::btCloseClick()
{
    hide();
}

void TfHelp::setVisible(bool visible)
{
    if (visible && !m_opened) {
        m_opened = true;
        settleFont();
        // The native window tells the frame, where the platform knows it before the window shows.
        create();
        m_frameMargins = windowHandle()->frameMargins();
        placeFrame(QRect(kPosition, kClientSize.grownBy(m_frameMargins)));
    }
    const bool opening = visible && !isVisible();
    // Hidden with the window, so that only an opening says the text, once.
    if (!visible)
        m_announcement->hide();
    QWidget::setVisible(visible);
    // Not only once the window is active: a window manager may keep the focus where it is. The
    // text itself is read from the caret, which the window opens in.
    if (opening) {
        memoHelp->setFocus(Qt::OtherFocusReason);
        // The window's title is said as it becomes active.
        m_announcement->say(QStringLiteral("Read the help line by line with the arrow keys; "
                                           "Escape closes it."));
    }
}

bool TfHelp::focusNextPrevChild(bool next)
{
    if (!next && focusWidget() == btClose) {
        memoHelp->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void TfHelp::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager may frame the window only once it shows: it is placed again then, from
    // where it is; a move by the user keeps the frame, and the place.
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : m_frameMargins;
    if (isVisible() && margins != m_frameMargins) {
        m_frameMargins = margins;
        placeFrame(geometry().marginsAdded(margins));
    }
}

void TfHelp::placeFrame(const QRect& frame)
{
    const QRect placed = OnScreen(frame, screen());
    if (placed != frame)
        setGeometry(placed.marginsRemoved(m_frameMargins));
}
