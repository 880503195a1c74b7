// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The About window's addresses in one place: a new home page or mail address is one edit.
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
