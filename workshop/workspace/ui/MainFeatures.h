// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/console/Masters.h"
#include "workshop/preview/PreviewTempFiles.h"
#include "workshop/workspace/ui/PreviewLink.h"
#include "workshop/workspace/ui/SearchLink.h"
#include "workshop/workspace/ui/TreeLink.h"
#include "workshop/workspace/ui/WizardLink.h"

#include <QPointer>

#include <memory>

class ImagePreview;
class TFindForm;
class TIEForm;
class TMainForm;
class TProjTree;
class TSrcViewForm;
class SearchResultsPanel;

// The features the main window hosts: the wizards, the project tree, the searches, the
// preview and publishing, each reached through its own host interface over the window.
struct MainFeatures
{
    MainFeatures(TMainForm &form, WorkshopPreviewHost::Commands previewCommands);
    ~MainFeatures();

    MastersRegistry masters;
    WorkshopWizardHost wizardHost;
    WorkshopTreeHost treeHost;
    WorkshopSearchHost searchHost;
    WorkshopPreviewHost previewHost;
    PreviewTempFiles previewFiles;
    TProjTree *tree = nullptr;                 // in the "Project Tree" page
    std::unique_ptr<ImagePreview> imagePreview;
    TFindForm *findForm = nullptr;             // made at start, kept for the whole run
    SearchResultsPanel *resultsPanel = nullptr;   // a page of ConPages
    TSrcViewForm *srcView = nullptr;           // made at start, shown by the builders
    QPointer<TIEForm> browser;                 // made on first use, then kept hidden
};
