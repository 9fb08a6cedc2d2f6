// SPDX-License-Identifier: MIT
#include "ui/modalmessageboxes.h"

#include "ui/utf8.h"

#include <QMessageBox>

void ModalMessageBoxes::show(
    std::string_view caption, std::string_view text, engine::MessageKind kind)
{
    const auto icon
        = kind == engine::MessageKind::Error ? QMessageBox::Critical : QMessageBox::Warning;
    QMessageBox box(icon, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok, m_parent);
    box.exec();
}
