// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class TProject;

// Converting every text file of a project to one charset ("Convert site to UTF-8").
namespace SiteRecode {

struct LeftAlone
{
    QString file;
    QString reason;
};

struct Outcome
{
    QStringList converted;       // full names, in project order
    QList<LeftAlone> leftAlone;  // files that would lose a character, or could not be written
    QString backupFolder;        // empty when nothing was converted
    bool cancelled = false;      // stopped by the progress before every file was done
};

// Told the files done and the total; false stops the recode after the file done.
using Progress = std::function<bool(int done, int total)>;

// Each text file (types HTML to "Other text") is decoded in its charset (byte-order mark,
// <meta>, valid UTF-8, else its root's code page), its <meta> charset is made `charset`, and
// it is written back atomically in `charset` with its line ends as they were. A copy of the
// old file goes first to a backup folder beside the project file, named after the project
// and `now`. A file whose bytes do not decode, or whose text `charset` cannot hold, is left
// alone. At the end the project's and the roots' code page become `charset`, and the project
// is marked modified; the caller saves it. Fails only when the backup folder cannot be made.
// Stopped by `progress`, it leaves the code page as it was.
Result<Outcome> recode(TProject &project, const QByteArray &charset, const QDateTime &now,
                       const Progress &progress = {});

} // namespace SiteRecode
