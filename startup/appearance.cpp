// SPDX-License-Identifier: MIT
#include "appearance.h"

#include <QApplication>
#include <QFont>

namespace {

// The windows name the classic face of their day; where it is missing, draw one that reads
// Arabic well at small sizes instead. The family name itself stays as the windows set it.
void mapLegacyFonts(const QString &family)
{
    // Substitutes only stand in where the family itself is not installed, so this needs no look
    // at the installed list, which would cost start-up time.
    QFont::insertSubstitutions(family, {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans Arabic"),
                                        QStringLiteral("DejaVu Sans")});
}

} // namespace

void applyAppearance()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8);
    mapLegacyFonts(font.family());
    QApplication::setFont(font);
    // Pop-ups and menus read right to left; the windows keep their designed geometry themselves.
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
