// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/MemoryPage.h"

#include "platform/Asker.h"
#include "platform/NewFileLineEnd.h"
#include "platform/TextFile.h"
#include "workshop/console/FileMessages.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

// Encoding, line end and BOM come from the fields that MemoryHost::loadPage sets. A page made in
// memory uses their defaults: UTF-8, no BOM, CRLF.
Status MemoryPage::writeTo(const QString &path) const
{
    return TextFile::writeSiteText(path, m_text, encoding, lineEnd, bom);
}

MemoryPage::MemoryPage(QString text, QString fileName)
    : m_text(std::move(text)), m_fileName(std::move(fileName))
{
    // A new page starts with the caret after its last character and nothing selected; for "abc"
    // the caret is 3.
    m_caret = int(m_text.size());
}

void MemoryPage::setText(const QString &text)
{
    m_text = text;
    // The caret stays where it was unless the new text is shorter. Zeroing the length is enough to
    // drop the selection, since selectedText then returns nothing.
    m_caret = std::min(m_caret, int(m_text.size()));
    m_selectionLength = 0;
    m_modified = true;
}

QString MemoryPage::selectedText() const
{
    return m_text.mid(m_selectionStart, m_selectionLength);
}

void MemoryPage::selectAll()
{
    select(0, int(m_text.size()));
}

void MemoryPage::select(int start, int length)
{
    // The start is clamped to the text and the length to what follows the start. On a
    // five-character text, select(3, 10) selects two characters and puts the caret at 5.
    m_selectionStart = std::clamp(start, 0, int(m_text.size()));
    m_selectionLength = std::clamp(length, 0, int(m_text.size()) - m_selectionStart);
    m_caret = m_selectionStart + m_selectionLength;
}

void MemoryPage::insertAtCaret(const QString &text)
{
    // With a selection, the text replaces it and the caret goes to the end of the new text.
    // Without one, the text goes in at the caret and the caret moves past it.
    if (m_selectionLength > 0) {
        m_text.replace(m_selectionStart, m_selectionLength, text);
        m_caret = m_selectionStart + int(text.size());
        m_selectionLength = 0;
    } else {
        m_text.insert(m_caret, text);
        m_caret += int(text.size());
    }
    m_modified = true;
}

void MemoryPage::setCaretPosition(int position)
{
    m_caret = std::clamp(position, 0, int(m_text.size()));
    m_selectionLength = 0;
}

QString MemoryPage::wordAtCaret() const
{
    // Scans both ways from the caret over letters, digits and '_', then takes one '#' just before
    // the word. In "color #ff00" with the caret after "ff", start stops at 7 and end at 11, and
    // the '#' moves start to 6, giving "#ff00".
    auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    int start = m_caret;
    while (start > 0 && wordChar(m_text.at(start - 1)))
        --start;
    int end = m_caret;
    while (end < m_text.size() && wordChar(m_text.at(end)))
        ++end;
    if (start > 0 && m_text.at(start - 1) == u'#')
        --start;
    return m_text.mid(start, end - start);
}

MemoryHost::~MemoryHost() = default;

MemoryPage &MemoryHost::addPage(std::unique_ptr<MemoryPage> page)
{
    m_pages.push_back(std::move(page));
    m_active = int(m_pages.size()) - 1;
    return *m_pages.back();
}

bool MemoryHost::loadPage(const QString &fileName)
{
    const auto bytes = TextFile::readBytes(fileName);
    if (!bytes) {
        m_asker.error(FileMessages::loadFailed(fileName, bytes.error()));
        return false;
    }
    const TextFile::SiteText read = TextFile::decodeSiteBytesAsIs(*bytes);
    // Page text always uses '\n'. The file's own main line end is measured on the text as read and
    // kept in lineEnd, so writeTo can restore it.
    const QString text = TextFile::withLineEnds(read.text, TextFile::LineEnd::Lf);
    auto page = std::make_unique<MemoryPage>(text, QFileInfo(fileName).absoluteFilePath());
    page->encoding = read.encoding;
    page->bom = read.bom;
    page->lineEnd = TextFile::mainLineEnd(read.text, TextFile::LineEnd::CrLf);
    addPage(std::move(page));
    return true;
}

MemoryPage *MemoryHost::page(int index) const
{
    // Out-of-range indices give null. This includes the -1 kept while no page is open, which
    // activeEditor passes on as null.
    return index >= 0 && index < int(m_pages.size()) ? m_pages[size_t(index)].get() : nullptr;
}

ConsolePage *MemoryHost::activeEditor()
{
    return page(m_active);
}

bool MemoryHost::savePage(ConsolePage &page)
{
    if (page.fileName().isEmpty()) {
        m_asker.error(QCoreApplication::translate("MemoryHost", "The page has no file name to save it under."));
        return false;
    }
    // A MemoryPage is written with its own encoding, BOM and line end, while any other ConsolePage
    // is written as a new UTF-8 file. Only a MemoryPage has its modified flag cleared, and only
    // after a successful write.
    const auto *memory = dynamic_cast<MemoryPage *>(&page);
    const Status written = memory ? memory->writeTo(page.fileName())
                                  : NewFileLineEnd::writeNewFile(page.fileName(), page.text(), "UTF-8");
    if (!written) {
        m_asker.error(FileMessages::saveFailed(page.fileName(), written.error()));
        return false;
    }
    if (auto *m = dynamic_cast<MemoryPage *>(&page))
        m->setModified(false);
    return true;
}

void MemoryHost::saveAllPages()
{
    // A page without a name asks for one and is skipped when none is given. The first failed save
    // stops the loop, so the later pages stay unsaved.
    for (const auto &p : m_pages) {
        if (p->fileName().isEmpty()) {
            const QString name = m_asker.chooseSaveFile(QCoreApplication::translate("MemoryHost", "Save As"), QString(), QString());
            if (name.isEmpty())
                continue;
            p->setFileName(name);
        }
        if (!savePage(*p))
            return;
    }
}

void MemoryHost::removePage(ConsolePage &page)
{
    const auto it = std::find_if(m_pages.begin(), m_pages.end(),
                                 [&](const auto &p) { return p.get() == &page; });
    if (it == m_pages.end())
        return;
    // Tracing the active index with pages A, B, C: if B is active, removing B makes A (index 0)
    // active. If A is active, removing A makes B, now at 0, active. If C is active, removing A
    // keeps C, now at 1. Removing the last page leaves -1.
    const int index = int(it - m_pages.begin());
    m_closed.push_back(std::move(*it));
    m_pages.erase(it);
    // The page control shows the neighbour of a removed active page.
    if (m_active >= index)
        m_active = std::max(m_active - 1, m_pages.empty() ? -1 : 0);
}

void MemoryHost::closePage(ConsolePage &page)
{
    // A modified page whose save fails stays open.
    if (page.isModified() && !savePage(page))
        return;
    removePage(page);
}

bool MemoryHost::askAndClose(MemoryPage &page)
{
    // No closes the page without saving. Cancel, or a Yes whose save fails, keeps the page and
    // returns false.
    if (page.isModified()) {
        const AskAnswer answer = m_asker.ask(
            AskIcon::Question,
            QCoreApplication::translate("MemoryHost", "Save the changes to the file %1?").arg(page.fileName()),
            AskButtons::YesNoCancel);
        if (answer == AskAnswer::Cancel)
            return false;
        if (answer == AskAnswer::Yes && !savePage(page))
            return false;
    }
    removePage(page);
    return true;
}

void MemoryHost::closeAll()
{
    // The front page is taken each time because a closed page leaves the vector. The loop stops at
    // the first page the user keeps, and that page and every page after it stay open.
    while (!m_pages.empty()) {
        if (const QString name = m_pages.front()->fileName(); !askAndClose(*m_pages.front())) {
            m_asker.error(QCoreApplication::translate("MemoryHost", "The file %1 was not closed.").arg(name));
            return;
        }
    }
}

void MemoryHost::openFileOrProject(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists()) {
        m_asker.error(FileMessages::notFound(fileName));
        return;
    }
    // A .klp file, in any letter case, is only recorded in openedProjects; no page is opened for
    // it.
    if (info.suffix().toLower() == u"klp") {
        openedProjects.append(info.absoluteFilePath());
        return;
    }
    for (const auto &p : m_pages) {
        // Open pages are compared by absolute path, ignoring case, so opening the same file a
        // second time is refused.
        if (p->fileName().compare(info.absoluteFilePath(), Qt::CaseInsensitive) == 0) {
            m_asker.error(FileMessages::alreadyOpen(info.absoluteFilePath()));
            return;
        }
    }
    loadPage(info.absoluteFilePath());
}
