// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// Keeps Qt's accessibility bridge from starting a session bus of its own. Call before the
// application object; returns the variables set, which programs we start must not inherit.
QStringList preventBusAutolaunch();
