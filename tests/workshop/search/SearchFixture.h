// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/ProjectSearchSession.h"
#include "workshop/search/SearchHost.h"
#include "workshop/search/ToolProject.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

class TProject;

// An editor page in memory: text with CR LF line ends, a selection, a modified flag.
class MemorySearchPage : public SearchPage
{
public:
    MemorySearchPage(QString text, QString fileName = {}, int unit = -1, int root = -1);

    QString name;
    int unit;
    int root;
    QString content;
    qsizetype anchor = 0;
    qsizetype caret = 0;
    bool modified = false;
    int undoGroups = 0;
    int reloads = 0;
    int saves = 0;

    QString fileName() const override { return name; }
    int unitIndex() const override { return unit; }
    int rootIndex() const override { return root; }
    bool isModified() const override { return modified; }
    QString text() const override { return content; }
    qsizetype selectionStart() const override { return std::min(anchor, caret); }
    qsizetype selectionEnd() const override { return std::max(anchor, caret); }
    void select(qsizetype a, qsizetype c) override { anchor = a; caret = c; }
    void replaceRange(qsizetype start, qsizetype end, const QString &text) override;
    void beginReplacing() override { ++undoGroups; }
    void endReplacing() override {}
    QPoint caretScreenPos() const override { return {100, 100}; }
    Status reloadFromFile() override;
    bool save() override;   // writes the text in UTF-8, as it stands
    QString selected() const { return content.sliced(selectionStart(), selectionEnd() - selectionStart()); }
};

// The pages, the project and the messages list in memory.
class MemorySearchHost : public SearchHost
{
public:
    TProject *currentProject = nullptr;
    std::vector<std::unique_ptr<MemorySearchPage>> pages;
    int active = 0;
    struct Entry
    {
        QString text;
        int column, root, unit, line;
    };
    QList<Entry> messages;
    int messagesShown = 0;
    int saves = 0;
    bool saveSucceeds = true;
    Asker *asker = nullptr;   // answers the search session's errors
    int resultsShown = 0;
    std::unique_ptr<ProjectSearchSession> session;

    MemorySearchPage &addPage(std::unique_ptr<MemorySearchPage> page);
    QStringList messageTexts() const;

    TProject *project() const override { return currentProject; }
    int pageCount() const override { return int(pages.size()); }
    SearchPage *page(int index) const override;
    SearchPage *activePage() const override { return page(active); }
    bool saveAllPages() override;
    void addMessage(const QString &text, int column, int rootIndex, int unitIndex, int line) override;
    void showMessages() override { ++messagesShown; }
    ProjectSearchSession &searchSession() override;
    void showSearchResults() override { ++resultsShown; }
    // Starts the search and waits for its end; false when it did not start.
    bool findAndWait(const struct ProjectFindRequest &request);
    // The findings of the list shown in the results panel, "file:line:column: kind: text".
    QStringList resultLines();
};

// A copy of tests/data/search/site in a fresh folder, loaded.
struct SiteFixture
{
    explicit SiteFixture(const QString &name);
    QString folder;      // ending in '/'
    QString projectFile;
    ToolProject loaded;
    TProject &project() const { return *loaded.project; }
    QString path(const QString &relative) const { return folder + relative; }
};

// Sets a file's modification time.
void setFileTime(const QString &path, const QDateTime &time);

