// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/project/ProjectObserver.h"
#include "workshop/workspace/PageOptions.h"
#include "workshop/workspace/ui/PageHost.h"

#include <QHash>
#include <QMainWindow>

#include <memory>

class Asker;
class LoginPrompt;
class MastersRegistry;
struct MainFeatures;
class QLabel;
class QListView;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class ComponentPalette;
struct Finding;
class SearchResultsModel;
class SaveUploader;
class ConsoleSheet;
class PanelButton;
class TAppOnwer;
class WorkshopConsoleHost;
class TCurrentUser;
class TSysUser;
class TEditPages;
class TMessagesModel;
class TMyEdit;
class TPages;
class TProject;
class TProjTree;
struct TMessObj;
struct WorkshopSettings;

// The workshop's main window `MainForm`. It owns the editor pages, the one open project,
// the messages list and the console panel, and hosts the features built beside it
// (MainFeatures.cpp): the project tree in `ProjSheet` with the picture preview, the wizards
// and HTML builders (also the console's `masters`), the searches, the doctor and the
// statistics, the preview and publishing. Each reaches the window through its own host
// interface (WizardLink, TreeLink, SearchLink, PreviewLink). Others plug in through:
//  - action(name) / menu(name): every menu item and submenu by its objectName (items of
//    features not built yet exist, disabled); connect to `triggered` and enable them
//    (ConnectPreferences does so for "Pr&eferences...");
//  - NavPages, ConPages, MenuPages: the side, bottom and palette pages;
//  - pages(): the editor pages (TPages); AddMessage(); OpenFileOrProject(); asker();
//  - addProjectObserver(): hears the project being loaded.
class TMainForm : public QMainWindow, public TPageHost, public TProjectObserver
{
    Q_OBJECT
public:
    // `asker` answers every question of the window and outlives it.
    explicit TMainForm(Asker &asker, QWidget *parent = nullptr);
    ~TMainForm() override;

    // The log-in window shown when the installation is secured; without one a secured
    // installation refuses the session.
    void setLoginPrompt(LoginPrompt *prompt) { m_loginPrompt = prompt; }
    // Files named on the command line; opened instead of the start action.
    void setCommandLine(const QStringList &files) { m_commandLine = files; }

    TPages &pages();
    TEditPages &editPages() { return *m_pages; }
    Asker &asker() { return m_asker; }
    QAction *action(const QString &objectName) const;
    QMenu *menu(const QString &objectName) const;
    TProject *CurrentProject() const { return m_project.get(); }
    // The session's settings: SysUser, Owner and CurrentUser.
    WorkshopSettings &settings() { return *m_settings; }
    TCurrentUser &CurrentUser();
    TAppOnwer &Owner();
    TSysUser &SysUser();
    const PageOptions &pageOptions() const { return m_pageOptions; }
    void addProjectObserver(TProjectObserver *observer);
    // The component palette and the "&Command" menu (Rebuild() after the collections in
    // use changed, then applyUserOptions()).
    ComponentPalette &palette() { return *m_palette; }
    // The project tree in `ProjSheet` (also `ProjTree`).
    TProjTree *projectTree() const;
    // The wizards the console's `masters` starts.
    const MastersRegistry &masters() const;
    // The vendor's web site, `page` below its address.
    void openVendorPage(const QString &page);

    // Opens a ".klp" file as the project, anything else in a new page.
    bool OpenFileOrProject(const QString &fileName);
    void CloseProject();
    // While a project is open: tells the user that only one project can be open and
    // returns true. Commands that open or create a project call it first.
    bool refuseSecondProject();
    void AddMessage(const QString &text);
    void AddMessage(const QString &text, const TMessObj &target);
    TMessagesModel &messages() { return *m_messages; }
    // The lists of the "Search results" panel, for any feature that lists findings in files
    // (beginList, addFindings, finishList); showSearchResults brings the panel to the front.
    // Opening a finding opens its file at its place with its text selected.
    SearchResultsModel &searchResults();
    void showSearchResults();
    // The user's options changed: pages and window take them.
    void applyUserOptions();

    // Widgets other features fill (see the class comment).
    QTabWidget *NavPages = nullptr;
    QWidget *ProjSheet = nullptr;
    QTreeWidget *ProjTree = nullptr;
    QLabel *PrevImg = nullptr;
    QWidget *ImgPan = nullptr;
    QTabWidget *EditPages = nullptr;
    QTabWidget *ConPages = nullptr;
    ConsoleSheet *Console = nullptr;        // the "Console" sheet: RunConsole(), RunMacro()
    QPlainTextEdit *ConsoleEd = nullptr;
    PanelButton *ExecBtnPan = nullptr;
    QListView *MessList = nullptr;
    QTabWidget *MenuPages = nullptr;
    QToolBar *FileTB = nullptr;
    QToolBar *EditTB = nullptr;
    QToolBar *ProjTB = nullptr;
    QToolBar *BrowseTB = nullptr;
    QToolBar *PaletteTB = nullptr;

Q_SIGNALS:
    // Start-up ran to its end (the command line or the start action done).
    void startupFinished();
    // Start-up stopped (the log-in was refused): the window closed; the program ends.
    void startupFailed(const QString &reason);
    void projectOpened();
    void projectClosed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // TPageHost
    void projectPageSaved(TMyEdit &editor, bool wasModified) override;
    void projectPageClosed(TMyEdit &editor) override;
    int unitHighlighter(int unitIndex, int rootIndex) override;
    void fileOpened(const QString &fileName) override;
    bool projectOpen() const override { return bool(m_project); }
    Status saveProject() override;
    QString modifiedProjectFile() const override;
    void closeProjectQuietly() override { CloseProject(); }
    // TProjectObserver
    void rootLoaded(TProjectRoot &root) override;
    void dirLoaded(TProjectRoot &root, TDir &dir) override;
    void subDirLoaded(TProjectRoot &root, TDir &dir, const QString &subDir) override;
    void unitLoaded(TProjectRoot &root, TUnit &unit) override;
    bool openUnit(TUnit &unit) override;
    void unitIndexesChanged(const TUnit &unit, int oldRootIndex, int oldIndex) override;
    bool hasModifiedProjectPage() const override;
    void message(const QString &text) override;

    // Layout and menus (MainLayout.cpp, MainMenus.cpp).
    void createLayout();
    void createMenus();
    void createToolBars();
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                     const QKeySequence &shortcut = {}, bool enabled = true);
    QMenu *addMenu(QMenu *parent, const QString &name, const QString &caption);
    void BuildRecentMenu();
    void updateCommands();
    void updateStatus();
    void applyMainWindowOptions();
    void storeToolBarPlaces();

    // Start-up and close (MainStartup.cpp).
    void createSequence();
    void showSequence();
    void runStartAction(int welcomeResult);
    bool mayClose();
    void storeOnClose();
    void readPlacement();
    void writePlacement();
    void setProjectShown(bool shown);
    // A quiet line in the messages: how many files and folders differ from the disk.
    void reportDiskDifferences();

    // Hosted features (MainFeatures.cpp): made before the layout, connected after the menus.
    void createFeatures();
    QTreeWidget *createProjectTree();
    void connectFeatures();
    void deleteFeatureWindows();
    void closeFeatureWindows();   // the windows that stay open beside the main window
    void applyLanguageToFeatures();
    void findNextCommand();
    bool sendFileCommand();
    void sendProjectCommand();
    void statisticsCommand();
    bool browseCommand(const QString &address);

    // Commands (MainCommands.cpp).
    void openCommand();
    void openProjectCommand();
    void closeAllCommand();
    void printCommand();
    void textToolCommand();
    void helpContextCommand();
    void showHelpContents();
    void aboutCommand();
    void messageActivated(const QModelIndex &index);
    bool openUnitAt(int unitIndex, int rootIndex);
    // The page of a project file (by unit) or of another file (by name), opened when it is
    // not yet, and made active; null when it cannot be opened.
    TMyEdit *pageFor(int unitIndex, int rootIndex, const QString &fileName);
    void openFinding(const Finding &finding);

    Asker &m_asker;
    std::unique_ptr<WorkshopSettings> m_settings;
    std::unique_ptr<TProject> m_project;
    std::unique_ptr<SaveUploader> m_saveUploader;   // goes before the project it sends from
    PageOptions m_pageOptions;
    TEditPages *m_pages = nullptr;
    std::unique_ptr<WorkshopConsoleHost> m_consoleHost;
    std::unique_ptr<MainFeatures> m_features;
    ComponentPalette *m_palette = nullptr;
    TMessagesModel *m_messages = nullptr;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QList<TProjectObserver *> m_observers;
    QLabel *m_statusPanels[4] = {};
    QStringList m_commandLine;
    QString m_openDialogPath;
    LoginPrompt *m_loginPrompt = nullptr;
    bool m_firstShow = true;
    bool m_firstRun = true;
    bool m_closing = false;
};
