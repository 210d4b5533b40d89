// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/SearchLink.h"

#include "workshop/project/klPclasses.h"
#include "workshop/search/ProjectSearchSession.h"
#include "workshop/projecttree/ui/TProjTree.h"
#include "workshop/workspace/TMessObj.h"
#include "workshop/workspace/ui/TEditPages.h"
#include "workshop/workspace/ui/TMainForm.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

// --- EditorSearchPage ---

QString EditorSearchPage::fileName() const
{
    return m_editor.FileName;
}

int EditorSearchPage::unitIndex() const
{
    return m_editor.UnitIndex;
}

int EditorSearchPage::rootIndex() const
{
    return m_editor.RootIndex;
}

bool EditorSearchPage::isModified() const
{
    return m_editor.isModified();
}

QString EditorSearchPage::text() const
{
    return m_editor.documentText();
}

// Encodes the text up to the offset and counts its UTF-8 bytes; the offset is clamped to 0..size,
// so out-of-range values map to the start or end. In "é1", offset 1 gives byte 2.
long EditorSearchPage::bytePosition(qsizetype offset) const
{
    const QString all = m_editor.documentText();
    return long(QStringView(all).left(qBound(qsizetype(0), offset, all.size())).toUtf8().size());
}

// The reverse of bytePosition: decodes at most `position` bytes from the start and counts UTF-16
// units, so byte 2 of "é1" gives offset 1.
qsizetype EditorSearchPage::characterOffset(long position) const
{
    const QByteArray bytes = m_editor.bytes(0, int(position));
    return QString::fromUtf8(bytes.constData(), qMin(bytes.size(), qsizetype(position))).size();
}

// Scintilla reports byte positions; they come back as character offsets.
qsizetype EditorSearchPage::selectionStart() const
{
    return characterOffset(m_editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
}

qsizetype EditorSearchPage::selectionEnd() const
{
    return characterOffset(m_editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
}

void EditorSearchPage::select(qsizetype anchor, qsizetype caret)
{
    // SCI_SETSEL takes the anchor first and the caret second, so a backward selection keeps its
    // direction; the caret is then scrolled into view.
    m_editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, bytePosition(anchor), bytePosition(caret));
    m_editor.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
}

void EditorSearchPage::replaceRange(qsizetype start, qsizetype end, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // The target range is set in bytes, and the replacement length passed is that of the UTF-8
    // text, not its character count.
    m_editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, bytePosition(start), bytePosition(end));
    m_editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, long(bytes.size()), bytes.constData());
}

// beginReplacing and endReplacing bracket a run of replaceRange calls as one undo step, so they
// must come in pairs.
void EditorSearchPage::beginReplacing()
{
    m_editor.beginUndoAction();
}

void EditorSearchPage::endReplacing()
{
    m_editor.endUndoAction();
}

QPoint EditorSearchPage::caretScreenPos() const
{
    // The caret's byte position is turned into viewport pixels, then mapped to screen coordinates.
    const long pos = m_editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const QPoint local(int(m_editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos)),
                       int(m_editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos)));
    return m_editor.viewport()->mapToGlobal(local);
}

Status EditorSearchPage::reloadFromFile()
{
    // reloadPage has already shown its own error; the returned status carries a second message for
    // the caller.
    if (m_form.editPages().reloadPage(&m_editor))
        return {};
    return Status::failure(QCoreApplication::translate("EditorSearchPage", "Error loading the file %1").arg(m_editor.FileName));
}

bool EditorSearchPage::save()
{
    // A real save, not a preview: the page is marked unmodified and the host is told about a
    // project page.
    return m_form.editPages().SavePage(&m_editor, false);
}

// --- WorkshopSearchHost ---

WorkshopSearchHost::WorkshopSearchHost(TMainForm &form, std::function<TProjTree *()> tree)
    : m_form(form), m_tree(std::move(tree))
{
}

WorkshopSearchHost::~WorkshopSearchHost() = default;

void WorkshopSearchHost::addMessage(const QString &text, int column, int rootIndex,
                                    int unitIndex, int line)
{
    if (column == 0 && line == 0 && rootIndex == -1 && unitIndex == -1) {
        m_form.AddMessage(text);
        return;
    }
    TMessObj target;
    target.Col = column;
    target.Line = line;
    target.RootIndex = rootIndex;
    target.UnitIndex = unitIndex;
    m_form.AddMessage(text, target);
}

void WorkshopSearchHost::showMessages()
{
    // Switches the console pages to their second tab.
    m_form.ConPages->setCurrentIndex(1);
}

TProject *WorkshopSearchHost::project() const
{
    return m_form.CurrentProject();
}

int WorkshopSearchHost::pageCount() const
{
    return m_form.pages().PageCount();
}

SearchPage *WorkshopSearchHost::pageOf(TMyEdit *editor) const
{
    if (!editor)
        return nullptr;
    // Adapters of pages that are gone are dropped first.
    std::erase_if(m_pages, [this](const std::unique_ptr<EditorSearchPage> &adapter) {
        // An editor no longer in the tab widget is gone. Its adapter is removed before the address
        // comparison below, so a later editor created at the same address cannot be matched to it.
        return m_form.EditPages->indexOf(&adapter->editor()) < 0;
    });
    // An editor already adapted gets the same adapter back, so a search keeps one object per page
    // between calls.
    for (const auto &adapter : m_pages) {
        if (&adapter->editor() == editor)
            return adapter.get();
    }
    m_pages.push_back(std::make_unique<EditorSearchPage>(*editor, m_form));
    return m_pages.back().get();
}

SearchPage *WorkshopSearchHost::page(int index) const
{
    return pageOf(m_form.pages().PageEditor(index));
}

SearchPage *WorkshopSearchHost::activePage() const
{
    return pageOf(m_form.pages().ActiveEditor());
}

ProjectSearchSession &WorkshopSearchHost::searchSession()
{
    // Created on first use and kept for the host's lifetime, so the session's state lasts from one
    // search to the next.
    if (!m_session)
        m_session = std::make_unique<ProjectSearchSession>(*this, m_form.asker());
    return *m_session;
}

void WorkshopSearchHost::showSearchResults()
{
    m_form.showSearchResults();
}

bool WorkshopSearchHost::saveAllPages()
{
    // Saves with closing set, so modified pages outside the project are skipped; the project is
    // saved too.
    return m_form.pages().SaveAllPages(true);
}

bool WorkshopSearchHost::selectUnitNode(const TUnit &unit)
{
    TProjTree *tree = m_tree();
    // Without a tree, or without a node for the unit, nothing is selected and false is returned.
    QTreeWidgetItem *node = tree ? tree->FindUnitNode(unit.Index, unit.RootIndex) : nullptr;
    if (!node)
        return false;
    tree->setCurrentItem(node);
    return true;
}

void WorkshopSearchHost::deleteUnitNode(const TUnit &unit)
{
    if (TProjTree *tree = m_tree())
        tree->unitRemoved(const_cast<TUnit &>(unit));
}
