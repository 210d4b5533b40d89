// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class TProject;
class TProjectRoot;

// The counts and sizes the statistics show.
namespace ProjectStats {

// Total bytes of a root's files that exist (folders and refused names count nothing).
qint64 rootSize(const TProjectRoot &root);
qint64 projectSize(const TProject &project);
// "1.5kb", "4.768Mb": the size text without brackets; empty under 1024 bytes.
QString sizeText(qint64 bytes);
// A date-time in the system's short format.
QString dateText(double days);

} // namespace ProjectStats
