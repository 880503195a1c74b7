// SPDX-License-Identifier: MIT
#include "appearance.h"

#include "platform.h"
#include "textstyle.h"

#include <QApplication>

void applyAppearance()
{
    DesktopPlatform::mapLegacyFonts();
    QApplication::setFont(textstyle::defaultFont());
    // Pop-ups and menus read right to left; the windows keep their designed geometry themselves.
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
