// SPDX-License-Identifier: MIT
#pragma once

// What every window of the program shares: the default font, with its stand-in where that face
// is missing, and the right-to-left reading direction of an Arabic program. Call it once, after
// the application object exists and before any window is built.
void applyAppearance();
