// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighteditor/ui/TQLMainForm.h"

#include "lighteditor/QlCommandLine.h"
#include "lighteditor/QlDocument.h"
#include "lighteditor/ui/TFindReplaceForm.h"
#include "lighteditor/ui/TSetupForm.h"
#include "platform/Asker.h"
#include "platform/NewFileLineEnd.h"
#include "platform/Registry.h"
#include "platform/ui/LanguageFile.h"
#include "workshop/workspace/PageRules.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <Qsci/qsciabstractapis.h>
#include <Qsci/qscilexer.h>

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

// The completion list of a highlighter: a fixed set of words, offered when the word at
// the caret begins one of them. Owned by the lexer; no background preparation, so the
// lexer can go at any time.
class CompletionList : public QsciAbstractAPIs
{
public:
    CompletionList(QsciLexer *lexer, QStringList words)
        : QsciAbstractAPIs(lexer), m_words(std::move(words))
    {
        // Registering with the lexer makes this list the lexer's source for the editor's AcsAPIs
        // completion.
        lexer->setAPIs(this);
    }
    void updateAutoCompletionList(const QStringList &context, QStringList &list) override
    {
        // The last context entry is the word being typed. An empty context gives an empty start,
        // and then every non-empty word is offered.
        const QString start = context.value(context.size() - 1);
        for (const QString &word : m_words) {
            // A word equal in length to the typed text is not offered. Typing "td" does not offer
            // "TD", but "ta" offers "TABLE".
            if (word.startsWith(start, Qt::CaseInsensitive) && word.size() > start.size())
                list.append(word);
        }
    }
    QStringList callTips(const QStringList &, int, QsciScintilla::CallTipsStyle,
                         QList<int> &) override
    {
        // No call tips are provided; only completion is served.
        return {};
    }

private:
    QStringList m_words;
};

} // namespace

TQLMainForm::TQLMainForm(Registry &currentUser, Asker &asker, QWidget *parent)
    : QMainWindow(parent), m_registry(currentUser), m_asker(asker)
{
    setObjectName(u"QLMainForm"_s);
    // The default look is set before the editor exists, because TMyEdit is built from
    // m_pageOptions.
    QlDocument::SetLook(m_pageOptions, m_pageOptions.fontName, m_pageOptions.fontSize);
    m_editor = new TMyEdit(m_pageOptions, this);
    m_editor->setObjectName(u"Editor"_s);
    m_editor->setAutoCompletionSource(QsciScintilla::AcsAPIs);
    // Completion appears after two typed characters and ignores case, matching CompletionList's
    // comparison.
    m_editor->setAutoCompletionThreshold(2);
    m_editor->setAutoCompletionCaseSensitivity(false);
    setCentralWidget(m_editor);
    m_setup = new TSetupForm(asker, this);
    m_find = new TFindReplaceForm(m_editor, this);
    createMenus();
    createToolBar();
    releaseEditorKeys();
    createStatusBar();
    connect(m_editor, &TMyEdit::statusChanged, this, &TQLMainForm::updateStatus);
    connect(m_editor, &TMyEdit::filesDropped, this, [this](const QStringList &files) {
        // Only the first dropped file is opened, and only after the unsaved-changes question
        // allows it.
        if (!files.isEmpty() && CloseDocument())
            LoadDocument(files.first());
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                // Every state other than active counts as a deactivation and arms the
                // outside-change check.
                if (state == Qt::ApplicationActive)
                    ApplicationActivated();
                else
                    ApplicationDeactivated();
            });
    resize(760, 540);
    updateTitle();
    SetDocType(QlDocument::PlainText);
    // SaveTime starts a small step after the current time.
    SaveTime = PageRules::nowDays() + 0.00001;
    updateStatus();
}

TQLMainForm::~TQLMainForm() = default;

bool TQLMainForm::isModified() const
{
    return m_editor->isModified();
}

QAction *TQLMainForm::action(const QString &objectName) const
{
    // Both lookups search all descendants by object name and return null when nothing matches.
    // Callers such as SetDocType dereference the menus directly.
    return findChild<QAction *>(objectName);
}

QMenu *TQLMainForm::menu(const QString &objectName) const
{
    return findChild<QMenu *>(objectName);
}

void TQLMainForm::ProcessCommandLine(const QlCommandLine &commandLine)
{
    if (!commandLine.given)
        return;
    // CmdLineType tells the next ApplySettings to keep the type set here instead of deriving one
    // from the file name. It stays set even when no template matches or loading fails.
    CmdLineType = true;
    if (commandLine.optionOnly()) {
        // Only the first template whose docType matches is used; with no match nothing is created.
        for (const QlDocument::NewCommand &command : QlDocument::NewCommands()) {
            if (command.docType == commandLine.docType) {
                NewDocument(command);
                return;
            }
        }
        return;
    }
    if (!QFileInfo::exists(commandLine.fileName)) {
        // A name for a file still to be written: an empty document that saves there.
        m_editor->loadText(QString(), NewFileLineEnd::get());
        // m_untitled is false, so Save writes to the given name without a dialog.
        DocFileName = commandLine.fileName;
        m_untitled = false;
        m_documentOpened = true;
        updateTitle();
    } else if (!LoadDocument(commandLine.fileName)) {
        return;
    }
    SetDocType(commandLine.docType);
}

void TQLMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // FormShow runs only on the first show; later shows, such as after minimising, skip it.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TQLMainForm::FormShow()
{
    // Settings are read, completed on first start and applied, then written straight back, so
    // defaults filled in here reach the store. A blank document is made only if the command line
    // opened nothing.
    QlSettingsStore::WriteProgramPath(m_registry, QCoreApplication::applicationFilePath());
    Settings = QlSettingsStore::Read(m_registry);
    QlSettingsStore::CompleteFirstStart(Settings, m_registry, TSetupForm::firstFont());
    readPlacement();
    ApplySettings();
    QlSettingsStore::Write(m_registry, Settings);
    if (!m_documentOpened)
        NewBlank1Click();
    applyLanguage();
}

void TQLMainForm::applyLanguage()
{
    ApplyRunLanguageFile(this);
    ApplyRunLanguageFile(m_setup);
}

void TQLMainForm::closeEvent(QCloseEvent *event)
{
    if (!CloseDocument()) {
        event->ignore();
        return;
    }
    m_find->hide();
    // Settings and placement are written only if FormShow ran, so a form that was never shown does
    // not store its defaults.
    if (m_shown) {
        QlSettingsStore::Write(m_registry, Settings);
        writePlacement();
    }
    event->accept();
}

void TQLMainForm::ApplySettings()
{
    // The stored size is clamped into the allowed range, and an empty font name falls back to the
    // first font from TSetupForm.
    const int size = qBound(QlSettingsStore::MinFontSize, Settings.fontsize,
                            QlSettingsStore::MaxFontSize);
    const QString font = Settings.fontname.isEmpty() ? TSetupForm::firstFont() : Settings.fontname;
    QlDocument::SetLook(m_pageOptions, font, size);
    m_editor->applyOptions(m_pageOptions);
    updateProgramItems();
    if (!Settings.autohide) {
        // Menus hidden while the option was on come back when it is turned off.
        for (const QString &name : {u"HTML1"_s, u"CSS1"_s, u"JavaScript1"_s})
            menu(name)->menuAction()->setVisible(true);
    }
    if (CmdLineType) {
        CmdLineType = false;
        SetDocType(DocType);
    } else {
        SetDocType(QlDocument::TypeFromFileName(DocFileName));
    }
}

// type indexes the highlight group's actions directly; an out-of-range type leaves the checked
// button unchanged. With highlighting off, -1 removes the lexer.
void TQLMainForm::SetDocType(int type)
{
    DocType = type;
    const QList<QAction *> buttons = m_highlightGroup->actions();
    if (type >= 0 && type < buttons.size())
        buttons.at(type)->setChecked(true);
    const int highlighter = Settings.highlite ? QlDocument::HighlighterOf(type) : -1;
    m_editor->SetHighlighterByType(highlighter);
    if (highlighter < 0) {
        // Taking the lexer away resets the editor's font; applying the look again (now
        // without a lexer) brings the user's font back.
        m_editor->applyOptions(m_pageOptions);
    }
    updateCompletion();
    // With autohide on, Php shows none of the three menus, since only Html, Css and JavaScript
    // match.
    if (Settings.autohide) {
        menu(u"HTML1"_s)->menuAction()->setVisible(type == QlDocument::Html);
        menu(u"CSS1"_s)->menuAction()->setVisible(type == QlDocument::Css);
        menu(u"JavaScript1"_s)->menuAction()->setVisible(type == QlDocument::JavaScript);
    }
}

void TQLMainForm::updateCompletion()
{
    // Each call attaches a fresh list to the current lexer. Without a lexer there is no
    // completion.
    if (QsciLexer *lexer = m_editor->lexer())
        new CompletionList(lexer, TagSnippets::CompletionWords(DocType));
}

void TQLMainForm::updateTitle()
{
    setWindowTitle(QlDocument::WindowTitle(DocFileName));
}

void TQLMainForm::createStatusBar()
{
    statusBar()->setObjectName(u"StatusBar"_s);
    // The panels show the caret position, the modified mark and the insert/overwrite mode, in that
    // order, as set by updateStatus.
    static constexpr int widths[] = {70, 80, 80};
    for (std::size_t i = 0; i < m_statusPanels.size(); ++i) {
        auto *panel = new QLabel;
        panel->setObjectName(u"StatusPanel%1"_s.arg(i));
        panel->setMinimumWidth(widths[i]);
        panel->setAlignment(Qt::AlignCenter);
        statusBar()->addWidget(panel);
        m_statusPanels[i] = panel;
    }
}

void TQLMainForm::updateStatus()
{
    m_statusPanels[0]->setText(
        QlDocument::CaretText(m_editor->caretLine(), m_editor->caretColumn()));
    m_statusPanels[1]->setText(m_editor->isModified() ? QlDocument::ModifiedText() : QString());
    m_statusPanels[2]->setText(m_editor->overwriteMode() ? QlDocument::OverwriteText()
                                                         : QlDocument::InsertText());
}

void TQLMainForm::ApplicationDeactivated()
{
    SaveTime = PageRules::nowDays();
    // Deactivation arms the check, and the next activation runs it once.
    m_checkArmed = true;
}

void TQLMainForm::ApplicationActivated()
{
    if (!m_checkArmed)
        return;
    m_checkArmed = false;
    const QString text = m_editor->documentText();
    // Untitled, unnamed and empty documents are skipped, as is a document holding only a single
    // line end.
    if (DocFileName.isEmpty() || m_untitled || text.isEmpty() || text == TextFile::lineEndText(m_editor->lineEnd()))
        return;
    const QFileInfo info(DocFileName);
    if (!info.exists())
        return;
    if (!PageRules::isChangedOutside(PageRules::fileDateOrMax(DocFileName), SaveTime))
        return;
    if (m_asker.ask(AskIcon::Warning, QlDocument::ChangedOutsideQuestion(DocFileName),
                    AskButtons::YesNo)
        == AskAnswer::Yes) {
        // Answering Yes reloads the file and drops unsaved edits without a further question.
        LoadDocument(DocFileName);
    } else {
        // Answering No moves SaveTime to now, so the same outside change is not reported again.
        SaveTime = PageRules::nowDays();
    }
}

void TQLMainForm::readPlacement()
{
    if (!m_registry.openKeyReadOnly(QString::fromUtf16(QlSettingsStore::Key)))
        return;
    // NormPos holds "x,y,w,h", for example "10,20,800,600". The key is closed before the values
    // are used.
    const QStringList normal = ReadKey(m_registry, QlSettingsStore::NormPos).split(u',');
    const bool maximized = ReadKey(m_registry, QlSettingsStore::ShowCmd) == u"3"_s;
    m_registry.closeKey();
    if (normal.size() == 4) {
        const QRect rect(normal[0].toInt(), normal[1].toInt(), normal[2].toInt(),
                         normal[3].toInt());
        // A stored size below 200×150 is ignored and the default size kept.
        if (rect.width() >= 200 && rect.height() >= 150)
            setGeometry(rect);
    }
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TQLMainForm::writePlacement()
{
    if (!m_registry.openKey(QString::fromUtf16(QlSettingsStore::Key), true))
        return;
    // normalGeometry keeps the restored size even while maximised. ShowCmd is "3" when maximised
    // and "1" otherwise, and the write results are not checked.
    const QRect rect = normalGeometry();
    (void)WriteKey(m_registry, QlSettingsStore::ShowCmd, isMaximized() ? u"3"_s : u"1"_s);
    (void)WriteKey(m_registry, QlSettingsStore::NormPos, u"%1,%2,%3,%4"_s.arg(rect.x()).arg(rect.y())
                                                   .arg(rect.width()).arg(rect.height()));
    m_registry.closeKey();
}
