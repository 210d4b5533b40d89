// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ui/TDoctorForm.h"

#include "platform/Asker.h"
#include "platform/ui/LanguageFile.h"
#include "workshop/search/ProjectDoctor.h"
#include "workshop/search/SearchHost.h"
#include "workshop/search/SearchTexts.h"
#include "workshop/search/ui/CheckProgress.h"
#include "workshop/search/ui/FormParts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;
using namespace FormParts;

// Only builds the widgets; nothing runs until OkBtnClick. `tree` is passed to runDoctor unchanged
// and may be null. The literal captions are left to ApplyRunLanguageFile in showEvent.
TDoctorForm::TDoctorForm(TProject &project, Asker &asker, SearchHost &host, DoctorTree *tree,
                         QWidget *parent)
    : QDialog(parent), m_project(project), m_asker(asker), m_host(host), m_tree(tree)
{
    setObjectName(u"DoctorForm"_s);
    setWindowTitle(u"Project doctor"_s);

    auto *cureGrp = new QGroupBox(u"To cure:"_s, this);
    cureGrp->setObjectName(u"CureGrp"_s);
    FooFilesChk = checkBox(cureGrp, u"FooFilesChk"_s, u"Delete blank files from project"_s);
    FooItemsChk = checkBox(cureGrp, u"FooItemsChk"_s, u"Delete non-existing files from project"_s);
    DatesChk = checkBox(cureGrp, u"DatesChk"_s, u"Conform data modifycation"_s);
    LinksChk = checkBox(cureGrp, u"LinksChk"_s, u"Check links and pictures"_s);
    ExternalChk = checkBox(cureGrp, u"ExternalChk"_s, tr("Check external links"));
    HtmlChk = checkBox(cureGrp, u"HtmlChk"_s, tr("Check HTML"));
    EncodingsChk = checkBox(cureGrp, u"EncodingsChk"_s, tr("Check encodings"));
    auto *cure = new QVBoxLayout(cureGrp);
    for (QCheckBox *c : {FooFilesChk, FooItemsChk, DatesChk, LinksChk, ExternalChk, HtmlChk, EncodingsChk})
        cure->addWidget(c);

    // radioGroup stores the button group in m_action. OkBtnClick casts its checked id straight to
    // DoctorRequest::Action, so the ids these three buttons get must line up with that enum.
    ActionGrp = radioGroup(this, u"ActionGrp"_s, u"On detect"_s,
                           {u"Auto cure"_s, u"Ask for cure"_s, u"Detect only"_s}, &m_action);

    CloseBtn = button(this, u"CloseBtn"_s, u"&Close"_s);
    OkBtn = button(this, u"OkBtn"_s, u"&Ok"_s);
    OkBtn->setDefault(true);
    HelpBtn = helpButton(this, 84);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {OkBtn, CloseBtn, HelpBtn})
        buttons->addWidget(b);

    auto *groups = new QHBoxLayout;
    groups->addWidget(cureGrp);
    groups->addWidget(ActionGrp);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);

    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OkBtn, &QPushButton::clicked, this, &TDoctorForm::OkBtnClick);
}

void TDoctorForm::showEvent(QShowEvent *event)
{
    ApplyRunLanguageFile(this);
    QDialog::showEvent(event);
}

// With no check chosen, it reports an error and returns, leaving the dialog open for another
// choice.
void TDoctorForm::OkBtnClick()
{
    DoctorRequest request;
    request.blankFiles = FooFilesChk->isChecked();
    request.missingFiles = FooItemsChk->isChecked();
    request.dates = DatesChk->isChecked();
    request.links = LinksChk->isChecked();
    request.externalLinks = ExternalChk->isChecked();
    request.html = HtmlChk->isChecked();
    request.encodings = EncodingsChk->isChecked();
    request.action = DoctorRequest::Action(m_action->checkedId());
    if (!request.anyCheck()) {
        m_asker.error(QString::fromUtf16(SearchTexts::ChooseCheck));
        return;
    }
    // The window comes with the site checks, after the file checks' questions.
    std::optional<CheckProgress> progress;
    // The progress window is created on the first progress report. Checks that never report
    // therefore show no window. The callback hands step's answer back to runDoctor. It captures
    // the local `progress` by reference, so it is valid only during runDoctor.
    request.progress = [this, &progress](const QString &stage, int done, int total) {
        if (!progress)
            progress.emplace(this, windowTitle());
        return progress->step(stage, done, total);
    };
    // The busy cursor covers the whole run. The cursor is restored and the progress window closed
    // before the results are listed and the question is asked.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const DoctorResult result = runDoctor(m_project, request, m_asker, m_tree);
    QApplication::restoreOverrideCursor();
    progress.reset();
    // Findings and cures alike are listed: the user sees what was found and what was done.
    QString summary = SiteFindings::countText(result.total(), result.cancelled);
    if (!result.cures.isEmpty())
        summary += u"; "_s + tr("cures done: %1").arg(result.cures.size());
    SiteFindings::listInResults(m_host, tr("Project doctor"), result.listed(), summary);
    const QString question = QString::fromUtf16(SearchTexts::ErrorsFound).arg(result.total());
    // Answering Yes keeps the doctor open for another run; any other answer closes it through
    // accept.
    if (m_asker.ask(AskIcon::Question, question, AskButtons::YesNo) != AskAnswer::Yes)
        accept();
}
