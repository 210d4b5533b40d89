// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/project/klPclasses.h"
#include "workshop/wizards/rootwiz.h"

class WizardHost;

// The project properties ("Project Default Properties").
struct ProjPropAnswers
{
    QString ProjName;
    QString WWW;
    TFTPInfo FTP;
    bool UploadOnSave = false;   // "Upload pages when saved"
    SiteTexts texts;
};

ProjPropAnswers InitialProjProp(const TProject &project);

// "&Ok": alias, web address (unless the project has one address for all roots), FTP
// account, keywords, description, localisation and the HEAD and BODY fragments (copied into
// the template root's folder and added to it when new). A failure has been shown.
Status ApplyProjProp(TProject &project, const ProjPropAnswers &answers, WizardHost &host);

// "&Apply to All": asks whether the changes apply to every root; Cancel fails with an
// empty message and changes nothing. Yes applies as "&Ok" and copies the defaults into
// every root.
Status ApplyProjPropToAll(TProject &project, const ProjPropAnswers &answers, WizardHost &host);
