// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class Registry;

// What the template editor registers and looks up at its start: it tells the workshop where
// it lives, and finds the workshop's installation (templates/ and init/ft.ini beside it).
namespace ShaperSetup {

// Writes its path (`ownPath`) and version under SuiteSettings::Tools; failures are ignored.
void WriteRegistry(Registry &currentUser, const QString &ownPath);

// The folder of the workshop program, ending in '/': the folder of the registry's `Path`
// (the workshop's executable) when the key exists, else `programDir` when a workshop is
// installed there (it holds init/ft.ini), as in a build folder or an unpacked suite.
// Nothing when neither is found.
std::optional<QString> FindWorkshopFolder(Registry &currentUser, const QString &programDir);

} // namespace ShaperSetup
