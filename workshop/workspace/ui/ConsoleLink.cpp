// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/ConsoleLink.h"

#include "workshop/project/klPclasses.h"
#include "workshop/workspace/ui/Pages.h"
#include "workshop/workspace/ui/TMainForm.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include "platform/TextFile.h"

#include <QApplication>
#include <QClipboard>

using namespace Qt::StringLiterals;

namespace {
// The console sees every line end as one '\n'.
QString toLf(const QString &text)
{
    // The page's CR LF (or other) line ends all become '\n', so offsets the console computes count
    // each line break as one character.
    return TextFile::withLineEnds(text, TextFile::LineEnd::Lf);
}

// Scintilla's byte position of character `offset` in the '\n' text.
long bytePosition(const TMyEdit &editor, int offset)
{
    // Walks `offset` characters of the '\n' view over the document, letting a CR LF pair count as
    // one step, then measures the prefix in UTF-8 bytes, which is the unit of Scintilla positions:
    // in "a\r\nb", offset 2 ends after "a\r\n" and gives byte 3, just before "b".
    const QString text = editor.documentText();
    qsizetype at = 0;
    for (int counted = 0; at < text.size() && counted < offset; ++counted) {
        if (text.at(at) == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n')
            ++at;
        ++at;
    }
    return long(QStringView(text).left(at).toUtf8().size());
}
} // namespace

QString EditorConsolePage::text() const
{
    return toLf(m_editor.documentText());
}

void EditorConsolePage::setText(const QString &text)
{
    // The console's '\n' breaks are turned back into the page's own line end before the whole text
    // is replaced.
    m_editor.replaceWholeText(TextFile::withLineEnds(text, m_editor.lineEnd()));
}

QString EditorConsolePage::selectedText() const
{
    return toLf(m_editor.selectedText());
}

void EditorConsolePage::selectAll()
{
    m_editor.selectAll();
}

void EditorConsolePage::insertAtCaret(const QString &text)
{
    m_editor.InsertAtCaret(text);
}

int EditorConsolePage::caretPosition() const
{
    // Scintilla reports the caret as a UTF-8 byte position; the byte prefix is decoded and
    // converted to '\n' form, so in "a\r\nb" byte 3 becomes character 2.
    const long pos = m_editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const QByteArray bytes = m_editor.documentText().toUtf8().left(pos);
    return int(toLf(QString::fromUtf8(bytes)).size());
}

void EditorConsolePage::setCaretPosition(int position)
{
    // Out-of-range positions are clamped to the start or end of the '\n' text before conversion
    // back to bytes.
    const int clamped = qBound(0, position, int(text().size()));
    m_editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, bytePosition(m_editor, clamped));
}

QString EditorConsolePage::wordAtCaret() const
{
    const QString all = text();
    const int caret = caretPosition();
    // A word is a run of letters, digits and '_' on both sides of the caret, plus one '#' just
    // before it: with the caret after "#abc" the result is "#abc"; a caret between spaces gives an
    // empty string.
    auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    int start = caret;
    while (start > 0 && wordChar(all.at(start - 1)))
        --start;
    int end = caret;
    while (end < all.size() && wordChar(all.at(end)))
        ++end;
    if (start > 0 && all.at(start - 1) == u'#')
        --start;
    return all.mid(start, end - start);
}

QString EditorConsolePage::fileName() const
{
    return m_editor.FileName;
}

void EditorConsolePage::setFileName(const QString &fileName)
{
    m_editor.FileName = fileName;
}

bool EditorConsolePage::isModified() const
{
    return m_editor.isModified();
}

int EditorConsolePage::rootIndex() const
{
    return m_editor.RootIndex;
}

int EditorConsolePage::unitIndex() const
{
    return m_editor.UnitIndex;
}

WorkshopConsoleHost::~WorkshopConsoleHost() = default;

ConsolePage *WorkshopConsoleHost::activeEditor()
{
    TMyEdit *editor = m_form.pages().ActiveEditor();
    if (!editor)
        return nullptr;
    // The wrapper is reused while the same editor stays active and replaced when another becomes
    // active, which destroys the old one, so a pointer from an earlier call is invalid after a
    // page switch.
    if (!m_active || &m_active->editor() != editor)
        m_active = std::make_unique<EditorConsolePage>(*editor);
    return m_active.get();
}

bool WorkshopConsoleHost::savePage(ConsolePage &page)
{
    // The page must be one that activeEditor returned, since the cast assumes an
    // EditorConsolePage.
    return m_form.pages().SavePage(&static_cast<EditorConsolePage &>(page).editor(), false);
}

void WorkshopConsoleHost::saveAllPages()
{
    m_form.pages().SaveAllPages(false);
}

void WorkshopConsoleHost::closePage(ConsolePage &page)
{
    TMyEdit *editor = &static_cast<EditorConsolePage &>(page).editor();
    // The cached wrapper is dropped before the editor closes so it never refers to a destroyed
    // editor.
    if (m_active && &m_active->editor() == editor)
        m_active.reset();
    m_form.pages().ClosePage(editor, false, false);
}

void WorkshopConsoleHost::closeAll()
{
    // Any page may close, so the cache is cleared unconditionally before the main window's
    // "CloseAll1" action runs.
    m_active.reset();
    m_form.action(u"CloseAll1"_s)->trigger();
}

void WorkshopConsoleHost::openFileOrProject(const QString &fileName)
{
    m_form.OpenFileOrProject(fileName);
}

void WorkshopConsoleHost::closeMainWindow()
{
    m_form.close();
}

QStringList WorkshopConsoleHost::projectFolders() const
{
    QStringList folders;
    // One local path per root of the current project, in root order; with no project the list is
    // empty.
    if (const TProject *project = m_form.CurrentProject()) {
        for (const auto &root : project->Roots())
            folders.append(root->LocalPath);
    }
    return folders;
}

QString WorkshopConsoleHost::clipboardText() const
{
    return QApplication::clipboard()->text();
}
