// SPDX-License-Identifier: MIT
#include "ui/appearance/mnemonicunderlines.h"

#include <QApplication>
#include <QProxyStyle>

#ifndef Q_OS_WIN
namespace {

class NoMnemonicUnderlines : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace
#endif

void HideMnemonicUnderlines()
{
#ifndef Q_OS_WIN
    // The proxy takes the style over, so the application does not delete it.
    QApplication::setStyle(new NoMnemonicUnderlines(QApplication::style()));
#endif
}
