// SPDX-License-Identifier: MIT
#include "ui/messageboxes.h"

#include <QMessageBox>

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void MessageBoxes::show(std::string_view caption, std::string_view text, engine::MessageKind kind)
{
    const auto icon
        = kind == engine::MessageKind::Error ? QMessageBox::Critical : QMessageBox::Warning;
    QMessageBox box(icon, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok, m_parent);
    box.exec();
}
