// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/project/DayCount.h"

#include <QString>

class TUnit;

// What the file properties dialog tells about a file.
namespace FileFacts {

// "5.3 s.", "1 m. 4 s. ", "2 h. 5 m. ": the time to load `size` bytes at `rate` bytes per
// second after `delayMs` milliseconds.
QString LoadingTimeText(qint64 size, int rate, int delayMs);

// The page's size plus the sizes of the pictures its <img> tags name, each distinct file
// once, looked up from the page's folder; pictures that are missing count nothing.
Result<qint64> SizeWithObjects(const QString &pagePath);

// The file's modification time on disk; 0 when it has none.
TDateTime DiskTime(const QString &path);
// More than 0.0001 day (8.64 s) between the unit's Modified date and the disk time.
bool DatesDiffer(const TUnit &unit);
// "Fix dates": a later unit date moves the disk time to it; otherwise the unit takes the
// disk time. False when the disk time could not be set.
bool FixDates(TUnit &unit);

} // namespace FileFacts
