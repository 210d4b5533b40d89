// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and close of the workshop's main window, in the order the program relies on.
#include "workshop/workspace/ui/TMainForm.h"

#include "workshop/collections/ui/ComponentPalette.h"
#include "workshop/console/RunConsole.h"
#include "workshop/console/ui/ConsoleSheet.h"
#include "workshop/project/klPclasses.h"
#include "workshop/publishing/SaveUploader.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/settings/klclasses.h"
#include "workshop/workspace/PageRules.h"
#include "workshop/workspace/ProfilePageOptions.h"
#include "workshop/workspace/StartAction.h"
#include "workshop/workspace/TMessObj.h"
#include "workshop/workspace/ui/ConsoleLink.h"
#include "workshop/workspace/ui/MainFeatures.h"
#include "workshop/workspace/ui/TEditPages.h"
#include "workshop/workspace/ui/TMyEdit.h"
#include "workshop/workspace/ui/TWelcomeForm.h"

#include "platform/Asker.h"
#include "platform/Registry.h"
#include "platform/ui/LanguageFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// Constructs the main window, runs its start-up in two stages and handles closing. The constructor
// builds features, layout, pages, console runner, menus and tool bars, then createSequence reads
// the owner, program paths and stored settings. The second stage, showSequence, runs once after
// the first show: it opens the user session, applies the user's options, then opens command-line
// files, a start action or the welcome window. closeEvent asks the pages, stores settings and
// closes feature windows, while m_closing lets a close that is already decided pass straight
// through. All settings live in one WorkshopSettings object reached through SysUser, Owner and
// CurrentUser.
const QString FormName = u"MainForm"_s;

// The session's log-in when no log-in window was given: a secured installation is refused.
class NoLogin : public LoginPrompt
{
public:
    std::optional<QString> LogIn(const PasswordCheck::LoginCheck &, const QString &) override
    {
        return std::nullopt;
    }
};

QSize screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Falls back to 1024 by 768 when there is no primary screen.
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}
} // namespace

// Order matters: features and layout create the widgets the pages and console use, and
// createSequence looks up the command menu by name, so createMenus must run before it.
TMainForm::TMainForm(Asker &asker, QWidget *parent)
    : QMainWindow(parent), m_asker(asker),
      m_settings(new WorkshopSettings{TSysUser({}, screenSize().width(), screenSize().height()),
                                      TAppOnwer(), TCurrentUser(QString(), QString())})
{
    setObjectName(FormName);
    resize(740, 529);
    m_messages = new TMessagesModel(this);
    createFeatures();
    createLayout();
    m_pages = new TEditPages(EditPages, m_pageOptions, m_asker, *this, this);
    m_consoleHost = std::make_unique<WorkshopConsoleHost>(*this);
    // A fresh ConsoleContext is built from the current user and page options on every run, so
    // options changed after start-up are picked up.
    Console->setRunner([this](const QString &program) {
        const TCurrentUser &user = CurrentUser();
        ConsoleContext context{*m_consoleHost, m_asker, &masters(),
                               TagStyle{m_pageOptions.useXhtml, m_pageOptions.lowercaseTags},
                               ConsoleUser{user.First_Name, user.Last_Name, user.Alias,
                                           user.Email, user.URL},
                               {}, {}};
        return RunConsole(program, context);
    });
    createMenus();
    createToolBars();
    connectFeatures();
    connect(m_pages, &TEditPages::statusChanged, this, &TMainForm::updateStatus);
    connect(m_pages, &TEditPages::filesDropped, this, [this](const QStringList &files) {
        for (const QString &file : files)
            OpenFileOrProject(file);
    });
    // A right click on a tab first makes that page active, so the pop-up's Save and Close act on
    // it; clicks beside the tabs are ignored.
    connect(EditPages->tabBar(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) {
                const int tab = EditPages->tabBar()->tabAt(pos);
                if (tab < 0)
                    return;
                m_pages->setActivePage(tab);
                menu(u"PagesPopUp"_s)->popup(EditPages->tabBar()->mapToGlobal(pos));
            });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    m_pages->applicationActivated();
                else
                    m_pages->applicationDeactivated();
            });
    EditPages->setAcceptDrops(true);
    EditPages->installEventFilter(this);
    installEventFilter(this);
    createSequence();
    updateStatus();
}

TMainForm::~TMainForm()
{
    // Pages go first: they refer to the options and the project.
    while (m_pages->PageCount() > 0) {
        // Always takes index 0, removing the tab before deleting its editor, until no page is
        // left.
        TMyEdit *editor = m_pages->PageEditor(0);
        EditPages->removeTab(0);
        delete editor;
    }
    // So do the windows of the features, which refer to the settings and the project.
    deleteFeatureWindows();
}

TPages &TMainForm::pages()
{
    return *m_pages;
}

TCurrentUser &TMainForm::CurrentUser()
{
    return m_settings->CurrentUser;
}

TAppOnwer &TMainForm::Owner()
{
    return m_settings->Owner;
}

TSysUser &TMainForm::SysUser()
{
    return m_settings->SysUser;
}

void TMainForm::createSequence()
{
    m_pages->SkipChangeCheck = true;
    QApplication::setApplicationName(u"KLW3"_s);
    setWindowTitle(u"Tarvo Pagekiln 3.5.2 Professional"_s);
    // The palette receives the hidden command menu and runs macros through the console.
    m_palette = new ComponentPalette(MenuPages, menu(u"CommandMPM"_s), m_asker,
                                     [this](const QString &macro) { Console->RunMacro(macro); },
                                     {}, this);
    m_palette->BuildPalette();
    setProjectShown(false);
    TSysUser &sys = m_settings->SysUser;
    // Installed before the settings are read below, so the callback is in place for any change to
    // the recent list they make.
    sys.recentMenuChanged = [this] { BuildRecentMenu(); };
    Registry machine(RegistryRoot::LocalMachine);
    m_settings->Owner.ReadOwner(machine);
    sys.ReadProgramPaths();
    m_firstRun = m_settings->Owner.FirstRun;
    // On a first run older recent entries are taken over instead of stored settings being read.
    if (m_firstRun) {
        sys.TakeOverOlderRecent();
        sys.BuildRecentMenu();
    } else {
        sys.ReadSettings();
    }
    readPlacement();
    // Computed from the settings just read; applyUserOptions computes it again after log-in.
    m_pageOptions = pageOptionsFor(CurrentUser().EditorOpt, CurrentUser().SyntaxOpt,
                                   Owner().FileTypes);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show runs the sequence; later shows just paint.
    if (!m_firstShow)
        return;
    m_firstShow = false;
    // The window is painted before the rest of the start-up runs.
    QTimer::singleShot(0, this, &TMainForm::showSequence);
}

void TMainForm::showSequence()
{
    ApplyRunLanguageFile(this);
    applyLanguageToFeatures();
    // The keyboard-layout items hidden in createMenus become visible here.
    action(u"FromQwerty"_s)->setVisible(true);
    action(u"ToQwerty"_s)->setVisible(true);
    Registry machine(RegistryRoot::LocalMachine);
    NoLogin refuse;
    // Without a log-in window the local NoLogin is used, which lives only for this call.
    LoginPrompt &prompt = m_loginPrompt ? *m_loginPrompt : static_cast<LoginPrompt &>(refuse);
    if (!OpenUserSession(Owner(), CurrentUser(), machine, prompt)) {
        // m_closing is set before close(), so closeEvent accepts at once without asking the pages
        // or storing settings.
        m_closing = true;
        close();
        emit startupFailed(tr("the log-in was refused or left"));
        return;
    }
    applyUserOptions();
    // Command-line files take precedence; the welcome window appears only when startActionFor
    // gives no action.
    if (!m_commandLine.isEmpty()) {
        for (const QString &file : std::as_const(m_commandLine))
            OpenFileOrProject(file);
    } else if (const auto chosen = startActionFor(CurrentUser().DoOnStart)) {
        runStartAction(int(*chosen));
    } else {
        TWelcomeForm welcome(SysUser().RecentProjects.value(0), SysUser().RecentFiles.value(0),
                             this);
        ApplyRunLanguageFile(&welcome);
        welcome.setChoiceEnabled(int(StartAction::NewProject),
                                 action(u"NewProject1"_s)->isEnabled());
        const int result = welcome.exec();
        // Unticking the window's every-time choice sets DoOnStart to 0.
        if (!welcome.showEveryTime())
            CurrentUser().DoOnStart = 0;
        runStartAction(result);
    }
    applyMainWindowOptions();
    emit startupFinished();
}

void TMainForm::runStartAction(int welcomeResult)
{
    const TSysUser &sys = SysUser();
    // LastProject and LastFile open the first recent entry and do nothing when that list is empty.
    switch (startActionFromResult(welcomeResult)) {
    case StartAction::Nothing:
        break;
    case StartAction::NewProject:
        action(u"NewProject1"_s)->trigger();
        break;
    case StartAction::NewFile:
        // "New..." belongs to the templates; until it is there a blank page stands in.
        if (action(u"New1"_s)->isEnabled())
            action(u"New1"_s)->trigger();
        else
            m_pages->NewPage();
        break;
    case StartAction::LastProject:
        if (!sys.RecentProjects.isEmpty())
            OpenFileOrProject(sys.RecentProjects.first());
        break;
    case StartAction::LastFile:
        if (!sys.RecentFiles.isEmpty())
            OpenFileOrProject(sys.RecentFiles.first());
        break;
    case StartAction::OpenProject:
        openProjectCommand();
        break;
    case StartAction::OpenFile:
        openCommand();
        break;
    }
}

void TMainForm::applyUserOptions()
{
    m_pageOptions = pageOptionsFor(CurrentUser().EditorOpt, CurrentUser().SyntaxOpt,
                                   Owner().FileTypes);
    m_pages->optionsChanged();
    applyMainWindowOptions();
    updateCommands();
}

void TMainForm::BuildRecentMenu()
{
    QMenu *reopen = menu(u"Reopen1"_s);
    reopen->clear();
    // A negative tag marks a separator; each other entry looks its path up only when clicked, so
    // an entry whose path is empty by then does nothing.
    const QList<TRecentItem> items = SysUser().RecentMenuItems();
    for (const TRecentItem &item : items) {
        if (item.tag < 0) {
            reopen->addSeparator();
            continue;
        }
        QAction *entry = reopen->addAction(item.caption);
        const int tag = item.tag;
        connect(entry, &QAction::triggered, this, [this, tag] {
            const QString path = SysUser().RecentPath(tag);
            if (!path.isEmpty())
                OpenFileOrProject(path);
        });
    }
    // Disabled when both recent lists are empty.
    reopen->setEnabled(!SysUser().RecentProjects.isEmpty() || !SysUser().RecentFiles.isEmpty());
}

void TMainForm::readPlacement()
{
    TWindowOpt &place = SysUser().MainWindow;
    // A stored placement restores size, position and the maximized state; otherwise the window
    // takes two thirds of the free area, centred, for example 1280 by 693 on a 1920 by 1040 area.
    if (SysUser().LoadWindow(place, FormName)) {
        setGeometry(place.Left, place.Top, place.Width, place.Height);
        if (place.Max)
            setWindowState(windowState() | Qt::WindowMaximized);
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // No placement yet: two thirds of the screen, centred.
        const QRect free = screen->availableGeometry();
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, free.size() * 2 / 3, free));
    }
    // The open-dialog folder comes from the same stored record.
    m_openDialogPath = place.Path;
}

void TMainForm::writePlacement()
{
    // normalGeometry keeps the restored size, so a maximized window saves its normal bounds along
    // with the maximized flag.
    const QRect normal = normalGeometry();
    TWindowPlacement placement;
    placement.maximized = isMaximized();
    placement.left = normal.x();
    placement.top = normal.y();
    placement.height = normal.height();
    placement.width = normal.width();
    (void)SysUser().SaveWindow(SysUser().MainWindow, FormName, placement, m_openDialogPath, -2);
}

bool TMainForm::mayClose()
{
    // Asks the pages to close every page, letting the user decide about unsaved ones.
    return m_pages->closeAllAsking();
}

// Storing stops at the first failure, without a message.
void TMainForm::storeOnClose()
{
    // Tool bar places are stored before the session closes, so they are written even when the
    // later steps are skipped.
    storeToolBarPlaces();
    Registry machine(RegistryRoot::LocalMachine);
    if (const Status stored = CloseUserSession(Owner(), CurrentUser(), machine); !stored)
        return;
    writePlacement();
    if (SysUser().StoreSettings)
        (void)SysUser().WriteSettings();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // A close already decided, such as after a refused log-in, passes straight through.
    if (m_closing) {
        event->accept();
        return;
    }
    if (!mayClose()) {
        event->ignore();
        return;
    }
    // Set before storing, so any further close request is accepted without asking or storing
    // again.
    m_closing = true;
    storeOnClose();
    closeFeatureWindows();
    event->accept();
}
