// SPDX-License-Identifier: MIT
// A list to choose from, without free typing, as the find job reads it.
#pragma once

#include "engine/windowinterfaces.h"

#include <QComboBox>

class DropDownWidget : public QComboBox, public engine::DropDown
{
    Q_OBJECT
public:
    // Each item is itemHeight pixels high in the open list.
    DropDownWidget(const QStringList& items, int itemHeight, QWidget* parent);
    std::string selectedText() const override { return currentText().toStdString(); }
    // The current item as screen readers say it: its accessible text where it has one.
    QString spokenText() const;
    void showPopup() override;

    // Has the drop-down follow its list from now on, which Qt makes on first use: an item that
    // assistive technology selects in it becomes the drop-down's item, as a click on it does,
    // where Qt leaves the drop-down as it was. Seen on Qt 6.4.2 and 6.8.2: without it
    // ui_accessibility_test (itemsChosenThroughTheirActionBecomeTheDropDownsItem) and
    // installed_program_through_atspi fail.
    void followList();

Q_SIGNALS:
    // The current item changed by a key while the list was closed.
    void changedByKey();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void takeSelectedItem();
    void pickStartingWith(const QString& typed);

    int m_itemHeight;
    bool m_heightSet = false;
    bool m_listFollowed = false;
    bool m_listThemePrepared = false;
};
