// SPDX-License-Identifier: MIT
#include "identity.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

namespace {

// The moon that the icon theme holds under the desktop id, where the program is installed. Read
// from the theme's folders by name: asking the icon loader instead costs a scan of every theme
// on the system, a fifth of the whole start-up.
QIcon installedIcon()
{
    QIcon icon;
    for (const QString &root : QIcon::themeSearchPaths()) {
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString file = QStringLiteral("%1/hicolor/%2x%2/apps/%3.png")
                                     .arg(root, QString::number(size), QStringLiteral(VELMORA_DESKTOP_ID));
            if (QFileInfo::exists(file))
                icon.addFile(file, QSize(size, size));
        }
        if (!icon.isNull())
            break;
    }
    return icon;
}

} // namespace

void applyIdentity()
{
    // The name the desktop matches our windows by: the program file's own, as the launcher expects.
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(VELMORA_DESKTOP_ID));

    QIcon icon = installedIcon();
    if (icon.isNull()) {
        // The icon file's own images; dense screens get larger drawings of the same moon too,
        // which others need not pay to decode at start-up.
        icon = QIcon(QStringLiteral(":/icons/velmora.ico"));
        if (qApp->devicePixelRatio() > 1) {
            for (int size : {64, 128, 256})
                icon.addFile(QStringLiteral(":/icons/velmora-%1.png").arg(size));
        }
    }
    QApplication::setWindowIcon(icon);
}
