// SPDX-License-Identifier: MIT
// The interface face as the application's font, and the windows that keep the font they had.
#include "ui/help.h"
#include "ui/interfacefont.h"

#include "uitestmain.h"

#include <QApplication>
#include <QMenu>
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
        QMenu menu;
        QMessageBox box;
        TfHelp help;
        for (QWidget* window : std::initializer_list<QWidget*> { &menu, &box, &help }) {
            // Class fonts reach a widget when it is polished, before it is first shown.
            window->ensurePolished();
            QCOMPARE(window->font(), before);
        }
        QCOMPARE(QToolTip::font(), before);
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<InterfaceFontTest>(argc, argv, SetUp::Left);
}

#include "interfacefont_test.moc"
