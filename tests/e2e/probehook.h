// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

namespace probe {

// The program's main window, found among the top-level widgets by its name.
QWidget *mainWindow();

// Runs `action` on the event loop each time `signal` arrives, which also shows that the loop
// turns. Call it while the application is being built.
void onSignal(int signal, std::function<void()> action);

} // namespace probe
