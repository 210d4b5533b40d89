// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/SiteFinding.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class TProject;

// HTML validation with HTML Tidy's library, in memory: the pages are never changed.
namespace HtmlCheck {

// Tidy's errors and warnings about one page text (UTF-8), each with its line and column.
QList<SiteFinding> checkText(const QByteArray &utf8, const QString &file);
// The same for every HTML file of the project, in project order. `progress` hears the files
// done and the total, and stops the check by returning false.
QList<SiteFinding> checkProject(const TProject &project,
                                const std::function<bool(int done, int total)> &progress = {});

} // namespace HtmlCheck
