// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Asker;

// Where the uninstaller may act.
struct UninstallPlaces
{
    QString programDir;          // the installation folder holding "install.log", ending in '/'
    QString selfPath;            // the running program, deleted last
    QString desktopDir;
    QString menuDir;
    QString currentUserHive;

    static UninstallPlaces current(const QString &programDir, const QString &selfPath);
};

// Removes what "install.log" lists: store keys the installation recorded creating, values
// below the suite's own key or in those keys, the files and folders, the menu
// group, the log and the program itself. Only paths inside the installation folder, the
// desktop folder and the menu folder are touched; folders go only when empty, so files
// that the installation did not put there survive. Returns false when nothing was done.
bool runUninstall(const UninstallPlaces &places, Asker &asker);
