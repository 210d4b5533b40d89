// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/TNewFileForm.h"

#include "platform/Asker.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/SuiteSettings.h"
#include "workshop/collections/ShippedTexts.h"
#include "workshop/console/FileMessages.h"
#include "workshop/project/klPclasses.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/wizards/WizardHost.h"
#include "workshop/wizards/WizardNames.h"
#include "workshop/wizards/ui/FileField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QShowEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Translated where they are shown; the names of languages stay as they are.
constexpr const char *TabCaptions[] = {
    "HTML", "CSS", "JavaScript", "VBScript", "PHP", "Perl",
    QT_TRANSLATE_NOOP("TNewFileForm", "Java source"), "SQL", "C++", "Pascal",
    QT_TRANSLATE_NOOP("TNewFileForm", "Other text"), QT_TRANSLATE_NOOP("TNewFileForm", "Images"),
    QT_TRANSLATE_NOOP("TNewFileForm", "Audio"), QT_TRANSLATE_NOOP("TNewFileForm", "Java Applet"),
    QT_TRANSLATE_NOOP("TNewFileForm", "Other Objects")};

// Sets the object name and returns the widget with its own type, so creating, naming and storing
// fit in one expression.
template <typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// Reads the template editor path from the current user's tools key in the registry. The path is
// empty when the key cannot be opened, and an empty path hides the add and edit menu entries.
QString templateEditorPath()
{
    Registry registry(RegistryRoot::CurrentUser);
    if (!registry.openKeyReadOnly(SuiteSettings::Tools.path()))
        return {};
    return ReadKey(registry, SuiteSettings::TemplateEditorPath);
}

} // namespace

TNewFileForm::TNewFileForm(WizardHost &host, QWidget *parent)
    : WizardDialog(u"NewFileForm"_s, parent), m_host(host), m_editorPath(templateEditorPath())
{
    setWindowTitle(tr("Create new file"));
    resize(640, 560);
    // Page indices: 0 is the templates page, 1 the location in the project and 2 a free folder.
    // nextPage chooses between 1 and 2.
    Pages->addWidget(templatesPage());
    Pages->addWidget(projectPage());
    Pages->addWidget(anywherePage());
    const TProject *project = host.project();
    // Including the file in the project is offered and preselected only when the host has an open
    // project.
    ToProjChk->setEnabled(project);
    ToProjChk->setChecked(project);
    showPage(0);
    NextBtn->setText(tr("&Next >"));
}

QWidget *TNewFileForm::templatesPage()
{
    auto *page = named(new QWidget(this), u"TemplatesPage"_s);
    // The tab index doubles as the file type index used by TemplateStore::list, fillExtensions and
    // finish.
    FileExtTab = named(new QTabBar(page), u"FileExtTab"_s);
    FileExtTab->setExpanding(false);
    FileExtTab->setUsesScrollButtons(true);
    // Captions marked with QT_TRANSLATE_NOOP get translated. The language names have no catalogue
    // entry and stay as written.
    for (const char *caption : TabCaptions)
        FileExtTab->addTab(tr(caption));
    ListView = named(new QTreeWidget(page), u"ListView"_s);
    ListView->setHeaderLabels({tr("Template"), tr("Description"), tr("Vendor")});
    ListView->setRootIsDecorated(false);
    ListView->setSortingEnabled(true);
    ListView->sortByColumn(0, Qt::AscendingOrder);
    ListView->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    ListView->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *info = new QGroupBox(tr("Additional information"), page);
    // m_picture and m_noImage occupy the same grid cell; showEntry shows exactly one of them.
    m_picture = named(new QLabel(info), u"PictureBox"_s);
    m_picture->setFixedSize(144, 144);
    m_picture->setAlignment(Qt::AlignCenter);
    m_noImage = named(new QLabel(tr("No image"), info), u"NoImageLbl"_s);
    m_noImage->setFixedSize(144, 144);
    m_noImage->setAlignment(Qt::AlignCenter);
    InfoMemo = named(new QPlainTextEdit(info), u"InfoMemo"_s);
    InfoMemo->setReadOnly(true);
    auto *infoLayout = new QGridLayout(info);
    infoLayout->addWidget(new QLabel(tr("View:"), info), 0, 0);
    infoLayout->addWidget(m_picture, 1, 0);
    infoLayout->addWidget(m_noImage, 1, 0);
    infoLayout->addWidget(new QLabel(tr("Comments:"), info), 0, 1);
    infoLayout->addWidget(InfoMemo, 1, 1);
    ToProjChk = named(new QCheckBox(tr("Include in the project"), page), u"ToProjChk"_s);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(FileExtTab);
    layout->addWidget(ListView, 1);
    layout->addWidget(info);
    layout->addWidget(ToProjChk);

    connect(FileExtTab, &QTabBar::currentChanged, this, &TNewFileForm::fillTemplates);
    connect(ListView, &QTreeWidget::currentItemChanged, this, &TNewFileForm::showEntry);
    // Double-clicking a template acts like pressing the Next button.
    connect(ListView, &QTreeWidget::itemDoubleClicked, NextBtn, &QPushButton::click);
    auto *menu = new QMenu(this);
    auto *style = menu->addMenu(tr("View style"));
    const QStringList styles{tr("Large Icons"), tr("Small Icons"), tr("List"), tr("Details")};
    // Index i follows the list order, which setViewStyle reads: 0 large icons, 1 small icons, 2
    // list, 3 details.
    for (int i = 0; i < styles.size(); ++i)
        connect(style->addAction(styles[i]), &QAction::triggered, this, [this, i] { setViewStyle(i); });
    menu->addSeparator();
    QAction *add = menu->addAction(tr("Add template"));
    m_edit = menu->addAction(tr("Edit template"));
    QAction *remove = menu->addAction(tr("Delete template"));
    // Adding and editing run the external editor, so they are hidden when no editor path is set.
    // Deleting is always offered.
    add->setVisible(!m_editorPath.isEmpty());
    m_edit->setVisible(!m_editorPath.isEmpty());
    connect(add, &QAction::triggered, this, [this] { startTemplateEditor({}); });
    // Opens the editor on the selected template's content file; with nothing selected it does
    // nothing.
    connect(m_edit, &QAction::triggered, this, [this] {
        if (const TemplateEntry *entry = selected())
            startTemplateEditor(entry->contentPath);
    });
    connect(remove, &QAction::triggered, this, &TNewFileForm::deleteTemplate);
    // The edit entry is enabled only if a template is selected at the moment the menu opens.
    connect(ListView, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint &at) {
        m_edit->setEnabled(selected());
        menu->popup(ListView->viewport()->mapToGlobal(at));
    });
    return page;
}

QWidget *TNewFileForm::projectPage()
{
    auto *page = named(new QWidget(this), u"ProjectPage"_s);
    RootBox = named(new QComboBox(page), u"RootBox"_s);
    DirBox = named(new QComboBox(page), u"DirBox"_s);
    SubDirBox = named(new QComboBox(page), u"SubDirBox"_s);
    auto *newDir = named(new QPushButton(tr("New..."), page), u"NewDirBtn"_s);
    auto *newSub = named(new QPushButton(tr("New..."), page), u"NewSubDirBtn"_s);
    FNEd = named(new QLineEdit(tr("untitled"), page), u"FNEd"_s);
    FEBox = named(new QComboBox(page), u"FEBox"_s);
    FEBox->setEditable(true);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Root"), page), 0, 0);
    grid->addWidget(RootBox, 0, 1);
    grid->addWidget(new QLabel(tr("Folder"), page), 1, 0);
    grid->addWidget(DirBox, 1, 1);
    grid->addWidget(newDir, 1, 2);
    grid->addWidget(new QLabel(tr("Sub-Folder"), page), 2, 0);
    grid->addWidget(SubDirBox, 2, 1);
    grid->addWidget(newSub, 2, 2);
    grid->addWidget(new QLabel(tr("File Name"), page), 3, 0);
    auto *name = new QHBoxLayout;
    name->addWidget(FNEd, 1);
    name->addWidget(new QLabel(u"."_s, page));
    name->addWidget(FEBox);
    grid->addLayout(name, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Select file name and location"), page));
    layout->addLayout(grid);
    layout->addStretch(1);
    // activated fires only on a user's choice, not on the programmatic index changes in showEvent.
    // That is why showEvent calls rootChosen and dirChosen itself.
    connect(RootBox, &QComboBox::activated, this, &TNewFileForm::rootChosen);
    connect(DirBox, &QComboBox::activated, this, &TNewFileForm::dirChosen);
    connect(newDir, &QPushButton::clicked, this, [this] { newFolder(false); });
    connect(newSub, &QPushButton::clicked, this, [this] { newFolder(true); });
    return page;
}

QWidget *TNewFileForm::anywherePage()
{
    auto *page = named(new QWidget(this), u"AnywherePage"_s);
    // A folder picker that starts at the user's home folder.
    IPathEd = new FileField(u"IPathEd"_s, FileField::Kind::Folder, m_host.asker(), page);
    IPathEd->setText(WizardNames::homeFolder());
    IFNEd = named(new QLineEdit(tr("untitled"), page), u"IFNEd"_s);
    IFEBox = named(new QComboBox(page), u"IFEBox"_s);
    IFEBox->setEditable(true);
    auto *form = new QFormLayout;
    form->addRow(tr("Path"), IPathEd);
    auto *name = new QHBoxLayout;
    name->addWidget(IFNEd, 1);
    name->addWidget(new QLabel(u"."_s, page));
    name->addWidget(IFEBox);
    form->addRow(tr("File Name"), name);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Select file name and location"), page));
    layout->addLayout(form);
    layout->addStretch(1);
    return page;
}

void TNewFileForm::showEvent(QShowEvent *event)
{
    // The lists are filled only on the first show, so showing the dialog again keeps the user's
    // tab, selection and location.
    const bool first = !m_shown;
    m_shown = true;
    WizardDialog::showEvent(event);
    if (!first)
        return;
    fillTemplates();
    ListView->setFocus();
    const TProject *project = m_host.project();
    if (!project)
        return;
    RootBox->clear();
    RootBox->addItems(project->RootNames());
    // Index -1 leaves no root chosen until a preset or the user picks one.
    RootBox->setCurrentIndex(-1);
    DirBox->clear();
    SubDirBox->clear();
    if (PresetRoot) {
        // The preset root's RootID is used as its position in the combo box.
        RootBox->setCurrentIndex(PresetRoot->RootID);
        rootChosen();
        // The sub-folder is preset only together with a folder, since dirChosen fills SubDirBox
        // from the chosen folder.
        if (PresetDir) {
            DirBox->setCurrentText(PresetDir->Name);
            dirChosen();
            SubDirBox->setCurrentText(PresetSubDir);
        }
    }
}

void TNewFileForm::fillTemplates()
{
    const TFilesOpt &types = m_host.settings().Owner.FileTypes;
    // Rebuilds the list for the current tab. Each item stores its index into m_entries under
    // Qt::UserRole, so the sorted order of the view does not affect selected().
    m_entries = TemplateStore::list(types, FileExtTab->currentIndex());
    ListView->clear();
    const QIcon wizard = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    const QIcon plain = style()->standardIcon(QStyle::SP_FileIcon);
    for (int i = 0; i < m_entries.size(); ++i) {
        const TemplateEntry &e = m_entries[i];
        const QString info = ShippedTexts::Shown(ShippedTexts::TemplateKey(e.iniPath), e.info);
        auto *item = new QTreeWidgetItem(ListView, {e.baseName, info, e.author});
        // Templates that lead to a wizard get the detailed-view icon, plain templates the file
        // icon.
        item->setIcon(0, e.wizard ? wizard : plain);
        item->setData(0, Qt::UserRole, i);
    }
    // Selects the first row in sorted order, or none when the tab has no templates. showEntry is
    // then called directly so the info panel matches either way.
    ListView->setCurrentItem(ListView->topLevelItem(0));
    showEntry();
}

const TemplateEntry *TNewFileForm::selected() const
{
    const QTreeWidgetItem *item = ListView->currentItem();
    // Returns null when no row is current. The pointer points into m_entries and is invalid after
    // the next fillTemplates.
    return item ? &m_entries[item->data(0, Qt::UserRole).toInt()] : nullptr;
}

void TNewFileForm::showEntry()
{
    const TemplateEntry *entry = selected();
    QString notes = entry ? ShippedTexts::Shown(ShippedTexts::TemplateKey(entry->iniPath), entry->over) : QString();
    // A picture refused for lying outside the template's folder is named in the notes instead of
    // being shown.
    if (entry && !entry->refusedPicture.isEmpty())
        notes += u'\n' + tr("(A picture outside the template's folder is not shown: %1)").arg(entry->refusedPicture);
    InfoMemo->setPlainText(notes.isEmpty() ? tr("No additional comments") : notes);
    const QPixmap picture = entry && !entry->picture.isEmpty() ? QPixmap(entry->picture) : QPixmap();
    // Null when the entry has no picture or the file cannot be loaded as an image.
    if (picture.isNull()) {
        m_picture->hide();
        m_noImage->show();
        return;
    }
    // Only pictures wider or taller than 144 px are scaled, keeping their aspect ratio; for
    // example 288x144 becomes 144x72. Smaller pictures keep their natural size.
    const bool large = picture.width() > 144 || picture.height() > 144;
    m_picture->setPixmap(large ? picture.scaled(144, 144, Qt::KeepAspectRatio, Qt::SmoothTransformation) : picture);
    m_picture->show();
    m_noImage->hide();
}

void TNewFileForm::fillExtensions()
{
    const TFilesOpt &types = m_host.settings().Owner.FileTypes;
    const int type = FileExtTab->currentIndex();
    // Fills the extension box of the page that will follow, chosen by ToProjChk. A tab index
    // beyond the configured types adds no items, and only the default text is set.
    QComboBox *box = ToProjChk->isChecked() ? FEBox : IFEBox;
    box->clear();
    if (type < types.Types.size())
        for (const TFileExtOpt &ext : types.Types[type].Exts)
            box->addItem(ext.Ext);
    box->setCurrentText(types.DefaultExt(type));
}

// From the templates page, Next leads to the project page when the file joins the project,
// otherwise to the free folder page.
int TNewFileForm::nextPage(int) const { return ToProjChk->isChecked() ? 1 : 2; }

QString TNewFileForm::finishCaption() const
{
    const TemplateEntry *entry = selected();
    // A wizard template continues into a further wizard, so the last button reads Next instead of
    // Finish.
    return entry && entry->wizard ? tr("&Next >") : tr("&Finish");
}

bool TNewFileForm::checkPage(int page)
{
    // Leaving the templates page needs a selected template. The extension box is filled here, when
    // ToProjChk has its final state for this step.
    if (page == 0 && !selected()) {
        m_host.asker().ask(AskIcon::Error, tr("Choose one of the templates first."), AskButtons::Ok);
        return false;
    }
    if (page == 0)
        fillExtensions();
    return true;
}

void TNewFileForm::rootChosen()
{
    DirBox->clear();
    SubDirBox->clear();
    // The empty first entry puts the file directly into the root (or folder).
    DirBox->addItem(QString());
    // The root's folder names follow the empty entry.
    if (const TProject *project = m_host.project())
        DirBox->addItems(project->DirNames(RootBox->currentIndex()));
}

void TNewFileForm::dirChosen()
{
    SubDirBox->clear();
    const TProject *project = m_host.project();
    // With the empty folder entry no sub-folder applies, so SubDirBox stays empty. Otherwise it
    // gets an empty entry followed by any known sub-folders.
    if (!project || DirBox->currentText().isEmpty())
        return;
    SubDirBox->addItem(QString());
    if (const QStringList *subs = project->SubDirNames(RootBox->currentIndex(), DirBox->currentText()))
        SubDirBox->addItems(*subs);
}

void TNewFileForm::newFolder(bool subFolder)
{
    TProject *project = m_host.project();
    TProjectRoot *root = project ? project->GetRoot(RootBox->currentIndex()) : nullptr;
    TDir *dir = subFolder && root ? project->FindDir(root->RootID, DirBox->currentText()) : nullptr;
    // Does nothing without a chosen root, or when a sub-folder is requested but the chosen folder
    // is not found in the project.
    if (!root || (subFolder && !dir))
        return;
    const auto name = m_host.asker().askText(tr("Create new folder"), tr("Folder name:"), {});
    // A cancelled dialog or a blank name ends quietly.
    if (!name || name->trimmed().isEmpty())
        return;
    if (Status ok = WizardNames::checkTypedName(name->trimmed(), WizardNames::folderNameWhat()); !ok) {
        m_host.asker().error(ok.error());
        return;
    }
    // For example, root path /site, folder img and name small give /site/img/small; a new
    // top-level folder gives /site/small.
    const QString folder = root->LocalPath + u'/' + (dir ? dir->Name + u'/' : QString()) + name->trimmed();
    // The project entry is added only once mkpath reports the folder exists on disk.
    Status added = QDir().mkpath(folder) ? Status() : Status::failure(FileMessages::folderNotCreated(folder));
    if (added)
        added = dir ? project->AddSubDir(name->trimmed(), dir, root)
                    : project->AddDir(std::make_unique<TDir>(name->trimmed()), root);
    if (!added) {
        m_host.asker().error(added.error());
        return;
    }
    // For a sub-folder the host is told about the parent folder together with the new name. A new
    // folder is looked up by name and reported with an empty sub-folder name.
    TDir *made = dir ? dir : project->FindDir(root->RootID, name->trimmed());
    if (made)
        m_host.dirAdded(*root, *made, dir ? name->trimmed() : QString());
    // rootChosen rebuilds both boxes, so the folder name is saved first and selected again
    // afterwards.
    const QString keepDir = dir ? dir->Name : name->trimmed();
    rootChosen();
    DirBox->setCurrentText(keepDir);
    dirChosen();
    if (subFolder)
        SubDirBox->setCurrentText(name->trimmed());
}

bool TNewFileForm::finish()
{
    const TemplateEntry *entry = selected();
    if (!entry)
        return false;
    NewFileAnswers a;
    a.type = FileExtTab->currentIndex();
    a.entry = *entry;
    a.toProject = ToProjChk->isChecked();
    // Only the fields of the page that was used are collected; ToProjChk chooses between the
    // project location and the free folder.
    if (a.toProject) {
        a.rootIndex = RootBox->currentIndex();
        // This is the folder's position in the root's folder list. The empty entry, an unknown
        // name or a missing project give -1.
        a.dirIndex = m_host.project() ? m_host.project()->DirNames(a.rootIndex).indexOf(DirBox->currentText()) : -1;
        a.subDir = SubDirBox->currentText();
        a.name = FNEd->text();
        a.ext = FEBox->currentText();
    } else {
        a.folder = IPathEd->text().trimmed();
        a.name = IFNEd->text();
        a.ext = IFEBox->currentText();
    }
    const auto outcome = FinishNewFile(a, m_host);
    if (!outcome)
        return false;
    // Kept for the caller when the chosen template goes on into a wizard.
    m_wizardJob = outcome->wizardJob;
    return true;
}

void TNewFileForm::setViewStyle(int style)
{
    // Only style 3 (details) shows the header and the description and vendor columns. Style 0 uses
    // 32 px icons, all the others 16 px.
    const bool details = style == 3;
    ListView->setHeaderHidden(!details);
    ListView->setColumnHidden(1, !details);
    ListView->setColumnHidden(2, !details);
    ListView->setIconSize(style == 0 ? QSize(32, 32) : QSize(16, 16));
}

void TNewFileForm::startTemplateEditor(const QString &argument)
{
    // An empty argument starts the editor on a new template.
    Shell::RunWith(m_editorPath, argument, m_host.asker());
}

void TNewFileForm::deleteTemplate()
{
    const TemplateEntry *entry = selected();
    // Asks before deleting the template file from disk. The list is reloaded afterwards whether or
    // not the removal succeeded.
    if (!entry || !m_host.asker().confirm(tr("Delete the file %1 from the disk?").arg(entry->contentPath)))
        return;
    if (Status ok = TemplateStore::remove(*entry); !ok)
        m_host.asker().error(ok.error());
    fillTemplates();
}
