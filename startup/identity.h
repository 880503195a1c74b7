// SPDX-License-Identifier: MIT
#pragma once

// Who the program is, told to the desktop once: its name, version and desktop file name, and the
// one window icon every window shows unless it has its own. Call after the application object
// exists and before any window is built.
void applyIdentity();
