// SPDX-License-Identifier: MIT
// The main window opened on the supplied table, in a fixture directory of its own.
#pragma once

#include "ui/resistors.h"

#include "fixturedir.h"

#include <memory>

struct OpenedWindow
{
    OpenedWindow()
    {
        dir.write("resistors.txt", FixtureDir::e24());
        window = std::make_unique<TfResistors>();
        window->show();
    }
    QWidget* widget(const char* name) const { return window->findChild<QWidget*>(name); }

    FixtureDir dir;
    std::unique_ptr<TfResistors> window;
};
