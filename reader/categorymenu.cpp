// SPDX-License-Identifier: MIT
#include "categorymenu.h"

#include <QMenuBar>
#include <QScreen>

#include <algorithm>

CategoryMenu::CategoryMenu(const QString &title, QMenuBar *bar) : QMenu(title, bar), bar(bar)
{
    setLayoutDirection(Qt::RightToLeft);
}

void CategoryMenu::showEvent(QShowEvent *event)
{
    QMenu::showEvent(event);
    // Only a menu the bar opens hangs from its title; the window is not mapped yet, so it opens there.
    if (bar->activeAction() != menuAction())
        return;
    const QRect title = bar->actionGeometry(menuAction());
    const int right = bar->mapToGlobal(title.topRight()).x();
    const QRect area = bar->screen()->availableGeometry();
    const int left = std::max(area.left(), std::min(right - width() + 1, area.right() - width() + 1));
    move(left, y());
}
