// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/ui/TAddFileForm.h"

#include "workshop/sitedisk/SiteExclusion.h"

#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/FileCommands.h"
#include "workshop/projecttree/ProjectCommands.h"
#include "workshop/projecttree/ui/FormParts.h"
#include "workshop/projecttree/ui/TNewDirForm.h"
#include "workshop/projecttree/ui/TSrcViewForm.h"
#include "workshop/settings/WorkshopSettings.h"

#include "platform/Asker.h"
#include "platform/ui/Desktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// This is both the dialog's object name and the key of its stored placement, read in the
// constructor and written in done().
constexpr char16_t FormName[] = u"AddFileForm";

QPushButton *button(const QString &caption, const QString &name)
{
    auto *made = new QPushButton(caption);
    made->setObjectName(name);
    return made;
}

} // namespace

TAddFileForm::TAddFileForm(TProject &project, ProjectCommandHost &host, WorkshopSettings &settings,
                           const ProjectPlace &preset, QWidget *parent)
    : QDialog(parent), m_project(project), m_host(host), m_settings(settings)
{
    setObjectName(QString::fromUtf16(FormName));
    setWindowTitle(tr("Add file to project"));
    // The file-system side comes first and takes the extra width; the project side follows.
    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(buildFileSide());
    splitter->addWidget(buildProjectSide());
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({420, 360});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    // This must come after both sides are built, since it works on RootBox, DirBox and SubDirBox.
    // Passing true gives each list a "no folder" entry.
    m_places = new PlaceBoxes(project, RootBox, DirBox, SubDirBox, true, this);
    m_places->preset(preset);
    // The filters must exist before the placement is restored, because their count sets the
    // default and limits the stored index.
    fillFilters();

    TWindowOpt placement;
    QString start = QDir::homePath();
    // The default is the last entry, "All (*.*)", added by fillFilters.
    int filter = FilterBox->count() - 1;
    if (m_settings.SysUser.LoadWindow(placement, QString::fromUtf16(FormName))) {
        if (placement.Width > 0 && placement.Height > 0)
            resize(placement.Width, placement.Height);
        // A stored index from -1 up to the last filter is accepted, and -1 maps to the first
        // filter.
        if (placement.ext >= -1 && placement.ext < FilterBox->count())
            filter = qMax(placement.ext, 0);
        // A stored folder is used only if it still exists as a folder; otherwise the listing
        // starts at home.
        if (!placement.Path.isEmpty() && QFileInfo(placement.Path).isDir())
            start = placement.Path;
    } else {
        resize(780, 540);
    }
    FilterBox->setCurrentIndex(filter);
    // This is called by hand because setCurrentIndex does not emit activated. m_folder is still
    // empty here, so its setFolder returns at once, and the next line does the listing.
    filterChosen(filter);
    setFolder(start);
}

TAddFileForm::~TAddFileForm() = default;

QWidget *TAddFileForm::buildFileSide()
{
    auto *side = new QWidget;
    // The model shows only folders and drives; the files are listed by setFolder through QDir.
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QDir::rootPath());
    ShellTree1 = new QTreeView;
    ShellTree1->setObjectName(u"ShellTree1"_s);
    ShellTree1->setModel(m_folders);
    ShellTree1->setHeaderHidden(true);
    // Only the name column is kept; QFileSystemModel also has size, type and date columns.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        ShellTree1->hideColumn(column);
    // Deep folders scroll sideways instead of being cut short.
    ShellTree1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ShellTree1->header()->setStretchLastSection(false);
    connect(ShellTree1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) {
                // setFolder also moves the current index, which fires this handler again;
                // comparing with m_folder stops that loop.
                if (index.isValid() && m_folders->filePath(index) != m_folder)
                    setFolder(m_folders->filePath(index));
            });

    FileListBox = new QListWidget;
    FileListBox->setObjectName(u"FileListBox"_s);
    FileListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FileListBox->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *popup = new QMenu(this);
    popup->setObjectName(u"FileListPopUp"_s);
    popup->addAction(tr("Select All"), FileListBox, &QListWidget::selectAll);
    // Flips each item's selection, so the selected and unselected files swap.
    popup->addAction(tr("Select Inverse"), this, [this] {
        for (int i = 0; i < FileListBox->count(); ++i)
            FileListBox->item(i)->setSelected(!FileListBox->item(i)->isSelected());
    });
    connect(FileListBox, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint &at) { popup->exec(FileListBox->viewport()->mapToGlobal(at)); });
    // Moving the current item refills the name, extension, type and size fields from that file.
    connect(FileListBox, &QListWidget::currentItemChanged, this, &TAddFileForm::fileClicked);
    connect(FileListBox, &QListWidget::itemDoubleClicked, this, &TAddFileForm::fileDoubleClicked);

    FilterBox = new QComboBox;
    FilterBox->setObjectName(u"FilterBox"_s);
    connect(FilterBox, &QComboBox::activated, this, &TAddFileForm::filterChosen);
    SizeLbl = new QLabel;
    SizeLbl->setObjectName(u"SizeLbl"_s);

    PathEd = new QLineEdit;
    PathEd->setObjectName(u"PathEd"_s);
    PathEd->setPlaceholderText(tr("Type or paste a folder or file and press Enter"));
    PathEd->setClearButtonEnabled(true);
    // The filter catches Enter in this field; see eventFilter.
    PathEd->installEventFilter(this);

    auto *lists = new QSplitter(Qt::Horizontal);
    lists->addWidget(ShellTree1);
    lists->addWidget(FileListBox);
    lists->setSizes({230, 170});
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PathEd);
    layout->addWidget(lists, 1);
    layout->addWidget(FilterBox);
    layout->addWidget(SizeLbl);
    return side;
}

QWidget *TAddFileForm::buildProjectSide()
{
    auto *side = new QWidget;
    RootBox = new QComboBox;
    RootBox->setObjectName(u"RootBox"_s);
    DirBox = new QComboBox;
    DirBox->setObjectName(u"DirBox"_s);
    SubDirBox = new QComboBox;
    SubDirBox->setObjectName(u"SubDirBox"_s);
    NewDirBtn = button(tr("New..."), u"NewDirBtn"_s);
    NewSubDirBtn = button(tr("New..."), u"NewSubDirBtn"_s);
    connect(NewDirBtn, &QPushButton::clicked, this, [this] { newFolder(false); });
    connect(NewSubDirBtn, &QPushButton::clicked, this, [this] { newFolder(true); });
    FNEd = new QLineEdit;
    FNEd->setObjectName(u"FNEd"_s);
    FEBox = new QComboBox;
    FEBox->setObjectName(u"FEBox"_s);
    FEBox->setEditable(true);
    FEBox->setMinimumContentsLength(5);
    // The group is created without a parent and is reparented when the layout takes it.
    TypeGrp = new TypeGroup(m_settings.Owner.FileTypes);
    // A click on a type offers that type's extensions but keeps the extension already typed.
    connect(TypeGrp, &TypeGroup::typeClicked, this, &TAddFileForm::setExtensions);
    OpenChk = new QCheckBox(tr("Open for edit"));
    OpenChk->setObjectName(u"OpenChk"_s);

    auto *place = PlaceGrid(RootBox, DirBox, NewDirBtn, SubDirBox, NewSubDirBtn, FNEd, FEBox);

    SourceBtn = button(tr("Source..."), u"SourceBtn"_s);
    OkBtn = button(tr("&Ok"), u"OkBtn"_s);
    OkBtn->setDefault(true);
    QPushButton *cancel = button(tr("&Cancel"), u"CancelBtn"_s);
    QPushButton *help = button(tr("&Help"), u"HelpBtn"_s);
    connect(SourceBtn, &QPushButton::clicked, this, [this] {
        // A selected file that has since left the disk opens no viewer.
        if (QFileInfo::exists(selectedPath()))
            showSource(selectedPath());
    });
    connect(OkBtn, &QPushButton::clicked, this, &TAddFileForm::OkBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { Desktop::ShowHelpTopic(42, this); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SourceBtn);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(place);
    layout->addWidget(TypeGrp);
    layout->addWidget(OpenChk);
    layout->addStretch();
    layout->addLayout(buttons);
    return side;
}

void TAddFileForm::fillFilters()
{
    const TFilesOpt &types = m_settings.Owner.FileTypes;
    for (int type = 0; type < TFilesOpt::MaxTypes; ++type) {
        // Each pattern list is stored as the entry's data, which setFolder passes to QDir.
        // "*.htm;*.html" gives the label "Name (*.htm *.html)".
        QStringList patterns = types.ExtList(type).split(u';', Qt::SkipEmptyParts);
        const QString name = FileTypeName(types, type);
        FilterBox->addItem(name + u" ("_s + patterns.join(u' ') + u')', patterns);
    }
    // This last entry has index MaxTypes, which filterChosen and the constructor treat as "All".
    FilterBox->addItem(tr("All (*.*)"), QStringList{u"*"_s});
}

void TAddFileForm::filterChosen(int index)
{
    // Indices below MaxTypes are file types; the "All" entry offers no extensions.
    if (index < TFilesOpt::MaxTypes) {
        setExtensions(index);
        FEBox->setEditText(m_settings.Owner.FileTypes.DefaultExt(index));
    } else {
        FEBox->clear();
    }
    // Relists the current folder with the new patterns.
    setFolder(m_folder);
}

void TAddFileForm::setExtensions(int type)
{
    if (type < 0 || type >= TFilesOpt::MaxTypes)
        return;
    const QString text = FEBox->currentText();
    FEBox->clear();
    for (const QString &pattern : m_settings.Owner.FileTypes.ExtList(type).split(u';', Qt::SkipEmptyParts))
        FEBox->addItem(pattern.mid(2));
    // The typed extension is put back because clear() removed it.
    FEBox->setEditText(text);
}

void TAddFileForm::setFolder(const QString &path)
{
    // An empty path is ignored, as on the first filterChosen call, before any folder is set.
    if (path.isEmpty())
        return;
    m_folder = QFileInfo(path).absoluteFilePath();
    const QModelIndex index = m_folders->index(m_folder);
    // The tree is moved only when it is elsewhere, which avoids a second call through its
    // currentChanged handler.
    if (index.isValid() && ShellTree1->currentIndex() != index) {
        ShellTree1->setCurrentIndex(index);
        ShellTree1->scrollTo(index);
    }
    // Several patterns may match one file; the listing names every file once.
    const QStringList patterns = FilterBox->currentData().toStringList();
    FileListBox->clear();
    // Hidden files are listed as well, sorted by name without regard to case.
    const QFileInfoList files = QDir(m_folder).entryInfoList(patterns, QDir::Files | QDir::Hidden,
                                                             QDir::Name | QDir::IgnoreCase);
    // Files matched by the project's exclusion patterns are left out of the listing.
    const SiteExclusion::ExcludeRules excluded(m_project.ExcludePatterns);
    for (const QFileInfo &file : files) {
        if (!excluded.excludesEntry(file.fileName(), file.fileName()))
            FileListBox->addItem(file.fileName());
    }
    SizeLbl->clear();
    // Text the user is typing in the path field is not overwritten.
    if (!PathEd->hasFocus())
        PathEd->setText(QDir::toNativeSeparators(m_folder));
}

void TAddFileForm::goToPath(const QString &typed)
{
    // The typed text is trimmed and converted to '/' separators, and a leading "~" alone or before
    // '/' becomes the home folder, then the path is cleaned. "~/site/../www" becomes home +
    // "/www"; "~user" stays as it is.
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(typed.trimmed()).replace(
        QRegularExpression(u"^~(?=/|$)"_s), QDir::homePath()));
    const QFileInfo info(path);
    if (info.isDir()) {
        setFolder(info.absoluteFilePath());
    } else if (info.isFile()) {
        setFolder(info.absolutePath());
        selectFiles({info.fileName()});
        // The file exists but was not selected, because the filter or the exclusions keep it out
        // of the list.
        if (FileListBox->selectedItems().isEmpty())
            m_host.asker().warn(tr("\"%1\" is not listed: the file filter or the kinds the project "
                                   "leaves out hide it.").arg(info.absoluteFilePath()));
    } else {
        m_host.asker().warn(tr("\"%1\" does not exist.").arg(path));
    }
}

bool TAddFileForm::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the path field goes there, instead of pressing "&Ok".
    if (watched == PathEd && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            goToPath(PathEd->text());
            // Returning true consumes the key, so the default "&Ok" button is not pressed.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAddFileForm::selectFiles(const QStringList &names)
{
    FileListBox->clearSelection();
    for (const QString &name : names) {
        const QList<QListWidgetItem *> found = FileListBox->findItems(name, Qt::MatchExactly);
        for (QListWidgetItem *item : found) {
            // The first match becomes the current item, so fileClicked fills the fields for it;
            // later matches are only added to the selection.
            if (!FileListBox->currentItem() || FileListBox->selectedItems().isEmpty())
                FileListBox->setCurrentItem(item);
            item->setSelected(true);
        }
    }
}

QString TAddFileForm::selectedPath() const
{
    const QListWidgetItem *item = FileListBox->currentItem();
    // This is the current item, which may be only one of several selected files; without one the
    // result is empty.
    return item ? QDir(m_folder).filePath(item->text()) : QString();
}

void TAddFileForm::fileClicked()
{
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    SizeLbl->setText(SizeLine(tr("Size "), info.size()));
    // For "index.html" the extension is "html" and the name "index"; for "a.tar.gz" they are "gz"
    // and "a.tar"; for "Makefile" the name is "Makefile" with no extension.
    FEBox->setEditText(info.suffix());
    const int type = m_settings.Owner.FileTypes.TypeOfExt(info.suffix());
    // An extension of no known type falls to the last type.
    TypeGrp->setCheckedType(type >= 0 ? type : TFilesOpt::MaxTypes - 1);
    FNEd->setText(info.suffix().isEmpty() ? info.fileName() : info.completeBaseName());
}

void TAddFileForm::fileDoubleClicked()
{
    const QString path = selectedPath();
    // A .txt file is also shown in the source viewer, and it is opened by the desktop in either
    // case.
    if (path.endsWith(u".txt"_s, Qt::CaseInsensitive))
        showSource(path);
    Desktop::ShellOpen(path, m_host.asker());
}

void TAddFileForm::showSource(const QString &path)
{
    // One viewer is created on first use and reused; the dialog is its parent.
    if (!m_source)
        m_source = new TSrcViewForm(this);
    if (const Status shown = m_source->showFile(path, tr("Source: %1").arg(path)); !shown)
        m_host.asker().error(shown.error());
}

void TAddFileForm::newFolder(bool subFolder)
{
    // For a folder, both names are cleared so the new folder goes directly under the root; for a
    // sub-folder, the chosen folder is kept.
    ProjectPlace preset = m_places->place();
    if (!subFolder)
        preset.dir.clear();
    preset.subDir.clear();
    TNewDirForm form(m_project, m_host, preset, this);
    if (form.exec() != QDialog::Accepted)
        return;
    // preset refills the lists from the project and selects the created place.
    m_places->preset(form.createdPlace());
}

void TAddFileForm::OkBtnClick()
{
    const QList<QListWidgetItem *> chosen = FileListBox->selectedItems();
    // With nothing selected, OK does nothing and the dialog stays open.
    if (chosen.isEmpty())
        return;
    const ProjectPlace place = m_places->place();
    const TFilesOpt &types = m_settings.Owner.FileTypes;
    // Only a single file can be renamed, through the name and extension fields, and that name is
    // checked before adding.
    if (chosen.size() == 1) {
        const QString name = ProjectPlaces::ComposeFileName(FNEd->text().trimmed(), FEBox->currentText().trimmed());
        if (!ProjectPlaces::isValidName(name)) {
            m_host.asker().warn(ProjectPlaces::BadFileName());
            return;
        }
        // With no type checked, the last type is used, as for an unknown extension.
        const int type = TypeGrp->checkedType() >= 0 ? TypeGrp->checkedType() : TFilesOpt::MaxTypes - 1;
        FileCommands::AddFileRequest request{place, QDir(m_folder).filePath(chosen.first()->text()),
                                             name, type, OpenChk->isChecked()};
        if (FileCommands::AddFile(m_project, request, m_host))
            m_lastAdded = name;
    } else {
        // Several files keep their names and take the type of their extension.
        for (int i = 0; i < FileListBox->count(); ++i) {
            const QListWidgetItem *item = FileListBox->item(i);
            if (!item->isSelected())
                continue;
            const int type = types.TypeOfExt(QFileInfo(item->text()).suffix());
            FileCommands::AddFileRequest request{place, QDir(m_folder).filePath(item->text()), item->text(),
                                                 type >= 0 ? type : TFilesOpt::MaxTypes - 1,
                                                 OpenChk->isChecked()};
            if (FileCommands::AddFile(m_project, request, m_host))
                m_lastAdded = item->text();
        }
    }
    // The dialog closes even when some adds failed.
    accept();
}

void TAddFileForm::done(int result)
{
    TWindowOpt placement;
    // The stored placement is read first and handed back to SaveWindow, together with the current
    // geometry, folder and filter index.
    m_settings.SysUser.LoadWindow(placement, QString::fromUtf16(FormName));
    const TWindowPlacement where{isMaximized(), x(), y(), height(), width()};
    // The placement is a convenience: a failure to store it is not worth a message.
    (void)m_settings.SysUser.SaveWindow(placement, QString::fromUtf16(FormName), where, m_folder,
                                        FilterBox->currentIndex());
    // Both accept and reject end here, so the placement is saved however the dialog closes.
    QDialog::done(result);
}
