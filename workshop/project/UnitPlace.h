// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class TUnit;

// Files of a project that are symbolic links (or lie in linked folders) leading out of the
// project's folder: a write or an upload through them would reach a file elsewhere, perhaps
// one another user planted the link for. They are reported and neither written nor sent.
namespace UnitPlace {

// True when the unit's file really lies outside the project folder its root belongs to.
bool leadsOutsideProject(const TUnit &unit);

// The report for such files, one path a line.
QString outsideText(const QStringList &paths);

} // namespace UnitPlace
