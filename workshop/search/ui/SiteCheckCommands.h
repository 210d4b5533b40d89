// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Asker;
class SearchHost;
class QWidget;

// The site checks the main window offers beside the project doctor.
namespace SiteCheckCommands {

// "Check HTML" for the active page: HTML Tidy's errors and warnings about the page as it
// stands in the editor, listed in the results panel; the page is not changed.
void checkPageHtml(SearchHost &host);
// "Convert site to UTF-8": after a question, saves the pages, converts every text file of
// the project with a progress window over `parent` (Cancel stops it between two files),
// reloads the open pages that changed, and lists in the results panel what was converted
// and what was left alone.
void convertSiteToUtf8(SearchHost &host, Asker &asker, QWidget *parent);

} // namespace SiteCheckCommands
