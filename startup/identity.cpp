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
        // The icon file's 256-colour images, drawn once more as PNG: the window shows those of its
        // six, and decoding the file's masked palettes cost more than the rest of the identity.
        // Dense screens get larger drawings of the same moon too, which others need not decode.
        const bool dense = qApp->devicePixelRatio() > 1;
        for (int size : {16, 32, 48, 64, 128, 256}) {
            if (size <= 48 || dense)
                icon.addFile(QStringLiteral(":/icons/velmora-%1.png").arg(size), QSize(size, size));
        }
    }
    QApplication::setWindowIcon(icon);
}
