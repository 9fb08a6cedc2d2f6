// SPDX-License-Identifier: MIT
#include "ui/appearance/interfacefont.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStringList>
#include <QToolTip>

#include <utility>
#include <vector>

QFont InterfaceFont(QFont font)
{
    const QStringList families = QFontDatabase::families();
    for (const QString& family : { QStringLiteral("Segoe UI"), QStringLiteral("Carlito") }) {
        if (families.contains(family)) {
            font.setFamily(family);
            break;
        }
    }
    return font;
}

QFont KnownFace(QFont font)
{
#ifdef Q_OS_WIN
    if (!QFontDatabase::hasFamily(font.family()))
        font.setFamily(InterfaceFont(font).family());
#endif
    return font;
}

namespace {

// The fonts that the menus, the menu bar, message boxes, tooltips and the help window had before
// the interface face became the application's. Qt replaces every class font by the platform
// theme's whenever the style or the theme changes (QApplication::setStyle, a theme change); the
// first such change that reaches a widget gives them back. Seen on Qt 6.4.2 and 6.8.2: without
// it ui_startup_test fails (facesSurviveALaterStyle).
class ClassFonts : public QObject
{
    Q_OBJECT
public:
    explicit ClassFonts(QObject* application)
        : QObject(application)
        , m_fonts {
            { QMenu::staticMetaObject.className(),
                KnownFace(QApplication::font(QMenu::staticMetaObject.className())) },
            { QMenuBar::staticMetaObject.className(),
                KnownFace(QApplication::font(QMenuBar::staticMetaObject.className())) },
            { QMessageBox::staticMetaObject.className(),
                KnownFace(QApplication::font(QMessageBox::staticMetaObject.className())) },
            // The class whose font QToolTip::font() gives.
            { "QTipLabel", KnownFace(QToolTip::font()) },
            { "TfHelp", QApplication::font("TfHelp") },
        }
    {
        application->installEventFilter(this);
    }

    void give() const
    {
        for (const auto& [className, font] : m_fonts) {
            if (QApplication::font(className) != font)
                QApplication::setFont(font, className);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::StyleChange || event->type() == QEvent::ThemeChange)
            && watched->isWidgetType())
            give();
        return false;
    }

private:
    std::vector<std::pair<const char*, QFont>> m_fonts;
};

} // namespace

void UseInterfaceFont()
{
    QObject* application = QCoreApplication::instance();
    auto* fonts = application->findChild<ClassFonts*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fonts)
        fonts = new ClassFonts(application);
    // QGuiApplication's setter, unlike QApplication's, keeps the class fonts of the platform.
    QGuiApplication::setFont(InterfaceFont(QGuiApplication::font()));
    fonts->give();
}

#include "interfacefont.moc"
