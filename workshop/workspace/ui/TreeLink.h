// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/projecttree/ui/ProjectTreeHost.h"

#include <memory>

// Forward declarations are enough here because the header only holds references and a unique_ptr
// to these types; the destructor is defined in TreeLink.cpp where EditorConsolePage is complete.
class EditorConsolePage;
class TMainForm;
class TMyEdit;
class WizardHost;

// The main window as the project tree sees it: the pages, the wizards it starts and the
// external FTP client.
class WorkshopTreeHost : public ProjectTreeHost
{
public:
    // Both references are kept, so the form and the wizard host must outlive this host.
    WorkshopTreeHost(TMainForm &form, WizardHost &wizards);
    ~WorkshopTreeHost() override;

    TProject *project() override;
    Asker &asker() override;
    WorkshopSettings &settings() override;

    ConsolePage *activePage() override;
    ConsolePage *focusedPage() override;
    void focusActivePage() override;
    bool isOpenInPage(const QString &path) const override;
    void activatePage(const QString &path) override;
    bool openPage(const QString &path, int unitIndex, int rootIndex) override;
    bool closePage(const QString &path) override;
    void prepareOutsideProgram(const QString &path) override;
    void outsideProgramStarted(const QString &path) override;
    void newUnit(TProjectRoot *root, TDir *dir, const QString &subDir) override;
    void rootWizard(TProjectRoot *root) override;
    void connectRoot(TProjectRoot &root) override;
    QWidget *dialogParent() override;

private:
    TMyEdit *editorOf(const QString &path) const;

    TMainForm &m_form;
    WizardHost &m_wizards;
    // The one console wrapper of the active editor, replaced when another editor becomes active
    // and reset when closePage closes its editor.
    std::unique_ptr<EditorConsolePage> m_page;
};
