// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/TFileWizForm.h"

#include "platform/ProgramDir.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/project/klPclasses.h"
#include "workshop/wizards/WizardHost.h"
#include "workshop/wizards/ui/DecorPage.h"
#include "workshop/wizards/ui/FileField.h"
#include "workshop/wizards/ui/SiteTextsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The W3C public identifiers offered in DoctypeBox, in this order. The box is editable, so other
// identifiers can be typed.
QStringList WizardDoctypes()
{
    return {u"-//W3C//DTD HTML 4.01 Transitional//EN"_s, u"-//W3C//DTD HTML 4.01 Strict//EN"_s,
            u"-//W3C//DTD HTML 4.0 Transitional//EN"_s, u"-//W3C//DTD HTML 4.0 Strict//EN"_s,
            u"-//W3C//DTD HTML 3.2 Final//EN"_s, u"-//W3C//DTD HTML 3.2 //EN"_s,
            u"-//W3C//DTD XHTML 1.0 Strict//EN"_s, u"-//W3C//DTD XHTML 1.1 //EN"_s};
}

namespace {

// Heading for a wizard page: bold and 1.2 times the label's default point size, for example 10 pt
// becomes 12 pt.
QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

} // namespace

TFileWizForm::TFileWizForm(WizardHost &host, const FileWizJob &job, const QString &title,
                           QWidget *parent)
    : WizardDialog(u"FileWizForm"_s, parent), m_host(host), m_job(job)
{
    setWindowTitle(tr("HTML File Wizard"));
    Asker &asker = host.asker();
    // Page index 0 is the general information page and index 1 the decoration page. showPage(0)
    // below opens the first.
    Pages->addWidget(firstPage(asker));
    auto *single = new QWidget(this);
    single->setObjectName(u"Single"_s);
    // m_decor must exist before setAnswers, because setAnswers fills it.
    m_decor = new DecorPage(asker, single);
    auto *singleLayout = new QVBoxLayout(single);
    singleLayout->addWidget(heading(tr("Document decoration"), single));
    singleLayout->addWidget(m_decor, 1);
    Pages->addWidget(single);

    const TProject *project = job.project;
    // Starting answers come from the settings, the project root and the given title. They are
    // loaded before importChosen is connected, so nothing the decoration page emits while it is
    // being filled reaches importDecoration.
    setAnswers(InitialFileWizAnswers(host.settings(), project, job.rootIndex, title));
    // Import is offered only when the job has a project and rootIndex names an existing root. The
    // choices are the root names followed by "Project default".
    if (project && project->GetRoot(job.rootIndex)) {
        QStringList choices = project->RootNames();
        choices << tr("Project default");
        m_decor->showImport(tr("Import decoration for this file from:"), choices, job.rootIndex, false, false);
        m_decor->setStartFolder(project->GetRootDir());
        // The HEAD and BODY pickers start in the folder of the project's template root.
        const QString fragments = project->RootLocalPath(project->TemplateRootId);
        ToHeadFnEd->setStartFolder(fragments);
        ToBodyFnEd->setStartFolder(fragments);
        connect(m_decor, &DecorPage::importChosen, this, &TFileWizForm::importDecoration);
    } else {
        // Without a project, the pickers start in the templates folder under the program
        // directory, and the decoration dialogs start in the target file's folder.
        ToHeadFnEd->setStartFolder(ProgramDirFile(u"templates/"_s));
        ToBodyFnEd->setStartFolder(ProgramDirFile(u"templates/"_s));
        m_decor->setStartFolder(QFileInfo(job.target).absolutePath());
    }
    connect(m_decor, &DecorPage::previewRequested, this, &TFileWizForm::showPreview);
    showPage(0);
    NextBtn->setText(tr("&Next >"));
    TitleEd->setFocus();
}

QWidget *TFileWizForm::firstPage(Asker &asker)
{
    auto *page = new QWidget(this);
    page->setObjectName(u"First"_s);
    // Local factories: each one creates a named widget on the page. Combo boxes are also made
    // editable and filled with the given items.
    auto check = [page](const QString &name, const QString &caption) {
        auto *box = new QCheckBox(caption, page);
        box->setObjectName(name);
        return box;
    };
    auto edit = [page](const QString &name) {
        auto *e = new QLineEdit(page);
        e->setObjectName(name);
        return e;
    };
    auto combo = [page](const QString &name, const QStringList &items) {
        auto *c = new QComboBox(page);
        c->setObjectName(name);
        c->setEditable(true);
        c->addItems(items);
        return c;
    };
    TitleChk = check(u"TitleChk"_s, tr("Insert document title:"));
    TitleEd = edit(u"TitleEd"_s);
    KeyChk = check(u"KeyChk"_s, tr("Insert keywords:"));
    KeyEd = edit(u"KeyEd"_s);
    DescrChk = check(u"DescrChk"_s, tr("Insert description:"));
    DescrEd = edit(u"DescrEd"_s);
    InsDocTypeChk = check(u"InsDocTypeChk"_s, tr("Insert DOCTYPE"));
    DoctypeBox = combo(u"DoctypeBox"_s, WizardDoctypes());
    InsCharsetChk = check(u"InsCharsetChk"_s, tr("Insert Charset name"));
    CharsetNameBox = combo(u"CharsetNameBox"_s, WizardCharsetNames());
    RefreshChk = check(u"RefreshChk"_s, tr("Auto refresh document every"));
    RefreshSpn = new QSpinBox(page);
    RefreshSpn->setObjectName(u"RefreshSpn"_s);
    // Accepts 0 to 9999 seconds in steps of 5. A value of 0 clears RefreshChk through the
    // valueChanged link below.
    RefreshSpn->setRange(0, 9999);
    RefreshSpn->setSingleStep(5);
    RefreshSpn->setSuffix(tr(" sec."));
    ToHeadChk = check(u"ToHeadChk"_s, tr("HEAD of document (select a template file):"));
    ToHeadFnEd = new FileField(u"ToHeadFnEd"_s, FileField::Kind::OpenFile, asker, page);
    ToBodyChk = check(u"ToBodyChk"_s, tr("BODY of document (select a template file):"));
    ToBodyFnEd = new FileField(u"ToBodyFnEd"_s, FileField::Kind::OpenFile, asker, page);
    ToHeadFnEd->setFilter(tr("All files (*)"));
    ToBodyFnEd->setFilter(tr("All files (*)"));

    auto *grid = new QGridLayout;
    int row = 0;
    // Each pair fills one row, with the checkbox in column 0 and the field in column 1. After the
    // six pairs `row` is 6, so the fragment rows start there and span both columns.
    for (auto [box, field] : {std::pair<QWidget *, QWidget *>{TitleChk, TitleEd}, {KeyChk, KeyEd},
                              {DescrChk, DescrEd}, {InsDocTypeChk, DoctypeBox},
                              {InsCharsetChk, CharsetNameBox}, {RefreshChk, RefreshSpn}}) {
        grid->addWidget(box, row, 0);
        grid->addWidget(field, row++, 1);
    }
    grid->addWidget(ToHeadChk, row++, 0, 1, 2);
    grid->addWidget(ToHeadFnEd, row++, 0, 1, 2);
    grid->addWidget(ToBodyChk, row++, 0, 1, 2);
    grid->addWidget(ToBodyFnEd, row++, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading(tr("Document general information"), page));
    layout->addLayout(grid);
    layout->addStretch(1);

    // Typing a value ticks the box that inserts it, so a typed value is not quietly left out.
    connect(TitleEd, &QLineEdit::textEdited, TitleChk, [this] { TitleChk->setChecked(true); });
    connect(KeyEd, &QLineEdit::textEdited, KeyChk, [this] { KeyChk->setChecked(true); });
    connect(DescrEd, &QLineEdit::textEdited, DescrChk, [this] { DescrChk->setChecked(true); });
    // currentTextChanged also fires on programmatic changes, such as setCurrentText in setAnswers,
    // so loading can tick these boxes too.
    connect(DoctypeBox, &QComboBox::currentTextChanged, InsDocTypeChk, [this] { InsDocTypeChk->setChecked(true); });
    connect(CharsetNameBox, &QComboBox::currentTextChanged, InsCharsetChk, [this] { InsCharsetChk->setChecked(true); });
    // The refresh box follows the seconds: any value above 0 ticks it and 0 clears it. For
    // example, stepping down from 5 to 0 unticks it.
    connect(RefreshSpn, &QSpinBox::valueChanged, RefreshChk, [this](int v) { RefreshChk->setChecked(v > 0); });
    connect(ToHeadFnEd, &FileField::chosen, ToHeadChk, [this] { ToHeadChk->setChecked(true); });
    connect(ToBodyFnEd, &FileField::chosen, ToBodyChk, [this] { ToBodyChk->setChecked(true); });
    return page;
}

void TFileWizForm::setAnswers(const FileWizAnswers &a)
{
    TitleEd->setText(a.Title);
    KeyEd->setText(a.Key);
    DescrEd->setText(a.Descr);
    DoctypeBox->setCurrentText(a.Doctype);
    CharsetNameBox->setCurrentText(a.Charset);
    // A stored value above 0 ticks RefreshChk here; the stored Refresh flag set below decides the
    // final state.
    RefreshSpn->setValue(a.RefreshSec);
    ToHeadFnEd->setText(a.HeadFile);
    ToBodyFnEd->setText(a.BodyFile);
    // The boxes last: filling the fields checks them.
    TitleChk->setChecked(a.TitleChk);
    KeyChk->setChecked(a.KeyChk);
    DescrChk->setChecked(a.DescrChk);
    InsDocTypeChk->setChecked(a.InsDocType);
    InsCharsetChk->setChecked(a.InsCharset);
    RefreshChk->setChecked(a.Refresh);
    ToHeadChk->setChecked(a.ToHead);
    ToBodyChk->setChecked(a.ToBody);
    // The decoration part of the answers is passed to the decoration page unchanged.
    m_decor->setAnswers(a.decor);
}

FileWizAnswers TFileWizForm::answers() const
{
    // Doctype, charset and file names are trimmed, while title, keywords and description keep
    // their spaces. RefreshSec is returned even when Refresh is unticked.
    FileWizAnswers a;
    a.TitleChk = TitleChk->isChecked();
    a.Title = TitleEd->text();
    a.KeyChk = KeyChk->isChecked();
    a.Key = KeyEd->text();
    a.DescrChk = DescrChk->isChecked();
    a.Descr = DescrEd->text();
    a.InsDocType = InsDocTypeChk->isChecked();
    a.Doctype = DoctypeBox->currentText().trimmed();
    a.InsCharset = InsCharsetChk->isChecked();
    a.Charset = CharsetNameBox->currentText().trimmed();
    a.Refresh = RefreshChk->isChecked();
    a.RefreshSec = RefreshSpn->value();
    a.ToHead = ToHeadChk->isChecked();
    a.HeadFile = ToHeadFnEd->text().trimmed();
    a.ToBody = ToBodyChk->isChecked();
    a.BodyFile = ToBodyFnEd->text().trimmed();
    a.decor = m_decor->answers();
    return a;
}

void TFileWizForm::importDecoration(int index)
{
    const TProject *project = m_job.project;
    // An index below NumRoots reads that root's decoration; any other index reads the project's
    // own decoration.
    const TDecoration &from = index < project->NumRoots() ? project->GetRoot(index)->Decoration
                                                          : project->Decoration;
    // Starts from the current answers, so whatever LoadDecoration does not set stays as the user
    // left it.
    DecorAnswers d = m_decor->answers();
    LoadDecoration(from, d);
    m_decor->setAnswers(d);
    // Stored fragment names are relative to the template root. They are shown as paths under that
    // root's folder, with the trailing slash placed between folder and name.
    const QString fragments = ProjectNames::withTrailingSlash(project->RootLocalPath(project->TemplateRootId));
    ToHeadFnEd->setText(from.HeadIns.isEmpty() ? QString() : fragments + from.HeadIns);
    ToBodyFnEd->setText(from.BodyIns.isEmpty() ? QString() : fragments + from.BodyIns);
    // Each fragment box is ticked exactly when the imported decoration names a fragment. An empty
    // name clears both the field and its box.
    ToHeadChk->setChecked(!from.HeadIns.isEmpty());
    ToBodyChk->setChecked(!from.BodyIns.isEmpty());
}

void TFileWizForm::showPreview()
{
    // The preview is composed from the current decoration answers and the local folder of the
    // job's root. The folder is empty when there is no project or no such root.
    const QString cssFolder = m_job.project && m_job.project->GetRoot(m_job.rootIndex)
                                  ? m_job.project->GetRoot(m_job.rootIndex)->LocalPath
                                  : QString();
    // m_preview reuses one temporary file across previews; the file is removed when the form is
    // destroyed.
    m_preview.show(ComposePreview(m_decor->answers(), cssFolder), this);
}

bool TFileWizForm::finish()
{
    // The result is the truth value of FinishFileWizard's outcome.
    return bool(FinishFileWizard(m_job, answers(), m_host));
}
