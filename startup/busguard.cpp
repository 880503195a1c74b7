// SPDX-License-Identifier: MIT
#include "busguard.h"

#include <QFileInfo>

QStringList preventBusAutolaunch()
{
    // The two places the bus library looks for a running session bus before it would launch one.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return {};
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus")))
        return {};
    // An address of no known kind: connecting fails at once, and nothing is started.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return {QStringLiteral("DBUS_SESSION_BUS_ADDRESS")};
}
