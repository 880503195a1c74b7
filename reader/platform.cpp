// SPDX-License-Identifier: MIT
#include "platform.h"

#include <QClipboard>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

namespace {

// Set once preventBusAutolaunch() has put in an address of its own.
bool busAddressInvented = false;

} // namespace

DesktopPlatform::DesktopPlatform(const QString &opener) : openerProgram(opener) {}

bool DesktopPlatform::putOnClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->clear();
    auto *data = new QMimeData; // the clipboard takes ownership
    data->setText(text);
    clipboard->setMimeData(data);
    return true;
}

QStringList DesktopPlatform::fontFamilies()
{
    return QFontDatabase::families();
}

bool DesktopPlatform::isLaunchable(const QString &target)
{
    // Only the scheme and the host decide; spaces, quotes and the like may stand anywhere else,
    // since the address reaches the handler untouched either way.
    const QUrl url(target, QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    if (scheme == u"mailto")
        return !url.path().isEmpty();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool DesktopPlatform::openAddress(const QString &target)
{
    if (!isLaunchable(target))
        return false;
    // The address goes to the handler as one argument; no shell ever sees it.
    QProcess process;
    process.setProgram(openerProgram);
    process.setArguments({target});
    if (busAddressInvented) {
        // The handler gets the desktop's environment as it was, free to find a bus its own way.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        process.setProcessEnvironment(environment);
    }
    return process.startDetached();
}

void DesktopPlatform::mapLegacyFonts()
{
    // Substitutes only stand in where the family itself is not installed, so this needs no look
    // at the installed list, which would cost start-up time.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans Arabic"),
                                QStringLiteral("DejaVu Sans")});
}

void DesktopPlatform::preventBusAutolaunch()
{
    busAddressInvented = false;
    // The two places the bus library looks for a running session bus before it would launch one.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus")))
        return;
    // An address of no known kind: connecting fails at once, and nothing is started.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    busAddressInvented = true;
}
