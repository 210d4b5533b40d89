// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/SearchHost.h"

#include <functional>
#include <memory>
#include <vector>

class TMainForm;
class TMyEdit;
class TProjTree;

// An editor page as the searches see it: offsets count UTF-16 characters of the page's
// CR LF text, while the editor itself counts UTF-8 bytes.
class EditorSearchPage : public SearchPage
{
public:
    EditorSearchPage(TMyEdit &editor, TMainForm &form) : m_editor(editor), m_form(form) {}
    TMyEdit &editor() const { return m_editor; }

    QString fileName() const override;
    int unitIndex() const override;
    int rootIndex() const override;
    bool isModified() const override;
    QString text() const override;
    qsizetype selectionStart() const override;
    qsizetype selectionEnd() const override;
    void select(qsizetype anchor, qsizetype caret) override;
    void replaceRange(qsizetype start, qsizetype end, const QString &text) override;
    void beginReplacing() override;
    void endReplacing() override;
    QPoint caretScreenPos() const override;
    Status reloadFromFile() override;
    bool save() override;

private:
    long bytePosition(qsizetype offset) const;
    qsizetype characterOffset(long position) const;

    TMyEdit &m_editor;
    TMainForm &m_form;
};

// The main window as the searches, the doctor and the statistics see it: its pages, its
// project, its messages list and its project tree.
class WorkshopSearchHost : public SearchHost, public DoctorTree
{
public:
    WorkshopSearchHost(TMainForm &form, std::function<TProjTree *()> tree);
    ~WorkshopSearchHost() override;

    // MessageSink
    void addMessage(const QString &text, int column, int rootIndex, int unitIndex,
                    int line) override;
    void showMessages() override;
    // SearchHost
    TProject *project() const override;
    int pageCount() const override;
    SearchPage *page(int index) const override;
    SearchPage *activePage() const override;
    bool saveAllPages() override;
    ProjectSearchSession &searchSession() override;
    void showSearchResults() override;
    // DoctorTree
    bool selectUnitNode(const TUnit &unit) override;
    void deleteUnitNode(const TUnit &unit) override;

private:
    SearchPage *pageOf(TMyEdit *editor) const;

    TMainForm &m_form;
    std::function<TProjTree *()> m_tree;
    std::unique_ptr<ProjectSearchSession> m_session;
    // One adapter per editor asked for; an adapter of a closed page is dropped when asked
    // again for a page at that place.
    mutable std::vector<std::unique_ptr<EditorSearchPage>> m_pages;
};
