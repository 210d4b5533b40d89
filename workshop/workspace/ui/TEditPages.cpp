// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/TEditPages.h"

#include "workshop/console/TagPair.h"
#include "workshop/workspace/OpeningCopy.h"
#include "workshop/workspace/PageFile.h"
#include "workshop/workspace/PageOptions.h"
#include "workshop/workspace/PageRules.h"
#include "workshop/workspace/ui/ConsoleLink.h"
#include "workshop/workspace/ui/PageHost.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include "platform/Asker.h"
#include "platform/NewFileLineEnd.h"
#include "platform/SaveFilesAsker.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QTabWidget>

using namespace Qt::StringLiterals;

TEditPages::TEditPages(QTabWidget *tabs, const PageOptions &options, Asker &asker,
                       TPageHost &host, QObject *parent)
    : QObject(parent), m_tabs(tabs), m_options(options), m_asker(asker), m_host(host)
{
    // Switching tabs re-emits statusChanged, so listeners update for the newly active page.
    connect(m_tabs, &QTabWidget::currentChanged, this, &TEditPages::statusChanged);
}

TEditPages::~TEditPages() = default;

void TEditPages::setOtherDropHandler(std::function<bool(const QMimeData *)> handler)
{
    // The handler is kept for pages made later and copied to every open page now.
    m_otherDrop = std::move(handler);
    for (int i = 0; i < PageCount(); ++i)
        PageEditor(i)->otherDrop = m_otherDrop;
}

void TEditPages::optionsChanged()
{
    // Re-applies the shared options object to every page; call this after changing the options.
    for (int i = 0; i < PageCount(); ++i)
        PageEditor(i)->applyOptions(m_options);
}

int TEditPages::PageCount() const
{
    return m_tabs->count();
}

TMyEdit *TEditPages::PageEditor(int index) const
{
    // nullptr for an index out of range, or for a tab whose widget is not a TMyEdit.
    return qobject_cast<TMyEdit *>(m_tabs->widget(index));
}

TMyEdit *TEditPages::ActiveEditor() const
{
    return qobject_cast<TMyEdit *>(m_tabs->currentWidget());
}

void TEditPages::setActivePage(int index)
{
    // Out-of-range indexes are ignored.
    if (index >= 0 && index < PageCount())
        m_tabs->setCurrentIndex(index);
}

int TEditPages::FindPageByName(const QString &fileName) const
{
    for (int i = 0; i < PageCount(); ++i) {
        // The comparison ignores case, so "Index.html" matches "index.html"; an empty name matches
        // a page that has no file yet.
        if (PageEditor(i)->FileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TMyEdit *TEditPages::EditorOfUnit(int unitIndex, int rootIndex) const
{
    // The first page whose unit and root indexes both match is returned.
    for (int i = 0; i < PageCount(); ++i) {
        TMyEdit *editor = PageEditor(i);
        if (editor->UnitIndex == unitIndex && editor->RootIndex == rootIndex)
            return editor;
    }
    return nullptr;
}

TMyEdit *TEditPages::NewPage()
{
    // At PageRules::MaxPages no page is made and the user gets the limit message.
    if (PageCount() >= PageRules::MaxPages) {
        m_asker.error(PageRules::pageLimitMessage());
        return nullptr;
    }
    auto *editor = new TMyEdit(m_options);
    editor->Encoding = m_options.newPageCharset.toLatin1();
    editor->loadText(QString(), NewFileLineEnd::get());
    editor->setObjectName(u"MyEdit"_s);
    editor->otherDrop = m_otherDrop;
    if (m_editorMenu) {
        editor->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(editor, &QWidget::customContextMenuRequested, editor,
                [this, editor](const QPoint &pos) { m_editorMenu->popup(editor->mapToGlobal(pos)); });
    }
    // Only status changes of the active page are passed on to the window.
    connect(editor, &TMyEdit::statusChanged, this, [this, editor] {
        if (editor == ActiveEditor())
            emit statusChanged();
    });
    connect(editor, &TMyEdit::filesDropped, this, &TEditPages::filesDropped);
    const int index = m_tabs->addTab(editor, QString());
    m_tabs->setCurrentIndex(index);
    editor->setFocus();
    // A new page starts stamped now; applicationActivated skips pages without a file name.
    editor->CheckStamp = PageRules::nowDays();
    emit statusChanged();
    return editor;
}

int TEditPages::highlighterForFile(const QString &fileName) const
{
    return PageRules::highlighterForExtension(m_options.fileTypeExtensions,
                                              QFileInfo(fileName).suffix());
}

bool TEditPages::LoadPage(const QString &fileName, int unitIndex, int rootIndex)
{
    // The page is made first and removed again if reading fails, so a failed load leaves no empty
    // page behind.
    TMyEdit *editor = NewPage();
    if (!editor) {
        m_asker.error(PageRules::newPageError());
        return false;
    }
    // With wrapOnLoad the reader wraps at the right edge; otherwise 0 is passed.
    const auto file = readPageFile(fileName, m_options.wrapOnLoad ? m_options.rightEdge : 0);
    if (!file) {
        m_asker.error(PageRules::loadError(fileName) + u"\n"_s + file.error());
        removePage(editor);
        return false;
    }
    editor->FileName = fileName;
    editor->Encoding = file->encoding;
    editor->Bom = file->bom;
    // A negative index marks a file outside the project, whose highlighter comes from its
    // extension instead of from the host.
    editor->UnitIndex = unitIndex;
    editor->RootIndex = rootIndex;
    // The highlighter comes first: set on the empty page it colours only what is shown,
    // not the whole file.
    editor->SetHighlighterByType(unitIndex < 0 || rootIndex < 0
                                     ? highlighterForFile(fileName)
                                     : m_host.unitHighlighter(unitIndex, rootIndex));
    editor->loadText(file->text, NewFileLineEnd::get());
    editor->CheckStamp = PageRules::nowDays();
    // The bytes as read become the opening copy, which discardChanges later restores.
    keepOpeningCopy(fileName, file->bytes);
    setTabCaption(editor);
    m_host.fileOpened(fileName);
    emit statusChanged();
    return true;
}

void TEditPages::keepOpeningCopy(const QString &fileName, const QByteArray &bytes)
{
    // A copy that fails to write is removed, so no partial or older copy is ever restored; the
    // error is shown, but the load still counts as done.
    if (const Status copied = OpeningCopy::write(fileName, bytes); !copied) {
        OpeningCopy::remove(fileName);
        m_asker.error(copied.error());
    }
}

// Keeps the caret's line and column across the reload and renews the opening copy, so a later
// discard brings back the reloaded text.
bool TEditPages::reloadPage(TMyEdit *editor)
{
    const auto file = readPageFile(editor->FileName,
                                   m_options.wrapOnLoad ? m_options.rightEdge : 0);
    if (!file) {
        m_asker.error(PageRules::loadError(editor->FileName) + u"\n"_s + file.error());
        return false;
    }
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    editor->Encoding = file->encoding;
    editor->Bom = file->bom;
    editor->loadText(file->text, NewFileLineEnd::get());
    editor->setCursorPosition(line, index);
    editor->CheckStamp = PageRules::nowDays();
    keepOpeningCopy(editor->FileName, file->bytes);
    emit statusChanged();
    return true;
}

bool TEditPages::SavePage(TMyEdit *editor, bool preview)
{
    if (!editor)
        return false;
    // Writes with the page's own encoding and BOM; on failure the page is left as it was and the
    // error is shown.
    const auto written = writePageFile(editor->FileName, editor->documentText(), editor->Encoding,
                                       editor->Bom);
    if (!written) {
        m_asker.error(PageRules::saveError(editor->FileName) + u"\n"_s + written.error());
        return false;
    }
    if (!preview) {
        // The host gets the modified flag before it is cleared, so saving an unchanged page again
        // gives its unit no new Modified date.
        if (editor->belongsToProject())
            m_host.projectPageSaved(*editor, editor->isModified());
        editor->setModified(false);
        // The copy follows every real save, so discarding later edits brings back this text;
        // a copy that cannot follow goes, so it never brings back an older text.
        if (OpeningCopy::exists(editor->FileName)) {
            if (const Status copied = OpeningCopy::write(editor->FileName, *written); !copied) {
                OpeningCopy::remove(editor->FileName);
                m_asker.error(copied.error());
            }
        }
    }
    // The stamp moves after every write, preview included, so applicationActivated compares the
    // file with the time of this write.
    editor->CheckStamp = PageRules::nowDays();
    emit statusChanged();
    return true;
}

bool TEditPages::saveAs(TMyEdit *editor, bool renameTab)
{
    // An empty choice is a cancel.
    const QString chosen = m_asker.chooseSaveFile(tr("Save As"), QFileInfo(editor->FileName).path(),
                                                  m_options.fileFilter);
    if (chosen.isEmpty())
        return false;
    const QString old = editor->FileName;
    editor->FileName = chosen;
    if (!SavePage(editor, false)) {
        // A failed save restores the old name, so the page still points at its earlier file.
        editor->FileName = old;
        return false;
    }
    if (renameTab)
        setTabCaption(editor);
    // The old file's opening copy goes only when the name really changed, compared without case;
    // the same file keeps its copy.
    if (!old.isEmpty() && old.compare(chosen, Qt::CaseInsensitive) != 0)
        OpeningCopy::remove(old);
    return true;
}

bool TEditPages::saveByCommand(TMyEdit *editor)
{
    // A page without a file name goes through Save As, which also sets its tab caption.
    if (editor->FileName.isEmpty())
        return saveAs(editor, true);
    return SavePage(editor, false);
}

bool TEditPages::SaveActivePage()
{
    TMyEdit *editor = ActiveEditor();
    return editor && saveByCommand(editor);
}

bool TEditPages::SaveActivePageAs()
{
    TMyEdit *editor = ActiveEditor();
    return editor && saveAs(editor, true);
}

bool TEditPages::SaveAllPages(bool closing)
{
    setActivePage(0);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = true;
    // The loop stops at the first failed save. An unnamed page whose Save As is cancelled is
    // skipped and does not count as a failure.
    for (int i = 0; ok && i < PageCount(); ++i) {
        TMyEdit *editor = PageEditor(i);
        if (editor->FileName.isEmpty()) {
            const QString chosen = m_asker.chooseSaveFile(tr("Save As"), QString(),
                                                          m_options.fileFilter);
            if (chosen.isEmpty())
                continue;
            editor->FileName = chosen;
        }
        // With closing set, modified pages outside the project are left unsaved.
        if (closing && editor->isModified() && !editor->belongsToProject())
            continue;
        ok = SavePage(editor, false);
    }
    // The project is saved only when every page was saved; a project failure is shown but does not
    // change the result.
    if (ok && m_host.projectOpen()) {
        if (const Status saved = m_host.saveProject(); !saved)
            m_asker.error(saved.error());
    }
    // Every path reaches this line, so the wait cursor set above is always removed.
    QGuiApplication::restoreOverrideCursor();
    return ok;
}

bool TEditPages::ClosePage(TMyEdit *editor, bool ask, bool noSave)
{
    if (!editor)
        return false;
    // An unmodified page closes at once. With ask the user chooses; without it, noSave closes
    // without saving, and otherwise the page is saved first.
    if (editor->isModified()) {
        if (ask) {
            const QString name = editor->FileName.isEmpty() ? m_tabs->tabText(m_tabs->indexOf(editor))
                                                            : editor->FileName;
            const AskAnswer answer = m_asker.ask(AskIcon::Question, PageRules::saveFileQuestion(name),
                                                 AskButtons::YesNoCancel);
            if (answer == AskAnswer::Cancel)
                return false;
            // A page whose save fails or is cancelled stays open: closing it would lose the text.
            if (answer == AskAnswer::Yes && !saveByCommand(editor))
                return false;
            // No brings the file back to its opening copy, undoing any preview writes of the
            // unsaved text.
            if (answer == AskAnswer::No)
                discardChanges(editor);
        } else if (!noSave && !saveByCommand(editor)) {
            return false;
        }
    }
    closeAnswered(editor);
    return true;
}

bool TEditPages::CloseAll()
{
    // The project is closed only after every page has closed, and quietly, because closeAllAsking
    // already listed it.
    if (!closeAllAsking())
        return false;
    if (m_host.projectOpen())
        m_host.closeProjectQuietly();
    return true;
}

bool TEditPages::closeAllAsking()
{
    QList<TMyEdit *> modified;
    QStringList names;
    for (int i = 0; i < PageCount(); ++i) {
        TMyEdit *editor = PageEditor(i);
        if (!editor->isModified())
            continue;
        modified.append(editor);
        names.append(editor->FileName.isEmpty() ? m_tabs->tabText(i) : editor->FileName);
    }
    // One question lists every modified page and then the project, and `save` holds one tick per
    // name in the same order. Two modified pages and a modified project give names [a, b, p], with
    // the project's tick at index 2 = names.size() - 1.
    const QString project = m_host.modifiedProjectFile();
    if (!project.isEmpty())
        names.append(project);
    if (!names.isEmpty()) {
        QList<bool> save;
        const AskAnswer answer = AskSaveFiles(m_asker, PageRules::saveChangesQuestion(), names, save);
        // Cancel keeps everything open, and a failed save returns before anything is closed.
        if (answer == AskAnswer::Cancel)
            return false;
        const bool saving = answer == AskAnswer::Yes;
        for (int i = 0; saving && i < modified.size(); ++i) {
            // value() gives false for a missing tick, so such a page is not saved.
            if (save.value(i) && !saveByCommand(modified[i]))
                return false;
        }
        if (saving && !project.isEmpty() && save.value(names.size() - 1)) {
            if (const Status saved = m_host.saveProject(); !saved) {
                m_asker.error(saved.error());
                return false;
            }
        }
        // Pages left unsaved, all of them on No, are brought back to their opening copies before
        // closing.
        for (int i = 0; i < modified.size(); ++i) {
            if (!saving || !save.value(i))
                discardChanges(modified[i]);
        }
    }
    // Closes from the front; closeAnswered removes the tab at once, so the count drops on each
    // turn.
    while (PageCount() > 0)
        closeAnswered(PageEditor(0));
    return true;
}

void TEditPages::closeAnswered(TMyEdit *editor)
{
    // Closes without questions: the host hears about project pages, the opening copy is dropped,
    // then the tab goes.
    if (editor->belongsToProject())
        m_host.projectPageClosed(*editor);
    if (!editor->FileName.isEmpty())
        OpeningCopy::remove(editor->FileName);
    removePage(editor);
}

void TEditPages::discardChanges(TMyEdit *editor)
{
    // A page with no name or no opening copy keeps whatever was last written to its file.
    if (editor->FileName.isEmpty() || !OpeningCopy::exists(editor->FileName))
        return;
    if (const Status restored = OpeningCopy::restore(editor->FileName); !restored)
        m_asker.error(PageRules::saveError(editor->FileName) + u"\n"_s + restored.error());
}

void TEditPages::removePage(TMyEdit *editor)
{
    const int index = m_tabs->indexOf(editor);
    if (index >= 0)
        m_tabs->removeTab(index);
    // The page may be closed from inside its own event (a shortcut typed in it).
    editor->hide();
    editor->deleteLater();
    emit statusChanged();
}

void TEditPages::setTabCaption(TMyEdit *editor)
{
    const int index = m_tabs->indexOf(editor);
    // The caption is the bare file name and the tooltip the full path.
    m_tabs->setTabText(index, QFileInfo(editor->FileName).fileName());
    m_tabs->setTabToolTip(index, editor->FileName);
}

void TEditPages::InsertAtCaret(const QString &text)
{
    if (TMyEdit *editor = ActiveEditor())
        editor->InsertAtCaret(text);
}

void TEditPages::InsertTagPair(const QString &open, const QString &close, bool takeSelection,
                               int stepBack, int kind)
{
    TMyEdit *editor = ActiveEditor();
    if (!editor)
        return;
    // The console's tag pair serves every caller; it counts a line end as one character.
    EditorConsolePage page(*editor);
    // CR LF in the tag texts becomes LF, so each line end counts as one character: "\r\n</ul>" (7)
    // becomes "\n</ul>" (6).
    auto lf = [](QString text) { return text.replace(u"\r\n"_s, u"\n"_s); };
    ::InsertTagPair(page, TagStyle{m_options.useXhtml, m_options.lowercaseTags}, lf(open),
                    lf(close), takeSelection, stepBack, kind);
}

void TEditPages::SetHighlighterByType(int type)
{
    if (TMyEdit *editor = ActiveEditor())
        editor->SetHighlighterByType(type);
}

void TEditPages::nextPage(int step)
{
    const int count = PageCount();
    // Wraps both ways: with 3 pages, step -1 from page 0 gives (0 - 1 + 3) % 3 = 2.
    if (count > 0)
        setActivePage((m_tabs->currentIndex() + step + count) % count);
}

void TEditPages::applicationDeactivated()
{
    // Leaving the program clears the skip flag and stamps every page now, so only changes made
    // while away are reported on return.
    SkipChangeCheck = false;
    const double now = PageRules::nowDays();
    for (int i = 0; i < PageCount(); ++i)
        PageEditor(i)->CheckStamp = now;
}

void TEditPages::applicationActivated()
{
    // The flag is raised for the whole loop, so no second check starts while a question is shown,
    // and it is lowered at the end. When something else raised it, the check is skipped until the
    // next deactivation.
    if (SkipChangeCheck)
        return;
    SkipChangeCheck = true;
    for (int i = 0; i < PageCount(); ++i) {
        TMyEdit *editor = PageEditor(i);
        if (editor->FileName.isEmpty())
            continue;
        const double fileDays = PageRules::fileDateOrMax(editor->FileName);
        if (!PageRules::isChangedOutside(fileDays, editor->CheckStamp))
            continue;
        const AskAnswer answer = m_asker.ask(AskIcon::Warning,
                                             PageRules::changedOutsideQuestion(editor->FileName),
                                             AskButtons::YesNo);
        // Yes reloads the file; No stamps the page now, so the same change is not asked about
        // again.
        if (answer == AskAnswer::Yes)
            reloadPage(editor);
        else
            editor->CheckStamp = PageRules::nowDays();
    }
    SkipChangeCheck = false;
}
