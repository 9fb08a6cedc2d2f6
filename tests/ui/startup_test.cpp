// SPDX-License-Identifier: MIT
// The program set up as main sets it up, every adjustment with the others in place, so that one
// undoing another fails here: the faces after the styles.
#include "ui/aboutnotice.h"
#include "ui/appearance/interfacefont.h"

#include "openedwindow.h"
#include "uitestmain.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>

namespace {

// The fonts that the platform gives before the program's set-up.
struct PlatformFonts
{
    QFont application;
    QFont menu;
    QFont bar;
    QFont box;
    QFont tip;
};
PlatformFonts s_platform;

void KeepPlatformFonts()
{
    s_platform = { QApplication::font(), QApplication::font(QMenu::staticMetaObject.className()),
        QApplication::font(QMenuBar::staticMetaObject.className()),
        QApplication::font(QMessageBox::staticMetaObject.className()), QToolTip::font() };
}

} // namespace

class StartUpTest : public QObject
{
    Q_OBJECT

private:
    // The main window's text in the interface face; the menu bar, the menus, a message box, a
    // tooltip and the About notice in the platform's, where it has that face.
    static void checkFaces()
    {
        QCOMPARE(QApplication::font().family(), InterfaceFont(s_platform.application).family());
        OpenedWindow opened;
        QMessageBox box;
        const std::pair<QWidget*, QFont> windows[] = {
            { opened.window->menuBar(), s_platform.bar },
            { opened.window->findChild<QMenu*>("mMenuFile"), s_platform.menu },
            { &box, s_platform.box },
        };
        for (const auto& [window, platform] : windows) {
            window->ensurePolished();
            const QFont font = window->font();
            QVERIFY2(font == KnownFace(platform),
                qPrintable(window->metaObject()->className() + QStringLiteral(": ") + font.family()
                    + QStringLiteral(" for ") + platform.family()));
#ifdef Q_OS_WIN
            // Elsewhere fontconfig gives every name a face, such as "Sans Serif".
            QVERIFY2(QFontDatabase::hasFamily(font.family()), qPrintable(font.family()));
#endif
        }
        QCOMPARE(QToolTip::font(), KnownFace(s_platform.tip));
        opened.window->findChild<QAction*>("mMenuHelpAbout")->trigger();
        QCOMPARE(opened.widget("pAbout")->font().family(), KnownFace(s_platform.tip).family());
    }

private Q_SLOTS:
    void facesSurviveTheWholeStartUp() { checkFaces(); }

    // Last, since it leaves the program's own style behind.
    void facesSurviveALaterStyle()
    {
        {
            // Windows already open are given their fonts again too.
            OpenedWindow opened;
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QCOMPARE(opened.window->menuBar()->font(), KnownFace(s_platform.bar));
        }
        checkFaces();
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<StartUpTest>(argc, argv, SetUp::AsTheProgram, &KeepPlatformFonts);
}

#include "startup_test.moc"
