// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/JSMaster.h"
#include "workshop/wizards/ui/BuilderDialog.h"

class QButtonGroup;
class QListWidget;
class QPlainTextEdit;
class QStackedWidget;

// "JavaScript Builder": a function skeleton, an external script or ready-made functions.
class TJSMasterForm : public BuilderDialog
{
    Q_OBJECT
public:
    explicit TJSMasterForm(BuilderCall call, QWidget *parent = nullptr);
    JsFunctionAnswers functionAnswers() const;

    enum Page { WhatMake, ClassMake, ProcMake, Templates };

private:
    QWidget *makeClassMake();
    QWidget *makeProcMake();
    QWidget *makeTemplates();
    void loadTemplates();
    void showPage(Page page);
    void updateEnabling();
    // The text of the current page into Memo1; false when it cannot be built (told).
    bool build(bool forPreview);
    void okClick();
    void browseScript();
    void viewSource();
    bool pageInProject() const;

    QStackedWidget *Book1 = nullptr;
    QPushButton *BackBtn = nullptr;
    QPushButton *ChkBtn = nullptr;
    QButtonGroup *MakeRadio = nullptr;
    QListWidget *SamplesList = nullptr;
    QPlainTextEdit *DescrBox = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QList<JsTemplate> m_templates;
};
