// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

// The form names its own classes; the yardstick builds the plain widgets they extend instead.
class ColourPanel : public QFrame
{
public:
    using QFrame::QFrame;
};
