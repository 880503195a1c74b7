// SPDX-License-Identifier: MIT
#include "platform.h"

#include <QClipboard>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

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
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    if (scheme == u"mailto")
        return !url.path().isEmpty();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QString DesktopPlatform::opener()
{
    return QStringLiteral("xdg-open");
}

bool DesktopPlatform::openAddress(const QString &target)
{
    if (!isLaunchable(target))
        return false;
    // The address goes to the handler as one argument; no shell ever sees it.
    return QProcess::startDetached(opener(), {target});
}

void DesktopPlatform::mapLegacyFonts()
{
    // Substitutes only stand in where the family itself is not installed, so this needs no look
    // at the installed list, which would cost start-up time.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans Arabic"),
                                QStringLiteral("DejaVu Sans")});
}
