// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Windows of this program show the suite's icon of `program` (ProgramDir() +
// "icons/hicolor/scalable/apps/weboria-<program>.svg"), when it is installed.
void UseProgramIcon(const QString &program);
