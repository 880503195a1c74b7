// SPDX-License-Identifier: MIT
#pragma once

#include "platform.h"

// Records what the windows ask of the desktop, and can refuse it.
class FakePlatform : public Platform
{
public:
    bool putOnClipboard(const QString &text) override
    {
        clipboardWrites << text;
        return !refuseClipboard;
    }
    QStringList fontFamilies() override { return families; }
    bool openAddress(const QString &target) override
    {
        opened << target;
        return !refuseLaunch;
    }

    QStringList clipboardWrites;
    QStringList opened;
    QStringList families{"Zeta Sans", "Alpha Serif", "Zeta Sans", "", "Noto Sans Arabic UI"};
    bool refuseClipboard = false;
    bool refuseLaunch = false;
};
