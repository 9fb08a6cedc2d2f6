// SPDX-License-Identifier: MIT
#include "ui/appearance/windowtextsize.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

// The widgets that keep their window's text size, given it again whenever the window's font
// changes, since a platform theme may set the application's font only once the window shows.
class WindowTextSizes : public QObject
{
    Q_OBJECT
public:
    explicit WindowTextSizes(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    void keep(QWidget* widget)
    {
        m_widgets.emplace_back(widget);
        give(widget);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::FontChange) {
            for (const QPointer<QWidget>& widget : m_widgets) {
                if (widget)
                    give(widget);
            }
        }
        return false;
    }

private:
    // Only the size is the widget's own: face and style follow the window's.
    void give(QWidget* widget) const
    {
        const QFont window = m_window->font();
        QFont size;
        if (window.pixelSize() > 0)
            size.setPixelSize(window.pixelSize());
        else
            size.setPointSizeF(window.pointSizeF());
        widget->setFont(size);
    }

    QWidget* m_window;
    std::vector<QPointer<QWidget>> m_widgets;
};

} // namespace

void KeepWindowTextSize(QWidget* widget)
{
    QWidget* window = widget->window();
    auto* sizes = window->findChild<WindowTextSizes*>(QString(), Qt::FindDirectChildrenOnly);
    if (!sizes)
        sizes = new WindowTextSizes(window);
    sizes->keep(widget);
}

#include "windowtextsize.moc"
