// SPDX-License-Identifier: MIT
#pragma once

// The default font, with its stand-in where that face is missing, and right-to-left reading:
// once, before any window is built.
void applyAppearance();
