// SPDX-License-Identifier: MIT
// The standard error report: the one place where errors that the platform raises are shown.
#pragma once

#include <functional>

class QString;

// Error icon, the message with a full stop, OK (go on) and Abort (end the program at once).
void ShowErrorReport(const QString& message);

// Runs a handler, turning any exception that escapes it into the standard error report, so
// that none crosses the event loop.
void RunGuarded(const std::function<void()>& handler);

// A slot that runs object's handler through RunGuarded.
template <typename Object> auto Guarded(Object* object, void (Object::*handler)())
{
    return [object, handler] { RunGuarded([&] { (object->*handler)(); }); };
}

// What Abort does; tests replace the immediate exit.
void SetErrorReportAbort(std::function<void()> abort);
