// SPDX-License-Identifier: MIT
#include "ui/interfacefont.h"

#include <QFontDatabase>
#include <QStringList>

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
