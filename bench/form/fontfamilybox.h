// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

// The form names its own classes; the yardstick builds the plain widgets they extend instead.
class FontFamilyBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
};
