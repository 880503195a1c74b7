// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// With no session bus, the bus library would start one of its own for Qt's accessibility bridge:
// a daemon and files outside our window. Call before the application object exists. Returns the
// environment variables it set for this process alone, which programs we start must not inherit.
QStringList preventBusAutolaunch();
