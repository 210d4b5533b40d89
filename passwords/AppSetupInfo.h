// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passwords/LegacyDataFile.h"
#include "passwords/PasswordGenerator.h"
#include "platform/Result.h"

#include <QString>

class Registry;

// The password manager's options, kept in the current user's hive under KeyfoldKey (the
// main window's placement lies in the same key).
class TAppSetupInfo
{
public:
    static inline const QString KeyfoldKey = QStringLiteral("SOFTWARE\\Tarvo\\Keyfold");

    enum ViewStyle { Table = 0, Icons = 1, List = 2 };

    int passlength = PasswordGenerator::DefaultLength;   // PasswordGenerator::MinLength..MaxLength
    bool passupcase = true;     // generated passwords may hold A-Z
    bool passdigits = true;     // ... 0-9
    bool passspecial = true;    // ... the printable ASCII symbols
    bool confirmsave = true;    // ask before saving at exit
    bool makebackup = true;     // keep the previous data file as ".bak" on save
    bool autosave = false;      // leaving a record field applies the record
    int viewstyle = Table;      // as stored; only 0..2 select a view
    // Start key of the scrambler of data files of the earlier format (value "ScrambleStart").
    std::uint16_t legacyStartKey = LegacyDataFile::DefaultStartKey;
    // The vendor's web site for "Online..." (value "Online"; none: the entry is hidden).
    QString onlineUrl;

    // Starts from the defaults. The group passupcase, passdigits, passspecial, confirmsave,
    // makebackup, autosave, passlength is read in this order and ends at the first value
    // that is missing or of the other type: it and every later one keep their defaults.
    // `viewstyle` is read on its own (0 when missing).
    void LoadOptions(Registry &currentUser);
    // Writes `Path` (the program's path) and every option.
    Status SaveOptions(Registry &currentUser, const QString &programPath) const;

    PasswordOptions generatorOptions() const
    {
        return {passlength, passupcase, passdigits, passspecial};
    }
    static bool isViewStyle(int value) { return value >= Table && value <= List; }
};
