// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/console/ConsolePage.h"

#include "platform/LineEnds.h"

#include <QByteArray>

#include <memory>
#include <vector>

class Asker;

// A page held in memory: the page of `klc console` and of tests. Line breaks are '\n'.
class MemoryPage : public ConsolePage
{
public:
    explicit MemoryPage(QString text = {}, QString fileName = {});

    QString text() const override { return m_text; }
    void setText(const QString &text) override;
    QString selectedText() const override;
    void selectAll() override;
    void insertAtCaret(const QString &text) override;
    int caretPosition() const override { return m_caret; }
    void setCaretPosition(int position) override;
    QString wordAtCaret() const override;
    QString fileName() const override { return m_fileName; }
    void setFileName(const QString &fileName) override { m_fileName = fileName; }
    bool isModified() const override { return m_modified; }

    // Selects `length` characters from `start` (clamped); the caret goes to the end of it.
    void select(int start, int length);
    void setModified(bool modified) { m_modified = modified; }

    // How the page's file is encoded, kept for writing it back.
    QByteArray encoding = "UTF-8";
    bool bom = false;
    TextFile::LineEnd lineEnd = TextFile::LineEnd::CrLf;   // the file's main line end
    // Writes the text to `path` as the page's file was: its encoding, its main line end.
    Status writeTo(const QString &path) const;

private:
    QString m_text;
    QString m_fileName;
    int m_caret = 0;
    int m_selectionStart = 0;
    int m_selectionLength = 0;
    bool m_modified = false;
};

// The workshop's page operations over MemoryPages and real files: savefile and openfile
// write and read files on disk; messages and questions go to the Asker.
class MemoryHost : public ConsoleHost
{
public:
    explicit MemoryHost(Asker &asker) : m_asker(asker) {}
    ~MemoryHost() override;

    // Adds a page that becomes the active page; the host owns it.
    MemoryPage &addPage(std::unique_ptr<MemoryPage> page);
    // Reads a site file into a new active page; false (and told) when it cannot be read.
    bool loadPage(const QString &fileName);
    int pageCount() const { return int(m_pages.size()); }
    MemoryPage *page(int index) const;

    ConsolePage *activeEditor() override;
    bool savePage(ConsolePage &page) override;
    void saveAllPages() override;
    void closePage(ConsolePage &page) override;
    void closeAll() override;
    void openFileOrProject(const QString &fileName) override;
    void closeMainWindow() override { exitRequested = true; }
    QStringList projectFolders() const override { return projectRoots; }
    QString clipboardText() const override { return clipboard; }

    QStringList projectRoots;     // folders treated as the open project's roots
    QString clipboard;
    bool exitRequested = false;
    QStringList openedProjects;   // project files named to openFileOrProject

private:
    bool askAndClose(MemoryPage &page);
    void removePage(ConsolePage &page);

    Asker &m_asker;
    std::vector<std::unique_ptr<MemoryPage>> m_pages;
    // Closed pages stay alive so that a caller holding one can still read its text.
    std::vector<std::unique_ptr<MemoryPage>> m_closed;
    int m_active = -1;
};
