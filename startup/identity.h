// SPDX-License-Identifier: MIT
#pragma once

// Name, version, desktop file name and the shared window icon. Call after the application object
// and before any window.
void applyIdentity();
