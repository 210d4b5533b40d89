// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QDateTime;

// Date-times of the model are day counts: whole days since 1899-12-30 before the point, the
// local time of day as the fraction. Files hold them as "dd.MM.yyyy" (dates) or
// "dd.MM.yyyy hh:mm:ss" (date-times); readers also take ISO 8601.
using TDateTime = double;

namespace DayCount {

TDateTime now();
TDateTime fromDateTime(const QDateTime &dateTime);   // local time
QDateTime toDateTime(TDateTime days);                // local time, whole seconds

QString formatDate(TDateTime days);                  // dd.MM.yyyy
QString formatDateTime(TDateTime days);              // dd.MM.yyyy hh:mm:ss
QString formatIso(TDateTime days);                   // yyyy-MM-ddTHH:mm:ss

// "dd.MM.yyyy", "dd.MM.yyyy hh:mm[:ss]", "yyyy-MM-dd", "yyyy-MM-ddTHH:mm[:ss]" (also with a
// blank for T); nothing for anything else.
std::optional<TDateTime> parse(QStringView text);
// The same for text known to hold ASCII only (as a project file's dates do), read in place.
std::optional<TDateTime> parse(QLatin1StringView ascii);

} // namespace DayCount
