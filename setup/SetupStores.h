// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class Registry;

// The settings stores the installer reads and writes, addressed by the root names of a
// setup script: "HKEY_CURRENT_USER"/"HKCU" and "HKEY_LOCAL_MACHINE"/"HKLM" (any case).
// "HKEY_CLASSES_ROOT"/"HKCR" names no store here (associations are desktop entries), so
// its keys are never found, like any other unknown root.
struct SetupStores
{
    QString currentUserHive;    // the user's store
    QString localMachineHive;   // the store of the installation in question

    // The stores of the suite for a program living in `programDir` (ending in '/').
    static SetupStores forProgramDir(const QString &programDir);

    // A store opened on nothing, or null for a root name that names no store.
    std::unique_ptr<Registry> open(const QString &rootName) const;

    // "ROOT\key\path": true when the key exists.
    bool keyExists(const QString &reference) const;
};

// True when `key` lies strictly below the suite's own key "Software\Tarvo" (any case and
// separators); the only keys an uninstallation may remove from a user's store.
bool isBelowSuiteKey(const QString &key);

// Splits "ROOT\rest" at the first backslash; false when there is none.
bool splitRootReference(const QString &reference, QString *rootName, QString *rest);
