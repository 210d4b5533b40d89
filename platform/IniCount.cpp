// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniCount.h"

#include "platform/IniFile.h"

#include <QCoreApplication>

#include <algorithm>

namespace IniCount {

int read(const IniFile &ini, const QString &section, const QString &key, bool *damaged)
{
    // A missing or non-numeric count reads as 0.
    const int stored = ini.readInteger(section, key, 0);
    const int held = int(ini.keys(section).size());
    // The bound counts every key of the section, the count key included; stored 50 with 4 keys
    // gives 4 and reports damage, stored -3 gives 0.
    const int count = std::clamp(stored, 0, held);
    // A null `damaged` skips the report.
    if (damaged)
        *damaged = count != stored;
    return count;
}

QString damagedText(const QString &file, const QString &section, const QString &key)
{
    return QCoreApplication::translate("IniCount", "%1 is damaged: the count %2 in [%3] is more "
                                                   "than the file holds; what it holds is used.")
        .arg(file, key, section);
}

} // namespace IniCount
