// SPDX-License-Identifier: MIT
// The main window: both drawn resistors, the palette, the inputs, the results box and the menu.
#pragma once

#include "engine/resistorsform.h"
#include "engine/stdvalues.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

class AboutNotice;
class DropDown;
class MessageBoxes;
class QAction;
class QLabel;
class QPushButton;
class RadioButton;
class ResultsBox;
class ShapeWidget;
class ValueEdit;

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
    void createControls(QWidget* client);
    void createMenu();
    ShapeWidget* addShape(const char* name, QRect geometry, engine::Rgb fill, bool namedByColor);

    QWidget* m_client = nullptr;
    RadioButton* rbResistor = nullptr;
    RadioButton* rbResistance = nullptr;
    ValueEdit* edResistance = nullptr;
    DropDown* cbUResistance = nullptr;
    DropDown* cbTolerance = nullptr;
    ResultsBox* memoResults = nullptr;
    QPushButton* btClear = nullptr;
    QPushButton* btGo = nullptr;
    QPushButton* btReset = nullptr;
    AboutNotice* pAbout = nullptr;
    std::unique_ptr<MessageBoxes> m_messages;

    engine::ResistorsForm m_form;
    engine::StdValues m_stdValues {};
    std::int32_t m_ringCount = 0;
    bool m_helpPending = true;
};

// The main window while it lives.
extern TfResistors* fResistors;
