// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Asker;
class ConsolePage;
class QWidget;
class TDir;
class TProject;
class TProjectRoot;
struct WorkshopSettings;

// What the project tree needs from the main window. The three accessors are required;
// every other hook has a harmless default, so tests implement only what they look at.
class ProjectTreeHost
{
public:
    virtual ~ProjectTreeHost() = default;

    virtual TProject *project() = 0;          // the open project, null without one
    virtual Asker &asker() = 0;
    virtual WorkshopSettings &settings() = 0;

    // The active editor page (ActiveEditor), null without pages.
    virtual ConsolePage *activePage();
    // The editor page that holds the keyboard focus, null when the focus is elsewhere.
    virtual ConsolePage *focusedPage();
    // Gives the active page the keyboard focus (after an insertion).
    virtual void focusActivePage();

    virtual bool isOpenInPage(const QString &path) const;
    // Makes the page of the file the active page and refreshes the status bar.
    virtual void activatePage(const QString &path);
    // LoadPage: the file in a new page with its indexes; false when it could not be read.
    virtual bool openPage(const QString &path, int unitIndex, int rootIndex);
    // ClosePage without a question, saving a modified page first; false when it stays.
    virtual bool closePage(const QString &path);
    // A modified page of the file is written with the preview flag (the page stays
    // modified) and the outside-change check is skipped until the user next returns.
    virtual void prepareOutsideProgram(const QString &path);
    // After an outside program started on the file: its page's CheckStamp becomes now.
    virtual void outsideProgramStarted(const QString &path);

    // Dialogs of other parts of the workshop: the New file dialog preset with a place, the
    // root wizard (null: a new root), the external FTP client for a root.
    virtual void newUnit(TProjectRoot *root, TDir *dir, const QString &subDir);
    virtual void rootWizard(TProjectRoot *root);
    virtual void connectRoot(TProjectRoot &root);

    // The window that owns the tree's dialogs.
    virtual QWidget *dialogParent();
};
