// SPDX-License-Identifier: MIT
#pragma once

// The toolkit's own words (context menus, standard buttons) in Arabic, from Qt's translation as
// the system installs it. Call after the application object exists; later calls do nothing.
void applyLanguage();
