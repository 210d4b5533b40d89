// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: the tool-bar dock, the navigation, editor and bottom pages,
// the status bar.
#include "workshop/workspace/ui/TMainForm.h"

#include "workshop/collections/ui/ComponentPalette.h"
#include "workshop/console/ui/ConsoleSheet.h"
#include "workshop/projecttree/ui/ImagePreview.h"
#include "workshop/projecttree/ui/TProjTree.h"
#include "workshop/settings/Users.h"
#include "workshop/workspace/PageRules.h"
#include "workshop/workspace/TMessObj.h"
#include "workshop/workspace/ui/MainFeatures.h"
#include "workshop/workspace/ui/SideTabBar.h"
#include "workshop/workspace/ui/TEditPages.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The bottom pages, tabs on the left with upright captions.
class SideTabWidget : public QTabWidget
{
public:
    // Sets the side tab bar before placing the tabs on the left, so the West position applies to
    // that bar.
    SideTabWidget()
    {
        setTabBar(new SideTabBar(this));
        setTabPosition(QTabWidget::West);
    }
};

// Names the widget and returns the same pointer, so that creating and naming fit in one
// expression.
QWidget *named(QWidget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

// Builds the widget tree. A horizontal splitter holds the navigation pages and the editor pages,
// and a vertical splitter puts the bottom pages under it. This splitter is the central widget,
// which showSearchResults relies on. ProjTree comes from createProjectTree, so createFeatures must
// already have run.
void TMainForm::createLayout()
{
    auto *mainSplitter = new QSplitter(Qt::Horizontal);
    mainSplitter->setObjectName(u"MainSplitter"_s);

    NavPages = new QTabWidget;
    NavPages->setObjectName(u"NavPages"_s);
    auto *diskSheet = named(new QWidget, u"DiskSheet"_s);
    ProjSheet = named(new QWidget, u"ProjSheet"_s);
    // The image splitter holds the tree over the preview panel, with a starting split of 300 to 91
    // pixels.
    auto *imgSplitter = new QSplitter(Qt::Vertical, ProjSheet);
    imgSplitter->setObjectName(u"ImgSplitter"_s);
    ProjTree = createProjectTree();
    ImgPan = named(new QWidget, u"ImgPan"_s);
    PrevImg = new QLabel(ImgPan);
    PrevImg->setObjectName(u"PrevImg"_s);
    PrevImg->setAlignment(Qt::AlignCenter);
    auto *imgLayout = new QVBoxLayout(ImgPan);
    imgLayout->setContentsMargins(0, 0, 0, 0);
    imgLayout->addWidget(PrevImg);
    imgSplitter->addWidget(ProjTree);
    imgSplitter->addWidget(ImgPan);
    imgSplitter->setSizes({300, 91});
    auto *projLayout = new QVBoxLayout(ProjSheet);
    projLayout->setContentsMargins(0, 0, 0, 0);
    projLayout->addWidget(imgSplitter);
    // The disk page, with no caption, occupies index 0, and the project page is index 1.
    NavPages->addTab(diskSheet, QString());
    NavPages->addTab(ProjSheet, tr("Project Tree"));
    NavPages->tabBar()->hide();   // only the project's page has a tab, shown with it

    EditPages = new QTabWidget;
    EditPages->setObjectName(u"EditPages"_s);
    EditPages->setDocumentMode(true);
    EditPages->setMovable(true);
    EditPages->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);

    mainSplitter->addWidget(NavPages);
    mainSplitter->addWidget(EditPages);
    // Only the editor pages stretch. The starting sizes leave the navigator a 2-pixel strip, which
    // storeToolBarPlaces treats as collapsed and does not store.
    mainSplitter->setStretchFactor(1, 1);
    mainSplitter->setSizes({2, 600});

    ConPages = new SideTabWidget;
    ConPages->setObjectName(u"ConPages"_s);
    Console = new ConsoleSheet;
    Console->setObjectName(u"TabSheet1"_s);
    ConsoleEd = Console->ConsoleEd;
    ExecBtnPan = Console->ExecBtnPan;
    auto *messagesSheet = named(new QWidget, u"TabSheet2"_s);
    MessList = new QListView(messagesSheet);
    MessList->setObjectName(u"MessList"_s);
    // The list shows the window's messages model read-only; a double click opens a message's place
    // through messageActivated.
    MessList->setModel(m_messages);
    MessList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(MessList, &QListView::doubleClicked, this, &TMainForm::messageActivated);
    // The newest message is the one the user needs to see.
    connect(m_messages, &QAbstractItemModel::rowsInserted, MessList, &QAbstractItemView::scrollToBottom);
    auto *clear = new PanelButton(tr("Clear"), messagesSheet);
    clear->setObjectName(u"Panel1"_s);
    clear->setMinimumWidth(60);
    // Clear empties the messages model itself, not just the view.
    connect(clear, &PanelButton::clicked, m_messages, &TMessagesModel::Clear);
    auto *messagesLayout = new QHBoxLayout(messagesSheet);
    messagesLayout->setContentsMargins(0, 0, 0, 0);
    messagesLayout->addWidget(MessList);
    messagesLayout->addWidget(clear);
    ConPages->addTab(Console, tr("Console"));
    ConPages->addTab(messagesSheet, tr("Messages"));

    auto *splitter1 = new QSplitter(Qt::Vertical);
    splitter1->setObjectName(u"Splitter1"_s);
    splitter1->addWidget(mainSplitter);
    splitter1->addWidget(ConPages);
    splitter1->setStretchFactor(0, 1);
    // The bottom pages start at 90 pixels under 400 for the editors. Both parts may be collapsed
    // completely by dragging.
    splitter1->setSizes({400, 90});
    splitter1->setChildrenCollapsible(true);
    setCentralWidget(splitter1);

    statusBar()->setObjectName(u"StatusBar"_s);
    // The first three panels get fixed minimum widths; the fourth, with width 0, gets stretch 1
    // and takes the rest of the bar. updateStatus fills them with the caret, the modified mark,
    // the insert mode and the file name.
    static constexpr int widths[] = {50, 75, 75, 0};
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel;
        panel->setObjectName(u"StatusPanel%1"_s.arg(i));
        if (widths[i] > 0)
            panel->setMinimumWidth(widths[i]);
        if (i == 0)
            panel->setAlignment(Qt::AlignCenter);
        statusBar()->addWidget(panel, widths[i] > 0 ? 0 : 1);
        m_statusPanels[i] = panel;
    }
}

void TMainForm::createToolBars()
{
    // Each tool bar has 16-pixel icons and an object name, which is also how the window stores its
    // state.
    auto bar = [this](const QString &name, const QString &caption) {
        auto *toolBar = addToolBar(caption);
        toolBar->setObjectName(name);
        toolBar->setIconSize(QSize(16, 16));
        return toolBar;
    };
    // Icons of the desktop's theme where it has them, else the style's own.
    auto button = [this](QToolBar *toolBar, const QString &item, const QString &hint,
                         QStyle::StandardPixmap fallback, const QString &themeIcon = {}) {
        // The button mirrors an existing menu action: triggering it triggers the action, and its
        // enabled state follows the action from now on. The named action must already exist.
        QAction *source = action(item);
        const QIcon icon = QIcon::fromTheme(themeIcon, style()->standardIcon(fallback));
        auto *tool = new QAction(icon, hint, toolBar);
        tool->setObjectName(item + u"Btn"_s);
        tool->setToolTip(hint);
        tool->setEnabled(source->isEnabled());
        connect(tool, &QAction::triggered, source, &QAction::trigger);
        connect(source, &QAction::enabledChanged, tool, &QAction::setEnabled);
        toolBar->addAction(tool);
        return tool;
    };
    FileTB = bar(u"FileTB"_s, tr("File"));
    button(FileTB, u"NewBlank1"_s, tr("New"), QStyle::SP_FileIcon, u"document-new"_s);
    button(FileTB, u"Open1"_s, tr("Open"), QStyle::SP_DialogOpenButton, u"document-open"_s);
    button(FileTB, u"Save1"_s, tr("Save"), QStyle::SP_DialogSaveButton, u"document-save"_s);
    button(FileTB, u"SaveAll1"_s, tr("Save All"), QStyle::SP_DriveFDIcon, u"document-save-all"_s);
    button(FileTB, u"Close1"_s, tr("Close"), QStyle::SP_DialogCloseButton, u"document-close"_s);
    EditTB = bar(u"EditTB"_s, tr("Edit"));
    button(EditTB, u"Copy1"_s, tr("Copy"), QStyle::SP_FileDialogContentsView, u"edit-copy"_s);
    button(EditTB, u"Paste1"_s, tr("Paste"), QStyle::SP_FileDialogDetailedView, u"edit-paste"_s);
    button(EditTB, u"Cut1"_s, tr("Cut"), QStyle::SP_TrashIcon, u"edit-cut"_s);
    button(EditTB, u"Undo1"_s, tr("Undo"), QStyle::SP_ArrowBack, u"edit-undo"_s);
    button(EditTB, u"Redo1"_s, tr("Redo"), QStyle::SP_ArrowForward, u"edit-redo"_s);
    ProjTB = bar(u"ProjTB"_s, tr("Project"));
    // "Add file to project" opens the add-file dialog on the tree's node, without the
    // focus check of the menu item.
    QAction *addFile = button(ProjTB, u"Addexistingfiles1"_s, tr("Add file to project"),
                              QStyle::SP_FileDialogNewFolder);
    // Removes the forwarding to the menu action, so this button calls the tree's AddUnit directly;
    // its enabled state still follows the menu item.
    disconnect(addFile, &QAction::triggered, nullptr, nullptr);
    connect(addFile, &QAction::triggered, this, [this] { projectTree()->AddUnit(); });
    button(ProjTB, u"Removefile1"_s, tr("Remove file from project"), QStyle::SP_DialogDiscardButton);
    button(ProjTB, u"Sendfile1"_s, tr("Send file via FTP"), QStyle::SP_ArrowUp);
    button(ProjTB, u"Sendproject1"_s, tr("Send all project"), QStyle::SP_DriveNetIcon);
    BrowseTB = bar(u"BrowseTB"_s, tr("Browse"));
    button(BrowseTB, u"Netscape1"_s, u"Netscape"_s, QStyle::SP_ComputerIcon);
    button(BrowseTB, u"MSIE1"_s, u"MSIE"_s, QStyle::SP_DesktopIcon);
    button(BrowseTB, u"Other11"_s, u"Over1"_s, QStyle::SP_MediaPlay);
    button(BrowseTB, u"Other21"_s, u"Over2"_s, QStyle::SP_MediaSeekForward);
    PaletteTB = bar(u"PaletteTB"_s, tr("Palette"));
    MenuPages = ComponentPalette::CreateMenuPages(PaletteTB);
    MenuPages->setObjectName(u"MenuPages"_s);
    PaletteTB->addWidget(MenuPages);
    PaletteTB->hide();   // shown when the palette has collections
}

// The tool bars take their rows and order from the user's stored places, and the panels
// are shown as the user's options say.
void TMainForm::applyMainWindowOptions()
{
    // Orders the bars by 29-pixel rows of their stored tops, and by left within a row; stable_sort
    // keeps the listed order on ties. E.g. File (top 0, left 200), Edit (top 5, left 0) and
    // Project (top 30) give Edit, File, a break, then Project.
    const TMainWindowOpt &opt = CurrentUser().MainWindowOpt;
    struct Place
    {
        QToolBar *bar;
        int left;
        int top;
    };
    std::vector<Place> places = {{FileTB, opt.FileBarLeft, opt.FileBarTop},
                                 {EditTB, opt.EditBarLeft, opt.EditBarTop},
                                 {ProjTB, opt.ProjectBarLeft, opt.ProjectBarTop},
                                 {BrowseTB, opt.BrowseBarLeft, opt.BrowseBarTop},
                                 {PaletteTB, opt.PaletteLeft, opt.PaletteTop}};
    std::stable_sort(places.begin(), places.end(), [](const Place &a, const Place &b) {
        return a.top / 29 != b.top / 29 ? a.top < b.top : a.left < b.left;
    });
    int row = -1;
    for (const Place &place : places) {
        // Visibility is read before removeToolBar, which hides the bar. The palette counts as
        // visible here, and its real state is set after the loop from its page count.
        const bool visible = place.bar->isVisibleTo(this) || place.bar == PaletteTB;
        removeToolBar(place.bar);
        // A break before the bar starts a new row whenever the row band changes from the previous
        // bar's.
        if (row >= 0 && place.top / 29 != row)
            addToolBarBreak();
        row = place.top / 29;
        addToolBar(Qt::TopToolBarArea, place.bar);
        place.bar->setVisible(visible);
    }
    // The user's show options and the palette's count override the visibility kept while
    // reordering.
    PaletteTB->setVisible(MenuPages->count() > 0);
    FileTB->setVisible(opt.ShowFileTools);
    EditTB->setVisible(opt.ShowEditTools);
    BrowseTB->setVisible(opt.ShowBrowseTools);
    ProjTB->setVisible(opt.ShowProjectTools);
    ConPages->setVisible(opt.ShowMessages);
    statusBar()->setVisible(opt.ShowStatusBar);
    // The panel takes room only while it shows a picture.
    ImgPan->setVisible(opt.ShowImagePreview && !PrevImg->pixmap().isNull());
    if (m_features && m_features->imagePreview)
        m_features->imagePreview->collapseWhenEmpty(opt.PreviewHeight);
    // The preview keeps its stored height, and the tree gets the rest but at least 100; e.g. a
    // height of 500 with a preview of 91 gives {409, 91}.
    if (auto *split = qobject_cast<QSplitter *>(ImgPan->parentWidget()))
        split->setSizes({qMax(100, split->height() - opt.PreviewHeight), opt.PreviewHeight});
}

void TMainForm::storeToolBarPlaces()
{
    TMainWindowOpt &opt = CurrentUser().MainWindowOpt;
    // Places inside the tool-bar area, below the menu bar.
    const int areaTop = menuBar()->isVisible() ? menuBar()->height() : 0;
    auto place = [areaTop](QToolBar *bar, int &left, int &top) {
        left = bar->x();
        top = qMax(0, bar->y() - areaTop);
    };
    place(FileTB, opt.FileBarLeft, opt.FileBarTop);
    place(EditTB, opt.EditBarLeft, opt.EditBarTop);
    place(ProjTB, opt.ProjectBarLeft, opt.ProjectBarTop);
    place(BrowseTB, opt.BrowseBarLeft, opt.BrowseBarTop);
    place(PaletteTB, opt.PaletteLeft, opt.PaletteTop);
    // A hidden preview keeps its last stored height. The navigator width is stored only with a
    // project loaded and the navigator wider than its 2-pixel collapsed strip.
    if (ImgPan->isVisible())
        opt.PreviewHeight = ImgPan->height();
    if (m_project && NavPages->width() > 2)
        opt.NavigatorWidth = NavPages->width();
}

void TMainForm::updateStatus()
{
    TMyEdit *editor = m_pages->ActiveEditor();
    // With no page open, every panel is emptied.
    if (!editor) {
        for (QLabel *panel : m_statusPanels)
            panel->clear();
    } else {
        m_statusPanels[0]->setText(u"%1:%2"_s.arg(editor->caretLine()).arg(editor->caretColumn()));
        m_statusPanels[1]->setText(editor->isModified() ? PageRules::modifiedMark()
                                                        : QString());
        m_statusPanels[2]->setText(editor->overwriteMode() ? PageRules::overwriteMode()
                                                           : PageRules::insertMode());
        // The file name, and the encoding the file is kept in.
        m_statusPanels[3]->setText(editor->FileName.isEmpty()
                                       ? QString::fromLatin1(editor->Encoding)
                                       : editor->FileName + u"  ["_s
                                             + QString::fromLatin1(editor->Encoding)
                                             + (editor->Bom ? u" BOM]"_s : u"]"_s));
    }
    // Refreshes the commands' enabled state after every status update, including when no page is
    // open.
    updateCommands();
}
