// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands of the features the main window hosts: wizards, project tree,
// searches, doctor and statistics, preview and publishing.
#include "workshop/workspace/ui/MainFeatures.h"

#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/ui/ImagePreview.h"
#include "workshop/projecttree/ui/TProjTree.h"
#include "workshop/projecttree/ui/TSrcViewForm.h"
#include "workshop/publishing/ui/Publishing.h"
#include "workshop/search/PageSearch.h"
#include "workshop/search/TextMatcher.h"
#include "workshop/search/ui/TAdvFindForm.h"
#include "workshop/search/ui/SiteCheckCommands.h"
#include "workshop/search/ui/TDoctorForm.h"
#include "workshop/search/ui/TFindForm.h"
#include "workshop/search/ui/TStatForm.h"
#include "workshop/search/ui/SearchResultsPanel.h"
#include "workshop/search/ProjectSearchSession.h"
#include "workshop/preview/ui/TIEForm.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/wizards/ui/RegisterBuilders.h"
#include "workshop/wizards/ui/WizardEntry.h"
#include "workshop/workspace/ui/TEditPages.h"
#include "workshop/workspace/ui/TMainForm.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include "platform/Asker.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/LanguageFile.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QSplitter>

using namespace Qt::StringLiterals;

namespace {
// Message shown by the send commands when no project is loaded.
const QString NoProject = u"В настоящий момент вы работаете не с проектом!"_s;
// Message shown when the active page is not a unit of the loaded project.
const QString NotInProject = u"Указанный файл не входит в проект!"_s;
} // namespace

// The wizard and search hosts get lambdas that read `tree` only when called, because the tree is
// still null here until createProjectTree sets it. treeHost is built over wizardHost, which is
// declared before it in MainFeatures and is therefore constructed first.
MainFeatures::MainFeatures(TMainForm &form, WorkshopPreviewHost::Commands previewCommands)
    : wizardHost(form, [this] { return tree; }),
      treeHost(form, wizardHost),
      searchHost(form, [this] { return tree; }),
      previewHost(form, std::move(previewCommands))
{
}

MainFeatures::~MainFeatures() = default;

void TMainForm::createFeatures()
{
    // The preview host gets two callbacks into the window, sending the active file and opening the
    // browsing window. This must run before createProjectTree, which dereferences m_features.
    m_features = std::make_unique<MainFeatures>(
        *this, WorkshopPreviewHost::Commands{[this] { return sendFileCommand(); },
                                             [this](const QString &address) {
                                                 return browseCommand(address);
                                             }});
}

// The project tree takes the place of the plain tree of the layout.
QTreeWidget *TMainForm::createProjectTree()
{
    // The tree is built over treeHost and stored in the features, so that the hosts' lambdas can
    // reach it. It is also registered to hear of project changes.
    auto *tree = new TProjTree(m_features->treeHost);
    m_features->tree = tree;
    addProjectObserver(tree);
    return tree;
}

TProjTree *TMainForm::projectTree() const
{
    return m_features->tree;
}

// Needs createLayout to have run (ImgPan, PrevImg, ConPages) and the tree to exist, since every
// line below uses them.
void TMainForm::connectFeatures()
{
    MainFeatures &f = *m_features;
    f.imagePreview = std::make_unique<ImagePreview>(ImgPan, PrevImg);
    f.tree->setPreview(f.imagePreview.get());
    // Dropped data the pages do not handle themselves goes to the tree; the tree pointer is
    // captured by value.
    m_pages->setOtherDropHandler([tree = f.tree](const QMimeData *data) { return tree->dropOnPage(data); });
    f.srcView = new TSrcViewForm(this);
    f.findForm = new TFindForm(f.searchHost, m_asker, this);
    // The panel shows the session's results model and is given the session itself, so it can work
    // on that same session.
    f.resultsPanel = new SearchResultsPanel(f.searchHost.searchSession().results());
    f.resultsPanel->setSession(&f.searchHost.searchSession());
    ConPages->addTab(f.resultsPanel, tr("Search results"));
    connect(f.resultsPanel, &SearchResultsPanel::findingActivated, this, &TMainForm::openFinding);

    // Services that the page builders call back into: showing generated source in the source
    // viewer, opening a help topic, and the window to parent their dialogs on.
    BuilderServices services;
    services.showSource = [this](const QString &title, const QString &text) {
        m_features->srcView->setText(text, title);
        m_features->srcView->show();
        m_features->srcView->raise();
    };
    services.showHelp = [this](int topic) { Desktop::ShowHelpTopic(topic, this); };
    services.parentWindow = [this]() -> QWidget * { return this; };
    RegisterBuilders(f.masters, f.wizardHost, services);

    // Enables the named menu action and connects it; each item listed below becomes enabled here,
    // whatever state it had before.
    auto on = [this](const QString &name, auto command) {
        QAction *item = action(name);
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, command);
    };
    WizardHost &wizards = f.wizardHost;
    // "&File"
    on(u"New1"_s, [this, &wizards] { RunNewFileDialog(wizards, this); });
    // A new project can be started only when no project is loaded; otherwise the user is told so.
    on(u"NewProject1"_s, [this, &wizards] {
        if (!refuseSecondProject())
            RunNewProjectWizard(wizards, this);
    });
    on(u"SaveProjectAs1"_s, [this] { m_features->tree->SaveProjectAs(); });
    // "&Edit"
    on(u"FindReplace1"_s, [this] { m_features->findForm->FindReplace1Click(); });
    on(u"ExtendedFR1"_s, [this] {
        TAdvFindForm::ExtendedFR1Click(m_features->searchHost, m_asker, Owner().FileTypes, this);
    });
    // Find/Replace is also placed in the editor's pop-up menu, just before "Select all".
    menu(u"EditPopUp"_s)->insertAction(action(u"Selectall2"_s), action(u"FindReplace1"_s));
    // F3 repeats the last search of the find dialog in the active page (a shortcut only).
    QAction *findNext = addItem(nullptr, u"FindNext1"_s, u"Find &next"_s, QKeySequence(u"F3"_s));
    // The action belongs to no menu, so it is added to the window itself for its F3 shortcut to
    // work.
    addAction(findNext);
    connect(findNext, &QAction::triggered, this, &TMainForm::findNextCommand);
    // "&View"
    const std::pair<const char16_t *, PreviewBrowser> browsers[] = {
        {u"Netscape1", PreviewBrowser::Netscape}, {u"MSIE1", PreviewBrowser::MSIE},
        {u"Other11", PreviewBrowser::Other1}, {u"Other21", PreviewBrowser::Other2}};
    for (const auto &[name, browser] : browsers) {
        // Each preview item runs a fresh PreviewCommand with its own browser choice, while all of
        // them share the same previewFiles temporary files.
        on(QString::fromUtf16(name), [this, browser] {
            PreviewCommand(m_features->previewHost, m_asker, SysUser(), m_features->previewFiles)
                .run(browser);
        });
    }
    // "&Project"
    using Command = TProjTree::ProjectCommand;
    const std::pair<const char16_t *, Command> treeCommands[] = {
        {u"Createnewfile1", Command::NewFile}, {u"Addexistingfiles1", Command::AddFile},
        {u"Removefile1", Command::RemoveFile}, {u"Createnewfolder1", Command::NewFolder}};
    for (const auto &[name, command] : treeCommands)
        on(QString::fromUtf16(name), [this, command] { m_features->tree->ProjectMenuCommand(command); });
    // The root wizard runs only with a project loaded; without one the item does nothing.
    on(u"CreateNew1"_s, [this, &wizards] {
        if (m_project)
            RunRootWizard(wizards, nullptr, this);
    });
    on(u"RemoveExisting1"_s, [this] { m_features->tree->RemoveExistingRoot(); });
    on(u"AdoptRoot1"_s, [this] { m_features->tree->AdoptRootFolder(); });
    on(u"Synchronise1"_s, [this] { m_features->tree->SynchroniseWithDisk(); });
    // The pages' pop-up "Unit properties": the file properties of the page's unit.
    on(u"Unitproperties1"_s, [this] {
        const TMyEdit *editor = m_pages->ActiveEditor();
        // Finds the tree node of the active page's unit; with no page, or a unit missing from the
        // tree, nothing happens. Setting the pop-up node makes UnitProperties act on that node.
        QTreeWidgetItem *node = editor ? m_features->tree->FindUnitNode(editor->UnitIndex, editor->RootIndex)
                                       : nullptr;
        if (!node)
            return;
        m_features->tree->setPopupNode(node);
        m_features->tree->UnitProperties();
    });
    // Before the pages' pop-up menu opens, "Unit properties" is shown only when a project is
    // loaded and the active page belongs to it.
    connect(menu(u"PagesPopUp"_s), &QMenu::aboutToShow, this, [this] {
        const TMyEdit *editor = m_pages->ActiveEditor();
        action(u"Unitproperties1"_s)->setVisible(m_project && editor && editor->belongsToProject());
    });
    on(u"Sendfile1"_s, [this] { sendFileCommand(); });
    on(u"Sendproject1"_s, [this] { sendProjectCommand(); });
    on(u"Mainproperties1"_s, [this, &wizards] { RunProjectProperties(wizards, this); });
    on(u"Statistics1"_s, [this] { statisticsCommand(); });
    on(u"CheckPageHtml1"_s, [this] { SiteCheckCommands::checkPageHtml(m_features->searchHost); });
    on(u"ConvertSiteUtf81"_s, [this] { SiteCheckCommands::convertSiteToUtf8(m_features->searchHost, m_asker, this); });
    on(u"ProjectDoctor1"_s, [this] {
        if (m_project) {
            // The doctor dialog runs only with a project loaded; the search host is passed both by
            // reference and as a pointer.
            TDoctorForm doctor(*m_project, m_asker, m_features->searchHost, &m_features->searchHost, this);
            doctor.exec();
        }
    });
}

SearchResultsModel &TMainForm::searchResults()
{
    return m_features->searchHost.searchSession().results();
}

void TMainForm::showSearchResults()
{
    // Switches the bottom pages to the results. If they are shorter than 240 px and the splitter
    // is taller than 480, they grow to 240; e.g. a splitter of 700 gives sizes {460, 240}. The
    // central widget is the vertical splitter built in createLayout.
    ConPages->setCurrentWidget(m_features->resultsPanel);
    // A list needs more room than the console's few lines.
    constexpr int ListHeight = 240;
    auto *splitter = qobject_cast<QSplitter *>(centralWidget());
    if (splitter && ConPages->height() < ListHeight && splitter->height() > 2 * ListHeight)
        splitter->setSizes({splitter->height() - ListHeight, ListHeight});
}

// Opens the finding's file with the finding selected, in the middle of the view.
void TMainForm::openFinding(const Finding &finding)
{
    TMyEdit *editor = pageFor(finding.unitIndex, finding.rootIndex, finding.path);
    if (!editor)
        return;
    using Sci = QsciScintillaBase;
    const auto position = [editor](qint64 line, qsizetype column) {
        const long lineStart = editor->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(std::max<qint64>(line - 1, 0)));
        if (column <= 1)
            return lineStart;
        const long at = editor->SendScintilla(Sci::SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(lineStart), long(column - 1));
        return at > 0 ? at : lineStart;
    };
    const long anchor = position(finding.line, finding.column);
    // With no end line the selection is empty at the anchor; otherwise it runs from start to end.
    const long caret = finding.endLine > 0 ? position(finding.endLine, finding.endColumn) : anchor;
    editor->SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
    editor->SendScintilla(Sci::SCI_SCROLLCARET);
    const long shown = editor->SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(std::max<qint64>(finding.line - 1, 0)));
    const long lines = editor->SendScintilla(Sci::SCI_LINESONSCREEN);
    editor->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(std::max(0L, shown - lines / 2)));
    editor->setFocus();
}

void TMainForm::findNextCommand()
{
    TFindForm &find = *m_features->findForm;
    SearchPage *page = m_features->searchHost.activePage();
    if (!page)
        return;
    // Repeats the search with the find dialog's current text, case and whole-word settings, but
    // without showing the dialog.
    FindOptions options;
    options.matchCase = find.CaseLChk->isChecked();
    options.wholeWord = find.WholeWordLChk->isChecked();
    const Result<TextMatcher> matcher = TextMatcher::make(find.FindTextBox->currentText(), options);
    // When no matcher can be made from the dialog's current text, the dialog opens to ask for a
    // search.
    if (!matcher) {
        find.FindReplace1Click();   // nothing to repeat yet: the dialog asks for it
        return;
    }
    const QList<QRadioButton *> directions = find.DirectionGrp->findChildren<QRadioButton *>();
    // The second radio button in the direction group means backward; a group with fewer than two
    // buttons always searches forward.
    const bool backward = directions.size() > 1 && directions.at(1)->isChecked();
    if (!PageSearch::findNext(*page, *matcher, backward))
        QApplication::beep();
}

// Returns false when no project is loaded, there is no page, the page is not in the project, or
// saving it fails or is refused. The send's progress lines go to the messages list.
bool TMainForm::sendFileCommand()
{
    if (!m_project) {
        m_asker.ask(AskIcon::Information, NoProject, AskButtons::Ok);
        return false;
    }
    TMyEdit *editor = m_pages->ActiveEditor();
    if (!editor)
        return false;
    if (!editor->belongsToProject()) {
        m_asker.ask(AskIcon::Information, NotInProject, AskButtons::Ok);
        return false;
    }
    // What is sent is what the page shows.
    if (editor->isModified() && !m_pages->SavePage(editor, true))
        return false;
    return Publishing::SendFile(m_project.get(), editor->UnitIndex, editor->RootIndex, SysUser(),
                                m_asker, this, [this](const QString &line) { AddMessage(line); });
}

void TMainForm::sendProjectCommand()
{
    if (!m_project) {
        m_asker.ask(AskIcon::Information, NoProject, AskButtons::Ok);
        return;
    }
    // Also passes a callback that opens the vendor's main page, using an empty page path.
    Publishing::SendProject(m_project.get(), SysUser(), m_asker, this,
                            [this] { openVendorPage({}); },
                            [this](const QString &line) { AddMessage(line); });
}

void TMainForm::statisticsCommand()
{
    if (!m_project)
        return;
    StatTools tools;
    // Upload from the statistics dialog first saves every page, and sends the project only when
    // all the saves succeed.
    tools.saveAndUpload = [this] {
        if (m_pages->SaveAllPages(false))
            sendProjectCommand();
    };
    tools.properties = [this] { RunProjectProperties(m_features->wizardHost, this); };
    TStatForm statistics(*m_project, m_asker, m_features->searchHost, &m_features->searchHost,
                         std::move(tools), this);
    statistics.exec();
}

bool TMainForm::browseCommand(const QString &address)
{
    // The browsing window is made on first use. The QPointer turns null if that window is
    // destroyed, and a new one is then made. It navigates with the project's root folder, or an
    // empty folder without a project.
    if (!m_features->browser)
        m_features->browser = new TIEForm(SysUser(), CurrentUser(), m_asker, this);
    m_features->browser->navigate(address, m_project ? m_project->GetRootDir() : QString());
    return true;
}

const MastersRegistry &TMainForm::masters() const
{
    return m_features->masters;
}

// Deletes the windows the features created and nulls their pointers, including the ProjTree alias
// of the layout, so no later call reaches a deleted tree. Deleting the browser also nulls its
// QPointer.
void TMainForm::deleteFeatureWindows()
{
    MainFeatures &f = *m_features;
    delete f.browser.data();
    delete f.findForm;
    delete f.srcView;
    delete f.tree;
    f.findForm = nullptr;
    f.srcView = nullptr;
    f.tree = nullptr;
    ProjTree = nullptr;
}

// The windows made at start take the language file with the main window; the find dialog
// takes it again each time it is shown.
void TMainForm::applyLanguageToFeatures()
{
    ApplyRunLanguageFile(m_features->findForm);
    ApplyRunLanguageFile(m_features->srcView);
}

// The program ends with the main window: the browsing window and the source viewer close
// with it.
void TMainForm::closeFeatureWindows()
{
    // The browser may never have been made, but the source viewer exists from connectFeatures
    // onward.
    if (m_features->browser)
        m_features->browser->close();
    m_features->srcView->close();
}
