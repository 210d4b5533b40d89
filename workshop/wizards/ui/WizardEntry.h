// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;
class TDir;
class TProjectRoot;
class WizardHost;
struct FileWizJob;

// The entry points the main window's menus and the project tree call. Each creates its
// dialog, shows it modally and destroys it; true when the dialog finished its work.

// "New..." (no presets) and the tree's "New Unit..." (root, folder, sub-folder of the node).
bool RunNewFileDialog(WizardHost &host, QWidget *parent, TProjectRoot *presetRoot = nullptr,
                      TDir *presetDir = nullptr, const QString &presetSubDir = {});
// The page header wizard for a page at `job` (the New file dialog's wizard templates).
bool RunFileWizard(WizardHost &host, const FileWizJob &job, const QString &title, QWidget *parent);
// "New Projec&t...".
bool RunNewProjectWizard(WizardHost &host, QWidget *parent);
// The tree's "&Create New..." (root null) and "Root &properties..."; nothing without a project.
bool RunRootWizard(WizardHost &host, TProjectRoot *root, QWidget *parent);
// "Main properties..." and the statistics window's "Properties"; nothing without a project.
bool RunProjectProperties(WizardHost &host, QWidget *parent);
