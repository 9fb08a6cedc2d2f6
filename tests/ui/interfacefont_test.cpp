// SPDX-License-Identifier: MIT
// The interface face as the application's font, and the windows that keep the font they had.
#include "ui/appearance/interfacefont.h"
#include "ui/help.h"

#include "uitestmain.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

class InterfaceFontTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void otherWindowsKeepTheFontTheyHad()
    {
        const QFont before = QApplication::font();
        if (InterfaceFont(before).family() == before.family())
            QSKIP("the interface face is the system's here");
        UseInterfaceFont();
        QCOMPARE(QApplication::font().family(), InterfaceFont(before).family());
        QMenuBar bar;
        QMenu menu;
        QMessageBox box;
        TfHelp help;
        for (QWidget* window : std::initializer_list<QWidget*> { &bar, &menu, &box, &help }) {
            // Class fonts reach a widget when it is polished, before it is first shown.
            window->ensurePolished();
            QCOMPARE(window->font(), window == &help ? before : KnownFace(before));
        }
        QCOMPARE(QToolTip::font(), KnownFace(before));
    }

    // Menus, the menu bar, message boxes and the About notice (a tooltip's font) name a face that
    // the database has, where the system's font names one it lacks (under wine without Windows'
    // fonts), so that Qt does not take a face at random for them; the size and weight stay.
    void systemFontsNameAKnownFace()
    {
#ifndef Q_OS_WIN
        QSKIP("fontconfig gives every family name a face");
#endif
        const QFont before = QApplication::font(QMenu::staticMetaObject.className());
        UseInterfaceFont();
        QMenuBar bar;
        QMenu menu;
        QMessageBox box;
        for (QWidget* window : std::initializer_list<QWidget*> { &bar, &menu, &box }) {
            window->ensurePolished();
            QVERIFY2(QFontDatabase::hasFamily(window->font().family()),
                qPrintable(window->metaObject()->className() + QStringLiteral(": ")
                    + window->font().family()));
        }
        QVERIFY2(QFontDatabase::hasFamily(QToolTip::font().family()),
            qPrintable(QToolTip::font().family()));
        QCOMPARE(menu.font().pointSizeF(), before.pointSizeF());
        QCOMPARE(menu.font().weight(), before.weight());
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<InterfaceFontTest>(argc, argv, SetUp::ByTheTest);
}

#include "interfacefont_test.moc"
