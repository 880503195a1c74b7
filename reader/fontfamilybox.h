// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

// The font list. Family names run far longer than the box is wide: its open list widens to show
// the longest whole, within the screen, while the box keeps its place and size.
class FontFamilyBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;
};
