// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/insertimgForm.h"

#include "platform/Asker.h"
#include "platform/Registry.h"
#include "platform/SuiteSettings.h"
#include "text/sysprocs.h"
#include "text/tarvoStr.h"
#include "workshop/console/ConsolePage.h"
#include "workshop/project/klPclasses.h"
#include "workshop/settings/FileTypes.h"
#include "workshop/settings/WindowKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMovie>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Registry key for the last folder browsed; the constructor reads it and the destructor writes it.
const QString windowKey = SuiteSettings::Workshop.sub(u"InsertImgForm"_s);
// The fixed preview area in pixels; fileClicked fits pictures into it, and playAnimation scales an
// animation only when the picture is larger than it.
constexpr int previewWidth = 300;
constexpr int previewHeight = 162;

} // namespace

TInsertImgForm::TInsertImgForm(BuilderCall call, QWidget *parent) : BuilderDialog(std::move(call), 43, parent)
{
    setObjectName(u"InsertImgForm"_s);
    setWindowTitle(tr("Insert picture"));
    auto *grid = new QGridLayout(this);

    // A directories-only model of the whole file system; the tree shows just its name column.
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath(QDir::rootPath());
    ShellTree1 = new QTreeView(this);
    ShellTree1->setObjectName(u"ShellTree1"_s);
    ShellTree1->setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        ShellTree1->hideColumn(column);
    ShellTree1->setHeaderHidden(true);
    ShellTree1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ShellTree1->header()->setStretchLastSection(false);
    // Changing the tree's current folder records its path and relists the files, so m_folder
    // follows the tree.
    connect(ShellTree1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) {
                m_folder = m_folders->filePath(index);
                fillFiles();
            });

    FileListBox = new QListWidget(this);
    FileListBox->setObjectName(u"FileListBox"_s);
    // Several items can be selected, but selectedFile returns a path only for exactly one, so a
    // multiple selection gives no preview and no insertion.
    FileListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(FileListBox, &QListWidget::itemSelectionChanged, this, &TInsertImgForm::fileClicked);
    connect(FileListBox, &QListWidget::itemDoubleClicked, this, [this] {
        // A double-click opens the file with the desktop's default program.
        QDesktopServices::openUrl(QUrl::fromLocalFile(selectedFile()));
    });

    // The picture type's extensions first, then every file.
    QString masks = u"*.gif *.jpg *.jpeg *.png *.bmp"_s;
    QString typeName = tr("Images");
    // When the file-type table has an entry at index 11, its name and extension list replace the
    // built-in masks; semicolons become spaces because fillFiles splits the masks on spaces.
    if (m_call.fileTypes && m_call.fileTypes->Types.size() > 11) {
        typeName = FileTypeName(*m_call.fileTypes, 11);
        masks = m_call.fileTypes->ExtList(11).replace(u';', u' ').trimmed();
    }
    FilterBox = combo(u"FilterBox"_s, {typeName + u" ("_s + masks + u")"_s, tr("All (*.*)")});
    // Each filter item carries its masks as item data, which fillFiles reads; "*" lists every
    // file.
    FilterBox->setItemData(0, masks);
    FilterBox->setItemData(1, u"*"_s);
    connect(FilterBox, &QComboBox::currentIndexChanged, this, &TInsertImgForm::fillFiles);

    PictureBox = group(tr("Picture"));
    PictureBox->setObjectName(u"PictureBox"_s);
    // The preview area: the picture sits in its top-left corner, as large as its preview size.
    auto *pictureLayout = new QVBoxLayout(PictureBox);
    // The area has no layout: both labels are free children placed by fileClicked and
    // playAnimation through setGeometry at its top-left.
    auto *area = new QWidget(PictureBox);
    area->setFixedSize(previewWidth, previewHeight);
    pictureLayout->addWidget(area, 0, Qt::AlignCenter);
    Image = new QLabel(area);
    Image->setObjectName(u"Image"_s);
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GIFAnimator = new QLabel(area);
    GIFAnimator->setObjectName(u"GIFAnimator"_s);
    GIFAnimator->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GIFAnimator->hide();
    PictureBox->setToolTip(tr("Click an animated GIF to play it"));
    // With the filter on the box and both labels, a mouse-button release over any of them calls
    // playAnimation.
    for (QWidget *w : {static_cast<QWidget *>(PictureBox), static_cast<QWidget *>(Image),
                       static_cast<QWidget *>(GIFAnimator)})
        w->installEventFilter(this);

    auto *NewPUGrp = group(tr("Select image name and location in the project"));
    NewPUGrp->setObjectName(u"NewPUGrp"_s);
    auto *np = new QGridLayout(NewPUGrp);
    auto *RootBox = combo(u"RootBox"_s, {});
    auto *DirBox = combo(u"DirBox"_s, {});
    auto *SubDirBox = combo(u"SubDirBox"_s, {});
    auto *NewDirBtn = new QPushButton(tr("New..."), this);
    NewDirBtn->setObjectName(u"NewDirBtn"_s);
    NewDirBtn->setAutoDefault(false);
    auto *NewSubDirBtn = new QPushButton(tr("New..."), this);
    NewSubDirBtn->setObjectName(u"NewSubDirBtn"_s);
    NewSubDirBtn->setAutoDefault(false);
    np->addWidget(new QLabel(tr("Root"), NewPUGrp), 0, 0);
    np->addWidget(RootBox, 0, 1, 1, 2);
    np->addWidget(new QLabel(tr("Folder"), NewPUGrp), 1, 0);
    np->addWidget(DirBox, 1, 1);
    np->addWidget(NewDirBtn, 1, 2);
    np->addWidget(new QLabel(tr("Sub-Folder"), NewPUGrp), 2, 0);
    np->addWidget(SubDirBox, 2, 1);
    np->addWidget(NewSubDirBtn, 2, 2);
    np->addWidget(new QLabel(tr("File Name"), NewPUGrp), 3, 0);
    auto *names = new QHBoxLayout;
    names->addWidget(edit(u"FNEd"_s), 3);
    names->addWidget(new QLabel(tr("  extension"), NewPUGrp));
    names->addWidget(combo(u"FEBox"_s, {u"gif"_s, u"jpg"_s, u"jpeg"_s, u"png"_s}, true), 1);
    np->addLayout(names, 3, 1, 1, 2);
    // Choosing a root refills the folders, and choosing a folder refills the sub-folders.
    connect(RootBox, &QComboBox::activated, this, &TInsertImgForm::fillDirs);
    connect(DirBox, &QComboBox::activated, this, &TInsertImgForm::fillSubDirs);
    connect(NewDirBtn, &QPushButton::clicked, this, [this] { newFolder(false); });
    connect(NewSubDirBtn, &QPushButton::clicked, this, [this] { newFolder(true); });

    auto *options = new QHBoxLayout;
    options->addWidget(check(u"CopyChk"_s, tr("Copy image file"), m_call.copyObj));
    options->addStretch();
    options->addWidget(new QLabel(tr("Alignment"), this));
    auto *AlignBox = combo(u"AlignBox"_s, {tr("None"), tr("Left"), tr("Right"), tr("Middle"), tr("Top"), tr("Bottom")});
    // No alignment is selected at the start, and index -1 is passed on into ImageAnswers.
    AlignBox->setCurrentIndex(-1);
    options->addWidget(AlignBox);
    options->addWidget(new QLabel(tr(" Border"), this));
    options->addWidget(spin(u"BorderSpn"_s, 0, 99, 0));

    auto *left = new QVBoxLayout;
    left->addWidget(ShellTree1, 1);
    auto *middle = new QVBoxLayout;
    middle->addWidget(FileListBox, 1);
    middle->addWidget(FilterBox);
    auto *right = new QVBoxLayout;
    right->addWidget(PictureBox);
    right->addWidget(NewPUGrp);
    right->addStretch();
    grid->addLayout(left, 0, 0);
    grid->addLayout(middle, 0, 1);
    grid->addLayout(right, 0, 2);
    grid->addLayout(options, 1, 0, 1, 3);
    grid->addLayout(buttonRow(tr("&Cancel")), 2, 0, 1, 3);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    connect(OkBtn, &QPushButton::clicked, this, &TInsertImgForm::okClick);
    resize(900, 480);

    // The project's places, preset to the page's.
    const PageProject &where = m_call.where;
    // When the page is outside the project the group is hidden and its combos stay empty, so
    // okClick passes root index -1 and empty names to PlaceImage.
    NewPUGrp->setVisible(where.pageInProject());
    if (where.pageInProject()) {
        // The order matters: fillDirs reads RootBox's index and fillSubDirs reads DirBox's text,
        // so each combo is set before the next is filled.
        RootBox->addItems(where.project->RootNames());
        RootBox->setCurrentIndex(where.page->rootIndex());
        fillDirs();
        const TUnit *unit = where.pageUnit();
        DirBox->setCurrentText(unit->Dir);
        fillSubDirs();
        SubDirBox->setCurrentText(unit->SubDir);
    }

    // The remembered folder, else the home folder.
    Registry store(RegistryRoot::CurrentUser);
    QString start = QDir::homePath();
    if (store.openKeyReadOnly(windowKey)) {
        const QString remembered = ReadKey(store, WindowKeys::Folder);
        if (QFileInfo(remembered).isDir())
            start = remembered;
    }
    // setFolder selects the tree node as well as listing the files.
    setFolder(start);
}

TInsertImgForm::~TInsertImgForm()
{
    // The last folder shown, if there is one, is kept for the next time the dialog opens.
    Registry store(RegistryRoot::CurrentUser);
    if (!m_folder.isEmpty() && store.openKey(windowKey, true))
        (void)WriteKey(store, WindowKeys::Folder, m_folder);
}

void TInsertImgForm::setFolder(const QString &folder)
{
    // If the model has no node for the path, the tree stays as it is, but m_folder and the file
    // list still follow the given path.
    const QModelIndex index = m_folders->index(folder);
    if (index.isValid()) {
        ShellTree1->setCurrentIndex(index);
        ShellTree1->scrollTo(index);
    }
    // When the index is valid and not already current, the currentChanged handler has done this
    // already; these lines cover an invalid index or a folder that is already current, where no
    // signal fires.
    m_folder = folder;
    fillFiles();
}

void TInsertImgForm::fillFiles()
{
    FileListBox->clear();
    // The current filter's masks, e.g. "*.gif *.png" gives two patterns and "*" matches every
    // file; names are sorted without regard to case.
    const QStringList masks = FilterBox->currentData().toString().split(u' ', Qt::SkipEmptyParts);
    const QDir dir(m_folder);
    QStringList names = dir.entryList(masks, QDir::Files, QDir::Name | QDir::IgnoreCase);
    names.removeDuplicates();
    FileListBox->addItems(names);
}

QString TInsertImgForm::selectedFile() const
{
    const auto items = FileListBox->selectedItems();
    // Any selection other than a single item gives an empty path, which fileClicked, playAnimation
    // and okClick all treat as nothing chosen.
    return items.size() == 1 ? QDir(m_folder).filePath(items.first()->text()) : QString();
}

void TInsertImgForm::updateCaption()
{
    // %1 and %2 take the width and height, %n takes the byte count and also picks the plural form,
    // and SizeText's text is appended after it.
    PictureBox->setTitle(tr("Picture: %1x%2, %n byte(s)", nullptr, int(m_fileSize))
                             .arg(m_size.width)
                             .arg(m_size.height)
                         + SizeText(m_fileSize));
}

void TInsertImgForm::fileClicked()
{
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    m_fileSize = info.size();
    // The new name and extension are taken from the source file's name, so by default the image
    // keeps its name in the project.
    findChild<QComboBox *>(u"FEBox"_s)->setCurrentText(ExtWithoutDot(info.fileName()));
    findChild<QLineEdit *>(u"FNEd"_s)->setText(RemoveExt(info.fileName()));
    m_size = ReadPictureSize(path);
    updateCaption();

    // A movie from the previous file is stopped and deleted, so the still picture shows and the
    // next click on a GIF starts a fresh movie for the new file.
    if (m_movie) {
        m_movie->stop();
        GIFAnimator->setMovie(nullptr);
        delete m_movie;
        m_movie = nullptr;
    }
    GIFAnimator->hide();
    Image->show();
    // When PicturePreviewSize reports stretched, the pixmap is scaled to exactly that size,
    // ignoring aspect ratio; otherwise it is shown at natural size in a label of the preview size.
    const PreviewSize preview = PicturePreviewSize(m_size.width, m_size.height, previewWidth, previewHeight);
    const QPixmap picture(path);
    Image->setGeometry(0, 0, preview.width, preview.height);
    if (preview.stretched)
        Image->setPixmap(picture.scaled(preview.width, preview.height, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation));
    else
        Image->setPixmap(picture);
}

void TInsertImgForm::playAnimation()
{
    const QString path = selectedFile();
    // Only a path that contains ".gif", in any case, starts an animation; clicks on other files do
    // nothing.
    if (!path.toLower().contains(u".gif"_s))
        return;
    // A click on a movie that is already playing never restarts it; if the picture is wider or
    // taller than the preview, the movie takes the label size fileClicked computed.
    if (m_movie) {
        // A playing animation larger than the area takes the preview's scaled size.
        if (m_size.width > previewWidth || m_size.height > previewHeight) {
            m_movie->setScaledSize(Image->size());
            GIFAnimator->setGeometry(Image->geometry());
        }
        return;
    }
    // The movie has the dialog as parent, and fileClicked also deletes it explicitly when the
    // selection changes.
    m_movie = new QMovie(path, QByteArray(), this);
    m_movie->setObjectName(u"GIFMovie"_s);
    GIFAnimator->setGeometry(0, 0, previewWidth, previewHeight);
    GIFAnimator->setMovie(m_movie);
    Image->hide();
    GIFAnimator->show();
    m_movie->start();
    // Once started, the first frame's size replaces the size read from the file and the caption is
    // refreshed; an invalid frame size keeps the earlier values.
    const QSize frame = m_movie->frameRect().size();
    if (frame.isValid()) {
        m_size = {frame.width(), frame.height()};
        updateCaption();
    }
}

bool TInsertImgForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        playAnimation();
    // The event is always passed on to the base filter; it is never consumed here.
    return BuilderDialog::eventFilter(watched, event);
}

void TInsertImgForm::fillDirs()
{
    auto *DirBox = findChild<QComboBox *>(u"DirBox"_s);
    DirBox->clear();
    DirBox->addItem(QString());   // directly in the root
    DirBox->addItems(m_call.where.project->DirNames(findChild<QComboBox *>(u"RootBox"_s)->currentIndex()));
    // The sub-folders belonged to the previous folder, so they are cleared until a folder is
    // chosen.
    findChild<QComboBox *>(u"SubDirBox"_s)->clear();
}

void TInsertImgForm::fillSubDirs()
{
    auto *SubDirBox = findChild<QComboBox *>(u"SubDirBox"_s);
    SubDirBox->clear();
    SubDirBox->addItem(QString());
    const QStringList *subDirs = m_call.where.project->SubDirNames(
        findChild<QComboBox *>(u"RootBox"_s)->currentIndex(), findChild<QComboBox *>(u"DirBox"_s)->currentText());
    // A null list, as for the empty folder entry, leaves only the empty sub-folder entry.
    if (subDirs)
        SubDirBox->addItems(*subDirs);
}

void TInsertImgForm::newFolder(bool subFolder)
{
    TProject &project = *m_call.where.project;
    const int rootIndex = findChild<QComboBox *>(u"RootBox"_s)->currentIndex();
    TProjectRoot *root = project.GetRoot(rootIndex);
    const QString dirName = findChild<QComboBox *>(u"DirBox"_s)->currentText();
    // Nothing happens without a root, or for a sub-folder when no folder is chosen; a cancelled or
    // blank name also stops.
    if (!root || (subFolder && dirName.isEmpty()))
        return;
    const auto name = m_call.asker->askText(tr("Create new folder"), tr("Folder name"), {});
    if (!name || name->trimmed().isEmpty())
        return;
    const QString folder = name->trimmed();
    Status status;
    if (subFolder)
        status = project.AddSubDir(folder, project.FindDir(rootIndex, dirName), root);
    else
        status = project.AddDir(std::make_unique<TDir>(folder), root);
    // The project is changed first; only on success is the directory created on disk under the
    // root's local path, inside the chosen folder for a sub-folder.
    if (!status.ok()) {
        m_call.asker->error(status.error());
        return;
    }
    QDir().mkpath(AddBackslash(root->LocalPath) + (subFolder ? AddBackslash(dirName) : QString()) + folder);
    // The combo is refilled so that it contains the new name, then that name is selected.
    if (subFolder) {
        fillSubDirs();
        findChild<QComboBox *>(u"SubDirBox"_s)->setCurrentText(folder);
    } else {
        fillDirs();
        findChild<QComboBox *>(u"DirBox"_s)->setCurrentText(folder);
    }
}

void TInsertImgForm::okClick()
{
    const QString source = selectedFile();
    // With no single file selected the click is ignored and the dialog stays open.
    if (source.isEmpty())
        return;
    QString newName = findChild<QLineEdit *>(u"FNEd"_s)->text().trimmed();
    const QString ext = findChild<QComboBox *>(u"FEBox"_s)->currentText().trimmed();
    // E.g. name "logo" and extension "png" give "logo.png"; an empty extension leaves the name
    // bare.
    if (!ext.isEmpty())
        newName += u'.' + ext;
    const ImageTarget target{findChild<QComboBox *>(u"RootBox"_s)->currentIndex(),
                             findChild<QComboBox *>(u"DirBox"_s)->currentText(),
                             findChild<QComboBox *>(u"SubDirBox"_s)->currentText(), newName};
    const auto placed = PlaceImage(source, findChild<QCheckBox *>(u"CopyChk"_s)->isChecked(), target,
                                   m_call.where, *m_call.asker, m_call.unitAdded);
    // A tag is inserted only when PlaceImage gives a result and there is a page; it uses that
    // result's src and alt with the measured size, border and alignment, and the dialog closes in
    // every case.
    if (placed && m_call.page) {
        const ImageAnswers answers{placed->src, m_size.width, m_size.height, placed->alt,
                                   findChild<QSpinBox *>(u"BorderSpn"_s)->value(),
                                   findChild<QComboBox *>(u"AlignBox"_s)->currentIndex()};
        InsertTagPair(*m_call.page, m_call.tagStyle, ImageTag(answers), {}, false, 0, 0);
    }
    accept();
}
