// SPDX-License-Identifier: GPL-3.0-or-later
// The "&HTML", "&JavaScript", "&CSS" and "Text conversion" commands.
#include "lighteditor/ui/TQLMainForm.h"

#include "lighteditor/QlDocument.h"
#include "platform/Asker.h"
#include "platform/TextFile.h"
#include "workshop/wizards/ImageSize.h"
#include "workshop/workspace/ui/TMyEdit.h"

using namespace Qt::StringLiterals;

// Returns an empty string when a file dialog is cancelled, which InsertEntry takes as "insert
// nothing". Fixed entries need no dialog; Author uses the Setup user name.
QString TQLMainForm::builtOpenText(const TagSnippets::Entry &entry)
{
    using TagSnippets::Source;
    switch (entry.source) {
    case Source::Fixed:
        return QString::fromUtf16(entry.open);
    case Source::Author:
        return TagSnippets::AuthorOpen(Settings.username);
    case Source::LinkToFile: {
        const QString file = m_asker.chooseOpenFile(tr("Link to file"), dialogFolder(),
                                                    QlDocument::FileFilter());
        return file.isEmpty() ? QString() : TagSnippets::LinkToFileOpen(file);
    }
    case Source::UrlFromFile: {
        const QString file = m_asker.chooseOpenFile(tr("URL from file"), dialogFolder(),
                                                    TagSnippets::UrlFilter());
        // A shortcut without a URL value falls back to QlDocument::VendorSite.
        return file.isEmpty() ? QString()
                              : TagSnippets::UrlFromFileOpen(
                                    TagSnippets::UrlFromFileTarget(file, QlDocument::VendorSite));
    }
    case Source::ImageFromFile: {
        const QString file = m_asker.chooseOpenFile(tr("Image from file"), dialogFolder(),
                                                    TagSnippets::ImageFilter());
        return file.isEmpty() ? QString()
                              : TagSnippets::ImageFromFileOpen(file, ReadPictureSize(file));
    }
    }
    // Reached only for a source value outside the enum.
    return {};
}

void TQLMainForm::InsertEntry(const TagSnippets::Entry &entry)
{
    const QString open = builtOpenText(entry);
    // An entry whose fixed open text is empty also inserts nothing.
    if (open.isEmpty())
        return;   // no file chosen
    InsertSnippet(open, QString::fromUtf16(entry.close), entry.kind, entry.placement);
}

void TQLMainForm::InsertSnippet(const QString &open, const QString &close, int kind,
                                TagSnippets::Placement placement)
{
    const QString selection = m_editor->hasSelectedText() ? m_editor->selectedText() : QString();
    // Line feeds become the editor's line end before the caret offset is computed, so the offset
    // counts the same characters that are inserted.
    const TagSnippets::Insertion insertion = TagSnippets::InsertSnippet(
        TextFile::withLineEnds(open, m_editor->lineEnd()),
        TextFile::withLineEnds(close, m_editor->lineEnd()), kind, placement, selection);
    m_editor->InsertAtCaret(insertion.text);
    // The caret stands after the inserted text; step back over what follows its place.
    const long end = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // Scintilla positions count UTF-8 bytes, so the tail after the caret offset is measured in
    // bytes. For "<B></B>" with caret 3 the tail "</B>" is 4 bytes, and the caret moves to end
    // minus 4.
    const long behind = long(insertion.text.mid(insertion.caret).toUtf8().size());
    m_editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, end - behind);
    m_editor->setFocus();
}

void TQLMainForm::TextConversion(TagSnippets::Transform transform)
{
    // The result is ignored; the editor already shows whether anything changed.
    TagSnippets::ApplyConversion(*m_editor, m_asker, transform);
}
