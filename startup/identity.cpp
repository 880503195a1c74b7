// SPDX-License-Identifier: MIT
#include "identity.h"

#include <QApplication>
#include <QIcon>

void applyIdentity()
{
    // The name the desktop matches our windows by: the program file's own, as the launcher expects.
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(VELMORA_DESKTOP_ID));

    // The icon file's own images; dense screens get larger drawings of the same moon too, which
    // others need not pay to decode at start-up.
    QIcon icon(QStringLiteral(":/icons/velmora.ico"));
    if (qApp->devicePixelRatio() > 1) {
        for (int size : {64, 128, 256})
            icon.addFile(QStringLiteral(":/icons/velmora-%1.png").arg(size));
    }
    // Where the program is installed, the theme holds the same moon under the desktop id.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(VELMORA_DESKTOP_ID), icon));
}
