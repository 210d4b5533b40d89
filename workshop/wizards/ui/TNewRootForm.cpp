// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/TNewRootForm.h"

#include "workshop/wizards/WizardHost.h"
#include "workshop/wizards/ui/DecorPage.h"
#include "workshop/publishing/ui/FtpSetupForm.h"
#include "workshop/wizards/ui/SiteTextsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Sets the object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression.
template <typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

TNewRootForm::TNewRootForm(WizardHost &host, TProject &project, TProjectRoot *root, QWidget *parent)
    : WizardDialog(u"NewRootForm"_s, parent), m_host(host), m_project(project), m_root(root)
{
    setWindowTitle(tr("Root Properties"));
    // Every field starts from InitialRootAnswers, which is given the project and the root; the
    // root is null when a new one is being made.
    const RootWizAnswers a = InitialRootAnswers(project, root);
    // m_ftp is the only copy of the FTP account while the dialog is open. FTPBtn edits it in place
    // through EditFtpSettings, and answers() copies it out, so those edits reach checkPage and
    // finish even though no widget shows them.
    m_ftp = a.FTP;
    auto *first = named(new QWidget(this), u"First"_s);
    DefRootNameEd = named(new QLineEdit(a.Alias, first), u"DefRootNameEd"_s);
    RootDirNameEd = named(new QLineEdit(a.RootDir, first), u"RootDirNameEd"_s);
    DefRootTypeBox = named(new QComboBox(first), u"DefRootTypeBox"_s);
    // The item index is the root type. setCurrentIndex(a.RootType) and answers() both use
    // currentIndex as RootType, so reordering these four items changes which type number is
    // stored.
    DefRootTypeBox->addItems({tr("WWW (HTML)"), u"FTP"_s, u"CGI"_s, tr("Images")});
    WWWEd = named(new QLineEdit(a.URL, first), u"WWWEd"_s);
    UploadChk = named(new QCheckBox(tr("Upload this root to web"), first), u"UploadChk"_s);
    FTPBtn = named(new QPushButton(u"..."_s, first), u"FTPBtn"_s);
    FTPBtn->setAutoDefault(false);
    auto *form = new QFormLayout;
    form->addRow(tr("Root alias"), DefRootNameEd);
    form->addRow(tr("Directory"), RootDirNameEd);
    form->addRow(tr("Root type"), DefRootTypeBox);
    form->addRow(tr("Root URL"), WWWEd);
    auto *upload = new QHBoxLayout;
    upload->addWidget(UploadChk);
    upload->addStretch(1);
    upload->addWidget(new QLabel(tr("FTP settings"), first));
    upload->addWidget(FTPBtn);
    form->addRow(upload);
    m_texts = new SiteTextsPanel(host.asker(), first);
    m_texts->setLanguageCaption(tr("Language of this root is:"));
    // The texts panel takes its fragments from the local folder of the project's TemplateRootId
    // root, the same folder the project properties dialog uses.
    m_texts->setFragmentFolder(project.RootLocalPath(project.TemplateRootId));
    m_texts->setTexts(a.texts);
    auto *firstLayout = new QVBoxLayout(first);
    firstLayout->addLayout(form);
    firstLayout->addWidget(m_texts, 1);
    // This is page 0. The decoration page added next becomes page 1, the last page, so "&Next >"
    // reads "&Finish" there.
    Pages->addWidget(first);

    auto *decor = named(new QWidget(this), u"Decor"_s);
    m_decor = new DecorPage(host.asker(), decor);
    m_decor->setAnswers(a.decor);
    m_decor->setStartFolder(project.GetRootDir());
    // The import list holds the root names followed by "Project default", so its last index
    // selects the project. For example, with 3 roots the list has 4 entries and index 3 is the
    // project. A new root preselects that entry; an existing root preselects its own RootID.
    // importDecoration treats any index below NumRoots as a root index.
    QStringList choices = project.RootNames();
    choices << tr("Project default");
    m_decor->showImport(tr("Import values for this root from:"), choices, root ? root->RootID : int(choices.size()) - 1, !root, !root);
    auto *decorLayout = new QVBoxLayout(decor);
    decorLayout->addWidget(m_decor);
    Pages->addWidget(decor);

    // A root whose RootType is 4 keeps that type. The box is shown at index 0 and disabled, and
    // answers() reports 4 whatever the box holds.
    const bool isTemplate = root && root->RootType == 4;
    DefRootTypeBox->setCurrentIndex(isTemplate ? 0 : a.RootType);
    DefRootTypeBox->setEnabled(!isTemplate);
    // The directory can only be chosen when the root is new.
    RootDirNameEd->setEnabled(!root);
    // The address is locked while the project's ProjUrlOne flag is set.
    WWWEd->setEnabled(!project.ProjUrlOne);
    UploadChk->setChecked(a.Upload);
    UploadChk->setEnabled(!isTemplate);
    // The FTP button starts enabled only if upload is on, and the toggled connection below keeps
    // it in step with the checkbox.
    FTPBtn->setEnabled(a.Upload);
    connect(UploadChk, &QCheckBox::toggled, FTPBtn, &QPushButton::setEnabled);
    connect(FTPBtn, &QPushButton::clicked, this, [this] { EditFtpSettings(m_ftp, this); });
    connect(m_decor, &DecorPage::importChosen, this, &TNewRootForm::importDecoration);
    if (!root) {
        // The folder follows the alias until the user types his own.
        connect(DefRootNameEd, &QLineEdit::textEdited, this, [this](const QString &alias) {
            // setText clears the modified flag, so copying the alias does not count as the user's
            // own entry; only typing in the folder field stops the copying.
            if (!RootDirNameEd->isModified())
                RootDirNameEd->setText(alias);
        });
    }
    // showPage(0) disables Back and runs pageShown for the first page. With two pages, page 0
    // keeps the "&Next >" caption.
    showPage(0);
}

// The index comes from the import list built in the constructor. An index at or past NumRoots
// takes the project's own Decoration. The page's current answers go through LoadDecoration with
// the chosen decoration and are then set back on the page.
void TNewRootForm::importDecoration(int index)
{
    const TDecoration &from = index < m_project.NumRoots() ? m_project.GetRoot(index)->Decoration
                                                           : m_project.Decoration;
    DecorAnswers d = m_decor->answers();
    LoadDecoration(from, d);
    m_decor->setAnswers(d);
}

RootWizAnswers TNewRootForm::answers() const
{
    RootWizAnswers a;
    a.Alias = DefRootNameEd->text().trimmed();
    a.RootDir = RootDirNameEd->text().trimmed();
    // Type 4 is reported as 4 even though the disabled box shows index 0.
    a.RootType = m_root && m_root->RootType == 4 ? 4 : DefRootTypeBox->currentIndex();
    a.URL = WWWEd->text().trimmed();
    a.Upload = UploadChk->isChecked();
    a.FTP = m_ftp;
    a.texts = m_texts->texts();
    a.decor = m_decor->answers();
    // NoDecor can only be set for a new root; for an existing root it is always false.
    a.NoDecor = !m_root && m_decor->noDecor();
    return a;
}

// Only page 0 is checked. The third argument tells CheckRootFirstPage whether the root is new. The
// decoration page always passes, even though checkPage is also called on it before finish.
bool TNewRootForm::checkPage(int page)
{
    if (page == 0)
        return bool(CheckRootFirstPage(m_project, answers(), !m_root, m_host.asker()));
    return true;
}

// Returning false leaves the dialog open, because WizardDialog accepts only on true. An existing
// root is updated in place. For a new root, the root returned by CreateRoot is kept for
// createdRoot(), which stays null when creation fails.
bool TNewRootForm::finish()
{
    if (m_root)
        return bool(UpdateRoot(m_project, *m_root, answers(), m_host));
    const auto made = CreateRoot(m_project, answers(), m_host);
    if (made)
        m_created = made.value();
    return bool(made);
}
