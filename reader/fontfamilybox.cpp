// SPDX-License-Identifier: MIT
#include "fontfamilybox.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

void FontFamilyBox::showPopup()
{
    // Measured at opening, not at start-up: the names are laid out only for a reader who looks.
    QAbstractItemView *list = view();
    const int bar = count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
    const int widest = list->sizeHintForColumn(0) + bar + 2 * list->frameWidth();
    // The popup frames the list once more; Qt moves it inside the screen, but never narrows it.
    int around = 0;
    if (const auto *popup = qobject_cast<const QFrame *>(list->parentWidget())) {
        around = 2 * popup->frameWidth();
        if (const QLayout *layout = popup->layout())
            around += layout->contentsMargins().left() + layout->contentsMargins().right();
    }
    list->setMinimumWidth(std::min(widest, screen()->availableGeometry().width() - around));
    QComboBox::showPopup();
}
