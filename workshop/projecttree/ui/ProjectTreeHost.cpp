// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/ui/ProjectTreeHost.h"

// These defaults serve hosts without editor pages: there is no active or focused page, and no file
// counts as open.
ConsolePage *ProjectTreeHost::activePage() { return nullptr; }
ConsolePage *ProjectTreeHost::focusedPage() { return nullptr; }
void ProjectTreeHost::focusActivePage() {}
bool ProjectTreeHost::isOpenInPage(const QString &) const { return false; }
void ProjectTreeHost::activatePage(const QString &) {}
// Opening reports a failure to read, while closing reports success, so callers that close before
// acting go ahead.
bool ProjectTreeHost::openPage(const QString &, int, int) { return false; }
bool ProjectTreeHost::closePage(const QString &) { return true; }
void ProjectTreeHost::prepareOutsideProgram(const QString &) {}
void ProjectTreeHost::outsideProgramStarted(const QString &) {}
// The dialog hooks do nothing. A null dialogParent gives the tree's dialogs no owner window.
void ProjectTreeHost::newUnit(TProjectRoot *, TDir *, const QString &) {}
void ProjectTreeHost::rootWizard(TProjectRoot *) {}
void ProjectTreeHost::connectRoot(TProjectRoot &) {}
QWidget *ProjectTreeHost::dialogParent() { return nullptr; }
