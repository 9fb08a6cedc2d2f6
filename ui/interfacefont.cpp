// SPDX-License-Identifier: MIT
#include "ui/interfacefont.h"

#include <QApplication>
#include <QFontDatabase>

#include <array>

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

// Qt's line edits and text boxes lay their empty text out once in the application's font while
// they are built, so an application font that the main window never shows loads a face for
// nothing at start-up.
void UseInterfaceFont()
{
    constexpr std::array<const char*, 4> kKeepTheirFont
        = { "QMenu", "QMessageBox", "QTipLabel", "TfHelp" };
    std::array<QFont, kKeepTheirFont.size()> kept;
    for (std::size_t i = 0; i < kKeepTheirFont.size(); ++i)
        kept[i] = QApplication::font(kKeepTheirFont[i]);
    // QGuiApplication's setter, unlike QApplication's, keeps the class fonts of the platform.
    QGuiApplication::setFont(InterfaceFont(QGuiApplication::font()));
    for (std::size_t i = 0; i < kKeepTheirFont.size(); ++i)
        QApplication::setFont(kept[i], kKeepTheirFont[i]);
}
