// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/TProjPropForm.h"

#include "platform/ProgramDir.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/LanguageFile.h"
#include "workshop/wizards/WizardHost.h"
#include "workshop/publishing/ui/FtpSetupForm.h"
#include "workshop/wizards/ui/SiteTextsPanel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Unlike the root dialog, this is a single page with its own Ok, Cancel, Apply and Help buttons.
// Each button that stores values closes the dialog only when its apply call succeeds.
TProjPropForm::TProjPropForm(WizardHost &host, TProject &project, QWidget *parent)
    : QDialog(parent), m_host(host), m_project(project)
{
    setObjectName(u"ProjPropForm"_s);
    setWindowTitle(tr("Project Default Properties"));
    setMinimumWidth(520);
    // Fields start from InitialProjProp. m_ftp holds the FTP account that the "..." button edits
    // in place, and answers() copies it out.
    const ProjPropAnswers a = InitialProjProp(project);
    m_ftp = a.FTP;
    auto *main = new QGroupBox(tr("Main"), this);
    ProjNameEd = new QLineEdit(a.ProjName, main);
    ProjNameEd->setObjectName(u"ProjNameEd"_s);
    WWWEd = new QLineEdit(a.WWW, main);
    WWWEd->setObjectName(u"WWWEd"_s);
    // The default address is locked while the project's ProjUrlOne flag is set.
    WWWEd->setEnabled(!project.ProjUrlOne);
    auto *ftp = new QPushButton(u"..."_s, main);
    ftp->setObjectName(u"FTPBtn"_s);
    ftp->setAutoDefault(false);
    // A fixed size stops the "..." button from stretching across the form's field column.
    ftp->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *form = new QFormLayout(main);
    form->addRow(tr("Project name (alias):"), ProjNameEd);
    form->addRow(tr("Default web address:"), WWWEd);
    form->addRow(tr("Default FTP settings:"), ftp);
    UploadOnSaveChk = new QCheckBox(tr("Upload pages when saved"), main);
    UploadOnSaveChk->setObjectName(u"UploadOnSaveChk"_s);
    UploadOnSaveChk->setToolTip(tr("A saved page of an uploaded root goes to its server at once, in the background"));
    UploadOnSaveChk->setChecked(a.UploadOnSave);
    // The empty label puts the checkbox in the field column, under the edits.
    form->addRow(QString(), UploadOnSaveChk);
    m_texts = new SiteTextsPanel(host.asker(), this);
    // Fragments come from the local folder of the TemplateRootId root, as in the root dialog.
    m_texts->setFragmentFolder(project.RootLocalPath(project.TemplateRootId));
    m_texts->setTexts(a.texts);

    // This helper does not clear autoDefault, unlike WizardDialog's. Ok is made the default
    // button, so Enter triggers Ok.
    auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    auto *ok = button(u"OkBtn"_s, tr("&Ok"));
    auto *cancel = button(u"CancelBtn"_s, tr("&Cancel"));
    auto *apply = button(u"ApplyBtn"_s, tr("&Apply to All"));
    auto *help = button(u"HelpBtn"_s, tr("&Help"));
    ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {ok, cancel, apply, help})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(main);
    layout->addWidget(m_texts, 1);
    layout->addLayout(buttons);

    // The language file is applied once here, after every child widget has been created and named.
    ApplyRunLanguageFile(this);
    connect(ftp, &QPushButton::clicked, this, [this] { EditFtpSettings(m_ftp, this); });
    connect(ok, &QPushButton::clicked, this, &TProjPropForm::OkBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &TProjPropForm::ApplyBtnClick);
    // Each click opens a new help window, parented to the dialog, at the topic33 page of the
    // program's help folder.
    connect(help, &QPushButton::clicked, this, [this] {
        (new HelpWindow(ProgramDirFile(u"help/"_s), this))->showPage(u"topic33.html"_s);
    });
}

// The name and address are trimmed. The FTP account comes from m_ftp, not from a widget.
ProjPropAnswers TProjPropForm::answers() const
{
    ProjPropAnswers a;
    a.ProjName = ProjNameEd->text().trimmed();
    a.WWW = WWWEd->text().trimmed();
    a.FTP = m_ftp;
    a.UploadOnSave = UploadOnSaveChk->isChecked();
    a.texts = m_texts->texts();
    return a;
}

// If ApplyProjProp fails, the dialog stays open with the user's entries intact.
void TProjPropForm::OkBtnClick()
{
    if (ApplyProjProp(m_project, answers(), m_host))
        accept();
}

// Same as Ok, but the answers go through ApplyProjPropToAll. On failure the dialog stays open.
void TProjPropForm::ApplyBtnClick()
{
    if (ApplyProjPropToAll(m_project, answers(), m_host))
        accept();
}
