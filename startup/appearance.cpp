// SPDX-License-Identifier: MIT
#include "appearance.h"

#include "displaystyle.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace {

// The windows name the classic face of their day; where it is missing, draw one that reads
// Arabic well at small sizes instead. The family name itself stays as the windows set it.
void mapLegacyFonts(const QString &family)
{
    // Only faces that are installed: a missing one would still be tried for every glyph the first
    // one lacks, and each miss costs a full search of the system's fonts.
    const QStringList installed = QFontDatabase::families();
    QStringList standIns;
    for (const QString &face : {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans Arabic"),
                                QStringLiteral("DejaVu Sans")}) {
        if (installed.contains(face))
            standIns << face;
    }
    QFont::insertSubstitutions(family, standIns);
}

} // namespace

void applyAppearance()
{
    QFont font(DisplayStyle::defaultFamily);
    font.setPointSizeF(DisplayStyle::defaultSize);
    mapLegacyFonts(font.family());
    QApplication::setFont(font);
    // Pop-ups and menus read right to left; the windows keep their designed geometry themselves.
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
