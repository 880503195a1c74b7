// SPDX-License-Identifier: MIT
#include "platform.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QSet>
#include <QUrl>

DesktopPlatform::DesktopPlatform(const QString &opener, const QStringList &ownVariables)
    : openerProgram(opener), ownVariables(ownVariables)
{
}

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
    return familyNames(QFontDatabase::families());
}

QStringList DesktopPlatform::familyNames(const QStringList &databaseNames)
{
    // The database tags a family that two foundries make with the foundry; the plain name selects
    // either, as the desktop's own font chooser does.
    QStringList names;
    QSet<QString> seen;
    for (QString name : databaseNames) {
        const qsizetype tag = name.lastIndexOf(QStringLiteral(" ["));
        if (tag > 0 && name.endsWith(u']'))
            name.truncate(tag);
        if (!seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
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
    if (!ownVariables.isEmpty()) {
        // The handler gets the desktop's environment as it was, free to find its services its own way.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : ownVariables)
            environment.remove(name);
        process.setProcessEnvironment(environment);
    }
    return process.startDetached();
}
