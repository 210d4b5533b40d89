// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ProjectStats.h"

#include "text/sysprocs.h"
#include "workshop/project/DayCount.h"
#include "workshop/project/klPclasses.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace ProjectStats {

qint64 rootSize(const TProjectRoot &root)
{
    // A refused root counts nothing, whatever its files.
    if (root.NameRefused)
        return 0;
    qint64 total = 0;
    for (const auto &unit : root.Units()) {
        if (unit->NameRefused || unit->Path.isEmpty())
            continue;
        const QFileInfo info(unit->Path);
        // isFile is false for folders and for paths that no longer exist, so they add nothing.
        if (info.isFile())
            total += info.size();
    }
    return total;
}

qint64 projectSize(const TProject &project)
{
    qint64 total = 0;
    for (const auto &root : project.Roots())
        total += rootSize(*root);
    return total;
}

QString sizeText(qint64 bytes)
{
    return SizeText(true, bytes);
}

QString dateText(double days)
{
    // The day count becomes a date-time through DayCount, then text in the default locale's short
    // format.
    return QLocale().toString(DayCount::toDateTime(days), QLocale::ShortFormat);
}

} // namespace ProjectStats
