// SPDX-License-Identifier: MIT
#include "appearance.h"

#include "displaystyle.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace {

// The windows name the classic face of their day; where it is missing, one that reads Arabic well
// at small sizes stands in for it: the first of these that is installed, looked up once.
QString installedStandIn(const QStringList &installed)
{
    for (const QString &face : {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans Arabic"),
                                QStringLiteral("DejaVu Sans")}) {
        if (installed.contains(face))
            return face;
    }
    return {};
}

} // namespace

void applyAppearance()
{
    QFont font(DisplayStyle::defaultFamily);
    font.setPointSizeF(DisplayStyle::defaultSize);
    const QStringList installed = QFontDatabase::families();
    if (const QString standIn = installedStandIn(installed); !standIn.isEmpty() && !installed.contains(font.family())) {
        // Whatever names the classic face draws the stand-in, and the controls name the stand-in
        // itself: asked for a missing face, the font database first has the system rank every
        // installed face as its fallback, once for each script drawn.
        QFont::insertSubstitution(font.family(), standIn);
        font.setFamily(standIn);
    }
    QApplication::setFont(font);
    // Pop-ups and menus read right to left; the windows keep their designed geometry themselves.
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
