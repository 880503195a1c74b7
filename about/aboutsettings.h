// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Everything the About window says about its makers, in one place, so that a new home page or
// mail address is one edit. The requests to the reader and the title are fixed in the window
// definition and are not settings.
namespace aboutsettings {

struct Address {
    QString shown;  // what the reader sees
    QString target; // what is handed to the desktop
};

inline const QString credit = QStringLiteral("برمجة فريق فيلمورا");
inline const QString homeTown = QStringLiteral("من مدينة الأحلام");
inline const QString rights = QStringLiteral("جميع الحقوق محفوظة");

// The reserved example.org domain stands in until the project has its own.
inline const Address firstWeb{QStringLiteral("velmora.example.org"), QStringLiteral("http://velmora.example.org/")};
inline const Address secondWeb{QStringLiteral("velmora.example.org/texts"),
                               QStringLiteral("http://velmora.example.org/texts")};
inline const Address mail{QStringLiteral("velmora@example.org"), QStringLiteral("mailto:velmora@example.org")};

} // namespace aboutsettings
