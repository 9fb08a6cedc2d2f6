// SPDX-License-Identifier: MIT
#include "ui/decimalseparator.h"

#include <QLocale>

std::string SystemDecimalSeparator()
{
    const QString separator = QLocale::system().decimalPoint();
    // One character may take two UTF-16 units.
    if (separator.isEmpty() || separator.toUcs4().size() != 1)
        return ".";
    return separator.toStdString();
}
