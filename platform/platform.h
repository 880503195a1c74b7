// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The few desktop services the windows use, behind one interface so that tests can watch them
// and a port to another desktop touches one file.
class Platform
{
public:
    virtual ~Platform() = default;

    // Clears the clipboard, then puts the text on it as plain text only. False if refused.
    virtual bool putOnClipboard(const QString &text) = 0;
    // The installed screen font families, in the system's order, each once and by its name alone.
    virtual QStringList fontFamilies() = 0;
    // Opens a web or mail address with the desktop's default handler, without waiting for it.
    // False if the address was refused or nothing could be started.
    virtual bool openAddress(const QString &target) = 0;
};

class DesktopPlatform final : public Platform
{
public:
    // The opener hands an address to the desktop (tests give a recorder); it does not inherit
    // ownVariables, which were set for this process alone.
    explicit DesktopPlatform(const QString &opener = QStringLiteral("xdg-open"),
                             const QStringList &ownVariables = {});

    bool putOnClipboard(const QString &text) override;
    QStringList fontFamilies() override;
    bool openAddress(const QString &target) override;

    // Font database names as readers know them: "C059 [urw]" and "C059 [UKWN]" are "C059", once.
    static QStringList familyNames(const QStringList &databaseNames);
    // Only these schemes are ever handed to the desktop.
    static bool isLaunchable(const QString &target);

    QString opener() const { return openerProgram; }

private:
    QString openerProgram;
    QStringList ownVariables;
};
