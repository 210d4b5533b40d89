// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/wizards/TemplateStore.h"
#include "workshop/wizards/filewiz.h"

#include <optional>

class WizardHost;

// The New file dialog ("Create new file"): where the new file goes and how it is made from
// the chosen template.
struct NewFileAnswers
{
    int type = 0;             // the tab: the file type
    TemplateEntry entry;
    bool toProject = false;
    // Into the project
    int rootIndex = -1;
    int dirIndex = -1;        // -1: no folder
    QString subDir;
    // Anywhere
    QString folder;
    // Both
    QString name = QStringLiteral("untitled");
    QString ext;
};

// The name field with "." and the extension appended, unless it has an extension already.
QString NewFileName(const QString &name, const QString &ext);

// The result of "&Finish": the dialog closes (`done`), and for a wizard template the page
// header wizard is to be opened with `wizardJob`. A failure has been shown; the dialog
// stays open on its page.
struct NewFileOutcome
{
    std::optional<FileWizJob> wizardJob;
};
Result<NewFileOutcome> FinishNewFile(const NewFileAnswers &answers, WizardHost &host);
