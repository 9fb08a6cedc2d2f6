// SPDX-License-Identifier: MIT
// The main window: both drawn resistors, the palette, the inputs, the results box and the menu.
#pragma once

#include "engine/resistorsform.h"
#include "engine/stdvalues.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

class AboutNotice;
class Announcement;
class EditWidget;
class ModalMessageBoxes;
class QAction;
class QMenu;
class ResultsBoxWidget;

class TfResistors : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfResistors(QWidget* parent = nullptr);
    ~TfResistors() override;

    void btGoClick();
    void btClearClick();
    void btResetClick();
    void mMenuFileExitClick();
    void mMenuHelpHelpClick();
    void mMenuHelpAboutClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    // The controls that the Tab key visits, as the create functions make them.
    struct TabStops;

    void createControls(QWidget* client);
    void createFindControls(QWidget* client, TabStops& stops);
    void createDetermineControls(QWidget* client, TabStops& stops);
    void createPalette(QWidget* client);
    void createResultControls(QWidget* client, TabStops& stops);
    // In the layout's order, which is not the order the controls are made in.
    void setKeyboardOrder(const TabStops& stops);
    void createMenu();
    // An item of a menu that runs handler through the error report, by a connection of type.
    QAction* addMenuItem(QMenu* menu, const char* name, const QString& text,
        void (TfResistors::*handler)(), Qt::ConnectionType type = Qt::AutoConnection);
    // Says what a palette key or Clear did to the rings, the count before it given.
    void announceRings(std::int32_t before, std::int32_t code);

    AboutNotice* pAbout = nullptr;
    Announcement* m_announcement = nullptr;
    std::unique_ptr<ModalMessageBoxes> m_messages;

    // The controls as the jobs see them, and the two that the window wires itself as they are.
    engine::ResistorsForm m_form;
    EditWidget* m_edResistance = nullptr;
    ResultsBoxWidget* m_memoResults = nullptr;
    engine::StdValues m_stdValues {};
    std::int32_t m_ringCount = 0;
    bool m_helpPending = true;
};

// The main window while it lives.
extern TfResistors* fResistors;
