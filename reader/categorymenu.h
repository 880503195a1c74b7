// SPDX-License-Identifier: MIT
#pragma once

#include <QMenu>

class QMenuBar;

// One category's drop-down. The bar runs left to right and the menu right to left, so Qt hangs
// the menu off its title's left edge; it opens under its title instead, right edges flush, as a
// right-to-left menu does, and stays on the screen.
class CategoryMenu : public QMenu
{
    Q_OBJECT

public:
    CategoryMenu(const QString &title, QMenuBar *bar);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QMenuBar *bar;
};
